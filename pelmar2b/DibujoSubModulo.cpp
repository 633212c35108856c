/*
 * Draws one sub-module by projecting its 3-D points to the plane and joining them into series. The
 * ground geometry comes first; the heads repeat the same manifold and laterals with each point
 * raised by its head, and vertical lines tie the two together. Data is read from the irrigation
 * object on each call, so that object must outlive the drawing. The cube needs no irrigation data
 * and is drawn from its own corner and edge tables.
 */
#include "pelmar2b/DibujoSubModulo.h"

#include <vector>

namespace pelmar2b {

namespace {

// A line through the points as consecutive segments, with circle markers of that size (0: none).
std::shared_ptr<TSerieTitulada<TSerieVectores>> Linea(TEscenaGrafica& escena, const std::string& titulo,
                                                     const std::vector<TPuntoPlano>& puntos, TColor color, int ancho,
                                                     int marca) {
    auto serie = escena.AgregarSerie<TSerieTitulada<TSerieVectores>>();
    serie->titulo = titulo;
    serie->anchoPluma = ancho;
    if (marca > 0) serie->puntero = {.visible = true, .estilo = TEstiloPuntero::Circulo, .ancho = marca, .alto = marca};
    // Each segment joins a point to the one before it, so a list with a single point adds a series
    // without segments.
    for (size_t i = 1; i < puntos.size(); ++i)
        serie->AddVector(puntos[i - 1].x, puntos[i - 1].y, 0, puntos[i].x, puntos[i].y, 0, "", color);
    return serie;
}

void Punto(TEscenaGrafica& escena, TPuntoPlano p, TColor color) {
    auto serie = escena.AgregarSerie<TSerieTitulada<TSeriePuntos>>();
    serie->puntero = {.visible = true, .estilo = TEstiloPuntero::Circulo, .ancho = 5, .alto = 5};
    serie->AddXYZ(p.x, p.y, 0, "", color);
}

}  // namespace

// Corners 1 to 4 lie on the face y = 0 and 5 to 8 on y = 100, in matching order. The first four
// edges close one face, the next four the other, and the last four join them, as 4 to 8 does.
Tcubo::Tcubo()
    : puntos{Tpunto(0, 0, 0),     Tpunto(100, 0, 0),     Tpunto(100, 0, 100),     Tpunto(0, 0, 100),
             Tpunto(0, 100, 0),   Tpunto(100, 100, 0),   Tpunto(100, 100, 100),   Tpunto(0, 100, 100)},
      lineas{TLinea(1, 2), TLinea(2, 3), TLinea(4, 3), TLinea(4, 1), TLinea(6, 5), TLinea(6, 7),
             TLinea(7, 8), TLinea(5, 8), TLinea(4, 8), TLinea(3, 7), TLinea(1, 5), TLinea(2, 6)} {}

void TDibujoSubModulo::Dibujar(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, int s) const {
    DibujarGeometria(Escena, Vista, s);
    if (riego_.SubModulosCalculados()) DibujarCabezas(Escena, Vista, s);
}

void TDibujoSubModulo::DibujarGeometria(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, int s) const {
    const TEmisorMenor menor = riego_.EmisorMenorPresionAbsoluta(s);
    // A negative lateral means that there is no such emitter, and then nothing is marked.
    if (menor.lateral >= 0) {
        const auto [x, y, z] = riego_.DatosEmisor(s, menor.lateral, menor.punto);
        Punto(Escena, Vista.Proyectar(x, y, z), kColorAguamarina);
    }
    const TPuntoPlano entrada = Vista.Proyectar(riego_.XSubModulo(s), riego_.YSubModulo(s), riego_.ZSubModulo(s));
    // The manifold starts at the inlet and passes through the laterals in index order: three
    // laterals give four points and three segments.
    std::vector<TPuntoPlano> multiple{entrada};
    for (int l = 0; l < riego_.NumeroLaterales(s); ++l) {
        const auto [x, y, z, D, ks] = riego_.DatosLateral(s, l);
        multiple.push_back(Vista.Proyectar(x, y, z));
    }
    Linea(Escena, "Múltiple ", multiple, kColorRojo, 2, 3);
    Punto(Escena, entrada, kColorRojo);
    for (int l = 0; l < riego_.NumeroLaterales(s); ++l) {
        std::vector<TPuntoPlano> lateral;
        for (int p = 0; p < riego_.NumeroNodosLateral(s, l); ++p) {
            const auto [x, y, z] = riego_.DatosEmisor(s, l, p);
            lateral.push_back(Vista.Proyectar(x, y, z));
        }
        Linea(Escena, "Lateral ", lateral, kColorVerde, 1, 2);
    }
}

void TDibujoSubModulo::DibujarCabezas(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, int s) const {
    const double x0 = riego_.XSubModulo(s), y0 = riego_.YSubModulo(s), z0 = riego_.ZSubModulo(s);
    const double h0 = riego_.CabezaSubModulo(s);
    // The head is a length like the elevation, so it is added to z before projecting: elevation 12
    // with head 8 is drawn at height 20. The laterals and emitters below follow the same rule.
    std::vector<TPuntoPlano> multiple{Vista.Proyectar(x0, y0, z0 + h0)};
    for (int l = 0; l < riego_.NumeroLaterales(s); ++l) {
        const auto [x, y, z, D, ks] = riego_.DatosLateral(s, l);
        multiple.push_back(Vista.Proyectar(x, y, z + riego_.CabezaLateral(s, l)));
    }
    Linea(Escena, "MultipleH ", multiple, kColorAzul, 2, 0);
    for (int l = 0; l < riego_.NumeroLaterales(s); ++l) {
        std::vector<TPuntoPlano> lateral;
        for (int p = 0; p < riego_.NumeroNodosLateral(s, l); ++p) {
            const auto [x, y, z] = riego_.DatosEmisor(s, l, p);
            lateral.push_back(Vista.Proyectar(x, y, z + riego_.PresionEmisor(s, l, p)));
        }
        Linea(Escena, "", lateral, kColorAzul, 1, 0);
    }
    // Projects the same x and y at two heights, so the segment joins a head point to the ground
    // point under it.
    const auto vertical = [&](const std::string& titulo, double x, double y, double z, double h, int ancho) {
        Linea(Escena, titulo, {Vista.Proyectar(x, y, z + h), Vista.Proyectar(x, y, z)}, kColorAzul, ancho, 0);
    };
    vertical("MultipleH ", x0, y0, z0, h0, 2);
    for (int l = 0; l < riego_.NumeroLaterales(s); ++l) {
        const auto [x, y, z, D, ks] = riego_.DatosLateral(s, l);
        vertical("MultipleH ", x, y, z, riego_.CabezaLateral(s, l), 2);
    }
    for (int l = 0; l < riego_.NumeroLaterales(s); ++l) {
        // Only the far end of a lateral gets a vertical line; for a lateral with a single point
        // this index is 0.
        const int ultimo = riego_.NumeroNodosLateral(s, l) - 1;
        const auto [x, y, z] = riego_.DatosEmisor(s, l, ultimo);
        Linea(Escena, "", {Vista.Proyectar(x, y, z), Vista.Proyectar(x, y, z + riego_.PresionEmisor(s, l, ultimo))},
              kColorAzul, 1, 0);
    }
}

void TDibujoSubModulo::DibujarCubo(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, const Tcubo& Cubo) {
    for (const TLinea& l : Cubo.lineas) {
        // Edges name corners from 1, while the array starts at 0: edge 4 to 8 reads entries 3 and
        // 7.
        const Tpunto& a = Cubo.puntos[l.primero - 1];
        const Tpunto& b = Cubo.puntos[l.segundo - 1];
        Linea(Escena, "", {Vista.Proyectar(a.x, a.y, a.z), Vista.Proyectar(b.x, b.y, b.z)}, kColorRojo, 2, 3);
    }
}

}  // namespace pelmar2b
