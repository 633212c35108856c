#pragma once
// Computed time series built from the results of a network: one series per element and
// variable, named after the network, in SI units, with one point per step of the simulation
// clock at the step's offset from the start ("00:00", step, 2 x step, ...).
#include <string>
#include <vector>

class TControlSeries;
class TRed;

class TSeriesRed {
public:
    explicit TSeriesRed(TControlSeries& Series) : series_(Series) {}

    // Creates the series "Calculada: " + the network's ID and fills it; returns its identifier.
    std::string GenerarSerieCalculada(const std::string& Tipo, const std::string& Variable,
                                      const std::string& IdElemento, TRed& Red);
    // Adds the element's value at every step to the series.
    void LlenarSerieCalculada(TRed& Red, const std::string& Serie, const std::string& Tipo,
                              const std::string& IdElemento, const std::string& Variable);
    // One series per variable (outer loop) and element (inner loop).
    void GenerarSeriesCalculadas(const std::string& Tipo, const std::vector<std::string>& Variables,
                                 const std::vector<std::string>& Elementos, TRed& Red);
    // The same for pipes and junctions only, each series filled from a two-column table of
    // times and values; any other kind fails at the first element.
    void GenerarSeriesResultados(const std::string& Tipo, const std::vector<std::string>& Variables,
                                 const std::vector<std::string>& Elementos, TRed& Red);

private:
    TControlSeries& series_;
};
