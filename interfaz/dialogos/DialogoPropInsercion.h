#pragma once
// "Propiedades Inserción": the values and units that new pipes, junctions and reservoirs get
// when they are drawn on the map. Choosing a unit here changes it for the whole program.
#include <QDialog>
#include <vector>

#include "interfaz/dialogos/VerificadorCampos.h"

class IServicioMensajes;
class QComboBox;
class QLineEdit;
class QTabWidget;
class TControlGUI;

class TDialogoPropInsercion : public QDialog {
    Q_OBJECT
public:
    TDialogoPropInsercion(IServicioMensajes& Mensajes, QWidget* Duenio);

private:
    void BtnAceptarClick();
    void Inicializar();

    TControlGUI& gui_;
    IServicioMensajes& mensajes_;
    TVerificadorCampos verificador_;
    QTabWidget* Paginas;
    // One per row of FilasInsercion(); combos are null for rows without one.
    std::vector<QLineEdit*> edits_;
    std::vector<QComboBox*> combos_;
};
