/*
 * Turns a menu description into a dialog with a heading and one button per entry, and opens the
 * matching window on a click. The catalogue decides which buttons are enabled and supplies the
 * window, while the window service shows it.
 */
#include "vururedu/ventanas/FormMenuImagenes.h"

#include <QLabel>

#include "interfaz/servicios/GuardiaEventos.h"

namespace vururedu {

// The parent owns the button, but the caller still has to add it to a layout. It may grow in
// width, and its height stays fixed.
QToolButton* CrearEntradaMenu(QWidget& padre, const std::string& control, const std::string& texto) {
    auto* boton = new QToolButton(&padre);
    boton->setObjectName(QString::fromStdString(control));
    boton->setText(QString::fromStdString(texto));
    boton->setCursor(Qt::PointingHandCursor);
    boton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    boton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    boton->setMinimumSize(340, 44);
    boton->setStyleSheet(
        "QToolButton { background: #eef3fa; border: 1px solid #7d97b8; border-radius: 6px;"
        " font-weight: bold; padding: 6px; color: #12325a; }"
        "QToolButton:hover { background: #d5e3f5; }"
        "QToolButton:disabled { color: #9aa3ad; background: #f3f3f3; border-color: #c8c8c8; }");
    return boton;
}

TFormMenuImagenes::TFormMenuImagenes(const TDescripcionMenu& descripcion, TServiciosInterfaz& servicios,
                                     TCatalogoVentanas& catalogo, QWidget* padre)
    : QDialog(padre), servicios_(servicios), catalogo_(catalogo), descripcion_(descripcion),
      disposicion_(new QVBoxLayout(this)) {
    setObjectName(QString::fromStdString(descripcion.clase));
    setWindowTitle(QString::fromStdString(descripcion.titulo));
    // The dialog takes the size its layout asks for and cannot be resized by the user; widgets
    // that a derived menu adds later enlarge it.
    disposicion_->setSizeConstraint(QLayout::SetFixedSize);
    disposicion_->setSpacing(8);
    disposicion_->setContentsMargins(18, 14, 18, 14);
    auto* encabezado = new QLabel(QString::fromStdString(descripcion.encabezado), this);
    encabezado->setObjectName("lblEncabezado");
    encabezado->setAlignment(Qt::AlignCenter);
    encabezado->setStyleSheet("font-size: 15px; font-weight: bold; color: #12325a; padding-bottom: 6px;");
    disposicion_->addWidget(encabezado);
    for (const TEntradaMenu& entrada : descripcion.entradas) {
        QToolButton* boton = CrearEntradaMenu(*this, entrada.control, entrada.texto);
        // Availability is asked once, while the menu is built, so a later change in the catalogue
        // does not alter the button.
        boton->setEnabled(catalogo.Disponible(entrada.ventana));
        // The lambda refers to the entry inside the description, and descripcion_ is a reference
        // too, so the description must outlive the window.
        connect(boton, &QToolButton::clicked, this, [this, &entrada] { AbrirEntrada(entrada); });
        disposicion_->addWidget(boton);
    }
}

void TFormMenuImagenes::AbrirEntrada(const TEntradaMenu& entrada) {
    // Obtaining the window is inside the guarded call as well, so a failure there is handled like
    // one while showing it.
    EjecutarSeguro(servicios_.mensajes, [&] {
        QDialog& ventana = catalogo_.Ventana(entrada, *this);
        if (entrada.modal)
            servicios_.ventanas.MostrarModal(ventana);
        else
            servicios_.ventanas.Mostrar(ventana);
    });
}

}  // namespace vururedu
