/*
 * Extends the shared option form with one criterion group; on collection the criterion goes
 * directly to TControlGUI, while the friction equation travels in Opciones.
 */
#include "interfaz/diseno/FormAYDD.h"

#include "interfaz/ControlGUI.h"

TFormAYDD::TFormAYDD(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormOpcionesDiseno(Asistente, kClaveAYDD, {"Aumentar y Disminuir Diametros", "Siguiente", "Cancel"}, Duenio),
      CbBoxPotenciaU(AgregarGrupoCriterio("Aumentar y Disminuir Diametros")) {
    setObjectName("FormAYDD");
}

void TFormAYDD::GetOpciones(TOpcionesDiseno& Opciones) {
    Gui().SetCriterioAumento(CriterioElegido(*CbBoxPotenciaU));
    Opciones[1] = GetHazenWilliams();
}
