// The map of the GUI controller: its series, the drawing of the network from the tables of the
// shown variables, the extent and axes, hit tests, the status text and zone groups.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "interfaz/ControlGUI.h"
#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/EscenaMapa.h"
#include "interfaz/utilidades/LeyendaMapa.h"
#include "interfaz/utilidades/Poligono.h"
#include "interfaz/utilidades/SimboloSerieGrafica.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/AgrupableItem.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Union.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

// Labels of a series: boxes on white, no frame, black text.
void MarcasBlancas(TMarcasSerie& Marcas, bool Visibles, int Flecha) {
    Marcas.visibles = Visibles;
    Marcas.colorFondo = kColorBlanco;
    Marcas.colorTexto = kColorNegro;
    Marcas.marco = false;
    Marcas.longitudFlecha = Flecha;
}

}  // namespace

// Places a value between 0 and 1 within its range: 3 in 1 to 5 gives 0.5, and values outside are
// clamped. The infinity texts are settled before any number is read. Absoluto drops the sign of
// the value but not of the limits, so these should be magnitudes too.
double TControlGUI::FraccionColor(const std::string& Texto, double Menor, double Mayor, bool Absoluto,
                                  bool IgualesArriba) {
    if (Texto == "Infinito") return 1;
    if (Texto == "-Infinito") return 0;
    double v = LeerReal(Texto);
    if (Absoluto) v = std::fabs(v);
    double rango = Mayor - Menor;
    // When all values are equal the caller chooses the end of the scale: 1 with IgualesArriba,
    // otherwise a range of 1 makes v - Menor, and so the fraction, 0.
    if (rango == 0) {
        if (IgualesArriba) return 1;
        rango = 1;
    }
    return std::clamp((v - Menor) / rango, 0.0, 1.0);
}

double TControlGUI::CeldaReal(const TMatriz& Tabla, int Columna) { return LeerReal(Tabla.GetCelda(Columna)); }

// Accepts just these four spellings; any other text, an empty cell or "TRUE" included, counts as
// false.
bool TControlGUI::CeldaBooleana(const TMatriz& Tabla, int Columna) {
    const std::string texto = Tabla.GetCelda(Columna);
    return texto == "-1" || texto == "1" || texto == "True" || texto == "true";
}

// Runs one of the controller's fill methods on Destino and returns that same table. The reference
// is no snapshot: the next call with the same Destino replaces its contents.
TControlGUI::TTablaMapa& TControlGUI::Tabla(TLlenarMatriz Llenar, const std::string& Variable, TTablaMapa& Destino) {
    // Cleared first so that the range of the previous variable cannot survive a fill that leaves
    // the limits untouched.
    Destino.mayor = Destino.menor = 0;
    (C().*Llenar)(Variable, Destino.mayor, Destino.menor, Destino.matriz, &Destino.posiciones);
    return Destino;
}

// Converting 1 yields the factor from stored SI positions to display units, about 3.28 for feet.
// Using it as a plain multiplier relies on length units having no offset.
void TControlGUI::FactoresPosicion(double& FX, double& FY, double& FZ) {
    FX = C().ConvertirDesdeSI("UNION", "X", 1);
    FY = C().ConvertirDesdeSI("UNION", "Y", 1);
    FZ = C().ConvertirDesdeSI("UNION", "Z", 1);
}

// ---- Series -----------------------------------------------------------------------------------

void TControlGUI::InicializarSeries(TEscenaMapa& Chart) {
    // Only the address is kept, so the chart has to outlive its use by the controller.
    mapa_ = &Chart;
    TSeriesMapa s;
    s.tubos = Chart.AgregarSerie<TSerieVectores>();
    s.tubos->altoFlecha = altoFlechas_;
    s.tubos->anchoFlecha = anchoFlechas_;
    s.tubos->anchoPluma = grosorTuberias_;

    s.nodos = Chart.AgregarSerie<TSeriePuntos>();
    s.nodos->puntero.estilo = TEstiloPuntero::Circulo;
    s.nodos->puntero.ancho = s.nodos->puntero.alto = tamanoNodos_;
    MarcasBlancas(s.nodos->marcas, false, 1);

    // Creates both symbol series inside the list so that they can share the settings below through
    // their common base. The raw pointers stay valid because s already owns the objects.
    for (auto* simbolo : {static_cast<TSimboloSerieGrafica*>((s.valvulas = std::make_shared<TValvulaSerieGrafica>(&Chart)).get()),
                          static_cast<TSimboloSerieGrafica*>((s.bombas = std::make_shared<TBombaSerieGrafica>(&Chart)).get())}) {
        simbolo->SetColorFondoMarcas(kColorBlanco);
        simbolo->SetColorTexto(kColorNegro);
    }
    s.valvulas->SetTamano(tamanoAccesorios_, tamanoAccesorios_);
    s.bombas->SetTamano(tamanoAccesorios_, tamanoAccesorios_);

    s.embalses = Chart.AgregarSerie<TSeriePuntos>();
    s.embalses->puntero.estilo = TEstiloPuntero::Rectangulo;
    // Small node sizes stop at 10 by 5 so that reservoirs remain visible: size 3 gives 10 by 5,
    // size 8 gives 16 by 8.
    s.embalses->puntero.alto = std::max(5, tamanoNodos_);
    s.embalses->puntero.ancho = std::max(10, 2 * tamanoNodos_);
    MarcasBlancas(s.embalses->marcas, etiquetaEmbalses_, 5);

    s.tanques = Chart.AgregarSerie<TSerieImagenes>();
    s.tanques->imagen = archivoTanque_;
    s.tanques->ancho = s.tanques->alto = 15;
    MarcasBlancas(s.tanques->marcas, true, 0);
    s.tanques->marcas.transparencia = 25;

    s.etiquetasTubos = Chart.AgregarSerie<TSeriePuntos>();
    s.etiquetasTubos->puntero.visible = false;
    MarcasBlancas(s.etiquetasTubos->marcas, true, 0);

    s.marcador = Chart.AgregarSerie<TSeriePuntos>();
    // Each redraw makes a new marker series, so the blinker has to be given the new one or it
    // would go on with the old.
    if (intermitencia_) intermitencia_->SetSerie(s.marcador);

    s.vertices = Chart.AgregarSerie<TSerieVectores>();
    // No arrowhead here: these are the inner stretches of a pipe, and its last stretch goes to the
    // pipe series, which carries the arrow.
    s.vertices->altoFlecha = 0;
    s.vertices->anchoFlecha = 1;
    s.vertices->anchoPluma = 1;

    s.marcas = Chart.AgregarSerie<TSeriePuntos>();
    s.marcas->puntero.visible = false;
    MarcasBlancas(s.marcas->marcas, true, 0);
    s.marcas->marcas.fuente = "Arial Narrow";
    s.marcas->marcas.tamanoFuente = 10;

    // Replaces the whole set at once. The new one has no extent series until CrearSerieExtension
    // or DibujarExtension adds it.
    series_ = std::move(s);
    prefijoNodos_ = "NODO";
    prefijoEmbalses_ = "EMBALSE";
    prefijoTubos_ = "TUBO";
}

// Empties the chart but not series_, whose handles still point to the removed series until
// InicializarSeries replaces them.
void TControlGUI::LimpiarSeries() {
    if (mapa_) mapa_->LimpiarSeries();
}

// ---- Drawing ----------------------------------------------------------------------------------

void TControlGUI::DibujarRed() {
    // Redraws everything from scratch: the series are cleared and rebuilt before any element is
    // drawn, since each drawing step writes into series_. The surface comes after the junctions,
    // reservoirs and tanks because it refills their tables.
    if (!mapa_) return;
    ConPrefijo("No se pudo dibujar la red\n", [&] {
        LimpiarSeries();
        InicializarSeries(*mapa_);
        DibujarTubos();
        DibujarUniones();
        DibujarValvulas();
        DibujarBombas();
        DibujarMarcas();
        DibujarSuperficieSiActiva();
        if (xMin_ == xMax_ || yMin_ == yMax_) DibujarExtension();
        CrearSerieExtension();
        mapa_->leyendas = LeyendasMapa(*this);
    });
}

void TControlGUI::DibujarTubos() {
    TTablaMapa& tabla = Tabla(&TControladora::GetMatrizTubosVariable, GetTuboProp(), tablas_.tubos);
    TSerieVectores& vectores = *series_.tubos;
    const bool calculada = C().GetHidraulicaCalculada();
    // Arrowheads tell the direction of flow, which is known only once the hydraulics are
    // calculated; until then pipes are plain lines.
    vectores.altoFlecha = calculada ? altoFlechas_ : 0;
    vectores.anchoFlecha = calculada ? anchoFlechas_ : 0;
    TMatriz& m = tabla.matriz;
    const TPosicionesMapa& p = tabla.posiciones;
    vectores.Reservar(m.GetNumFilas());
    if (etiquetaTubos_) series_.etiquetasTubos->Reservar(m.GetNumFilas());
    for (int fila = 1; fila <= m.GetNumFilas(); ++fila) {
        m.MoveTo(fila);
        // In the pipe table column 7 is the value's text, 8 the ID, 9 whether the pipe has
        // vertices and 10 whether they run from the first end to the second. DibujarTubos3D reads
        // the same columns.
        const std::string texto = m.GetCelda(7);
        const double f = FraccionColor(texto, tabla.menor, tabla.mayor, true, false);
        const TColor color = coloresTubos_ ? controlColor_.GetColor("Tubos", f) : kColorNegro;
        const std::string id = m.GetCelda(8);
        const std::string etiqueta = mostrarIdTubos_ ? id : texto;
        // Positions 0 to 2 are the first end and 3 to 5 the second, already in display units.
        const double x1 = p.Get(fila, 0), y1 = p.Get(fila, 1), z1 = p.Get(fila, 2);
        const double x2 = p.Get(fila, 3), y2 = p.Get(fila, 4), z2 = p.Get(fila, 5);
        if (CeldaBooleana(m, 9)) {
            DibujarTuboConVertices(id, etiqueta, color, x1, x2, y1, y2, z1, z2, CeldaBooleana(m, 10));
            continue;
        }
        vectores.AddVector(x1, y1, z1, x2, y2, z2, etiqueta, color);
        // The label gets its own series with no visible pointer, placed halfway: a pipe from (0,
        // 0) to (100, 40) is labelled at (50, 20).
        if (etiquetaTubos_) series_.etiquetasTubos->AddXYZ((x1 + x2) / 2, (y1 + y2) / 2, 0, etiqueta, color);
    }
    vectores.anchoPluma = grosorTuberias_;
}

// Adds a segment and moves X, Y, Z to its end, so that the next call continues from there. The 3D
// view passes the height as Y, so the three are just the chart's coordinates in order.
void TControlGUI::AgregarSegmentoCadena(TSerieVectores& Serie, double& X, double& Y, double& Z, double X2, double Y2,
                                        double Z2, const std::string& Etiqueta, TColor Color) {
    Serie.AddVector(X, Y, Z, X2, Y2, Z2, Etiqueta, Color);
    X = X2;
    Y = Y2;
    Z = Z2;
}

// With three vertices, three segments go to the vertex series and the fourth, from the last vertex
// to the second end, to the pipe series with its arrow. The pipe must have at least one vertex,
// because the label's position is taken inside the loop.
void TControlGUI::DibujarTuboConVertices(const std::string& ID, const std::string& Etiqueta, TColor Color, double X1,
                                         double X2, double Y1, double Y2, double Z1, double Z2, bool Sentido) {
    std::vector<TItem*> vertices = RedAuxiliar::Elementos(GetVerticesTubo(ID));
    // Sentido false means the vertices are stored from the second end; the chain and the arrow on
    // its last segment need them from the first.
    if (!Sentido) std::reverse(vertices.begin(), vertices.end());
    const size_t medio = vertices.size() / 2;
    double fx, fy, fz;
    FactoresPosicion(fx, fy, fz);
    double x = X1, y = Y1, z = Z1, xMedio = 0, yMedio = 0;
    for (size_t k = 0; k < vertices.size(); ++k) {
        const auto* v = static_cast<const TUnion*>(vertices[k]);
        AgregarSegmentoCadena(*series_.vertices, x, y, z, v->GetX() * fx, v->GetY() * fy, v->GetZ() * fz, Etiqueta,
                              Color);
        // AgregarSegmentoCadena has just moved x and y onto vertex k, so this is the middle vertex
        // itself: the second of three, the third of four.
        if (k == medio) xMedio = x, yMedio = y;
    }
    series_.tubos->AddVector(x, y, z, X2, Y2, Z2, Etiqueta, Color);
    // The vertex series starts with a pen of 1 and must match the pipes, or a bent pipe would
    // change width at its last vertex.
    series_.vertices->anchoPluma = grosorTuberias_;
    if (etiquetaTubos_) series_.etiquetasTubos->AddXYZ(xMedio, yMedio, 0, Etiqueta, Color);
}

// Shared by junctions, reservoirs and tanks, whose tables all have the value's text in column 4
// and the ID in column 5. PorID changes the label only; the colour still follows the value.
void TControlGUI::DibujarPuntos(TTablaMapa& Tabla, TSeriePuntos& Serie, const std::string& Destino, bool Colorear,
                                bool Etiquetas, bool PorID, bool ConZ) {
    Serie.marcas.visibles = Etiquetas;
    TMatriz& m = Tabla.matriz;
    const TPosicionesMapa& p = Tabla.posiciones;
    Serie.Reservar(m.GetNumFilas());
    for (int fila = 1; fila <= m.GetNumFilas(); ++fila) {
        m.MoveTo(fila);
        const std::string texto = m.GetCelda(4);
        // When all values are equal the map takes the top colour, whereas the 3D view takes the
        // bottom one.
        const double f = FraccionColor(texto, Tabla.menor, Tabla.mayor, false, true);
        const TColor color = Colorear ? controlColor_.GetColor(Destino, f) : kColorNegro;
        Serie.AddXYZ(p.Get(fila, 0), p.Get(fila, 1), ConZ ? p.Get(fila, 2) : 0, PorID ? m.GetCelda(5) : texto, color);
    }
}

void TControlGUI::DibujarUniones() {
    DibujarNodos();
    DibujarEmbalses();
    DibujarTanques();
}

void TControlGUI::DibujarNodos() {
    DibujarPuntos(Tabla(&TControladora::GetMatrizNodosVariable, GetNodoProp(), tablas_.nodos), *series_.nodos,
                  "Nodos", coloresNodos_, etiquetaNodos_, mostrarIdNodos_, true);
}

void TControlGUI::DibujarEmbalses() {
    DibujarPuntos(Tabla(&TControladora::GetMatrizEmbalsesVariable, GetEmbalseProp(), tablas_.embalses),
                  *series_.embalses, "Embalses", coloresEmbalses_, etiquetaEmbalses_, mostrarIdEmbalses_, true);
}

// Tanks have their own variable but follow the reservoirs' palette, colour switch and label
// settings. They are drawn at height 0.
void TControlGUI::DibujarTanques() {
    DibujarPuntos(Tabla(&TControladora::GetMatrizTanquesVariable, GetTanqueProp(), tablas_.tanques),
                  *series_.tanques, "Embalses", coloresEmbalses_, etiquetaEmbalses_, mostrarIdEmbalses_, false);
}

// The links that have vertices, read once from the vertex list: asking the network link by link
// walks its link list each time.
std::unordered_set<std::string> TControlGUI::EnlacesConVertices() {
    std::unordered_set<std::string> enlaces;
    // A link appears once however many vertices it has. The cast is unchecked, so the list may
    // hold nothing but TVertice.
    for (TItem* item : RedAuxiliar::Elementos(GetVertices())) enlaces.insert(static_cast<TVertice*>(item)->GetTuboID());
    return enlaces;
}

void TControlGUI::DibujarValvulas() {
    TTablaMapa& tabla = Tabla(&TControladora::GetMatrizValvulasVariable, GetValvulaProp(), tablas_.valvulas);
    // Built once before the loop, so each row costs one look-up in the set; only links found there
    // have their vertex list fetched.
    const auto conVertices = EnlacesConVertices();
    TMatriz& m = tabla.matriz;
    for (int fila = 1; fila <= m.GetNumFilas(); ++fila) {
        m.MoveTo(fila);
        // Valves have their ID in column 10 and their label in column 9; in the pump table the
        // same two are in 8 and 7.
        const std::string id = m.GetCelda(10);
        double x, y;
        PosicionAccesorio(tabla.posiciones, fila, id, conVertices.contains(id), x, y);
        series_.valvulas->AddValvula(m.GetCelda(9), kColorNegro, x, y, CeldaReal(m, 8));
    }
}

void TControlGUI::DibujarBombas() {
    TTablaMapa& tabla = Tabla(&TControladora::GetMatrizBombasVariable, GetBombaProp(), tablas_.bombas);
    const auto conVertices = EnlacesConVertices();
    TMatriz& m = tabla.matriz;
    for (int fila = 1; fila <= m.GetNumFilas(); ++fila) {
        m.MoveTo(fila);
        const std::string id = m.GetCelda(8);
        double x, y;
        PosicionAccesorio(tabla.posiciones, fila, id, conVertices.contains(id), x, y);
        series_.bombas->AddBomba(m.GetCelda(7), kColorNegro, x, y, 0);
    }
}

// The midpoint between the link's ends is always worked out first and then replaced by the middle
// vertex if there is one, since on a bent link the midpoint may lie off the line.
void TControlGUI::PosicionAccesorio(const TPosicionesMapa& Posiciones, int Fila, const std::string& ID,
                                    bool ConVertices, double& X, double& Y) {
    X = (Posiciones.Get(Fila, 0) + Posiciones.Get(Fila, 3)) / 2;
    Y = (Posiciones.Get(Fila, 1) + Posiciones.Get(Fila, 4)) / 2;
    if (ConVertices) GetPosicionAccesorio(ID, X, Y);
}

void TControlGUI::GetPosicionAccesorio(const std::string& ID, double& X, double& Y) {
    ConPrefijo("Error ubicando el accesorio\n", [&] {
        TListaGenerica& vertices = GetVerticesTubo(ID);
        // Takes the vertex at Count() / 2 in stored order. An empty list makes at() throw before X
        // or Y is touched, so callers check first that the link has vertices.
        const auto* v = static_cast<const TUnion*>(RedAuxiliar::Elementos(vertices).at(vertices.Count() / 2));
        double fx, fy, fz;
        FactoresPosicion(fx, fy, fz);
        X = v->GetX() * fx;
        Y = v->GetY() * fy;
    });
}

void TControlGUI::DibujarMarcas() {
    if (!mostrarMarcas_) return;
    double fx, fy, fz;
    FactoresPosicion(fx, fy, fz);
    for (TItem* item : RedAuxiliar::Elementos(GetMarcas())) {
        const auto* marca = static_cast<const TMarca*>(item);
        // The shift of 6 is applied after the conversion and so is in display units: a mark at 50
        // is drawn at 44 whichever unit is chosen.
        series_.marcas->AddXYZ(marca->GetX() * fx, marca->GetY() * fy - 6, 0, marca->GetEtiqueta(), kColorNegro);
    }
}

// ---- Extent and axes --------------------------------------------------------------------------

void TControlGUI::SetExtensionMapa(double XMin, double YMin, double XMax, double YMax) {
    // The extent is kept in display units, the same ones the chart's axes use, and is stored
    // without checking that the minimum is below the maximum.
    xMin_ = XMin;
    yMin_ = YMin;
    xMax_ = XMax;
    yMax_ = YMax;
}

void TControlGUI::GetExtensionMapa(double& XMin, double& YMin, double& XMax, double& YMax) const {
    XMin = xMin_;
    YMin = yMin_;
    XMax = xMax_;
    YMax = yMax_;
}

// The network's extent comes in stored units and is scaled here to match the positions in the
// tables.
void TControlGUI::ExtensionRed(double& XMin, double& YMin, double& XMax, double& YMax) {
    GetExtension(XMin, YMin, XMax, YMax);
    double fx, fy, fz;
    FactoresPosicion(fx, fy, fz);
    XMin *= fx;
    XMax *= fx;
    YMin *= fy;
    YMax *= fy;
}

// Overwrites the stored extent, including one set by a zoom or by AjustarProporcionEjes. The 3D
// drawing calls it too, so it changes the extent the map uses.
void TControlGUI::AjustarExtensionARed() { ExtensionRed(xMin_, yMin_, xMax_, yMax_); }

void TControlGUI::CrearSerieExtension() {
    if (!mapa_) return;
    // Two points at opposite corners, with no visible pointer, put the stored extent among the
    // chart's data.
    series_.extension = mapa_->AgregarSerie<TSeriePuntos>();
    series_.extension->puntero.visible = false;
    series_.extension->AddXYZ(xMin_, yMin_, 0, "", kColorBlanco);
    series_.extension->AddXYZ(xMax_, yMax_, 0, "", kColorBlanco);
}

void TControlGUI::DibujarExtension() {
    if (!mapa_) return;
    series_.extension = mapa_->AgregarSerie<TSeriePuntos>();
    series_.extension->puntero.visible = false;
    series_.extension->AddXYZ(xMin_, yMin_, 0, "", ColorRGB(0, 0, 255));
    series_.extension->AddXYZ(xMax_, yMax_, 0, "", ColorRGB(0, 0, 255));
}

// Goes back to automatic axes and the network's own extent. The extent is updated even when there
// is no map.
void TControlGUI::AjustarEjes() {
    if (mapa_) {
        mapa_->ejeX.automatico = true;
        mapa_->ejeY.automatico = true;
        if (series_.extension) {
            // The series still marks the corners of the former extent, so it leaves the chart
            // before the new one is worked out.
            mapa_->QuitarSerie(series_.extension.get());
            series_.extension->Limpiar();
        }
    }
    AjustarExtensionARed();
}

// Equal units per pixel on both axes, the extent centred with the map's fit margin free on every
// side.
void TControlGUI::AjustarProporcionEjes() {
    if (!mapa_) return;
    // Example: an area of 900 by 600 pixels, margin 50, x from 0 to 1600 and y from 0 to 500. The
    // units per pixel are 1600 / 800 = 2 and 500 / 500 = 1, so 2 is used; x grows by 100 on each
    // side to -100 to 1700, and y by 350 to -350 to 850.
    TEje x, y;
    mapa_->RangosSinMargen(x, y);
    // Automatic axes take in the stored extent too, so that an empty network fits its extent.
    if (mapa_->ejeX.automatico) x = {true, std::min(x.minimo, xMin_), std::max(x.maximo, xMax_)};
    if (mapa_->ejeY.automatico) y = {true, std::min(y.minimo, yMin_), std::max(y.maximo, yMax_)};
    const TRectanguloPixel area = mapa_->AreaGrafico();
    const double margen = mapa_->margenAjuste;
    // The floor of 1 pixel keeps the divisor positive when the window is smaller than its two
    // margins.
    const double ux = (x.maximo - x.minimo) / std::max(1.0, area.ancho - 2 * margen);
    const double uy = (y.maximo - y.minimo) / std::max(1.0, area.alto - 2 * margen);
    // The larger figure is the only one at which both ranges fit.
    const double u = std::max(ux, uy);
    // The axis that sets the units keeps its range when no margin is asked for.
    const auto ensanchar = [u, margen](TEje& e, double Largo, bool Fija) {
        // Without a margin the difference would be zero but for rounding; setting it to exactly 0
        // keeps repeated fits from slowly shifting the range.
        const double d = Fija && margen == 0 ? 0 : (Largo * u - (e.maximo - e.minimo)) / 2;
        e = {false, e.minimo - d, e.maximo + d};
    };
    ensanchar(x, area.ancho, ux >= uy);
    ensanchar(y, area.alto, uy >= ux);
    // The axes stop being automatic here, and the stored extent is set to the same ranges so that
    // AplicarLimitesEjes can restore this view.
    mapa_->ejeX = x;
    mapa_->ejeY = y;
    SetExtensionMapa(x.minimo, y.minimo, x.maximo, y.maximo);
}

// Goes from the stored extent to the axes, fixing them as they are: the proportion between x and y
// is not adjusted.
void TControlGUI::AplicarLimitesEjes() {
    if (!mapa_) return;
    mapa_->ejeX = {false, xMin_, xMax_};
    mapa_->ejeY = {false, yMin_, yMax_};
}

// Switches the axes on or off at each call; in spite of its name it takes no value.
void TControlGUI::SetEjesVisibles() {
    if (mapa_) mapa_->ejesVisibles = !mapa_->ejesVisibles;
}

void TControlGUI::SetColorFondo(TColor Color) {
    if (mapa_) mapa_->colorFondo = Color;
}

// White is the answer while there is no map.
TColor TControlGUI::GetColorFondo() const { return mapa_ ? mapa_->colorFondo : kColorBlanco; }

// ---- Hit tests --------------------------------------------------------------------------------

void TControlGUI::CalibrarEscalaPixeles(const TEscenaMapa& Chart, double& DX, double& FX, double& DY, double& FY) {
    // Finds the line pixel = D + F * value for each axis from the values under two pixels. If
    // pixel 100 shows 0 and pixel 1000 shows 450, F is 2 and D is 100, so a value of 50 falls on
    // pixel 200.
    const TTransformacion2D t = Chart.Transformacion();
    TUtilidadesNumericas::RectaPorDosPuntos(DX, FX, t.PixelAValorX(100), 100, t.PixelAValorX(1000), 1000);
    TUtilidadesNumericas::RectaPorDosPuntos(DY, FY, t.PixelAValorY(100), 100, t.PixelAValorY(1000), 1000);
}

// The controller measures stored positions (SI): the chart's scale takes in the display unit.
int TControlGUI::BuscarEnPunto(int (TControladora::*Buscar)(double, double, double, double, double, double, double)
                                   const,
                               double X, double Y, double Tolerancia) {
    // Without a map there is no scale to measure with, and -1 is returned.
    if (!mapa_) return -1;
    double dx, fx, dy, fy, ux, uy, uz;
    CalibrarEscalaPixeles(*mapa_, dx, fx, dy, fy);
    FactoresPosicion(ux, uy, uz);
    // Only the slope takes the unit factor, as the conversion has no offset: 2 pixels per
    // kilometre become 0.002 per stored metre, while the intercept stays the same.
    return (C().*Buscar)(X, Y, Tolerancia, dx, fx * ux, dy, fy * uy);
}

// These searches differ only in the controller method they name; the scale, the units and the -1
// without a map come from BuscarEnPunto.
int TControlGUI::BuscarNodoEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarNodoEnPunto, X, Y, T); }
int TControlGUI::BuscarFuenteEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarFuenteEnPunto, X, Y, T); }
int TControlGUI::BuscarTuboEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarTuboEnPunto, X, Y, T); }
int TControlGUI::BuscarValvulaEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarValvulaEnPunto, X, Y, T); }
int TControlGUI::BuscarVRPEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarVRPEnPunto, X, Y, T); }
int TControlGUI::BuscarVCCEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarVCCEnPunto, X, Y, T); }
int TControlGUI::BuscarVPGEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarVPGEnPunto, X, Y, T); }
int TControlGUI::BuscarChequeEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarChequeEnPunto, X, Y, T); }
int TControlGUI::BuscarVRCEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarVRCEnPunto, X, Y, T); }
int TControlGUI::BuscarVBPEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarVBPEnPunto, X, Y, T); }
int TControlGUI::BuscarBombaEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarBombaEnPunto, X, Y, T); }
int TControlGUI::BuscarMarcaEnPunto(double X, double Y, double T) { return BuscarEnPunto(&TControladora::BuscarMarcaEnPunto, X, Y, T); }

// ---- Status text, middle vertices, zone groups ------------------------------------------------

void TControlGUI::GetTextoEstado(std::string& Texto) {
    // Builds one part of the text: PRESION in metres reads "NODO.PRESION(m)", and with IDs shown
    // "NODO.ID()", as an ID has no unit. The prefix may vary, but the unit is looked up by the
    // fixed type.
    const auto parte = [&](const std::string& Prefijo, bool PorID, const std::string& Tipo,
                           const std::string& Variable) {
        return Prefijo + "." + (PorID ? "ID" : Variable) + "(" + (PorID ? "" : GetUnidadVariable(Tipo, Variable)) +
               ")";
    };
    Texto = parte(prefijoNodos_, mostrarIdNodos_, "NODO", GetNodoProp()) + "  ::  " +
            parte(prefijoEmbalses_, mostrarIdEmbalses_, "EMBALSE", GetEmbalseProp()) + "  ::  " +
            parte(prefijoTubos_, mostrarIdTubos_, "TUBO", GetTuboProp());
}

namespace {

// Returns null for a pipe without vertices; otherwise the same vertex GetPosicionAccesorio uses,
// at Count() / 2.
const TUnion* VerticeCentral(TListaGenerica& Vertices) {
    if (Vertices.Count() == 0) return nullptr;
    return static_cast<const TUnion*>(RedAuxiliar::Elementos(Vertices)[Vertices.Count() / 2]);
}

}  // namespace

// The result is in stored units, unlike the positions drawn on the map. A pipe without vertices
// gives 0, which a caller cannot tell from a real coordinate of 0.
double TControlGUI::GetXVerticeCentral(const std::string& TuboID) {
    const TUnion* v = VerticeCentral(GetVerticesTubo(TuboID));
    return v ? v->GetX() : 0;
}

double TControlGUI::GetYVerticeCentral(const std::string& TuboID) {
    const TUnion* v = VerticeCentral(GetVerticesTubo(TuboID));
    return v ? v->GetY() : 0;
}

// Only junctions and pipes can be grouped by zone; any other type throws, and so does either of
// these when no zone has been drawn.
void TControlGUI::CrearGrupoPorZona(const std::string& ID, const std::string& Descripcion, const std::string& Tipo) {
    if (Tipo == "NODO")
        GetNodosEnPoligono(ID, Descripcion);
    else if (Tipo == "TUBO")
        GetTubosEnPoligono(ID, Descripcion);
    else
        throw NalvoError("Tipo no definido");
}

namespace {

// The elements whose map position (display units) the zone holds.
template <class F>
std::vector<TAgrupableItem*> Dentro(TPoligono& Zona, TListaGenerica& Elementos, F Posicion) {
    // The method is set before Preparar, and Preparar runs once before the first point is tested.
    // The elements found keep the order of the list.
    Zona.SetMetodo(TPoligono::kRadiacion);
    Zona.Preparar();
    std::vector<TAgrupableItem*> dentro;
    for (TItem* item : RedAuxiliar::Elementos(Elementos)) {
        double x, y;
        Posicion(item, x, y);
        if (Zona.ContienePunto(x, y)) dentro.push_back(dynamic_cast<TAgrupableItem*>(item));
    }
    return dentro;
}

}  // namespace

void TControlGUI::GetNodosEnPoligono(const std::string& ID, const std::string& Descripcion) {
    if (!poligonoZona_) throw NalvoError("No hay una zona dibujada");
    double fx, fy, fz;
    FactoresPosicion(fx, fy, fz);
    // The local keeps the sorted list available until the group has been created from it. A zone
    // with nothing inside still reaches CrearGrupoEnumeracion, with an empty vector.
    const auto nodos = GetNodosOrdenados();
    CrearGrupoEnumeracion(ID, Descripcion, "NODO", Dentro(*poligonoZona_, *nodos, [&](TItem* i, double& x, double& y) {
                              // The zone is in display units, so the stored position has to be
                              // scaled before the test.
                              const auto* u = static_cast<const TUnion*>(i);
                              x = u->GetX() * fx;
                              y = u->GetY() * fy;
                          }));
}

// A pipe is judged by one point, its middle: one that crosses the zone with its middle outside is
// left out, and one with both ends outside but its middle inside is taken.
void TControlGUI::GetTubosEnPoligono(const std::string& ID, const std::string& Descripcion) {
    if (!poligonoZona_) throw NalvoError("No hay una zona dibujada");
    double fx, fy, fz;
    FactoresPosicion(fx, fy, fz);
    const auto tubos = GetTubosOrdenados();
    CrearGrupoEnumeracion(ID, Descripcion, "TUBO", Dentro(*poligonoZona_, *tubos, [&](TItem* i, double& x, double& y) {
                              const auto* t = static_cast<const TTubo*>(i);
                              x = t->GetXMedio() * fx;
                              y = t->GetYMedio() * fy;
                          }));
}
