#pragma once
// The Hanoi network of the pipe-design benchmark: reservoir "1" at 100 m, junctions "2" to
// "32" at elevation 0 and pipes "1" to "34", Hazen-Williams C 130, with its diameter set
// "Benchmarck Hanoi" (inches), its cost 0.008592947 D^1.5 per metre (D in millimetres) and
// its minimum pressure of 30 m. Built through TRed's editing operations.
#include <array>
#include <memory>
#include <string>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/control/ControlVersion.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/Costo.h"
#include "logica/red/Red.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace hanoi {

inline constexpr const char* kConjunto = "Benchmarck Hanoi";
inline constexpr double kPresionMinima = 30;
inline constexpr double kCargaEmbalse = 100;
inline constexpr double kCoeficienteHW = 130;
inline constexpr double kCoeficienteCosto = 0.008592947;
inline constexpr double kExponenteCosto = 1.5;
// Cost of every pipe at 40 in, and the best known design's cost.
inline constexpr double kCostoTodo40 = 10969815;
inline constexpr double kMejorCostoConocido = 6.081e6;

// Demands of junctions "2" to "32", m3/h.
inline constexpr std::array<double, 31> kDemandas = {890, 850, 130, 725, 1005, 1350, 550, 525, 525, 500, 560,
                                                     940, 615, 280, 310, 865, 1345, 60,  1275, 930, 485, 1045,
                                                     820, 170, 900, 370, 290, 360, 360, 105, 805};

struct TTuboHanoi {
    const char* ini;
    const char* fin;
    double longitud;  //!< m
};

// Pipes "1" to "34".
inline constexpr std::array<TTuboHanoi, 34> kTubos = {{
    {"1", "2", 100},    {"2", "3", 1350},   {"3", "4", 900},    {"4", "5", 1150},   {"5", "6", 1450},
    {"6", "7", 450},    {"7", "8", 850},    {"8", "9", 850},    {"9", "10", 800},   {"10", "11", 950},
    {"11", "12", 1200}, {"12", "13", 3500}, {"10", "14", 800},  {"14", "15", 500},  {"15", "16", 550},
    {"17", "16", 2730}, {"18", "17", 1750}, {"19", "18", 800},  {"3", "19", 400},   {"3", "20", 2200},
    {"20", "21", 1500}, {"21", "22", 500},  {"20", "23", 2650}, {"23", "24", 1230}, {"24", "25", 1300},
    {"26", "25", 850},  {"27", "26", 300},  {"16", "27", 750},  {"23", "28", 1500}, {"28", "29", 2000},
    {"29", "30", 1600}, {"30", "31", 150},  {"32", "31", 860},  {"25", "32", 950},
}};

// Selects the set, the cost function and Hazen-Williams with C 130 for the whole process.
inline void PrepararDiseno() {
    TDiameterAproximer::GetInstance().SetConjuntoDiametros(kConjunto);
    TCosto& costo = TCosto::GetInstance();
    costo.SetCoeficiente1(kCoeficienteCosto);
    costo.SetExponente1(kExponenteCosto);
    costo.SetCoeficiente2(0);
    costo.SetExponente2(0);
    costo.SetConstante(0);
    TControlVersion::GetInstance().SetCoeficienteHWPorDefecto(kCoeficienteHW);
    TControlCalculoHidraulico::GetInstance().SetEcuacion("HAZEN-WILLIAMS");
}

// The network with every pipe at Diametro (m); by default the largest size of the selected
// set, which is 40 in after PrepararDiseno.
inline std::unique_ptr<TRed> CrearRed(double Diametro = 0) {
    if (Diametro <= 0) Diametro = TDiameterAproximer::GetInstance().GetDiametroMaximo();
    auto red = std::make_unique<TRed>("Escenario_Base", TListaOrdenadaFabrica::GetInstance());
    red->AddEmbalseDatos("1", 0, 0, 0, kCargaEmbalse);
    for (std::size_t j = 0; j < kDemandas.size(); ++j)
        red->AddNodoDatos(std::to_string(j + 2), 0, 0, 0, kDemandas[j] / 3600);
    for (std::size_t i = 0; i < kTubos.size(); ++i)
        red->AddTubo(std::to_string(i + 1), kTubos[i].ini, kTubos[i].fin, Diametro, kTubos[i].longitud,
                     kCoeficienteHW, 0);
    return red;
}

}  // namespace hanoi
