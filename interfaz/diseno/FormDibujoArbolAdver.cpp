/*
 * Asks whether the emitters take part, has the TControlGUI singleton draw the tree, and then shows
 * a reminder window. The answer is read only when OK is clicked, so changing the radio group has
 * no effect by itself. Both buttons end in the QDialog result, but only OK reaches the network.
 */
#include "interfaz/diseno/FormDibujoArbolAdver.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/FormDibujarArbol.h"
#include "interfaz/diseno/GrupoRadio.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/servicios/ServiciosInterfaz.h"

TFormDibujoArbolAdver::TFormDibujoArbolAdver(TServiciosInterfaz& Servicios, QWidget* Duenio)
    : QDialog(Duenio), servicios_(Servicios), RgEmisores(new TGrupoRadio("RgEmisores", "Con emisores", {"Si", "No"}, 1, this)) {
    setObjectName("FormDibujoArbolAdver");
    setWindowTitle("Arbol");
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setObjectName("BitBtnOK");
    botones->button(QDialogButtonBox::Cancel)->setObjectName("BitBtnCancel");
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(RgEmisores);
    capa->addWidget(botones);
    capa->setSizeConstraint(QLayout::SetFixedSize);
    ConectarSeguro(botones, &QDialogButtonBox::accepted, this, servicios_.mensajes, &TFormDibujoArbolAdver::BitBtnOKClick);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Compares caption text, so the "Si" given to the group in the constructor has to stay identical.
bool TFormDibujoArbolAdver::GetConEmisores() const { return RgEmisores->Texto() == "Si"; }

void TFormDibujoArbolAdver::BitBtnOKClick() {
    // Comes before accept(): an exception here skips both the closing and the note.
    TControlGUI::GetInstance().DibujarArbol(GetConEmisores());
    accept();
    // One note is reused; the QPointer turns null if it is destroyed, and a new one is then made.
    if (!nota_) nota_ = new TFormDibujarArbol(this);
    servicios_.ventanas.Mostrar(*nota_);
}

TFormDibujarArbol* TFormDibujoArbolAdver::FormNota() const { return nota_; }
