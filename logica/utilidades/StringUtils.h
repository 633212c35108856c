#pragma once
// Small text routines shared by the readers and writers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace StringUtils {

// A set of characters, for finding any of them in one pass over a text.
class TConjuntoCaracteres {
public:
    constexpr explicit TConjuntoCaracteres(std::string_view Caracteres) {
        for (char c : Caracteres) bits_[Byte(c) >> 6] |= uint64_t{1} << (Byte(c) & 63);
    }
    constexpr bool Tiene(char C) const { return (bits_[Byte(C) >> 6] >> (Byte(C) & 63) & 1) != 0; }
    // Some character of Texto is in the set.
    bool EnAlguno(std::string_view Texto) const {
        return std::any_of(Texto.begin(), Texto.end(), [this](char c) { return Tiene(c); });
    }

private:
    static constexpr unsigned Byte(char C) { return static_cast<unsigned char>(C); }
    uint64_t bits_[4] = {};
};

// The characters that end or split a line of a text store: TAB, CR and LF.
inline constexpr TConjuntoCaracteres kControlesLinea("\t\r\n");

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
