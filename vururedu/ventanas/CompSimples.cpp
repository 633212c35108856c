/*
 * Checks a single pipe: from its heads, dimensions and fluid it gives flow, velocity, Reynolds
 * number and losses as text. ComprobarRangosCompSimples is a separate step that
 * CalcularCompSimples does not call, so a caller that wants the range messages runs it first. The
 * calculation turns a failure into blank results and a message instead of passing the exception
 * on.
 */
#include "vururedu/ventanas/CompSimples.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/HidraUtils.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {
// Must equal the number of texts in a full result, so that a failed answer blanks the same cells.
constexpr std::size_t kResultadosComprobacion = 5;
// Feeds the status text alone; the solver call does not take it.
constexpr double kPrecisionComprobacion = 1e-7;
}  // namespace

void ComprobarRangosCompSimples(const TPeticionCompSimples& p) {
    // Zero roughness and zero minor losses pass; diameter, length, density and viscosity must be
    // above 0.
    ComprobarRangos({
        {p.diametro.valor > 0, "El diámetro debe ser mayor a 0"},
        {p.rugosidad.valor >= 0, "La rugosidad debe ser mayor o igual a 0"},
        {p.longitud.valor > 0, "La longitud debe ser mayor a 0"},
        {p.coefMenores >= 0, "El coeficiente de pérdidas menores debe ser mayor o igual a 0"},
        {p.hTotal.valor > p.hLlegada.valor, "La altura total debe ser mayor a la altura de llegada"},
        {p.densidad.valor > 0, "Error: La densidad debe ser mayor a 0"},
        {p.viscosidad.valor > 0, "Error: La viscosidad debe ser mayor a 0"},
    });
}

TRespuestaCalculadora CalcularCompSimples(const TPeticionCompSimples& p) {
    TRespuestaCalculadora r;
    try {
        const double D = p.diametro.SI(), rho = p.densidad.SI(), mu = p.viscosidad.SI();
        const auto c = ComprobarTuberiaSimple(p.hTotal.SI() * kPascalAMetroAgua, p.hLlegada.SI() * kPascalAMetroAgua, D,
                                              p.longitud.SI(), p.rugosidad.SI(), p.coefMenores, rho, mu);
        // The solver can also give up through a text, without an exception; that text is shown and
        // the status stays empty.
        if (!c.mensaje.empty()) {
            r.resultados = SinResultados(kResultadosComprobacion);
            r.mensajes.push_back(c.mensaje);
            return r;
        }
        // The last argument is the kinematic viscosity: 0.001 / 1000 = 1e-6 m²/s for water.
        const double Re = CalcularReynolds(D, c.Q, mu / rho);
        // A warning only, the results still go out: D = 0.1 m and Q = 0.0001 m³/s with that
        // viscosity give Re of about 1273. Exactly 2000 does not warn.
        if (Re < 2000) r.mensajes.push_back("El número de reynolds en menor de 2000");
        r.resultados = {Formatear4(c.Q * 1000), Formatear4(c.V), Formatear4(Re), Formatear4(c.hf), Formatear4(c.hm)};
        r.estado = "Iteraciones: " + std::to_string(c.pasos) + ";   Precision: " +
                   FormatearReal(kPrecisionComprobacion) + ";";
    } catch (const std::exception&) {
        // Replaces whatever was filled before the exception, the low Reynolds warning included, so
        // that no half answer remains.
        r.resultados = SinResultados(kResultadosComprobacion);
        r.estado.clear();
        r.mensajes = {"Inconsistencia en los datos"};
    }
    return r;
}

const TEjemplo& EjemploCompSimples() {
    static const TEjemplo ejemplo{{{"txtDiametro", "293", "UntDiametro", "Milímetros"},
                                   {"txtRugosidad", "1.5E-6", "UntRugosidad", "Metros"},
                                   {"txtLongitud", "730", "UntLongitud", "Metros"},
                                   {"txtCoefMenores", "11.8", "", ""},
                                   {"txtHTotal", "43.5", "UntHTotal", "Metros de agua"},
                                   {"txtHLlegada", "0", "UntHLlegada", "Metros de agua"},
                                   {"", "", "UntDensidad", "Kilogramo/metro^3"},
                                   {"", "", "UntViscosidad", "Pascal por segundo"}},
                                  "Agua a 20ºC"};
    return ejemplo;
}

}  // namespace vururedu
