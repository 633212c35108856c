/*
 * Gives Hazen-Williams losses and coefficients, both for an arc and for a plain pipe reduced to
 * three stored values. Both routes end in Perdida and CoeficienteDePerdida, so they agree for the
 * same pipe and flow.
 */
#include "logica/calculoHidraulico/EcuacionHazen_Williams.h"

#include <cmath>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlVersion.h"
#include "logica/red/Bomba.h"

TEcuacionHazen_Williams& TEcuacionHazen_Williams::GetInstance() {
    static TEcuacionHazen_Williams instancia;
    return instancia;
}

// The default coefficient is read at each call, so a change to it also reaches pipes that were
// already prepared.
double TEcuacionHazen_Williams::Perdida(double D, double Q, double K, double L) {
    return THidraulica::GetInstance().CalcularPerdidaHazenWilliams(
        D, Q, K, TControlVersion::GetInstance().GetCoeficienteHWPorDefecto(), L);
}

// The flow must not be zero, since it is the divisor.
double TEcuacionHazen_Williams::CoeficienteDePerdida(double h, double Q) const {
    return std::abs(h / std::pow(std::abs(Q), GetExponente()));
}

double TEcuacionHazen_Williams::CalcularPerdida(TTubo& Arco) const {
    return Perdida(Arco.GetDiametro(), Arco.GetCaudal(), Arco.GetCoefMenores(), Arco.GetLongitud());
}

double TEcuacionHazen_Williams::GetCoeficienteCuadratico(TTubo& Arco, int) const {
    const double h = CalcularPerdida(Arco);
    const double Q = std::abs(Arco.GetCaudal());
    const double r = CoeficienteDePerdida(h, Q);
    // The factor keeps the pump term equal to ALPHA Q^2 once the law multiplies by Q^1.851: at Q =
    // 0.01 it is 0.01^0.149, about 0.50.
    if (const auto* bomba = Arco.Como<const TBomba>())
        return r - bomba->GetAlpha() * std::pow(Q, 2 - GetExponente());
    return r;
}

double TEcuacionHazen_Williams::GetCoeficienteLineal(TTubo& Arco, int) const {
    if (const auto* bomba = Arco.Como<const TBomba>()) return -bomba->GetBeta();
    return 0;
}

double TEcuacionHazen_Williams::GetCoeficienteConstante(TTubo& Arco, int) const {
    if (const auto* bomba = Arco.Como<const TBomba>()) return -bomba->GetGamma();
    return 0;
}

void TEcuacionHazen_Williams::PrepararTubo(const TTubo& Tubo, TConstantesTubo& Constantes) const {
    // Clears what an earlier equation may have stored; this law leaves roughness, area and the
    // Reynolds terms at zero.
    Constantes = {};
    Constantes.diametro = Tubo.GetDiametro();
    Constantes.longitud = Tubo.GetLongitud();
    Constantes.coefMenores = Tubo.GetCoefMenores();
}

double TEcuacionHazen_Williams::GetCoeficienteTubo(const TConstantesTubo& Constantes, double Q) const {
    return CoeficienteDePerdida(Perdida(Constantes.diametro, Q, Constantes.coefMenores, Constantes.longitud), Q);
}
