#pragma once
// Asks the user to accept ("Aceptar", yes) or cancel ("Cancelar", no) an action.
#include "interfaz/controles/DialogoPregunta.h"

class TDialogoAC : public TDialogoPregunta {
    Q_OBJECT
public:
    explicit TDialogoAC(QWidget* duenio = nullptr);
};
