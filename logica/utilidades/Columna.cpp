#include "logica/utilidades/Columna.h"

#include "logica/utilidades/NalvoError.h"

void TColumna::FueraDeRango(const char* Metodo, int I, int Minimo) {
    const std::string prefijo = std::string("[TColumna.") + Metodo + "]: ";
    if (I < Minimo) throw NalvoError(prefijo + "Index < " + std::to_string(Minimo));
    throw NalvoError(prefijo + "Index > Count");
}

void TColumna::SetCount(int N) { celdas_.resize(static_cast<size_t>(N < 0 ? 0 : N) + 1); }

void TColumna::VerificarBorrado(int I, int Count) {
    if (I < 1) throw NalvoError("El índice de la fila debe ser mayor a 1");
    if (I > Count) throw NalvoError("El índice de la fila debe ser menor a " + std::to_string(Count));
}

void TColumna::DeleteRow(int I) {
    VerificarBorrado(I, GetCount());
    celdas_[static_cast<size_t>(I)] = std::move(celdas_.back());
    celdas_.pop_back();
}
