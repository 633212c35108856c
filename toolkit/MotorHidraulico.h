#pragma once
// Extended-period hydraulics of an open project: the clock, the demands, reservoir heads and
// pump speeds of each time, the tank levels between times, and the warnings of each step.
// Each time is solved by the steady solver. Kept in the project (TProyecto::solver) between
// ENopenH and ENcloseH.

#include "toolkit/EstadoHidraulico.h"
#include "toolkit/InformeAvisos.h"
#include "toolkit/Proyecto.h"
#include "toolkit/SolverEstacionario.h"

#include <vector>

namespace nalvoend {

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
    // Warnings of the last solution.
    const TAvisosPaso& GetAvisos() const { return avisos_; }

private:
    bool EsTanque(int nodo) const { return proyecto_.nodos[nodo].tipo == TTipoNodo::Tanque; }

    void ActualizarCondiciones();
    TAvisosPaso Avisos(const TSolverEstacionario::TSolucion& solucion) const;
    static int Codigo(const TAvisosPaso& avisos);
    // Junctions with demand that no open link joins to a fixed head, and a closed link
    // between the first of them and the rest of the network.
    void BuscarDesconectados(TAvisosPaso& avisos) const;
    bool HayPresionNegativa() const;
    std::vector<int> ValvulasSinControl() const;
    std::vector<std::pair<int, bool>> BombasFueraDeRango() const;
    void GuardarResultados();
    long PasoTanques(long paso) const;
    double CaudalNetoNodo(int nodo) const;

    TProyecto& proyecto_;
    TEstadoHidraulico e_;
    TSolverEstacionario solver_;
    std::vector<std::vector<std::pair<int, int>>> adyacentes_;  // (link, +1 end node / -1 start node)
    std::vector<double> volumen_;  // tanks, ft3
    long tiempo_ = 0;
    bool inicializado_ = false;
    TAvisosPaso avisos_;
};

}  // namespace nalvoend
