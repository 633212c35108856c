#pragma once
// "Método de Redondeo": the rounding of OPUS's continuous diameters, with the weights of the
// greedy rounding.
#include <QDialog>
#include <array>
#include <string>

class QGroupBox;
class QLineEdit;
class TGrupoRadio;

class TFormRedondeo : public QDialog {
    Q_OBJECT
public:
    explicit TFormRedondeo(QWidget* Duenio);

    // Checks the four weights, passes them to the design services (Mc, Mp, Mir, Mputi) and
    // answers the chosen rounding; runs whatever rounding is chosen.
    std::string GetMetodoRedondeo();

    static constexpr int kAltoGreedy = 548;
    static constexpr int kAltoSimple = 266;

private:
    // Shows the weights only for "Algoritmo Greedy", with the dialog's height to match.
    void RgRedondeoClick();

    TGrupoRadio* RgRedondeo;
    QGroupBox* GbGreedy;
    std::array<QLineEdit*, 4> pesos_{};
};
