#pragma once
// Hydraulic solution of an open project: the global gradient algorithm with EPANET 2.2's
// convergence rules and link status logic, and the extended-period clock. Kept in the
// project (TProyecto::solver) between ENopenH and ENcloseH.

#include "toolkit/CurvaBomba.h"
#include "toolkit/Proyecto.h"
#include "toolkit/SolverHidraulico.h"

#include <Eigen/Core>

#include <vector>

class TMotorHidraulico : public TEstadoSolver {
public:
    // Warnings and errors of a hydraulic step, with the toolkit's codes.
    static constexpr int kAvisoDesequilibrio = 1;
    static constexpr int kAvisoInestable = 2;
    static constexpr int kAvisoDesconectado = 3;
    static constexpr int kAvisoBombas = 4;
    static constexpr int kAvisoValvulas = 5;
    static constexpr int kAvisoPresionNegativa = 6;
    static constexpr int kErrorSinSolucion = 110;

    explicit TMotorHidraulico(TProyecto& proyecto);

    // Time 0, initial tank levels, link statuses and flows.
    void Inicializar();
    bool EstaInicializado() const { return inicializado_; }
    // Solves the network at the current time; 0, a warning 1..6, or error 110.
    int Resolver();
    // Advances to the next hydraulic time and returns the step (0 at the end).
    long Avanzar();
    long GetTiempo() const { return tiempo_; }

    // Internal status of a link. Closed kinds come first.
    enum class TEstado { Cerrado, CerradoTemporal, CerradoCarga, Abierto, AbiertoSinControl, Activo };

private:
    struct TCoeficiente {
        double p = 0.0;  // conductance dq/d(dh)
        double y = 0.0;  // flow correction
        // Active PRV / PSV: the head of the downstream / upstream node is held.
        int nodoFijado = -1;
        double cargaFijada = 0.0;
        bool ley = false;  // from a head-loss law (open pipe, pump or valve)
    };

    // Convergence measures of a trial.
    struct TError {
        double relativo = 0.0;    // sum |dq| / sum |q|
        double maxCambio = 0.0;   // largest |dq| of a link, cfs
        double maxCarga = 0.0;    // largest head imbalance of a link, ft
    };

    int Fila(int nodo) const { return nodo < proyecto_.nUniones ? nodo : -1; }
    bool EsTanque(int nodo) const { return proyecto_.nodos[nodo].tipo == TTipoNodo::Tanque; }
    // A tank written with diameter 0 keeps its level, as in the reference engine, even with a
    // volume curve.
    bool NivelVariable(int nodo) const { return EsTanque(nodo) && proyecto_.nodos[nodo].diametro > 0.0; }
    static bool EstaCerrado(TEstado e) { return e <= TEstado::CerradoCarga; }
    const TCurvaBomba& Curva(int k) const { return curvas_[curvaDe_[k]]; }

    void CalcularCoeficientesLineas();
    void ActualizarCondiciones();
    TCoeficiente Coeficiente(int k) const;
    double CargaConsigna(int k) const;
    double CaudalPorContinuidad(int k, int nodo) const;

    bool Ensayar(double relajacion, TError& error);
    bool Convergio(const TError& error) const;
    bool VerificarValvulas();
    bool VerificarLineas();
    bool VerificarTanques();
    TEstado EstadoRetencion(int k) const;
    TEstado EstadoBomba(int k) const;
    TEstado EstadoFCV(int k) const;
    TEstado EstadoPRV(int k) const;
    TEstado EstadoPSV(int k) const;

    int Avisos() const;
    bool HayNodosDesconectados() const;
    void GuardarResultados();
    long PasoTanques(long paso) const;
    double CaudalNetoNodo(int nodo) const;

    TProyecto& proyecto_;
    TSolverHidraulico solver_;
    std::vector<std::vector<std::pair<int, int>>> adyacentes_;  // (link, +1 end node / -1 start node)
    std::vector<TCurvaBomba> curvas_;   // one per pump
    std::vector<int> curvaDe_;          // link -> its pump curve, -1 for other links
    std::vector<double> r_, m_;           // friction and minor-loss coefficients of each link
    std::vector<bool> fijo_;              // status set by the file, not by the status logic
    std::vector<TEstado> estado_, estadoPrevio_;
    std::vector<double> caudal_, velocidad_;
    std::vector<TCoeficiente> coef_;
    std::vector<double> carga_, demanda_, emisor_, pEmisor_, yEmisor_;
    std::vector<double> volumen_;         // tanks, ft3
    Eigen::VectorXd b_, x_;
    long tiempo_ = 0;
    bool inicializado_ = false;
    bool convergio_ = true;
    bool inestable_ = false;
};
