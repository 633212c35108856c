// The 3D view of the GUI controller: junctions, reservoirs and pipes in space, the terrain
// interpolated from their heights, and the surface and contours of the shown junction variable.
#include <algorithm>
#include <cmath>

#include "interfaz/ControlGUI.h"
#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/DibujanteSuperficie.h"
#include "interfaz/utilidades/Ecuacion3D.h"
#include "interfaz/utilidades/Escena3D.h"
#include "interfaz/utilidades/EscenaMapa.h"
#include "interfaz/utilidades/NubePuntos.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Union.h"

namespace {

// Distance from the surface's nearest extreme to the middle of the network's band, as a fraction
// of the shown variable's range.
constexpr double kFraccionSeparacion = 0.7;
// Thickness of that band, as a fraction of the same range: with values spanning 20, all the
// elevations are squeezed into 3.
constexpr double kFraccionBanda = 0.15;
// How far the terrain is raised over its points, as a fraction of the network's drawn height.
constexpr double kFraccionTerreno = 0.02;

}  // namespace

// Kriging serves up to 99 points, the gravitational equation from 100 on. N must count every point
// that will be loaded, because the loaders write into GetPuntos() with at(index) and append
// nothing.
std::unique_ptr<TEcuacion3DGenerica> TControlGUI::Interpolacion(int N) {
    if (N >= 100) return std::make_unique<TEcuacion3D_Gravitacional>(N, 2.0);
    return std::make_unique<TEcuacion3D_Kriging>(N);
}

// The order matters: the series must exist before DibujarNodos3D fills them, and that method
// stores the height scale, offset and extent before the pipes' heights are asked for.
// DibujarTubos3D does not set the scale or offset itself.
void TControlGUI::Dibujar3D(TEscena3D& Chart) {
    Chart.LimpiarSeries();
    CrearSeries3D(Chart);
    DibujarNodos3D(Chart);
    if (mostrarSuperficie_) DibujarSuperficie(Chart);
    DibujarTubos3D(Chart);
}

void TControlGUI::CrearSeries3D(TEscena3D& Chart) {
    TSeries3D s;
    s.nodos = Chart.AgregarSerie<TSeriePuntos>();
    s.nodos->puntero.estilo = TEstiloPuntero::Circulo;
    // Sizes are whole pixels rounded down: a node size of 3 gives 4.5 and so a circle of 4, while
    // the reservoirs are held at their minimum of 10 by 5.
    s.nodos->puntero.ancho = s.nodos->puntero.alto = static_cast<int>(std::floor(1.5 * tamanoNodos_));
    s.embalses = Chart.AgregarSerie<TSeriePuntos>();
    s.embalses->puntero.estilo = TEstiloPuntero::Rectangulo;
    s.embalses->puntero.alto = static_cast<int>(std::floor(std::max(1.5 * tamanoNodos_, 5.0)));
    s.embalses->puntero.ancho = std::max(10, 3 * tamanoNodos_);
    s.vertices = Chart.AgregarSerie<TSerieVectores>();
    s.vertices->altoFlecha = 1;
    s.vertices->anchoFlecha = 1;
    series3D_ = std::move(s);
}

// True when the surface's values are not elevations or heads and so cannot share the height axis
// with the network. DibujarNodos3D then moves the network into a band of its own. With no surface
// shown the variable does not matter.
bool TControlGUI::SuperficieNoEsAltura() {
    if (!mostrarSuperficie_) return false;
    const std::string variable = GetNodoProp();
    return variable != "Z" && variable != "LGH" && variable != "LGH_Ideal";
}

void TControlGUI::DibujarNodos3D(TEscena3D& Chart) {
    double zmin, zmax;
    GetRangoZ(zmin, zmax);
    const double rz = zmax - zmin;
    TTablaMapa& nodos = Tabla(&TControladora::GetMatrizNodosVariable, GetNodoProp(), tablas_.nodos);
    const double vmin = nodos.menor, vmax = nodos.mayor;
    // A variable with the same value everywhere has no range; 1 stands in so that the band keeps
    // some thickness.
    const double r = vmax != vmin ? vmax - vmin : 1;
    AjustarExtensionARed();
    double lift;
    zMin3D_ = zmin;
    if (SuperficieNoEsAltura()) {
        // The network in a thin band below a surface of positive values, above one of negative
        // values, or about zero; flat when every elevation is the same.
        escala3D_ = rz != 0 ? kFraccionBanda * r / rz : 0;
        // The band's full thickness, used further down to size the terrain's offset.
        lift = kFraccionBanda * r;
        // The gap must fit between zero and the nearest value. For elevations 100 to 120 and
        // values 30 to 50, r is 20 and the gap 14 fits under 30: the scale is 0.15 and the offset
        // 30 - 0.775 * 20 = 14.5, which centres a band 3 thick on 16.
        if (vmin >= 0 && kFraccionSeparacion * r <= vmin)
            desplazamiento3D_ = vmin - (kFraccionSeparacion + kFraccionBanda / 2) * r;
        else if (vmax <= 0 && kFraccionSeparacion * r <= -vmax)
            desplazamiento3D_ = vmax + (kFraccionSeparacion - kFraccionBanda / 2) * r;
        else
            desplazamiento3D_ = -kFraccionBanda / 2;
    } else {
        // Without such a surface elevations keep their true scale, starting at the lowest one.
        escala3D_ = 1;
        desplazamiento3D_ = zmin;
        lift = rz;
    }

    TTablaMapa& embalses = Tabla(&TControladora::GetMatrizEmbalsesVariable, GetEmbalseProp(), tablas_.embalses);
    std::unique_ptr<TEcuacion3DGenerica> terreno;
    TNubePuntos nube;
    double suma = 0;
    if (mostrarTerreno_) {
        // Sized for junctions and reservoirs together, the two tables loaded below; tanks take no
        // part in the terrain. The limits start at 0 because the points are stored relative to
        // xMin_ and yMin_.
        terreno = Interpolacion(nodos.matriz.GetNumFilas() + embalses.matriz.GetNumFilas());
        terreno->SetLimites(xMax_ - xMin_, yMax_ - yMin_, 0, 0);
    }
    // Draws one table into its series and, when there is a terrain, adds the same points to it.
    // The scene takes the height as its second coordinate and the map's y as its third. Column 4
    // is both the label and the value that sets the colour.
    const auto puntos = [&](TTablaMapa& Tabla, TSeriePuntos& Serie, const std::string& Destino, bool Colorear) {
        TMatriz& m = Tabla.matriz;
        const TPosicionesMapa& p = Tabla.posiciones;
        for (int fila = 1; fila <= m.GetNumFilas(); ++fila) {
            m.MoveTo(fila);
            const double x = p.Get(fila, 0) - xMin_, y = p.Get(fila, 1) - yMin_, h = Altura(p.Get(fila, 2));
            const std::string texto = m.GetCelda(4);
            const double f = FraccionColor(texto, Tabla.menor, Tabla.mayor, false, false);
            Serie.AddXYZ(x, h, y, texto, Colorear ? controlColor_.GetColor(Destino, f) : kColorNegro);
            // The terrain passes slightly off the points: with a lift of 20 it is raised 0.4. The
            // sum is kept for the mean handed to the terrain's drawer.
            if (terreno) suma = AgregarPuntoNube(nube, *terreno, x, y, h + kFraccionTerreno * lift, suma);
        }
    };
    puntos(nodos, *series3D_.nodos, "Nodos", coloresNodos_);
    puntos(embalses, *series3D_.embalses, "Embalses", coloresEmbalses_);
    // One point defines no terrain; leaving here also keeps the mean below from dividing by zero.
    if (!terreno || nube.GetNumPuntos() <= 1) return;
    if (nivelesTerreno_) {
        TDibujanteContorno contorno(Chart);
        contorno.SetResolucion(resolucionHorizontal_, resolucionVertical_);
        contorno.Dibujar(*terreno, numCurvasNivel_, "Curvas terreno");
    }
    if (terrenoRelleno_) {
        TDibujanteTerreno dibujante(Chart);
        dibujante.SetResolucion(resolucionHorizontal_, resolucionVertical_);
        dibujante.SetTransparencia(transparenciaTerreno_);
        dibujante.SetLineasVisibles(cuadriculasTerreno_);
        dibujante.SetEstiloLineas(static_cast<TEstiloPluma>(estiloCuadriculasTerreno_));
        dibujante.Dibujar(*terreno, false, &nube, suma / nube.GetNumPuntos());
    }
}

// Works out the extent and lowest elevation again instead of relying on DibujarNodos3D for them.
// Straight pipes go into a vector series of their own, those with vertices into the one made by
// CrearSeries3D.
void TControlGUI::DibujarTubos3D(TEscena3D& Chart) {
    auto vectores = Chart.AgregarSerie<TSerieVectores>();
    vectores->anchoPluma = colorearTubos3D_ ? 1 : 2;
    vectores->altoFlecha = 1;
    vectores->anchoFlecha = 1;
    AjustarExtensionARed();
    double zmax;
    GetRangoZ(zMin3D_, zmax);
    TTablaMapa& tabla = Tabla(&TControladora::GetMatrizTubosVariable, GetTuboProp(), tablas_.tubos);
    TMatriz& m = tabla.matriz;
    const TPosicionesMapa& p = tabla.posiciones;
    for (int fila = 1; fila <= m.GetNumFilas(); ++fila) {
        m.MoveTo(fila);
        const std::string texto = m.GetCelda(7);
        // Pipes are coloured by magnitude, so a value of -3 gets the same colour as 3.
        const TColor color = controlColor_.GetColor("Tubos", FraccionColor(texto, tabla.menor, tabla.mayor, true, false));
        const double x1 = p.Get(fila, 0), y1 = p.Get(fila, 1), h1 = Altura(p.Get(fila, 2));
        const double x2 = p.Get(fila, 3), y2 = p.Get(fila, 4), h2 = Altura(p.Get(fila, 5));
        if (CeldaBooleana(m, 9))
            DibujarTuboConVertices3D(m.GetCelda(8), texto, color, x1, x2, y1, y2, h1, h2, CeldaBooleana(m, 10));
        else
            vectores->AddVector(x1 - xMin_, h1, y1 - yMin_, x2 - xMin_, h2, y2 - yMin_, texto, color);
    }
}

// Draws a chain from the first end through the vertices to the second. The ends arrive in display
// units, while the vertices are stored in SI and need the position factors. Every segment, the
// last included, goes to the same series.
void TControlGUI::DibujarTuboConVertices3D(const std::string& ID, const std::string& Etiqueta, TColor Color,
                                           double X1, double X2, double Y1, double Y2, double H1, double H2,
                                           bool Sentido) {
    std::vector<TItem*> vertices = RedAuxiliar::Elementos(GetVerticesTubo(ID));
    // The chain starts at X1, so vertices stored from the other end must be turned round or the
    // line would double back.
    if (!Sentido) std::reverse(vertices.begin(), vertices.end());
    double fx, fy, fz;
    FactoresPosicion(fx, fy, fz);
    TSerieVectores& serie = *series3D_.vertices;
    double x = X1 - xMin_, h = H1, y = Y1 - yMin_;
    for (TItem* item : vertices) {
        const auto* v = static_cast<const TUnion*>(item);
        AgregarSegmentoCadena(serie, x, h, y, v->GetX() * fx - xMin_, v->GetZ() * fz, v->GetY() * fy - yMin_, Etiqueta,
                              Color);
    }
    serie.AddVector(x, h, y, X2 - xMin_, H2, Y2 - yMin_, Etiqueta, Color);
}

// ---- Surfaces ---------------------------------------------------------------------------------

double TControlGUI::AgregarPuntoNube(TNubePuntos& Nube, TEcuacion3DGenerica& Superficie, double X, double Y,
                                     double Valor, double Suma) {
    // The index is taken before the point is added, so the cloud's numbering and the equation's
    // stay in step. A second table simply continues where the first one ended.
    const int indice = Nube.GetNumPuntos();
    Nube.AddPunto(std::make_unique<TPunto2D>(std::to_string(indice), X, Y));
    Superficie.GetPuntos().at(indice) = {X, Y, Valor};
    return Suma + Valor;
}

// Loads one table as a block starting at index Primero and returns the sum of its values. With 12
// junctions and 3 reservoirs the reservoirs take 12 to 14 and the tanks start at 15. A value that
// cannot be read stops the load instead of leaving a gap in the equation.
double TControlGUI::CargarPuntosUniones(TTablaMapa& Tabla, TNubePuntos& Nube, TEcuacion3DGenerica& Superficie,
                                        double XMin, double YMin, int Primero, bool Desplazar) {
    double suma = 0;
    TMatriz& m = Tabla.matriz;
    for (int fila = 1; fila <= m.GetNumFilas(); ++fila) {
        m.MoveTo(fila);
        const int indice = Primero + fila - 1;
        double x = Tabla.posiciones.Get(fila, 0), y = Tabla.posiciones.Get(fila, 1), valor;
        if (!IntentarLeerReal(m.GetCelda(4), valor)) throw NalvoError("Error al leer la Matrix de uniones");
        if (Desplazar) x -= XMin, y -= YMin;
        Nube.AddPunto(std::make_unique<TPunto2D>(std::to_string(indice), x, y));
        Superficie.GetPuntos().at(indice) = {x, y, valor};
        suma += valor;
    }
    return suma;
}

// Serves both the map and the 3D scene, telling them apart by the type of Chart. The map gets
// contours only; the filled surface is for 3D. A failure of any kind surfaces as one general
// message.
void TControlGUI::DibujarSuperficie(TEscenaGrafica& Chart) {
    try {
        const int a = GetNumeroNodos();
        if (a <= 1) return;
        const std::string variable = GetNodoProp();
        // Reservoirs and tanks shape the surface only if their type has the junction variable
        // among its visible ones, and never for PRESION.
        const auto participa = [&](const std::string& Tipo) {
            return variable != "PRESION" && GetVariablesEditablesVisibles(Tipo).Existe(variable);
        };
        const int r = participa("EMBALSE") ? GetNumeroEmbalses() : 0;
        const int t = participa("TANQUE") ? GetNumeroTanques() : 0;
        const int n = a + r + t;
        auto superficie = Interpolacion(n);
        const bool es3D = dynamic_cast<TEscena3D*>(&Chart) != nullptr;
        double xMin, yMin, xMax, yMax;
        ExtensionRed(xMin, yMin, xMax, yMax);
        // In 3D the points are shifted to start at 0; on the map they keep their coordinates. The
        // limits must follow the same choice as the last argument of CargarPuntosUniones.
        if (es3D)
            superficie->SetLimites(xMax - xMin, yMax - yMin, 0, 0);
        else
            superficie->SetLimites(xMax, yMax, xMin, yMin);
        TNubePuntos nube;
        double suma = 0;
        // Refills the shared tables with the junction variable, so afterwards tablas_.embalses and
        // tablas_.tanques may no longer hold the variable chosen for their own type.
        const auto cargar = [&](TLlenarMatriz Llenar, TTablaMapa& Destino, int Primero) {
            suma += CargarPuntosUniones(Tabla(Llenar, variable, Destino), nube, *superficie, xMin, yMin, Primero, es3D);
        };
        cargar(&TControladora::GetMatrizNodosVariable, tablas_.nodos, 0);
        if (r > 0) cargar(&TControladora::GetMatrizEmbalsesVariable, tablas_.embalses, a);
        if (t > 0) cargar(&TControladora::GetMatrizTanquesVariable, tablas_.tanques, a + r);
        if (es3D ? nivelesSuperficie_ : mostrarCurvasNivel_) {
            TDibujanteContorno contorno(Chart);
            contorno.SetResolucion(resolucionHorizontal_, resolucionVertical_);
            contorno.SetColorInicial(colorInicialContorno_);
            contorno.SetColorMedio(colorMedioContorno_);
            contorno.SetColorFinal(colorFinalContorno_);
            contorno.Dibujar(*superficie, numCurvasNivel_, "Curvas de nivel");
        }
        if (es3D && superficieRellena_) {
            TDibujanteSuperficie dibujante(Chart);
            dibujante.SetResolucion(resolucionHorizontal_, resolucionVertical_);
            dibujante.SetTransparencia(transparenciaSuperficie_);
            dibujante.SetLineasVisibles(cuadriculasSuperficie_);
            dibujante.SetEstiloLineas(static_cast<TEstiloPluma>(estiloCuadriculasSuperficie_));
            dibujante.Dibujar(*superficie, false, &nube, suma / n);
        }
    } catch (const std::exception&) {
        throw NalvoError("No se pudieron dibujar las curvas de superficie");
    }
}

void TControlGUI::DibujarSuperficieSiActiva() {
    // Both sides of the stored extent must have some length, as contours need an area to cross.
    if (mapa_ && mostrarCurvasNivel_ && xMin_ != xMax_ && yMin_ != yMax_) DibujarSuperficie(*mapa_);
}
