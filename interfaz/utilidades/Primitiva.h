#pragma once
// What a chart scene paints, in pixels: lines, filled polygons and ellipses, labels and
// pictures. The widgets turn each primitive into painter calls and decide nothing else.
#include <string>
#include <vector>

#include "interfaz/utilidades/SerieGrafica.h"

struct TPuntoPixel {
    double x;
    double y;
};

enum class TTipoPrimitiva { Linea, Poligono, Elipse, Etiqueta, Imagen };

// Where a label's box sits against its anchor.
enum class TAnclaEtiqueta { Encima, Debajo, Izquierda, Derecha };

struct TPrimitiva {
    TTipoPrimitiva tipo = TTipoPrimitiva::Linea;
    // Linea: both ends; Poligono: its corners; Elipse, Imagen: two opposite corners of the box;
    // Etiqueta: the anchor.
    std::vector<TPuntoPixel> puntos;
    TColor colorPluma = kColorNegro;  //!< no colour: no outline (for labels, no frame)
    int anchoPluma = 1;
    TEstiloPluma estiloPluma = TEstiloPluma::Solido;
    TColor colorRelleno = kColorNinguno;  //!< no colour: not filled
    bool gradiente = false;                //!< top to bottom through the three colours
    TColor gradienteColores[3] = {kColorBlanco, kColorBlanco, kColorBlanco};
    double opacidad = 1;
    std::string texto;  //!< a label's text, or a picture's file
    TColor colorTexto = kColorNegro;
    TAnclaEtiqueta ancla = TAnclaEtiqueta::Encima;
    std::string fuente = "DejaVu Sans";
    int tamanoFuente = 8;
    double profundidad = 0;  //!< 3D only: larger is farther
};

// The pointer of a point at a pixel (none when the pointer is hidden or the colour is none).
void AgregarPuntero(std::vector<TPrimitiva>& Destino, const TPuntero& Puntero, TColor Color, TPuntoPixel Centro);
// A segment and, when both arrow sizes are positive, its arrow head at the end.
void AgregarVector(std::vector<TPrimitiva>& Destino, TPuntoPixel Desde, TPuntoPixel Hasta, TColor Color,
                   int AnchoPluma, int AltoFlecha, int AnchoFlecha);
// A segment of a vector series at pixels: its line in the series' pen style, its arrow head and
// the series' end markers.
void AgregarSegmentoSerie(std::vector<TPrimitiva>& Destino, const TSerieVectores& Serie, TPuntoPixel Desde,
                          TPuntoPixel Hasta, TColor Color);
// The label of a point when the marks are shown: a box above the point's symbol of that height,
// arrow length higher, so that it never covers the symbol.
void AgregarEtiqueta(std::vector<TPrimitiva>& Destino, const TMarcasSerie& Marcas, const std::string& Texto,
                     TPuntoPixel Punto, double AltoSimbolo = 0);
// A picture centred on a pixel.
void AgregarImagen(std::vector<TPrimitiva>& Destino, const std::string& Archivo, TPuntoPixel Centro, int Ancho,
                   int Alto);
