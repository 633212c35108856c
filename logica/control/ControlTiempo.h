#pragma once
// Clock of an extended-period simulation: number of time steps and the current 0-based
// time index at which every element reads and writes its per-step values.

class TControlTiempo {
public:
    static TControlTiempo& GetInstance();

    int GetTimeIndex() const { return indice_; }
    // Requires 0 <= k < GetNumPasos(); a refused index leaves the clock unchanged.
    void SetTimeIndex(int k);
    int GetNumPasos() const { return numPasos_; }
    void SetNumPasos(int n) { numPasos_ = n; }

    // Back to the state of creation: index 0, one step.
    void Reiniciar();

    TControlTiempo(const TControlTiempo&) = delete;
    TControlTiempo& operator=(const TControlTiempo&) = delete;

private:
    TControlTiempo() = default;

    int indice_ = 0;
    int numPasos_ = 1;
};

// The clock's current time index.
inline int PasoActual() { return TControlTiempo::GetInstance().GetTimeIndex(); }
