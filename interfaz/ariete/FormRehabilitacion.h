/*
 * Declares a dialog that keeps the study's inputs in its own controls and leaves the calculation
 * to the GUI controller. Controls are raw pointers owned by their Qt parents, while services are
 * references owned by the caller. The click handlers are public, so they can be called without a
 * real click.
 */
#pragma once
// "Cálculo de Índice de Resiliencia y Rehabilitación": the resilience and power frame, the
// parameters of the rehabilitation study (restrictions, leakage, selection method, costs,
// financing, diameters), its results and the assignment of its first steps to the network.
#include <QDialog>
#include <memory>

#include "interfaz/ariete/ParametrosRehabilitacion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"

class IServicioPortapapeles;
class IServicioReloj;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TFormRugosidad;
class TFrameDiametros;
class TFrameResilienciaYPotencia;
class TGrupoRadio;
class TStringGrid;

class TFormRehabilitacion : public QDialog {
    Q_OBJECT
public:
    // The services must outlive the form, which stores references to them; Duenio becomes its Qt
    // parent.
    TFormRehabilitacion(TServiciosInterfaz& Servicios, IServicioReloj& Reloj, IServicioPortapapeles& Portapapeles,
                        QWidget* Duenio);
    ~TFormRehabilitacion() override;

    // The constructor already calls this; calling it again refreshes the form from the controller.
    void Inicializar();
    // Lasts only until the next Inicializar, which takes the controller's file name again.
    void SetNombreArchivo(const std::string& Nombre) { nombreArchivo_ = Nombre; }
    // The study's parameters as the controls hold them (the leakage fit through AjustarFugas).
    TResilienciaVO LeerParametros(const std::function<void(TVO_IANC&)>& AjustarFugas) const;

    void BitBtnObtenerTuberiasClick();
    void SpeedButtonAsignarClick();
    void BtnCopiarClick();
    void BitBtnCambiosClick();
    void FrameCostoResilienciaRdBtnRentabilidadClick();
    void EditRugosidadMouseDown();

    TFrameResilienciaYPotencia& FrameResilienciaYPotencia() const { return *frameResiliencia_; }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QWidget* CrearParametros();
    QWidget* CrearCostos();
    QWidget* CrearDiametros();
    QWidget* CrearResultados();
    QLineEdit* Edit(const char* Nombre, const char* Texto, QWidget* Padre);

    TServiciosInterfaz& servicios_;
    IServicioReloj& reloj_;
    IServicioPortapapeles& portapapeles_;
    std::string nombreArchivo_;
    // These control pointers have no initial value; the constructor's page functions assign them,
    // so nothing may read one earlier.
    QTabWidget* PageControl;
    QTabWidget* PageControlRehabilitacion;
    QTabWidget* PageControlResultados;
    TFrameResilienciaYPotencia* frameResiliencia_;
    QLineEdit* txtPresionObjetivo;
    QLineEdit* txtDmaxPer;
    QLineEdit* txtLamda;
    QLineEdit* EditMargen;
    QLineEdit* EditItera;
    QLineEdit* EditPorc;
    QLineEdit* txtCostoIANC;
    QLineEdit* txtIANC;
    QLineEdit* txtExponente;
    TGrupoRadio* RadioGroupMetodo;
    TGrupoRadio* RadioGroupIANC;
    QProgressBar* ProgBarDisGen;
    QLineEdit* Edit_X;
    QLineEdit* Edit_K;
    QLineEdit* EditNumPeriodos;
    QLineEdit* EditRentabilidad;
    QLineEdit* EditInflacion;
    TGrupoRadio* RadioGroupFinalizacion;
    QLineEdit* EditRugosidad;
    TFrameDiametros* FrameDiametros;
    // Null until the roughness edit is first pressed. As a member it is destroyed before the
    // QDialog base deletes the remaining child widgets.
    std::unique_ptr<TFormRugosidad> formRugosidad_;
    TStringGrid* StringGridResultados;
    TStringGrid* StrGridCambios;
    QPushButton* SpeedButtonAsignar;
};
