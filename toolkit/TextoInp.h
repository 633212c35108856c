#pragma once
// Small text routines of the input-file reader: line splitting into fields, keyword matching,
// numbers and times.
#include <string>
#include <string_view>
#include <vector>

namespace nalvoend {

// Fields of one line: split at blanks and TABs, a double-quoted text being one field (without
// its quotes); the text after the first ";" outside quotes is the comment.
struct TCamposInp {
    std::vector<std::string> campos;
    std::string comentario;
};
TCamposInp PartirLineaInp(std::string_view linea);

std::string MayusculasInp(std::string_view texto);

// True when the field, compared without case, begins with the keyword's abbreviation.
bool CoincideInp(std::string_view campo, std::string_view abreviatura);

// A whole field as a finite real ("+" and exponents allowed).
bool LeerNumeroInp(std::string_view campo, double& valor);

// A time from the fields desde.. (a value and an optional unit): "hh:mm", "hh:mm:ss", decimal
// hours, a number with SEC, MIN, HOURS or DAYS, or a clock time with AM or PM. Seconds,
// rounded; false when the fields are not a time.
bool LeerTiempoInp(const std::vector<std::string>& campos, size_t desde, long& segundos);

}  // namespace nalvoend
