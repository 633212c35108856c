/*
 * Turns the typed grids of an open network into numbers and checks their shape before a
 * calculation uses them. Cell texts are fetched by row and column, heads become metres of water,
 * and reservoir counts expand into one row per reservoir. The tree check is a union-find: the
 * caller joins the pipes one by one, then asks whether the nodes are all connected. The listing
 * works on the built network and gives the positions from which results are read.
 */
#include "vururedu/ventanas/DatosRedAbierta.h"

#include <numeric>

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/CalculoException.h"
#include "vururedu/HydraulicUtils.h"
#include "vururedu/NumericUtils.h"

namespace vururedu {

const std::string& TGrillasRedAbierta::Celda(const TFilasTuberias& filas, int fila, int columna) {
    // Static, so the reference returned for a missing cell stays valid after the call.
    static const std::string kVacia;
    // Rows count from 1 and columns from 0, so row 1, column 0 is filas[0][0].
    if (fila < 1 || static_cast<std::size_t>(fila) > filas.size()) return kVacia;
    const std::vector<std::string>& celdas = filas[fila - 1];
    return columna >= 0 && static_cast<std::size_t>(columna) < celdas.size() ? celdas[columna] : kVacia;
}

double TGrillasRedAbierta::CotaNodo(int k) const {
    // Checked first, because Celda would answer an empty text for a missing node and hide the real
    // cause.
    if (k < 1 || k > NumNodos()) throw TCalculoException("El nodo no existe: " + std::to_string(k));
    return MetrosAgua(LeerReal(Celda(nodos, k, kAlturaSupuesta)), unidadCotaNodo);
}

double MetrosAgua(double valor, const std::string& unidad) { return ConvertirASI(unidad, valor) * kPascalAMetroAgua; }

std::vector<std::pair<int, int>> FilasEmbalses(const TFilasTuberias& nodos) {
    std::vector<std::pair<int, int>> filas;
    for (std::size_t i = 1; i <= nodos.size(); ++i) {
        const int embalses = LeerEntero(TGrillasRedAbierta::Celda(nodos, static_cast<int>(i), kNoEmbalses));
        // Counts 3 and 2 give (1,1), (1,2), (1,3), (2,1), (2,2); a count of 0 adds nothing.
        for (int k = 1; k <= embalses; ++k) filas.emplace_back(static_cast<int>(i), k);
    }
    return filas;
}

// Each node starts as its own root; slot 0 is spare so that nodes index directly from 1.
TArbolNodos::TArbolNodos(int n) : padres_(n > 0 ? n + 1 : 1) { std::iota(padres_.begin(), padres_.end(), 0); }

// Halves the path while climbing, which keeps later searches short without changing any root.
int TArbolNodos::Raiz(int k) {
    while (padres_[k] != k) k = padres_[k] = padres_[padres_[k]];
    return k;
}

void TArbolNodos::Unir(int fila, int inicial, int final) {
    const int n = static_cast<int>(padres_.size()) - 1;
    const std::string enFila = "Fila " + std::to_string(fila) + ": ";
    for (const int k : {inicial, final})
        if (k < 1 || k > n)
            throw TCalculoException(enFila + "el nodo " + std::to_string(k) + " no existe; los nodos van de 1 a " +
                                    std::to_string(n));
    if (inicial == final)
        throw TCalculoException(enFila + "la tubería va del nodo " + std::to_string(inicial) + " al mismo nodo");
    const int a = Raiz(inicial), b = Raiz(final);
    // After joining 1-2 and 2-3, both ends of 1-3 have root 1, so that pipe would close a loop.
    if (a == b)
        throw TCalculoException(enFila + "los nodos " + std::to_string(inicial) + " y " + std::to_string(final) +
                                " ya están unidos por otras tuberías; la red no es abierta");
    padres_[b] = a;
}

void TArbolNodos::ComprobarUnidos() {
    const int n = static_cast<int>(padres_.size()) - 1;
    for (int k = 2; k <= n; ++k)
        if (Raiz(k) != Raiz(1))
            throw TCalculoException("El nodo " + std::to_string(k) + " no está unido al nodo 1 por tuberías de nodo a nodo");
}

std::vector<TTramoListado> TramosListados(const TRedAbierta& red) {
    const int n = red.GetNumNodos();
    std::vector<TTramoListado> tramos;
    for (int i = 1; i <= n; ++i) {
        const TUnionRedAbierta& nodo = red.Nodo(i);
        for (int j = 1; j <= nodo.NumTuberias(); ++j) {
            const int otro = nodo.Tuberia(j).NodoDestino();
            const std::string desde = "Nodo " + std::to_string(i);
            // Destinations above n are reservoirs: with n = 2, destination 5 is "Embalse 3".
            if (otro > n)
                tramos.push_back({desde, "Embalse " + std::to_string(otro - n), i, j});
            else if (i < otro)
                tramos.push_back({desde, "Nodo " + std::to_string(otro), i, j});
        }
    }
    return tramos;
}

}  // namespace vururedu
