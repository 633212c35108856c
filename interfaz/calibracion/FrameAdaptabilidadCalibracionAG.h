#pragma once
// The measured series the model is calibrated against, and the fitness of the current model
// against them over the period shown.
#include <QFrame>
#include <string>
#include <vector>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TFrameDatosPeriodoExtendido;

class TFrameAdaptabilidadCalibracionAG : public QFrame {
    Q_OBJECT
public:
    TFrameAdaptabilidadCalibracionAG(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // Every measured series on the left, those the fitness uses selected there and listed on the
    // right; the controller's period times.
    void Inicializar();
    std::vector<std::string> GetSeriesCalibracion() const;
    // The right list becomes the fitness's series.
    void SetSeriesCalibracion();
    // Captions of the fitness group, its value and its button.
    void SetTextosCalculo(const char* grupo, const char* valor, const char* boton);

public slots:
    void BtnPasarDerechaClick();
    void BtnPasarDerechaTodoClick();
    void BtnPasarIzquierdaClick();
    void BtnPasarIzquierdaTodoClick();
    // Period times to the controller, the series to the fitness, and its value to 3 decimals.
    void BtnCalcularAdaptabilidadClick();

private:
    TServiciosInterfaz& servicios_;
    QGroupBox* GroupBoxEscogerSeries;
    QListWidget* ListBoxSeriesDisponibles;
    QListWidget* ListBoxSeriesCalibracion;
    QPushButton* BtnPasarDerecha;
    QPushButton* BtnPasarDerechaTodo;
    QPushButton* BtnPasarIzquierda;
    QPushButton* BtnPasarIzquierdaTodo;
    QGroupBox* GroupBoxCalcularAdaptabilidad;
    QLabel* LabelAdaptabilidadActual;
    QLineEdit* EditAdaptabilidadActual;
    QPushButton* BtnCalcularAdaptabilidad;
    TFrameDatosPeriodoExtendido* FrameDatosPeriodoExtendido;
};
