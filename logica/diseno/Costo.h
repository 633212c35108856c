#pragma once
// The process-wide pipe-cost function: cost per metre at diameter D is
// c1 D^e1 + c2 D^e2 + c0. The function does not fix the unit of D.
class TCosto {
public:
    static TCosto& GetInstance();
    // L (c1 D^e1 + c2 D^e2 + c0).
    double CalcularCosto(double D, double L) const;

    double GetCoeficiente1() const { return c1_; }
    void SetCoeficiente1(double Valor) { c1_ = Valor; }
    double GetCoeficiente2() const { return c2_; }
    void SetCoeficiente2(double Valor) { c2_ = Valor; }
    double GetConstante() const { return c0_; }
    void SetConstante(double Valor) { c0_ = Valor; }
    double GetExponente1() const { return e1_; }
    void SetExponente1(double Valor) { e1_ = Valor; }
    double GetExponente2() const { return e2_; }
    void SetExponente2(double Valor) { e2_ = Valor; }

    // Back to the coefficients of creation (used by tests).
    void Reiniciar();

    TCosto(const TCosto&) = delete;
    TCosto& operator=(const TCosto&) = delete;

private:
    TCosto() { Reiniciar(); }

    double c1_;
    double c2_;
    double c0_;
    double e1_;
    double e2_;
};
