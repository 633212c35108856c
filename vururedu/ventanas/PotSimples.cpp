/*
 * Finds the pump head and power for a single pipe and turns the outcome into result texts and
 * message boxes. ComprobarRangosPotSimples belongs before CalcularPotSimples, which does no range
 * checks of its own. The calculation reports trouble in two ways, a message in its result or an
 * exception, and each is answered differently.
 */
#include "vururedu/ventanas/PotSimples.h"

#include "vururedu/CalculoException.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {
// Must equal the number of texts CalcularPotSimples writes, so that a failure fills the same
// fields.
constexpr std::size_t kResultadosPotencia = 5;
}  // namespace

// The order decides which error the user sees when several values are wrong. Pressures and
// elevations are left out and may be zero or negative. A NaN fails its comparison and is refused
// too.
void ComprobarRangosPotSimples(const TPeticionPotSimples& p) {
    ComprobarRangos({
        {p.diametro.valor > 0, "Error: El diàmetro debe ser mayor a 0"},
        {p.rugosidad.valor >= 0, "Error: La rugosidad debe ser mayor o igual a 0"},
        {p.longitud.valor > 0, "Error: La longitud debe ser mayor a 0"},
        {p.coefMenores >= 0, "Error: El coeficiente de perdidas menores debe ser mayor o igual a 0"},
        {p.caudal.valor > 0, "Error: El caudal debe ser mayor a 0"},
        {p.eficiencia > 0 && p.eficiencia <= 100, "Error: La eficiencia debe estar entre 0 y 100 %"},
        {p.densidad.valor > 0, "Error: La densidad debe ser mayor a 0"},
        {p.viscosidad.valor > 0, "Error: La viscosidad debe ser mayor a 0"},
    });
}

void CalcularPotSimples(const TPeticionPotSimples& p, TRespuestaCalculadora& respuesta) {
    try {
        // The end of the pipe goes first here, h2 and z2 before h1 and z1. All arguments are plain
        // doubles, so a swap would compile unnoticed. The efficiency is passed as a percentage,
        // not a fraction.
        const auto r = CalcularPotenciaSimple(p.caudal.SI(), p.viscosidad.SI(), p.densidad.SI(), p.coefMenores,
                                              p.longitud.SI(), p.rugosidad.SI(), p.diametro.SI(), p.eficiencia,
                                              p.h2.SI(), p.z2.SI(), p.h1.SI(), p.z1.SI());
        // The outcome is recognised by its text, so this literal must stay identical to the
        // message set by CalcularPotenciaSimple.
        const bool sinBomba = r.mensaje == "Potencia se hizo menor a cero";
        // Any other message marks the fields as failed without a message box or an exception.
        if (!r.mensaje.empty() && !sinBomba) {
            respuesta.resultados = SinResultados(kResultadosPotencia);
            return;
        }
        // At most one notice is given: when no pump is needed, a low Reynolds number is not
        // mentioned. The results are still written in both cases.
        if (sinBomba)
            respuesta.mensajes.push_back("No se requiere ninguna bomba para ese caudal.");
        else if (r.Re < 2000)
            respuesta.mensajes.push_back("El número de reynolds en menor de 2000");
        // Power is divided by 1000 to show kilowatts: 7500 W reads as 7.5 kW.
        respuesta.resultados = {Formatear4(r.cabeza), Formatear4(r.potencia / 1000), Formatear4(r.Re),
                                Formatear4(r.hf), Formatear4(r.hm)};
    } catch (const std::exception& e) {
        // Set before throwing, since the caller gets the failure as an exception and can find the
        // marks only in `respuesta`.
        respuesta.resultados = SinResultados(kResultadosPotencia);
        throw TCalculoException(std::string("Inconsistencia en los datos ") + e.what());
    }
}

const TEjemplo& EjemploPotSimples() {
    static const TEjemplo ejemplo{{{"txtDiametro", "150", "UntDiametro", "Milímetros"},
                                   {"txtRugosidad", "1.5E-6", "UntRugosidad", "Metros"},
                                   {"txtLongitud", "970", "UntLongitud", "Metros"},
                                   {"txtCoefMenores", "9.4", "", ""},
                                   {"txtH1", "0", "", ""},
                                   {"txtZ1", "0", "", ""},
                                   {"txtH2", "0", "", ""},
                                   {"txtZ2", "16", "UntZ2", "Metros de agua"},
                                   {"txtEficiencia", "100", "", ""},
                                   {"txtCaudal", "42", "UntCaudal", "Litros por segundo"}},
                                  "Agua a 15ºC"};
    return ejemplo;
}

}  // namespace vururedu
