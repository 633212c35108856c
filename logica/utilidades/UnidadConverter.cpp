/*
 * Converts values between units of one dimension by way of that dimension's internal unit: the
 * value is multiplied by the source's aInterna and the target's desdeInterna. The factor tables
 * are constant and reached by dimension code, then by exact unit name. Conversions by name first
 * find the dimension by scanning the tables; ConvertirPorNombre then builds unit items and joins
 * the item path, while ConvertirAInterna applies the single factor itself.
 */
#include "logica/utilidades/UnidadConverter.h"

#include <array>
#include <cmath>
#include <span>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/UnidadItem.h"

namespace {

// The two factors are written separately and nothing checks that they are inverses, so a change to
// one needs the matching change to the other.
struct TFactorUnidad {
    std::string_view nombre;
    double aInterna;     // a value in this unit times this gives the internal unit
    double desdeInterna; // a value in the internal unit times this gives this unit
};

constexpr TFactorUnidad kFactoresLongitud[] = {
    {"Metros", 1, 1},
    {"Kilometros", 1000, 0.001},
    {"Pies", 0.3048, 3.2808398950131235},
    {"Milimetros", 0.001, 1000},
    {"Centimetros", 0.01, 100},
    {"Pulgadas", 0.0254, 39.37007874015748},
    {"Millas", 1609.344, 0.0006213711922373339},
    {"Milipies", 0.0003048, 3280.839895013123},
};

// Volume units per day are divided by 86400 s: a MegaLitro is 1000 m3, so 1000 / 86400 = 1 / 86.4.
constexpr TFactorUnidad kFactoresCaudal[] = {
    {"m^3/s", 1, 1},
    {"m3/min", 1.0 / 60, 60},
    {"m^3/h", 1.0 / 3600, 3600},
    {"Lps", 0.001, 1000},
    {"L/Min", 1.0 / 60000, 60000},
    {"Pies^3/s", 0.028316846592, 35.31466672148859},
    {"Pies^3/min", 0.000471947443201, 2118.8800032848258},
    {"MegaGalón/día", 0.0438126363889, 22.824465323738234},
    {"Acre-Pie/día", 0.014276467262615741, 70.04533976123022},
    {"MegaLitro/día", 1 / 86.4, 86.4},
    {"m^3/día", 1.0 / 86400, 86400},
    {"Galones/min", 6.308333333333334e-05, 15852.047556142668},
    {"MegaGalónImperial/día", 4546.09 / 86400, 86400 / 4546.09},
};

constexpr TFactorUnidad kFactoresVelocidad[] = {
    {"m/s", 1, 1},
    {"Km/h", 1 / 3.6, 3.6},
    {"Pies/s", 0.3048, 3.2808398950131235},
    {"Milla/Hora", 0.44704, 2.2369362920544025},
};

// Rows written as 1 / x carry the figure per pascal in the second column and its inverse in the
// first, so both must change together. 10 M.C.A. is 98060 Pascales, which is 98.06 KPa.
constexpr TFactorUnidad kFactoresPresion[] = {
    {"Pascales", 1, 1},
    {"Mega Pascales", 1000000, 1e-06},
    {"KPa", 1000, 0.001},
    {"Atmosferas", 1 / 9.8692e-06, 9.8692e-06},
    {"Milimetros Hg", 1 / 0.0075006151, 0.0075006151},
    {"M.C.A.", 9806, 1.0 / 9806},
    {"PSI", 1 / 0.0001450377, 0.0001450377},
    {"Bar", 100000, 1e-05},
    {"Pulg Hg", 1 / 0.000296134, 0.000296134},
    {"Kgf/cm^2", 1 / 1.01972e-05, 1.01972e-05},
};

constexpr TFactorUnidad kFactoresTiempo[] = {
    {"Seg", 1, 1},
    {"Min", 60, 1.0 / 60},
    {"Horas", 3600, 1.0 / 3600},
    {"Dias", 86400, 1.0 / 86400},
};

constexpr TFactorUnidad kFactoresVolumen[] = {
    {"m3", 1, 1},
    {"Lts", 0.001, 1000},
    {"Pies^3", 1 / 35.3147, 35.3147},
    {"acre-Pie", 1233.48677149, 1 / 1233.48677149},
    {"Galón(U.S.A.)", 0.003785, 1 / 0.003785},
};

// Numerator and denominator both scale: 1 g/litro is 0.001 Kg in 0.001 m3, hence factor 1, and
// mg/litro equals g/m^3 for the same reason.
constexpr TFactorUnidad kFactoresConcentracion[] = {
    {"Kg/m^3", 1, 1},
    {"g/m^3", 0.001, 1000},
    {"g/litro", 1, 1},
    {"mg/m^3", 1e-06, 1e06},
    {"mg/litro", 0.001, 1000},
    {"micro g/litro", 1e-06, 1e06},
    {"g/cm^3", 1000, 0.001},
};

constexpr TFactorUnidad kFactoresCoeficienteEmisor[] = {
    {"(m^3/s)/m^x", 1, 1},
    {"(Lps)/m^x", 0.001, 1000},
};

// A foot in the denominator raises the factor: 1 / 0.3048^5 is about 380.12. The squared minute
// gives 60 x 60 = 3600.
constexpr TFactorUnidad kFactoresAlpha[] = {
    {"s^2/m^5", 1, 1},
    {"s^2/pies^5", 380.1239, 0.002630721193800232},
    {"min^2/m^5", 3600, 1.0 / 3600},
};

constexpr TFactorUnidad kFactoresBeta[] = {
    {"s/m^2", 1, 1},
    {"s/pies^2", 10.7639, 0.09290312990644654},
    {"min/m^2", 60, 1.0 / 60},
};

// Reached through unit items only: GetDimension passes over dimArea, so conversions by name refuse
// these units with NalvoError.
constexpr TFactorUnidad kFactoresArea[] = {
    {"m^2", 1, 1},
    {"cm^2", 0.0001, 10000},
    {"pies^2", 0.09290304, 1 / 0.09290304},
    {"pulg^2", 0.00064516, 1 / 0.00064516},
    {"Km^2", 1000000, 1e-06},
    {"Hectarea", 10000, 0.0001},
    {"Acre", 4046.85, 1 / 4046.85},
};

// These factors go through a value per second, which has no row of its own: 1 1/hora gives 1/3600,
// and times 86400 that is 24 1/día.
constexpr TFactorUnidad kFactoresCoefReacCuerpo[] = {
    {"1/día", 1.0 / 86400, 86400},
    {"1/hora", 1.0 / 3600, 3600},
    {"1/min", 1.0 / 60, 60},
};

constexpr TFactorUnidad kFactoresCoefReacPared[] = {
    {"m/día", 1, 1},
    {"pies/día", 0.3048, 3.2808398950131235},
};

// Factor tables by dimension code; an empty table converts with factor 1.
constexpr std::array<std::span<const TFactorUnidad>, 19> kTablas = {{
    kFactoresLongitud, kFactoresCaudal, kFactoresVelocidad, kFactoresPresion, kFactoresTiempo, kFactoresVolumen,
    {},  // temperature
    kFactoresConcentracion,
    {},  // kinematic viscosity
    {},  // dynamic viscosity
    {},  // acceleration
    {},  // density
    {},  // dimensionless
    kFactoresCoeficienteEmisor, kFactoresAlpha, kFactoresBeta, kFactoresArea, kFactoresCoefReacCuerpo, kFactoresCoefReacPared,
}};

struct TNombreDimension {
    std::string_view nombre;
    uint8_t dimension;
};

// Names that only the name lookup knows.
constexpr TNombreDimension kNombresSinFactor[] = {
    {"°C", dimTemperatura},       {"°F", dimTemperatura},
    {"m/s^2", dimAceleracion},     {"m^2/s", dimViscosidadCinematica},
    {"Ns/m^2", dimViscosidadDinamica}, {"-", dimAdimensional},
};

// The match is byte for byte, so case and accents count. Null means no row, which
// GetFactorDeConversion takes as factor 1 and GetDimension as "try the next table". The pointer
// aims into a constant table and stays valid.
const TFactorUnidad* BuscarFactor(std::span<const TFactorUnidad> tabla, std::string_view nombre) {
    for (const auto& f : tabla)
        if (f.nombre == nombre) return &f;
    return nullptr;
}

// The bound is checked here because operator[] on the array does not check it. A code in range
// without factors gives an empty span, not a failure.
std::span<const TFactorUnidad> TablaDe(uint8_t dimension) {
    if (dimension >= kTablas.size()) throw TUnidadException("NO se ha definido la Dimensión.");
    return kTablas[dimension];
}

void VerificarDimensiones(const TUnidadItem& desde, const TUnidadItem& hasta) {
    if (desde.GetDimension() != hasta.GetDimension())
        throw TUnidadException("Las Dimensiones NO son compatibles");
}

// A finite value that the conversion takes beyond the range of a double is refused.
double Convertido(double valor, double factor, std::string_view unidad) {
    const double resultado = valor * factor;
    // Only an overflow caused by the conversion is refused, such as 1e308 Kilometros to Metros; an
    // infinite or NaN input passes through.
    if (std::isfinite(valor) && !std::isfinite(resultado))
        throw TUnidadException("El valor " + FormatearReal(valor) + " en " + std::string(unidad) +
                               " excede el rango de los números");
    return resultado;
}

}  // namespace

// Built on the first call, and once only even with concurrent callers, as the language guarantees
// for a local static.
TUnidadConverter& TUnidadConverter::GetInstance() {
    static TUnidadConverter instancia;
    return instancia;
}

double TUnidadConverter::GetFactorDeConversion(const TUnidadItem& desde,
                                               const TUnidadItem& hasta) const {
    return ConPrefijoConservando<TUnidadException>("[TUnidadConverter.GetFactorDeConversion]", [&] {
        VerificarDimensiones(desde, hasta);
        const auto tabla = TablaDe(desde.GetDimension());
        double aInterna = 1;
        double desdeInterna = 1;
        // Each factor stays at 1 when its name has no row. From Pies to Pulgadas the result is
        // 0.3048 x 39.3700787 = 12.
        if (const auto* f = BuscarFactor(tabla, desde.GetID())) aInterna = f->aInterna;
        if (const auto* f = BuscarFactor(tabla, hasta.GetID())) desdeInterna = f->desdeInterna;
        return aInterna * desdeInterna;
    });
}

double TUnidadConverter::ConvertirUnidad(const TUnidadItem& desde, const TUnidadItem& hasta,
                                         double valor) const {
    return ConPrefijoConservando<TUnidadException>("[TUnidadConverter.ConvertirUnidad]", [&] {
        // Checked here ahead of GetFactorDeConversion, which checks again, so that a mismatch is
        // raised under this method's prefix and not from the nested call.
        VerificarDimensiones(desde, hasta);
        return Convertido(valor, GetFactorDeConversion(desde, hasta), desde.GetID());
    });
}

uint8_t TUnidadConverter::GetDimension(std::string_view nombre) const {
    // The first table that holds the name wins, so a unit name must stay unique across dimensions;
    // a duplicate would resolve to the lower code.
    for (uint8_t d = 0; d < kTablas.size(); ++d)
        if (d != dimArea && BuscarFactor(kTablas[d], nombre)) return d;
    for (const auto& n : kNombresSinFactor)
        if (n.nombre == nombre) return n.dimension;
    throw NalvoError("La unidad " + std::string(nombre) + " no tiene dimensión asociada");
}

double TUnidadConverter::ConvertirPorNombre(std::string_view desde, std::string_view hasta,
                                            double valor) const {
    // An unknown name fails inside GetDimension. Both dimensions are compared here, where the
    // message can name the two units, so the later check in ConvertirUnidad finds them equal.
    const uint8_t dimension = GetDimension(desde);
    if (GetDimension(hasta) != dimension)
        throw NalvoError("Las unidades " + std::string(desde) + " y " + std::string(hasta) +
                         " no tienen la misma dimensión");
    const TUnidadItem unidadDesde(std::string(desde), dimension);
    const TUnidadItem unidadHasta(std::string(hasta), dimension);
    return ConvertirUnidad(unidadDesde, unidadHasta, valor);
}

double TUnidadConverter::ConvertirAInterna(std::string_view desde, double valor) const {
    // One factor is enough, since the target is the internal unit: 2 Horas gives 2 x 3600 = 7200
    // Seg.
    const auto* factor = BuscarFactor(TablaDe(GetDimension(desde)), desde);
    return factor ? Convertido(valor, factor->aInterna, desde) : valor;
}
