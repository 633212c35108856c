#pragma once
// Program 06: the roughness of an existing pipe from a measured flow and head loss, and the
// measured state on the Moody chart. The programs menu creates it once and shows it again
// (numbers and the result stay; units, fluid and curves are set again).
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTabWidget>

#include "vururedu/ventanas/FormCalculadora.h"

namespace vururedu {

class TFORProg06CalibSimples : public TFormCalculadora {
    Q_OBJECT
public:
    TFORProg06CalibSimples(TServiciosInterfaz& servicios, QWidget* padre);

    QTabWidget& Paginas() const { return *paginas_; }
    QChart& Diagrama() const { return *diagrama_; }

public slots:
    void btnCalcularClick();
    void btnEjemploClick();
    void btnMoodyClick() { paginas_->setCurrentIndex(1); }
    void cmbFLuidoSelect() { AplicarFluido(); }
    void btnCerrar1Click() { close(); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CrearDatos(QWidget& pagina);
    void CrearDiagrama(QWidget& pagina);
    // Removes every series and draws the 19 curves again.
    void DibujarCurvas();
    void AgregarSerie(QAbstractSeries* serie);

    QTabWidget* paginas_;
    QChart* diagrama_ = nullptr;
    QAbstractAxis* ejeReynolds_ = nullptr;
    QAbstractAxis* ejeFriccion_ = nullptr;
    QLabel* ksD_ = nullptr;
    QLabel* punto_ = nullptr;
};

}  // namespace vururedu
