#pragma once
// The quality graph: one quality pipe per network arc and one quality union per junction,
// reservoir and tank, built from a network; and the clock object of the quality run.
#include <memory>
#include <vector>

class TRed;
class TTuboCalAgua;
class TUnionCalAgua;

class TGrafoCalidad {
public:
    static TGrafoCalidad& GetInstance();
    TGrafoCalidad(const TGrafoCalidad&) = delete;
    TGrafoCalidad& operator=(const TGrafoCalidad&) = delete;
    ~TGrafoCalidad();

    // Remembers the network and builds the graph from it.
    void SetRed(TRed& Red);
    // Replaces the quality pipes and unions by new ones for the network's elements.
    void Construir();

    // Sorted by ID.
    const std::vector<TTuboCalAgua*>& GetTubos() const { return tubos_; }
    const std::vector<TUnionCalAgua*>& GetUniones() const { return uniones_; }
    TRed* GetRed() const { return red_; }
    void SetPaso(int Paso) { paso_ = Paso; }
    int GetPaso() const { return paso_; }
    // Orients every quality pipe at the recorded step.
    void OrientarTubos();

private:
    TGrafoCalidad() = default;
    void Liberar();

    std::vector<TTuboCalAgua*> tubos_;
    std::vector<TUnionCalAgua*> uniones_;
    TRed* red_ = nullptr;
    int paso_ = 0;
};

class TControlTiempoCalAgua {
public:
    static TControlTiempoCalAgua& GetInstance();
    TControlTiempoCalAgua(const TControlTiempoCalAgua&) = delete;
    TControlTiempoCalAgua& operator=(const TControlTiempoCalAgua&) = delete;

    // Hydraulic step length in minutes and number of steps.
    double GetIntervalo() const;
    int GetNumPasos() const;
    int GetPaso() const { return paso_; }
    void Reiniciar();
    // One step on; stays on the last step.
    void Avanzar();

private:
    TControlTiempoCalAgua() = default;
    int paso_ = 0;
};
