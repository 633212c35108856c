#pragma once
// Totals the pipe cost over a network with the process-wide cost function.
class TCosto;
class TRed;

class TCalculadorCosto {
public:
    TCalculadorCosto();

    // Sum over the network's pipe list of the cost at the diameter in millimetres and the
    // length in metres; the network is kept as the last one costed.
    double CalcularCostoRed(TRed& Red);
    TRed* GetRed() const { return red_; }

    double GetCoeficiente1() const;
    void SetCoeficiente1(double Valor);
    double GetCoeficiente2() const;
    void SetCoeficiente2(double Valor);
    double GetConstante() const;
    void SetConstante(double Valor);
    double GetExponente1() const;
    void SetExponente1(double Valor);
    double GetExponente2() const;
    void SetExponente2(double Valor);

private:
    TRed* red_ = nullptr;
    TCosto& costo_;
};
