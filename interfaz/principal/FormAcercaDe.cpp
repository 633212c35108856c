/*
 * Builds a fixed two-column dialog with icons on the left and texts on the right, closed by its
 * accept button. Everything happens in the constructor, and the widgets are children of the
 * dialog, which frees them.
 */
#include "interfaz/principal/FormAcercaDe.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// Padre owns the label and its style supplies the icon, so the picture follows the desktop theme.
// 48 by 48 is a request: QIcon may return a smaller pixmap.
QLabel* Imagen(QWidget* Padre, const char* Nombre, QStyle::StandardPixmap Icono) {
    auto* imagen = new QLabel(Padre);
    imagen->setObjectName(Nombre);
    imagen->setPixmap(Padre->style()->standardIcon(Icono).pixmap(48, 48));
    return imagen;
}

}  // namespace

TFormAcercaDe::TFormAcercaDe(QWidget* Duenio) : QDialog(Duenio) {
    setObjectName("FormAcercaDe");
    setWindowTitle("Acerca de");
    auto* version = new QLabel(QString::fromUtf8("Nalvo 2019 - Versión 1.0"), this);
    version->setObjectName("LabelVersion");
    auto* fabricante = new QLabel(this);
    fabricante->setObjectName("LabelTolmek");
    fabricante->setText(QString::fromUtf8("Desarrollado por\nTolmek Ingeniería Hidráulica\n\"Tolmek\"\n2019"));
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BtnAceptar");
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(Imagen(this, "ImgNalvo", QStyle::SP_ComputerIcon), 0, 0);
    rejilla->addWidget(version, 0, 1);
    rejilla->addWidget(Imagen(this, "ImgTolmek", QStyle::SP_DriveNetIcon), 1, 0);
    rejilla->addWidget(fabricante, 1, 1);
    rejilla->addWidget(aceptar, 2, 1, Qt::AlignRight);
}
