#pragma once
// A menu window of the launcher: a fixed-size dialog whose entries, from top to bottom, open
// their windows (hot areas with the hand cursor standing for the original's picture).
#include <QDialog>
#include <QToolButton>
#include <QVBoxLayout>

#include "interfaz/servicios/ServiciosInterfaz.h"
#include "vururedu/ventanas/CatalogoVentanas.h"
#include "vururedu/ventanas/EntradasMenu.h"

namespace vururedu {

// A hot area: a flat button with the hand cursor, named as the original's hot image.
QToolButton* CrearEntradaMenu(QWidget& padre, const std::string& control, const std::string& texto);

class TFormMenuImagenes : public QDialog {
    Q_OBJECT
public:
    TFormMenuImagenes(const TDescripcionMenu& descripcion, TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo,
                      QWidget* padre);

    const TDescripcionMenu& Descripcion() const { return descripcion_; }

    // Opens the window of the entry as the menu table says.
    void AbrirEntrada(const TEntradaMenu& entrada);

protected:
    QVBoxLayout& Disposicion() { return *disposicion_; }
    TServiciosInterfaz& servicios_;
    TCatalogoVentanas& catalogo_;

private:
    const TDescripcionMenu& descripcion_;
    QVBoxLayout* disposicion_;
};

}  // namespace vururedu
