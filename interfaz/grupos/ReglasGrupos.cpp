/*
 * Turns operator names and raw edit texts into visibility flags and checked numbers, and throws
 * NalvoError with the text for the user at the first value it refuses.
 */
#include "interfaz/grupos/ReglasGrupos.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

namespace {

double LeerParametro(const std::string& Texto, bool Visible, const char* Mensaje) {
    double valor = 0;
    // Hidden text is not even parsed, so leftovers in a hidden edit cannot cause a refusal.
    if (Visible && !IntentarLeerReal(Texto, valor)) throw NalvoError(Mensaje);
    return valor;
}

}  // namespace

TVisibilidadParametros VisibilidadParametros(const std::string& Operador) {
    if (Operador == "TODOS" || Operador == "NINGUNO") return {false, false};
    return {true, Operador == "ENTRE"};
}

TParametrosCondicion LeerParametrosCondicion(const std::string& TextoA, bool VisibleA, const std::string& TextoB,
                                             bool VisibleB) {
    TParametrosCondicion p;
    p.a = LeerParametro(TextoA, VisibleA, "El parámetro 1 debe ser numérico");
    p.b = LeerParametro(TextoB, VisibleB, "El parámetro 2 debe ser numérico");
    // With B hidden, p.b is 0 and a valid A of 5 would fail this test, so it runs only when B is
    // shown. Equal values pass.
    if (VisibleB && p.a > p.b)
        throw NalvoError("El parámetro B debe ser Mayor o igual al parámetro A:\nA = " + FormatearReal(p.a) +
                         "\nB = " + FormatearReal(p.b));
    return p;
}

double LeerValorAccion(const std::string& Operacion, const std::string& Texto) {
    if (Operacion == "ABRIR_TUBO" || Operacion == "CERRAR_TUBO") return 0;
    double valor = 0;
    if (!IntentarLeerReal(Texto, valor)) throw NalvoError("El valor de la acción debe ser numérico");
    return valor;
}
