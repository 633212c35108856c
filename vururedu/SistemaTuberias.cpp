/*
 * Checks per-pipe arrays, accumulates line flows and weighs parallel pipes.
 */
#include "vururedu/SistemaTuberias.h"

#include "logica/utilidades/NalvoError.h"
#include "vururedu/Aritmetica.h"

namespace vururedu {

void VerificarLongitudes(int n, std::initializer_list<const EstructuraVector*> arreglos) {
    Verificar(n >= 1, "Debe haber al menos una tubería");
    for (const EstructuraVector* a : arreglos)
        Verificar(a->size() == static_cast<size_t>(n), "Los datos de las tuberías no están completos");
}

std::vector<double> CaudalesDesdeEntrega(const EstructuraVector& q, double caudalEntregado) {
    std::vector<double> Q(q.size());
    if (Q.empty()) return Q;
    Q.back() = caudalEntregado;
    // Runs backwards because each flow needs the one downstream. With q = {2, 3, 5} and 10
    // delivered, Q = {15, 13, 10}; the last q is not added.
    for (size_t i = Q.size() - 1; i-- > 0;) Q[i] = Q[i + 1] + q[i];
    return Q;
}

double PesoParalelo(double D, double L) { return Dividir(Potencia(D, 2.5), Raiz(L)); }

}  // namespace vururedu
