#pragma once
// The tank-level dialog of the property panel: initial, maximum and minimum level and base flow.
#include "interfaz/dialogos/DialogoElemento.h"

class TDialogoEdicionTanques : public TDialogoElemento {
    Q_OBJECT
public:
    TDialogoEdicionTanques(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID);

private:
    void Actualizar() override;

    QLineEdit* EditNivelInicial;
    QLineEdit* EditNivelMaximo;
    QLineEdit* EditNivelMinimo;
    QLineEdit* EditCaudalBase;
};
