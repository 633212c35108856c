/*
 * Works out the head and flow a unit needs at its inlet by walking the manifold from the farthest
 * lateral back to the regulator, adding flow and losses on the way. Calls that take a lateral
 * index go through Lat, which has it checked before the vector is read. The searches for the
 * weakest emitter read the heads kept in the laterals, so Calcular has to run before them.
 */
#include "pelmar2b/SubModulo.h"

#include <cmath>
#include <numbers>
#include <string>

#include "logica/utilidades/NalvoError.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"

namespace pelmar2b {

SubModulo::SubModulo(double x, double y, double z, double D, double ks)
    : x_(x), y_(y), z_(z), D_(D), ks_(ks) {}

void SubModulo::SetDatos(double x, double y, double z, double D, double ks) {
    x_ = x;
    y_ = y;
    z_ = z;
    D_ = D;
    ks_ = ks;
}

std::tuple<double, double, double, double, double> SubModulo::Datos() const {
    return {x_, y_, z_, D_, ks_};
}

Lateral& SubModulo::Lat(int indice) {
    Verificar(indice >= 0 && indice < NumeroLaterales(),
              "Lateral fuera del submódulo: " + std::to_string(indice));
    return *laterales_[indice];
}

const Lateral& SubModulo::Lat(int indice) const {
    // The non-const overload changes nothing, so the cast only serves to keep the range check in
    // one place.
    return const_cast<SubModulo*>(this)->Lat(indice);
}

const Lateral& SubModulo::GetLateral(int indice) const { return Lat(indice); }

int SubModulo::AgregarLateral(double x, double y, double z, double D, double ks) {
    laterales_.push_back(std::make_unique<Lateral>(x, y, z, D, ks));
    return NumeroLaterales() - 1;
}

void SubModulo::BorrarLateral(int indice) {
    // Called for its index check alone, as erase needs a valid position. Later laterals move down:
    // after erasing 1 out of 0 to 3, the former 2 and 3 answer to 1 and 2.
    Lat(indice);
    laterales_.erase(laterales_.begin() + indice);
}

void SubModulo::SetDatosLateral(int indice, double x, double y, double z, double D, double ks) {
    Lat(indice).SetDatos(x, y, z, D, ks);
}

int SubModulo::AgregarNodoLateral(int indice, double x, double y, double z) {
    return Lat(indice).AgregarNodo(x, y, z);
}

void SubModulo::BorrarUltimoNodoLateral(int indice) { Lat(indice).BorrarUltimoNodo(); }

void SubModulo::SetPosicionNodoLateral(int indice, int punto, double x, double y, double z) {
    Lat(indice).SetPosicionNodo(punto, x, y, z);
}

std::tuple<double, double, double> SubModulo::DatosNodoLateral(int indice, int punto) const {
    return Lat(indice).DatosNodo(punto);
}

double SubModulo::PresionNodoLateral(int indice, int punto) const {
    return Lat(indice).PresionNodo(punto);
}

double SubModulo::ZNodoLateral(int indice, int punto) const { return Lat(indice).ZNodo(punto); }

std::tuple<double, double, double, double, double> SubModulo::DatosLateral(int indice) const {
    return Lat(indice).Datos();
}

double SubModulo::CabezaLateral(int indice) const { return Lat(indice).Cabeza(); }

int SubModulo::NumeroNodosLateral(int indice) const { return Lat(indice).NumeroNodos(); }

void SubModulo::Calcular(int ne, double Hfin, double k, double x, double nu) {
    const double Dm = D_ / 1000;
    const double ksm = ks_ / 1000;
    double Qm = 0;
    double H = 0;
    for (int i = NumeroLaterales() - 1; i >= 0; --i) {
        Lateral& lat = *laterales_[i];
        try {
            // Only the farthest lateral starts from a given end head. The others must meet the
            // junction head H already fixed by the manifold beyond them, so their end head is
            // searched for.
            if (i == NumeroLaterales() - 1) H = lat.Calcular(ne, Hfin, k, x, nu);
            else lat.BuscarCabezaFinal(ne, H, k, x, nu);
        } catch (const TLateralException& e) {
            throw TSubModuloException("Lateral " + std::to_string(i + 1) + ": " + e.what());
        }
        Qm += lat.Caudal();
        const double V = 4 * Qm / (std::numbers::pi * Dm * Dm);
        // Without flow the Reynolds number is 0, so the friction formula is skipped and the reach
        // loses no head.
        const double f = Qm == 0 ? 0 : HidraUtils::FactorFriccion(V * Dm / nu, ksm, Dm);
        const auto [xi, yi, zi] = lat.Posicion();
        double xa = x_, ya = y_, za = z_;
        if (i > 0) std::tie(xa, ya, za) = laterales_[i - 1]->Posicion();
        const double L = HidraUtils::Distancia3D(xi, yi, zi, xa, ya, za);
        const double hf = V * V * f * L / (Dm * HidraUtils::kDosG);
        // Moves H to the next junction towards the inlet, or to the inlet itself for lateral 0.
        // With hf = 0.4, zi = 101 and za = 100, H grows by 1.4.
        H += hf + zi - za;
    }
    // Stored only after the whole loop, so a lateral that throws leaves the unit's previous totals
    // in place.
    cabeza_ = H;
    caudal_ = Qm;
    cabezaMinima_ = Hfin;
}

TEmisorMenor SubModulo::EmisorMenorPresion() {
    TEmisorMenor r;
    r.h = cabezaMinima_;
    for (int i = 0; i < NumeroLaterales(); ++i) {
        const Lateral& lat = *laterales_[i];
        for (int j = 0; j < lat.NumeroNodos(); ++j) {
            // The equality lets a repeated call find the same point again, although the stored
            // minimum already equals its head. If no head is that low, both indices stay -1.
            if (lat.PresionNodo(j) <= r.h) r = {i, j, lat.PresionNodo(j)};
        }
    }
    cabezaMinima_ = r.h;
    return r;
}

TEmisorMenor SubModulo::EmisorMenorPresionAbsoluta() const {
    TEmisorMenor r;
    // Starting value for the search: a unit without points returns indices -1 and this head.
    r.h = 10000;
    for (int i = 0; i < NumeroLaterales(); ++i) {
        const Lateral& lat = *laterales_[i];
        for (int j = 0; j < lat.NumeroNodos(); ++j) {
            if (lat.PresionNodo(j) < r.h) r = {i, j, lat.PresionNodo(j)};
        }
    }
    return r;
}

}  // namespace pelmar2b
