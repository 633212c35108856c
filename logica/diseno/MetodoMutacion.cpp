/*
 * Shifts each gene of an individual by a random step with a given probability, taking its draws
 * from the one shared TAleatorio, gene after gene.
 */
#include "logica/diseno/MetodoMutacion.h"

#include <algorithm>

#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/NalvoError.h"

namespace {

double Verificada(double Probabilidad) {
    // Written as a negation so that NaN, which fails every comparison, is rejected too; 0 and 1
    // both pass.
    if (!(Probabilidad >= 0)) throw NalvoError("La probabilidad de mutación debe ser positiva");
    if (Probabilidad > 1) throw NalvoError("La probabilidad de mutación debe ser menor a 1");
    return Probabilidad;
}

}  // namespace

TMetodoMutacionAleatoria::TMetodoMutacionAleatoria(double Amplitud, double Probabilidad)
    : TMetodoMutacion(Verificada(Probabilidad)), amplitud_(Amplitud) {}

void TMetodoMutacionAleatoria::MutarIndividuo(Individuo::TIndividuo& Individuo) {
    for (int i = 0; i < Individuo.DarNumeroGenes(); ++i) MutarGen(Individuo.DarGen(i));
}

void TMetodoMutacionAleatoria::MutarGen(TGen& Gen) {
    TAleatorio& aleatorio = TAleatorio::GetInstance();
    if (aleatorio.Uniforme() >= GetProbabilidad()) return;
    // With amplitude 2, draws of 0.25 and 0.4 give a step of -0.5.
    const double magnitud = aleatorio.Uniforme() * amplitud_;
    const double paso = aleatorio.Uniforme() < 0.5 ? -magnitud : magnitud;
    Gen.AsignarValor(std::min(std::max(Gen.DarValor() + paso, valorMinimo_), valorMaximo_));
}
