#pragma once
// Fuzzy-logic calibration: a measurement file, a rule file and the scenario name.
#include <QFrame>
#include <functional>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

class TFrameCalibracionLogicaDifusa : public QFrame {
    Q_OBJECT
public:
    TFrameCalibracionLogicaDifusa(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    QPushButton* BtnCalibra;

public slots:
    void BtnMedClick();
    void BtnAbrirReglasClick();
    void BtnCalibraClick();

private:
    // Chooses a file with the filter and loads it; its name goes to the edit only when loaded.
    void Abrir(const std::string& filtro, QLineEdit& edit, const std::function<void(const std::string&)>& cargar);

    TServiciosInterfaz& servicios_;
    QPushButton* BtnMed;
    QLineEdit* EditMediciones;
    QPushButton* BtnAbrirReglas;
    QLineEdit* EditReglas;
    QLineEdit* EditCalibra;
    QProgressBar* ProgressBarCalibracionLogicaDifusa;
};
