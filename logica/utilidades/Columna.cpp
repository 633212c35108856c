#include "logica/utilidades/Columna.h"

#include "logica/utilidades/NalvoError.h"

const std::string& TColumna::GetRow(int I) const {
    if (I < 1) throw NalvoError("[TColumna.GetRow]: Index < 1");
    if (I > GetCount()) throw NalvoError("[TColumna.GetRow]: Index > Count");
    return celdas_[static_cast<size_t>(I)];
}

void TColumna::SetRow(int I, std::string Texto) {
    if (I < 0) throw NalvoError("[TColumna.SetRow]: Index < 0");
    if (I > GetCount()) throw NalvoError("[TColumna.SetRow]: Index > Count");
    celdas_[static_cast<size_t>(I)] = std::move(Texto);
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
