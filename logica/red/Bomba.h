#pragma once
// A pump: a pipe with a head curve H = ALPHA Q^2 + BETA Q + GAMMA fitted through three
// (flow, head) points, and the head it gives at its flow.
#include <span>
#include <string>

#include "logica/red/Tubo.h"

class TBomba : public TTubo {
public:
    // Init: the pipe and its data, then the three points.
    TBomba(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double H1, double H2,
           double H3, double Q1, double Q2, double Q3, double Diametro, double Longitud, double Rugosidad,
           double CoefMenores, TGrafo* Owner);
    TBomba(const TBomba&) = default;
    TBomba* Clone() const override { return new TBomba(*this); }
    // A pump with the points, the fitted coefficients and the head: needs no new fit.
    TBomba* CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const override;

    // Fits the curve through the three points (each needed, with no two zero heads or flows);
    // a point is given when its head or its flow is not 0.
    void CalcularCoeficientes();
    // "CABEZA_BOMBA" := the curve at the current flow.
    void CalcularCabeza();

    // Keyword table; a null slot hands the name on to the pipe.
    static std::span<const TVariableElemento<TBomba>> GetVariables();
    double GetValor(const std::string& Variable) override;
    double GetValorEnPaso(const std::string& Variable, int Paso) override;
    void SetValor(const std::string& Variable, double Valor) override;

    double GetH1() const { return h1_; }
    double GetH2() const { return h2_; }
    double GetH3() const { return h3_; }
    double GetQ1() const { return q1_; }
    double GetQ2() const { return q2_; }
    double GetQ3() const { return q3_; }
    void SetH1(double H) { h1_ = H; }
    void SetH2(double H) { h2_ = H; }
    void SetH3(double H) { h3_ = H; }
    void SetQ1(double Q) { q1_ = Q; }
    void SetQ2(double Q) { q2_ = Q; }
    void SetQ3(double Q) { q3_ = Q; }
    double GetAlpha() const { return alpha_; }
    double GetBeta() const { return beta_; }
    double GetGamma() const { return gamma_; }
    double GetCabeza() const { return cabeza_; }
    void SetCabeza(double H) { cabeza_ = H; }

private:
    void VerificarPuntos() const;

    double h1_;
    double h2_;
    double h3_;
    double q1_;
    double q2_;
    double q3_;
    double alpha_ = 0;
    double beta_ = 0;
    double gamma_ = 0;
    double cabeza_ = 0;
};
