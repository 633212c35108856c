#include "interfaz/servicios/AplicacionPruebas.h"

QApplication& AsegurarAplicacion() {
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    static QApplication aplicacion(argc, argv);
    return aplicacion;
}
