#pragma once
// Warning about the decimal separator shown before the "Programas" window.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"
#include "vururedu/ventanas/CatalogoVentanas.h"

namespace vururedu {

class TFormAdvertenciaConfiguracion : public QDialog {
    Q_OBJECT
public:
    TFormAdvertenciaConfiguracion(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo, QWidget* padre);

public slots:
    // A new "Programas" window, shown modally; the warning closes when it closes.
    void AbrirProgramas();

private:
    TServiciosInterfaz& servicios_;
    TCatalogoVentanas& catalogo_;
};

}  // namespace vururedu
