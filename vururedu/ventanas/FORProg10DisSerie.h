#pragma once
// Program 10: one commercial diameter for each pipe of a line in series, on the three pipe
// pages and the design-diameter page; and the window that explains example 5.3's head. The
// series-design choice opens a new window on every click.
#include <QToolButton>

#include "vururedu/ventanas/FormCalculadoraTuberias.h"
#include "vururedu/ventanas/PaginaDiametros.h"

namespace vururedu {

class TFORProg10DisSerie : public TFormCalculadoraTuberias {
    Q_OBJECT
public:
    TFORProg10DisSerie(TServiciosInterfaz& servicios, QWidget* padre);

    TPaginaDiametros& PaginaDiametros() const { return *diametros_; }

public slots:
    void btnCalcularClick() override;
    void btnAyudaEjemploClick();

protected:
    const TEjemploTuberias& Ejemplo() const override;
    void CargarEjemploTuberias(const TEjemploTuberias& ejemplo) override;
    void showEvent(QShowEvent* evento) override;

private:
    TPaginaDiametros* diametros_;
    QToolButton* ayuda_;
};

// How the total head of example 5.3 was obtained.
class TFORDisSerieCabezaEjemplo : public QDialog {
    Q_OBJECT
public:
    explicit TFORDisSerieCabezaEjemplo(QWidget* padre);

public slots:
    void btnAceptarClick() { close(); }
};

}  // namespace vururedu
