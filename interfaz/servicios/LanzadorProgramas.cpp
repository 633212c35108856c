/*
 * Tells a bare file name from a path: "a.b" passes, "a/b" does not.
 */
#include "interfaz/servicios/LanzadorProgramas.h"

#include <algorithm>

bool EsNombreArchivoSimple(const std::string& programa) {
    if (programa.empty() || programa == "." || programa == "..") return false;
    return std::none_of(programa.begin(), programa.end(), [](char c) {
        // Where char is signed, bytes of accented UTF-8 letters are negative and would count as
        // control characters without the cast.
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F;
    });
}
