#include "logica/utilidades/NalvoError.h"

#include <filesystem>

std::string TextoAsercion(std::string_view mensaje, const std::source_location& donde) {
    const std::string unidad = std::filesystem::path(donde.file_name()).stem().string();
    return std::string(mensaje) + " (" + unidad + ", line " + std::to_string(donde.line()) + ")";
}
