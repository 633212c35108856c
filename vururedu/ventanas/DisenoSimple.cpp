/*
 * Runs three related designs and turns their numbers into display texts. Two programs share one
 * routine: a table of rules holds what differs between them, and the program number picks both the
 * rules and the design function. Their range checks are a separate call that belongs before the
 * design, which does not repeat them. The third design, a line of two diameters, reads its own
 * list and reports failures as plain messages. Calculation is done in SI units, and only the texts
 * are in millimetres and litres per second.
 */
#include "vururedu/ventanas/DisenoSimple.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/Diseno2Serie.h"
#include "vururedu/Formato.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {

// Five figures for the real diameter and five for the commercial one; it must stay at twice what
// TextosPunto returns, so that a failed design blanks the same places a good one fills.
constexpr std::size_t kResultadosDiseno = 10;
// Used in the status text only. The design routines are not given it, so a change here does not
// alter how they iterate.
constexpr double kPrecisionDiseno = 1e-7;

// What tells the two programs apart below their windows.
struct TReglasDisenoSimple {
    const char* alturas;         //!< message of the head check
    const char* precision;       //!< in the status label
    int cifrasReal;              //!< figures of the real diameter
    bool avisaReynolds;          //!< warns of a Reynolds number below 2000
    bool reynoldsCaudalReal;     //!< Re of the real diameter from its own flow, not the design flow
    bool inconsistenciaEnError;  //!< "Inconsistencia en los datos" in the error box, not a message box
};

// Any value other than Prog04 gets the rules of program 05. The tables are static, so the
// reference stays valid after the return.
const TReglasDisenoSimple& Reglas(TProgramaDisenoSimple programa) {
    static const TReglasDisenoSimple prog04{"Error: Altura total debe ser mayor a la altura de llegada",
                                            "; Precision: ", 5, true, false, true};
    static const TReglasDisenoSimple prog05{"Error: Cabeza total debe ser mayor a la cabeza de llegada",
                                            "; Precisión: ", 4, false, true, false};
    return programa == TProgramaDisenoSimple::Prog04 ? prog04 : prog05;
}

// Converts from SI for display: a D of 0.25 m becomes 250 mm and a Q of 0.12 m³/s becomes 120 l/s.
// The order of the five texts is the order of the results on the window, so it must not change
// alone.
std::vector<std::string> TextosPunto(const TPuntoDiseno& punto, int cifrasDiametro) {
    return {TFormato::GetInstance().Formatear(cifrasDiametro, punto.D * 1000), Formatear4(punto.Q * 1000),
            Formatear4(punto.V), Formatear4(punto.hf), Formatear4(punto.hm)};
}

}  // namespace

// Works on the numbers as typed, not on SI values. Zero passes for roughness and minor losses but
// not for length, flow, density or viscosity. Equal heads fail, because the difference must be
// above 0; the sample's 2.2 and 0 pass. Only the head message depends on the program.
void ComprobarRangosDisenoSimple(TProgramaDisenoSimple programa, const TPeticionDisenoSimple& p) {
    ComprobarRangos({
        {p.rugosidad.valor >= 0, "Error: La rugosidad debe ser un número mayor o igual a 0"},
        {p.longitud.valor > 0, "Error: La longitud debe ser un número mayor a 0"},
        {p.coefMenores >= 0, "Error: El coeficiente de pérdidas menores debe ser un número mayor o igual a 0"},
        {p.caudal.valor > 0, "Error: El caudal debe ser un número mayor a 0"},
        {p.hTotal.valor - p.hLlegada.valor > 0, Reglas(programa).alturas},
        {p.densidad.valor > 0, "Error: La densidad debe ser un número mayor a 0"},
        {p.viscosidad.valor > 0, "Error: La viscosidad debe ser un número mayor a 0"},
    });
}

TRespuestaDisenoSimple CalcularDisenoSimple(TProgramaDisenoSimple programa, const TPeticionDisenoSimple& p,
                                            const EstructuraVector& diametros, TNotificador* notificador) {
    const TReglasDisenoSimple& reglas = Reglas(programa);
    TRespuestaDisenoSimple r;
    try {
        const double Qd = p.caudal.SI(), rho = p.densidad.SI(), mu = p.viscosidad.SI();
        // Both heads go separately to the design functions, in metres of water; no difference is
        // taken here, unlike in CalcularDiseno2Serie.
        const double H = p.hTotal.SI() * kPascalAMetroAgua, z2 = p.hLlegada.SI() * kPascalAMetroAgua;
        const double L = p.longitud.SI(), ks = p.rugosidad.SI();
        const TResultadoDisenoSimple d =
            programa == TProgramaDisenoSimple::Prog04
                ? DisenarTuberiaSimple(diametros, Qd, H, z2, p.coefMenores, L, ks, rho, mu, notificador)
                : DisenarTuberiaSimpleAltasPerdidas(diametros, Qd, H, z2, p.coefMenores, L, ks, rho, mu);
        // The routine reports its own failures by text instead of an exception. Leaving here keeps
        // the Reynolds list empty, which tells the window to leave those two fields as they were.
        if (!d.mensaje.empty()) {
            r.respuesta.resultados = SinResultados(kResultadosDiseno);
            r.respuesta.mensajes.push_back("Tipo de error: " + d.mensaje);
            return r;
        }
        const double nu = mu / rho;
        // Program 04 evaluates the real diameter with the design flow, program 05 with the flow
        // found for that diameter. The commercial one uses its own flow in both. With the sample
        // fluid nu is 1.17e-3 / 999.3, about 1.17e-6 m²/s.
        const double ReReal = CalcularReynolds(d.real.D, reglas.reynoldsCaudalReal ? d.real.Q : Qd, nu);
        const double ReComercial = CalcularReynolds(d.comercial.D, d.comercial.Q, nu);
        // Only program 04 warns, and a value of exactly 2000 gives no warning. The results are
        // still shown.
        if (reglas.avisaReynolds && ReReal < 2000)
            r.respuesta.mensajes.push_back("El número de Reynolds para el diametro real es menor de 2000");
        if (reglas.avisaReynolds && ReComercial < 2000)
            r.respuesta.mensajes.push_back("El número de Reynolds para el diametro comercial en menor de 2000");
        // Real diameter first, commercial second. Only the real one has a figure count that
        // varies, 5 in program 04 and 4 in program 05.
        r.respuesta.resultados = TextosPunto(d.real, reglas.cifrasReal);
        const std::vector<std::string> comercial = TextosPunto(d.comercial, 4);
        r.respuesta.resultados.insert(r.respuesta.resultados.end(), comercial.begin(), comercial.end());
        r.reynolds = {Formatear4(ReReal), Formatear4(ReComercial)};
        r.respuesta.estado = "Iteraciones: " + std::to_string(d.pasos) + reglas.precision + FormatearReal(kPrecisionDiseno);
    } catch (const std::exception&) {
        // Starts from an empty answer, so warnings or texts gathered before the exception do not
        // appear beside the inconsistency notice.
        r = {};
        r.respuesta.resultados = SinResultados(kResultadosDiseno);
        if (reglas.inconsistenciaEnError)
            r.error = "Inconsistencia en los datos";
        else
            r.respuesta.mensajes.push_back("Inconsistencia en los datos");
    }
    return r;
}

// The list is fetched inside the try block, so its failures end up as a message like those of the
// design. The results are assigned last, in one step: after an exception they are still empty and
// the window keeps the old ones.
TRespuestaCalculadora CalcularDiseno2Serie(const TPeticionDisenoSimple& p,
                                           const std::function<TListaDiametros()>& lista) {
    TRespuestaCalculadora r;
    try {
        const double H = (p.hTotal.SI() - p.hLlegada.SI()) * kPascalAMetroAgua;
        TDiseno2Serie diseno(DiametrosParaDiseno(lista()), p.caudal.SI(), p.rugosidad.SI(), H, p.longitud.SI(),
                             p.coefMenores, p.densidad.SI(), p.viscosidad.SI());
        diseno.Disenar();
        r.resultados = {Formatear4(diseno.GetDiametro1() * 1000), Formatear4(diseno.GetDiametro2() * 1000),
                        Formatear4(diseno.GetLongitud1()), Formatear4(diseno.GetLongitud2())};
    } catch (const std::exception& e) {
        r.mensajes.push_back(e.what());
    }
    return r;
}

// Entries without a unit control leave the last two texts blank. The two samples use the same flow
// written in different units, 120 l/s here and 0.12 m³/s in program 05; they differ in length, 150
// against 17 m, and in minor losses, 3.3 against 4.3.
const TEjemplo& EjemploDisenoSimple(TProgramaDisenoSimple programa) {
    static const TEjemplo prog04{{{"txtRugosidad", "1.5E-4", "UntRugosidad", "Metros"},
                                  {"txtLongitud", "150", "UntLongitud", "Metros"},
                                  {"txtCoefMenores", "3.3", "", ""},
                                  {"txtHTotal", "2.2", "UntHTotal", "Metros de agua"},
                                  {"txtHLlegada", "0", "UntHLlegada", "Metros de agua"},
                                  {"txtCaudal", "120", "UntCaudal", "Litros por segundo"},
                                  {"txtDensidad", "999.3", "", ""},
                                  {"txtViscosidad", "1.17e-3", "", ""}},
                                 "Otro"};
    static const TEjemplo prog05{{{"txtRugosidad", "1.5E-4", "UntRugosidad", "Metros"},
                                  {"txtLongitud", "17", "UntLongitud", "Metros"},
                                  {"txtCoefMenores", "4.3", "", ""},
                                  {"txtHTotal", "2.2", "UntHTotal", "Metros de agua"},
                                  {"txtHLlegada", "0", "UntHLlegada", "Metros de agua"},
                                  {"txtCaudal", "0.12", "UntCaudal", "Metro^3/segundo"},
                                  {"txtDensidad", "999.3", "", ""},
                                  {"txtViscosidad", "1.17e-3", "", ""}},
                                 "Otro"};
    return programa == TProgramaDisenoSimple::Prog04 ? prog04 : prog05;
}

}  // namespace vururedu
