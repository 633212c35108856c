#pragma once
// Small graphs for the sectorisation tests, a folder for their files, and a dense transcription
// of the covering, merging and community scans that writes the same files the slow way.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logica/red/GrafoSectores.h"
#include "logica/red/Sectorizacion.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Item.h"

// Junctions and links given by ID; junctions and links are sorted byte-wise as the network
// lists them.
class GrafoPrueba {
public:
    GrafoPrueba(std::vector<std::string> ids, std::vector<std::pair<std::string, std::pair<std::string, std::string>>> enlaces,
                std::vector<double> caudales = {}) {
        std::sort(ids.begin(), ids.end());
        std::map<std::string, int> posicion;
        for (const std::string& id : ids) {
            posicion[id] = static_cast<int>(items_.size());
            items_.push_back(std::make_unique<TItem>(id));
            grafo.uniones.push_back(items_.back().get());
        }
        std::vector<int> orden(enlaces.size());
        for (std::size_t k = 0; k < orden.size(); ++k) orden[k] = static_cast<int>(k);
        std::sort(orden.begin(), orden.end(), [&](int x, int y) { return enlaces[x].first < enlaces[y].first; });
        for (const int k : orden) {
            grafo.enlaces.push_back({posicion.at(enlaces[k].second.first), posicion.at(enlaces[k].second.second)});
            if (!caudales.empty()) grafo.caudales.push_back(caudales[k]);
        }
    }

    // Junction IDs by sector number, in list order.
    std::map<int, std::vector<std::string>> Sectores() const {
        std::map<int, std::vector<std::string>> sectores;
        for (const TItem* u : grafo.uniones) sectores[u->GetSector()].push_back(u->GetID());
        return sectores;
    }
    std::vector<int> Tamanos() const {
        std::vector<int> tamanos;
        for (const auto& [s, ids] : Sectores()) tamanos.push_back(static_cast<int>(ids.size()));
        return tamanos;
    }

    TGrafoSectores grafo;

private:
    std::vector<std::unique_ptr<TItem>> items_;
};

// Network A: "1".."6"; P1 1-2, P2 2-3, P3 1-3, P4 3-4, P5 4-5, P6 5-6, P7 4-6.
inline GrafoPrueba RedA() {
    return GrafoPrueba({"1", "2", "3", "4", "5", "6"}, {{"P1", {"1", "2"}},
                                                        {"P2", {"2", "3"}},
                                                        {"P3", {"1", "3"}},
                                                        {"P4", {"3", "4"}},
                                                        {"P5", {"4", "5"}},
                                                        {"P6", {"5", "6"}},
                                                        {"P7", {"4", "6"}}});
}

// Network B: 5 x 5 grid A1..E5; H01 A1-A2 .. H20 E4-E5 row by row, V01 A1-B1 .. V20 D5-E5.
inline GrafoPrueba RedB() {
    std::vector<std::string> ids;
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> enlaces;
    const auto id = [](int fila, int columna) { return std::string(1, char('A' + fila)) + std::to_string(columna + 1); };
    const auto nombre = [](char tipo, int n) { return std::string(1, tipo) + (n < 10 ? "0" : "") + std::to_string(n); };
    for (int f = 0; f < 5; ++f)
        for (int c = 0; c < 5; ++c) ids.push_back(id(f, c));
    int h = 0, v = 0;
    for (int f = 0; f < 5; ++f)
        for (int c = 0; c < 4; ++c) enlaces.push_back({nombre('H', ++h), {id(f, c), id(f, c + 1)}});
    for (int f = 0; f < 4; ++f)
        for (int c = 0; c < 5; ++c) enlaces.push_back({nombre('V', ++v), {id(f, c), id(f + 1, c)}});
    return GrafoPrueba(ids, enlaces);
}

// The lines of a file written with CR LF.
inline std::vector<std::string> LineasCRLF(std::string texto) {
    std::vector<std::string> lineas;
    for (std::size_t p; (p = texto.find("\r\n")) != std::string::npos; texto.erase(0, p + 2))
        lineas.push_back(texto.substr(0, p));
    return lineas;
}
