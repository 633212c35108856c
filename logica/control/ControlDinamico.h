#pragma once
// Joins the simulation settings and the clock for the calculations: the clock's number of
// steps follows the settings, and the pattern multipliers are given for every step.
#include <string>
#include <vector>

class TSimulacion;
class TControlTiempo;
class TPatrones;

class TControlDinamico {
public:
    // Also sets the clock's number of steps from the settings, on every call.
    static TControlDinamico& GetInstance();

    double GetIntervalo() const;
    // "hh:mm" of start + k x step.
    std::string GetHoraPaso(int k) const;
    int GetNumPasos() const;
    int GetPasoActual() const;
    void SetPaso(int k);
    void SetPatrones(TPatrones* patrones) { patrones_ = patrones; }

    // The multiplier of the pattern at every step; the clock is set to that number of steps
    // and back to step 0. Refused while no pattern collection is set.
    std::vector<double> GetValoresPatron(const std::string& IDPatron);

    // Forgets the pattern collection.
    void Reiniciar() { patrones_ = nullptr; }

    TControlDinamico(const TControlDinamico&) = delete;
    TControlDinamico& operator=(const TControlDinamico&) = delete;

private:
    TControlDinamico();

    TSimulacion& simulacion_;
    TControlTiempo& reloj_;
    TPatrones* patrones_ = nullptr;
};
