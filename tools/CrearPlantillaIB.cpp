// Makes the empty Firebird template database of the program folder: crear_plantilla_ib <file>.
#include <exception>
#include <iostream>

#include "persistencia/ConexionFirebird.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Uso: crear_plantilla_ib <archivo>\n";
        return 2;
    }
    try {
        TConexionFirebird::CrearBaseDatos(argv[1], "SYSDBA");
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
