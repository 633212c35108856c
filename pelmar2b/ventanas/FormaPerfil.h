#pragma once
// What the two profile chart forms share: the line chart with "H [m]", "Z [m]" and "LGH [m]",
// the "3D" box (the chart's 3-D look: each line drawn as a ribbon receding into depth) and the
// choice between "Presión" and "LGH y Z".
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "interfaz/servicios/ServicioMensajes.h"
#include "pelmar2b/PerfilesRiego.h"
#include "pelmar2b/Riego.h"

class QAreaSeries;
class QBoxLayout;
class QChart;
class QCheckBox;
class QLineSeries;
class QRadioButton;
class QValueAxis;

namespace pelmar2b {

class TFormaPerfil : public QDialog {
    Q_OBJECT
public:
    QChart& Chart() { return *chart_; }
    QLineSeries& Series1() { return *Series1_; }
    QLineSeries& Series2() { return *Series2_; }
    QLineSeries& Series3() { return *Series3_; }
    // The depth ribbons of the non-empty series while "3D" is checked, in series order.
    const std::vector<QAreaSeries*>& Cintas3D() const { return cintas3D_; }

public slots:
    void RadioButton1Click() { Dibujar(); }
    void RadioButton2Click() { Dibujar(); }
    void CheckBox1Click() { Dibujar(); }

protected:
    TFormaPerfil(IServicioMensajes& mensajes, const Riego& proyecto, QWidget* padre, const QString& titulo,
                 const QString& ejeY, const QString& ejeX);
    void showEvent(QShowEvent* evento) override;

    // Brings the remembered indexes within the current project (FormActivate).
    virtual void AjustarIndices() = 0;
    // Fills the series and the edits; every handler ends here.
    virtual void Dibujar() = 0;
    bool Presion() const;
    // The three series hold the profile; the axes take in every point.
    void Mostrar(const TPerfil& perfil);
    void Vaciar();
    // One sub-module back (-1) or on (+1); at either end the message and no move. Answers
    // whether it moved.
    bool CambiarSubModulo(int& s, int paso);
    // Runs a handler; an error goes to the default error box.
    void Atrapar(const std::function<void()>& manejador);
    QBoxLayout& Controles() { return *controles_; }

    IServicioMensajes& mensajes_;
    const Riego& proyecto_;

private:
    QChart* chart_;
    QLineSeries* Series1_;
    QLineSeries* Series2_;
    QLineSeries* Series3_;
    QValueAxis* ejeX_;
    QValueAxis* ejeY_;
    QCheckBox* CheckBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QBoxLayout* controles_;
    std::vector<QAreaSeries*> cintas3D_;

    void QuitarCintas3D();
    void AgregarCinta3D(const QLineSeries& serie, QPointF profundidad);
};

}  // namespace pelmar2b
