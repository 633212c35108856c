/*
 * Checks row indexes and moves cells in bulk, with storage one longer than the row count because
 * cell 0 belongs to no row.
 */
#include "logica/utilidades/Columna.h"

#include <iterator>
#include <utility>

#include "logica/utilidades/NalvoError.h"

void TColumna::FueraDeRango(const char* Metodo, int I, int Minimo) {
    const std::string prefijo = std::string("[TColumna.") + Metodo + "]: ";
    if (I < Minimo) throw NalvoError(prefijo + "Index < " + std::to_string(Minimo));
    throw NalvoError(prefijo + "Index > Count");
}

void TColumna::SetCount(int N) { celdas_.resize(static_cast<size_t>(N < 0 ? 0 : N) + 1); }

void TColumna::Anexar(TColumna& Otra) {
    if (GetCount() == 0) {
        // The whole storage changes hands; cell 0 stays this column's.
        std::swap(celdas_, Otra.celdas_);
        // The first swap took cell 0 along too; this one gives each column its own back.
        std::swap(celdas_[0], Otra.celdas_[0]);
    } else {
        // Skips Otra's cell 0, which would otherwise turn up as an extra row.
        celdas_.insert(celdas_.end(), std::make_move_iterator(Otra.celdas_.begin() + 1),
                       std::make_move_iterator(Otra.celdas_.end()));
    }
    Otra.celdas_.resize(1);
}
void TColumna::VerificarBorrado(int I, int Count) {
    if (I < 1) throw NalvoError("El índice de la fila debe ser mayor a 1");
    if (I > Count) throw NalvoError("El índice de la fila debe ser menor a " + std::to_string(Count));
}

void TColumna::DeleteRow(int I) {
    VerificarBorrado(I, GetCount());
    celdas_[static_cast<size_t>(I)] = std::move(celdas_.back());
    celdas_.pop_back();
}
