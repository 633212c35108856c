/*
 * Finds where a pump curve meets the needs of a single pipe and formats the operating point for
 * the window. ComprobarRangosSelBomba is meant to run first, because CalcularSelBomba passes its
 * data on unchecked. A search that ends with a message and a calculation that throws both mark the
 * result fields as failed, but only the second reaches the caller as an exception.
 */
#include "vururedu/ventanas/SelBomba.h"

#include "vururedu/CalculoException.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {
// Must match the five texts written on success, so that a failure marks the same fields.
constexpr std::size_t kResultadosBomba = 5;
}  // namespace

// The first check requires a strictly higher total at point 2: the example passes with 0 + 37.1 >
// 0 + 0, while equal totals are refused. The pump coefficients are not checked here.
void ComprobarRangosSelBomba(const TPeticionSelBomba& p) {
    ComprobarRangos({
        {p.h2.valor + p.z2.valor > p.h1.valor + p.z1.valor,
         "Error: La altura total en 1 (H1+Z1) debe ser menor a la cabeza total en 2 (H2+Z2)"},
        {p.diametro.valor > 0, "Error: El diámetro debe ser mayor a 0"},
        {p.rugosidad.valor >= 0, "Error: La rugosidad debe ser mayor o igual a 0"},
        {p.longitud.valor > 0, "Error: La longitud debe ser mayora a 0"},
        {p.coefMenores >= 0, "Error: El coeficiente de pérdidas menores debe ser mayor o igual a 0"},
        {p.densidad.valor > 0, "Error: La densidad debe ser mayor a 0"},
        {p.viscosidad.valor > 0, "Error: La viscosidad debe ser mayora a 0"},
    });
}

void CalcularSelBomba(const TPeticionSelBomba& p, TRespuestaCalculadora& respuesta) {
    try {
        // Point 1 goes before point 2 in this call, the reverse of the one in CalcularPotSimples.
        // All arguments are doubles, so the compiler would not notice a wrong order.
        const TResultadoBomba r = CalcularPuntoOperacionBomba(
            p.a.SI(), p.b.SI(), p.c.SI(), p.viscosidad.SI(), p.densidad.SI(), p.coefMenores, p.longitud.SI(),
            p.rugosidad.SI(), p.diametro.SI(), p.h1.SI(), p.z1.SI(), p.h2.SI(), p.z2.SI());
        // Whatever the message says, it is not shown: the fields get the failure mark and the
        // function returns normally.
        if (!r.mensaje.empty()) {
            respuesta.resultados = SinResultados(kResultadosBomba);
            return;
        }
        // The flow is converted from m3/s to l/s, so 0.35 shows as 350; the other values are
        // written in the units they come in.
        respuesta.resultados = {Formatear4(r.Q * 1000), Formatear4(r.V), Formatear4(r.cabeza), Formatear4(r.hf),
                                Formatear4(r.hm)};
    } catch (const std::exception& e) {
        // The marks go in before the throw because `respuesta` is the caller's object and keeps
        // them while the exception travels up.
        respuesta.resultados = SinResultados(kResultadosBomba);
        throw TCalculoException(std::string("Inconsistencia en los datos ") + e.what());
    }
}

// The coefficients take the flow in m3/s. At 0.3 the example pump gives -490.84 * 0.09 + 71.592 *
// 0.3 + 86.802, about 64.1 m, well above the 37.1 m between the two points.
const TEjemplo& EjemploSelBomba() {
    static const TEjemplo ejemplo{{{"txtH1", "0", "UntH1", "Metros de agua"},
                                   {"txtZ1", "0", "UntZ1", "Metros de agua"},
                                   {"txtH2", "0", "UntH2", "Metros de agua"},
                                   {"txtZ2", "37.1", "UntZ2", "Metros de agua"},
                                   {"txtDiametro", "500", "UntDiametro", "Milímetros"},
                                   {"txtLongitud", "935.3", "UntLongitud", "Metros"},
                                   {"txtRugosidad", "0.00003", "UntRugosidad", "Metros"},
                                   {"txtCoefMenores", "437", "", ""},
                                   {"txtA", "-490.84", "UntA", "Segundo^2/metro^5"},
                                   {"txtB", "71.592", "UntB", "Segundo/metro^2"},
                                   {"txtC", "86.802", "UntC", "Metros"}},
                                  "Agua a 20ºC"};
    return ejemplo;
}

// The list is built on the first call and shared by later ones. Lines are broken by hand, so a
// longer wording needs new breaks.
const std::vector<std::string>& LineasAyudaSelBomba() {
    static const std::vector<std::string> lineas{
        "Este programa calcula el punto de operación de una bomba para un",
        " sistema determinado. Para ejecutarlo necesitará de las características ",
        "del sistema (cotas, propiedades del fluído y de la tubería) y de la bomba ",
        "(curva característica), las cuales se solicitan en los cuadros de texto.",
        "",
        "Las curvas muestran para cada caudal, la altura de energía a la cual ",
        "funciona la bomba o el sistema.  El punto en que se encuentran las dos ",
        "curvas muestra el caudal y la altura de energía de funcionamiento del ",
        "sistema con la bomba a la cual corresponde la curva graficada.",
    };
    return lineas;
}

}  // namespace vururedu
