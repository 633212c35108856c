#pragma once
// A junction of the network: base demand with its pattern, emitter, quality values and the
// per-step series of current demand, head and quality, plus the water-hammer series.
#include <span>
#include <string>
#include <vector>

#include "logica/red/VariablesElemento.h"
#include "logica/utilidades/SerieCorta.h"
#include "logica/utilidades/Union.h"

class THidraulica;

class TNodo : public TUnion {
public:
    // Init and InitDemanda: one step, pattern "0", emitter exponent 0.5.
    TNodo(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, double DemandaBase = 0);
    // Copia: item data, coordinates, base demand, concentration, pattern and heads; no arcs.
    TNodo(const TNodo& Nodo);
    TNodo* Clone() const override { return new TNodo(*this); }

    // The keyword table: null Leer or Escribir is refused, null LeerEnPaso is not answered.
    static std::span<const TVariableElemento<TNodo>> GetVariables();
    double GetValor(const std::string& Variable) override;
    double GetValorEnPaso(const std::string& Variable, int Paso) override;
    void SetValor(const std::string& Variable, double Valor) override;

    void AplicarSuma(const std::string& Variable, double Valor) override;
    void AplicarResta(const std::string& Variable, double Valor) override;
    void AplicarMultiplicacion(const std::string& Variable, double Valor) override;
    void AplicarDivision(const std::string& Variable, double Valor) override;
    void AplicarSustitucion(const std::string& Variable, double Valor) override;

    const std::string& GetPatron() const { return patron_; }
    void SetPatron(const std::string& ID) { patron_ = ID; }
    double GetDemandaBase() const { return demandaBase_; }
    void SetDemandaBase(double Q) { demandaBase_ = Q; }
    double GetCoeficienteEmisor() const { return coeficienteEmisor_; }
    void SetCoeficienteEmisor(double K) { coeficienteEmisor_ = K; }
    double GetExponenteEmisor() const { return exponenteEmisor_; }
    void SetExponenteEmisor(double x) { exponenteEmisor_ = x; }
    double GetProcedencia() const { return procedencia_; }
    void SetProcedencia(double P) { procedencia_ = P; }
    double GetLGHIdeal() const { return lghIdeal_; }
    void SetLGHIdeal(double H) { lghIdeal_ = H; }
    // Tracer series, entry 0.
    double GetTrazador() const { return ValorEnPaso(trazador_, 0); }
    void SetTrazador(double T) { ValorEnPaso(trazador_, 0) = T; }

    // Head at step Paso: the solvers write their results here.
    void SetLGH(int Paso, double H);
    // Head at the current step (its "LGH").
    double GetLGH() { return ValorEnPaso(lgh_, PasoActual()); }
    double GetDemandaActual(int Paso) const;
    // Current demand at step Paso := base demand x factor.
    void SetFactorDemanda(int Paso, double Factor);
    // Current demand at step k := base demand x multiplier k; at most one multiplier a step.
    void AplicarPatron(const std::vector<double>& Multiplicadores);

    int GetNumPasos() const { return static_cast<int>(demandaActual_.size()); }
    // A different count clears every step series but the tracer, which keeps its first entries.
    void SetNumPasos(int N);

    void SetValores(double X, double Y, double Z);
    // New junction in Grafo (the caller adds it), with the data, steps, demands and heads.
    TNodo* CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const;

    // "Presion_Ariete" and "Presion_Señal", one entry a water-hammer step.
    void SetNumPasosAriete(int N);
    bool GetDimensionadoAriete() const { return dimensionadoAriete_; }
    void OlvidarDimensionAriete() { dimensionadoAriete_ = false; }
    double GetValorAriete(const std::string& Variable, int Paso);
    void SetValorAriete(const std::string& Variable, int Paso, double Valor);

    // Emitter bookkeeping of the rehabilitation ranking.
    int GetRehabilitados() const { return rehabilitados_; }
    void IncrementarRehabilitados() { ++rehabilitados_; }
    void DecrementarRehabilitados();
    void ReducirCoeficienteEmisor();
    void SetCoeficienteEmisorProporcional(double Valor);

private:
    // The current step; series that do not reach it grow to the clock's steps, keeping values.
    int PasoActual();
    double Presion(int Paso);
    double CaudalEmisor(int Paso);
    std::vector<double>& SerieAriete(const std::string& Variable);
    void AplicarGrupo(const TOperacionGrupo& Operacion, const std::string& Variable, double Valor);

    THidraulica& hidraulica_;
    double demandaBase_;
    std::string patron_ = "0";
    double concentracion_ = 0;
    double edad_ = 0;
    double distancia_ = 0;
    double procedencia_ = 0;
    double coeficienteEmisor_ = 0;
    double exponenteEmisor_ = 0.5;
    double lghIdeal_ = 0;
    TSerieCorta demandaActual_;
    TSerieCorta lgh_;
    TSerieCorta cloro_;
    TSerieCorta edadDinamica_;
    TSerieCorta trihalometano_;
    TSerieCorta quimico_;
    TSerieCorta trazador_;
    int rehabilitados_ = 0;
    std::vector<double> presionAriete_;
    std::vector<double> presionSenal_;
    bool dimensionadoAriete_ = false;
};
