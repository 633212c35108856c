#pragma once
// Series that share the same times, written side by side into one ".spp" file.
#include <filesystem>
#include <string>
#include <vector>

#include "logica/grupos/Serie.h"

class TGrupoSeriePorHora {
public:
    explicit TGrupoSeriePorHora(std::string Nombre);
    // CreateSerie: a group whose times are the series' times, holding the series.
    TGrupoSeriePorHora(std::string Nombre, TSerie& Serie);

    void AddSerie(TSerie& Serie) { series_.push_back(&Serie); }
    // Same number of times, and the I-th time of the group equal to the I-th point time.
    bool MismasHoras(const TSerie& Serie) const;
    // Minutes of the I-th time (0-based).
    double GetTiempo(int I) const;
    int GetNumHoras() const { return static_cast<int>(minutos_.size()); }
    const std::string& GetNombre() const { return nombre_; }
    const std::vector<TSerie*>& GetSeries() const { return series_; }

    // Header "HORA" + TAB + each identifier, then one line a time: the time and, for each
    // series, TAB + its value at that time in Unidad. A group without times writes an empty file.
    void GuardarArchivo(const std::filesystem::path& Archivo, const std::string& Unidad) const;

private:
    std::string nombre_;
    // The times in minutes, ascending, without repeats.
    std::vector<double> minutos_;
    std::vector<TSerie*> series_;
};
