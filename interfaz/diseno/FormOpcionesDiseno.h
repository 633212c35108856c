#pragma once
// The common shape of the six method-option forms: the method's own groups, the
// "Ecuación Hidráulica" choice, a cancel button and a forward button that leads to the
// general parameters.
#include <QDialog>
#include <string>
#include <vector>

#include "interfaz/diseno/OpcionesDiseno.h"

class QComboBox;
class QVBoxLayout;
class TAsistenteDiseno;
class TControlGUI;
class TGrupoRadio;

class TFormOpcionesDiseno : public QDialog {
    Q_OBJECT
public:
    struct TTextos {
        std::string titulo;
        std::string siguiente;  //!< caption of the forward button
        std::string cancelar;
    };
    TFormOpcionesDiseno(TAsistenteDiseno& Asistente, std::string Clave, const TTextos& Textos, QWidget* Duenio);

    const std::string& Clave() const { return clave_; }
    // Prepares the form before each modal showing; most forms need nothing.
    virtual void Inicializar() {}
    // Writes the form's positions of the record and passes its method settings to the design
    // services.
    virtual void GetOpciones(TOpcionesDiseno& Opciones) = 0;
    // "Hazen-Williams" is chosen.
    bool GetHazenWilliams() const;

    // Forward button: closes this form and goes on to the general parameters.
    void Siguiente();

protected:
    // Where the form's own groups go, above the equation choice.
    QVBoxLayout& Contenido() const { return *contenido_; }
    TControlGUI& Gui() const;
    TAsistenteDiseno& Asistente() const { return asistente_; }
    // A captioned group holding a label and a combo of the items, added to the content.
    QComboBox* AgregarGrupoCombo(const std::string& Titulo, const std::string& Etiqueta, const std::string& Nombre,
                                 const std::vector<std::string>& Items, int Elegido);
    // The ordering criteria group with its default criterion chosen.
    QComboBox* AgregarGrupoCriterio(const std::string& Titulo);
    // Position of the chosen criterion counted from 1.
    static int CriterioElegido(const QComboBox& Combo);
    // "Vector Inicial": "Configuración Actual", "Configuración Aleatoria".
    TGrupoRadio* CrearRgVectorInicial(int Elegido);

    TGrupoRadio* RgEcuacionHidraulica;

private:
    TAsistenteDiseno& asistente_;
    std::string clave_;
    QVBoxLayout* contenido_;
};
