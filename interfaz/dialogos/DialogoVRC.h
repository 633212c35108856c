#pragma once
// The regulating-valve dialog of the property panel: position, elevation, curve, opening and length.
#include "interfaz/dialogos/DialogoElemento.h"

class QComboBox;

class TDialogoVRC : public TDialogoElemento {
    Q_OBJECT
public:
    TDialogoVRC(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID);

private:
    void Actualizar() override;

    QLineEdit* EditPosicion;
    QLineEdit* EditZ;
    QComboBox* CmbCurva;
    QLineEdit* EditApertura;
    QLineEdit* EditLongitud = nullptr;
};
