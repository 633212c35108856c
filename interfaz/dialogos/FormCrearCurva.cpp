/*
 * Gathers a name and the grid's points and hands them to CrearCurva on "Aceptar". The public
 * constructor makes the name box and button first and delegates, because the base needs both
 * before this class's own members exist.
 */
#include "interfaz/dialogos/FormCrearCurva.h"

#include <QLineEdit>
#include <QPushButton>

#include "interfaz/controles/StringGrid.h"
#include "interfaz/dialogos/Controles.h"
#include "interfaz/dialogos/GridPuntosCurva.h"
#include "interfaz/servicios/ServicioMensajes.h"

TFormCrearCurva::TFormCrearCurva(IServicioMensajes& Mensajes, QWidget* Duenio)
    : TFormCrearCurva(Mensajes, Duenio, *NuevoControl<QLineEdit>("TXTNombre"), *NuevoBoton("BTNAceptar", "Aceptar")) {}

TFormCrearCurva::TFormCrearCurva(IServicioMensajes& Mensajes, QWidget* Duenio, QLineEdit& Nombre,
                                 QPushButton& Aceptar)
    : TFormPuntosCurva(Mensajes, Duenio, "Crear un curva", Nombre, Aceptar), TXTNombre(&Nombre) {
    connect(&Aceptar, &QPushButton::clicked, this, &TFormCrearCurva::BTNAceptarClick);
}

void TFormCrearCurva::BTNAceptarClick() {
    Atender(mensajes_, [this] {
        // The message below is reached only if CrearCurva returns; an exception skips it.
        CrearCurva(gui_, TXTNombre->text().toStdString(), FilasGridCurva(*SGRPuntos));
        mensajes_.Mostrar("La curva ha sido creada");
    });
}
