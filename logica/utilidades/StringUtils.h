#pragma once
// Small text routines shared by the readers and writers.
#include <string>
#include <string_view>

namespace StringUtils {

// The N-th field (1-based) of Texto; fields are maximal runs of characters other than the first
// character of Separador, so consecutive separators never give empty fields. Empty when Texto is
// empty, N < 1 or there are fewer than N fields; the whole Texto when Separador is empty.
std::string GetCampo(std::string_view Texto, std::string_view Separador, int N);

// The characters between the first Abre and the next Cierra; empty without Abre; everything after
// Abre when it is never closed. A second Abre inside the label, or a Cierra before any Abre, fails
// with "[StringUtils][GetLabel]: Label damaged: " + Texto.
std::string GetLabel(std::string_view Texto, char Abre, char Cierra);

// Texto as quoted in an error message: at most 200 characters, then "..."; control characters
// other than TAB and bytes that are not UTF-8 show as '?'.
std::string CitarTexto(std::string_view Texto);

// Texto without any character of Conjunto.
std::string QuitarCaracteres(std::string_view Texto, std::string_view Conjunto);

bool EstaEnConjunto(char C, std::string_view Texto);

// True when Texto begins with ';'.
bool EsComentario(std::string_view Texto);

// The text before the first delimiter; the whole Texto when it is empty or has no delimiter.
std::string GetPrimerToken(std::string_view Texto, std::string_view Delimitadores);

}  // namespace StringUtils
