/*
 * Spreads item boxes over a uniform grid so that a query looks only at the cells it touches. The
 * constructor sizes the grid and packs the item numbers of all cells into one array; Candidatos
 * then reads those runs. Both map coordinates through Celdas, so a box and a query that meet share
 * a cell. Sharing a cell does not prove that they meet, so the caller still has to test the
 * candidates.
 */
#include "logica/utilidades/IndicePlano.h"

#include <algorithm>
#include <cmath>

namespace {

bool CajaFinita(const TIndicePlano::TCaja& C) {
    return std::isfinite(C.xMin) && std::isfinite(C.yMin) && std::isfinite(C.xMax) && std::isfinite(C.yMax);
}

// Cells a side of the grid at most; about two items a cell.
constexpr int kLadoMaximoRejilla = 2048;
// A box over more cells than this is a candidate of every query instead.
constexpr long kCeldasMaximasCaja = 4096;

}  // namespace

TIndicePlano::TIndicePlano(const std::vector<TCaja>& Cajas) : items_(static_cast<int>(Cajas.size())) {
    double xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    int finitas = 0;
    for (const TCaja& c : Cajas) {
        if (!CajaFinita(c)) continue;
        ++finitas;
        xMin = std::min(xMin, c.xMin);
        yMin = std::min(yMin, c.yMin);
        xMax = std::max(xMax, c.xMax);
        yMax = std::max(yMax, c.yMax);
    }
    // The grid stays at 0 columns, which Candidatos takes as the sign that siempre_ already holds
    // the full answer.
    if (finitas == 0) {
        for (int i = 0; i < items_; ++i) siempre_.push_back(i);
        return;
    }
    // Aims at square cells: 200 boxes over 400 x 100 give lado 10 and proporcion 2, so 20 columns
    // by 5 rows of 20 x 20.
    const double lado = std::sqrt(finitas / 2.0);
    const double dx = xMax - xMin, dy = yMax - yMin;
    const double proporcion = dx > 0 && dy > 0 ? std::sqrt(dx / dy) : 1;
    columnas_ = std::clamp(static_cast<int>(std::ceil(lado * proporcion)), 1, kLadoMaximoRejilla);
    filas_ = std::clamp(static_cast<int>(std::ceil(lado / proporcion)), 1, kLadoMaximoRejilla);
    // With no extent on an axis one cell is enough, and its size of 1 avoids dividing by zero in
    // Celdas.
    if (dx <= 0) columnas_ = 1;
    if (dy <= 0) filas_ = 1;
    x0_ = xMin;
    y0_ = yMin;
    ancho_ = dx > 0 ? dx / columnas_ : 1;
    alto_ = dy > 0 ? dy / filas_ : 1;

    // The items kept apart, then two passes: count the items of each cell, then place them.
    std::vector<bool> aparte(Cajas.size());
    for (int i = 0; i < items_; ++i) {
        const TCaja& c = Cajas[static_cast<size_t>(i)];
        int c0 = 0, f0 = 0, c1 = 0, f1 = 0;
        if (CajaFinita(c)) Celdas(c.xMin, c.yMin, c.xMax, c.yMax, c0, f0, c1, f1);
        // A box over 64 x 64 cells still goes in the grid; one over 65 x 64 is kept apart.
        aparte[static_cast<size_t>(i)] = !CajaFinita(c) || static_cast<long>(c1 - c0 + 1) * (f1 - f0 + 1) > kCeldasMaximasCaja;
        if (aparte[static_cast<size_t>(i)]) siempre_.push_back(i);
    }
    const auto enCeldas = [&](auto&& Hacer) {
        for (int i = 0; i < items_; ++i) {
            if (aparte[static_cast<size_t>(i)]) continue;
            const TCaja& c = Cajas[static_cast<size_t>(i)];
            int c0, f0, c1, f1;
            Celdas(c.xMin, c.yMin, c.xMax, c.yMax, c0, f0, c1, f1);
            for (int f = f0; f <= f1; ++f)
                for (int k = c0; k <= c1; ++k) Hacer(f * columnas_ + k, i);
        }
    };
    // Counts go one place ahead so the running sum yields starts: cells with 2, 0 and 1 items turn
    // 0,2,0,1 into 0,2,2,3.
    inicio_.assign(static_cast<size_t>(columnas_) * filas_ + 1, 0);
    enCeldas([&](int Celda, int) { ++inicio_[static_cast<size_t>(Celda) + 1]; });
    for (size_t k = 1; k < inicio_.size(); ++k) inicio_[k] += inicio_[k - 1];
    elementos_.resize(static_cast<size_t>(inicio_.back()));
    // Write cursors, copied so that inicio_ keeps the starts.
    std::vector<int32_t> lleno(inicio_.begin(), inicio_.end() - 1);
    enCeldas([&](int Celda, int Item) { elementos_[static_cast<size_t>(lleno[static_cast<size_t>(Celda)]++)] = Item; });
}

void TIndicePlano::Celdas(double XMin, double YMin, double XMax, double YMax, int& C0, int& F0, int& C1,
                          int& F1) const {
    const auto celda = [](double V, double Origen, double Tamano, int N) {
        const double k = std::floor((V - Origen) / Tamano);
        // Clamped before the cast, as a double out of int range cannot be converted; the far edge,
        // which floors to N, lands in cell N - 1.
        return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(N - 1)));
    };
    C0 = celda(XMin, x0_, ancho_, columnas_);
    C1 = celda(XMax, x0_, ancho_, columnas_);
    F0 = celda(YMin, y0_, alto_, filas_);
    F1 = celda(YMax, y0_, alto_, filas_);
}

void TIndicePlano::Candidatos(double XMin, double YMin, double XMax, double YMax, std::vector<int>& Destino) const {
    Destino.assign(siempre_.begin(), siempre_.end());
    if (columnas_ == 0) return;
    // Written as a negation so NaN enters here too, before Celdas would cast it.
    if (!(XMin <= XMax && YMin <= YMax)) {
        // A box that is not finite may meet anything.
        Destino.resize(static_cast<size_t>(items_));
        for (int i = 0; i < items_; ++i) Destino[static_cast<size_t>(i)] = i;
        return;
    }
    int c0, f0, c1, f1;
    Celdas(XMin, YMin, XMax, YMax, c0, f0, c1, f1);
    for (int f = f0; f <= f1; ++f) {
        // Cells of a row are consecutive, so columns c0 to c1 are copied as one run.
        const size_t k0 = static_cast<size_t>(f * columnas_ + c0), k1 = static_cast<size_t>(f * columnas_ + c1) + 1;
        Destino.insert(Destino.end(), elementos_.begin() + inicio_[k0], elementos_.begin() + inicio_[k1]);
    }
    // An item spanning several cells was added once for each; sorting puts the repeats together
    // for unique.
    std::sort(Destino.begin(), Destino.end());
    Destino.erase(std::unique(Destino.begin(), Destino.end()), Destino.end());
}
