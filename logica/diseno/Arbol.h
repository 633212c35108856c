#pragma once
// The design tree: grown from the sources over the network by a benefit/cost rule, closed over
// the pipes left, and walked from the leaves back to the sources to give every junction its
// ideal head "LGH_Ideal".
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "logica/diseno/NodoArbol.h"

class TArco;
class TCalculadorCosto;
class TNodo;
class TRed;
class TUnion;

class TArbol {
public:
    TArbol(TRed& Red, double PresionMinima, double TerminoPendiente, double ExponentePendiente, double ExponenteCaudal,
           TCalculadorCosto& Calculador);

    // Grows and closes the tree; the IDs of its leaves in depth-first order. The arc marks of
    // the network are cleared before and after.
    std::vector<std::string> CrecerArbol(bool CaudalesEmisores);
    // The upward pass: PresionMayor chooses the sag rule, Flecha is the leaves' sag, Factor
    // the length factor of the head carried up.
    void CalcularLGHIdeal(bool PresionMayor, double Flecha, double PresionMinima, double Factor);
    // Parent and child IDs of every growth attachment, in pairs.
    const std::vector<std::string>& GetRamas() const { return ramas_; }
    const TNodoArbol& GetRaiz() const { return *raiz_; }

private:
    void AgregarFuentes();
    // IDs of the junctions next to the union over open arcs.
    std::vector<std::string> GetVecinosNodo(const std::string& ID) const;
    // A node that may join the tree: the junction under its parent over the arc between them.
    // Without node when the pipe has no length: it is refused when its turn comes.
    struct TCandidato {
        std::unique_ptr<TNodoArbol> nodo;
        TArco* arco;
        TNodo* union_;
    };
    // A node of junction J under Padre over the arc; a pipe of length 0 or less is refused.
    TCandidato CrearNodo(TNodo& J, TNodoArbol& Padre, TArco& Arco) const;
    TUnion& Union(const std::string& ID) const;
    // The junction of the ID (the ID of a reservoir or tank is refused).
    TNodo& Nodo(const std::string& ID) const;
    // Attaches the node under its parent and marks the arc; the flow follows when Propagar.
    TNodoArbol& Unir(TCandidato Candidato, bool Propagar);

    // ---- Growth ----------------------------------------------------------------------------
    // The place of every node from the root down: sorting by it gives the depth-first order.
    using TClave = std::vector<std::size_t>;
    static TClave Clave(const TNodoArbol& N);
    // The candidates of the new tree node over its neighbours not yet in the tree (a source
    // offers only the junctions it can feed at the minimum pressure).
    void Ofrecer(TNodoArbol& Padre, const std::vector<std::string>& Vecinos);
    // The junction joined the tree: no node offers it any more. The nodes that offered it.
    std::vector<TNodoArbol*> Retirar(const TNodo& Union);
    // In depth-first order of the offering nodes, the first candidate of infinite ratio,
    // otherwise the first of largest ratio; null when there is none. A candidate of a pipe
    // without length is refused when it comes before the one chosen.
    TCandidato* MejorCandidato();
    TClave ClaveCandidato(const TNodoArbol& Padre, std::size_t Posicion) const;

    // ---- Choice of candidates ------------------------------------------------------------------
    // The candidates whose ratio may be the largest, their ratios computed: found from the sources
    // down over the least bounds of the tree nodes, with a margin far above the rounding of those
    // sums.
    std::vector<TNodoArbol*> Aspirantes() const;
    // Of candidates in order, their ratios computed, the first of infinite ratio, otherwise the
    // first of largest ratio.
    static TNodoArbol* MejorDe(const std::vector<TNodoArbol*>& EnOrden);
    void UnirCandidato(TCandidato& Elegido);
    // The junctions not yet in the tree, for the refusal of growth.
    std::string NodosFuera() const;

    // ---- Loop closing ------------------------------------------------------------------------
    // Two leaves joined by an open pipe, the earlier one in the frontier first.
    struct TParLazo {
        TNodoArbol* i;
        TNodoArbol* j;
        TNodo* ni;
        TNodo* nj;
        TArco* arco;
    };
    // The pairs of leaves that may close a loop; the frontier does not change while loops close.
    std::vector<TParLazo> ParesLazo() const;
    // Both candidates of every pair, in the order of the pairs, offered under their leaves;
    // looked up by their place, junction and pipe.
    struct TLazos {
        std::vector<TCandidato> candidatos;
        std::unordered_map<const TNodoArbol*, std::size_t> orden;
        std::unordered_map<std::string, std::vector<std::size_t>> porID;
        std::unordered_map<const TArco*, std::vector<std::size_t>> porArco;
    };
    TLazos CandidatosLazo(const std::vector<TParLazo>& Pares) const;
    // Joins every free candidate of the best junction and closes its neighbours; false when no
    // candidate is free.
    bool CerrarLazo(TLazos& Lazos);
    // The nodes of the chosen junction under every tree neighbour whose pipe is still free;
    // the pipes joined.
    std::vector<const TArco*> CerrarVecinos(const std::string& ID);
    // The first node with the ID in depth-first order.
    TNodoArbol& Buscar(const std::string& ID) const;

    // The nodes without children in depth-first order.
    std::vector<TNodoArbol*> Hojas() const;
    void IniciarHoja(TNodoArbol& Hoja, double Flecha, double PresionMinima, bool PresionMayor, double Factor);
    void CalcularNodo(TNodoArbol& N, double PresionMinima, bool PresionMayor, double Factor);

    TRed& red_;
    TCoeficientesArbol coeficientes_;
    double presionMinima_;
    bool caudalesEmisores_ = false;
    std::unique_ptr<TNodoArbol> raiz_;
    // The candidates each node offers, in the order of its neighbours.
    std::unordered_map<const TNodoArbol*, std::vector<TCandidato>> ofertas_;
    // The nodes offering a candidate of a pipe without length.
    std::unordered_set<TNodoArbol*> conNulos_;
    // The nodes offering each junction.
    std::unordered_map<const TNodo*, std::vector<TNodoArbol*>> ofrecida_;
    // The growth leaves in the order they were reached (null where one stopped being a leaf).
    std::vector<TNodoArbol*> frontera_;
    std::unordered_map<const TNodoArbol*, std::size_t> enFrontera_;
    std::vector<std::string> ramas_;
    // The growth node of each ID: during growth every ID stands once.
    std::unordered_map<std::string, TNodoArbol*> crecidos_;
    // Every tree node of each ID.
    std::unordered_map<std::string, std::vector<TNodoArbol*>> porID_;
    std::unordered_map<std::string, TUnion*> uniones_;
    // The depth of the deepest tree node.
    std::size_t profundidad_ = 0;
};
