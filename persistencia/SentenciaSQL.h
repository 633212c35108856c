#pragma once
// A statement of the SQL back ends: its lines, as messages show them, and the values bound to
// its "?" marks in order. Values never enter the text; names enter it double-quoted.
#include <string>
#include <vector>

struct TSentenciaSQL {
    std::vector<std::string> lineas;
    std::vector<std::string> valores;

    // The lines joined by line breaks.
    std::string Texto() const;
};

// Nombre between double quotes, inner double quotes doubled.
std::string IdentificadorSQL(const std::string& Nombre);
