#include "logica/calculoHidraulico/EcuacionHazen_Williams.h"

#include <cmath>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlVersion.h"
#include "logica/red/Bomba.h"

TEcuacionHazen_Williams& TEcuacionHazen_Williams::GetInstance() {
    static TEcuacionHazen_Williams instancia;
    return instancia;
}

double TEcuacionHazen_Williams::CalcularPerdida(TTubo& Arco) const {
    return THidraulica::GetInstance().CalcularPerdidaHazenWilliams(
        Arco.GetDiametro(), Arco.GetCaudal(), Arco.GetCoefMenores(),
        TControlVersion::GetInstance().GetCoeficienteHWPorDefecto(), Arco.GetLongitud());
}

double TEcuacionHazen_Williams::GetCoeficienteCuadratico(TTubo& Arco, int) const {
    const double h = CalcularPerdida(Arco);
    const double Q = std::abs(Arco.GetCaudal());
    const double r = std::abs(h / std::pow(Q, GetExponente()));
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
