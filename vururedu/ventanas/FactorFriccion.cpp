/*
 * Computes a pipe's friction factor and keeps the rules for its inputs. The range check is a
 * separate call that CalcularFactorFriccion does not make, so a caller has to run it first to keep
 * a zero diameter away from the division. The leave handlers work earlier, on the text of one edit
 * at a time.
 */
#include "vururedu/ventanas/FactorFriccion.h"

#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {

// Failure asks for as many placeholders as success gives values, so the result fields stay
// matched.
constexpr std::size_t kResultadosFactor = 3;

// The text, or the replacement when it holds a number that fails the test.
template <class Fuera>
std::string Corregir(const std::string& texto, Fuera fuera, const char* reemplazo) {
    double valor = 0;
    // Text that is not a number skips the test and is returned as it is: for roughness "-2"
    // becomes "0", but "abc" stays.
    return IntentarLeerReal(texto, valor) && fuera(valor) ? reemplazo : texto;
}

}  // namespace

void ComprobarRangosFactorFriccion(const TPeticionFactorFriccion& p) {
    // Signs do not depend on the unit, so the values are tested as typed. Decimals are truncated
    // first: -0.5 becomes 0 and passes, -1 fails.
    ComprobarRangos({
        {p.diametro.valor > 0, "Error: El diámetro debe ser mayor a 0"},
        {p.rugosidad.valor >= 0, "Error: La rugosidad debe ser mayor o igual a 0"},
        {p.caudal.valor > 0, "Error: El caudal debe ser mayor a 0"},
        {p.semilla > 0, "Error: El factor de fricción es siempre mayor a 0\nLa semilla debe ser mayor a 0"},
        {std::trunc(p.decimales) >= 0, "Error: El número de decimales deben ser mayores o iguales a 0"},
    });
}

TRespuestaCalculadora CalcularFactorFriccion(TMetodoFactorFriccion metodo, const TPeticionFactorFriccion& p) {
    TRespuestaCalculadora r;
    const int decimales = static_cast<int>(std::trunc(p.decimales));
    // Kinematic viscosity is dynamic viscosity over density: 0.001 Pa·s and 1000 kg/m³ give
    // 0.000001 m²/s.
    const double nu = p.viscosidad.SI() / p.densidad.SI();
    const double D = p.diametro.SI(), ks = p.rugosidad.SI();
    // Declared outside the try so that the handler can still read its message.
    TResultadoFactorFriccion f;
    try {
        const double Re = CalcularReynolds(D, p.caudal.SI(), nu);
        f = metodo == TMetodoFactorFriccion::Newton ? FactorFriccionNewton(decimales, p.semilla, Re, ks, D)
                                                    : FactorFriccionNewtonRaphson(decimales, p.semilla, Re, ks, D);
        // Any message from the iteration means there is no usable result. In the example, 1.5E-6 m
        // over 0.15 m gives a relative roughness of 1E-5.
        r.resultados = f.mensaje.empty()
                           ? std::vector<std::string>{Formatear4(ks / D), Formatear4(f.f), Formatear4(f.pasos)}
                           : SinResultados(kResultadosFactor);
    } catch (const std::exception&) {
        r.resultados = SinResultados(kResultadosFactor);
        r.mensajes = {"Inconsistencia en los datos" + f.mensaje};
    }
    return r;
}

std::string SalidaRugosidad(const std::string& texto) {
    return Corregir(texto, [](double v) { return v < 0; }, "0");
}

std::string SalidaSemilla(const std::string& texto) {
    // Zero is replaced too, because the range check wants a seed above 0.
    return Corregir(texto, [](double v) { return v <= 0; }, "0.001");
}

std::string SalidaDecimales(const std::string& texto) {
    // Stricter than the range check: 0 becomes 1 here, 100 stays and 101 becomes 1.
    return Corregir(texto, [](double v) { return v < 1 || v > 100; }, "1");
}

const TEjemplo& EjemploFactorFriccion() {
    static const TEjemplo ejemplo{{{"txtDiametro", "150", "UntDiametro", "Milímetros"},
                                   {"txtRugosidad", "1.5E-6", "UntRugosidad", "Metros"},
                                   {"txtCaudal", "42", "ComboBoxUnidadesCaudal", "Litros por segundo"},
                                   {"txtSemilla", "0.001", "", ""},
                                   {"txtDecimales", "6", "", ""}},
                                  "Agua a 15ºC"};
    return ejemplo;
}

}  // namespace vururedu
