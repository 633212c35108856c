#pragma once
// The vertices of a network's pipes: every vertex in the order added, the pipes that have had
// vertices, and the arc search of the map along the pipes' polylines. The base graph's own
// unions and arcs stay unused; the vertices belong to the network.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "logica/utilidades/Grafo.h"

class TArco;
class TVertice;

class TGrafoVertice : public TGrafo {
public:
    TGrafoVertice(const TListaGenericaFabrica* Fabrica, TGrafo* GrafoRed);

    // Registers the vertex's pipe when it is new.
    void AddVertice(TVertice* Vertice);
    // Takes the vertex out without freeing it; an absent ID fails with the list's error.
    void DelVertice(const std::string& ID);
    // Takes that very vertex out without freeing it; nothing when absent.
    void QuitarVertice(const TVertice& Vertice);
    bool TieneVertices(const std::string& TuboID) const;
    TListaGenerica& GetListaTubos() { return *tubos_; }
    const TListaGenerica& GetListaVertices() const { return *vertices_; }
    // Refills and answers one working list with the pipe's vertices in the order added.
    TListaGenerica& GetVerticesTubo(const std::string& TuboID);
    // Unregisters the pipe; an absent ID fails with the list's error.
    void DelTubo(const std::string& TuboID);

    // 1-based position of the first arc of the network graph within the tolerance, along its
    // polyline when its pipe is registered; -1 when none.
    int BuscarArcoTransformado(bool& SobreUnion, double Px, double Py, double Tolerancia, double DesplX,
                               double EscalaX, double DesplY, double EscalaY) override;
    int BuscarArco(bool& SobreUnion, double Px, double Py, double Tolerancia) override;

private:
    bool PuntoSobreTubo(TArco& Arco, double Px, double Py, double Tolerancia, double DesplX, double EscalaX,
                        double DesplY, double EscalaY);

    TGrafo* grafoRed_;
    std::unique_ptr<TListaGenerica> vertices_;
    std::unique_ptr<TListaGenerica> tubos_;
    // The IDs of tubos_, to ask without walking the list.
    std::unordered_set<std::string> idsTubos_;
    std::unique_ptr<TListaGenerica> trabajo_;
    std::vector<std::unique_ptr<TItem>> itemsTubos_;
    // The vertices of vertices_ by pipe ID, in the order added.
    std::unordered_map<std::string, std::vector<TVertice*>> porTubo_;
};
