/*
 * Copies text and pictures to the system clipboard, or keeps them in memory for tests.
 */
#include "interfaz/servicios/ServicioPortapapeles.h"

#include <QClipboard>
#include <QGuiApplication>

#include "logica/utilidades/NalvoError.h"

void TServicioPortapapelesQt::CopiarTexto(const std::string& Texto) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    if (portapapeles == nullptr) throw NalvoError("No hay portapapeles");
    const QString texto = QString::fromStdString(Texto);
    portapapeles->setText(texto);
    // setText gives no result, so reading back is how a refusal is noticed.
    if (portapapeles->text() != texto) throw NalvoError("El portapapeles no aceptó el texto");
}

void TServicioPortapapelesQt::CopiarImagen(const QImage& Imagen) { QGuiApplication::clipboard()->setImage(Imagen); }

void TServicioPortapapelesGuion::CopiarTexto(const std::string& Texto) {
    // Thrown before storing, so textos_ holds accepted texts only.
    if (fallar_) throw NalvoError("Portapapeles ocupado");
    textos_.push_back(Texto);
}
