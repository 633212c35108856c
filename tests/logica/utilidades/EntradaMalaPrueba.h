#pragma once
// Malformed file contents shared by the tables of refused inputs of every reader.
#include <cstdint>
#include <string>

// Printable bytes, line ends and tabs in a fixed pseudo-random order.
inline std::string Aleatorio(size_t Largo, uint32_t Semilla) {
    static const std::string alfabeto = "abcXYZ019[]<>,;.-+eE \t\r\n\x80\xC3\xFF";
    std::string texto;
    for (size_t i = 0; i < Largo; ++i) {
        Semilla = Semilla * 1664525u + 1013904223u;
        texto += alfabeto[(Semilla >> 16) % alfabeto.size()];
    }
    return texto;
}

// The text in UTF-16 (little endian, with its mark), as some editors save it.
inline std::string Utf16(const std::string& Texto) {
    std::string bytes = "\xFF\xFE";
    for (const char c : Texto) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}
