#include "toolkit/CurvaBomba.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nalvoend {

namespace {
constexpr double kPequeno = 1.0e-6;
// Head (ft) times flow (cfs) of one horsepower of water power.
constexpr double kHpAPiesCaudal = 8.814;
}  // namespace

bool TCurvaBomba::AjustarPotencia(double h0, double h1, double h2, double q1, double q2)
{
    if (h0 < kPequeno || h0 - h1 < kPequeno || h1 - h2 < kPequeno || q1 < kPequeno ||
        q2 - q1 < kPequeno) {
        return false;
    }
    const double h4 = h0 - h1;
    const double h5 = h0 - h2;
    const double c = std::log(h5 / h4) / std::log(q2 / q1);
    if (!(c > 0.0) || c > 20.0) return false;
    const double b = h4 / std::pow(q1, c);
    if (!(b > 0.0)) return false;
    a_ = h0;
    b_ = b;
    c_ = c;
    return true;
}

TCurvaBomba TCurvaBomba::DesdePuntos(const std::vector<std::pair<double, double>>& puntos)
{
    TCurvaBomba curva;
    const std::size_t n = puntos.size();
    if (n == 1) {
        auto [q1, h1] = puntos[0];
        curva.tipo_ = TTipo::Potencia;
        curva.qDiseno_ = q1;
        curva.valida_ = curva.AjustarPotencia(1.33334 * h1, h1, 0.0, q1, 2.0 * q1);
        return curva;
    }
    if (n == 3 && puntos[0].first == 0.0) {
        curva.tipo_ = TTipo::Potencia;
        curva.qDiseno_ = puntos[1].first;
        curva.valida_ = curva.AjustarPotencia(puntos[0].second, puntos[1].second,
                                              puntos[2].second, puntos[1].first,
                                              puntos[2].first);
        return curva;
    }
    curva.tipo_ = TTipo::Puntos;
    curva.valida_ = n >= 2;
    for (std::size_t i = 0; i < n; ++i) {
        curva.x_.push_back(puntos[i].first);
        curva.y_.push_back(puntos[i].second);
        if (i > 0 && (puntos[i].first <= puntos[i - 1].first ||
                      puntos[i].second >= puntos[i - 1].second)) {
            curva.valida_ = false;
        }
    }
    if (n > 0) curva.qDiseno_ = puntos[n / 2].first;
    return curva;
}

TCurvaBomba TCurvaBomba::DesdePotencia(double potenciaHp)
{
    TCurvaBomba curva;
    curva.tipo_ = TTipo::PotenciaConstante;
    curva.potencia_ = potenciaHp;
    curva.valida_ = potenciaHp > 0.0;
    curva.qDiseno_ = 1.0;
    return curva;
}

TCurvaBomba::TGanancia TCurvaBomba::Ganancia(double q, double w) const
{
    // The gradient is that of the flow's size; the gain is continued through zero flow as
    // an odd function about the shutoff head, so that a reverse flow gives more gain.
    const double aq = std::max(std::abs(q), kPequeno);
    switch (tipo_) {
    case TTipo::Potencia: {
        const double bw = b_ * std::pow(w, 2.0 - c_) * std::pow(aq, c_ - 1.0);
        return {w * w * a_ - bw * q, -c_ * bw};
    }
    case TTipo::Puntos: {
        // straight line of the segment of the scaled flow, the end segments extended
        const double qs = aq / w;
        std::size_t k = 1;
        while (k + 1 < x_.size() && qs > x_[k]) ++k;
        const double pendiente = (y_[k] - y_[k - 1]) / (x_[k] - x_[k - 1]);
        const double h0 = y_[k - 1] - pendiente * x_[k - 1];
        return {w * w * h0 + w * pendiente * q, w * pendiente};
    }
    case TTipo::PotenciaConstante: {
        // h q = power, scaled by the cube of the speed
        const double k = kHpAPiesCaudal * potencia_ * w * w * w / (aq * aq);
        return {k * q, -k};
    }
    }
    return {};
}

double TCurvaBomba::GetAlturaMaxima(double w) const
{
    switch (tipo_) {
    case TTipo::Potencia:
        return w * w * a_;
    case TTipo::Puntos:
        return w * w * y_.front();  // the head of the first point, as the reference takes it
    case TTipo::PotenciaConstante:
        return std::numeric_limits<double>::infinity();
    }
    return 0.0;
}

double TCurvaBomba::GetCaudalMaximo(double w) const
{
    switch (tipo_) {
    case TTipo::Potencia:
        return w * std::pow(a_ / b_, 1.0 / c_);
    case TTipo::Puntos:
        return w * x_.back();
    case TTipo::PotenciaConstante:
        return std::numeric_limits<double>::infinity();
    }
    return 0.0;
}

}  // namespace nalvoend
