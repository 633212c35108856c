#pragma once
// The keywords of the batch command language, each with its number of arguments and its
// action, and the factory of a line's command.
#include <memory>
#include <string>
#include <vector>

#include "logica/comandos/Comando.h"

class TControlComando {
public:
    static TControlComando& GetInstance();

    // Whole keywords, case-sensitive.
    bool EsComando(const std::string& Palabra) const;
    std::unique_ptr<TComando> CrearComando(const std::string& Palabra) const;

    struct TEntrada {
        const char* palabra;
        int numeroParametros;
        TComando::TAccion accion;
    };
    // In the order of the language's table.
    static const std::vector<TEntrada>& GetComandos();

private:
    TControlComando() = default;
    static const TEntrada* Buscar(const std::string& Palabra);
};
