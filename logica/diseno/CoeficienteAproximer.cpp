/*
 * Proposes new emitter coefficients for a list of nodes, using a range and a list shared through
 * one instance. Perturbar starts from the coefficient the node holds at that moment and only
 * returns the new value, so the caller has to store it.
 */
#include "logica/diseno/CoeficienteAproximer.h"

#include <algorithm>
#include <string>

#include "logica/red/Nodo.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/NalvoError.h"

TCoeficienteAproximer& TCoeficienteAproximer::GetInstance() {
    static TCoeficienteAproximer instancia;
    return instancia;
}

void TCoeficienteAproximer::SetNodos(TRed& Red, const std::vector<TNodo*>& Nodos) {
    red_ = &Red;
    nodos_ = Nodos;
}

void TCoeficienteAproximer::SetRango(double Minimo, double Maximo) {
    minimo_ = Minimo;
    maximo_ = Maximo;
}

void TCoeficienteAproximer::Reiniciar() {
    red_ = nullptr;
    nodos_.clear();
    SetRango(0, 1);
}

double TCoeficienteAproximer::Perturbar(int I) const {
    Verificar(I >= 0 && I < static_cast<int>(nodos_.size()),
              "TCoeficienteAproximer.Perturbar: el nodo " + std::to_string(I) + " no está en la lista");
    TAleatorio& aleatorio = TAleatorio::GetInstance();
    // The first draw picks the direction and the second the size of the step.
    const double u1 = aleatorio.Uniforme();
    const double u2 = aleatorio.Uniforme();
    const double c = nodos_[static_cast<std::size_t>(I)]->GetCoeficienteEmisor();
    // With the range [0, 1], a coefficient of 0.9 and draws of 0.7 and 0.4, the move gives 1.3 and
    // is cut to 1. The inner maximum keeps the limits in order for the clamp when the range is
    // reversed.
    const double paso = (maximo_ - minimo_) * u2;
    // Kept within both bounds: a node whose coefficient lies outside the range comes back in.
    return std::clamp(u1 >= 0.5 ? c + paso : c - paso, minimo_, std::max(minimo_, maximo_));
}
