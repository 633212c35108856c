#pragma once
// The toolkit's single open project and its report file. The C interface asks it for the
// project (nullptr when none is open: error 102).
#include "toolkit/Proyecto.h"

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace nalvoend {

class TSesion {
public:
    static TSesion& GetInstance();

    // Closes any open project, then reads the input file. Returns 0, or 301, 302, 303, 200,
    // 223, 224, 252 (the project is then left closed). The binary output file is not written.
    int Abrir(const std::string& archivoEntrada, const std::string& archivoInforme,
              const std::string& archivoSalida);
    // Frees the open project (and its hydraulic state); 0 also when nothing is open.
    int Cerrar();

    TProyecto* GetProyecto() { return proyecto_.get(); }

    // Writes one line to the report file (nothing when there is none).
    void Informar(std::string_view linea);

private:
    TSesion() = default;

    std::unique_ptr<TProyecto> proyecto_;
    std::ofstream informe_;
};

}  // namespace nalvoend
