#pragma once
// The general-purpose-valve dialog of the property panel: length, position, elevation and the
// coefficients a, b and g of its head-loss law.
#include "interfaz/dialogos/DialogoElemento.h"

class TDialogoVPG : public TDialogoElemento {
    Q_OBJECT
public:
    TDialogoVPG(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID);

private:
    void Actualizar() override;

    QLineEdit* EditLongitud;
    QLineEdit* EditPosicion;
    QLineEdit* EditZ;
    QLineEdit* EditAlpha;
    QLineEdit* EditBeta;
    QLineEdit* EditGamma;
};
