// Greedy rounding of the design controller: from the next larger commercial size of every
// pipe, one pipe at a time is lowered, the one whose lowering scores best by cost saving,
// minimum pressure, dissipation and change of the resilience index, while some lowering keeps
// the minimum pressure.
#include <algorithm>
#include <cmath>

#include "logica/calculoHidraulico/Resiliencia.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// The resilience study works on the design network while the rounding runs and is given back
// the network it had: the design network does not outlive the design.
class TResilienciaPrestada {
public:
    TResilienciaPrestada() : anterior_(TResiliencia::GetInstance().GetRed()) {}
    ~TResilienciaPrestada() { TResiliencia::GetInstance().SetRed(anterior_); }
    TResilienciaPrestada(const TResilienciaPrestada&) = delete;
    TResilienciaPrestada& operator=(const TResilienciaPrestada&) = delete;

private:
    TRed* anterior_;
};

}  // namespace

void TControlDiseno::RedondeoGreedy() {
    if (!pesos_) throw NalvoError("No se han definido los pesos del redondeo Greedy");
    const TResilienciaPrestada prestada;
    aproximador_.AproximarTodosAlSiguiente();
    TTubo* tubo = ElegirTuboGreedy();
    if (!tubo && red_->GetPresionMinima() < GetPresionMinimaDiseno()) throw NalvoError(kMensajeSinTubo);
    while (tubo) {
        aproximador_.DisminuirDiametro(*tubo);
        tubo = ElegirTuboGreedy();
    }
}

TTubo* TControlDiseno::ElegirTuboGreedy() {
    TResiliencia& resiliencia = TResiliencia::GetInstance();
    resiliencia.SetPresionObjetivo(GetPresionMinimaDiseno());
    resiliencia.SetRed(red_);
    const std::vector<TCandidatoGreedy> candidatos = EvaluarCandidatosGreedy();
    const std::vector<double> puntajes = PuntuarCandidatos(candidatos);
    TTubo* elegido = candidatos.size() == 1 ? candidatos.front().tubo : nullptr;
    double mejor = 0;
    for (std::size_t i = 0; candidatos.size() > 1 && i < candidatos.size(); ++i) {
        if (puntajes[i] > mejor) {
            mejor = puntajes[i];
            elegido = candidatos[i].tubo;
        }
    }
    Calcular(4);
    return elegido;
}

std::vector<TControlDiseno::TCandidatoGreedy> TControlDiseno::EvaluarCandidatosGreedy() {
    const double Pmin = GetPresionMinimaDiseno();
    TResiliencia& resiliencia = TResiliencia::GetInstance();
    Calcular(2);
    const double I0 = resiliencia.GetIndiceResiliencia();
    const double C0 = calculadorCosto_.CalcularCostoRed(*red_);
    std::vector<TCandidatoGreedy> candidatos;
    for (TTubo* tubo : Tubos()) {
        if (aproximador_.EsDiametroMinimo(*tubo)) continue;
        aproximador_.DisminuirDiametro(*tubo);
        Calcular(3);
        const double P = red_->GetPresionMinima();
        const double C = calculadorCosto_.CalcularCostoRed(*red_);
        const double I = resiliencia.GetIndiceResiliencia();
        if (P >= Pmin)
            candidatos.push_back(
                {tubo, {C0 - C, P, tubo->GetValor("PERDIDAS_TOTALES") * tubo->GetCaudal(), std::abs(I0 - I)}});
        aproximador_.AumentarDiametro(*tubo);
    }
    return candidatos;
}

std::vector<double> TControlDiseno::PuntuarCandidatos(const std::vector<TCandidatoGreedy>& Candidatos) const {
    std::vector<double> puntajes(Candidatos.size(), 0);
    for (std::size_t v = 0; v < 4; ++v) {
        double maximo = 0;
        double minimo = 1e10;
        for (const TCandidatoGreedy& c : Candidatos) {
            maximo = std::max(maximo, c.valores[v]);
            minimo = std::min(minimo, c.valores[v]);
        }
        for (std::size_t i = 0; i < Candidatos.size(); ++i) {
            const double n = maximo == minimo ? 0 : (Candidatos[i].valores[v] - minimo) / (maximo - minimo);
            // Saving and pressure are rewarded as they grow, dissipation and change as they shrink.
            puntajes[i] += (*pesos_)[v] * (v < 2 ? n : 1 - n);
        }
    }
    return puntajes;
}
