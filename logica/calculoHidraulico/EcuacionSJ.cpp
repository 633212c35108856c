/*
 * Replaces two steps of the Darcy-Weisbach class, the arc's loss and the plain pipe's friction
 * factor. The inherited coefficient methods call both overrides, so valves and pumps keep their
 * own terms while working from this loss.
 */
#include "logica/calculoHidraulico/EcuacionSJ.h"

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/red/Tubo.h"

TEcuacionSJ& TEcuacionSJ::GetInstance() {
    static TEcuacionSJ instancia;
    return instancia;
}

double TEcuacionSJ::CalcularPerdida(TTubo& Arco) const {
    return THidraulica::GetInstance().CalcularPerdidaSwameeJain(Arco.GetDiametro(), Arco.GetCaudal(),
                                                                Arco.GetCoefMenores(), Arco.GetRugosidad(),
                                                                Arco.GetLongitud());
}

double TEcuacionSJ::FactorTubo(double D, double ks, double Re) const {
    return THidraulica::factorDeFriccionSwameeJain(D, ks, Re);
}
