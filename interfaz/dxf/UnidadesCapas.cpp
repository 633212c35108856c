/*
 * Converts layer values between internal units and the display units kept by TControlGUI. Both
 * directions pass through Convertir, and only the way out to the screen rounds.
 */
#include "interfaz/dxf/UnidadesCapas.h"

#include <string_view>

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace UnidadesCapas {

namespace {

const char* const kTubo = "TUBO";

bool PorLongitud(const TColumna& Columna) { return std::string_view(Columna.variable) == kKm.variable; }

// Internal value to the display unit (HaciaUnidad) or back; a coefficient per length unit k
// is converted as the length 1/k.
double Convertir(TControlGUI& Gui, const TColumna& Columna, double Valor, bool HaciaUnidad) {
    const auto convertir = [&](double v) {
        return HaciaUnidad ? Gui.ConvertirAUnidadActual(kTubo, Columna.variable, v)
                           : Gui.ConvertirDesdeUnidadActual(kTubo, Columna.variable, v);
    };
    if (!PorLongitud(Columna)) return convertir(Valor);
    // 0 has no reciprocal, so it stays 0. With metres inside and kilometres shown, k = 0.002 is
    // the length 500 m, converted to 0.5 km, which gives 2 per km.
    return Valor == 0 ? 0 : 1 / convertir(1 / Valor);
}

}  // namespace

double Mostrado(TControlGUI& Gui, const TColumna& Columna, double Interno) {
    return RedondearDecimales(Convertir(Gui, Columna, Interno, true), Columna.decimales);
}

double Interno(TControlGUI& Gui, const TColumna& Columna, double Mostrado) {
    return Convertir(Gui, Columna, Mostrado, false);
}

double Reexpresar(TControlGUI& Gui, const TColumna& Columna, double Valor, const std::string& Vieja,
                  const std::string& Nueva) {
    // Conversions use whatever unit is current, so the old one must be set before the value is
    // read and the new one before it is shown.
    Gui.SetUnidadVariable(kTubo, Columna.variable, Vieja);
    const double interno = Interno(Gui, Columna, Valor);
    Gui.SetUnidadVariable(kTubo, Columna.variable, Nueva);
    return Mostrado(Gui, Columna, interno);
}

}  // namespace UnidadesCapas
