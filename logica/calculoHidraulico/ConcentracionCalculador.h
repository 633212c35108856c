#pragma once
// What reacts in the extended-period quality run and how: chlorine decays by first order, age
// grows with time, a tracer is conservative. One process-wide instance of each calculator.
#include <string>
#include <vector>

class TSegmento;
class TTubo;
class TTuboCalAgua;
class TUnionCalAgua;

class TConcentracionCalculadorGenerico {
public:
    virtual ~TConcentracionCalculadorGenerico() = default;
    // Per-pipe rates before a step.
    virtual void CalcularCoeficientes(const std::vector<TTuboCalAgua*>& Tubos) = 0;
    // Reacts every segment of the pipe over Dt seconds with the pipe's rate.
    virtual void ReaccionarTubo(TTuboCalAgua& Tubo, double Dt);
    // Reacts one segment over Dt seconds with rate K (per day).
    virtual void ReaccionarSegmento(TSegmento& Segmento, double Dt, double K) = 0;
    virtual void Inicializar() = 0;
    // Loads the union's initial value of the calculator's variable.
    void LeerConcentracion(TUnionCalAgua& Union) const;
    virtual const std::string& GetVariable() const = 0;
};

class TCloroCalculador : public TConcentracionCalculadorGenerico {
public:
    static TCloroCalculador& GetInstance();
    void CalcularCoeficientes(const std::vector<TTuboCalAgua*>& Tubos) override;
    // Every segment of the pipe decays by the same factor over Dt.
    void ReaccionarTubo(TTuboCalAgua& Tubo, double Dt) override;
    void ReaccionarSegmento(TSegmento& Segmento, double Dt, double K) override;
    void Inicializar() override {}
    const std::string& GetVariable() const override;

    // Overall decay rate of the pipe, per day.
    static double CalcularK(TTubo& Tubo);
    // C exp(-K Dt / 86400).
    static double CalcularDecaimiento(double Dt, double K, double C);
};

class TEdadCalculador : public TConcentracionCalculadorGenerico {
public:
    static TEdadCalculador& GetInstance();
    void CalcularCoeficientes(const std::vector<TTuboCalAgua*>&) override {}
    // The age grows by Dt; K is not used.
    void ReaccionarSegmento(TSegmento& Segmento, double Dt, double K) override;
    void Inicializar() override {}
    const std::string& GetVariable() const override;
};

class TTrazadorCalculador : public TConcentracionCalculadorGenerico {
public:
    static TTrazadorCalculador& GetInstance();
    void CalcularCoeficientes(const std::vector<TTuboCalAgua*>&) override {}
    void ReaccionarTubo(TTuboCalAgua&, double) override {}
    void ReaccionarSegmento(TSegmento&, double, double) override {}
    void Inicializar() override {}
    const std::string& GetVariable() const override;
};
