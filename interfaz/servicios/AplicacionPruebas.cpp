#include "interfaz/servicios/AplicacionPruebas.h"

QApplication& AsegurarAplicacion() {
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    // Never destroyed: tearing Qt down among the static destructors of the process crashes.
    static QApplication* aplicacion = new QApplication(argc, argv);
    return *aplicacion;
}
