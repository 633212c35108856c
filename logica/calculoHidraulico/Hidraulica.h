#pragma once
// Physical constants of water and the closed-form hydraulic formulas (SI units).
#include <string>

class THidraulica {
public:
    // Turbulent-zone friction factor routine: (diameter, absolute roughness, Reynolds number).
    using TRutinaColebrook = double (*)(double D, double ks, double Re);

    static THidraulica& GetInstance();

    // Restores every setting (the instance lives for the whole process, so tests start from here).
    void Reiniciar();

    double GetGravedad() const { return gravedad_; }
    void SetGravedad(double g) { gravedad_ = g; }
    double GetTemperatura() const { return temperatura_; }
    // 0 to 100 C; recomputes the viscosity.
    void SetTemperatura(double temperatura);
    double GetViscosidad() const { return viscosidad_; }
    double GetDifusividadMolecular() const { return difusividad_; }
    double GetKb() const { return kb_; }
    double GetKw() const { return kw_; }
    double GetPasoCalidad() const { return pasoCalidad_; }
    void SetPasoCalidad(double minutos) { pasoCalidad_ = minutos; }
    const std::string& GetNodoValvulaAriete() const { return nodoValvulaAriete_; }
    void SetNodoValvulaAriete(const std::string& id) { nodoValvulaAriete_ = id; }
    double GetTiempoCierre() const { return tiempoCierre_; }
    void SetTiempoCierre(double segundos) { tiempoCierre_ = segundos; }
    double GetTiempoSimulacionAriete() const { return tiempoSimulacionAriete_; }
    void SetTiempoSimulacionAriete(double segundos) { tiempoSimulacionAriete_ = segundos; }
    double GetCeleridad() const { return celeridad_; }
    void SetCeleridad(double celeridad) { celeridad_ = celeridad; }
    double GetIntervaloAriete() const { return intervaloAriete_; }
    void SetIntervaloAriete(double longitud) { intervaloAriete_ = longitud; }
    const std::string& GetNodoSenal() const { return nodoSenal_; }
    void SetNodoSenal(const std::string& id) { nodoSenal_ = id; }

    // Darcy friction factor by flow zone: laminar below 2000, cubic transition up to 4000,
    // the Colebrook routine above (the fixed-point iteration unless the caller gives its own).
    double FactorDeFriccion(double D, double ks, double Re,
                            TRutinaColebrook Colebrook = &THidraulica::factorDeFriccionColebrook) const;
    static double factorDeFriccionH_P(double Re);
    static double factorDeFriccionEdunlop(double D, double ks, double Re);
    static double factorDeFriccionColebrook(double D, double ks, double Re);
    static double factorDeFriccionSwameeJain(double D, double ks, double Re);

    // Velocity Q / A; the velocity is kept for the calls below that read it.
    double CalcularVelocidad(double Q, double A);
    double CalcularReynolds(double D) const;
    // 0 when the Reynolds number or the roughness is 0.
    double CalcularFactorFriccion(double D, double ks) const;
    double CalcularPerdidaFriccion(double f, double L, double D) const;
    double CalcularPerdidaMenor(double K) const;
    double CalcularPerdidaTotal(double f, double K, double L, double D) const;
    double GetVelocidadGuardada() const { return velocidad_; }

    // A L / abs(Q) in seconds; infinite without flow.
    double CalcularTiempoRetencion(double Q, double A, double L) const;
    // (H - Z) x 9806 Pa.
    double CalcularPresion(double H, double Z) const;
    // K p^x for a pressure head p >= 0, else 0.
    double CalcularCaudalEmisor(double p, double K, double x) const;
    double CalcularPerdidaPorCoeficiente(double V, double K) const;
    // Keeps the velocity of Q in a pipe of diameter D.
    double CalcularPerdidaMenorCaudal(double Q, double D, double K);
    double CalcularPerdidaDarcyWeisbach(double D, double Q, double K, double ks, double L) const;
    double CalcularPerdidaSwameeJain(double D, double Q, double K, double ks, double L) const;
    // Section pi D^2 / 4 of the loss formulas.
    static double Area(double D);
    // Keeps the velocity.
    double CalcularPerdidaHazenWilliams(double D, double Q, double K, double C, double L);

    // Inverse problems.
    double CalcularVelocidadColebrook(double hf, double D, double L, double ks) const;
    double CalcularCaudalColebrook(double hf, double D, double L, double ks) const;
    double CalcularCaudalPerdidaTotal(double H, double D, double L, double ks, double K) const;
    double CalcularCaudalHazenWilliams(double h, double D, double L, double C) const;
    double CalcularDiametroDarcyWeisbach(double Q, double H, double L, double ks, double K);
    // K is accepted and not used.
    double CalcularDiametroHazenWilliams(double Q, double C, double L, double h, double K) const;

    // Pass limits of the iterations.
    static constexpr int kMaxPasosColebrook = 100;
    static constexpr int kMaxPasosCaudalPerdidaTotal = 1000;
    static constexpr int kMaxPasosBiseccion = 100;

private:
    THidraulica();
    THidraulica(const THidraulica&) = delete;
    THidraulica& operator=(const THidraulica&) = delete;

    // Friction plus minor loss of velocity V with the friction factor f.
    double PerdidaConFactor(double V, double f, double K, double L, double D) const;

    double gravedad_;
    double temperatura_;
    double viscosidad_;
    double difusividad_;
    double kb_;
    double kw_;
    double velocidad_;
    double pasoCalidad_;
    std::string nodoValvulaAriete_;
    double tiempoCierre_;
    double tiempoSimulacionAriete_;
    double celeridad_;
    double intervaloAriete_;
    std::string nodoSenal_;
};
