#pragma once
// Warning shown before the design menu: the design programs need a group of real inner diameters.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"
#include "vururedu/ventanas/CatalogoVentanas.h"

namespace vururedu {

class TFORDisAdvertencia : public QDialog {
    Q_OBJECT
public:
    TFORDisAdvertencia(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo, QWidget* padre);

    static const std::vector<std::string>& Lineas();

public slots:
    // Closes the warning and shows the design menu.
    void btnCerrarClick();

private:
    TServiciosInterfaz& servicios_;
    TCatalogoVentanas& catalogo_;
};

}  // namespace vururedu
