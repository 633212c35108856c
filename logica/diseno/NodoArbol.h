#pragma once
// A node of the design tree: a network junction or source placed under its parent, with the
// pipe length from the parent, the flow carried through it and its cost, its benefit/cost
// ratio as a candidate, and the head and sag of the upward pass.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "logica/utilidades/Item.h"

// Cost and flow coefficients a tree hands to each of its nodes.
struct TCoeficientesArbol {
    double c1 = 0;
    double e1 = 0;
    double exponenteCaudal = 0;
    double exponentePendiente = 0;
    double terminoPendiente = 0;
};

// What a node is built from: the network element and the pipe from the parent.
struct TDatosNodoArbol {
    std::string id;
    bool fuente = false;
    double longitud = 0;
    double demanda = 0;
    double z = 0;
};

// Marks of one state of a tree, one for each flow: the path sums of a candidate flow stay valid
// under its mark until the tree or its flows change (Renovar).
class TMarcasCamino {
public:
    void Renovar() { marcas_.clear(); }
    // 0 the first time Q is asked for in a state (a path summed alone is not marked), then the
    // state's mark for Q.
    std::uint64_t Marca(double Q);

private:
    std::unordered_map<std::uint64_t, std::uint64_t> marcas_;
    std::uint64_t ultima_ = 0;
};

class TNodoArbol : public TItem {
public:
    // Distance := the parent's distance + the length (the length without a parent).
    TNodoArbol(const TDatosNodoArbol& Datos, const TCoeficientesArbol& Coeficientes, TNodoArbol* Padre);

    bool EsFuente() const { return fuente_; }
    double GetLongitud() const { return longitud_; }
    double GetDemanda() const { return demanda_; }
    double GetDistancia() const { return distancia_; }
    double GetZ() const { return z_; }
    double GetCaudal() const { return caudal_; }
    double GetCosto() const { return costo_; }
    double GetRelacion() const { return relacion_; }
    TNodoArbol* GetPadre() const { return padre_; }
    const std::vector<std::unique_ptr<TNodoArbol>>& GetHijos() const { return hijos_; }
    // Its place among its parent's children (0 for the first).
    std::size_t GetPosicion() const { return posicion_; }

    double GetLGH() const { return lgh_; }
    void SetLGH(double H) { lgh_ = H; }
    bool GetCalculado() const { return calculado_; }
    void SetCalculado(bool B) { calculado_ = B; }
    double GetFlecha() const { return flecha_; }
    void SetFlecha(double F) { flecha_ = F; }

    // Emitter flows: the flow of a candidate is then the emitter's at Presion plus the demand.
    void SetEmisor(double Coeficiente, double Exponente, double Presion);

    // Benefit/cost ratio as a candidate; +infinity for a node without demand or emitter. The
    // marks must be renewed after every change of the tree's flows.
    double CalcularRelacion(TMarcasCamino& Marcas);
    // Q more through this node and every node above it up to the source.
    void PropagarCaudal(double Q);
    // Takes the node over as the last child.
    TNodoArbol& AddHijo(std::unique_ptr<TNodoArbol> Hijo);
    // The head of the source above this node.
    double GetLGHFuente() const;

private:
    // The cost of carrying Caudal over the node's own pipe.
    double CostoTramo(double Caudal) const;
    // The extra cost of Q more over the node's own pipe, penalised above the top.
    double IncrementoTramo(double Q) const;
    // Extra cost of carrying Q more along the path from the source down to this node, summed
    // from the source down: each node's increment plus its parent's sum. Sums are kept under
    // Marca (none with 0), so the nodes a tree state shares between paths of the same Q are
    // summed once. The path's increments are kept with the flow versions they were computed
    // at: only those of nodes whose flow changed since are computed again.
    double CostoIncremental(double Q, std::uint64_t Marca);

    struct TIncremento {
        TNodoArbol* nodo;
        std::uint64_t version;
        double valor;
    };

    bool fuente_;
    double longitud_;
    double demanda_;
    double distancia_;
    double z_;
    TCoeficientesArbol coeficientes_;
    double exponenteCosto_;
    double tope_;  //!< cost over which the pipe is penalised (its diameter above 1.016)
    double factorPendiente_ = 1;
    double costo_ = 0;
    double caudal_ = 0;
    double relacion_ = 0;
    double coefEmisor_ = 0;
    double expEmisor_ = 0;
    double presion_ = 0;
    bool conEmisores_ = false;
    TNodoArbol* padre_;
    std::size_t posicion_ = 0;
    std::vector<std::unique_ptr<TNodoArbol>> hijos_;
    // Changes with every change of the flow.
    std::uint64_t version_ = 0;
    // The path's increments from the source's child down to this node, for the flow qCamino_.
    std::vector<TIncremento> camino_;
    double qCamino_ = 0;
    // The path sum under the mark marca_.
    std::uint64_t marca_ = 0;
    double costoCamino_ = 0;
    double lgh_ = 0;
    bool calculado_ = false;
    double flecha_ = 0;
};
