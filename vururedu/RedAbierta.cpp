/*
 * Keeps the heads of a network and iterates them towards balance. FijarDiferencias copies the
 * current heads into the dH and signo of the pipes, CorregirCabeza moves one head from those
 * values and the pipe flows, and RepetirBarridos repeats the sweep its caller supplies. The pipes
 * store their differences, so FijarDiferencias must run again once a head at either end has
 * changed.
 */
#include "vururedu/RedAbierta.h"

#include <cmath>

#include "logica/utilidades/NalvoError.h"
#include "vururedu/CalculoException.h"

namespace vururedu {

namespace {
// The count starts at 1, so the error is raised once 1000 sweeps have run.
constexpr int kMaxBarridos = 1000;
}

// Reaching junction n takes a size of n + 1.
double& TCotasAnteriores::operator[](int k) {
    Verificar(k >= 0 && static_cast<size_t>(k) < cotas_.size(), "La posición está fuera del rango");
    return cotas_[k];
}

// The size is clamped because initializers run before the check in the body; a negative n would
// become a huge unsigned size.
TRedAbierta::TRedAbierta(int n) : n_(n), nodos_(n > 0 ? n : 0, TUnionRedAbierta(0, 0, 0)) {
    Verificar(n >= 1, "La red debe tener al menos un nodo");
}

void TRedAbierta::SetNodo(int k, TUnionRedAbierta nodo) { Nodo(k) = std::move(nodo); }

TUnionRedAbierta& TRedAbierta::Nodo(int k) {
    Verificar(k >= 1 && k <= n_, "El nodo no existe: " + std::to_string(k));
    return nodos_[k - 1];
}

const TUnionRedAbierta& TRedAbierta::Nodo(int k) const { return const_cast<TRedAbierta*>(this)->Nodo(k); }

void TRedAbierta::AddEmbalse(int r, double cabeza) {
    Verificar(r >= 1, "El embalse no existe: " + std::to_string(r));
    embalses_[r] = cabeza;
}

double TRedAbierta::Cabeza(int indice) const {
    // With n = 4, index 6 is reservoir 2.
    if (indice <= n_) return Nodo(indice).GetCabeza();
    const auto it = embalses_.find(indice - n_);
    Verificar(it != embalses_.end(), "El embalse no existe: " + std::to_string(indice - n_));
    return it->second;
}

void TRedAbierta::FijarDiferencias(int k) {
    TUnionRedAbierta& nodo = Nodo(k);
    for (int i = 1; i <= nodo.NumTuberias(); ++i) {
        TTuberiaRedAbierta& t = nodo.Tuberia(i);
        t.NormalizarSigno(Cabeza(t.NodoDestino()) - nodo.GetCabeza());
    }
}

void TRedAbierta::CorregirCabeza(int k, TCotasAnteriores& anteriores) {
    TUnionRedAbierta& nodo = Nodo(k);
    const double correccion = nodo.CorreccionCabeza();
    // The old head must be saved before SetCabeza overwrites it.
    anteriores[k] = nodo.GetCabeza();
    nodo.SetCabeza(nodo.GetCabeza() + correccion);
}

int TRedAbierta::RepetirBarridos(TCotasAnteriores& anteriores, double tolerancia,
                                 const std::function<void()>& barrido) {
    int cuenta = 1;
    for (int k = 1; k <= n_; ++k) {
        // The sweep has to refresh anteriores, or this difference never shrinks.
        while (std::fabs(Nodo(k).GetCabeza() - anteriores[k]) > tolerancia) {
            if (cuenta > kMaxBarridos)
                throw TCalculoException(MensajeLimiteIteraciones("Corrección de las cabezas de la red", kMaxBarridos));
            barrido();
            ++cuenta;
        }
    }
    return cuenta;
}

}  // namespace vururedu
