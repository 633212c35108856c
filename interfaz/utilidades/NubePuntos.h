#pragma once
// A cloud of plane points (the positions of a surface's samples) with an outline found from the
// extreme points of rotated frames, and a test of whether a position counts as inside it.
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"

class TPunto2D : public TItem {
public:
    TPunto2D(std::string ID, double X, double Y) : TItem(std::move(ID)), x_(X), y_(Y) {}
    TItem* Clone() const override { return new TPunto2D(*this); }
    double GetX() const { return x_; }
    double GetY() const { return y_; }
    double GetXRotado() const { return xRotado_; }
    double GetYRotado() const { return yRotado_; }
    void SetXRotado(double X) { xRotado_ = X; }
    void SetYRotado(double Y) { yRotado_ = Y; }

private:
    double x_, y_;
    double xRotado_ = 0, yRotado_ = 0;
};

class TNubePuntos {
public:
    // Extreme classes of the clean-up.
    enum TClaseExtremo { kIzquierda = 0, kAbajo = 1, kDerecha = 2, kArriba = 3, kNoExtremo = 4 };

    void AddPunto(std::unique_ptr<TPunto2D> Punto) { puntos_.push_back(std::move(Punto)); }
    int GetNumPuntos() const { return static_cast<int>(puntos_.size()); }
    double GetTolerancia() const { return tolerancia_; }

    // Outline candidates from N frames rotated by k (pi / 2) / N, cleaned up.
    void CalcularContorno(int N);
    const std::vector<std::unique_ptr<TPunto2D>>& GetCandidatos() const { return candidatos_; }
    // The candidates in walking order, from the lowest, always turning to the smallest direction.
    std::vector<const TPunto2D*> GetContornoOrdenado();
    // Whether (X, Y) lies within D of its mirror across the nearest outline edge: any position to
    // the left of the edge, one to the right within D / 2 of its line. An outline of fewer than
    // two points holds nothing; an outline point itself is inside.
    bool DentroContorno(double X, double Y, double D) const;

    TClaseExtremo EsPuntoExtremo(const TPunto2D& Punto) const;
    static double Angulo(const TPunto2D& P, const TPunto2D& Q);

private:
    struct TLimites {
        double minX, minY, maxX, maxY;
    };

    // Bounds of the points over the two coordinates read by X and Y.
    TLimites Limites(double (TPunto2D::*X)() const, double (TPunto2D::*Y)() const) const;
    TLimites CalcularLimites() const;
    TLimites CalcularLimitesRotados() const;
    void BuscarExtremosRotados(double Theta, std::vector<TPunto2D*>& Candidatos);
    void DepurarContorno(const std::vector<TPunto2D*>& Candidatos);
    // 0-based index of the next outline point from candidate S, or -1.
    int SiguientePuntoContorno(int S) const;
    // 0-based position of the nearest outline point.
    size_t PuntoContornoMasCercano(double X, double Y) const;
    bool ProbarDentroContorno(size_t I, double X, double Y, double D) const;

    std::vector<std::unique_ptr<TPunto2D>> puntos_;
    double tolerancia_ = 0.1;
    TLimites limites_{};
    std::vector<std::unique_ptr<TPunto2D>> candidatos_;
    std::vector<int> contorno_;  //!< candidate indices in walking order
};
