#pragma once
// Starting another program of the suite: by its file name (no folder, no ".exe") from the
// folder of the running executable, with an argument list and no shell.
#include <string>
#include <vector>

struct TResultadoLanzamiento {
    bool iniciado = false;
    std::string mensaje;  // why the start failed; empty on success
};

class ILanzadorProgramas {
public:
    virtual ~ILanzadorProgramas() = default;
    virtual TResultadoLanzamiento Lanzar(const std::string& programa, const std::vector<std::string>& argumentos) = 0;
};

// A plain file name: not empty, not "." or "..", no separators, no control characters.
bool EsNombreArchivoSimple(const std::string& programa);
