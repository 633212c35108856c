#pragma once
// The optimal plane: the design minimum pressure and, for the optimal gradient surface method,
// the ideal head "LGH_Ideal" of every node from a head-line curve fitted from each source to
// each sink; the sinks are listed in "SumiderosSOGH.txt".
#include <vector>

class TEcuacion2DGenerica;
class TFuente;
class TNodo;
class TRed;

class TPlanoOptimo {
public:
    static TPlanoOptimo& GetInstance();

    static constexpr double kPresionMinimaInicial = 15;

    double GetPresionMinima() const { return presionMinima_; }
    void SetPresionMinima(double P) { presionMinima_ = P; }
    // Largest "Z" of the nodes plus the minimum pressure.
    double GetLGHMaxima() const;
    // Ideal heads of every node of the network with the curve; keeps both.
    void CalcularSuperficie(TRed& Red, TEcuacion2DGenerica& Ecuacion);
    double EvaluarNodo(TNodo& Nodo) const;
    // The curve from (0, the source's head) to (the node's distance, GetLGHMaxima).
    void AjustarCurva(TNodo& Nodo, TFuente& Fuente) const;
    // The first node of largest "DISTANCIA" above 0; an assertion when none is.
    TNodo& NodoMasLejano() const;
    // Every arc of the node points towards it.
    static void OrientarHaciaNodo(TNodo& Nodo);
    // First estimate: the curve of each source towards the farthest node over every node.
    void SuperficieInicial();
    // The nodes every attached arc enters, in node order; rewrites "SumiderosSOGH.txt".
    std::vector<TNodo*> GetSumideros() const;

    // Back to the state of creation (used by tests).
    void Reiniciar();

    TPlanoOptimo(const TPlanoOptimo&) = delete;
    TPlanoOptimo& operator=(const TPlanoOptimo&) = delete;

private:
    TPlanoOptimo() = default;

    std::vector<TNodo*> Nodos() const;
    std::vector<TFuente*> Fuentes() const;

    TRed* red_ = nullptr;
    TEcuacion2DGenerica* ecuacion_ = nullptr;
    double presionMinima_ = kPresionMinimaInicial;
};
