#pragma once
// "Grafica 3D de los Submódulos": one sub-module in isometric 3-D with its heads once calculated,
// the view presets and rotations, and the hidden reference cube. The view and the sub-module
// shown are kept while the program runs.
#include <QDialog>

#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/servicios/ServicioMensajes.h"
#include "pelmar2b/DibujoSubModulo.h"
#include "pelmar2b/Riego.h"
#include "pelmar2b/RotaUtils.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelmar2b {

class TForm10 : public QDialog {
    Q_OBJECT
public:
    TForm10(IServicioMensajes& mensajes, const Riego& proyecto, QWidget* padre);

    ChartVisualizacion& Chart1() { return *chart_; }
    const TVistaIsometrica& Vista() const { return vista_; }
    int SubModulo() const { return s_; }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click() { Girar(-1); }
    void BitBtn4Click() { Girar(1); }
    void ComboBox1Change(int indice);
    void ComboBox2Change() { Dibujar(); }
    void Button1Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Dibujar();
    // 5 degrees about the axis chosen in ComboBox2 (Z when none), in the sense given.
    void Girar(int sentido);
    template <class F>
    void Atrapar(F&& f);

    IServicioMensajes& mensajes_;
    const Riego& proyecto_;
    TVistaIsometrica vista_ = VistaInicial();
    int s_ = 0;
    Tcubo cubo_;
    ChartVisualizacion* chart_;
    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QPushButton* Button1;
};

}  // namespace pelmar2b
