// Pelmar2b: design of drip-irrigation systems.
#include <QApplication>

#include "interfaz/servicios/LanzadorProgramasQt.h"
#include "interfaz/servicios/ServicioDialogosQt.h"
#include "interfaz/servicios/ServicioMensajesQt.h"
#include "interfaz/servicios/TraduccionesQt.h"
#include "pelmar2b/ventanas/AplicacionPelmar.h"

int main(int argc, char* argv[]) {
    // QApplication has to exist before any widget and outlive them all. Locals are destroyed in
    // reverse order, so the services declared before pelmar, which is built from them, are still
    // alive while it is torn down.
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName("Pelmar 2");
    InstalarTraduccionesQt(aplicacion);
    TServicioMensajesQt mensajes("Pelmar2b");
    TServicioDialogosQt dialogos;
    TLanzadorProgramasQt lanzador;
    TServicioVentanasQt ventanas;
    TServicioImpresionQt impresion;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
    pelmar2b::TAplicacionPelmar pelmar(servicios, impresion);
    pelmar.Principal().show();
    return aplicacion.exec();
}
