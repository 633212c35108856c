/*
 * Turns the texts of the design value forms into parameters of the genetic design and of harmony
 * search, and checks the sag. Small helpers read a number or test a condition and throw NalvoError
 * with the caller's message. Both Asignar functions work in three stages: read the texts, check
 * the ranges, then call the setters. That order keeps the target object unchanged when the input
 * is refused, so a new parameter has to be read and checked above the first setter.
 */
#include "interfaz/diseno/ValoresDiseno.h"

#include "logica/diseno/HarmonySearch.h"
#include "logica/diseno/ParametrosDisenoGeneticoOV.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

namespace {
double Real(const std::string& Texto, const char* Mensaje) {
    double valor = 0;
    if (!IntentarLeerReal(Texto, valor)) throw NalvoError(Mensaje);
    return valor;
}

int Entero(const std::string& Texto, const char* Mensaje) {
    int32_t valor = 0;
    if (!IntentarLeerEntero(Texto, valor)) throw NalvoError(Mensaje);
    return valor;
}

void Exigir(bool Condicion, const std::string& Mensaje) {
    if (!Condicion) throw NalvoError(Mensaje);
}

// Both ends are included, and a NaN fails both comparisons and is refused.
bool EntreCeroYUno(double X) { return X >= 0 && X <= 1; }
}  // namespace

double LeerFlecha(const std::string& Texto) {
    const double flecha = Real(Texto, "El valor de la flecha debe ser un valor numérico");
    // Both ends are excluded: 0.49 passes and 0.5 raises the error.
    Exigir(flecha > -0.5 && flecha < 0.5, "El valor de la flecha debe estar entre -0.5 y 0.5");
    return flecha;
}

void AsignarParametrosGenetico(const TTextosGenetico& Textos, double PresionMinima, const TOpcionesDiseno& Opciones,
                               TParametrosDisenoGeneticoOV& Parametros) {
    const char* numerico =
        "Todos los valores deben ser valores numéricos y enteros el tamaño de la póblación y el número de "
        "generaciones deben ser enteros.";
    // Reading order decides which error appears: an unreadable text is reported before a value out
    // of range, whichever field comes first.
    const double constante = Real(Textos.constante, numerico);
    const int generaciones = Entero(Textos.generaciones, numerico);
    const double mutacion = Real(Textos.mutacion, numerico);
    const int poblacion = Entero(Textos.poblacion, numerico);
    const double peso = Real(Textos.pesoDeficit, numerico);
    Exigir(generaciones > 0 && peso > 0 && constante > 0, "Todos los valores deben ser mayores a 0");
    Exigir(EntreCeroYUno(mutacion), "La probabilidad de mutación debe estar entre 0 y 1");
    // The lower limit comes from the target object: with an elite of 10, a population of 10 passes
    // and 9 is refused.
    Exigir(poblacion >= Parametros.GetTamanoElite(),
           "La población debe ser mayor o igual a " + std::to_string(Parametros.GetTamanoElite()));
    Parametros.SetTamanoPoblacion(poblacion);
    Parametros.SetNumeroGeneraciones(generaciones);
    Parametros.SetProbabilidadMutacion(mutacion);
    Parametros.SetPesoCostoDeficitPresion(peso);
    Parametros.SetConstanteReproduccion(constante);
    Parametros.SetPresionMinima(PresionMinima);
    // The flags are matched by position: 0 is the random initial vector, 2 the unscaled
    // probabilities and 3 the standard recombination. Position 1, the Hazen-Williams choice, is
    // not used here.
    Parametros.SetProbabilidadesSinEscalar(Opciones[2]);
    Parametros.SetRecombinacionEstandar(Opciones[3]);
    Parametros.SetVectorInicialAleatorio(Opciones[0]);
}

void AsignarParametrosArmonia(const TTextosArmonia& Textos, THarmonySearch& Busqueda) {
    const char* numerico = "Todos los valores deben ser numéricos.";
    const double tcma = Real(Textos.TCMA, numerico);
    const int tma = Entero(Textos.TMA, numerico);
    const double tat = Real(Textos.TAT, numerico);
    const double tep = Real(Textos.TEP, numerico);
    const int ni = Entero(Textos.NI, numerico);
    const double pa = Real(Textos.PA, numerico);
    const double pb = Real(Textos.PB, numerico);
    Exigir(EntreCeroYUno(tcma), "La tasa de consideración de la memoria armónica debe ser un valor entre 0 y 1.");
    // The limit itself is accepted, so a memory of 5 passes.
    Exigir(tma >= 5, "El tamaño de la memoria armónica debe ser mayor que 5.");
    Exigir(EntreCeroYUno(tep), "La tasa de enjambre de partículas debe ser un valor entre 0 y 1.");
    Exigir(EntreCeroYUno(tat), "La tasa de ajuste por tonos debe ser un valor entre 0 y 1.");
    // Compared with the memory size just read, not with the one stored in the search; equal
    // numbers pass.
    Exigir(ni >= tma, "El número de improvisaciones debe ser mayor que el tamaño de la memoria armónica.");
    Busqueda.SetTMA(tma);
    Busqueda.SetTCMA(tcma);
    Busqueda.SetTAT(tat);
    Busqueda.SetNI(ni);
    Busqueda.SetPA(pa);
    Busqueda.SetPB(pb);
    Busqueda.SetTEP(tep);
}

// These values skip the checks of AsignarParametrosArmonia but satisfy them: 30 is at least 5,
// 10000 is at least 30, and the three rates lie between 0 and 1. A changed default should stay
// within those limits, or the form would refuse it when it is read back.
void ReiniciarNumerosArmonia(THarmonySearch& Busqueda) {
    Busqueda.SetTMA(30);
    Busqueda.SetTCMA(0.9);
    Busqueda.SetTEP(0.5);
    Busqueda.SetTAT(0.05);
    Busqueda.SetNI(10000);
    Busqueda.SetPA(1000);
    Busqueda.SetPB(100000);
}
