#pragma once
// The population machinery the genetic algorithms share: a generation of owned individuals
// with their reproduction probabilities, the ranking by descending probability, parent picks
// against quotas, reproduction by the one-cut crossover and the reproduction probabilities
// from the individuals' fitness (lower is better).
//
// An individual type I has DarGeneracion, DarLongitud, DarCalificacion, DarProbabilidad,
// AsignarProbabilidad, a copy constructor and the child constructor
// I(Padre1, Mascara, PMutacion, Padre2).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/Herencia.h"
#include "logica/diseno/Uniforme.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace SeleccionGenetica {

// The bidirectional exchange procedure over V, carrying Orden along: entries i and i + 1 are
// exchanged when Intercambiar(V[i], V[i + 1]). The ranking uses !(a > b), which leaves V in
// descending order with the later of two equal entries first.
template <class F>
void OrdenarPorIntercambio(std::vector<double>& V, std::vector<int>& Orden, F Intercambiar) {
    const auto cambiar = [&](int i) {
        std::swap(V[static_cast<std::size_t>(i)], V[static_cast<std::size_t>(i + 1)]);
        std::swap(Orden[static_cast<std::size_t>(i)], Orden[static_cast<std::size_t>(i + 1)]);
    };
    const auto v = [&](int i) { return V[static_cast<std::size_t>(i)]; };
    int L = 0;
    int R = static_cast<int>(V.size()) - 1;
    int k = 0;
    // Each pass with an exchange moves R down or L up, and a pass without one makes L = R.
    while (L < R) {
        for (int i = L; i < R; ++i)
            if (Intercambiar(v(i), v(i + 1))) {
                cambiar(i);
                k = i;
            }
        R = k;
        for (int i = R; i > L; --i)
            if (Intercambiar(v(i - 1), v(i))) {
                cambiar(i - 1);
                k = i;
            }
        L = k;
    }
}

// Most draws one parent pick may take before the quotas are declared used up.
inline constexpr int kMaxSorteos = 1000000;

}  // namespace SeleccionGenetica

template <class I>
class TGeneracionGenetica {
public:
    virtual ~TGeneracionGenetica() = default;
    TGeneracionGenetica(const TGeneracionGenetica&) = delete;
    TGeneracionGenetica& operator=(const TGeneracionGenetica&) = delete;

    int DarGeneracion() const { return generacion_; }
    int DarTamano() const { return static_cast<int>(individuos_.size()); }
    bool Procesada() const { return procesada_; }

    // Appends a copy; the generation is no longer processed.
    void AgregarIndividuo(const I& Individuo) {
        individuos_.push_back(std::make_unique<I>(Individuo));
        procesada_ = false;
    }
    // Position I (0-based) clamped to the population.
    void EliminarIndividuo(int Posicion) {
        individuos_.erase(individuos_.begin() + Posicion0(Posicion));
        procesada_ = false;
    }
    // Rank R (1 = best) clamped to the population.
    void EliminarIndividuoRankeado(int R) { EliminarIndividuo(static_cast<int>(PosicionRango(R))); }
    // The individual itself at a position clamped to the population.
    I& DarIndividuoParaModificar(int Posicion) { return *individuos_[Posicion0(Posicion)]; }
    // The individual of rank R (1 = best), clamped: above the count the worst, below 1 the best.
    const I& DarIndividuoRankeado(int R) const { return *individuos_[PosicionRango(R)]; }
    std::unique_ptr<I> CopiarMejorIndividuo(int R) const { return std::make_unique<I>(DarIndividuoRankeado(R)); }

    // Copies the individuals' probabilities, ranks them (descending) and marks the generation
    // processed.
    void AsignarProbabilidades() {
        probabilidades_.clear();
        for (const auto& individuo : individuos_) probabilidades_.push_back(individuo->DarProbabilidad());
        ranking_.resize(individuos_.size());
        for (std::size_t i = 0; i < ranking_.size(); ++i) ranking_[i] = static_cast<int>(i);
        std::vector<double> v = probabilidades_;
        SeleccionGenetica::OrdenarPorIntercambio(v, ranking_, [](double a, double b) { return !(a > b); });
        procesada_ = true;
    }

    // The reproduction probabilities from the fitness values: 1 / f normalised, and, when not
    // unscaled, scaled linearly so that the sum stays and the best gets C times the mean;
    // then AsignarProbabilidades.
    void AsignarProbabilidadesReproduccion(bool SinEscalar, double C) {
        double suma = 0;
        for (const auto& individuo : individuos_)
            suma += TUtilidadesNumericas::Dividir(1, individuo->DarCalificacion());
        for (auto& individuo : individuos_)
            individuo->AsignarProbabilidad(
                TUtilidadesNumericas::Dividir(TUtilidadesNumericas::Dividir(1, individuo->DarCalificacion()), suma));
        if (!SinEscalar) Escalar(C);
        AsignarProbabilidades();
    }

    // One parent: a walk over the cumulative probabilities to a uniform draw, accepted while
    // its remaining quota is above 0 (and then lowered by 1). Returns the individual itself.
    I& EscogerParaReproduccion(std::vector<double>& Cuotas) {
        TUnif01Persist uniforme;
        const std::size_t n = individuos_.size();
        for (int sorteos = 0; sorteos < SeleccionGenetica::kMaxSorteos; ++sorteos) {
            const double u = uniforme.Generar();
            double acumulada = 0;
            std::size_t b = 0;
            for (; b < n; ++b) {
                acumulada += probabilidades_[b];
                if (acumulada >= u) break;
            }
            if (b < n && Cuotas[b] > 0) {
                Cuotas[b] -= 1;
                return *individuos_[b];
            }
        }
        throw NalvoError(nombre_ + ".EscogerParaReproduccion: ningún individuo tiene cuota de reproducción");
    }

protected:
    // Nombre: the class name its messages carry.
    TGeneracionGenetica(std::string Nombre, int Generacion) : nombre_(std::move(Nombre)), generacion_(Generacion) {}

    // The next generation of a processed one: as many children as it has individuals, each of
    // two parents picked against quotas of 2 n x probability, crossed by the one-cut mask.
    void Reproducir(TGeneracionGenetica& Anterior, const THerencia& Herencia, double PMutacion) {
        if (!Anterior.Procesada())
            throw NalvoError(nombre_ + ".Reproducir: Generacion pasada por parámetro no ha sido todavía procesada;");
        generacion_ = Anterior.generacion_ + 1;
        const int n = Anterior.DarTamano();
        std::vector<double> cuotas;
        for (double p : Anterior.probabilidades_) cuotas.push_back(2 * n * p);
        std::vector<bool> mascara;
        for (int i = 0; i < n; ++i) {
            const I& padre1 = Anterior.EscogerParaReproduccion(cuotas);
            const I& padre2 = Anterior.EscogerParaReproduccion(cuotas);
            Herencia.Recombinar(padre1, padre2, mascara);
            individuos_.push_back(std::make_unique<I>(padre1, mascara, PMutacion, padre2));
        }
        procesada_ = false;
    }

    std::vector<std::unique_ptr<I>> individuos_;

private:
    std::size_t Posicion0(int Posicion) const {
        Verificar(!individuos_.empty(), nombre_ + ": la generación no tiene individuos");
        return static_cast<std::size_t>(std::clamp(Posicion, 0, DarTamano() - 1));
    }
    // The position of rank R clamped to the ranking, which must still match the population.
    std::size_t PosicionRango(int R) const {
        Verificar(!ranking_.empty() && ranking_.size() == individuos_.size(),
                  nombre_ + ": la generación no ha sido procesada");
        const int r = std::clamp(R, 1, static_cast<int>(ranking_.size()));
        return static_cast<std::size_t>(ranking_[static_cast<std::size_t>(r - 1)]);
    }
    // Probabilities p become a + b p: b = pavg (1 - C) / (pavg - pmax), a = pavg C - pmax b.
    void Escalar(double C) {
        AsignarProbabilidades();
        const double pmax = probabilidades_[static_cast<std::size_t>(ranking_[0])];
        double suma = 0;
        for (double p : probabilidades_) suma += p;
        const double pavg = suma / static_cast<double>(probabilidades_.size());
        double pendiente = 1;
        double intercepto = 0;
        if (pmax != pavg) {
            pendiente = pavg * (1 - C) / (pavg - pmax);
            intercepto = pavg * C - pmax * pendiente;
        }
        for (auto& individuo : individuos_)
            individuo->AsignarProbabilidad(intercepto + pendiente * individuo->DarProbabilidad());
    }

    std::string nombre_;
    int generacion_;
    std::vector<int> ranking_;
    std::vector<double> probabilidades_;
    bool procesada_ = false;
};
