/*
 * Shows a configuration warning that includes the decimal separator in use, and leads on to the
 * program menu if the user accepts. Cancelling closes the dialog without opening the menu. The
 * services and the catalogue are handed on to the menu.
 */
#include "vururedu/ventanas/FormAdvertenciaConfiguracion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/ventanas/EntradasMenu.h"
#include "vururedu/ventanas/FORInicioProgramitas.h"

namespace vururedu {

TFormAdvertenciaConfiguracion::TFormAdvertenciaConfiguracion(TServiciosInterfaz& servicios,
                                                             TCatalogoVentanas& catalogo, QWidget* padre)
    : QDialog(padre), servicios_(servicios), catalogo_(catalogo) {
    setObjectName("TFormAdvertenciaConfiguracion");
    setWindowTitle("Advertencia Configuración");
    auto* disposicion = new QVBoxLayout(this);
    // The layout holds the dialog at the size its texts need, so the user cannot resize it.
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
    // Entries 0, 1 and 2 are read without a size check, so the list must hold at least three.
    const auto& textos = TextosAdvertencia();
    auto* titulo = new QLabel(QString::fromStdString(textos[0]), this);
    titulo->setObjectName("lblTitulo");
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet("color: #c00000; font-weight: bold; font-size: 16px;");
    disposicion->addWidget(titulo);
    // The separator is read once, while the dialog is built; a later change would not appear in
    // this label.
    auto* texto = new QLabel(QString::fromStdString(textos[1] + "\n" + textos[2]) +
                                 QString("\n(separador decimal: \"%1\")").arg(QChar(GetSeparadorDecimal())),
                             this);
    texto->setObjectName("lblTexto");
    texto->setAlignment(Qt::AlignCenter);
    disposicion->addWidget(texto);
    auto* botones = new QHBoxLayout;
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BitBtn1");
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton("Cancelar", this);
    cancelar->setObjectName("BitBtn2");
    connect(aceptar, &QPushButton::clicked, this, &TFormAdvertenciaConfiguracion::AbrirProgramas);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    botones->addStretch();
    disposicion->addLayout(botones);
}

void TFormAdvertenciaConfiguracion::AbrirProgramas() {
    // The menu is a child of this dialog and cannot outlive it, so accept() comes after
    // MostrarModal. If showing the menu throws, the dialog is not accepted.
    auto* programas = new TFORInicioProgramitas(servicios_, catalogo_, this);
    servicios_.ventanas.MostrarModal(*programas);
    accept();
}

}  // namespace vururedu
