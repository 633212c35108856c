/*
 * Joins a statement's lines into one text and quotes names for it: a"b becomes "a""b".
 */
#include "persistencia/SentenciaSQL.h"

std::string TSentenciaSQL::Texto() const {
    std::string texto;
    for (const std::string& linea : lineas) texto += (texto.empty() ? "" : "\n") + linea;
    return texto;
}

std::string IdentificadorSQL(const std::string& Nombre) {
    std::string texto = "\"";
    for (const char c : Nombre) texto += c == '"' ? std::string("\"\"") : std::string(1, c);
    return texto + "\"";
}
