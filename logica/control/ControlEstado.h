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

    bool GetHidraulicaCalculada() const { return hidraulica_; }
    bool GetPeriodoExtendido() const { return periodoExtendido_; }
    bool GetCalidadCalculada() const { return calidad_; }
    bool GetEdadCalculada() const { return edad_; }
    bool GetCloroCalculado() const { return cloro_; }
    bool GetEdadDinamicaCalculada() const { return edadDinamica_; }

    TControlEstado(const TControlEstado&) = delete;
    TControlEstado& operator=(const TControlEstado&) = delete;

private:
    TControlEstado() { Reiniciar(); }

    bool hidraulica_ = false;
    bool periodoExtendido_ = false;
    bool calidad_ = false;
    bool edad_ = false;
    bool cloro_ = false;
    bool edadDinamica_ = false;
};
