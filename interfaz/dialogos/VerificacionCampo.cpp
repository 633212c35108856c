/*
 * Parses the text once and then applies the rule's conditions in sequence, so the first one broken
 * decides the message.
 */
#include "interfaz/dialogos/VerificacionCampo.h"

#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

double VerificarCampo(const std::string& Texto, TReglaCampo Regla, double Longitud) {
    double valor = 0;
    // NaN is refused here because it would slip through each comparison below, all of which are
    // false for it.
    if (!IntentarLeerReal(Texto, valor) || !std::isfinite(valor)) throw NalvoError("El valor de la celda debe ser numérico.");
    if (Regla == TReglaCampo::Numero) return valor;
    if (valor < 0) throw NalvoError("El valor de la celda debe ser positivo.");
    if (Regla == TReglaCampo::Porcentaje && valor > 100) throw NalvoError("El valor de la celda debe ser menor a 100.");
    if (Regla == TReglaCampo::Posicion && valor > Longitud)
        throw NalvoError("La posición no debe ser mayor a la longitud.");
    return valor;
}
