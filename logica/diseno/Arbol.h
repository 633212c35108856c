#pragma once
// The design tree: grown from the sources over the network by a benefit/cost rule, closed over
// the pipes left, and walked from the leaves back to the sources to give every junction its
// ideal head "LGH_Ideal".
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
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
    struct TCandidato {
        std::unique_ptr<TNodoArbol> nodo;
        TArco* arco;
    };
    // A node of junction J under Padre over the arc; a pipe of length 0 or less is refused.
    TCandidato CrearNodo(TNodo& J, TNodoArbol& Padre, TArco& Arco) const;
    TUnion& Union(const std::string& ID) const;
    // The junction of the ID (the ID of a reservoir or tank is refused).
    TNodo& Nodo(const std::string& ID) const;
    // Attaches the node under its parent and marks the arc; the flow follows when Propagar.
    TNodoArbol& Unir(TCandidato Candidato, bool Propagar);
    void BuscarCandidatos(bool CaudalesEmisores);
    // The first candidate of infinite ratio, otherwise the first of largest ratio.
    std::size_t MejorCandidato() const;
    void UnirMejorCandidato();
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
    // Both candidates of every pair whose pipe is still free.
    bool BuscarCandidatosLazo(const std::vector<TParLazo>& Pares);
    void UnirMejorCandidatoLazo();
    // The nodes of the chosen junction under every tree neighbour whose pipe is still free.
    void CerrarVecinos(const std::string& ID);
    // The junctions not yet in the tree, for the refusal of growth.
    std::string NodosFuera() const;
    // The first node with the ID in depth-first order; null when none.
    TNodoArbol* Buscar(const std::string& ID) const;
    // The nodes without children in depth-first order.
    std::vector<TNodoArbol*> Hojas() const;
    void IniciarHoja(TNodoArbol& Hoja, double Flecha, double PresionMinima, bool PresionMayor, double Factor);
    void CalcularNodo(TNodoArbol& N, double PresionMinima, bool PresionMayor, double Factor);

    TRed& red_;
    TCoeficientesArbol coeficientes_;
    double presionMinima_;
    std::unique_ptr<TNodoArbol> raiz_;
    std::vector<TCandidato> candidatos_;
    std::vector<TNodoArbol*> frontera_;
    std::vector<std::string> ramas_;
    // The growth node of each ID: during growth every ID stands once.
    std::unordered_map<std::string, TNodoArbol*> crecidos_;
    std::unordered_map<std::string, TUnion*> uniones_;
};
