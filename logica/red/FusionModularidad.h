#pragma once
// Greedy modularity merging of sectors. Sectors are numbered by creation (0, 1, ...) and keep
// that order while they merge, so the pair "smallest i, then smallest j" of a scan over the
// current sectors is the pair with the smallest creation numbers. Linked sector pairs sit in a
// heap keyed (dQ, higher, lower); each sector keeps its links in a map. A merge only raises a_A,
// which lowers dQ of every pair of A whose share stays: such entries stay in the heap as upper
// bounds and are recomputed when they reach the top. Pairs whose share grows are pushed anew,
// so a merge costs about the degree of the absorbed sector times log n.
//   a_i  fraction of link ends in sector i;   e_ii  fraction of links inside it;
//   e_ij (i > j) half the fraction of links between i and j;   dQ_ij = 2 (e_ij - a_i a_j);
//   Q = sum over sectors in order of (e_ii - a_i^2).
#include <optional>
#include <queue>
#include <unordered_map>
#include <vector>

class TFusionModularidad {
public:
    struct TPar {
        double dQ;
        int mayor;  //!< creation number of the higher sector, B
        int menor;  //!< creation number of the lower sector, A
    };

    // Sectors 0..a.size()-1 with their link-end shares, inside shares and members (positions).
    TFusionModularidad(std::vector<double> a, std::vector<double> eDentro, std::vector<std::vector<int>> miembros);

    // Sets e_ij of a pair (i != j) to its final value before merging starts.
    void SetE(int i, int j, double e);
    // Computes dQ of every linked pair; call once after the last SetE.
    void Preparar();

    // The linked pair with the largest dQ above the threshold (strictly), first in scan order on
    // equal values.
    std::optional<TPar> MejorPar(double umbral);
    // Merges sector B = mayor into A = menor.
    void Fusionar(const TPar& par);

    int Cuenta() const { return cuenta_; }
    double Q() const;
    // The surviving sectors in order, each with its members in member order.
    std::vector<std::vector<int>> Sectores() const;

private:
    struct TEntrada {
        double dQ;
        int mayor, menor;
    };
    struct TOrden {
        bool operator()(const TEntrada& x, const TEntrada& y) const;  // y comes first
    };

    // dQ of a linked pair, NaN counted as -inf.
    double DeltaQ(int i, int j, double e) const;
    void Empujar(int i, int j, double e);
    // Drops the stale entries once they outnumber the linked pairs, so the heap stays within
    // about twice the links.
    void Compactar();

    std::vector<double> a_;
    std::vector<double> eDentro_;
    std::vector<std::unordered_map<int, double>> e_;  //!< symmetric, linked pairs only
    std::vector<bool> vivo_;
    std::vector<int> siguienteMiembro_, primero_, ultimo_;
    std::vector<int> miembro_;  //!< junction position of each member slot
    std::priority_queue<TEntrada, std::vector<TEntrada>, TOrden> monticulo_;
    int cuenta_;
    std::size_t paresIniciales_ = 0;
};
