/*
 * Shows a radio group of three calculators and, on accepting, hands the chosen index to
 * TControlGUI before closing. Cancelling goes through reject, so no setting is touched.
 */
#include "interfaz/diseno/FormCalculadorHidraulico.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/GrupoRadio.h"
#include "interfaz/diseno/FilaBotones.h"

TFormCalculadorHidraulico::TFormCalculadorHidraulico(QWidget* Duenio)
    : QDialog(Duenio),
      RgCalHidra(new TGrupoRadio("RgCalHidra", "Cambiar Calculador Hidráulico", {"Epanet", "SparseSolver", "Gauss"},
                                 0, this)) {
    setObjectName("FormCalculadorHidraulico");
    setWindowTitle("Calculador Hidráulico");
    auto* cancelar = CrearBoton("Cancelar", "BitBtnClose", this);
    auto* aceptar = CrearBoton("Aceptar", "BitBtnOK", this);
    aceptar->setDefault(true);
    auto* botones = FilaBotones({cancelar, aceptar});
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(RgCalHidra);
    capa->addLayout(botones);
    // Ties the dialog to its size hint, so the user cannot resize it.
    capa->setSizeConstraint(QLayout::SetFixedSize);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(aceptar, &QPushButton::clicked, this, &TFormCalculadorHidraulico::BitBtnOKClick);
}

void TFormCalculadorHidraulico::BitBtnOKClick() {
    // The position in the label list is the value passed on, so reordering the labels in the
    // constructor would select a different calculator.
    TControlGUI::GetInstance().SetCalculadora(RgCalHidra->ItemIndex());
    accept();
}
