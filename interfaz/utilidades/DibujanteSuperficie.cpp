/*
 * Samples an interpolation surface on a regular grid and refills a chart series with the nodes and
 * a matching palette. Each Dibujar clears its series, calls Evaluar for the values and their
 * range, adds the nodes in the same row order, and finally builds the palette from that range. The
 * series is created once, in the constructor, and reused, so repeated drawing replaces the
 * previous picture. The resolution starts at zero and must be set before the first drawing.
 */
#include "interfaz/utilidades/DibujanteSuperficie.h"

#include <algorithm>
#include <limits>

#include "interfaz/utilidades/ControlColor.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Must stay at 2 or more, since LlenarPaleta divides by this number less one.
constexpr int kNivelesPaleta = 30;
constexpr int kRotacionesContorno = 100;
constexpr double kDistanciaContorno = 10;

void VerificarResolucion(int valor, const char* nombre) {
    if (valor < 1)
        throw NalvoError(std::string("La resolución ") + nombre + " debe ser al menos 1: " + std::to_string(valor));
}

}  // namespace

TDibujanteRejilla::TValores TDibujanteRejilla::Evaluar(TEcuacion3DGenerica& Superficie) const {
    VerificarResolucion(nx_, "horizontal");
    VerificarResolucion(ny_, "vertical");
    double maxX, maxY, minX, minY;
    Superficie.GetLimites(maxX, maxY, minX, minY);
    // The resolution counts steps, not nodes: a side from 0 to 100 with nx_ = 4 has a step of 25
    // and five columns.
    TValores v{minX, minY, (maxX - minX) / nx_, (maxY - minY) / ny_, {}, std::numeric_limits<double>::infinity(),
               -std::numeric_limits<double>::infinity()};
    v.z.reserve(static_cast<size_t>(nx_ + 1) * static_cast<size_t>(ny_ + 1));
    for (int j = 0; j <= ny_; ++j)
        for (int i = 0; i <= nx_; ++i) {
            const double z = Superficie.GetZ(i * v.sx + minX, j * v.sy + minY);
            // Node (i, j) ends up at j * (nx_ + 1) + i, the index both Dibujar methods read.
            v.z.push_back(z);
            v.minimo = std::min(v.minimo, z);
            v.maximo = std::max(v.maximo, z);
        }
    // A NaN loses every comparison and so leaves the infinities in place; a surface that gives
    // nothing but NaN is stopped here.
    Verificar(v.minimo != std::numeric_limits<double>::infinity() && v.maximo != -std::numeric_limits<double>::infinity(),
              "Assertion failure");
    return v;
}

void TDibujanteRejilla::LlenarPaleta(TSerieRejilla& Serie, double Minimo, double Maximo, const std::string& Destino) {
    // For values from 0 to 60 the step is 2: the first level is 2 with the colour at fraction 0,
    // and the thirtieth is 60 with the colour at 1. A flat surface has step 0 and all its levels
    // coincide.
    const double paso = (Maximo - Minimo) / kNivelesPaleta;
    Serie.paleta.Limpiar();
    for (int h = 1; h <= kNivelesPaleta; ++h)
        Serie.paleta.AddNivel(Minimo + h * paso,
                              TControlColor::GetInstance().GetColor(Destino, (h - 1) / double(kNivelesPaleta - 1)));
}

TDibujanteRelleno::TDibujanteRelleno(TEscenaGrafica& Chart, std::string Destino)
    : serie_(Chart.AgregarSerie<TSerieSuperficie>()), destino_(std::move(Destino)) {
    serie_->paleta.SetSuave(true);
    serie_->usarRangoColores = false;
}

void TDibujanteRelleno::Dibujar(TEcuacion3DGenerica& Superficie, bool Blanquear, TNubePuntos* Nube, double Base) {
    // Cleared before the evaluation, so a surface that fails to evaluate leaves an empty series
    // and not the old drawing.
    serie_->Limpiar();
    serie_->transparencia = transparencia_;
    const TValores v = Evaluar(Superficie);
    // Without a cloud the request to blank is ignored and the whole box is drawn.
    const bool conContorno = Blanquear && Nube;
    if (conContorno) {
        // The outline is prepared once, before the loop asks about each node.
        Nube->CalcularContorno(kRotacionesContorno);
        Nube->GetContornoOrdenado();
    }
    for (int j = 0; j <= ny_; ++j)
        for (int i = 0; i <= nx_; ++i) {
            const double x = i * v.sx + v.minX, y = j * v.sy + v.minY;
            const double z = v.z[static_cast<size_t>(j) * static_cast<size_t>(nx_ + 1) + static_cast<size_t>(i)];
            // The chart's vertical axis is y, so the surface value goes second and the plane's y
            // last. Blanked nodes are still added, keeping the grid complete; their missing colour
            // is what hides the cells that touch them.
            if (!conContorno || Nube->DentroContorno(x, y, kDistanciaContorno)) serie_->AddXYZ(x, z, y, kColorNegro);
            else serie_->AddXYZ(x, Base, y, kColorNinguno);
        }
    serie_->usarRangoColores = false;
    serie_->usarPaleta = true;
    serie_->paleta.SetSuave(true);
    // The range comes from the whole box, blanked nodes included, so blanking does not shift the
    // colours.
    LlenarPaleta(*serie_, v.minimo, v.maximo, destino_);
}

TDibujanteSuperficie::TDibujanteSuperficie(TEscenaGrafica& Chart) : TDibujanteRelleno(Chart, "Superficie") {}

TDibujanteTerreno::TDibujanteTerreno(TEscenaGrafica& Chart) : TDibujanteRelleno(Chart, "Terreno") {
    serie_->usarPaleta = true;
    serie_->lineasVisibles = false;
    serie_->estiloLineas = TEstiloPluma::Solido;
    serie_->transparencia = 40;
}

TDibujanteContorno::TDibujanteContorno(TEscenaGrafica& Chart) : serie_(Chart.AgregarSerie<TSerieContornos>()) {
    serie_->usarRangoColores = false;
    serie_->usarPaleta = true;
    serie_->alturaNivel = true;
}

// Draws over the whole box with no blanking, and takes the target per call, so one drawer can use
// the colours of different targets.
void TDibujanteContorno::Dibujar(TEcuacion3DGenerica& Superficie, int Niveles, const std::string& Destino) {
    serie_->Limpiar();
    serie_->numNiveles = Niveles;
    const TValores v = Evaluar(Superficie);
    for (int j = 0; j <= ny_; ++j)
        for (int i = 0; i <= nx_; ++i)
            serie_->AddXYZ(i * v.sx + v.minX, v.z[static_cast<size_t>(j) * static_cast<size_t>(nx_ + 1) + static_cast<size_t>(i)],
                           j * v.sy + v.minY, kColorNegro);
    serie_->usarRangoColores = false;
    serie_->usarPaleta = true;
    LlenarPaleta(*serie_, v.minimo, v.maximo, Destino);
}
