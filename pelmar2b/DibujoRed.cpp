/*
 * Turns the irrigation data into chart series for pipes and node positions, each tagged with its
 * element so that a series can be traced back and described. Positions run through the ordinary
 * nodes first and the inlets after them; helpers hide that split by reading place, head and demand
 * from the network or from the sub-module. Both views use these helpers and so agree on the
 * numbering. Nothing is cached: each call reads the irrigation object as it is then, and that
 * object must outlive the drawing.
 */
#include "pelmar2b/DibujoRed.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/HidraUtils.h"

namespace pelmar2b {

namespace {

std::string Redondeado(int n, double v) { return FormatearReal(HidraUtils::Redondear(n, v)); }

template <class S>
std::shared_ptr<TSerieRed<S>> Nueva(TEscenaGrafica& escena, TElementoRed elemento) {
    // The tag of a new series holds pipe index -1, so it is set here before the caller gets the
    // series; ElementoDeSerie reads it back.
    auto serie = escena.AgregarSerie<TSerieRed<S>>();
    serie->elemento = elemento;
    return serie;
}

TElementoRed ElTubo(int i) { return {TElementoRed::Tubo, i}; }
TElementoRed LaPosicion(int p) { return {TElementoRed::Posicion, p}; }

void Linea(TEscenaGrafica& escena, TElementoRed elemento, TPuntoPlano a, TPuntoPlano b, TColor color, int ancho) {
    auto serie = Nueva<TSerieVectores>(escena, elemento);
    serie->anchoPluma = ancho;
    serie->AddVector(a.x, a.y, 0, b.x, b.y, 0, "", color);
}

}  // namespace

std::optional<TElementoRed> ElementoDeSerie(const TSerieGrafica& Serie) {
    // Each cast matches one instantiation of TSerieRed, so a drawing that tags another series type
    // needs its own line here, or the result is empty.
    if (const auto* s = dynamic_cast<const TSerieRed<TSerieVectores>*>(&Serie)) return s->elemento;
    if (const auto* s = dynamic_cast<const TSerieRed<TSeriePuntos>*>(&Serie)) return s->elemento;
    return std::nullopt;
}

// An inlet takes its sub-module's place; its head is the network's once the inlets are prepared.
TPunto3D TDibujoRed::Lugar(int posicion) const {
    if (posicion > N()) {
        // Positions count from 1 and sub-modules from 0: with 5 nodes, position 7 is sub-module 7
        // - 5 - 1 = 1.
        const SubModulo& s = riego_.GetSubModulo(posicion - N() - 1);
        return {s.X(), s.Y(), s.Z()};
    }
    const auto [id, x, y, z] = riego_.DatosNodo(posicion);
    return {x, y, z};
}

double TDibujoRed::LGH(int posicion) const {
    // The limit is the network's last position rather than N(), so an inlet that is already in the
    // network gives the network's head. Otherwise its head line is its elevation plus its own
    // head, for example 12 + 8 = 20 m.
    if (posicion <= riego_.Red().UltimaPosicion()) return riego_.LGHNodo(posicion);
    const SubModulo& s = riego_.GetSubModulo(posicion - N() - 1);
    return s.Z() + s.Cabeza();
}

double TDibujoRed::Demanda(int posicion) const {
    // Only inlets draw water here, so an ordinary node shows 0.
    return posicion > N() ? riego_.CaudalSubModulo(posicion - N() - 1) : 0;
}

std::string TDibujoRed::TextoNodo(int posicion, TEtiquetaNodo Etiqueta) const {
    switch (Etiqueta) {
    case TEtiquetaNodo::Ninguna: return "";
    case TEtiquetaNodo::ID: return std::to_string(posicion);
    case TEtiquetaNodo::LGH: return Redondeado(2, LGH(posicion));
    // The pressure head is the head line less the elevation: 35.5 - 12 shows 23.5.
    case TEtiquetaNodo::Presion: return Redondeado(2, LGH(posicion) - Lugar(posicion).z);
    case TEtiquetaNodo::Elevacion: return FormatearReal(Lugar(posicion).z);
    // Flows are held in m3/s and the factor 1000 shows them in litres per second: 0.0125 becomes
    // 12.5.
    case TEtiquetaNodo::Demanda: return Redondeado(2, Demanda(posicion) * 1000);
    }
    return "";
}

std::string TDibujoRed::TextoTubo(int indice, TEtiquetaTubo Etiqueta) const {
    switch (Etiqueta) {
    case TEtiquetaTubo::Ninguna: return "";
    case TEtiquetaTubo::ID: return std::to_string(indice + 1);
    case TEtiquetaTubo::Diametro: return FormatearReal(riego_.DiametroTubo(indice));
    case TEtiquetaTubo::Longitud: return Redondeado(2, riego_.LongitudTubo(indice));
    case TEtiquetaTubo::Caudal: return Redondeado(2, riego_.CaudalTubo(indice) * 1000);
    }
    return "";
}

// Station red 6x6 and other nodes yellow 4x4 circles, inlets blue 10x5 rectangles.
void TDibujoRed::AgregarPosicion(TEscenaGrafica& Escena, int posicion, double x, double y, const std::string& texto,
                                 bool marcas) const {
    auto serie = Nueva<TSeriePuntos>(Escena, LaPosicion(posicion));
    // These defaults suit an ordinary node; the branches below override only what differs, so the
    // station keeps the circle.
    TColor color = kColorAmarillo;
    serie->puntero.estilo = TEstiloPuntero::Circulo;
    serie->puntero.ancho = serie->puntero.alto = 4;
    if (posicion > N()) {
        color = kColorAzul;
        serie->puntero.estilo = TEstiloPuntero::Rectangulo;
        serie->puntero.ancho = 10;
        serie->puntero.alto = 5;
    } else if (posicion == 1) {
        color = kColorRojo;
        serie->puntero.ancho = serie->puntero.alto = 6;
    }
    serie->marcas.visibles = marcas;
    serie->marcas.marco = true;
    serie->AddXYZ(x, y, 0, texto, color);
}

void TDibujoRed::Dibujar2D(TEscenaGrafica& Escena, TEtiquetaNodo Nodos, TEtiquetaTubo Tubos) const {
    // Lugar resolves both ends, so a pipe that ends at an inlet needs no case of its own.
    for (int i = 0; i < riego_.NumeroTubos(); ++i) {
        const auto [inicio, fin, D, ks, Km] = riego_.DatosTubo(i);
        const TPunto3D a = Lugar(inicio), b = Lugar(fin);
        Linea(Escena, ElTubo(i), {a.x, a.y}, {b.x, b.y}, kColorAzul, 2);
    }
    for (int p = 1; p <= Posiciones(); ++p) {
        const TPunto3D q = Lugar(p);
        AgregarPosicion(Escena, p, q.x, q.y, TextoNodo(p, Nodos), Nodos != TEtiquetaNodo::Ninguna);
    }
    for (int i = 0; i < riego_.NumeroTubos(); ++i) {
        const auto [inicio, fin, D, ks, Km] = riego_.DatosTubo(i);
        const TPunto3D a = Lugar(inicio), b = Lugar(fin);
        auto serie = Nueva<TSeriePuntos>(Escena, ElTubo(i));
        // The label hangs on an invisible point halfway along the pipe: ends (0, 0) and (10, 4)
        // put it at (5, 2). It carries the pipe's tag, so it stands for the same element as the
        // line.
        serie->puntero.visible = false;
        serie->marcas.visibles = Tubos != TEtiquetaTubo::Ninguna;
        serie->marcas.marco = true;
        serie->marcas.colorFondo = kColorBlanco;
        serie->AddXYZ((a.x + b.x) / 2, (a.y + b.y) / 2, 0, TextoTubo(i, Tubos), kColorAzul);
    }
}

void TDibujoRed::Dibujar3D(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, bool Cabezas) const {
    // This lambda and the next keep the plan position and differ only in height, so the head of a
    // position is projected from straight above its ground point.
    const auto suelo = [&](int p) {
        const TPunto3D q = Lugar(p);
        return Vista.Proyectar(q.x, q.y, q.z);
    };
    const auto cabeza = [&](int p) {
        const TPunto3D q = Lugar(p);
        return Vista.Proyectar(q.x, q.y, LGH(p));
    };
    for (int i = 0; i < riego_.NumeroTubos(); ++i) {
        const auto [inicio, fin, D, ks, Km] = riego_.DatosTubo(i);
        Linea(Escena, ElTubo(i), suelo(inicio), suelo(fin), kColorAzul, 2);
    }
    for (int p = 1; p <= Posiciones(); ++p) {
        const TPuntoPlano q = suelo(p);
        AgregarPosicion(Escena, p, q.x, q.y, "", false);
    }
    if (!Cabezas) return;
    for (int i = 0; i < riego_.NumeroTubos(); ++i) {
        const auto [inicio, fin, D, ks, Km] = riego_.DatosTubo(i);
        const TPuntoPlano a = cabeza(inicio), b = cabeza(fin);
        // The head line carries the tag of its pipe, so it leads to the same message as the pipe
        // on the ground.
        auto serie = Nueva<TSerieVectores>(Escena, ElTubo(i));
        serie->puntero = {.visible = true, .estilo = TEstiloPuntero::Circulo, .ancho = 2, .alto = 2};
        serie->AddVector(a.x, a.y, 0, b.x, b.y, 0, "", kColorRojo);
    }
    // dibujarLineas3D
    for (int p = 1; p <= Posiciones(); ++p) {
        const TPuntoPlano a = suelo(p), b = cabeza(p);
        auto serie = Nueva<TSerieVectores>(Escena, LaPosicion(p));
        serie->estiloPluma = TEstiloPluma::Puntos;
        serie->AddVector(a.x, a.y, 0, b.x, b.y, 0, "", kColorRojo);
    }
}

std::string TDibujoRed::Mensaje(const TElementoRed& Elemento) const {
    const int i = Elemento.indice;
    // The type must be tested first because the two numberings overlap: index 3 is the pipe shown
    // as 4, or else node position 3.
    if (Elemento.tipo == TElementoRed::Tubo)
        return "Tubo " + std::to_string(i + 1) + "\nQ = " + Redondeado(3, riego_.CaudalTubo(i) * 1000) +
               " lts/s\nL = " + FormatearReal(riego_.LongitudTubo(i)) + " m\nD = " +
               FormatearReal(riego_.DiametroTubo(i)) + " pulg";
    if (i > N()) {
        // The number shown counts from 1 and GetSubModulo from 0: with 5 nodes, position 6 is
        // shown as 1 and read at 0.
        const int k = i - N();
        const SubModulo& s = riego_.GetSubModulo(k - 1);
        return "Submódulo " + std::to_string(k) + "\nX = " + FormatearReal(s.X()) + "\nY = " + FormatearReal(s.Y()) +
               "\nZ = " + FormatearReal(s.Z()) + "\nQ = " + Redondeado(3, s.Caudal() * 1000) + " lts/s\nH = " +
               Redondeado(3, s.Cabeza()) + " m";
    }
    return "Nodo " + std::to_string(riego_.IdNodo(i)) + "\nQ = " + Redondeado(3, riego_.CaudalNodo(i) * 1000) +
           " lts/s\nH = " + Redondeado(3, riego_.PresionNodo(i)) + " m\nz = " + Redondeado(3, riego_.ZNodo(i)) +
           " m\nLGH = " + Redondeado(3, riego_.LGHNodo(i)) + " m";
}

}  // namespace pelmar2b
