#pragma once
// Yes/no question that can also be cancelled ("Sí", "No", "Cancelar").
#include "interfaz/controles/DialogoPregunta.h"

class TDialogoSNCancelar : public TDialogoPregunta {
    Q_OBJECT
public:
    explicit TDialogoSNCancelar(QWidget* duenio = nullptr);
};
