/*
 * Stores the pipes of a junction and turns their flows and head differences into a head
 * correction. Q, dH and signo must be current in every pipe before Balance or CorreccionCabeza is
 * called.
 */
#include "vururedu/UnionRedAbierta.h"

#include "logica/utilidades/NalvoError.h"
#include "vururedu/Aritmetica.h"

namespace vururedu {

TUnionRedAbierta::TUnionRedAbierta(int numTuberias, double cabeza, double demanda)
    : cabeza_(cabeza), demanda_(demanda) {
    tuberias_.reserve(numTuberias > 0 ? numTuberias : 0);
}

void TUnionRedAbierta::AgregarTuberia(int propio, int otro, double diferencia, double Km, double ks, double L,
                                      double D) {
    tuberias_.emplace_back(propio, otro, diferencia, Km, ks, L, D);
}

TTuberiaRedAbierta& TUnionRedAbierta::Tuberia(int i) {
    Verificar(i >= 1 && i <= NumTuberias(), "La tubería no existe en el nodo: " + std::to_string(i));
    return tuberias_[i - 1];
}

const TTuberiaRedAbierta& TUnionRedAbierta::Tuberia(int i) const {
    return const_cast<TUnionRedAbierta*>(this)->Tuberia(i);
}

double TUnionRedAbierta::Balance() const {
    double balance = -demanda_;
    for (const auto& t : tuberias_) balance += t.signo * t.Q;
    return balance;
}

double TUnionRedAbierta::CorreccionCabeza() const {
    double suma = 0;
    for (const auto& t : tuberias_) suma += Dividir(t.Q, t.dH);
    // This is a Newton step for flows that vary as sqrt(dH). With 6 in, 2 out, demand 2 and both
    // dH at 2, the balance is 2 and the correction 4 / 4 = 1.
    return Dividir(2 * Balance(), suma);
}

}  // namespace vururedu
