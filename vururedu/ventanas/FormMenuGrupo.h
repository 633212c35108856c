#pragma once
// The four group menus of the launcher and the series-design choice: their entries and the
// blinking warning about the decimal separator, driven by the menu's timer.
#include <QLabel>
#include <QTimer>
#include <array>

#include "vururedu/ventanas/FormMenuImagenes.h"
#include "vururedu/ventanas/ParpadeoAdvertencia.h"

namespace vururedu {

class TFormMenuGrupo : public TFormMenuImagenes {
    Q_OBJECT
public:
    TFormMenuGrupo(const TDescripcionMenu& descripcion, TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo,
                   QWidget* padre);

    QTimer& Timer() { return timer_; }
    const TParpadeoAdvertencia& Parpadeo() const { return parpadeo_; }

public slots:
    void TimerTimer();

private:
    QTimer timer_;
    TParpadeoAdvertencia parpadeo_;
    std::array<QLabel*, 3> advertencia_{};
};

class TFormProgramasDiseno : public TFormMenuGrupo {
    Q_OBJECT
public:
    TFormProgramasDiseno(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo, QWidget* padre)
        : TFormMenuGrupo(MenuDiseno(), servicios, catalogo, padre) {}
};

class TFormCalculoPotencia : public TFormMenuGrupo {
    Q_OBJECT
public:
    TFormCalculoPotencia(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo, QWidget* padre)
        : TFormMenuGrupo(MenuPotencia(), servicios, catalogo, padre) {}
};

class TFormComprobacionU : public TFormMenuGrupo {
    Q_OBJECT
public:
    TFormComprobacionU(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo, QWidget* padre)
        : TFormMenuGrupo(MenuComprobacion(), servicios, catalogo, padre) {}
};

class TFormCalculoFactorFriccionU : public TFormMenuGrupo {
    Q_OBJECT
public:
    TFormCalculoFactorFriccionU(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo, QWidget* padre)
        : TFormMenuGrupo(MenuFactorFriccion(), servicios, catalogo, padre) {}
};

// The choice between the series design (program 10) and the line of two diameters (10(2)).
class TForMenuSeleccionDisSerie : public TFormMenuGrupo {
    Q_OBJECT
public:
    TForMenuSeleccionDisSerie(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo, QWidget* padre)
        : TFormMenuGrupo(MenuSeleccionDisSerie(), servicios, catalogo, padre) {}
};

}  // namespace vururedu
