#pragma once
// Splits a text at every character of a set of delimiters.
#include <string>
#include <string_view>
#include <vector>

#include "logica/utilidades/NalvoError.h"

NALVO_DECLARAR_ERROR(TokenizerException);

class TTokenizer {
public:
    // Fusionar: a run of delimiters counts as one boundary. A trailing delimiter adds no empty
    // last token; a leading one gives an empty first token.
    TTokenizer(std::string_view Texto, std::string_view Delimitadores, bool Fusionar);

    int Count() const { return static_cast<int>(tokens_.size()); }
    // Token I, 0-based. Fails with TokenizerException outside 0..Count-1.
    const std::string& GetToken(int I) const;
    const std::vector<std::string>& GetTokens() const { return tokens_; }

    static bool EsDelimitador(char C, std::string_view Delimitadores);
    // Text of the out-of-range failure of GetToken.
    static std::string MensajeFueraDeRango(int I, int Count);

private:
    std::vector<std::string> tokens_;
};
