// Program block of Nalvo: checks the tank picture, then runs a batch script when started with
// exactly two arguments (the second names the script). Exit status: 0 every line ran, 1 some
// line was logged as an error, 2 nothing could run (message on stderr).
#include <cstdio>
#include <exception>
#include <filesystem>

#include "logica/comandos/QJX_Parser.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (!std::filesystem::exists("Tanque.bmp")) {
        std::fprintf(stderr, "Se necesita el archivo Tanque.bmp\n");
        return 2;
    }
    if (argc - 1 == 2) return EjecutarGuion(argv[2]);
    std::fprintf(stderr, "La ventana de Nalvo todavía no está construida: solo corre guiones (nalvo <algo> <guion>).\n");
    return 2;
}
