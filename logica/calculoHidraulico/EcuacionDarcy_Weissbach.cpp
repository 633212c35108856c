/*
 * Gives the Darcy-Weisbach loss of an arc and its law's three coefficients, and a shorter route
 * for plain pipes. The arc route works out the loss at the current flow first and then divides it
 * by the flow squared, or hands it to a valve's own law. The plain-pipe route splits the work:
 * PrepararTubo stores what depends only on the pipe, and GetCoeficienteTubo adds the friction
 * factor for each flow.
 */
#include "logica/calculoHidraulico/EcuacionDarcy_Weissbach.h"

#include <cmath>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/red/Bomba.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/UtilidadesNumericas.h"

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

// Valves are tested first because their own law replaces the quotient. For a pump the curve is a
// gain, so its terms are subtracted from the pipe loss across the three coefficient methods. The
// quotient needs a flow other than zero.
double TEcuacionDarcy_Weissbach::GetCoeficienteCuadratico(TTubo& Arco, int Paso) const {
    const double h = CalcularPerdida(Arco);
    if (auto* valvula = Arco.Como<TValvula>()) return valvula->CalcularAlpha(Paso, h);
    const double Q = Arco.GetCaudal();
    const double r = std::abs(h / (Q * Q));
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
    const THidraulica& hidraulica = THidraulica::GetInstance();
    const double D = Tubo.GetDiametro();
    const double A = THidraulica::Area(D);
    // Multiplied by Q^2 this is the velocity head V^2 / 2g, so the two products stored from it
    // need only the flow squared to become losses.
    const double alturaVelocidad = 1 / (2 * hidraulica.GetGravedad() * A * A);
    Constantes = {D, Tubo.GetLongitud(), Tubo.GetRugosidad(), Tubo.GetCoefMenores(), A,
                  D / hidraulica.GetViscosidad(), Tubo.GetCoefMenores() * alturaVelocidad,
                  Tubo.GetLongitud() / D * alturaVelocidad};
}

double TEcuacionDarcy_Weissbach::GetCoeficienteTubo(const TConstantesTubo& C, double Q) const {
    // Velocity times D / viscosity gives Re: with D = 0.1 m and a viscosity of 1e-6 the stored
    // value is 1e5, so 2 m/s gives 2e5.
    const double Re = std::abs(TUtilidadesNumericas::Comprobar(Q / C.area)) * C.reynolds;
    // At zero flow the factor is not evaluated, leaving only the minor-loss term.
    const double f = Re > 0 ? FactorTubo(C.diametro, C.rugosidad, Re) : 0;
    return std::abs(C.menor + f * C.friccion);
}

double TEcuacionDarcy_Weissbach::FactorTubo(double D, double ks, double Re) const {
    return THidraulica::GetInstance().FactorDeFriccion(D, ks, Re);
}
