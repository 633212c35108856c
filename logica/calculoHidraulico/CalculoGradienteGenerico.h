#pragma once
// Gradient-method frame shared by the own solvers: the incidence structure of the network,
// simultaneous flow and head iteration with the convergence test, and the results written
// back into the elements. The linear step (Resolver) is the subclass's.
#include <array>
#include <vector>

#include "logica/calculoHidraulico/CalculoHidraulicoGenerico.h"
#include "logica/calculoHidraulico/EcuacionFriccionGenerica.h"
#include "logica/calculoHidraulico/MatrizDispersaFila.h"

class TControlDinamico;
class TFuente;
class TNodo;
class TTubo;
class TUnion;

class TCalculoGradienteGenerico : public TCalculoHidraulicoGenerico {
public:
    static constexpr int MaxIteraciones = 100;

    // Reuses the work arrays while the counts of arcs, junctions and sources do not change.
    int Calcular(int Modo, TRed& Red, TEcuacionFriccionGenerica& Ecuacion) override;
    // Forgets the counts and frees the work arrays.
    void Reiniciar() override;
    bool GetConvergido() const override { return convergido_; }
    int GetIteraciones() const { return iteraciones_; }
    // Times the work arrays were built.
    int GetNumArmados() const { return armados_; }

protected:
    explicit TCalculoGradienteGenerico(std::string ID);

    virtual void ArmarSistema();
    void CargarElementos();
    virtual void Inicializar();
    virtual void CalcularMatricesIteracion();
    // New heads H from Dinv, F and the emitter terms.
    virtual void Resolver() = 0;
    virtual int Iterar();

    // Iterar in three parts: run counter, total demand, incidence and start values; the
    // passes (returns their count); heads written and pipes oriented.
    void IniciarIteracion();
    int IterarPasadas();
    void EscribirResultados();
    // Ee and the emitter terms of F.
    void CalcularEmisores();
    int Paso() const;

    int GetNumNodos() const { return nn_; }

    TEcuacionFriccionGenerica* ecuacion_ = nullptr;
    TControlDinamico& dinamico_;
    int np_ = -1;
    int nn_ = -1;
    int ns_ = -1;
    std::vector<TTubo*> arcos_;
    std::vector<TNodo*> nodos_;
    std::vector<TFuente*> fuentes_;
    double demandaTotal_ = 0;
    int iteraciones_ = 0;
    bool convergido_ = true;

    TMatrizDispersaFila A12_{0, 0};
    TMatrizDispersaFila A21_{0, 0};
    TMatrizDispersaFila A10_{0, 0};
    std::vector<std::array<int, 2>> extremos_;
    std::vector<double> Q_, Qprev_, H_, Hprev_, H0_, q_, qe_, ce_, ne_, z_, A11_, R_, Dinv_, F_, Ee_;
    // A10 H0 per arc: the source heads' term, constant within a run.
    std::vector<double> cargaFuente_;

private:
    // A12, A21, A10 and the ends, rebuilt only when the junctions, the sources or an arc's
    // unions differ from those they were built from.
    void ArmarIncidencia();
    bool IncidenciaVigente() const;
    void ArmarTopologia();
    void ActualizarCaudales();
    void EscribirCargas();
    void ActualizarEmisores();
    bool Convergio() const;

    int armados_ = 0;
    // Arcs that recompute a head or a loss from their flow each pass (pumps and valves).
    std::vector<size_t> bombasValvulas_;
    // Per arc: plain pipe (whose law has only r), and its constants for the equation.
    std::vector<char> tuboSimple_;
    std::vector<TConstantesTubo> constantesTubo_;
    bool hayValvulas_ = false;
    std::vector<std::array<const TUnion*, 2>> unionesIncidencia_;
    std::vector<TNodo*> nodosIncidencia_;
    std::vector<TFuente*> fuentesIncidencia_;
};
