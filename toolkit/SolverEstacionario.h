#pragma once
// Steady hydraulic solution at the conditions of one time: the global gradient algorithm
// over a linear system (TSistemaLineal), with the link status logic between trials and the
// convergence rules of the options. Reads and updates the run's TEstadoHidraulico.

#include "toolkit/CurvaBomba.h"
#include "toolkit/Convergencia.h"
#include "toolkit/EstadoHidraulico.h"
#include "toolkit/LogicaEstados.h"
#include "toolkit/Proyecto.h"
#include "toolkit/SistemaLineal.h"

#include <Eigen/Core>

#include <memory>
#include <vector>

namespace nalvoend {

class TSolverEstacionario {
public:
    TSolverEstacionario(TProyecto& proyecto, TEstadoHidraulico& estado,
                        std::unique_ptr<TSistemaLineal> sistema);

    const TLogicaEstados& GetLogica() const { return logica_; }
    // Pump k's head curve (k must be a pump).
    const TCurvaBomba& Curva(int k) const { return curvas_[curvaDe_[k]]; }

    struct TSolucion {
        bool resuelta = false;   // false when the linear system had no solution
        bool convergio = false;
        int ensayos = 0;
    };
    // Recomputes the terms of links whose data changed, then iterates to convergence.
    TSolucion Resolver();

private:
    // Linear law of a link in a trial: dq = p * (H1 - H2) - y.
    struct TCoeficiente {
        double p = 0.0;
        double y = 0.0;
    };

    int Fila(int nodo) const { return nodo < proyecto_.nUniones ? nodo : -1; }
    // PRVs, PSVs and FCVs that control: their terms follow the nodes' balances.
    bool EsReguladora(int k) const;

    void CalcularCoeficientesLineas();
    TCoeficiente Coeficiente(int k) const;
    TCoeficiente CoeficienteValvulaAbierta(int k) const;
    void SumarRama(int k, const TCoeficiente& c);
    void SumarReguladora(int k);
    void SumarEmisores();
    bool Ensayar(double relajacion, TBalance& balance);
    // After a singular system: the first junction cut off from every fixed head by active
    // PRVs or PSVs releases the valve that isolates it (it acts as an open valve). False when
    // no such valve is found.
    bool LiberarValvula();

    TProyecto& proyecto_;
    TEstadoHidraulico& e_;
    std::unique_ptr<TSistemaLineal> sistema_;
    std::vector<TCurvaBomba> curvas_;   // one per pump
    std::vector<int> curvaDe_;          // link -> its pump curve, -1 for other links
    TLogicaEstados logica_;
    std::vector<double> r_, m_;         // friction and minor-loss coefficients of each link
    std::vector<TCoeficiente> coef_;
    std::vector<double> exceso_;        // inflow less outflow of each node in a trial
    std::vector<double> pEmisor_, yEmisor_;
    std::vector<std::vector<int>> lineasDe_;  // links of each node, in link order
    Eigen::VectorXd b_, x_;
};

}  // namespace nalvoend
