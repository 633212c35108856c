#pragma once
// The distribution network as chart series: the plan (2-D map) with the labels chosen in the
// "Ver" menu, the isometric 3-D view with the designed heads, and the message of a clicked
// element. Every series carries the element it stands for.
#include <optional>
#include <string>

#include "interfaz/utilidades/EscenaGrafica.h"
#include "pelmar2b/Riego.h"
#include "pelmar2b/RotaUtils.h"

namespace pelmar2b {

// What the node marks show ("Nodo" items of the "Ver" menu), in menu order.
enum class TEtiquetaNodo { Ninguna, ID, LGH, Presion, Elevacion, Demanda };
// What the pipe labels show ("Tubo" items), in menu order.
enum class TEtiquetaTubo { Ninguna, ID, Diametro, Longitud, Caudal };

// A pipe (index from 0) or a node position (1 .. N ordinary nodes, N+1 .. N+S inlets).
struct TElementoRed {
    enum TTipo { Tubo, Posicion };
    TTipo tipo;
    int indice;
    bool operator==(const TElementoRed&) const = default;
};

template <class S>
class TSerieRed : public S {
public:
    TElementoRed elemento{TElementoRed::Tubo, -1};
};

// The element a series of the drawing stands for; nothing for another series.
std::optional<TElementoRed> ElementoDeSerie(const TSerieGrafica& Serie);

class TDibujoRed {
public:
    explicit TDibujoRed(const Riego& riego) : riego_(riego) {}

    // Adds the plan's series: pipes, node positions, pipe labels.
    void Dibujar2D(TEscenaGrafica& Escena, TEtiquetaNodo Nodos, TEtiquetaTubo Tubos) const;
    // Adds the 3-D series: pipes, ordinary nodes, inlets and, with Cabezas, the head network
    // and the vertical lines from the ground to the head of every position.
    void Dibujar3D(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, bool Cabezas) const;
    // The lines of the message of an element, joined by line feeds.
    std::string Mensaje(const TElementoRed& Elemento) const;

private:
    int N() const { return riego_.NumeroNodos(); }
    int Posiciones() const { return N() + riego_.NumeroSubModulos(); }
    TPunto3D Lugar(int posicion) const;
    double LGH(int posicion) const;
    double Demanda(int posicion) const;
    std::string TextoNodo(int posicion, TEtiquetaNodo Etiqueta) const;
    std::string TextoTubo(int indice, TEtiquetaTubo Etiqueta) const;
    void AgregarPosicion(TEscenaGrafica& Escena, int posicion, double x, double y, const std::string& texto,
                         bool marcas) const;

    const Riego& riego_;
};

}  // namespace pelmar2b
