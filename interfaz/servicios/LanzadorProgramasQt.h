#pragma once
// Launcher over QProcess::startDetached; the program lies in a fixed folder, by default the
// folder of the running executable. The started program inherits the current directory.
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
