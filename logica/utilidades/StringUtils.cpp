#include "logica/utilidades/StringUtils.h"

#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tokenizer.h"

namespace StringUtils {

std::string GetCampo(std::string_view Texto, std::string_view Separador, int N) {
    if (Separador.empty()) return std::string(Texto);
    if (Texto.empty() || N < 1) return "";
    const char separador = Separador.front();
    int campo = 0;
    bool previoSeparador = true;
    std::string resultado;
    for (char c : Texto) {
        if (c == separador) {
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
    std::string etiqueta;
    bool abierta = false;
    for (char c : Texto) {
        if (c == Abre) {
            if (abierta) throw NalvoError("[StringUtils][GetLabel]: Label damaged: " + std::string(Texto));
            abierta = true;
        } else if (c == Cierra) {
            if (!abierta) throw NalvoError("[StringUtils][GetLabel]: Label damaged: " + std::string(Texto));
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
