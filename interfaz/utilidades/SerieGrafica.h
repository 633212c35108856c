#pragma once
// Series of a chart scene, plain data that the chart widgets paint: segments with arrow heads,
// points of several pointer shapes, pictures, and grids drawn as surfaces or contour curves.
// Coordinates are (x, y, z) with y on the vertical axis; a map uses x and y, a 3D view takes
// z as depth.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "interfaz/utilidades/CurvasNivel.h"
#include "interfaz/utilidades/PaletaColores.h"
#include "interfaz/utilidades/Rejilla.h"
#include "interfaz/utilidades/UtilidadesColor.h"

class TSerieVectores;
class TSeriePuntos;
class TSerieImagenes;
class TSerieSuperficie;
class TSerieContornos;

class TVisitanteSeries {
public:
    virtual ~TVisitanteSeries() = default;
    virtual void Visitar(const TSerieVectores& Serie) = 0;
    virtual void Visitar(const TSeriePuntos& Serie) = 0;
    virtual void Visitar(const TSerieImagenes& Serie) = 0;
    virtual void Visitar(const TSerieSuperficie& Serie) = 0;
    virtual void Visitar(const TSerieContornos& Serie) = 0;
};

// Pointer styles, numbered as the original chart numbered them.
enum class TEstiloPuntero {
    Rectangulo = 0,
    Circulo = 1,
    Triangulo = 2,
    Estrella = 6,
    TrianguloIzquierda = 10,
    TrianguloDerecha = 11
};

// Pen styles, numbered as the class library's pen-style list (4 is not used).
enum class TEstiloPluma { Solido = 0, Guiones = 1, Puntos = 2, GuionPunto = 3, Ninguno = 5, Marco = 6 };

// Labels of the points: boxes above each point, offset by the arrow length (pixels).
struct TMarcasSerie {
    bool visibles = false;
    TColor colorFondo = kColorBlanco;
    TColor colorTexto = kColorNegro;
    bool marco = false;
    int longitudFlecha = 0;
    int transparencia = 0;  //!< percent
    std::string fuente = "DejaVu Sans";
    int tamanoFuente = 8;
};

struct TPuntoSerie {
    double x, y, z;
    TColor color;
    std::string etiqueta;
};

class TSerieGrafica {
public:
    // The smallest and largest x, y and z of the positions; an axis with no number in it has
    // +inf as its smallest and -inf as its largest (NaN is left out).
    struct TCaja {
        std::array<double, 3> minimo, maximo;
    };

    virtual ~TSerieGrafica() = default;
    virtual void Aceptar(TVisitanteSeries& Visitante) const = 0;
    virtual void Limpiar() = 0;
    // Calls f(x, y, z) for every position the automatic axes take in.
    virtual void RecorrerPosiciones(const std::function<void(double, double, double)>& f) const = 0;
    // The box of the positions, walked again only after they change.
    const TCaja& Caja() const;

    TMarcasSerie marcas;

protected:
    // Every change of the positions calls this.
    void Cambio() { cajaValida_ = false; }

private:
    mutable TCaja caja_{};
    mutable bool cajaValida_ = false;
};

struct TPuntero {
    bool visible = true;
    TEstiloPuntero estilo = TEstiloPuntero::Rectangulo;
    int ancho = 5;  //!< pixels
    int alto = 5;
    bool gradiente = false;
    TColor gradienteInicio = kColorBlanco;
    TColor gradienteMedio = kColorBlanco;
    TColor gradienteFin = kColorBlanco;
};

// Segments from a start to an end point with an arrow head at the end: alto pixels along the
// segment, ancho pixels across; alto 0 draws a plain line.
class TSerieVectores : public TSerieGrafica {
public:
    struct TSegmento {
        TPuntoSerie inicio;  //!< colour and label of the segment
        double x1, y1, z1;
    };

    void AddVector(double X0, double Y0, double Z0, double X1, double Y1, double Z1, const std::string& Etiqueta,
                   TColor Color);
    // Room for N more segments.
    void Reservar(std::size_t N) { segmentos_.reserve(segmentos_.size() + N); }
    const std::vector<TSegmento>& Segmentos() const { return segmentos_; }
    void Aceptar(TVisitanteSeries& Visitante) const override { Visitante.Visitar(*this); }
    void Limpiar() override {
        segmentos_.clear();
        Cambio();
    }
    void RecorrerPosiciones(const std::function<void(double, double, double)>& f) const override;

    int altoFlecha = 0;
    int anchoFlecha = 0;
    int anchoPluma = 1;
    TEstiloPluma estiloPluma = TEstiloPluma::Solido;
    TPuntero puntero{.visible = false};  //!< marker at both ends of every segment

private:
    std::vector<TSegmento> segmentos_;
};

class TSeriePuntos : public TSerieGrafica {
public:
    void AddXYZ(double X, double Y, double Z, const std::string& Etiqueta, TColor Color);
    // Room for N more points.
    void Reservar(std::size_t N) { puntos_.reserve(puntos_.size() + N); }
    const std::vector<TPuntoSerie>& Puntos() const { return puntos_; }
    void Aceptar(TVisitanteSeries& Visitante) const override { Visitante.Visitar(*this); }
    void Limpiar() override {
        puntos_.clear();
        Cambio();
    }
    void RecorrerPosiciones(const std::function<void(double, double, double)>& f) const override;

    TPuntero puntero;

private:
    std::vector<TPuntoSerie> puntos_;
};

// A picture (a file) drawn at each point, ancho x alto pixels.
class TSerieImagenes : public TSeriePuntos {
public:
    void Aceptar(TVisitanteSeries& Visitante) const override { Visitante.Visitar(*this); }

    std::string imagen;
    int ancho = 15;
    int alto = 15;
};

// Nodes of a grid (x, value, depth) and how their values become colours: the palette, the
// colour range from the start through the middle to the end colour, or each node's own colour.
class TSerieRejilla : public TSerieGrafica {
public:
    void AddXYZ(double X, double Y, double Z, TColor Color) {
        nodos_.push_back({X, Y, Z, Color});
        Cambio();
    }
    const std::vector<TNodoRejilla>& Nodos() const { return nodos_; }
    void Limpiar() override {
        nodos_.clear();
        Cambio();
    }
    void RecorrerPosiciones(const std::function<void(double, double, double)>& f) const override;
    // Smallest and largest value of the nodes (0 and 0 with none).
    void RangoValores(double& Minimo, double& Maximo) const;
    // Colours of values by the palette or the colour range over the nodes' values; with
    // neither, Alterno.
    std::function<TColor(double)> Coloreador(TColor Alterno) const;

    TPaletaColores paleta;
    bool usarPaleta = false;
    bool usarRangoColores = false;
    TColor colorInicial = ColorRGB(255, 0, 0);
    TColor colorMedio = ColorRGB(255, 255, 0);
    TColor colorFinal = ColorRGB(0, 0, 255);

private:
    std::vector<TNodoRejilla> nodos_;
};

// Filled cells of the grid; a cell with a node of no colour is left out.
class TSerieSuperficie : public TSerieRejilla {
public:
    void Aceptar(TVisitanteSeries& Visitante) const override { Visitante.Visitar(*this); }

    int transparencia = 0;  //!< percent
    bool lineasVisibles = true;
    TEstiloPluma estiloLineas = TEstiloPluma::Solido;
    TColor colorLineas = kColorNegro;
};

// Contour curves of the grid at numNiveles levels between its smallest and largest value.
class TSerieContornos : public TSerieRejilla {
public:
    struct TCurva {
        double nivel;
        TColor color;
        std::vector<TSegmentoNivel> segmentos;
    };

    void Aceptar(TVisitanteSeries& Visitante) const override { Visitante.Visitar(*this); }
    // Levels min + k (max - min) / (L + 1), k = 1 .. L.
    std::vector<double> Niveles() const;
    std::vector<TCurva> Curvas() const;

    int numNiveles = 10;
    bool alturaNivel = true;  //!< in 3D, each curve at its level's height
    TColor color = kColorNegro;
};
