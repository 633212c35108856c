/*
 * Shows a fixed reminder to save the generated tree network, with an information icon and one
 * button; it saves nothing itself and reports no choice.
 */
#include "interfaz/diseno/FormDibujarArbol.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormDibujarArbol::TFormDibujarArbol(QWidget* Duenio) : QDialog(Duenio) {
    setObjectName("FormDibujarArbol");
    setWindowTitle("Nota Arbol");
    auto* imagen = new QLabel(this);
    // The icon comes from the active style, so it matches the platform's own message boxes and
    // needs no image resource.
    imagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* linea1 = new QLabel("Recuerde guardar la red en arbol generando", this);
    auto* linea2 = new QLabel("haciendo uso del botón \" Guardar Como\" ", this);
    linea1->setObjectName("Label1");
    linea2->setObjectName("Label2");
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BitBtn1");
    aceptar->setDefault(true);
    // The inner layouts start without a parent and gain one when added to the dialog's layout,
    // which then manages them.
    auto* textos = new QVBoxLayout;
    textos->addWidget(linea1);
    textos->addWidget(linea2);
    auto* fila = new QHBoxLayout;
    fila->addWidget(imagen);
    fila->addLayout(textos);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(fila);
    capa->addWidget(aceptar, 0, Qt::AlignRight);
    // Keeps the window at the size its contents ask for.
    capa->setSizeConstraint(QLayout::SetFixedSize);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
}
