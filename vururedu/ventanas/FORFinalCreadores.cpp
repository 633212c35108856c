/*
 * Builds a small credits panel of fixed size, white text on dark blue, with a two-column grid that
 * holds a close button, a title and the program names. Its sole action is the click on the button,
 * which closes the window.
 */
#include "vururedu/ventanas/FORFinalCreadores.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

namespace vururedu {

// Without a window frame there is no title bar button, so the × below is the visible way out;
// Escape also works, through QDialog.
TFORFinalCreadores::TFORFinalCreadores(QWidget* padre) : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("TFORFinalCreadores");
    setWindowTitle("Créditos");
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0x12, 0x32, 0x5a));
    // lblProgramas takes its white from this palette entry, since it has no style sheet.
    paleta.setColor(QPalette::WindowText, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    auto* disposicion = new QGridLayout(this);
    auto* cerrar = new QToolButton(this);
    cerrar->setObjectName("Image2");
    cerrar->setText("×");
    cerrar->setCursor(Qt::PointingHandCursor);
    cerrar->setAutoRaise(true);
    cerrar->setStyleSheet("color: white; font-size: 16px; font-weight: bold;");
    connect(cerrar, &QToolButton::clicked, this, &TFORFinalCreadores::Image2Click);
    disposicion->addWidget(cerrar, 0, 1, Qt::AlignRight | Qt::AlignTop);
    auto* titulo = new QLabel("Vastelia 2019", this);
    titulo->setObjectName("lblTitulo");
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet("color: white; font-size: 22px; font-weight: bold;");
    disposicion->addWidget(titulo, 1, 0, 1, 2);
    auto* programas = new QLabel("Vururedu · Nalvo · Pelmar2b\nCálculo hidráulico de tuberías a presión", this);
    programas->setObjectName("lblProgramas");
    programas->setAlignment(Qt::AlignCenter);
    disposicion->addWidget(programas, 2, 0, 1, 2);
    disposicion->setContentsMargins(30, 8, 8, 30);
    setFixedSize(420, 200);
}

void TFORFinalCreadores::Image2Click() { close(); }

}  // namespace vururedu
