#pragma once
// Programs 04, 05 and 10(2): the design of one line, on the page "Datos" and the design-diameter
// page. 04 and 05 are twins that differ in the design routine, their captions and a few
// messages; the design menu creates each once and shows it again (numbers stay, units and fluid
// reset). 10(2) gives the line two diameters.
#include <QRadioButton>
#include <QTabWidget>
#include <optional>

#include "vururedu/ventanas/DisenoSimple.h"
#include "vururedu/ventanas/FormCalculadora.h"
#include "vururedu/ventanas/PaginaDiametros.h"

namespace vururedu {

// Base of the designs of one line (04, 05, 10(2)): the page "Datos" with the pipe, fluid and
// energy groups, the picture and the buttons, and the design-diameter page.
class TFormDisenoTuberia : public TFormCalculadora {
    Q_OBJECT
public:
    TPaginaDiametros& PaginaDiametros() const { return *diametros_; }
    QTabWidget& Paginas() const { return *paginas_; }

public slots:
    virtual void btnCalcularClick() = 0;
    void btnEjemploClick();
    void btnCancelarClick() { close(); }
    void cmbFluidoSelect() { AplicarFluido(); }

protected:
    TFormDisenoTuberia(TServiciosInterfaz& servicios, QWidget* padre, const char* clase, const QString& titulo,
                       const TEjemplo& ejemplo);
    void showEvent(QShowEvent* evento) override;
    // The column under the picture, for the results.
    QVBoxLayout& ColumnaResultados() const { return *derecha_; }
    // Clears the status label and reads the eight fields (the heads under the given
    // descriptions); nothing when one is not a number (its message shown).
    std::optional<TPeticionDisenoSimple> LeerPeticion(const char* total, const char* llegada);

private:
    const TEjemplo& ejemplo_;
    QTabWidget* paginas_;
    TPaginaDiametros* diametros_;
    QVBoxLayout* derecha_ = nullptr;
};

class TFormDisenoSimple : public TFormDisenoTuberia {
    Q_OBJECT
public slots:
    void btnCalcularClick() override;
    // Shows the panel of the chosen kind of result, real or commercial.
    void rdbtnRealClick();

protected:
    TFormDisenoSimple(TServiciosInterfaz& servicios, QWidget* padre, const char* clase, const QString& titulo,
                      TProgramaDisenoSimple programa);

private:
    // A results panel: five coloured results and the Reynolds number, with their unit captions.
    QGroupBox& PanelResultados(const QString& titulo, const char* nombre, const std::vector<const char*>& edits,
                               const std::vector<const char*>& unidades, const QString& reynolds,
                               const char* editReynolds);

    TProgramaDisenoSimple programa_;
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

namespace vururedu {

class TFORProg10Dis2Serie : public TFormDisenoTuberia {
    Q_OBJECT
public:
    TFORProg10Dis2Serie(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void btnCalcularClick() override;
};

}  // namespace vururedu
