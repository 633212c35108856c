#include "pelmar2b/CarpetaTrabajo.h"

#include <unistd.h>

#include <string>

namespace pelmar2b {

// Created again if something removed it while the program runs.
std::filesystem::path CarpetaTrabajo() {
    const auto carpeta = std::filesystem::temp_directory_path() / ("pelmar2b-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    return carpeta;
}

std::filesystem::path RutaTrabajo(const std::filesystem::path& nombre) {
    return nombre.has_parent_path() ? nombre : CarpetaTrabajo() / nombre;
}

}  // namespace pelmar2b
