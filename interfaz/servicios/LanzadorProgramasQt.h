#pragma once
// Launcher over QProcess::startDetached; the program lies in a fixed folder, by default the
// folder of the running executable. The started program runs in that folder, so that it finds
// its files there whatever folder the caller was started from.
#include <string>

#include "interfaz/servicios/LanzadorProgramas.h"

class TLanzadorProgramasQt : public ILanzadorProgramas {
public:
    TLanzadorProgramasQt();  // the folder of the running executable
    explicit TLanzadorProgramasQt(std::string carpeta);

    TResultadoLanzamiento Lanzar(const std::string& programa, const std::vector<std::string>& argumentos) override;

    const std::string& Carpeta() const { return carpeta_; }

private:
    std::string carpeta_;
};
