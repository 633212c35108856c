#pragma once
// A node of the design tree: a network junction or source placed under its parent, with the
// pipe length from the parent, the flow carried through it and its cost, its benefit/cost
// ratio as a candidate, the least costs of the candidates below it, and the head and sag of
// the upward pass.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logica/utilidades/Item.h"

// Cost and flow coefficients a tree hands to each of its nodes.
struct TCoeficientesArbol {
    double c1 = 0;
    double e1 = 0;
    double exponenteCaudal = 0;
    double exponentePendiente = 0;
    double terminoPendiente = 0;
    double anchoBanda = 0;  //!< width of a band of candidate flows on a logarithmic scale
};

// What a node is built from: the network element and the pipe from the parent.
struct TDatosNodoArbol {
    std::string id;
    bool fuente = false;
    double longitud = 0;
    double demanda = 0;
    double z = 0;
};

// The candidates of one band of flows below a tree node: the least bounds of their extra cost
// per unit of flow. A candidate of flow q costs at least costo + fijo / q per unit of flow (fijo
// gathers what hardly grows with the flow, as the cost over the penalised diameter), one of them,
// of flow caudalTestigo, at most costoAlto, and one of flow caudalMayor at most costoAltoMayor
// (over the penalised diameter the greatest flows have the best ratios); ratios, flow over the
// path's extra cost, are bounded by their inverses. So nearly every candidate is ruled out by the
// bounds alone.
struct TMinimoCandidato {
    std::int64_t banda;  //!< the band of the flows, of the width the tree chose
    bool infinito;       //!< candidates without flow: infinite ratio
    double caudalMenor;
    double caudalMayor;
    double costo;      //!< least lower bound of the extra cost per unit flow from here down
    double costoAlto;  //!< least upper bound of the same of one candidate
    double costoAltoMayor = 0;    //!< least upper bound of the same of a candidate of caudalMayor
    double fijo = 0;   //!< least lower bound of the extra cost counted apart, over the flow
    double caudalTestigo = 0;     //!< the flow of the candidate of costoAlto
    double incremento = 0;        //!< in what a node hands up: its own pipe's share of costo
    double incrementoFijo = 0;    //!< and of fijo
    double incrementoCaudal = 0;  //!< and, in a band of one flow, its own pipe's extra cost of it

    // Bands in order: the finite ratios first.
    static bool Menor(const TMinimoCandidato& A, const TMinimoCandidato& B) {
        return A.infinito != B.infinito ? A.infinito < B.infinito : A.banda < B.banda;
    }
    // The least cost per unit flow of the band's candidates when Costo and Fijo are summed bounds.
    double Cota(double Costo, double Fijo) const {
        return Fijo == 0 ? Costo : Costo + Fijo / (Fijo < 0 ? caudalMenor : caudalMayor);
    }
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
    // Nodes above it up to the root.
    std::size_t GetProfundidad() const { return profundidad_; }

    double GetLGH() const { return lgh_; }
    void SetLGH(double H) { lgh_ = H; }
    bool GetCalculado() const { return calculado_; }
    void SetCalculado(bool B) { calculado_ = B; }
    double GetFlecha() const { return flecha_; }
    void SetFlecha(double F) { flecha_ = F; }

    // Emitter flows: the flow of a candidate is then the emitter's at Presion plus the demand.
    void SetEmisor(double Coeficiente, double Exponente, double Presion);

    // Benefit/cost ratio as a candidate; +infinity for a node without flow (no demand, no emitter
    // flow).
    double CalcularRelacion();
    // The highest ratio the candidates of M may have when Costo bounds their extra cost per unit
    // flow from below (+infinity when it bounds nothing).
    static double Relacion(const TMinimoCandidato& M, double Costo) {
        return M.infinito || !(Costo > 0) ? std::numeric_limits<double>::infinity() : 1 / Costo;
    }

    // Candidates offered under this node (not its children). After any change of candidates or
    // flows, ActualizarMinimos from the nodes changed brings the least costs up to date.
    void AgregarCandidato(TNodoArbol& Candidato);
    void QuitarCandidato(const TNodoArbol& Candidato);
    const std::vector<TNodoArbol*>& GetCandidatos() const { return candidatos_; }
    // Recomputes the least costs of the given nodes and of every node above them, once each,
    // from the deepest up.
    static void ActualizarMinimos(const std::vector<TNodoArbol*>& Desde);
    // Per band of candidate flows below this node (its own candidates and its children's), the
    // least bounds from here down, this node's pipe left out; sorted by band.
    const std::vector<TMinimoCandidato>& GetMinimos() const { return minimos_; }
    // The same with this node's pipe included: what its parent sees (a candidate's own cost).
    const TMinimoCandidato* Aporte(const TMinimoCandidato& M) const {
        const auto it = std::lower_bound(aportes_.begin(), aportes_.end(), M, TMinimoCandidato::Menor);
        return it != aportes_.end() && !TMinimoCandidato::Menor(M, *it) ? &*it : nullptr;
    }
    // Q more through this node and every node above it up to the source.
    void PropagarCaudal(double Q);
    // Takes the node over as the last child.
    TNodoArbol& AddHijo(std::unique_ptr<TNodoArbol> Hijo);
    // The head of the source above this node.
    double GetLGHFuente() const;

private:
    // The factor of a pipe's cost over the penalised diameter.
    static constexpr double kPenalizacion = 10000000;
    // The cost of carrying Caudal over the node's own pipe.
    double CostoTramo(double Caudal) const;
    // A pipe cost as penalised above the top.
    double Penalizado(double Costo) const { return Costo > tope_ ? Costo * kPenalizacion : Costo; }
    // The extra cost of Q more over the node's own pipe, penalised above the top.
    double IncrementoTramo(double Q) const;
    // The cost of the pipe's flow when it is one of the two flows last weighed over it (a candidate
    // weighed again, or joined, finds them as computed), else null.
    const double* CostoPesado(double Caudal) const;
    // IncrementoTramo, its cost kept among the flows weighed.
    double IncrementoPesado(double Q) const;
    // The flow a candidate would add: its demand, plus its emitter's flow at the pressure.
    double CaudalCandidato() const;
    // The candidate's flow with the bounds of its own pipe.
    TMinimoCandidato Propio() const;
    // The band M handed up: with the bounds of the extra cost per unit flow over the node's own
    // pipe of any flow of the band added (unbounded for flows that are not positive or where the
    // cost may not grow with the flow).
    TMinimoCandidato AporteTramo(const TMinimoCandidato& M) const;
    // Four terms and three of the power series of (1 + X)^p - 1, p the exponent of the cost in the
    // flow: for p up to 1 and X up to kSerieMaxima, the first is not more than it, the second not
    // less.
    double SerieBaja(double X) const {
        return X * (exponenteCosto_ + X * (serie_[0] + X * (serie_[1] + X * serie_[2])));
    }
    double SerieAlta(double X) const { return X * (exponenteCosto_ + X * (serie_[0] + X * serie_[1])); }
    // Extra cost of carrying Q more along the path from the source down to this node, summed
    // from the source down.
    double CostoIncremental(double Q) const;
    void CalcularMinimos();

    bool fuente_;
    double longitud_;
    double demanda_;
    double distancia_;
    double z_;
    TCoeficientesArbol coeficientes_;
    double exponenteCosto_;
    std::array<double, 3> serie_;  //!< the series' coefficients after p
    double tope_;  //!< cost over which the pipe is penalised (its diameter above 1.016)
    double factorPendiente_ = 1;
    double costo_ = 0;
    //! The last flows weighed over the pipe and their costs.
    mutable std::array<std::pair<double, double>, 2> pesados_{
        {{std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::quiet_NaN(), 0}}};
    double caudal_ = 0;
    double relacion_ = 0;
    double coefEmisor_ = 0;
    double expEmisor_ = 0;
    double presion_ = 0;
    bool conEmisores_ = false;
    TNodoArbol* padre_;
    std::size_t posicion_ = 0;
    std::size_t profundidad_;
    std::vector<std::unique_ptr<TNodoArbol>> hijos_;
    std::vector<TNodoArbol*> candidatos_;
    std::vector<TMinimoCandidato> minimos_;
    std::vector<TMinimoCandidato> aportes_;
    std::uint64_t visita_ = 0;
    double lgh_ = 0;
    bool calculado_ = false;
    double flecha_ = 0;
};
