#pragma once
// Base of the two sector forms ("Generación de Sectores"): the progress bar the run drives, the
// button that starts it, and the end of a run: the form closes, the property-display dialog is
// shown modally so that "SECTOR" can be chosen, and the map is redrawn.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"
#include "logica/red/Sectorizacion.h"

class QProgressBar;
class QPushButton;
class QVBoxLayout;
class TControlGUI;

class TFormSectores : public QDialog {
    Q_OBJECT
public:
    TFormSectores(TServiciosInterfaz& servicios, QWidget* duenio, const char* nombreBoton);

protected:
    // The run of the button, with the message it answers.
    virtual std::string Calcular() = 0;

    // Progress to the bar, notices to a plain message box.
    TObservadorSectores Observador();
    // Where the form's own controls go, above the warning, the bar and the button.
    QVBoxLayout& Controles() const { return *controles_; }
    TServiciosInterfaz& Servicios() const { return servicios_; }
    TControlGUI& Gui() const { return gui_; }

private:
    void CalcularYMostrar();

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    QVBoxLayout* controles_;
    QProgressBar* ProgressBar1;
};
