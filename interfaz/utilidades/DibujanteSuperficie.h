#pragma once
// Drawers that evaluate an interpolation surface on a regular grid of its box and fill a chart
// series with it: the filled surface and the terrain (optionally blanked outside a point
// cloud's outline) and the contour curves, each coloured by a palette of 30 levels taken from
// a drawing target's colour scale.
#include <memory>
#include <string>
#include <vector>

#include "interfaz/utilidades/Ecuacion3D.h"
#include "interfaz/utilidades/EscenaGrafica.h"
#include "interfaz/utilidades/NubePuntos.h"

// The grid of nx x ny steps over a surface's box and its values.
class TDibujanteRejilla {
public:
    void SetResolucion(int Nx, int Ny) {
        nx_ = Nx;
        ny_ = Ny;
    }

protected:
    struct TValores {
        double minX, minY, sx, sy;
        std::vector<double> z;  //!< row by row, (nx + 1) x (ny + 1)
        double minimo, maximo;
    };

    // Evaluates every node once. A resolution below 1 fails before any division, naming it;
    // no node computed fails with "Assertion failure".
    TValores Evaluar(TEcuacion3DGenerica& Superficie) const;
    // The series' palette: 30 levels from the smallest value up, coloured at (h - 1) / 29 of
    // the target's scale.
    static void LlenarPaleta(TSerieRejilla& Serie, double Minimo, double Maximo, const std::string& Destino);

    int nx_ = 0;
    int ny_ = 0;
};

// Surface and terrain: nodes outside the cloud's outline, when blanking is asked, go to the base
// value with no colour.
class TDibujanteRelleno : public TDibujanteRejilla {
public:
    void SetTransparencia(int Porcentaje) { transparencia_ = Porcentaje; }
    int GetTransparencia() const { return transparencia_; }
    void SetLineasVisibles(bool Visibles) { serie_->lineasVisibles = Visibles; }
    void SetEstiloLineas(TEstiloPluma Estilo) { serie_->estiloLineas = Estilo; }
    void Dibujar(TEcuacion3DGenerica& Superficie, bool Blanquear, TNubePuntos* Nube, double Base);
    TSerieSuperficie& GetSerie() const { return *serie_; }

protected:
    TDibujanteRelleno(TEscenaGrafica& Chart, std::string Destino);

    std::shared_ptr<TSerieSuperficie> serie_;

private:
    std::string destino_;
    int transparencia_ = 0;
};

class TDibujanteSuperficie : public TDibujanteRelleno {
public:
    explicit TDibujanteSuperficie(TEscenaGrafica& Chart);
};

class TDibujanteTerreno : public TDibujanteRelleno {
public:
    explicit TDibujanteTerreno(TEscenaGrafica& Chart);
};

class TDibujanteContorno : public TDibujanteRejilla {
public:
    explicit TDibujanteContorno(TEscenaGrafica& Chart);
    void SetColorInicial(TColor Color) { serie_->colorInicial = Color; }
    void SetColorMedio(TColor Color) { serie_->colorMedio = Color; }
    void SetColorFinal(TColor Color) { serie_->colorFinal = Color; }
    void Dibujar(TEcuacion3DGenerica& Superficie, int Niveles, const std::string& Destino);
    TSerieContornos& GetSerie() const { return *serie_; }

private:
    std::shared_ptr<TSerieContornos> serie_;
};
