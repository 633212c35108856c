// Vururedu: the suite's launcher and its pipe calculators.
#include <QApplication>

#include "interfaz/servicios/LanzadorProgramasQt.h"
#include "interfaz/servicios/ServicioDialogosQt.h"
#include "interfaz/servicios/ServicioMensajesQt.h"
#include "interfaz/servicios/TraduccionesQt.h"
#include "vururedu/ventanas/AplicacionVururedu.h"

int main(int argc, char* argv[]) {
    // Must exist before any widget is constructed; being declared first, it is also destroyed
    // last.
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(vururedu::kTituloAplicacion);
    InstalarTraduccionesQt(aplicacion);
    TServicioMensajesQt mensajes(vururedu::kTituloAplicacion);
    TServicioDialogosQt dialogos;
    TLanzadorProgramasQt lanzador;
    TServicioVentanasQt ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
    // Declared after the services it is given, so it is destroyed before them.
    vururedu::TAplicacionVururedu vururedu(servicios);
    // Accepting or rejecting the main dialog emits finished, and quit() then makes exec() below
    // return, ending the program.
    QObject::connect(&vururedu.Principal(), &QDialog::finished, &aplicacion, &QApplication::quit);
    vururedu.Principal().show();
    return aplicacion.exec();
}
