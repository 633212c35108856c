#pragma once
// The page "Diámetros para el diseño" of every design calculator: the built-in list, a typed
// list or saved groups of "Diametros.txt", and the group-name dialog of a save.
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "interfaz/servicios/ServiciosInterfaz.h"
#include "vururedu/ventanas/DiametrosPagina.h"
#include "vururedu/ventanas/GrillaCadenas.h"

namespace vururedu {

class TFORNombreGrupoDiametros : public QDialog {
    Q_OBJECT
public:
    explicit TFORNombreGrupoDiametros(QWidget* padre);

public slots:
    void btnAceptarClick() { accept(); }
};

class TPaginaDiametros : public QWidget {
    Q_OBJECT
public:
    TPaginaDiametros(TServiciosInterfaz& servicios, QWidget* padre);

    // What the window's show routine does: the unit list, the built-in table, the page's state.
    void Preparar();
    // The list the next design uses, as typed or stored (not yet sorted nor converted).
    TListaDiametros ObtenerDiametrosDiseno() const;
    TFuenteDiametros Fuente() const;

public slots:
    void rdbtnDiamProgramaClick() { Elegir(TFuenteDiametros::Programa); }
    void rdbtnCargarDiametrosClick() { Elegir(TFuenteDiametros::Guardados); }
    void rdbtnDiamUsuarioClick() { Elegir(TFuenteDiametros::Usuario); }
    void speNumDiametrosChange();
    void btnGuardarDiametrosClick();
    void btnCargarClick();
    void listbxDiametrosGuardadosDblClick() { btnCargarClick(); }
    void btnEliminarGruposClick();

private:
    void Elegir(TFuenteDiametros fuente);
    void ActualizarPaginaDiametros();
    void AjustarFilasDiametros();
    void CargarGruposGuardados();
    std::vector<std::string> CeldasDiametros() const;

    TServiciosInterfaz& servicios_;
    QButtonGroup* fuentes_;
    QListWidget* guardados_;
    QPushButton* cargar_;
    QPushButton* eliminar_;
    QSpinBox* numero_;
    QComboBox* unidades_;
    QPushButton* guardar_;
    TGrillaCadenas* diametros_;
    TGrillaCadenas* cargados_;
    EstructuraVector programa_;  //!< the built-in list, mm
};

// A new page "Diámetros para el diseño" named `nombre`, as the last tab of a design window.
TPaginaDiametros& AgregarPaginaDiametros(TServiciosInterfaz& servicios, QTabWidget& paginas, const char* nombre);

}  // namespace vururedu
