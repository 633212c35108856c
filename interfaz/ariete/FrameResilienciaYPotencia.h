#pragma once
// Resilience index for a target pressure, the input and dissipated powers and the index of
// unaccounted-for water of the current network, in steady state or at an hour of an
// extended-period run.
#include <QFrame>

#include "interfaz/servicios/ServiciosInterfaz.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TControlGUI;

// A result rounded to 3 decimals (below 0.000001 in magnitude: 0), in general format.
std::string TextoResultado(double Valor);

class TFrameResilienciaYPotencia : public QFrame {
    Q_OBJECT
public:
    TFrameResilienciaYPotencia(TServiciosInterfaz& Servicios, QWidget* Padre);

    // Target pressure from the resilience calculation, hour controls by the radios, no popup shift.
    void Inicializar(TControlGUI& Gui);
    // The hour popup opens 10 pixels right and 16 down of the edit.
    void SetDesplazarPopup(bool Desplazar) { desplazarPopup_ = Desplazar; }

    // Resilience, powers and I.A.N.C., in this order.
    void BtnCalcularClick();
    void CalcularResiliencia();
    void CalcularPotencias();
    void CalcularIANC();
    void ActualizarHora();
    // The hh:mm popup over the hour edit; its text goes into the edit.
    void PedirHora();

    QPushButton& BotonCalcular() const { return *BtnCalcular; }
    QLineEdit& EditHora() const { return *EditHoraSimulacion; }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TControlGUI& Gui() const { return *gui_; }
    bool Estatico() const;
    std::string Hora() const;

    TServiciosInterfaz& servicios_;
    TControlGUI* gui_ = nullptr;
    bool desplazarPopup_ = false;
    QLineEdit* EditPresion;
    QRadioButton* RadioButtonEstatico;
    QRadioButton* RadioButtonHoraSimulacion;
    QLabel* LabelHoraSimulacion;
    QLineEdit* EditHoraSimulacion;
    QPushButton* BtnCalcular;
    QLineEdit* EditResiliencia;
    QLineEdit* EditIANC;
    QLineEdit* EditPotEnt;
    QLineEdit* EditPotCon;
    QLineEdit* EditPotDis;
};
