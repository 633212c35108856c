#pragma once
// Spatial indexes of a network's map hit tests over the stored positions: the junctions, the
// sources, every union of the graph and the arcs along their polylines. They answer exactly as
// the walks over the lists (the first element in list order within the tolerance) and stay
// valid while no union moves, no arc changes its ends and the lists keep their members.
#include <array>
#include <cstdint>
#include <vector>

#include "logica/utilidades/IndicePlano.h"

class TGrafo;
class TGrafoVertice;
class TListaGenerica;
class TUnion;

// Screen = scale x stored coordinate + offset, as the hit tests take it.
struct TTransformacionMapa {
    double px, py, tolerancia, desplX, escalaX, desplY, escalaY;
};

class TIndicesMapa {
public:
    TIndicesMapa(TListaGenerica& Nodos, TListaGenerica& Fuentes, TGrafo& Grafo, TGrafoVertice& Vertices);

    bool Vigente() const;
    // 1-based position of the first junction, source or graph union within the tolerance; -1 none.
    int BuscarNodo(const TTransformacionMapa& T) const { return nodos_.Buscar(T); }
    int BuscarFuente(const TTransformacionMapa& T) const { return fuentes_.Buscar(T); }
    int BuscarUnion(const TTransformacionMapa& T) const { return uniones_.Buscar(T); }
    // 1-based position of the first graph arc whose polyline lies within the tolerance; -1 none.
    int BuscarArco(const TTransformacionMapa& T) const;

private:
    class TPuntos {
    public:
        explicit TPuntos(const TListaGenerica& Lista);
        int Buscar(const TTransformacionMapa& T) const;

    private:
        std::vector<const TUnion*> uniones_;
        TIndicePlano indice_;
    };

    // Count and additions of a list when the indexes were built.
    struct THuella {
        const TListaGenerica* lista;
        int cuenta, agregados;
    };
    static THuella Huella(const TListaGenerica& Lista);

    TPuntos nodos_, fuentes_, uniones_;
    // Points of arc i: puntos_[inicio_[i] .. inicio_[i + 1]).
    std::vector<const TUnion*> puntos_;
    std::vector<int> inicio_;
    TIndicePlano arcos_;
    std::array<THuella, 6> huellas_;
    uint64_t cambios_;
};
