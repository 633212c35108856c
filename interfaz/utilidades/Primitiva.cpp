/*
 * Turns markers, arrows, labels and pictures into primitives appended to the caller's list.
 * Markers take their corners from a table of shape functions, each working from a centre and a
 * size in pixels. AgregarSegmentoSerie combines the arrow and marker functions for one segment of
 * a series. Hidden items and items without a colour add nothing, so callers need not check first.
 */
#include "interfaz/utilidades/Primitiva.h"

#include <cmath>
#include <numbers>

namespace {

using TForma = std::vector<TPuntoPixel> (*)(TPuntoPixel c, double w, double h);

// Two opposite corners, the form that ellipses and pictures expect.
std::vector<TPuntoPixel> Caja(TPuntoPixel c, double w, double h) {
    return {{c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}};
}

std::vector<TPuntoPixel> Rectangulo(TPuntoPixel c, double w, double h) {
    return {{c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}, {c.x - w / 2, c.y + h / 2}};
}

// The tip is at the middle of the left side.
std::vector<TPuntoPixel> TrianguloIzquierda(TPuntoPixel c, double w, double h) {
    return {{c.x - w / 2, c.y}, {c.x + w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}};
}

std::vector<TPuntoPixel> TrianguloDerecha(TPuntoPixel c, double w, double h) {
    return {{c.x + w / 2, c.y}, {c.x - w / 2, c.y + h / 2}, {c.x - w / 2, c.y - h / 2}};
}

// Pixel y grows downwards, so subtracting half the height puts the tip at the top.
std::vector<TPuntoPixel> Triangulo(TPuntoPixel c, double w, double h) {
    return {{c.x, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}, {c.x - w / 2, c.y + h / 2}};
}

// Five points, the first straight up; the inner corners at 0.4 of the size.
std::vector<TPuntoPixel> Estrella(TPuntoPixel c, double w, double h) {
    std::vector<TPuntoPixel> puntos;
    for (int k = 0; k < 10; ++k) {
        // Even steps are tips and odd ones inner corners, 36 degrees apart. For a 10 by 10 star
        // centred on (0, 0), the first tip is (0, -5) and the next corner about (1.18, -1.62).
        const double angulo = k * std::numbers::pi / 5, escala = k % 2 == 0 ? 0.5 : 0.2;
        puntos.push_back({c.x + escala * w * std::sin(angulo), c.y - escala * h * std::cos(angulo)});
    }
    return puntos;
}

struct TFormaPuntero {
    TEstiloPuntero estilo;
    TTipoPrimitiva tipo;
    TForma forma;
};

// Pairs each pointer style with its primitive type and corner function; the two must agree, as an
// ellipse needs a box and a polygon its corners. A style without an entry draws nothing.
constexpr TFormaPuntero kFormas[] = {
    {TEstiloPuntero::Rectangulo, TTipoPrimitiva::Poligono, Rectangulo},
    {TEstiloPuntero::Circulo, TTipoPrimitiva::Elipse, Caja},
    {TEstiloPuntero::Triangulo, TTipoPrimitiva::Poligono, Triangulo},
    {TEstiloPuntero::Estrella, TTipoPrimitiva::Poligono, Estrella},
    {TEstiloPuntero::TrianguloIzquierda, TTipoPrimitiva::Poligono, TrianguloIzquierda},
    {TEstiloPuntero::TrianguloDerecha, TTipoPrimitiva::Poligono, TrianguloDerecha},
};

}  // namespace

void AgregarPuntero(std::vector<TPrimitiva>& Destino, const TPuntero& Puntero, TColor Color, TPuntoPixel Centro) {
    if (!Puntero.visible || Color == kColorNinguno) return;
    for (const auto& f : kFormas) {
        if (f.estilo != Puntero.estilo) continue;
        TPrimitiva p;
        p.tipo = f.tipo;
        p.puntos = f.forma(Centro, Puntero.ancho, Puntero.alto);
        // Only the fill takes the point's colour; the outline keeps the primitive's default pen.
        p.colorRelleno = Color;
        p.gradiente = Puntero.gradiente;
        p.gradienteColores[0] = Puntero.gradienteInicio;
        p.gradienteColores[1] = Puntero.gradienteMedio;
        p.gradienteColores[2] = Puntero.gradienteFin;
        Destino.push_back(std::move(p));
    }
}

void AgregarVector(std::vector<TPrimitiva>& Destino, TPuntoPixel Desde, TPuntoPixel Hasta, TColor Color,
                   int AnchoPluma, int AltoFlecha, int AnchoFlecha) {
    if (Color == kColorNinguno) return;
    TPrimitiva linea;
    linea.puntos = {Desde, Hasta};
    linea.colorPluma = Color;
    linea.anchoPluma = AnchoPluma;
    Destino.push_back(linea);
    const double dx = Hasta.x - Desde.x, dy = Hasta.y - Desde.y;
    const double largo = std::hypot(dx, dy);
    // The line stays without a head. A zero length has no direction and would divide by zero.
    if (AltoFlecha <= 0 || AnchoFlecha <= 0 || largo == 0) return;
    const double ux = dx / largo, uy = dy / largo;
    // The head's base lies AltoFlecha back from the end, with corners half the width to each side.
    // From (0, 0) to (10, 0) with height 4 and width 6, the base is (6, 0) and the corners are (6,
    // 3) and (6, -3).
    const TPuntoPixel base{Hasta.x - AltoFlecha * ux, Hasta.y - AltoFlecha * uy};
    const double mitad = AnchoFlecha / 2.0;
    TPrimitiva punta;
    punta.tipo = TTipoPrimitiva::Poligono;
    punta.puntos = {Hasta, {base.x - mitad * uy, base.y + mitad * ux}, {base.x + mitad * uy, base.y - mitad * ux}};
    punta.colorPluma = Color;
    punta.anchoPluma = AnchoPluma;
    punta.colorRelleno = Color;
    Destino.push_back(std::move(punta));
}

void AgregarSegmentoSerie(std::vector<TPrimitiva>& Destino, const TSerieVectores& Serie, TPuntoPixel Desde,
                          TPuntoPixel Hasta, TColor Color) {
    const size_t desde = Destino.size();
    AgregarVector(Destino, Desde, Hasta, Color, Serie.anchoPluma, Serie.altoFlecha, Serie.anchoFlecha);
    // The line is the first primitive added, so it alone takes the pen style and the head stays
    // solid. The size check covers a segment without a colour, which adds nothing.
    if (Destino.size() > desde) Destino[desde].estiloPluma = Serie.estiloPluma;
    AgregarPuntero(Destino, Serie.puntero, Color, Desde);
    AgregarPuntero(Destino, Serie.puntero, Color, Hasta);
}

void AgregarEtiqueta(std::vector<TPrimitiva>& Destino, const TMarcasSerie& Marcas, const std::string& Texto,
                     TPuntoPixel Punto, double AltoSimbolo) {
    if (!Marcas.visibles || Texto.empty()) return;
    TPrimitiva p;
    p.tipo = TTipoPrimitiva::Etiqueta;
    // With the point at y = 100, a symbol 10 high and an arrow length of 8, the anchor is at y =
    // 87.
    p.puntos = {{Punto.x, Punto.y - AltoSimbolo / 2 - Marcas.longitudFlecha}};
    p.texto = Texto;
    p.colorPluma = Marcas.marco ? kColorNegro : kColorNinguno;
    p.colorRelleno = Marcas.colorFondo;
    p.colorTexto = Marcas.colorTexto;
    // Transparency is a percentage: 25 gives an opacity of 0.75.
    p.opacidad = (100 - Marcas.transparencia) / 100.0;
    p.fuente = Marcas.fuente;
    p.tamanoFuente = Marcas.tamanoFuente;
    Destino.push_back(std::move(p));
}

void AgregarImagen(std::vector<TPrimitiva>& Destino, const std::string& Archivo, TPuntoPixel Centro, int Ancho,
                   int Alto) {
    TPrimitiva p;
    p.tipo = TTipoPrimitiva::Imagen;
    p.puntos = Caja(Centro, Ancho, Alto);
    // For a picture the text field carries the file name.
    p.texto = Archivo;
    Destino.push_back(std::move(p));
}
