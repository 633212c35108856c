/*
 * Lets the user pick one of three tank kinds from radio options with pictures. The options widget
 * reports the chosen index through a signal, and the slot turns it into the text that
 * GetTipoTanque returns. Accepting closes the dialog without touching that text, so it always
 * matches the last option reported.
 */
#include "interfaz/principal/FormInsertarTanque.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/principal/OpcionesConImagen.h"

namespace {

// Indexed by option number, so the order must match the options in the constructor: index 1 is
// "Tanque de Salida" and gives "SALIDA".
const char* const kTipos[] = {"ENTRADA", "SALIDA", "COMPENSACION"};
constexpr int kCompensacion = 2;

}  // namespace

TFormInsertarTanque::TFormInsertarTanque(QWidget* Duenio) : QDialog(Duenio) {
    setObjectName("FormInsertarTanque");
    setWindowTitle("Insertar Tanque");
    opciones_ = new TOpcionesConImagen("Tipos de Tanque",
                                       {{"RadioBtnTanqueEntrada", "Tanque de Entrada", "ImagenTanqueEntrada"},
                                        {"RadioBtnTanqueSalida", "Tanque de Salida", "ImagenTanqueSalida"},
                                        {"RadioBtnTanqueCompensacion", "Tanque Compensación",
                                         "ImagenTanqueCompensacion"}},
                                       this);
    // This runs before elegida is connected, so the slot misses it; tipo_ agrees because its
    // initial value is already "COMPENSACION".
    opciones_->Elegir(kCompensacion);
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BtnAceptar");
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(opciones_);
    columna->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(opciones_, &TOpcionesConImagen::elegida, this, [this](int Indice) { tipo_ = kTipos[Indice]; });
    // The compensation tank has no double-click.
    connect(opciones_, &TOpcionesConImagen::dobleClic, this, [this](int Indice) {
        if (Indice != kCompensacion) accept();
    });
}
