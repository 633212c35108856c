/*
 * Covers a graph greedily with balls of a given hop radius. Cubrir weighs a trial ball around each
 * junction and loads the weights into the tree, then repeats: take the best centre, grow its ball
 * for good, and weigh again the uncovered junctions near it. Crecer and Afectadas share visita_
 * and alcanzadas_, so the result of one walk has to be copied before the next walk starts.
 */
#include "logica/red/CoberturaCajas.h"

#include <cmath>
#include <limits>

namespace {

// Index of the uncovered junction with the largest weight, the first in list order on equal
// weights (NaN counts as -inf), over a tournament tree.
class TArbolMaximo {
public:
    // The leaves start at the first power of two not below n: with n = 5, hojas_ is 8 and junction
    // 3 sits in node 11. A -1 marks an empty leaf.
    explicit TArbolMaximo(int n) : hojas_(1) {
        while (hojas_ < n) hojas_ *= 2;
        nodo_.assign(2 * hojas_, -1);
        clave_.assign(n, -std::numeric_limits<double>::infinity());
    }

    void Poner(int i, double peso) {
        clave_[i] = std::isnan(peso) ? -std::numeric_limits<double>::infinity() : peso;
        Subir(i, i);
    }
    void Quitar(int i) { Subir(i, -1); }
    int Mejor() const { return nodo_[1]; }

private:
    // An empty side loses to the other, two empty sides give -1, and equal keys go to the smaller
    // index.
    int Ganador(int a, int b) const {
        if (a < 0) return b;
        if (b < 0) return a;
        if (clave_[b] > clave_[a]) return b;
        if (clave_[a] > clave_[b]) return a;
        return std::min(a, b);
    }
    void Subir(int i, int valor) {
        int k = i + hojas_;
        nodo_[k] = valor;
        for (k /= 2; k >= 1; k /= 2) nodo_[k] = Ganador(nodo_[2 * k], nodo_[2 * k + 1]);
    }

    int hojas_;
    std::vector<int> nodo_;
    std::vector<double> clave_;
};

}  // namespace

TCoberturaCajas::TCoberturaCajas(const TAdyacencia& adyacencia, const std::vector<double>& pesos)
    : adyacencia_(adyacencia), pesos_(pesos), visita_(adyacencia.N(), 0) {}

TCoberturaCajas::TBola TCoberturaCajas::Crecer(int centro, int radio, std::vector<int>& sector, int caja) {
    ++generacion_;
    alcanzadas_.clear();
    alcanzadas_.push_back(centro);
    visita_[centro] = generacion_;
    TBola bola{pesos_[centro], 1};
    std::size_t desde = 0;
    // Each hop expands only the slice added by the hop before. With radio 0 the ball is the centre
    // alone, and an empty slice ends the walk early.
    for (int salto = 1; salto <= radio && desde < alcanzadas_.size(); ++salto) {
        const std::size_t hasta = alcanzadas_.size();
        for (std::size_t f = desde; f < hasta; ++f)
            for (const int a : adyacencia_.Vecinos(alcanzadas_[f]))
                if (sector[a] == 0 && visita_[a] != generacion_) {
                    visita_[a] = generacion_;
                    alcanzadas_.push_back(a);
                    bola.peso += pesos_[a];
                    ++bola.tamano;
                }
        desde = hasta;
    }
    if (caja > 0)
        for (const int u : alcanzadas_) sector[u] = caja;
    return bola;
}

void TCoberturaCajas::Afectadas(const std::vector<int>& caja, int radio, const std::vector<int>& sector) {
    ++generacion_;
    alcanzadas_.clear();
    for (const int u : caja) visita_[u] = generacion_;
    std::vector<int> frontera = caja;
    std::vector<int> siguiente;
    for (int salto = 1; salto <= radio && !frontera.empty(); ++salto) {
        siguiente.clear();
        for (const int f : frontera)
            for (const int a : adyacencia_.Vecinos(f))
                if (sector[a] == 0 && visita_[a] != generacion_) {
                    visita_[a] = generacion_;
                    siguiente.push_back(a);
                    alcanzadas_.push_back(a);
                }
        frontera.swap(siguiente);
    }
}

int TCoberturaCajas::Cubrir(int radio, std::vector<int>& sector, const std::function<void(int)>& alCubrir) {
    const int n = adyacencia_.N();
    sector.assign(n, 0);
    TArbolMaximo arbol(n);
    for (int c = 0; c < n; ++c) arbol.Poner(c, Crecer(c, radio, sector, 0).peso);
    int cajas = 0;
    int cubiertas = 0;
    while (cubiertas < n) {
        const int centro = arbol.Mejor();
        const TBola bola = Crecer(centro, radio, sector, ++cajas);
        const std::vector<int> miembros = alcanzadas_;
        for (const int u : miembros) arbol.Quitar(u);
        cubiertas += bola.tamano;
        if (alCubrir) alCubrir(cubiertas);
        // A ball weight can only have changed if the junction reached a member of the box within
        // radio hops over uncovered junctions. Other weights in the tree still hold, because their
        // balls contain none of the junctions just covered.
        Afectadas(miembros, radio, sector);
        const std::vector<int> afectadas = alcanzadas_;
        for (const int c : afectadas) arbol.Poner(c, Crecer(c, radio, sector, 0).peso);
    }
    return cajas;
}
