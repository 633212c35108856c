#pragma once
// Fixture of the series frames: the result windows' fixture without the series that earlier
// tests of the process left in the series store.
#include "tests/interfaz/resultados/ResultadosPrueba.h"

// Two measured series of the calibration tests.
inline const std::string M1 = "Medida:PRESION:NODO:1", M2 = "Medida:PRESION:NODO:2";

class CalibracionPrueba : public ResultadosPrueba {
protected:
    CalibracionPrueba() {
        // The genetic calibration outlives a test, holding the strategies of frames now gone:
        // each test starts from the one of creation.
        TControladora::GetInstance().ReiniciarCalibracionAG();
        for (const char* tipo : {"NODO", "TUBO"})
            for (const std::string& variable : gui.GetVariablesSeries(tipo))
                gui.EliminarSeries(gui.GetSeriesEscenario(tipo, variable));
    }

    // Series of junctions and pipes, all variables.
    size_t NumSeries() {
        size_t n = 0;
        for (const char* tipo : {"TUBO", "NODO"})
            for (const std::string& variable : gui.GetVariablesSeries(tipo)) n += gui.GetSeriesEscenario(tipo, variable).size();
        return n;
    }

    // "hh:mm=value" of each row of the series, in the display unit.
    std::vector<std::string> ValoresSerie(const std::string& serie) {
        std::vector<std::string> valores;
        const auto tabla = gui.GetMatrizSerie(serie);
        for (tabla->First(); !tabla->Eof(); tabla->Next()) valores.push_back(tabla->GetCelda(1) + "=" + tabla->GetCelda(2));
        return valores;
    }
};
