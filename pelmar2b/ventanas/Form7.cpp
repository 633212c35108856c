/*
 * Shows a fixed "about" box with two pictures and one button that accepts it, without using
 * project data.
 */
#include "pelmar2b/ventanas/Form7.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "pelmar2b/ventanas/Presentacion.h"

namespace pelmar2b {

// CustomizeWindowHint drops the default title bar buttons, and only the title is asked for again.
TForm7::TForm7(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TForm7");
    setWindowTitle("Acerca de Pelmar 2");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(ImagenPelmar(this, "Image1", "PELMAR 2.01"));
    disposicion->addWidget(ImagenPelmar(this, "Image2", "Vastelia\nDiseño hidráulico de riego por goteo"));
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BitBtn1");
    connect(aceptar, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
    disposicion->addWidget(aceptar, 0, Qt::AlignCenter);
    // Holds the dialog at its layout's size hint.
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace pelmar2b
