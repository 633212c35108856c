#pragma once
// The colour-scale window of one element family: the variable shown and its unit (a click on
// either chooses another), the family's colour strip from the highest colour at the top to the
// lowest, and four values of the variable's range beside it. Closing it turns the family's scale
// window option off.
#include <QWidget>
#include <array>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QLabel;
class TListaGenerica;
class TControlGUI;
class TStringGrid;
struct TFamiliaVisual;

class TFormEscala : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFilas = 122;       //!< strip rows, one pixel each
    static constexpr int kAltoCliente = 170;

    // Owner is the form that keeps it; Tipo the family keyword ("NODO", "EMBALSE", "TUBO").
    TFormEscala(TServiciosInterfaz& servicios, QWidget* duenio, const std::string& Tipo);

    // What other forms call after a redraw.
    void ActualizarEscala() { Actualizar(); }
    void Actualizar();
    void DibujarLimites();
    void ElegirVariable();
    void ElegirUnidad();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // Shows the choice popup under the label and answers the text chosen.
    std::string Elegir(TListaGenerica& Lista, const std::string& Actual, const QLabel& Etiqueta);

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    const TFamiliaVisual& familia_;
    std::string variable_;
    QLabel* LabelVariable;
    QLabel* LabelUnidad;
    TStringGrid* Escala;
    std::array<QLabel*, 4> LabValor;  //!< LabValor1 to LabValor4, from the top
};
