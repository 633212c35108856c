/*
 * Solves the parallel-pipe power problem in three stages: general data, pipe table, solver. Each
 * stage runs inside EjecutarEtapa, which answers whether it succeeded, and a refused stage ends
 * the calculation with what the answer holds so far. The data read by one stage are kept in
 * variables outside the lambdas for the next.
 */
#include "vururedu/ventanas/PotParalelo.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {
constexpr double kToleranciaReparto = 0.0001;
}  // namespace

TRespuestaTuberias CalcularPotParalelo(const TPeticionPotParalelo& p) {
    TRespuestaTuberias r;
    TDato altura, densidad, viscosidad, caudal;
    const bool generales = EjecutarEtapa(r, TAvisoEtapa::Mensaje, false, [&] {
        constexpr const char* kLectura = "Error al leer el dato: ";
        altura = LeerCampoNombrado(kLectura, "Altura", p.altura);
        densidad = LeerCampoNombrado(kLectura, "Densidad", p.densidad);
        viscosidad = LeerCampoNombrado(kLectura, "Viscosidad", p.viscosidad);
        caudal = LeerCampoNombrado(kLectura, "Caudal Total", p.caudal);
        ComprobarCampos(kLectura, {
            {altura.valor > 0, "Altura", "Error: La cabeza total debe ser mayor a 0"},
            {densidad.valor > 0, "Densidad", "Error: La densidad debe ser mayor a 0"},
            {viscosidad.valor > 0, "Viscosidad", "Error: La viscosidad debe ser mayor a 0"},
            {caudal.valor > 0, "Caudal Total", "Error: El caudal total debe ser mayor a 0"},
        });
    });
    TTuberias t;
    // The short circuit keeps the pipe table from being read when the general data were refused,
    // so the user gets one error at a time.
    const bool tuberias = generales && EjecutarEtapa(r, TAvisoEtapa::Error, true, [&] {
        t = ConPrefijo<TCalculoException>("Error al resolver\n", [&] {
            return LeerTuberias(p.tuberias, ReglasTuberiasParalelo(p.unidadLongitud, p.unidadDiametro,
                                                                    p.unidadRugosidad));
        });
    });
    if (!tuberias) return r;
    EjecutarEtapa(r, TAvisoEtapa::Error, false, [&] {
        const double rho = densidad.SI(), mu = viscosidad.SI();
        // "Altura" arrives as a pressure and the solver wants metres of fluid. In the example 875
        // kPa at 860 kg/m3 is 875000 / (860 * 9.81), about 103.7 m.
        const double H = Dividir(altura.SI(), rho * kGravedadPotencia);
        const TResultadoPotenciaParalelo s =
            CalcularPotenciaParalelo(t.D, t.L, t.ks, t.Km, kToleranciaReparto, caudal.SI(), H, mu, rho);
        const double H2 = s.cabezaAguasAbajo;
        // The same head is given twice, in metres and turned back into pressure, with / 1000 for
        // kPa. The pressure uses the unrounded H2, so it can differ slightly from one worked out
        // from the displayed head.
        r.resultados = {FormatearReal(Redondear(2, H2)), FormatearReal(Redondear(2, H2 * rho * kGravedadPotencia / 1000))};
        r.caudales = TextosMiles(s.Q);
    });
    return r;
}

// Each pipe row follows the column order of the request: length, diameter, roughness, minor
// losses. Entries without an edit name only select the unit of a column.
const TEjemploTuberias& EjemploPotParalelo() {
    static const TEjemploTuberias ejemplo{
        {{{"txtH1", "875", "UntH1", "Kilopascales"},
          {"txtDensidad", "860", "UntDensidad", "Kilogramo/metro^3"},
          {"txtViscosidad", "7.19e-3", "UntViscosidad", "Pascal por segundo"},
          {"txtCaudal", "460", "untCaudal", "Litros por segundo"},
          {"", "", "UntLongitud", "Metros"},
          {"", "", "UntRugosidad", "Milímetros"},
          {"", "", "UntDiametro", "Milímetros"}},
         "Otro"},
        {{"278", "450", "0.046", "7.7"}, {"312", "300", "0.046", "9.4"}, {"312", "300", "0.046", "9.4"}}};
    return ejemplo;
}

}  // namespace vururedu
