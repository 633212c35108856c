#pragma once
// Program 13: the commercial diameter of a new pipe beside an existing one, on the pages
// "Datos Generales", "Tuberías" and the design-diameter page. The design menu creates it once
// and shows it again.
#include <QSpinBox>
#include <QTabWidget>

#include "vururedu/ventanas/FormCalculadora.h"
#include "vururedu/ventanas/PaginaDiametros.h"

namespace vururedu {

class TFORProg13DisParalelo : public TFormCalculadora {
    Q_OBJECT
public:
    TFORProg13DisParalelo(TServiciosInterfaz& servicios, QWidget* padre);

    QTabWidget& Paginas() const { return *paginas_; }
    TPaginaDiametros& PaginaDiametros() const { return *diametros_; }

public slots:
    void btnCalcularClick();
    void btnEjemploClick();
    void btnCancelarClick() { close(); }
    void cmbFluidoSelect() { AplicarFluido(); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CrearDatosGenerales(QWidget& pagina);
    void CrearVururedu(QWidget& pagina);

    QTabWidget* paginas_;
    QSpinBox* tuberias_ = nullptr;  //!< the hidden "# de Tuberías", read by nothing
    TPaginaDiametros* diametros_ = nullptr;
};

}  // namespace vururedu
