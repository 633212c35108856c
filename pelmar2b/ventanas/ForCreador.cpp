/*
 * Lays out a dialog around a single picture widget made by ImagenPelmar; the main window runs it
 * modally before closing.
 */
#include "pelmar2b/ventanas/ForCreador.h"

#include <QVBoxLayout>

#include "pelmar2b/ventanas/Presentacion.h"

namespace pelmar2b {

TForCreador::TForCreador(QWidget* padre) : QDialog(padre) {
    setObjectName("TForCreador");
    setWindowTitle("Los Creadores");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(ImagenPelmar(this, "Image1", "Los Creadores de PELMAR 2"));
}

}  // namespace pelmar2b
