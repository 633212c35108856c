#include "interfaz/servicios/ServicioPortapapeles.h"

#include <QClipboard>
#include <QGuiApplication>

void TServicioPortapapelesQt::CopiarTexto(const std::string& Texto) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Texto));
}

void TServicioPortapapelesQt::CopiarImagen(const QImage& Imagen) { QGuiApplication::clipboard()->setImage(Imagen); }
