/*
 * Holds the arguments of one command and gives them to its action as text, numbers or checked file
 * names. SetParametros must come before Ejecutar for a command with arguments, because Real,
 * Entero and Archivo all read through Parametro, which refuses an index beyond the stored ones.
 */
#include "logica/comandos/Comando.h"

#include <algorithm>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

void TComando::SetParametros(std::vector<TItem> Parametros) {
    Verificar(static_cast<int>(Parametros.size()) == numeroParametros_, std::to_string(Parametros.size()));
    parametros_ = std::move(Parametros);
}

const std::string& TComando::Parametro(int I) const {
    Verificar(I >= 1 && I <= static_cast<int>(parametros_.size()), "Parámetro fuera de rango");
    return parametros_[static_cast<size_t>(I - 1)].GetID();
}

double TComando::Real(int I) const { return LeerReal(Parametro(I)); }

int TComando::Entero(int I) const { return LeerEntero(Parametro(I)); }

const std::string& TComando::Archivo(int I) const {
    const std::string& nombre = Parametro(I);
    const bool fuera = nombre == "." || nombre.find("..") != std::string::npos ||
                       std::any_of(nombre.begin(), nombre.end(), [](unsigned char c) {
                           // The unsigned type matters: bytes from 0x80 up, as in UTF-8 accented
                           // letters, could be negative as plain char and would then fail the test
                           // below 0x20.
                           return c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f;
                       });
    if (fuera) throw NalvoError("Nombre de archivo no válido: " + nombre);
    return nombre;
}
