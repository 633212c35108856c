/*
 * Carries a water-quality value along one pipe: chlorine decays over the travel time, age grows by
 * it, a tracer passes unchanged and distance adds the length. All but distance return 0 for a pipe
 * without flow.
 */
#include "logica/calculoHidraulico/Calidad.h"

#include <cmath>
#include <string>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"

// Valor is left untouched when the result is false.
bool TrazadorInicial(TUnion& Union, double& Valor) {
    if (auto* embalse = dynamic_cast<TEmbalse*>(&Union)) {
        Valor = embalse->GetTrazador();
        return true;
    }
    if (auto* nodo = dynamic_cast<TNodo*>(&Union)) {
        Valor = nodo->GetTrazador();
        return true;
    }
    return false;
}

TCalidad::TCalidad()
    : hidraulica_(THidraulica::GetInstance()), difusividad_(hidraulica_.GetDifusividadMolecular()) {}

// Combines bulk decay with wall decay limited by transport to the wall. The Sherwood number Sh
// gives the film coefficient kf, which acts in series with Kw over the hydraulic radius D / 4. Kb
// = 0.5, Kw = 1, kf = 1 and D = 0.2 give 0.5 + 1 / (2 * 0.05) = 10.5.
double TCalidad::CalcularK(TTubo& Tubo) const {
    // Only the Reynolds number goes by keyword (it depends on the step); the rest are plain fields.
    const double Re = Tubo.GetValor("REYNOLDS");
    const double D = Tubo.GetDiametro();
    const double L = Tubo.GetLongitud();
    const double Kb = Tubo.GetKb();
    const double Kw = Tubo.GetKw();
    const double Sc = hidraulica_.GetViscosidad() / difusividad_;
    double Sh;
    // Turbulent flow from Re 2300 up; below it the laminar formula includes the pipe's length, and
    // at Re = 0 gives 3.65.
    if (Re >= 2300) {
        Sh = 0.023 * std::pow(Re, 0.83) * std::cbrt(Sc);
    } else {
        const double y = (D / L) * Re * Sc;
        Sh = 3.65 + 0.0668 * y / (1 + 0.04 * std::pow(y, 2.0 / 3.0));
    }
    // 86400 turns metres per second into metres per day, the time unit of Kw and Kb.
    const double kf = Sh * difusividad_ * 86400 / D;
    return Kb + Kw * kf / ((Kw + kf) * D / 4);
}

double TCalidad::Func_decai(double t, double K, double c) const {
    return ConPrefijoConservando<TCalidadException>("[TCalidad.Func_decai]",
                                                    [&] { return c * std::exp(-K * t / 86400); });
}

double TCalidad::CalcularConcentracion(TTubo& Tubo, double Concentracion) const {
    return ConPrefijoConservando<TCalidadException>("[TCalidad.CalcularConcentracion]", [&] {
        const double q = std::abs(Tubo.GetCaudal());
        // Written as a negation so that a NaN flow also returns 0. Otherwise a volume of 8.64 at
        // 0.001 m^3/s takes 8640 s, and K = 1 leaves about 90.5 %.
        if (!(q > 0)) return 0.0;
        const double t = Tubo.GetValor("VOLUMEN") / q;
        return Func_decai(t, CalcularK(Tubo), Concentracion);
    });
}

double TCalidad::CalcularEdad(TTubo& Tubo, double Edad) const {
    // A quality error and any other failure get different prefixes.
    try {
        const double Q = Tubo.GetCaudal();
        if (!(std::abs(Q) > 0)) return 0.0;
        const double t = hidraulica_.CalcularTiempoRetencion(Q, Tubo.GetArea(), Tubo.GetLongitud());
        // An infinite retention time counts as no flow, so it cannot spread to the ages
        // downstream.
        return std::isinf(t) ? 0.0 : Edad + t;
    } catch (const TCalidadException& e) {
        throw TCalidadException(std::string("[TCalidad.CalcularEdad]") + e.what());
    } catch (const std::exception& e) {
        throw NalvoError(std::string("[TCalidad.CalcularEdadn]") + e.what());
    }
}

double TCalidad::CalcularTrazador(TTubo& Tubo, double Trazador) const {
    return std::abs(Tubo.GetCaudal()) > 0 ? Trazador : 0.0;
}

double TCalidad::CalcularDistancia(TTubo& Tubo, double Distancia) const {
    return ConPrefijoConservando<TCalidadException>("[TCalidad.CalcularDistancia]",
                                                    [&] { return Distancia + Tubo.GetLongitud(); });
}
