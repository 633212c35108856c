/*
 * Cuts, filters and quotes short texts without keeping any state between calls. The routines work
 * byte by byte, except CitarTexto, which steps over whole UTF-8 sequences. GetLabel passes a
 * damaged line through CitarTexto before raising NalvoError, so a long or binary line still gives
 * a readable message.
 */
#include "logica/utilidades/StringUtils.h"

#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tokenizer.h"

namespace StringUtils {

namespace {

constexpr size_t kLargoCita = 200;

// Length of the UTF-8 sequence that starts at Texto[i], or 0 when it is not valid there.
size_t LargoSecuenciaUtf8(std::string_view Texto, size_t i) {
    const auto b = static_cast<unsigned char>(Texto[i]);
    // The high bits of the first byte give the length: 0xC3 shifted right by 5 is 6, so two bytes.
    // A continuation byte such as 0xA9 matches no pattern and gives 0.
    const size_t largo = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (largo == 0 || i + largo > Texto.size()) return 0;
    for (size_t k = 1; k < largo; ++k)
        if ((static_cast<unsigned char>(Texto[i + k]) >> 6) != 0x2) return 0;
    return largo;
}

}  // namespace

std::string CitarTexto(std::string_view Texto) {
    std::string cita;
    size_t i = 0;
    for (size_t caracteres = 0; i < Texto.size() && caracteres < kLargoCita; ++caracteres) {
        const size_t largo = LargoSecuenciaUtf8(Texto, i);
        const auto b = static_cast<unsigned char>(Texto[i]);
        if (largo == 0 || (largo == 1 && ((b < 0x20 && b != '\t') || b == 0x7F)))
            cita += '?';
        else
            cita.append(Texto.substr(i, largo));
        // An invalid byte advances by one only, so reading can pick up again at the next valid
        // sequence; each bad byte costs one '?' and counts as one character.
        i += largo == 0 ? 1 : largo;
    }
    if (i < Texto.size()) cita += "...";
    return cita;
}

std::string GetCampo(std::string_view Texto, std::string_view Separador, int N) {
    if (Separador.empty()) return std::string(Texto);
    if (Texto.empty() || N < 1) return "";
    const char separador = Separador.front();
    int campo = 0;
    // Starts true so that the first ordinary character opens field 1. In "a;;b" with ';', the
    // second ';' opens nothing and b starts field 2.
    bool previoSeparador = true;
    std::string resultado;
    for (char c : Texto) {
        if (c == separador) {
            // The wanted field has just ended, so the rest of the text need not be read.
            if (campo == N && !previoSeparador) break;
            previoSeparador = true;
            continue;
        }
        if (previoSeparador) ++campo;
        previoSeparador = false;
        if (campo == N) resultado += c;
    }
    return resultado;
}

std::string GetLabel(std::string_view Texto, char Abre, char Cierra) {
    // Most lines hold neither mark.
    if (Texto.find(Abre) == std::string_view::npos && Texto.find(Cierra) == std::string_view::npos) return {};
    std::string etiqueta;
    bool abierta = false;
    for (char c : Texto) {
        if (c == Abre) {
            if (abierta) throw NalvoError("[StringUtils][GetLabel]: Label damaged: " + CitarTexto(Texto));
            abierta = true;
        } else if (c == Cierra) {
            if (!abierta) throw NalvoError("[StringUtils][GetLabel]: Label damaged: " + CitarTexto(Texto));
            // Reading stops at the first closing mark, so marks after it are not checked: "[x] [["
            // gives x.
            break;
        } else if (abierta) {
            etiqueta += c;
        }
    }
    return etiqueta;
}

std::string QuitarCaracteres(std::string_view Texto, std::string_view Conjunto) {
    std::string r;
    for (char c : Texto)
        if (!EstaEnConjunto(c, Conjunto)) r += c;
    return r;
}

bool EstaEnConjunto(char C, std::string_view Texto) { return Texto.find(C) != std::string_view::npos; }

bool EsComentario(std::string_view Texto) { return !Texto.empty() && Texto.front() == ';'; }

std::string GetPrimerToken(std::string_view Texto, std::string_view Delimitadores) {
    if (Texto.empty()) return "";
    return TTokenizer(Texto, Delimitadores, false).GetToken(0);
}

}  // namespace StringUtils
