#pragma once
// The five criteria that pick the next pipe of a rehabilitation study. Candidates are the plain
// pipes (no valves, no pumps) below the largest rehabilitable diameter, ranked by a measure of
// their flow and head loss; the best ones are tried with the next commercial diameter (and the
// leakage reduction of a first rehabilitation), solved with the selected calculator in mode 5
// and measured, then put back as they were.
#include <functional>
#include <vector>

#include "logica/calculoHidraulico/ResilienciaVO.h"

class TResiliencia;
class TTubo;

class TSeleccionTuboRehabilitacion {
public:
    // Pt is the pressure to keep, (1 + margin) P*.
    TSeleccionTuboRehabilitacion(TResiliencia& Resiliencia, TRed& Red, const TResilienciaVO& Parametros, double Pt);

    // The pipe chosen by the method of the parameters; null when none can be chosen.
    TTubo* SeleccionarTubo();

private:
    using TMedida = std::function<double(TTubo&)>;
    // The pipes of the network that are not valves or pumps, in arc order.
    static std::vector<TTubo*> TubosSimples(const TRed& Red);
    // Pipes below Dmax ranked by Medida, largest first (arc order on ties), at most Cupo.
    std::vector<TTubo*> Candidatos(int Cupo, const TMedida& Medida) const;
    // Gives the pipe the next diameter (and, with ConFugas, the leakage reduction of a first
    // rehabilitation), solves, hands the minimum pressure to Medir and undoes both.
    void Probar(TTubo& Tubo, bool ConFugas, const std::function<void(double)>& Medir);

    // Methods 0 and 1: weighted resilience index and pressure deviation.
    TTubo* PorPrioridad();
    // Method 2: the first candidate whose new diameter alone keeps the pressure.
    TTubo* PorPotenciaTubo();
    // Method 3: the largest resilience index among the trials that keep the pressure.
    TTubo* PorPotenciaResiliencia();
    // Method 4: the smallest ratio of dissipated to supplied power below 1.
    TTubo* PorPotenciaDisipada();
    // Priority of every pipe from the trial values; pipes at or above Dmax get 0.
    void AsignarPrioridades(const std::vector<TTubo*>& Aptos) const;

    TResiliencia& resiliencia_;
    TRed& red_;
    const TResilienciaVO& parametros_;
    double presionMantener_;
    std::vector<TTubo*> tubos_;
    int numTubos_;
};
