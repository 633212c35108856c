#pragma once
// Generations, population, number of results and the four strategies of the calibration genetic
// algorithm; a view over the calibration's settings, which it never keeps itself.
#include <QFrame>
#include <memory>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class TFrameMetodoGeneracionInicial;
class TFramMetodoMutacion;
class TFrameMetodoReproduccion;
class TFrameMetodoSeleccion;
class TMetodoGeneracionInicial;
class TMetodoMutacion;
class TMetodoReproduccion;
class TMetodoSeleccion;
class TModeloProgresoProgressBar;

class TFrameAlgoritmoGenetico : public QFrame {
    Q_OBJECT
public:
    TFrameAlgoritmoGenetico(TServiciosInterfaz& servicios, QWidget* padre = nullptr);
    ~TFrameAlgoritmoGenetico() override;

    // The calibration's settings into every control, the choosers in their order.
    void Inicializar();
    int GetNumGeneraciones() const;
    int GetPoblacion() const;
    // At most generations x population.
    int GetNumResultados() const;
    std::unique_ptr<TMetodoGeneracionInicial> GetMetodoGeneracionInicial() const;
    std::unique_ptr<TMetodoMutacion> GetMetodoMutacion() const;
    std::unique_ptr<TMetodoReproduccion> GetMetodoReproduccion() const;
    std::unique_ptr<TMetodoSeleccion> GetMetodoSeleccion() const;
    TModeloProgresoProgressBar& GetProgreso();
    // Bar to 0, its maximum the generations; the owner runs the calibration.
    void BtnCorrerAlgoritmoGeneticoClick();

    QPushButton* BtnCorrerAlgoritmoGenetico;

private:
    QLineEdit* EditNumGeneraciones;
    QLineEdit* EditPoblacion;
    QLineEdit* EditNumeroResultados;
    TFrameMetodoGeneracionInicial* FrameMetodoGeneracionInicial;
    TFramMetodoMutacion* FrameMetodoMutacion;
    TFrameMetodoReproduccion* FrameMetodoReproduccion;
    TFrameMetodoSeleccion* FrameMetodoSeleccion;
    QProgressBar* ProgressBarAlgoritmoGenetico;
    std::unique_ptr<TModeloProgresoProgressBar> progreso_;
};
