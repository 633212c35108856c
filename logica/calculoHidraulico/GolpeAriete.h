#pragma once
// Water hammer by the method of characteristics: from a steady start one valve closes
// linearly, and every junction's head and both end flows of every pipe are followed on a
// fixed time grid. Each pipe is a single reach whose characteristics join its two ends across
// one time step; the reach length only fixes the step dt = dx / a.
//
// Heads inside the characteristics are piezometric (pressure head plus elevation, a
// reservoir's head as it stands), so a network with elevations stays at rest until the valve
// moves; the series "Presion_Ariete" and "Presion_Señal" hold pressure heads.
#include <string>
#include <vector>

class TListaGenerica;
class TMatrizGenerica;
class TRed;

class TGolpeAriete {
public:
    // Most reals the series of one run may hold: the heads and imposed heads of every junction,
    // both end flows of every pipe, the times and the valve coefficients, N of each. 64 Mi
    // reals are 512 MiB; a preparation that needs more is refused.
    static constexpr double kMaxValoresSeries = 64.0 * 1024 * 1024;

    static TGolpeAriete& GetInstance();

    TGolpeAriete(const TGolpeAriete&) = delete;
    TGolpeAriete& operator=(const TGolpeAriete&) = delete;

    // Reloads the six settings, fixes dt = dx / a, N = round(T / dt) + 1 (halves to even) and
    // the step times, and sizes the water-hammer series of Red to N entries: junction series
    // that already hold N entries keep their values (imposed signals survive), every other
    // series becomes N zeros. A celerity, reach length or analysed time that is not positive,
    // a negative closure time, or a grid beyond kMaxValoresSeries is refused before anything
    // changes.
    void SetRed(TRed& Red);

    // Runs the analysis on the network of the last SetRed (Red must be that network): the
    // steady start with "SPARSE_SOLVER" (it stays selected) in mode 2 on that calculator's first
    // run and on the first run after each SetRed, else in mode 3; then steps 1 .. N - 1. The
    // network keeps the orientation of its pipes: a pipe whose steady flow runs from its end
    // union to its start union is taken in its flow direction inside the run only. Final marks
    // the network controller's run; the repeated runs of the leak search pass false.
    void Calcular(TRed& Red, bool Final);

    int GetNumPasos() const { return numPasos_; }
    double GetDeltaT() const { return dt_; }
    // Time of every step (s), accumulated step by step.
    const std::vector<double>& GetTiempos() const { return tiempos_; }
    // Cd·A of the valve at every step of the last run (m²).
    const std::vector<double>& GetCoeficientesValvula() const { return tau_; }

    // The table of one junction of Nodos: n rows holding the time (r - 1) x dt in column 0 and
    // "Presion_Ariete"[r - 1] in column 1, both to 4 decimals (magnitudes below 1e-6 are 0).
    // A junction that is not in Nodos, or an n beyond its series, is refused before the matrix
    // changes.
    static void GetTablaNodo(TMatrizGenerica& Matriz, TListaGenerica& Nodos, const std::string& NodoID, double dt,
                             int n);

private:
    TGolpeAriete();
    void CopiarAjustes();

    TRed* red_ = nullptr;
    std::string nodoValvula_;
    double tiempoCierre_ = 0;
    double tiempoAnalisis_ = 0;
    std::string nodoRespuesta_;
    double celeridad_ = 0;
    double deltaX_ = 0;
    double dt_ = 0;
    int numPasos_ = 0;
    bool primeraCorrida_ = false;
    std::vector<double> tiempos_;
    std::vector<double> tau_;
};
