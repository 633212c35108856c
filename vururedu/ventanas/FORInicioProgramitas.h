#pragma once
// The "Programas" window: the five groups of calculators; closing it brings up the credits.
#include "vururedu/ventanas/FormMenuImagenes.h"

namespace vururedu {

class TFORInicioProgramitas : public TFormMenuImagenes {
    Q_OBJECT
public:
    TFORInicioProgramitas(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo, QWidget* padre);

public slots:
    void FormClose();
};

}  // namespace vururedu
