#pragma once
// ".dat" files: series of one variable, one point a line with the element ID in front of the
// first point of each series.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "logica/grupos/Serie.h"

class TLectorArchivosDat {
public:
    // New "Medida" series, one per run of lines of one element ID; values taken as they stand.
    std::vector<std::unique_ptr<TSerie>> Leer(const std::filesystem::path& Archivo, const std::string& TipoElemento,
                                              const std::string& Variable, const std::string& Unidad) const;
    // Replaces the file: two comment lines, then the points of every series in Unidad.
    void Escribir(const std::filesystem::path& Archivo, const std::string& Variable, const std::string& Unidad,
                  const std::vector<TSerie*>& Series) const;
    // The lines of one series.
    std::vector<std::string> EscribirSerie(const TSerie& Serie, const std::string& Unidad) const;
};
