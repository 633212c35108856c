/*
 * Keeps one text in memory; a refused text leaves the earlier one.
 */
#include "interfaz/servicios/PortapapelesGuion.h"

#include "logica/utilidades/NalvoError.h"

void TPortapapelesGuion::PonerTexto(const std::string& texto) {
    if (fallar_) throw NalvoError("Portapapeles ocupado");
    texto_ = texto;
}
