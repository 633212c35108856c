/*
 * Keeps texts in a bounds-checked vector, stacks such vectors as matrix rows, and writes the
 * matrix out as text. The row index is checked by the matrix and the column index by the row, with
 * the same error for both.
 */
#include "logica/utilidades/MatrixString.h"

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"

namespace {
[[noreturn]] void FueraDeRango() { throw NalvoError("La posición está fuera del rango"); }
}  // namespace

TVectorString::TVectorString(int N) : textos_(N < 0 ? 0 : static_cast<size_t>(N)) {}

size_t TVectorString::Indice(int I) const {
    if (I < 0 || I >= Count()) FueraDeRango();
    return static_cast<size_t>(I);
}

const std::string& TVectorString::Get(int I) const { return textos_[Indice(I)]; }

void TVectorString::Set(int I, std::string Texto) { textos_[Indice(I)] = std::move(Texto); }

// Old cells are discarded, not carried over; a negative size counts as 0.
void TMatrixString::SetDimension(int Filas, int Columnas) {
    filas_.assign(Filas < 0 ? 0 : static_cast<size_t>(Filas), TVectorString(Columnas));
}

size_t TMatrixString::IndiceFila(int F) const {
    if (F < 0 || F >= GetNumFilas()) FueraDeRango();
    return static_cast<size_t>(F);
}

void TMatrixString::SetValor(int F, int C, std::string Texto) {
    filas_[IndiceFila(F)].Set(C, std::move(Texto));
}

void TMatrixString::GuardarArchivo(const std::filesystem::path& Nombre) const {
    std::string texto;
    for (const auto& fila : filas_) {
        // The TAB also follows the last cell: "a" and "b" give "a", TAB, "b", TAB, CR LF.
        for (int c = 0; c < fila.Count(); ++c) texto += fila.Get(c) + "\t";
        texto += "\r\n";
    }
    GuardarArchivoAtomico(Nombre, texto);
}
