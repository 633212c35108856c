/*
 * Finds the outline of a point cloud and tests positions against it. CalcularContorno turns the
 * cloud through several frames, collects the points at each frame's bounds and keeps cleaned-up
 * copies as candidates. GetContornoOrdenado then walks the candidates and records their order in
 * contorno_, which DentroContorno reads. The calls must follow that order, and the walk must be
 * repeated after each new CalcularContorno, because contorno_ holds indices into the candidate
 * list.
 */
#include "interfaz/utilidades/NubePuntos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "logica/utilidades/UtilidadesDistancia.h"

// The accessors come in as member pointers, so one loop serves both plain and rotated coordinates.
// An empty cloud leaves the bounds inverted, with infinite minima and minus infinite maxima.
TNubePuntos::TLimites TNubePuntos::Limites(double (TPunto2D::*X)() const, double (TPunto2D::*Y)() const) const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    TLimites l{inf, inf, -inf, -inf};
    for (const auto& p : puntos_) {
        l.minX = std::min(l.minX, (*p.*X)());
        l.minY = std::min(l.minY, (*p.*Y)());
        l.maxX = std::max(l.maxX, (*p.*X)());
        l.maxY = std::max(l.maxY, (*p.*Y)());
    }
    return l;
}

TNubePuntos::TLimites TNubePuntos::CalcularLimites() const { return Limites(&TPunto2D::GetX, &TPunto2D::GetY); }

TNubePuntos::TLimites TNubePuntos::CalcularLimitesRotados() const {
    return Limites(&TPunto2D::GetXRotado, &TPunto2D::GetYRotado);
}

// Rotates each point about the origin, overwriting the rotated coordinates of the previous frame,
// then adds the points within the tolerance of any side of the rotated bounds.
void TNubePuntos::BuscarExtremosRotados(double Theta, std::vector<TPunto2D*>& Candidatos) {
    const double c = std::cos(Theta), s = std::sin(Theta);
    for (auto& p : puntos_) {
        p->SetXRotado(p->GetX() * c - p->GetY() * s);
        p->SetYRotado(p->GetX() * s + p->GetY() * c);
    }
    const TLimites r = CalcularLimitesRotados();
    const auto cerca = [this](double a, double b) { return std::fabs(a - b) < tolerancia_; };
    for (auto& p : puntos_) {
        // A point found in an earlier frame is not added again. The comparison is by ID, so points
        // sharing an ID count as one.
        const bool yaEsta = std::any_of(Candidatos.begin(), Candidatos.end(),
                                        [&p](const TPunto2D* q) { return q->GetID() == p->GetID(); });
        if (yaEsta) continue;
        if (cerca(p->GetYRotado(), r.maxY) || cerca(p->GetXRotado(), r.maxX) || cerca(p->GetXRotado(), r.minX) ||
            cerca(p->GetYRotado(), r.minY))
            Candidatos.push_back(p.get());
    }
}

// Measures against limites_, which DepurarContorno and GetContornoOrdenado refresh.
TNubePuntos::TClaseExtremo TNubePuntos::EsPuntoExtremo(const TPunto2D& P) const {
    struct TPrueba {
        double TLimites::*limite;
        double (TPunto2D::*coordenada)() const;
        TClaseExtremo clase;
    };
    // The order decides corners, as the first match wins: with bounds 0 to 10 on both axes, (10,
    // 10) is kArriba, (10, 0) is kDerecha and (0, 0) is kIzquierda.
    static constexpr TPrueba kOrden[] = {{&TLimites::maxY, &TPunto2D::GetY, kArriba},
                                         {&TLimites::maxX, &TPunto2D::GetX, kDerecha},
                                         {&TLimites::minX, &TPunto2D::GetX, kIzquierda},
                                         {&TLimites::minY, &TPunto2D::GetY, kAbajo}};
    for (const auto& prueba : kOrden)
        if (std::fabs(limites_.*prueba.limite - (P.*prueba.coordenada)()) <= tolerancia_) return prueba.clase;
    return kNoExtremo;
}

// Reduces the candidates to those at the corners of the unrotated bounds. With bounds 0 to 10, (0,
// 0), (10, 0), (10, 10) and (0, 10) stay, while (0, 5) and (5, 10) go; points classed kAbajo are
// not carried over.
void TNubePuntos::DepurarContorno(const std::vector<TPunto2D*>& Candidatos) {
    limites_ = CalcularLimites();
    std::vector<std::unique_ptr<TPunto2D>> clases[4];
    for (const TPunto2D* c : Candidatos) {
        // The outline owns copies, so the cloud keeps its own points.
        auto copia = std::make_unique<TPunto2D>(c->GetID(), c->GetX(), c->GetY());
        const TClaseExtremo clase = EsPuntoExtremo(*copia);
        if (clase != kNoExtremo) clases[clase].push_back(std::move(copia));
    }
    const auto cerca = [this](double a, double b) { return std::fabs(a - b) <= tolerancia_; };
    // True for points away from the bottom, which are the ones erased from the left and right
    // classes.
    const auto abajo = [&](const auto& p) { return !cerca(p->GetY(), limites_.minY); };
    std::erase_if(clases[kIzquierda], abajo);
    std::erase_if(clases[kDerecha], abajo);
    std::erase_if(clases[kArriba],
                  [&](const auto& p) { return !cerca(p->GetX(), limites_.maxX) && !cerca(p->GetX(), limites_.minX); });
    candidatos_.clear();
    for (const TClaseExtremo clase : {kIzquierda, kDerecha, kArriba})
        for (auto& p : clases[clase]) candidatos_.push_back(std::move(p));
}

void TNubePuntos::CalcularContorno(int N) {
    std::vector<TPunto2D*> candidatos;
    // A quarter turn is enough because each frame tests all four sides: N = 3 uses 0, 30 and 60
    // degrees, and 90 would repeat the sides of 0. An N of zero or less leaves no candidates.
    for (int k = 0; k < N; ++k) BuscarExtremosRotados(k * (std::numbers::pi / 2) / N, candidatos);
    DepurarContorno(candidatos);
}

double TNubePuntos::Angulo(const TPunto2D& P, const TPunto2D& Q) {
    const double a = std::atan2(Q.GetY() - P.GetY(), Q.GetX() - P.GetX());
    // Moves the angle from [-pi, pi] to a full turn from 0, so straight down is 3 pi / 2 and not
    // the smallest direction.
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

// Picks the unvisited candidate with the smallest direction from S, using contorno_ as the visited
// list; on equal angles the lower index wins.
int TNubePuntos::SiguientePuntoContorno(int S) const {
    const TPunto2D& p = *candidatos_[static_cast<size_t>(S)];
    int mejor = -1;
    double menor = std::numeric_limits<double>::infinity();
    for (int k = 0; k < static_cast<int>(candidatos_.size()); ++k) {
        const TPunto2D& q = *candidatos_[static_cast<size_t>(k)];
        if (q.GetID() == p.GetID() || std::find(contorno_.begin(), contorno_.end(), k) != contorno_.end()) continue;
        const double a = Angulo(p, q);
        if (a < menor) {
            menor = a;
            mejor = k;
        }
    }
    return mejor;
}

// The returned pointers belong to candidatos_ and last until the next CalcularContorno.
std::vector<const TPunto2D*> TNubePuntos::GetContornoOrdenado() {
    contorno_.clear();
    limites_ = CalcularLimites();
    const auto inicio = std::find_if(candidatos_.begin(), candidatos_.end(),
                                     [this](const auto& p) { return p->GetY() == limites_.minY; });
    // Without a candidate exactly at the lowest y the walk starts from the first one.
    int s = inicio == candidatos_.end() ? 0 : static_cast<int>(inicio - candidatos_.begin());
    for (size_t k = 0; k < candidatos_.size(); ++k) {
        // The start is not recorded up front, so it can be reached last and close the walk: from
        // (0, 0) a square of side 10 gives (10, 0), (10, 10), (0, 10), (0, 0).
        s = SiguientePuntoContorno(s);
        if (s < 0) break;
        contorno_.push_back(s);
    }
    std::vector<const TPunto2D*> contorno;
    for (const int i : contorno_) contorno.push_back(candidatos_[static_cast<size_t>(i)].get());
    return contorno;
}

size_t TNubePuntos::PuntoContornoMasCercano(double X, double Y) const {
    size_t mejor = 0;
    double menor = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < contorno_.size(); ++k) {
        const TPunto2D& p = *candidatos_[static_cast<size_t>(contorno_[k])];
        const double d = TUtilidadesDistancia::Distancia2D(X, Y, p.GetX(), p.GetY());
        if (d < menor) {
            menor = d;
            mejor = k;
        }
    }
    return mejor;
}

bool TNubePuntos::ProbarDentroContorno(size_t I, double X, double Y, double D) const {
    const size_t m = contorno_.size();
    // Positions wrap around the outline; adding m - 1 for the previous point avoids going below
    // zero in an unsigned index.
    const auto punto = [&](size_t k) -> const TPunto2D& { return *candidatos_[static_cast<size_t>(contorno_[k % m])]; };
    const TPunto2D& p = punto(I);
    const TPunto2D& anterior = punto(I + m - 1);
    const TPunto2D& siguiente = punto(I + 1);
    if (p.GetX() == X && p.GetY() == Y) return true;
    const double d1 = TUtilidadesDistancia::DistanciaPuntoSegmento(p.GetX(), p.GetY(), anterior.GetX(), anterior.GetY(), X, Y);
    const double d2 = TUtilidadesDistancia::DistanciaPuntoSegmento(p.GetX(), p.GetY(), siguiente.GetX(), siguiente.GetY(), X, Y);
    // Takes the nearer of the two edges that meet at the nearest point, kept in walking order so
    // that its left side means the same for both.
    const TPunto2D& s = d1 < d2 ? anterior : p;
    const TPunto2D& e = d1 < d2 ? p : siguiente;
    if (s.GetX() == X && s.GetY() == Y) return true;
    const double alfa = TUtilidadesDistancia::Angulo(s.GetX(), s.GetY(), e.GetX(), e.GetY(), X, Y);
    const double r = TUtilidadesDistancia::Distancia2D(s.GetX(), s.GetY(), X, Y);
    const double beta = std::atan2(e.GetY() - s.GetY(), e.GetX() - s.GetX());
    // Rebuilds the position from s at distance r, turned alfa from the edge's direction. With D =
    // 1, a position 0.4 to the right has its mirror 0.8 away and is inside; at 0.6 the mirror is
    // 1.2 away.
    const double cx = s.GetX() + r * std::cos(beta + alfa), cy = s.GetY() + r * std::sin(beta + alfa);
    return TUtilidadesDistancia::Distancia2D(X, Y, cx, cy) < D;
}

bool TNubePuntos::DentroContorno(double X, double Y, double D) const {
    // Also covers an outline not walked yet, and ensures that the nearest position found is a
    // valid index.
    if (contorno_.size() < 2) return false;
    return ProbarDentroContorno(PuntoContornoMasCercano(X, Y), X, Y, D);
}
