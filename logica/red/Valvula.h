#pragma once
// Valves: a short pipe with a position along it, an elevation, a head loss of its own per
// step and a loss law given to the friction equation by three coefficients. Six kinds.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "logica/red/Tubo.h"

class TCurva;

class TValvula : public TTubo {
public:
    // Init: the pipe, one step, the data, the elevation and the position (0 to the length).
    TValvula(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double Posicion,
             double Z, double Diametro, double Longitud, double Rugosidad, double CoefMenores, TGrafo* Owner);
    TValvula(const TValvula&) = default;
    TValvula* Clone() const override = 0;

    // Records the valve's own loss at the current step after a solver iteration.
    virtual void CalcularPerdidas() {}
    // The kind keyword: "VRP", "VCC", "VRC", "VPG", "CHEQUE" or "VBP".
    virtual std::string GetTipo() const = 0;
    // Coefficients of the valve's loss law at step Paso, given the loss x of the valve as a pipe.
    virtual double CalcularAlpha(int Paso, double x) = 0;
    virtual double CalcularBeta(int Paso, double x) = 0;
    virtual double CalcularGamma(int Paso, double x) = 0;
    // A valve of the same kind with the new ID between the unions of Grafo with this valve's
    // end IDs, with its data, steps, flows and losses; the caller adds it to Grafo.
    virtual TValvula* Clone(const std::string& NuevoID, TGrafo* Grafo) const;

    // The keywords every valve answers before the pipe's; the kind's own come first (read at
    // the current step only). A null slot hands the name on.
    static std::span<const TVariableElemento<TValvula>> GetVariables();
    virtual std::span<const TVariableElemento<TValvula>> GetVariablesTipo() const { return {}; }
    double GetValor(const std::string& Variable) override;
    double GetValorEnPaso(const std::string& Variable, int Paso) override;
    void SetValor(const std::string& Variable, double Valor) override;

    double GetPosicion() const { return posicion_; }
    void SetPosicion(double P) { posicion_ = P; }
    double GetZValvula() const { return zValvula_; }
    void SetZValvula(double Z) { zValvula_ = Z; }
    double GetPerdidasValvula();
    void SetPerdidasValvula(int Paso, double H);
    void SetNumPasos(int N) override;

protected:
    // Q^2 of the current flow, and abs(x / Q^2).
    double AlphaComoTubo(double x);
    // A new valve of kind V with the data, position, elevation, steps, flows and losses.
    template <class V>
    std::unique_ptr<V> ClonarComo(const std::string& NuevoID, TGrafo* Grafo) const;
    std::vector<double> perdidas_;

private:
    double posicion_ = 0;
    double zValvula_ = 0;
};

// "VRP": keeps the pressure downstream of it at a target.
class TValvulaReductoraPresion : public TValvula {
public:
    TValvulaReductoraPresion(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                             double Posicion, double Z, double Diametro, double Longitud, double Rugosidad,
                             double CoefMenores, TGrafo* Owner);
    TValvulaReductoraPresion* Clone() const override { return new TValvulaReductoraPresion(*this); }
    TValvulaReductoraPresion* Clone(const std::string& NuevoID, TGrafo* Grafo) const override;
    std::string GetTipo() const override { return "VRP"; }
    // As a pipe; a closed valve (see Cerrada) as an arc of a resistance that lets nothing through.
    double CalcularAlpha(int Paso, double x) override;
    double CalcularBeta(int, double) override { return 0; }
    // The head upstream of the valve minus the head the target asks for, at least 0; recorded
    // as the valve's loss. 100 without recording when the flow runs against the arc; 0 when
    // the valve is closed, whose loss recorded is the head across it.
    double CalcularGamma(int Paso, double x) override;
    static std::span<const TVariableElemento<TValvula>> GetVariablesPropias();
    std::span<const TVariableElemento<TValvula>> GetVariablesTipo() const override { return GetVariablesPropias(); }

    double GetPObjetivo() const { return pObjetivo_; }
    void SetPObjetivo(double P) { pObjetivo_ = P; }

private:
    // The rest of the network holds the head downstream above the target: the valve cannot
    // lower it and closes, as it closes against a reverse flow.
    bool Cerrada(int Paso);

    double pObjetivo_ = 0;
};

// "VCC": limits the flow to a target.
class TValvulaControlCaudal : public TValvula {
public:
    TValvulaControlCaudal(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                          double Posicion, double Z, double Diametro, double Longitud, double Rugosidad,
                          double CoefMenores, TGrafo* Owner);
    TValvulaControlCaudal* Clone() const override { return new TValvulaControlCaudal(*this); }
    TValvulaControlCaudal* Clone(const std::string& NuevoID, TGrafo* Grafo) const override;
    std::string GetTipo() const override { return "VCC"; }
    // Above the target flow the loss grows as for the target; keeps the extra loss.
    double CalcularAlpha(int Paso, double x) override;
    double CalcularBeta(int, double) override { return 0; }
    double CalcularGamma(int, double) override { return 0; }
    void CalcularPerdidas() override;
    static std::span<const TVariableElemento<TValvula>> GetVariablesPropias();
    std::span<const TVariableElemento<TValvula>> GetVariablesTipo() const override { return GetVariablesPropias(); }

    double GetQObjetivo() const { return qObjetivo_; }
    void SetQObjetivo(double Q) { qObjetivo_ = Q; }
    double GetPerdidaExtra() const { return perdidaExtra_; }

private:
    double qObjetivo_ = 0;
    double perdidaExtra_ = 0;
};

// "VRC": loss coefficient from a curve over its percentage of opening.
class TValvulaRegulacion : public TValvula {
public:
    TValvulaRegulacion(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                       double Posicion, double Z, double Diametro, double Longitud, double Rugosidad,
                       double CoefMenores, TGrafo* Owner);
    // A curve of its own is copied with the valve; a network curve is shared.
    TValvulaRegulacion(const TValvulaRegulacion& Otra);
    TValvulaRegulacion* Clone() const override { return new TValvulaRegulacion(*this); }
    TValvulaRegulacion* Clone(const std::string& NuevoID, TGrafo* Grafo) const override;
    std::string GetTipo() const override { return "VRC"; }
    double CalcularAlpha(int, double x) override { return AlphaComoTubo(x); }
    double CalcularBeta(int, double) override { return 0; }
    double CalcularGamma(int, double) override { return 0; }
    void CalcularPerdidas() override;
    static std::span<const TVariableElemento<TValvula>> GetVariablesPropias();
    std::span<const TVariableElemento<TValvula>> GetVariablesTipo() const override { return GetVariablesPropias(); }

    double GetApertura() const { return apertura_; }
    // 0 to 100; a refused value keeps the opening there was.
    void SetPorcentajeApertura(double Porcentaje);
    const std::string& GetCurva() const;
    // The network keeps its curves.
    void SetCurva(TCurva* Curva);
    // Total coefficient := minor-loss coefficient + the curve at the opening; closed at 0 %.
    // Nothing changes under the curve "CONSTANTE".
    void CalcularCoeficiente();
    double GetCoeficienteTotal() const { return coeficienteTotal_; }
    void SetCoeficienteTotal(double K) { coeficienteTotal_ = K; }

private:
    TCurva* curva_;
    std::unique_ptr<TCurva> curvaPropia_;
    double coeficienteTotal_;
    double apertura_ = 0;
};

// "VPG": a quadratic law of its own.
class TValvulaPropositoGeneral : public TValvula {
public:
    TValvulaPropositoGeneral(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                             double Posicion, double Z, double Diametro, double Longitud, double Rugosidad,
                             double CoefMenores, TGrafo* Owner);
    TValvulaPropositoGeneral* Clone() const override { return new TValvulaPropositoGeneral(*this); }
    TValvulaPropositoGeneral* Clone(const std::string& NuevoID, TGrafo* Grafo) const override;
    std::string GetTipo() const override { return "VPG"; }
    double CalcularAlpha(int, double) override { return alpha_; }
    double CalcularBeta(int, double) override { return beta_; }
    double CalcularGamma(int, double) override { return gamma_; }
    void CalcularPerdidas() override;
    static std::span<const TVariableElemento<TValvula>> GetVariablesPropias();
    std::span<const TVariableElemento<TValvula>> GetVariablesTipo() const override { return GetVariablesPropias(); }

    double GetAlpha() const { return alpha_; }
    double GetBeta() const { return beta_; }
    double GetGamma() const { return gamma_; }
    void SetAlpha(double V) { alpha_ = V; }
    void SetBeta(double V) { beta_ = V; }
    void SetGamma(double V) { gamma_ = V; }

private:
    double alpha_ = 0;
    double beta_ = 0;
    double gamma_ = 0;
};

// "CHEQUE": lets the flow pass one way only.
class TValvulaCheque : public TValvula {
public:
    using TValvula::TValvula;
    TValvulaCheque* Clone() const override { return new TValvulaCheque(*this); }
    TValvulaCheque* Clone(const std::string& NuevoID, TGrafo* Grafo) const override;
    std::string GetTipo() const override { return "CHEQUE"; }
    double CalcularAlpha(int, double x) override { return AlphaComoTubo(x); }
    double CalcularBeta(int, double) override { return 0; }
    double CalcularGamma(int, double) override { return 0; }
    // 0 while open, +infinity when closed.
    void CalcularPerdidas() override;
};

// "VBP": breaks the pressure by a given drop.
class TValvulaReguladoraPresion : public TValvula {
public:
    // The drop series has one entry a step of the clock.
    TValvulaReguladoraPresion(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                              double Posicion, double Z, double Diametro, double Longitud, double Rugosidad,
                              double CoefMenores, TGrafo* Owner);
    TValvulaReguladoraPresion* Clone() const override { return new TValvulaReguladoraPresion(*this); }
    TValvulaReguladoraPresion* Clone(const std::string& NuevoID, TGrafo* Grafo) const override;
    std::string GetTipo() const override { return "VBP"; }
    double CalcularAlpha(int, double x) override { return AlphaComoTubo(x); }
    double CalcularBeta(int, double) override { return 0; }
    // The drop in metres of water column.
    double CalcularGamma(int Paso, double x) override;
    void CalcularPerdidas() override;
    void SetNumPasos(int N) override;
    static std::span<const TVariableElemento<TValvula>> GetVariablesPropias();
    std::span<const TVariableElemento<TValvula>> GetVariablesTipo() const override { return GetVariablesPropias(); }

    double GetCaidaPresion() const { return caidaPresion_; }
    void SetCaidaPresion(double P) { caidaPresion_ = P; }
    double GetCaidaEnPaso(int Paso) const;
    void SetCaidaEnPaso(int Paso, double P);

private:
    double caidaPresion_ = 0;
    std::vector<double> caidas_;
};
