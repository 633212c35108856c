/*
 * Fills the shared image menu with the MenuProgramas entries and opens a credits window once the
 * dialog finishes.
 */
#include "vururedu/ventanas/FORInicioProgramitas.h"

#include "vururedu/ventanas/FORFinalCreadores.h"

namespace vururedu {

TFORInicioProgramitas::TFORInicioProgramitas(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo,
                                             QWidget* padre)
    : TFormMenuImagenes(MenuProgramas(), servicios, catalogo, padre) {
    // finished is emitted for accept, reject and the window's close button alike.
    connect(this, &QDialog::finished, this, &TFORInicioProgramitas::FormClose);
}

void TFORInicioProgramitas::FormClose() { servicios_.ventanas.Mostrar(*new TFORFinalCreadores(this)); }

}  // namespace vururedu
