/*
 * Picks the pipe to enlarge next by ranking the pipes on the current solution and trying the best
 * ones one at a time. A trial enlarges the pipe, solves the network, lets the method read its
 * indicators and then puts the pipe and its junctions back. The methods differ in the ranking
 * measure, the number of trials and the indicator that decides. The choice is only returned, not
 * applied, and the network's hydraulic results remain those of the last trial.
 */
#include "logica/calculoHidraulico/SeleccionTuboRehabilitacion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/Resiliencia.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/red/Bomba.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

// ceil or floor of a quarter of the pipes, or every pipe when that is below 100.
int CupoCuarto(int Tubos, bool PorExceso) {
    // With 397 pipes, rounding up gives 100 trials, while rounding down gives 99, which is below
    // 100 and so becomes all 397.
    const int cupo = static_cast<int>(PorExceso ? std::ceil(0.25 * Tubos) : std::floor(0.25 * Tubos));
    return cupo < 100 ? Tubos : cupo;
}

// ceil(share x pipes); a product within rounding of a whole number counts as that number.
int CupoPorcentaje(int Tubos, double Porcentaje) {
    // The small subtraction absorbs rounding: 0.07 x 100 comes out slightly above 7 in floating
    // point and would otherwise give 8. A share of 0.1 of 25 pipes gives 3, and a negative share
    // gives 0.
    return std::max(0, static_cast<int>(std::ceil(Porcentaje * Tubos - 1e-9)));
}

// The measure |Q hf|, proportional to the power lost in the pipe whichever way the water flows.
double PotenciaPerdida(TTubo& Tubo) { return std::fabs(Tubo.GetCaudal() * Tubo.GetValor("PERDIDAS_TOTALES")); }

// |Q| (Z upstream - Z downstream + |hf|), upstream taken by the flow's direction.
double PotenciaTubo(TTubo& Tubo) {
    // A negative flow swaps the ends. With Q = -0.02, Z = 10 at the initial end, Z = 14 at the
    // final end and a loss of 3, the result is 0.02 x (14 - 10 + 3) = 0.14.
    const bool directo = Tubo.GetCaudal() >= 0;
    const TUnion* arriba = directo ? Tubo.GetUnionIni() : Tubo.GetUnionFin();
    const TUnion* abajo = directo ? Tubo.GetUnionFin() : Tubo.GetUnionIni();
    return std::fabs(Tubo.GetCaudal()) *
           (arriba->GetZ() - abajo->GetZ() + std::fabs(Tubo.GetValor("PERDIDAS_TOTALES")));
}

// Values scaled to (value - min) / (max - min), max starting at 0 and min at the first value;
// left as they are when the range is 0.
void Escalar(std::vector<double>& Valores) {
    if (Valores.empty()) return;
    double maximo = 0;
    double minimo = Valores.front();
    for (double v : Valores) {
        maximo = std::max(maximo, v);
        minimo = std::min(minimo, v);
    }
    // Avoids dividing by zero. Otherwise 2, 4 and 6 become 0, 0.5 and 1; the smallest value
    // becomes exactly 0, which AsignarPrioridades treats as excluded.
    if (maximo - minimo == 0) return;
    for (double& v : Valores) v = (v - minimo) / (maximo - minimo);
}

// A pipe given a trial diameter and, optionally, the leakage reduction of a first
// rehabilitation; everything is put back when the trial ends, also after an error.
class TCambioPrueba {
public:
    TCambioPrueba(TTubo& Tubo, bool ConFugas) : tubo_(Tubo), diametro_(Tubo.GetDiametro()) {
        // Leakage is reduced only for a pipe never rehabilitated before. The coefficients are
        // saved before the reduction changes them, and only for ends that are TNodo, since other
        // kinds of end have none to restore here.
        if (ConFugas && Tubo.GetNumRehabilitaciones() == 0) {
            for (TUnion* extremo : {Tubo.GetUnionIni(), Tubo.GetUnionFin()})
                if (auto* nodo = dynamic_cast<TNodo*>(extremo)) coeficientes_.emplace_back(nodo, nodo->GetCoeficienteEmisor());
            TResiliencia::ReducirFugasExtremos(Tubo);
        }
        TDiameterAproximer::GetInstance().AumentarDiametro(Tubo);
    }
    ~TCambioPrueba() {
        // Runs when Probar is left, also when the solve or the measuring throws. No new solve is
        // made, so results must be read before this point.
        tubo_.SetDiametro(diametro_);
        for (auto& [nodo, coeficiente] : coeficientes_) {
            nodo->DecrementarRehabilitados();
            // Written last, so that the saved coefficient is the one that stands.
            nodo->SetCoeficienteEmisor(coeficiente);
        }
    }
    TCambioPrueba(const TCambioPrueba&) = delete;
    TCambioPrueba& operator=(const TCambioPrueba&) = delete;

private:
    TTubo& tubo_;
    double diametro_;
    std::vector<std::pair<TNodo*, double>> coeficientes_;
};

}  // namespace

// numTubos_ counts every plain pipe, including those already at the maximum diameter, and the
// quotas of trials are taken from it.
TSeleccionTuboRehabilitacion::TSeleccionTuboRehabilitacion(TResiliencia& Resiliencia, TRed& Red,
                                                           const TResilienciaVO& Parametros, double Pt)
    : resiliencia_(Resiliencia),
      red_(Red),
      parametros_(Parametros),
      presionMantener_(Pt),
      tubos_(TubosSimples(Red)),
      numTubos_(static_cast<int>(tubos_.size())) {}

// Methods 0 and 1 share one procedure here. A null result means that no pipe qualified, and
// callers must expect it; an unknown method number is an error instead.
TTubo* TSeleccionTuboRehabilitacion::SeleccionarTubo() {
    switch (parametros_.Metodo) {
        case 0:
        case 1: return PorPrioridad();
        case 2: return PorPotenciaTubo();
        case 3: return PorPotenciaResiliencia();
        case 4: return PorPotenciaDisipada();
        default:
            throw NalvoError("[TResiliencia.SeleccionarTubo] El método de selección " +
                             std::to_string(parametros_.Metodo) + " no existe.");
    }
}

std::vector<TTubo*> TSeleccionTuboRehabilitacion::TubosSimples(const TRed& Red) {
    std::vector<TTubo*> tubos;
    // Valves and pumps can appear in the pipe list as well, so they are filtered out by type
    // before the cast.
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaTubos()))
        if (!dynamic_cast<TValvula*>(item) && !dynamic_cast<TBomba*>(item)) tubos.push_back(static_cast<TTubo*>(item));
    return tubos;
}

// Returns at most Cupo pipes, largest measure first. The list is complete before any trial starts,
// so the whole ranking rests on the same solution and is not disturbed by the trials' solves.
std::vector<TTubo*> TSeleccionTuboRehabilitacion::Candidatos(int Cupo, const TMedida& Medida) const {
    std::vector<std::pair<double, TTubo*>> ranking;
    for (TTubo* tubo : tubos_) {
        if (tubo->GetDiametro() >= parametros_.DiametroMaximo) continue;
        const double valor = Medida(*tubo);
        // NaN would break the ordering that the sort relies on, so it is refused by name of the
        // pipe.
        if (std::isnan(valor))
            throw NalvoError("[TResiliencia.SeleccionarTubo] La medida del tubo " + tubo->GetID() + " no es un número.");
        ranking.emplace_back(valor, tubo);
    }
    // Stable, so pipes with equal measures keep their network order and the selection is
    // repeatable.
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<TTubo*> candidatos;
    for (int i = 0; i < Cupo && i < static_cast<int>(ranking.size()); ++i) candidatos.push_back(ranking[i].second);
    return candidatos;
}

// Medir is called while the trial is still in force, so everything it reads belongs to the
// enlarged pipe; the change is undone on return. The minimum pressure is passed along because
// every method tests it first.
void TSeleccionTuboRehabilitacion::Probar(TTubo& Tubo, bool ConFugas, const std::function<void(double)>& Medir) {
    TCambioPrueba cambio(Tubo, ConFugas);
    TControlCalculoHidraulico::GetInstance().Calcular(5, red_);
    Medir(resiliencia_.GetPresionMinima());
}

// Tries the pipes with the largest power loss and weighs resilience against pressure spread. Both
// measures are cleared on all eligible pipes first, so one that is not tried, or that fails the
// pressure test, keeps zeros from this round and not values from an earlier one.
TTubo* TSeleccionTuboRehabilitacion::PorPrioridad() {
    std::vector<TTubo*> aptos;
    for (TTubo* tubo : tubos_) {
        if (tubo->GetDiametro() >= parametros_.DiametroMaximo) continue;
        tubo->SetIndiceFugas(0);
        tubo->SetDesviacionPresion(0);
        aptos.push_back(tubo);
    }
    for (TTubo* tubo : Candidatos(CupoCuarto(numTubos_, true), PotenciaPerdida)) {
        Probar(*tubo, true, [&](double pmin) {
            if (!(pmin > presionMantener_)) return;
            // The leakage-index field of the pipe serves here as storage for the resilience index,
            // which AsignarPrioridades reads back.
            tubo->SetIndiceFugas(resiliencia_.GetIndiceResiliencia());
            tubo->SetDesviacionPresion(resiliencia_.CalcularDesviacionPresiones());
        });
    }
    AsignarPrioridades(aptos);
    TTubo* elegido = nullptr;
    // Zero marks an excluded pipe, not a middling one, so a negative priority can still win when
    // nothing better exists. On a tie the earlier pipe in network order stays.
    double mejor = -1000;
    for (TTubo* tubo : aptos) {
        const double prioridad = tubo->GetPrioridad();
        if (prioridad != 0 && prioridad > mejor) {
            mejor = prioridad;
            elegido = tubo;
        }
    }
    return elegido;
}

void TSeleccionTuboRehabilitacion::AsignarPrioridades(const std::vector<TTubo*>& Aptos) const {
    // Covers pipes outside Aptos too, so that none keeps a priority from an earlier selection.
    for (TTubo* tubo : tubos_) tubo->SetPrioridad(0);
    std::vector<double> g;
    std::vector<double> f;
    for (TTubo* tubo : Aptos) {
        g.push_back(tubo->GetIndiceFugas());
        f.push_back(tubo->GetDesviacionPresion());
    }
    Escalar(g);
    Escalar(f);
    const double lambda = parametros_.Lambda;
    for (std::size_t i = 0; i < Aptos.size(); ++i)
        Aptos[i]->SetPrioridad(g[i] == 0 || f[i] == 0 ? 0 : lambda * g[i] - (1 - lambda) * f[i]);
}

// Takes the first pipe in ranking order whose enlargement alone, without leakage reduction, lifts
// the minimum pressure above the kept value, so later candidates are not solved.
TTubo* TSeleccionTuboRehabilitacion::PorPotenciaTubo() {
    const auto candidatos =
        Candidatos(CupoPorcentaje(numTubos_, parametros_.PorcentajeTubos), PotenciaTubo);
    for (TTubo* tubo : candidatos) {
        bool mantiene = false;
        Probar(*tubo, false, [&](double pmin) { mantiene = pmin > presionMantener_; });
        if (mantiene) return tubo;
    }
    // When no trial reaches the pressure, the top-ranked pipe is still returned; null comes only
    // from an empty candidate list.
    return candidatos.empty() ? nullptr : candidatos.front();
}

TTubo* TSeleccionTuboRehabilitacion::PorPotenciaResiliencia() {
    TTubo* elegido = nullptr;
    // Starting at 0 means only a positive resilience index can be chosen. A tie keeps the earlier
    // candidate, the one with the larger or equal power loss.
    double mejor = 0;
    for (TTubo* tubo :
         Candidatos(CupoPorcentaje(numTubos_, parametros_.PorcentajeTubos), PotenciaPerdida)) {
        Probar(*tubo, true, [&](double pmin) {
            // A minimum pressure exactly equal to the kept value passes here, whereas the other
            // methods require it to be greater.
            if (!(pmin >= presionMantener_)) return;
            const double indice = resiliencia_.GetIndiceResiliencia();
            if (indice > mejor) {
                mejor = indice;
                elegido = tubo;
            }
        });
    }
    return elegido;
}

TTubo* TSeleccionTuboRehabilitacion::PorPotenciaDisipada() {
    TTubo* elegido = nullptr;
    // The smallest share of dissipated to input power wins, and it must be below 1: 30 of 120
    // gives 0.25 and beats 0.3. If every trial fails the pressure test or reaches 1, the result is
    // null.
    double mejor = 1;
    for (TTubo* tubo : Candidatos(CupoCuarto(numTubos_, false), PotenciaPerdida)) {
        Probar(*tubo, true, [&](double pmin) {
            if (!(pmin > presionMantener_)) return;
            const double razon =
                TUtilidadesNumericas::Dividir(resiliencia_.CalcularPotenciaDisipada(), resiliencia_.CalcularPotenciaEntrada());
            if (razon < mejor) {
                mejor = razon;
                elegido = tubo;
            }
        });
    }
    return elegido;
}
