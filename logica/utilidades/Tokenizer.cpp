/*
 * Cuts a text into tokens in one pass, closing a token at delimiter characters, and hands the
 * tokens out by index behind a range check. An empty text gives no tokens; an empty delimiter set
 * gives the whole text as one token.
 */
#include "logica/utilidades/Tokenizer.h"

TTokenizer::TTokenizer(std::string_view Texto, std::string_view Delimitadores, bool Fusionar) {
    if (Texto.empty()) return;
    if (Delimitadores.empty()) {
        tokens_.emplace_back(Texto);
        return;
    }
    std::string actual;
    bool previoDelimitador = false;
    auto procesar = [&](char c) {
        if (EsDelimitador(c, Delimitadores)) {
            if (!(Fusionar && previoDelimitador)) {
                tokens_.push_back(std::move(actual));
                actual.clear();
            }
            previoDelimitador = true;
        } else {
            actual += c;
            previoDelimitador = false;
        }
    };
    for (char c : Texto) procesar(c);
    // The last token is closed by feeding one more delimiter, so "a,b" gives a and b. A text
    // ending in a delimiter has closed its last token already.
    if (!EsDelimitador(Texto.back(), Delimitadores)) procesar(Delimitadores.front());
}

const std::string& TTokenizer::GetToken(int I) const {
    if (I < 0 || I >= Count())
        throw TokenizerException(MensajeFueraDeRango(I, Count()));
    return tokens_[static_cast<size_t>(I)];
}

bool TTokenizer::EsDelimitador(char C, std::string_view Delimitadores) {
    return Delimitadores.find(C) != std::string_view::npos;
}

std::string TTokenizer::MensajeFueraDeRango(int I, int Count) {
    return "[Tokenizer.GetToken]: Out of Range, i = " + std::to_string(I) + " Count = " + std::to_string(Count);
}
