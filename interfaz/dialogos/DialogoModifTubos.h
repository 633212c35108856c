#pragma once
// The pipe dialog of the property panel: end junctions, length and open or closed state.
#include "interfaz/dialogos/DialogoElemento.h"

class QComboBox;
class QRadioButton;

class TDialogoModifTubos : public TDialogoElemento {
    Q_OBJECT
public:
    TDialogoModifTubos(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID);

private:
    void Actualizar() override;

    QComboBox* CmbNodo1;
    QComboBox* CmbNodo2;
    QLineEdit* EditLongitud;
    QRadioButton* RadioAbierto;
    QRadioButton* RadioCerrado;
};
