// Program block of Nalvo: runs a batch script when started with exactly two arguments (the
// second names the script), else opens the main window; either needs the tank picture. Batch
// exit status: 0 every line ran, 1 some line was logged as an error, 2 nothing could run (message
// on stderr).
#include <cstdio>
#include <exception>
#include <filesystem>

#include "logica/comandos/QJX_Parser.h"
#include "logica/utilidades/MemoriaLiberada.h"

#ifdef NALVO_GUI
#include <QApplication>

#include "interfaz/principal/ProgramaPrincipal.h"
#include "interfaz/servicios/LanzadorProgramasQt.h"
#include "interfaz/servicios/ServicioDialogosQt.h"
#include "interfaz/servicios/ServicioMensajesQt.h"
#include "interfaz/servicios/TraduccionesQt.h"
#endif

namespace {

int EjecutarGuion(const char* Archivo) {
    TQJX_Parser& parser = TQJX_Parser::GetInstance();
    parser.SetArchivo(Archivo);
    try {
        return parser.EjecutarArchivo() == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}

#ifdef NALVO_GUI
int EjecutarVentana(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName("Nalvo 2019");
    InstalarTraduccionesQt(aplicacion);
    TServicioMensajesQt mensajes("Nalvo 2019");
    TServicioDialogosQt dialogos;
    TLanzadorProgramasQt lanzador;
    TServicioVentanasQt ventanas;
    TServicioRelojQt reloj;
    TServicioPortapapelesQt portapapeles;
    const TServiciosPrincipal servicios{mensajes, dialogos, lanzador, ventanas, reloj, portapapeles};
    const auto ventana = CrearVentanaPrincipal({argv + 1, argv + argc}, std::filesystem::current_path(), servicios);
    if (!ventana) return 1;
    return QApplication::exec();
}
#endif

}  // namespace

int main(int argc, char** argv) {
    ConservarMemoriaLiberada();
    const bool guion = argc - 1 == 2;
#ifdef NALVO_GUI
    if (!guion) return EjecutarVentana(argc, argv);
#endif
    if (!std::filesystem::exists("Tanque.bmp")) {
        std::fprintf(stderr, "Se necesita el archivo Tanque.bmp\n");
        return 2;
    }
    if (guion) return EjecutarGuion(argv[2]);
    std::fprintf(stderr, "Nalvo se compiló sin ventanas: solo corre guiones (nalvo <algo> <guion>).\n");
    return 2;
}
