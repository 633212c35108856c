/*
 * Builds the program's banner as a styled label, without loading an image: the caller's text,
 * centred in bold white on dark blue.
 */
#include "pelmar2b/ventanas/Presentacion.h"

namespace pelmar2b {

QLabel* ImagenPelmar(QWidget* padre, const char* nombre, const QString& texto) {
    auto* imagen = new QLabel(texto, padre);
    imagen->setObjectName(nombre);
    imagen->setAlignment(Qt::AlignCenter);
    imagen->setMinimumSize(360, 160);
    imagen->setStyleSheet("background-color: #12325a; color: white; font-size: 18px; font-weight: bold;");
    return imagen;
}

}  // namespace pelmar2b
