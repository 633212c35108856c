#pragma once
// The window "Resultados": one tab per element kind showing one variable, for every element at
// one hour or for one element over the result times, as a table and as a line chart. The hour,
// the variables, their units and the decimals chosen here are the program's own settings.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class IServicioPortapapeles;
class QChart;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TControlGUI;
class TStringGrid;
struct TTipoPestanaResultado;

class TFormResultado : public QDialog {
    Q_OBJECT
public:
    TFormResultado(TServiciosInterfaz& servicios, IServicioPortapapeles& portapapeles, QWidget* duenio);

    // "Serie de Tiempo" only with extended-period results; starts at a fixed hour.
    void Inicializar();
    // Enables the hour or the element lists, fills every list and refreshes the active tab.
    void CambiarModo(bool serie);
    // The active tab's table on the chart, with its axis titles.
    void Graficar();

    static constexpr int NumPestanas = 10;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The controls of one tab.
    struct TPestana {
        QComboBox* variables = nullptr;
        QLabel* etiquetaID = nullptr;
        QComboBox* ids = nullptr;
        TStringGrid* grid = nullptr;
    };

    QWidget* CrearPestana(int indice);
    void LlenarCombos();
    bool EnSerie() const;
    void Refrescar(int indice);
    void RefrescarActiva();
    // Position of the chosen element for its time table.
    int IndiceElemento(int indice);
    // The unit popup over cell (1, 1) of the tab's grid when the point falls on it.
    void ElegirUnidad(int indice, const QPoint& punto);
    // Runs the handler's work, showing any error in the default error box.
    void Atender(const std::function<void()>& accion);

    TServiciosInterfaz& servicios_;
    IServicioPortapapeles& portapapeles_;
    TControlGUI& gui_;
    QToolButton* BtnCopiar;
    QToolButton* BtnMenosDecimales;
    QToolButton* BtnMasDecimales;
    QLabel* LabelAnalisis;
    QRadioButton* RadioBtnEstatico;
    QRadioButton* RadioBtnDinamico;
    QLabel* LabelHora;
    QComboBox* CmbBoxHora;
    QTabWidget* PgcEditar;
    std::array<TPestana, NumPestanas> pestanas_;
    QChart* ChartResultados;
};
