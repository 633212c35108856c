#pragma once
// Head-gain law of a pump in internal units (ft, cfs): a power function h = A - B q^C fitted
// to one or three points, a multi-point curve interpolated linearly, or constant power.
// Fitting follows EPANET's rules; a curve EPANET refuses leaves EsValida() false (error 227).

#include <utility>
#include <vector>

namespace nalvoend {

class TCurvaBomba {
public:
    enum class TTipo { Potencia, Puntos, PotenciaConstante };

    // Curve from (flow, head) points.
    static TCurvaBomba DesdePuntos(const std::vector<std::pair<double, double>>& puntos);
    // Constant power in horsepower.
    static TCurvaBomba DesdePotencia(double potenciaHp);

    bool EsValida() const { return valida_; }
    TTipo GetTipo() const { return tipo_; }

    // Head gain at flow q for relative speed w, and its derivative d(gain)/dq (<= 0).
    struct TGanancia {
        double h = 0.0;
        double dhdq = 0.0;
    };
    TGanancia Ganancia(double q, double w) const;

    // Shutoff head and largest flow at relative speed w (both unbounded for constant power);
    // for a multi-point curve, the head of its first point and the flow of its last.
    double GetAlturaMaxima(double w) const;
    double GetCaudalMaximo(double w) const;
    // Flow of the design point (the initial flow of a run).
    double GetCaudalDiseno() const { return qDiseno_; }

private:
    bool AjustarPotencia(double h0, double h1, double h2, double q1, double q2);

    TTipo tipo_ = TTipo::Potencia;
    bool valida_ = false;
    double a_ = 0.0, b_ = 0.0, c_ = 1.0;   // h = a - b q^c
    double potencia_ = 0.0;                // hp
    double qDiseno_ = 0.0;
    std::vector<double> x_, y_;            // multi-point curve
};

}  // namespace nalvoend
