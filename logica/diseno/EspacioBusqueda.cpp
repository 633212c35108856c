/*
 * Keeps one shared table of permission flags, sized by SetDimensiones and then edited through row
 * references.
 */
#include "logica/diseno/EspacioBusqueda.h"

#include "logica/utilidades/NalvoError.h"

TEspacioBusqueda& TEspacioBusqueda::GetInstance() {
    static TEspacioBusqueda instancia;
    return instancia;
}

void TEspacioBusqueda::SetDimensiones(int N, int K) {
    // Checked before the casts below, where a negative count would turn into a huge size.
    Verificar(N >= 0 && K >= 0, "Assertion failure");
    k_ = K;
    filas_.assign(static_cast<std::size_t>(N), std::vector<bool>(static_cast<std::size_t>(K), true));
}

void TEspacioBusqueda::Llenar() {
    for (auto& fila : filas_) fila.assign(fila.size(), true);
}

// The reference must not be kept across SetDimensiones, which rebuilds the rows.
std::vector<bool>& TEspacioBusqueda::GetFila(int I) {
    Verificar(I >= 0 && I < GetNumTubos(), "Assertion failure");
    return filas_[static_cast<std::size_t>(I)];
}
