#pragma once
// "Parámetros Generales": the settings every design method shares (the pipe cost function,
// the design roughness or Hazen-Williams coefficient, the minimum pressure and the commercial
// diameter set), passed to the design services on "Siguiente".
#include <QDialog>
#include <QPointer>
#include <string>

#include "interfaz/diseno/OpcionesDiseno.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TAsistenteDiseno;
class TFormDiametros;
class TFormListaDiametros;
class TGrupoRadio;

class TFormDisenoParaGeneral : public QDialog {
    Q_OBJECT
public:
    TFormDisenoParaGeneral(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // Keeps the method, fills the set list, takes the method's options (and OPUS's rounding)
    // and the friction equation, and shows the current settings.
    void Inicializar(const std::string& Clave);
    void RGRugosidadClick();
    void ListBoxDiametrosGuardadosClick();
    // Checks, passes the settings on, opens the method's next step and closes; a failing
    // quick or increase/decrease design leaves it open.
    void BitBtnSiguienteClick();
    // The method's option form again, without modality; this form closes.
    void BitBtnAnteriorClick();

    const std::string& GetClave() const { return clave_; }
    const TOpcionesDiseno& GetOpciones() const { return opciones_; }
    const std::string& GetMetodoRedondeo() const { return redondeo_; }
    // Null until first needed.
    TFormListaDiametros* FormListaDiametros() const;
    TFormDiametros* FormDiametros() const;

private:
    QGroupBox* CrearGrupoCosto();
    QGroupBox* CrearGrupoOtros();
    // Enables the roughness fields by the mode and the Hazen-Williams flag.
    void ActualizarRugosidad();
    void AplicarPreset(const std::string& Conjunto);
    void MostrarConjunto(const std::string& Nombre);

    TAsistenteDiseno& asistente_;
    std::string clave_;
    TOpcionesDiseno opciones_;
    std::string redondeo_;
    std::string modoRugosidad_;
    QPointer<TFormListaDiametros> listaDiametros_;
    QPointer<TFormDiametros> diametros_;

    QLineEdit* EditCoeficienteK;
    QLineEdit* EditExponenteX;
    QLineEdit* EditCoeficienteK1;
    QLineEdit* EditExponenteX1;
    QLineEdit* EditCoeficienteK2;
    TGrupoRadio* RGRugosidad;
    QGroupBox* GbRugosidadPersonali;
    QLabel* LabelCoeficiente;
    QLineEdit* EditCoeficiente;
    QLabel* LabelKs;
    QLineEdit* EditKs;
    QLabel* LbUnidadesKs;
    QLineEdit* TxtPMinima;
    QLabel* LabelAnotacionRugosidad;
    QListWidget* ListBoxDiametrosGuardados;
};
