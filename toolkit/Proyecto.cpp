/*
 * Turns network data from file units into the internal model of feet, cfs and horsepower, and
 * answers queries on it such as indices by ID and pattern multipliers. CalcularFactores has to run
 * first, since the curve, emitter and tank conversions use the factors kept in the project.
 * PrepararCurvaLinea then fills a link's internal curve, which CurvaDeBomba fits, and
 * CalcularGeometriaTanque derives the volumes on which VolumenTanque and NivelTanque rely.
 */
#include "toolkit/Proyecto.h"

#include "toolkit/CodigosError.h"
#include "toolkit/CurvaBomba.h"

#include <cmath>

namespace nalvoend {

using namespace codigos;

namespace {

int Buscar(const std::unordered_map<std::string, int>& mapa, const std::string& id) {
    const auto it = mapa.find(id);
    return it == mapa.end() ? -1 : it->second;
}

// Linear interpolation in a table with rising x, extended along the end segments.
double Interpolar(const std::vector<double>& x, const std::vector<double>& y, double valor) {
    const size_t n = x.size();
    if (n == 0) return 0.0;
    if (n == 1) return y[0];
    // k goes no further than the last segment, so values beyond either end are extrapolated, not
    // clamped. With x = {0, 10, 20} and y = {0, 100, 300}, 25 gives k = 2 and 100 + 15 * 200 / 10
    // = 400, while -5 gives k = 1 and -50.
    size_t k = 1;
    while (k < n - 1 && valor > x[k]) ++k;
    const double dx = x[k] - x[k - 1];
    if (dx == 0.0) return y[k];
    return y[k - 1] + (valor - x[k - 1]) * (y[k] - y[k - 1]) / dx;
}

constexpr double kMetrosPorPie = 0.3048;
constexpr double kPsiPorPie = 0.4333;
constexpr double kKpaPorPsi = 6.895;
constexpr double kKwPorHp = 0.7457;

}  // namespace

int TProyecto::BuscarNodo(const std::string& id) const { return Buscar(indiceNodo, id); }
int TProyecto::BuscarLinea(const std::string& id) const { return Buscar(indiceLinea, id); }
int TProyecto::BuscarPatron(const std::string& id) const { return Buscar(indicePatron, id); }
int TProyecto::BuscarCurva(const std::string& id) const { return Buscar(indiceCurva, id); }

double FactorCaudal(TUnidadCaudal unidad) {
    switch (unidad) {
        case TUnidadCaudal::CFS: return 1.0;
        case TUnidadCaudal::GPM: return 448.831;
        case TUnidadCaudal::MGD: return 0.64632;
        case TUnidadCaudal::IMGD: return 0.5382;
        case TUnidadCaudal::AFD: return 1.9837;
        case TUnidadCaudal::LPS: return 28.317;
        case TUnidadCaudal::LPM: return 1699.0;
        case TUnidadCaudal::MLD: return 2.4466;
        case TUnidadCaudal::CMH: return 101.94;
        case TUnidadCaudal::CMD: return 2446.6;
    }
    return 1.0;
}

// Relies on the enum order: US units stand before LPS and metric ones from it onwards, so a new
// unit has to go on the right side of it.
bool EsUnidadSI(TUnidadCaudal unidad) { return unidad >= TUnidadCaudal::LPS; }

TFactores CalcularFactores(const TOpciones& opciones) {
    TFactores f;
    f.caudal = FactorCaudal(opciones.unidadCaudal);
    const bool si = EsUnidadSI(opciones.unidadCaudal);
    if (si) {
        f.longitud = kMetrosPorPie;
        f.diametro = 1000.0 * kMetrosPorPie;
        f.volumen = kMetrosPorPie * kMetrosPorPie * kMetrosPorPie;
        f.potencia = kKwPorHp;
        f.rugosidadDW = 1000.0 * kMetrosPorPie;
        f.velocidad = kMetrosPorPie;
    } else {
        f.diametro = 12.0;
        f.rugosidadDW = 1000.0;
    }
    const double sg = opciones.gravedadEspecifica;
    switch (opciones.unidadPresion) {
        case TUnidadPresion::KPA: f.presion = kPsiPorPie * kKpaPorPsi * sg; break;
        case TUnidadPresion::Metros: f.presion = kMetrosPorPie * sg; break;
        case TUnidadPresion::PSI: f.presion = si ? kMetrosPorPie * sg : kPsiPorPie * sg; break;
    }
    return f;
}

double FactorConsigna(const TFactores& factores, TTipoLinea tipo) {
    switch (tipo) {
        case TTipoLinea::PRV:
        case TTipoLinea::PSV:
        case TTipoLinea::PBV: return factores.presion;
        case TTipoLinea::FCV: return factores.caudal;
        default: return 1.0;
    }
}

double EmisorAInterno(const TProyecto& proyecto, double coeficiente) {
    const auto& f = proyecto.factores;
    // From q * caudal = C * (h * presion)^n, the internal coefficient is C * presion^n / caudal.
    // With GPM, psi, gravity 1 and n = 0.5, C = 1 becomes 0.658 / 448.831 = 0.00147.
    // EmisorAArchivo inverts this, so a round trip needs the same exponent and factors.
    return coeficiente * std::pow(f.presion, proyecto.opciones.exponenteEmisor) / f.caudal;
}

double EmisorAArchivo(const TProyecto& proyecto, double coeficiente) {
    const auto& f = proyecto.factores;
    return coeficiente * f.caudal / std::pow(f.presion, proyecto.opciones.exponenteEmisor);
}

double FactorPatron(const TProyecto& proyecto, int patron, long periodo) {
    if (patron < 0 || patron >= static_cast<int>(proyecto.patrones.size())) return 1.0;
    const auto& factores = proyecto.patrones[patron].factores;
    if (factores.empty()) return 1.0;
    const long n = static_cast<long>(factores.size());
    // The second modulo brings a negative remainder back into range: with 4 factors, period 5
    // reads index 1 and period -1 reads (-1 + 4) % 4 = 3.
    return factores[((periodo % n) + n) % n];
}

int PrepararCurvaLinea(TProyecto& proyecto, TLinea& linea) {
    // Cleared first so that a repeated call replaces the points instead of appending to them.
    linea.curvaQ.clear();
    linea.curvaH.clear();
    const bool bomba = linea.tipo == TTipoLinea::Bomba;
    if (bomba && linea.tipoBomba == TTipoBomba::PotenciaConstante)
        return linea.potencia > 0.0 ? 0 : kBombaSinCurva;
    if (linea.curva < 0) return bomba ? kBombaSinCurva : kCurvaIndefinida;
    const TCurva& curva = proyecto.curvas[linea.curva];
    for (size_t i = 0; i < curva.x.size(); ++i) {
        linea.curvaQ.push_back(curva.x[i] / proyecto.factores.caudal);
        linea.curvaH.push_back(curva.y[i] / proyecto.factores.longitud);
    }
    if (!bomba) return 0;
    // CurvaDeBomba reads the points just filled; tipoBomba is not PotenciaConstante here, so it
    // fits them. The type is set even when the curve is then refused.
    const TCurvaBomba ajuste = CurvaDeBomba(linea);
    linea.tipoBomba = ajuste.GetTipo() == TCurvaBomba::TTipo::Potencia ? TTipoBomba::Potencial
                                                                        : TTipoBomba::Personalizada;
    return ajuste.EsValida() ? 0 : kCurvaBombaInvalida;
}

TCurvaBomba CurvaDeBomba(const TLinea& bomba) {
    if (bomba.tipoBomba == TTipoBomba::PotenciaConstante) return TCurvaBomba::DesdePotencia(bomba.potencia);
    std::vector<std::pair<double, double>> puntos;
    for (size_t i = 0; i < bomba.curvaQ.size(); ++i) puntos.emplace_back(bomba.curvaQ[i], bomba.curvaH[i]);
    return TCurvaBomba::DesdePuntos(puntos);
}

int CalcularGeometriaTanque(TProyecto& proyecto, TNodo& tanque) {
    // Checked before any write, so a refused tank keeps its earlier values. Equal minimum and
    // maximum levels pass.
    if (tanque.nivelMin > tanque.nivelMax || tanque.nivelInicial < tanque.nivelMin ||
        tanque.nivelInicial > tanque.nivelMax)
        return kNivelesTanqueInvalidos;
    tanque.area = leyes::Area(tanque.diametro);
    tanque.curvaNivel.clear();
    tanque.curvaVolumenFt3.clear();
    if (tanque.curvaVolumen >= 0) {
        const TCurva& curva = proyecto.curvas[tanque.curvaVolumen];
        for (size_t i = 0; i < curva.x.size(); ++i) {
            tanque.curvaNivel.push_back(curva.x[i] / proyecto.factores.longitud);
            tanque.curvaVolumenFt3.push_back(curva.y[i] / proyecto.factores.volumen);
        }
        tanque.volumenMin = Interpolar(tanque.curvaNivel, tanque.curvaVolumenFt3, tanque.nivelMin);
        tanque.volumenMax = Interpolar(tanque.curvaNivel, tanque.curvaVolumenFt3, tanque.nivelMax);
        tanque.volumenInicial = Interpolar(tanque.curvaNivel, tanque.curvaVolumenFt3, tanque.nivelInicial);
        const double alto = tanque.nivelMax - tanque.nivelMin;
        // Levels 5 and 25 with volumes 1000 and 5000 give a mean area of 4000 / 20 = 200 ft2 and a
        // diameter of about 15.96 ft. With equal levels the area from the given diameter stays,
        // which avoids dividing by zero.
        if (alto > 0.0) tanque.area = (tanque.volumenMax - tanque.volumenMin) / alto;
        tanque.diametro = std::sqrt(4.0 * tanque.area / leyes::kPi);
        return 0;
    }
    // volumenMin and area must be set before VolumenTanque is called, as it builds on both. Area
    // 100, minimum level 5 and no minimum volume given make 500 ft3; a maximum level of 20 then
    // makes 500 + 100 * 15 = 2000.
    tanque.volumenMin = tanque.volumenMinDato > 0.0 ? tanque.volumenMinDato : tanque.area * tanque.nivelMin;
    tanque.volumenMax = VolumenTanque(tanque, tanque.nivelMax);
    tanque.volumenInicial = VolumenTanque(tanque, tanque.nivelInicial);
    return 0;
}

double VolumenTanque(const TNodo& tanque, double nivel) {
    if (!tanque.curvaNivel.empty()) return Interpolar(tanque.curvaNivel, tanque.curvaVolumenFt3, nivel);
    return tanque.volumenMin + tanque.area * (nivel - tanque.nivelMin);
}

double NivelTanque(const TNodo& tanque, double volumen) {
    // The same table with its axes swapped, so the volumes have to rise along the curve for the
    // search to find the right segment.
    if (!tanque.curvaNivel.empty()) return Interpolar(tanque.curvaVolumenFt3, tanque.curvaNivel, volumen);
    if (tanque.area <= 0.0) return tanque.nivelMin;
    return tanque.nivelMin + (volumen - tanque.volumenMin) / tanque.area;
}

}  // namespace nalvoend
