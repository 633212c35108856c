#pragma once
// A time series: (time, value) points of one variable of one element in one scenario, named
// "Escenario:Variable:TipoElemento:IdElemento". Points keep the order they were added in.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "logica/red/Punto.h"
#include "logica/utilidades/Matriz.h"

class TSerie {
public:
    static constexpr const char* kMedida = "Medida";

    // The identifier is built from the parts.
    TSerie(std::string Escenario, std::string IdElemento, std::string TipoElemento, std::string Variable,
           std::string Descripcion, std::string Unidad);
    // CreateCompleto: the identifier is taken unchanged.
    static std::unique_ptr<TSerie> CreateCompleto(std::string Identificador, std::string Escenario,
                                                  std::string IdElemento, std::string TipoElemento,
                                                  std::string Variable, std::string Descripcion, std::string Unidad);

    const std::string& GetIdentificador() const { return identificador_; }
    const std::string& GetEscenario() const { return escenario_; }
    const std::string& GetIdElemento() const { return idElemento_; }
    const std::string& GetTipoElemento() const { return tipoElemento_; }
    const std::string& GetVariable() const { return variable_; }
    const std::string& GetDescripcion() const { return descripcion_; }
    const std::string& GetUnidad() const { return unidad_; }
    int GetCount() const { return static_cast<int>(puntos_.size()); }

    // Appends a point at the "hh:mm" time Hora; a text that is no valid time fails.
    void AddValor(const std::string& Hora, double Valor);
    // Point I (0-based): time as "hh:mm", time in minutes, value.
    std::string GetHora(int I) const;
    double GetTiempo(int I) const;
    double GetValor(int I) const;
    // Value of point I converted from the series' unit to Unidad (unchanged for the same unit).
    double GetValorEn(int I, const std::string& Unidad) const;
    // Whether a point's time, written as "hh:mm", is the text Hora.
    bool TieneHora(const std::string& Hora) const;

    // Two columns a point: "hh:mm" and the value rounded to 3 decimals.
    std::unique_ptr<TMatriz> GetMatriz() const;
    // The same with the values converted from the series' unit to Unidad.
    std::unique_ptr<TMatriz> GetMatrizUnidad(const std::string& Unidad) const;
    // Appends a point per row of a two-column table (time, value).
    void SetMatriz(TMatrizGenerica& Matriz);
    // A new series with the same texts and only the points whose "hh:mm" time is in Horas.
    std::unique_ptr<TSerie> FiltrarHoras(const std::vector<std::string>& Horas) const;
    // Appends the points of a ".val" file.
    void CargarArchivo(const std::filesystem::path& Archivo);

    static std::string ConstruirIdentificador(const std::string& Escenario, const std::string& TipoElemento,
                                              const std::string& IdElemento, const std::string& Variable);
    // First and fourth piece of an identifier; anything but four pieces is refused.
    static std::string GetEscenarioDeIdentificador(const std::string& Identificador);
    static std::string GetElementoDeIdentificador(const std::string& Identificador);

private:
    const TPunto& Punto(int I) const;
    // The table of GetMatriz; values converted to Unidad when it is given.
    std::unique_ptr<TMatriz> Matriz(const std::string* Unidad) const;

    std::string identificador_;
    std::string escenario_;
    std::string idElemento_;
    std::string tipoElemento_;
    std::string variable_;
    std::string descripcion_;
    std::string unidad_;
    std::vector<TPunto> puntos_;
};
