#pragma once
// "Resultados": runs the OPUS, SOGH, quick and increase/decrease designs, or collects the figures
// of a genetic or harmony search run, and shows the simulations, the network's cost and its
// lowest pressure.
#include <QDialog>
#include <string>

class QLabel;
class TAsistenteDiseno;

class TFormResultadoDiseno : public QDialog {
    Q_OBJECT
public:
    TFormResultadoDiseno(TAsistenteDiseno& Asistente, QWidget* Duenio);

    // Runs or collects by method key, redraws the map, then the cost and, after a fresh steady
    // run, the lowest junction pressure, and brings the colour-scale windows in step with their
    // switches. A failure leaves the texts of the previous call.
    void MostrarResultados(const std::string& Clave);
    // "Aceptar".
    void BitBtn2Click();
    // "Atrás": the step before, by the kept method key.
    void BitBtn1Click();

private:
    // The number of hydraulic runs of the method; the kept one for a key without a run.
    int Ejecutar(const std::string& Clave);

    TAsistenteDiseno& asistente_;
    std::string clave_;
    int simulaciones_ = 0;
    std::string factible_;  //!< of the last harmony search
    double duracion_ = 0;   //!< of the last genetic run, seconds
    QLabel* LabelSimulacionesNum;
    QLabel* LabelCosto;
    QLabel* LabelPminNum;
    QLabel* LabelNota;
};
