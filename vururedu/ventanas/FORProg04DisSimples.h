#pragma once
// Programs 04 and 05: the design of a single pipe, on the page "Datos" and the design-diameter
// page. The twins differ in the design routine, their captions and a few messages; the design
// menu creates each once and shows it again (numbers stay, units and fluid reset).
#include <QRadioButton>
#include <QTabWidget>

#include "vururedu/ventanas/DisenoSimple.h"
#include "vururedu/ventanas/FormCalculadora.h"
#include "vururedu/ventanas/PaginaDiametros.h"

namespace vururedu {

class TFormDisenoSimple : public TFormCalculadora {
    Q_OBJECT
public:
    TPaginaDiametros& PaginaDiametros() const { return *diametros_; }
    QTabWidget& Paginas() const { return *paginas_; }

public slots:
    void btnCalcularClick();
    void btnEjemploClick();
    void btnCancelarClick() { close(); }
    void cmbFluidoSelect() { AplicarFluido(); }
    // Shows the panel of the chosen kind of result, real or commercial.
    void rdbtnRealClick();

protected:
    TFormDisenoSimple(TServiciosInterfaz& servicios, QWidget* padre, const char* clase, const QString& titulo,
                      TProgramaDisenoSimple programa);
    void showEvent(QShowEvent* evento) override;

private:
    // A results panel: five coloured results and the Reynolds number, with their unit captions.
    QGroupBox& PanelResultados(const QString& titulo, const char* nombre, const std::vector<const char*>& edits,
                               const std::vector<const char*>& unidades, const QString& reynolds,
                               const char* editReynolds);

    TProgramaDisenoSimple programa_;
    QTabWidget* paginas_;
    TPaginaDiametros* diametros_;
    QGroupBox* real_ = nullptr;
    QGroupBox* comercial_ = nullptr;
    QRadioButton* verReal_ = nullptr;
};

class TFORProg04DisSimples : public TFormDisenoSimple {
    Q_OBJECT
public:
    TFORProg04DisSimples(TServiciosInterfaz& servicios, QWidget* padre);
};

class TFORProg05DisSimplesAltas : public TFormDisenoSimple {
    Q_OBJECT
public:
    TFORProg05DisSimplesAltas(TServiciosInterfaz& servicios, QWidget* padre);
};

}  // namespace vururedu
