/*
 * Computes the heads and flows of a drip line from its far end back to the manifold. A calculation
 * rebuilds the segments from the points, then walks inwards, adding emitter flow and head loss
 * until it reaches point 0. The search for an end head repeats that calculation, so the points,
 * segments and flow hold the results of the latest trial.
 */
#include "pelmar2b/Lateral.h"

#include <cmath>
#include <numbers>
#include <string>

#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"

namespace pelmar2b {

namespace {
// One m3/s is 1000 litres times 3600 seconds, so an emitter flow of 36 litres per hour becomes
// 1e-5 m3/s.
constexpr double kLitrosHoraPorM3s = 3.6e6;
constexpr double kCabezaFinalMaxima = 1000;
constexpr double kToleranciaCabeza = 0.01;
constexpr int kMaxTanteos = 100;
}  // namespace

double Tubo::CalcularVelocidad() {
    // Diameter is in mm and flow in m3/s, hence the division by 1000. Reynolds, friction factor
    // and loss each use the result of the step before, so the four must run in this order.
    V = 4 * Q / (std::numbers::pi * (D / 1000) * (D / 1000));
    return V;
}

double Tubo::CalcularReynolds(double nu) {
    Re = (D / 1000) * V / nu;
    return Re;
}

// A segment that carries nothing has neither friction factor nor loss.
double Tubo::CalcularFactorFriccion() {
    // Without flow the Reynolds number is 0, which HidraUtils::FactorFriccion rejects with an
    // exception.
    f = Q == 0 ? 0 : HidraUtils::FactorFriccion(Re, ks / 1000, D / 1000);
    return f;
}

double Tubo::CalcularPerdida() {
    hf = V * V * f * L / (D / 1000) / HidraUtils::kDosG;
    return hf;
}

Lateral::Lateral(double x, double y, double z, double D, double ks)
    : D_(D), ks_(ks), x_(x), y_(y), z_(z) {
    // Point 0 exists from the start and BorrarUltimoNodo never removes it, so Cabeza can read it
    // without a check.
    puntos_.push_back(std::make_unique<Nodo>(x, y, z));
}

const Nodo& Lateral::Punto(int posicion) const {
    Verificar(posicion >= 0 && posicion < NumeroNodos(),
              "Posición de punto fuera del lateral: " + std::to_string(posicion));
    return *puntos_[posicion];
}

int Lateral::AgregarNodo(double x, double y, double z) {
    puntos_.push_back(std::make_unique<Nodo>(x, y, z));
    return NumeroNodos() - 1;
}

void Lateral::BorrarUltimoNodo() {
    Verificar(NumeroNodos() > 1, "El lateral no tiene plantas que borrar");
    puntos_.pop_back();
}

void Lateral::SetDatos(double x, double y, double z, double D, double ks) {
    x_ = x;
    y_ = y;
    z_ = z;
    D_ = D;
    ks_ = ks;
}

void Lateral::SetPosicionNodo(int posicion, double x, double y, double z) {
    // Called only for its range check, which must come before the direct access below.
    Punto(posicion);
    Nodo& p = *puntos_[posicion];
    p.x = x;
    p.y = y;
    p.z = z;
}

std::tuple<double, double, double> Lateral::DatosNodo(int posicion) const {
    const Nodo& p = Punto(posicion);
    return {p.x, p.y, p.z};
}

double Lateral::PresionNodo(int posicion) const { return Punto(posicion).h; }

double Lateral::ZNodo(int posicion) const { return Punto(posicion).z; }

std::tuple<double, double, double, double, double> Lateral::Datos() const {
    return {x_, y_, z_, D_, ks_};
}

std::tuple<double, double, double> Lateral::Posicion() const { return {x_, y_, z_}; }

double Lateral::Calcular(int ne, double Hfin, double k, double x, double nu) {
    const int n = NumeroNodos();
    tramos_.clear();
    for (int i = 0; i + 1 < n; ++i) {
        const Nodo& a = *puntos_[i];
        const Nodo& b = *puntos_[i + 1];
        tramos_.emplace_back(i, i + 1, D_, ks_, HidraUtils::Distancia3D(a.x, a.y, a.z, b.x, b.y, b.z));
    }
    // A lateral with only its junction has no plants, so it takes no flow and its head is set to
    // 0.
    if (n < 2) {
        puntos_[0]->h = 0;
        caudal_ = 0;
        return Cabeza();
    }
    puntos_[n - 1]->h = Hfin;
    double Q = 0;
    for (int i = n - 1; i >= 1; --i) {
        Nodo& p = *puntos_[i];
        // A point without positive head emits nothing, which also keeps a negative base out of the
        // power law.
        if (p.h > 0) Q += ne * HidraUtils::CaudalEmisor(k, p.h, x) / kLitrosHoraPorM3s;
        Tubo& t = tramos_[i - 1];
        t.Q = Q;
        t.CalcularVelocidad();
        t.CalcularReynolds(nu);
        t.CalcularFactorFriccion();
        t.CalcularPerdida();
        // The upstream head adds the loss and the climb to this point: 10 + 0.3 + 5 - 4 = 11.3 m.
        puntos_[i - 1]->h = p.h + t.hf + p.z - puntos_[i - 1]->z;
    }
    caudal_ = Q;
    return Cabeza();
}

double Lateral::BuscarCabezaFinal(int ne, double objetivo, double k, double x, double nu) {
    double lo = 0, hi = kCabezaFinalMaxima;
    for (int tanteo = 0; tanteo < kMaxTanteos; ++tanteo) {
        // Bisection relies on the inlet head rising with the end head: the first trial is 500 m,
        // the next 250 or 750.
        const double m = (lo + hi) / 2;
        const double e = Calcular(ne, m, k, x, nu) - objetivo;
        if (std::fabs(e) <= kToleranciaCabeza) return m;
        if (e > 0) hi = m;
        else lo = m;
    }
    throw TLateralException("El lateral no alcanza la cabeza de " + FormatearReal(objetivo) +
                            " m en su unión con el múltiple con cabezas finales entre 0 y " +
                            FormatearReal(kCabezaFinalMaxima) + " m");
}

}  // namespace pelmar2b
