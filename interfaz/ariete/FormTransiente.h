#pragma once
// "Cálculo del Transiente": the water hammer caused by closing a valve at one node, shown as the
// pressure at a response node over time; and the leak location by a genetic algorithm against a
// measured pressure signal, whose best configurations can be given to the network.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"

class IServicioReloj;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QLineSeries;
class TStringGrid;

class TFormTransiente : public QDialog {
    Q_OBJECT
public:
    TFormTransiente(TServiciosInterfaz& Servicios, IServicioReloj& Reloj, QWidget* Duenio);

    void FormShow();
    void BtnCalculoTransienteClick();
    void BtnSeriesCalibracionClick();
    void BtnCorrerAlgoritmoGeneticoClick();
    void BtnParametrosDefectoClick();
    void BtnAsignarCoeficientesClick();
    // "Zona" enables the zone node and the emitter count; "Nodos Red" disables them.
    void ActualizarZona();

    QLineSeries& SerieCabezas() const { return *serie_; }

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    QWidget* CrearPaginaTransiente();
    QWidget* CrearPaginaDatosAG();
    QWidget* CrearPaginaResultadosAG();
    // The leak-search tab from the parameter object and the coefficient range.
    void LlenarParametrosAG();
    // Time step and step count of the water hammer as set: dt = Δx / celerity, round(T / dt) + 1.
    void PasosAriete(double& Dt, int& Pasos) const;

    TServiciosInterfaz& servicios_;
    IServicioReloj& reloj_;
    QTabWidget* PageControl;
    QTabWidget* PageControlAG;
    QLineEdit* EditCeleridad;
    QLineEdit* EditTiempoAnalisis;
    QLineEdit* EditTiempoCierre;
    QLineEdit* EditDeltaX;
    QComboBox* ComboBoxNodoValvula;
    QComboBox* ComboBoxNodoRespuesta;
    TStringGrid* StringGridResultadosTransiente;
    QLineSeries* serie_;
    QLineEdit* EditTamanyoPoblacion;
    QLineEdit* EditNumeroGeneraciones;
    QLineEdit* EditProbabilidadMutacion;
    QLineEdit* EditConstanteReproduccion;
    QComboBox* ComboBoxIdNodoCalibracion;
    QRadioButton* RadioButtonGenotipoZona;
    QRadioButton* RadioButtonNodosRed;
    QComboBox* ComboBoxIdNodoZona;
    QLineEdit* EditNumFugas;
    QRadioButton* RadioButtonAleatoria;
    QRadioButton* RadioButtonBasada;
    QRadioButton* RadioButtonProbSinEscalar;
    QRadioButton* RadioButtonProbEscalar;
    QRadioButton* RadioButtonRecombinacionStd;
    QLineEdit* EditCoeficienteMinimo;
    QLineEdit* EditCoeficienteMaximo;
    QLineEdit* EditSerieCalibracion;
    QProgressBar* ProgressBarAGFugas;
    TStringGrid* StringGridMejoresConfiguraciones;
    QPushButton* BtnAsignarCoeficientes;
};
