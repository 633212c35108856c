#pragma once
// The common shape of the four design value forms: the method's fields in the group
// "Otros Parámetros", "Anterior" back to the general parameters and a button that designs.
#include <QDialog>
#include <string>

#include "interfaz/diseno/OpcionesDiseno.h"

class QFormLayout;
class QLineEdit;
class QProgressBar;
class QVBoxLayout;
class TAsistenteDiseno;
class TControlGUI;

class TFormValoresDiseno : public QDialog {
    Q_OBJECT
public:
    TFormValoresDiseno(TAsistenteDiseno& Asistente, const std::string& Titulo, const std::string& Disenar,
                       QWidget* Duenio);

    // Closes and shows the general parameters form again, as the user left it.
    void BitBtnAnteriorClick();
    // Checks the fields, passes them on and designs (or leaves the design to the results).
    virtual void BitBtnDisenarClick() = 0;

protected:
    QVBoxLayout& Contenido() const { return *contenido_; }
    TAsistenteDiseno& Asistente() const { return asistente_; }
    static TControlGUI& Gui();
    // A labelled edit added to the form layout.
    QLineEdit* AgregarEdit(QFormLayout& Campos, const char* Etiqueta, const char* Nombre);
    // A progress bar under the fields.
    QProgressBar* AgregarBarra(const char* Nombre);

private:
    TAsistenteDiseno& asistente_;
    QVBoxLayout* contenido_;
};
