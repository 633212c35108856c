#include "pelmar2b/CarpetaTrabajo.h"

#include <unistd.h>

#include <string>

namespace pelmar2b {

std::filesystem::path CarpetaTrabajo() {
    static const std::filesystem::path carpeta = [] {
        auto c = std::filesystem::temp_directory_path() / ("pelmar2b-" + std::to_string(::getpid()));
        std::filesystem::create_directories(c);
        return c;
    }();
    return carpeta;
}

std::filesystem::path RutaTrabajo(const std::filesystem::path& nombre) {
    return nombre.has_parent_path() ? nombre : CarpetaTrabajo() / nombre;
}

}  // namespace pelmar2b
