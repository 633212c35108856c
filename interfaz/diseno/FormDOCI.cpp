/*
 * Offers three variants with the first preselected, and its button merely accepts; GetDOC reads
 * the text from the group, so a caller can ask after the dialog has closed.
 */
#include "interfaz/diseno/FormDOCI.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/diseno/GrupoRadio.h"

TFormDOCI::TFormDOCI(QWidget* Duenio) : QDialog(Duenio) {
    setObjectName("FormDOCI");
    setWindowTitle("DOC Mayor B/C");
    RgDOC = new TGrupoRadio("RgDOC", "DOC", {"Normal", "Invertido", "Otro..."}, 0, this);
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BtnAceptar");
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(RgDOC);
    capa->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
}

std::string TFormDOCI::GetDOC() const { return RgDOC->Texto(); }
