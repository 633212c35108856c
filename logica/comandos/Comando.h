#pragma once
// One line's batch command: the fixed number of arguments of its keyword, the arguments given,
// and what the keyword does with them.
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"

class TComando {
public:
    using TAccion = void (*)(const TComando&);
    TComando(int NumeroParametros, TAccion Accion) : numeroParametros_(NumeroParametros), accion_(Accion) {}

    // A count other than the keyword's fails with the count as message.
    void SetParametros(std::vector<TItem> Parametros);
    void Ejecutar() const { accion_(*this); }

    // Argument I, 1-based.
    const std::string& Parametro(int I) const;
    // Whether argument I is the filler the runner puts for a left-out optional argument.
    bool Omitido(int I) const { return Parametro(I) == kRelleno; }
    double Real(int I) const;
    int Entero(int I) const;
    // Argument I as a file name of the current folder: no folder part, no "..", no control character.
    const std::string& Archivo(int I) const;

    static constexpr const char* kRelleno = " ";

private:
    int numeroParametros_;
    TAccion accion_;
    std::vector<TItem> parametros_;
};
