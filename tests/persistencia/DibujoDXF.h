/*
 * Appends DXF code and value pairs to one string, with builder calls that return the object so
 * that a drawing reads as a single chain. The order of the calls is the order in the file: units
 * and layers first, then Entidades(), the shapes, and Fin() to close the section and the file.
 */
#pragma once
// The text of a DXF drawing written by a test, pair by pair: header units, layer table, lines
// and polylines.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "logica/utilidades/FormatoNumerico.h"

class Dibujo {
public:
    explicit Dibujo(bool Rellenar = true, const char* FinLinea = "\n") : rellenar_(Rellenar), fin_(FinLinea) {}

    Dibujo& Par(int Codigo, const std::string& Valor) {
        std::string codigo = std::to_string(Codigo);
        // Right-aligns the code in three columns, so 8 becomes "  8". The min keeps the unsigned
        // subtraction from wrapping when a code has more than three digits.
        if (rellenar_) codigo.insert(0, 3 - std::min<size_t>(3, codigo.size()), ' ');
        texto_ += codigo + fin_ + Valor + fin_;
        return *this;
    }
    Dibujo& Par(int Codigo, double Valor) { return Par(Codigo, FormatearReal(Valor)); }
    Dibujo& Unidades(int Codigo) {
        return Par(0, "SECTION").Par(2, "HEADER").Par(9, "$ACADVER").Par(1, "AC1015").Par(9, "$INSUNITS")
            .Par(70, "     " + std::to_string(Codigo)).Par(0, "ENDSEC");
    }
    Dibujo& Capas(const std::vector<std::string>& Nombres) {
        Par(0, "SECTION").Par(2, "TABLES").Par(0, "TABLE").Par(2, "LAYER").Par(70, static_cast<double>(Nombres.size()));
        for (const auto& n : Nombres) Par(0, "LAYER").Par(2, n).Par(70, "0").Par(62, "7").Par(6, "CONTINUOUS");
        return Par(0, "ENDTAB").Par(0, "ENDSEC");
    }
    Dibujo& Entidades() { return Par(0, "SECTION").Par(2, "ENTITIES"); }
    Dibujo& Linea(const std::string& Capa, double X1, double Y1, double X2, double Y2, double Z1 = 0, double Z2 = 0) {
        return Par(0, "LINE").Par(8, Capa).Par(10, X1).Par(20, Y1).Par(30, Z1).Par(11, X2).Par(21, Y2).Par(31, Z2);
    }
    Dibujo& Polilinea(const std::string& Capa, const std::vector<std::pair<double, double>>& Puntos) {
        Par(0, "LWPOLYLINE").Par(8, Capa).Par(90, static_cast<double>(Puntos.size())).Par(70, "0");
        for (const auto& [x, y] : Puntos) Par(10, x).Par(20, y);
        return *this;
    }
    // Appends the closing pairs to the stored text, so it is called once, at the end. Texto()
    // gives the text without them, which is how tests obtain a truncated drawing.
    std::string Fin() { return Par(0, "ENDSEC").Par(0, "EOF").texto_; }
    const std::string& Texto() const { return texto_; }

private:
    bool rellenar_;
    std::string fin_;
    std::string texto_;
};
