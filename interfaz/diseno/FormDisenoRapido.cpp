/*
 * Adds no groups of its own: the inherited equation choice and buttons make up the whole form.
 */
#include "interfaz/diseno/FormDisenoRapido.h"

TFormDisenoRapido::TFormDisenoRapido(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormOpcionesDiseno(Asistente, kClaveRapido, {"Diseño Rápido", "Aceptar", "Cancelar"}, Duenio) {
    setObjectName("FormDisenoRapido");
}

void TFormDisenoRapido::GetOpciones(TOpcionesDiseno& Opciones) { Opciones[1] = GetHazenWilliams(); }
