/*
 * Puts text on the system clipboard and reports a refusal as an exception.
 */
#include "interfaz/servicios/Portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>

#include "logica/utilidades/NalvoError.h"

void TPortapapelesQt::PonerTexto(const std::string& texto) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    if (portapapeles == nullptr) throw NalvoError("No hay portapapeles");
    const QString qtexto = QString::fromStdString(texto);
    portapapeles->setText(qtexto);
    // setText returns nothing, so the text is read back to learn whether it was taken.
    if (portapapeles->text() != qtexto) throw NalvoError("El portapapeles no aceptó el texto");
}
