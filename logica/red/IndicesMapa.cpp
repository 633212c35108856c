/*
 * Answers map hit tests by turning the screen point and its tolerance into a box of stored
 * coordinates, asking a plane index for the elements whose boxes meet it, and then measuring those
 * candidates in screen units. The constructor lays out every arc as a run of points and records
 * the state of six lists together with the geometry counter of the unions. The indexes hold plain
 * pointers into those lists, so Vigente has to be asked before a search, and once it returns false
 * the object must be rebuilt.
 */
#include "logica/red/IndicesMapa.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "logica/red/GrafoVertice.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/Union.h"
#include "logica/utilidades/UtilidadesDistancia.h"

namespace {

// The stored coordinates whose screen image P +- Tolerancia covers along one axis, widened
// well beyond the rounding of the transform.
void RangoEjeMapa(double P, double Tolerancia, double Despl, double Escala, double& Desde, double& Hasta) {
    // A negative scale swaps the two ends, hence the min and max below: P = 100, Tolerancia = 5,
    // Despl = 0 and Escala = -2 give a = -47.5 and b = -52.5. Escala must not be zero.
    const double a = (P - Tolerancia - Despl) / Escala, b = (P + Tolerancia - Despl) / Escala;
    Desde = std::min(a, b);
    Hasta = std::max(a, b);
    // The three terms cover the width of the range, the size of the stored coordinates and the
    // size of the screen values brought back through the scale. Too wide a box only costs extra
    // candidates, while too narrow a one would lose hits at the edge of the tolerance.
    const double margen = (Hasta - Desde) * 1e-6 + (std::fabs(Desde) + std::fabs(Hasta)) * 1e-9 +
                          (std::fabs(P) + std::fabs(Despl) + std::fabs(Tolerancia)) * 1e-9 / std::fabs(Escala);
    Desde -= margen;
    Hasta += margen;
}

void CandidatosMapa(const TIndicePlano& Indice, const TTransformacionMapa& T, std::vector<int>& Destino) {
    double x0, x1, y0, y1;
    RangoEjeMapa(T.px, T.tolerancia, T.desplX, T.escalaX, x0, x1);
    RangoEjeMapa(T.py, T.tolerancia, T.desplY, T.escalaY, y0, y1);
    Indice.Candidatos(x0, y0, x1, y1, Destino);
}

TIndicePlano::TCaja CajaUnion(const TUnion& U) { return {U.GetX(), U.GetY(), U.GetX(), U.GetY()}; }

}  // namespace

TIndicesMapa::TPuntos::TPuntos(const TListaGenerica& Lista) {
    std::vector<TIndicePlano::TCaja> cajas;
    for (TItem* item : RedAuxiliar::Elementos(Lista)) {
        // Both vectors grow together, so a position given by the index is also the position in
        // uniones_.
        uniones_.push_back(static_cast<const TUnion*>(item));
        cajas.push_back(CajaUnion(*uniones_.back()));
    }
    indice_ = TIndicePlano(cajas);
}

int TIndicesMapa::TPuntos::Buscar(const TTransformacionMapa& T) const {
    std::vector<int> candidatos;
    CandidatosMapa(indice_, T, candidatos);
    // Stopping at the first hit relies on the candidates coming in ascending list position.
    for (int i : candidatos) {
        const TUnion* u = uniones_[static_cast<size_t>(i)];
        const double x = u->GetX() * T.escalaX + T.desplX;
        const double y = u->GetY() * T.escalaY + T.desplY;
        if (TUtilidadesDistancia::Distancia2D(x, y, T.px, T.py) <= T.tolerancia) return i + 1;
    }
    return -1;
}

TIndicesMapa::TIndicesMapa(TListaGenerica& Nodos, TListaGenerica& Fuentes, TGrafo& Grafo, TGrafoVertice& Vertices)
    : nodos_(Nodos),
      fuentes_(Fuentes),
      uniones_(Grafo.GetListaUniones()),
      huellas_{Huella(Nodos), Huella(Fuentes), Huella(Grafo.GetListaUniones()), Huella(Grafo.GetListaArcos()),
               Huella(Vertices.GetListaVertices()), Huella(Vertices.GetListaTubos())},
      cambios_(TUnion::GetCambiosGeometria()) {
    // The vertices of every registered pipe, in the vertex list's order, read in one walk.
    std::vector<TItem*> arcos = RedAuxiliar::Elementos(Grafo.GetListaArcos());
    std::vector<std::vector<const TUnion*>> verticesArco(arcos.size());
    std::vector<int> posicionTubo(arcos.size(), -1);
    {
        std::vector<std::pair<std::string, int>> ids;
        for (size_t i = 0; i < arcos.size(); ++i)
            if (Vertices.TieneVertices(arcos[i]->GetID())) ids.emplace_back(arcos[i]->GetID(), static_cast<int>(i));
        std::sort(ids.begin(), ids.end());
        for (TItem* item : RedAuxiliar::Elementos(Vertices.GetListaVertices())) {
            const auto* v = static_cast<const TVertice*>(item);
            // The comparison looks only at the ID, so the -1 plays no part and the range holds all
            // arcs with that ID. Vertices of a pipe that is not among the arcs find an empty range
            // and are dropped.
            auto [desde, hasta] = std::equal_range(ids.begin(), ids.end(), std::pair<std::string, int>(v->GetTuboID(), -1),
                                                   [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto k = desde; k != hasta; ++k) verticesArco[static_cast<size_t>(k->second)].push_back(v);
        }
    }
    std::vector<TIndicePlano::TCaja> cajas;
    // The leading 0 lets each arc end where the next begins: two arcs with one and no vertices
    // give inicio_ = {0, 3, 5}.
    inicio_.push_back(0);
    for (size_t i = 0; i < arcos.size(); ++i) {
        const auto* arco = static_cast<const TArco*>(arcos[i]);
        puntos_.push_back(arco->GetUnionIni());
        puntos_.insert(puntos_.end(), verticesArco[i].begin(), verticesArco[i].end());
        puntos_.push_back(arco->GetUnionFin());
        TIndicePlano::TCaja caja = CajaUnion(*puntos_[static_cast<size_t>(inicio_.back())]);
        for (size_t k = static_cast<size_t>(inicio_.back()); k < puntos_.size(); ++k) {
            const TIndicePlano::TCaja p = CajaUnion(*puntos_[k]);
            caja = {std::min(caja.xMin, p.xMin), std::min(caja.yMin, p.yMin), std::max(caja.xMax, p.xMax),
                    std::max(caja.yMax, p.yMax)};
        }
        cajas.push_back(caja);
        inicio_.push_back(static_cast<int>(puntos_.size()));
    }
    arcos_ = TIndicePlano(cajas);
}

TIndicesMapa::THuella TIndicesMapa::Huella(const TListaGenerica& Lista) {
    // The additions are kept beside the count because removing one element and adding another
    // leaves the count unchanged.
    return {&Lista, Lista.Count(), Lista.GetContadorAgregados()};
}

bool TIndicesMapa::Vigente() const {
    if (cambios_ != TUnion::GetCambiosGeometria()) return false;
    return std::all_of(huellas_.begin(), huellas_.end(), [](const THuella& h) {
        const THuella ahora = Huella(*h.lista);
        return ahora.cuenta == h.cuenta && ahora.agregados == h.agregados;
    });
}

int TIndicesMapa::BuscarArco(const TTransformacionMapa& T) const {
    std::vector<int> candidatos;
    CandidatosMapa(arcos_, T, candidatos);
    const auto pantalla = [&](const TUnion* U, double& X, double& Y) {
        X = U->GetX() * T.escalaX + T.desplX;
        Y = U->GetY() * T.escalaY + T.desplY;
    };
    for (int i : candidatos) {
        // The box is only a filter: at scale 1, a diagonal from (0, 0) to (100, 100) has (90, 10)
        // in its box but about 57 away. The bound k + 1 keeps the last point of an arc from being
        // joined to the first of the next.
        for (int k = inicio_[static_cast<size_t>(i)]; k + 1 < inicio_[static_cast<size_t>(i) + 1]; ++k) {
            double xa, ya, xb, yb;
            pantalla(puntos_[static_cast<size_t>(k)], xa, ya);
            pantalla(puntos_[static_cast<size_t>(k) + 1], xb, yb);
            if (TUtilidadesDistancia::DistanciaPuntoSegmento(xa, ya, xb, yb, T.px, T.py) <= T.tolerancia) return i + 1;
        }
    }
    return -1;
}
