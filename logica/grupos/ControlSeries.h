#pragma once
// The series of the network controller: an owning list in the order the series were added,
// with lookups, comparisons, and import and export through the series files.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "logica/grupos/Serie.h"
#include "logica/grupos/SeriesComparadas.h"

class TControlSeries {
public:
    TControlSeries() = default;
    TControlSeries(const TControlSeries&) = delete;
    TControlSeries& operator=(const TControlSeries&) = delete;

    // Fails with "Ya existe una serie con el mismo identificador " + Identificador.
    void AddSerie(const std::string& Identificador, const std::string& Escenario, const std::string& IdElemento,
                  const std::string& TipoElemento, const std::string& Variable, const std::string& Descripcion,
                  const std::string& Unidad);
    // Replaces a series with the built identifier by a new empty one; returns the identifier.
    std::string AddSerieCalculada(const std::string& Escenario, const std::string& IdElemento,
                                  const std::string& TipoElemento, const std::string& Variable,
                                  const std::string& Descripcion, const std::string& Unidad);
    // As AddSerieCalculada, then filled from a two-column table.
    std::string AddSerieMatriz(const std::string& Escenario, const std::string& IdElemento,
                               const std::string& TipoElemento, const std::string& Variable,
                               const std::string& Descripcion, const std::string& Unidad, TMatrizGenerica& Matriz);
    // Appends every series, without looking for existing identifiers.
    void AddSeries(std::vector<std::unique_ptr<TSerie>> Lista);
    // Fails with "La serie " + Identificador + " no existe".
    void AddValor(const std::string& Identificador, const std::string& Hora, double Valor);

    bool ExisteSerie(const std::string& Identificador) const;
    // The first series with that identifier; fails with "La serie no existe".
    TSerie& GetSerie(const std::string& Identificador) const;
    bool ExisteSerieDe(const std::string& Escenario, const std::string& TipoElemento, const std::string& IdElemento,
                       const std::string& Variable) const;
    void DeleteSerie(const std::string& Identificador);
    void DeleteSeries(const std::vector<std::string>& Identificadores);
    int GetCount() const { return static_cast<int>(series_.size()); }
    void Vaciar() { series_.clear(); }

    std::string GetTipoElemento(const std::string& Identificador) const;
    std::string GetVariable(const std::string& Identificador) const;
    std::string GetIdElemento(const std::string& Identificador) const;
    std::unique_ptr<TMatriz> GetMatrizSerie(const std::string& Identificador, const std::string& Unidad) const;

    // Lookups: new lists referring to the controller's series, or lists of identifiers.
    std::vector<TSerie*> GetSeriesLista(const std::vector<std::string>& Identificadores) const;
    std::vector<std::string> GetSeriesPorTipoVariable(const std::string& TipoElemento,
                                                      const std::string& Variable) const;
    std::vector<std::string> GetSeriesPorElemento(const std::string& TipoElemento, const std::string& Variable,
                                                  const std::string& IdElemento) const;
    std::vector<std::string> GetSeriesMedidas() const;
    std::vector<std::string> GetElementosMedidos(const std::string& TipoElemento, const std::string& Variable) const;
    std::vector<TSerie*> GetMedidasLista(const std::vector<std::string>& Identificadores) const;
    std::vector<TSerie*> GetSeriesElemento(const std::string& IdElemento) const;
    std::vector<TSerie*> GetCalculadasElemento(const std::string& IdElemento) const;
    // Times of the element's first series that every other series of the element also has.
    std::vector<std::string> GetHorasComunes(const std::string& IdElemento) const;

    // A measured series read from a ".val" file; it replaces a series with the same identifier.
    // A file that cannot be read adds nothing.
    void ImportarSerieMedida(const std::filesystem::path& Archivo, const std::string& IdElemento,
                             const std::string& TipoElemento, const std::string& Variable,
                             const std::string& Descripcion, const std::string& Unidad);
    void ImportarDat(const std::filesystem::path& Archivo, const std::string& TipoElemento,
                     const std::string& Variable, const std::string& Unidad);
    void ImportarSpp(const std::filesystem::path& Archivo, const std::string& TipoElemento,
                     const std::string& Variable, const std::string& Unidad);
    void ExportarDat(const std::filesystem::path& Archivo, const std::string& Variable, const std::string& Unidad,
                     const std::vector<std::string>& Identificadores) const;
    // TipoElemento and Variable are not used.
    void ExportarSpp(const std::string& Archivo, const std::string& TipoElemento, const std::string& Variable,
                     const std::string& Unidad, const std::vector<std::string>& Identificadores) const;
    // The measured series among the identifiers with their comparisons, then the other
    // identifiers left, written as ".spp" files. The identifiers compared are taken out of the list.
    void ExportarComparacionSpp(const std::string& Archivo, const std::string& TipoElemento,
                                const std::string& Variable, const std::string& Unidad,
                                std::vector<std::string>& Identificadores, bool HorasComunes) const;
    // The ".ser" store.
    void GuardarSeries(const std::string& Archivo, const std::vector<std::string>& Identificadores) const;
    void CargarSeries(const std::string& Archivo);

    // The calculated series' values at the measured times: linear between neighbouring points,
    // the nearest point's value outside the calculated times.
    std::unique_ptr<TSerie> Interpolar(const TSerie& Medida, const TSerie& Calculada) const;
    TSeriesComparadas CompararHorasComunes(const TSerie& Medida) const;
    TSeriesComparadas CompararInterpolando(TSerie& Medida) const;

    static std::string ConstruirIdentificador(const std::string& Escenario, const std::string& TipoElemento,
                                              const std::string& IdElemento, const std::string& Variable) {
        return TSerie::ConstruirIdentificador(Escenario, TipoElemento, IdElemento, Variable);
    }

private:
    // Index of the first series with that identifier, or -1.
    int Indice(const std::string& Identificador) const;
    template <class Condicion>
    std::vector<TSerie*> Filtrar(Condicion C) const;
    template <class Condicion>
    std::vector<std::string> Identificadores(Condicion C) const;

    std::vector<std::unique_ptr<TSerie>> series_;
};
