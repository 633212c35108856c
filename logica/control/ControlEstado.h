#pragma once
// Which results the current network holds: hydraulics (steady or extended period) and the
// steady and dynamic quality results.

class TControlEstado {
public:
    static TControlEstado& GetInstance();

    // All flags false (new network).
    void Reiniciar();

    void SetCalculoEstatico();
    void SetCalculoPeriodoExtendido();
    // Each requires hydraulic results (steady ones suffice).
    void SetCalidadCalculada();
    void SetEdadCalculada();
    // Each requires an extended-period hydraulic run.
    void SetCloroCalculado();
    void SetEdadDinamicaCalculada();

    bool GetHidraulicaCalculada() const { return b_.hidraulica; }
    bool GetPeriodoExtendido() const { return b_.periodoExtendido; }
    bool GetCalidadCalculada() const { return b_.calidad; }
    bool GetEdadCalculada() const { return b_.edad; }
    bool GetCloroCalculado() const { return b_.cloro; }
    bool GetEdadDinamicaCalculada() const { return b_.edadDinamica; }

    // Every flag at once, to put back what an abandoned operation reset.
    struct TBanderas {
        bool hidraulica = false;
        bool periodoExtendido = false;
        bool calidad = false;
        bool edad = false;
        bool cloro = false;
        bool edadDinamica = false;
    };
    TBanderas GetBanderas() const { return b_; }
    void SetBanderas(const TBanderas& Banderas) { b_ = Banderas; }

    TControlEstado(const TControlEstado&) = delete;
    TControlEstado& operator=(const TControlEstado&) = delete;

private:
    TControlEstado() { Reiniciar(); }

    TBanderas b_;
};
