/*
 * Estimates a value at any plane position from scattered samples, with two methods behind the same
 * GetZ. The base class keeps the samples and a bounding box, which callers set or widen
 * themselves. The Kriging version groups samples by position and inverts their distance matrix at
 * the first GetZ, then reuses the inverse, so the positions must be in place before that call. The
 * inverse-distance version keeps no derived state and reads the samples at each call.
 */
#include "interfaz/utilidades/Ecuacion3D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/MatrizMatematica.h"
#include "logica/utilidades/NalvoError.h"

// A negative count is taken as zero.
void TEcuacion3DGenerica::SetNumPuntos(int N) { puntos_.resize(static_cast<size_t>(std::max(N, 0))); }

void TEcuacion3DGenerica::SetLimites(double MaxX, double MaxY, double MinX, double MinY) {
    maxX_ = MaxX;
    maxY_ = MaxY;
    minX_ = MinX;
    minY_ = MinY;
}

void TEcuacion3DGenerica::GetLimites(double& MaxX, double& MaxY, double& MinX, double& MinY) const {
    MaxX = maxX_;
    MaxY = maxY_;
    MinX = minX_;
    MinY = minY_;
}

// The box starts inverted, with infinite bounds, so the first point sets all four limits; later
// points can only widen it.
void TEcuacion3DGenerica::AmpliarLimites(double X, double Y) {
    maxX_ = std::max(maxX_, X);
    maxY_ = std::max(maxY_, Y);
    minX_ = std::min(minX_, X);
    minY_ = std::min(minY_, Y);
}

void TEcuacion3DGenerica::GenerarPuntosAleatorios(double MaxX, double MaxY, double MinX, double MinY,
                                                  double MinValor, double MaxValor) {
    // Dividing by RAND_MAX + 1.0 keeps the result at 0 or more and below 1. The sequence depends
    // on the state of std::rand, which is not seeded here.
    const auto uniforme = [] { return std::rand() / (RAND_MAX + 1.0); };
    TArchivoTextoEscritura archivo("LOS PUNTOS ALEATORIOS.TXT");
    for (auto& p : puntos_) {
        const double u1 = uniforme(), u2 = uniforme(), u3 = uniforme();
        p = {MinX + u1 * (MaxX - MinX), MinY + u2 * (MaxY - MinY), MinValor + u3 * (MaxValor - MinValor)};
        AmpliarLimites(p.x, p.y);
        archivo.EscribirLinea(FormatearReal(p.x) + "\t" + FormatearReal(p.y) + "\t" + FormatearReal(p.valor));
    }
    archivo.Cerrar();
}

void TEcuacion3D_Kriging::CrearMatrizDistancias() {
    posiciones_.clear();
    muestras_.clear();
    const auto& puntos = GetPuntos();
    for (size_t k = 0; k < puntos.size(); ++k) {
        // Two samples at one position would give the matrix two equal rows and make it singular,
        // so they are grouped. The match is exact: positions that differ by the smallest amount
        // stay separate.
        const auto misma = std::find_if(posiciones_.begin(), posiciones_.end(), [&](const TPunto3D& p) {
            return p.x == puntos[k].x && p.y == puntos[k].y;
        });
        if (misma == posiciones_.end()) {
            posiciones_.push_back(puntos[k]);
            muestras_.push_back({static_cast<int>(k)});
        } else {
            muestras_[static_cast<size_t>(misma - posiciones_.begin())].push_back(static_cast<int>(k));
        }
    }
    const int n = static_cast<int>(posiciones_.size());
    // A single position would give the 1 x 1 matrix 0, which has no inverse.
    if (n < 2) throw NalvoError("La MatrizMatematica No Es Invertible");
    TMatrizMatematica m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.SetValor(i, j, std::hypot(posiciones_[static_cast<size_t>(i)].x - posiciones_[static_cast<size_t>(j)].x,
                                        posiciones_[static_cast<size_t>(i)].y - posiciones_[static_cast<size_t>(j)].y));
    const TMatrizMatematica inversa = TMatrizMatematica::CreateInversa(m);
    // Counted only after the inversion has returned, because zero is what tells GetZ to build the
    // matrix; a failed attempt is therefore repeated at the next call.
    ++inversiones_;
    inversa_.resize(static_cast<size_t>(n) * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) inversa_[static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j)] = inversa.GetValor(i, j);
}

// Runs at each GetZ, so a changed sample value takes effect without a new inversion. The stored
// indices require that the samples have not been reduced since the grouping.
std::vector<double> TEcuacion3D_Kriging::CrearVectorValores() const {
    std::vector<double> valores;
    for (const auto& grupo : muestras_) {
        double suma = 0;
        for (const int k : grupo) suma += GetPuntos()[static_cast<size_t>(k)].valor;
        valores.push_back(suma / static_cast<double>(grupo.size()));
    }
    return valores;
}

std::vector<double> TEcuacion3D_Kriging::CrearVectorPunto(double X, double Y) const {
    std::vector<double> distancias;
    for (const auto& p : posiciones_) distancias.push_back(std::hypot(X - p.x, Y - p.y));
    return distancias;
}

std::vector<double> TEcuacion3D_Kriging::CalcularPesos(const std::vector<double>& Distancias) const {
    const size_t n = Distancias.size();
    std::vector<double> pesos(n, 0.0);
    for (size_t k = 0; k < n; ++k) {
        const double* fila = inversa_.data() + k * n;
        // Adds whole rows of the inverse, following its row-major storage. For samples at x = 0
        // and x = 10 the inverse has 0.1 off the diagonal; a point at 3 has distances 3 and 7 and
        // gets weights 0.7 and 0.3, the linear interpolation between the two.
        for (size_t j = 0; j < n; ++j) pesos[j] += Distancias[k] * fila[j];
    }
    return pesos;
}

double TEcuacion3D_Kriging::GetZ(double X, double Y) {
    if (inversiones_ == 0) CrearMatrizDistancias();
    const std::vector<double> valores = CrearVectorValores();
    const std::vector<double> pesos = CalcularPesos(CrearVectorPunto(X, Y));
    double z = 0;
    for (size_t j = 0; j < pesos.size(); ++j) z += pesos[j] * valores[j];
    return z;
}

double TEcuacion3D_Gravitacional::GetZ(double X, double Y) {
    // Weights from the squared distance: 1 / d^p = 1 / (d^2)^(p / 2), without a root.
    const double mitad = exponente_ / 2;
    double suma = 0, pesos = 0;
    for (const auto& p : GetPuntos()) {
        const double d2 = (X - p.x) * (X - p.x) + (Y - p.y) * (Y - p.y);
        // Avoids dividing by zero; if several samples share the position, the first one gives the
        // value.
        if (d2 == 0) return p.valor;
        // Exponent 2 needs no power. With it, values 10 and 20 at distances 1 and 2 weigh 1 and
        // 0.25 and give 15 / 1.25 = 12.
        const double w = mitad == 1 ? 1 / d2 : 1 / std::pow(d2, mitad);
        suma += w * p.valor;
        pesos += w;
    }
    // Dividing by the total makes the weights add up to 1. Without samples this is 0 / 0, a NaN.
    return suma / pesos;
}
