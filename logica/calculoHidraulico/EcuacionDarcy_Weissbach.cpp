#include "logica/calculoHidraulico/EcuacionDarcy_Weissbach.h"

#include <cmath>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/red/Bomba.h"
#include "logica/red/Valvula.h"

namespace {

// r = abs(h / Q^2).
double CoeficienteCuadraticoDW(double h, double Q) { return std::abs(h / (Q * Q)); }

}  // namespace

TEcuacionDarcy_Weissbach& TEcuacionDarcy_Weissbach::GetInstance() {
    static TEcuacionDarcy_Weissbach instancia("DARCY-WEISSBACH");
    return instancia;
}

double TEcuacionDarcy_Weissbach::CalcularPerdida(TTubo& Arco) const {
    const auto* regulacion = Arco.Como<const TValvulaRegulacion>();
    const double K = regulacion ? regulacion->GetCoeficienteTotal() : Arco.GetCoefMenores();
    return THidraulica::GetInstance().CalcularPerdidaDarcyWeisbach(Arco.GetDiametro(), Arco.GetCaudal(), K,
                                                                   Arco.GetRugosidad(), Arco.GetLongitud());
}

double TEcuacionDarcy_Weissbach::GetCoeficienteCuadratico(TTubo& Arco, int Paso) const {
    const double h = CalcularPerdida(Arco);
    if (auto* valvula = Arco.Como<TValvula>()) return valvula->CalcularAlpha(Paso, h);
    const double r = CoeficienteCuadraticoDW(h, Arco.GetCaudal());
    if (const auto* bomba = Arco.Como<const TBomba>()) return r - bomba->GetAlpha();
    return r;
}

double TEcuacionDarcy_Weissbach::GetCoeficienteLineal(TTubo& Arco, int Paso) const {
    if (auto* valvula = Arco.Como<TValvula>()) return valvula->CalcularBeta(Paso, CalcularPerdida(Arco));
    if (const auto* bomba = Arco.Como<const TBomba>()) return -bomba->GetBeta();
    return 0;
}

double TEcuacionDarcy_Weissbach::GetCoeficienteConstante(TTubo& Arco, int Paso) const {
    if (auto* valvula = Arco.Como<TValvula>()) return valvula->CalcularGamma(Paso, CalcularPerdida(Arco));
    if (const auto* bomba = Arco.Como<const TBomba>()) return -bomba->GetGamma();
    return 0;
}

void TEcuacionDarcy_Weissbach::PrepararTubo(const TTubo& Tubo, TConstantesTubo& Constantes) const {
    const double D = Tubo.GetDiametro();
    Constantes = {D, THidraulica::Area(D), Tubo.GetLongitud(), Tubo.GetRugosidad(), Tubo.GetCoefMenores()};
}

double TEcuacionDarcy_Weissbach::GetCoeficienteTubo(const TConstantesTubo& Constantes, double Q) const {
    return CoeficienteCuadraticoDW(PerdidaTubo(Constantes, Q), Q);
}

double TEcuacionDarcy_Weissbach::PerdidaTubo(const TConstantesTubo& C, double Q) const {
    return THidraulica::GetInstance().CalcularPerdidaDarcyWeisbach(C.diametro, C.area, Q, C.coefMenores, C.rugosidad,
                                                                   C.longitud);
}
