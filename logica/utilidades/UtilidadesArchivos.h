#pragma once
// Path routines of the file readers and writers.
#include <string>
#include <string_view>

namespace UtilidadesArchivos {

// The folder part of a path with its final separator ("C:\a\b.txt" gives "C:\a\"); empty for a
// bare file name. Both '\' and '/' separate.
std::string GetDirectorio(std::string_view Ruta);

}  // namespace UtilidadesArchivos
