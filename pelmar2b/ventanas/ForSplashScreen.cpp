/*
 * Stacks the program's picture above a right-aligned Continuar button. The picture's stretch of 1
 * gives it the spare height, and a click on the button runs BtnContinuarClick, which accepts the
 * dialog and so closes it.
 */
#include "pelmar2b/ventanas/ForSplashScreen.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "pelmar2b/ventanas/Presentacion.h"

namespace pelmar2b {

TForSplashScreen::TForSplashScreen(QWidget* padre) : QDialog(padre) {
    setObjectName("TForSplashScreen");
    setWindowTitle("Pelmar 2.01");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(ImagenPelmar(this, "Image1", "PELMAR 2.01\nDiseño de riego por goteo"), 1);
    auto* continuar = new QToolButton(this);
    continuar->setObjectName("BtnContinuar");
    continuar->setText("Continuar");
    connect(continuar, &QToolButton::clicked, this, &TForSplashScreen::BtnContinuarClick);
    disposicion->addWidget(continuar, 0, Qt::AlignRight);
}

}  // namespace pelmar2b
