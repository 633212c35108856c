#pragma once
// "Calibración": series, scenarios and generated models, and the genetic, constraint and
// fuzzy-logic calibrations, one page each. Made once; the pages re-read the model when shown.
#include <QDialog>
#include <functional>
#include <map>

#include "interfaz/servicios/ServiciosInterfaz.h"

class IServicioPortapapeles;
class QTabWidget;
class TFrameCalibracionAlgoritmosGeneticos;
class TFrameCalibracionLogicaDifusa;
class TFrameCalibracionRestricciones;
class TFrameEscenarios;
class TFrameGenerarModelos;
class TFrameGenerarSeriesModelo;
class TFrameMostrarSeries;

class TFormCalibracion : public QDialog {
    Q_OBJECT
public:
    TFormCalibracion(TServiciosInterfaz& Servicios, IServicioPortapapeles& Portapapeles, QWidget* Duenio = nullptr);

    // Every frame in its order, then the first page with "Series" in front.
    void Inicializar();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QWidget* Pagina(QTabWidget& Paginas, const char* Nombre, const char* Titulo, QWidget* Contenido);
    // The page's refresh runs each time it is shown.
    void AlMostrar(QWidget* Pagina, std::function<void()> Refrescar);

    TServiciosInterfaz& servicios_;
    QTabWidget* PageControlTiposCalibracion;
    QTabWidget* PageControlSeries;
    QTabWidget* PageControlCalibracionManual;
    TFrameMostrarSeries* FrameMostrarSeries;
    TFrameGenerarSeriesModelo* FrameGenerarSeriesModelo1;
    TFrameEscenarios* FrameEscenarios;
    TFrameGenerarModelos* FrameGenerarModelos;
    TFrameCalibracionAlgoritmosGeneticos* FrameCalibracionAlgoritmosGeneticos;
    TFrameCalibracionRestricciones* FrameCalibracionRestricciones;
    TFrameCalibracionLogicaDifusa* FrameCalibracionLogicaDifusa1;
    std::map<QObject*, std::function<void()>> refrescos_;
};
