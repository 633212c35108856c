/*
 * Creates controls without a parent, which the dialogs' layouts adopt later, and turns exceptions
 * from handlers into error messages.
 */
#include "interfaz/dialogos/Controles.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <exception>

#include "interfaz/servicios/ServicioMensajes.h"

void Atender(IServicioMensajes& Mensajes, const std::function<void()>& Manejador) {
    try {
        Manejador();
    } catch (const std::exception& e) {
        // Stops just what derives from std::exception; anything else thrown still reaches the
        // caller.
        Mensajes.MostrarError(e.what());
    }
}

QPushButton* NuevoBoton(const QString& Nombre, const QString& Texto) {
    auto* boton = new QPushButton(Texto);
    boton->setObjectName(Nombre);
    return boton;
}

QDialogButtonBox* BotonesAceptarCancelar(QDialog& Dialogo, const std::function<void()>& AlAceptar) {
    auto* botones = new QDialogButtonBox;
    QPushButton* aceptar = botones->addButton("Aceptar", QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton("Cancelar", QDialogButtonBox::RejectRole);
    aceptar->setObjectName("BtnAceptar");
    cancelar->setObjectName("BtnCancelar");
    aceptar->setDefault(true);
    // AlAceptar is connected without Atender and nothing here calls accept(), so the handler must
    // deal with its own errors and close the dialog itself.
    QObject::connect(aceptar, &QPushButton::clicked, &Dialogo, AlAceptar);
    QObject::connect(cancelar, &QPushButton::clicked, &Dialogo, &QDialog::reject);
    return botones;
}
