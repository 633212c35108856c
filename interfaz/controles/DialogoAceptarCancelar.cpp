/*
 * Configures the base question box with two buttons; Escape answers No, just as "Cancelar" does,
 * and long messages wrap.
 */
#include "interfaz/controles/DialogoAceptarCancelar.h"

#include <QLabel>

TDialogoAC::TDialogoAC(QWidget* duenio)
    : TDialogoPregunta("Dialog",
                       {{"OKBtn", "Aceptar", TResultadoModal::Si}, {"NoBtn", "Cancelar", TResultadoModal::No}},
                       TResultadoModal::No, duenio) {
    setObjectName("DialogoAC");
    Label1->setWordWrap(true);
}
