// The suggested sag of the optimal head line: from the demand-weighted mean distance of the
// nodes, the asymmetry of the demand about it, the cost exponent and the flows and lengths of
// a run with diameters that shrink with the distance from the sources.
#include <algorithm>
#include <cmath>
#include <limits>

#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/red/Fuente.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// The divisor Valor must not be 0; Cantidad names it in the refusal.
double Divisor(double Valor, const std::string& Cantidad) {
    // The comparison is exact, so a tiny divisor still passes. The value comes back unchanged,
    // which lets the check sit inside a formula.
    if (Valor == 0) throw NalvoError("No se puede calcular la flecha sugerida: " + Cantidad + " es 0");
    return Valor;
}

// Distance and base demand of every node.
template <class F>
void RecorrerNodos(TRed& Red, F Visitar) {
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaNodos())) {
        auto* nodo = static_cast<TNodo*>(item);
        Visitar(nodo->GetValor("DISTANCIA"), nodo->GetValor("DEMANDA_BASE"));
    }
}

}  // namespace

// Spreads the diameters linearly between the two limits; Distancias[i] must belong to pipe i of
// Tubos(). With limits 0.1 and 0.5, a pipe at half the greatest distance gets 0.5 - 0.5 * 0.4 =
// 0.3.
void TControlDiseno::AsignarDiametrosPorDistancia(const std::vector<double>& Distancias) {
    const double minimo = aproximador_.GetDiametroMinimo();
    const double maximo = aproximador_.GetDiametroMaximo();
    double mayor = -std::numeric_limits<double>::infinity();
    for (double v : Distancias) mayor = std::max(mayor, v);
    TListaGenerica& fuentes = red_->GetListaFuentes();
    const std::vector<TTubo*> tubos = Tubos();
    for (std::size_t i = 0; i < tubos.size(); ++i) {
        // A pipe touching a source takes the maximum whatever its distance and skips the division,
        // so a greatest distance of 0 is refused only when some pipe lies away from the sources.
        const bool junto =
            fuentes.Existe(tubos[i]->GetUnionIni()->GetID()) || fuentes.Existe(tubos[i]->GetUnionFin()->GetID());
        tubos[i]->SetDiametro(
            junto ? maximo : maximo - (Distancias[i] / Divisor(mayor, "la distancia máxima")) * (maximo - minimo));
    }
}

// Works in two rounds: minimum diameters give the first distances, those give graded diameters,
// and the distances of the second round are averaged. Nodes at 100 and 300 with demands 1 and 3
// give 1000 / 4 = 250, then 250 / 300 = 0.833. The diameters stay changed, so the caller must
// restore them.
double TControlDiseno::CalcularDistanciaRelativa() {
    // Without demand the runs below have no flow to walk: refused before them.
    const double W = Divisor(red_->GetDemandaTotal(), "la suma de las demandas");
    const std::vector<TTubo*> tubos = Tubos();
    for (TTubo* tubo : tubos) tubo->SetDiametro(aproximador_.GetDiametroMinimo());
    const auto distancias = [&] {
        Calcular(0);
        red_->OrientarTubos(0);
        red_->CalcularDistancia();
    };
    distancias();
    std::vector<double> v;
    for (TTubo* tubo : tubos) v.push_back(tubo->GetValor("DIST_MIN_PROMEDIO"));
    AsignarDiametrosPorDistancia(v);
    distancias();
    double S = 0, dmax = 0;
    RecorrerNodos(*red_, [&](double d, double q) {
        S += d * q;
        dmax = std::max(dmax, d);
    });
    // Kept so that CalcularAsimetriaDemanda can turn the relative mean back into a distance.
    rangoDistancias_ = dmax;
    return (S / W) / Divisor(dmax, "la distancia máxima");
}

// Adds the mean deviation on each side of the mean, scaled by the extent of that side. For demands
// 1 and 3 at 100 and 300, gm is 250 and the sum is 250/300 * 150/300 + 50/300 * 50/300 = 0.444.
double TControlDiseno::CalcularAsimetriaDemanda() {
    const double A = CalcularDistanciaRelativa();
    const double dmax = rangoDistancias_;
    const double gm = A * dmax;
    double Smenos = 0, Wmenos = 0, Smas = 0, Wmas = 0;
    RecorrerNodos(*red_, [&](double d, double q) {
        // A node exactly at the mean adds its demand to this side but no deviation.
        if (d <= gm) {
            Smenos += (gm - d) * q;
            Wmenos += q;
        } else {
            Smas += (d - gm) * q;
            Wmas += q;
        }
    });
    return (gm / dmax) * ((Smenos / Divisor(Wmenos, "la demanda hasta la distancia media")) / dmax) +
           (dmax - gm) * ((Smas / Divisor(Wmas, "la demanda más allá de la distancia media")) / dmax) / dmax;
}

double TControlDiseno::CalcularFlechaSugerida() {
    const std::vector<TTubo*> tubos = Tubos();
    std::vector<double> diametros;
    for (const TTubo* tubo : tubos) diametros.push_back(tubo->GetDiametro());
    const auto restaurar = [&] {
        for (std::size_t i = 0; i < tubos.size(); ++i) tubos[i]->SetDiametro(diametros[i]);
    };
    // The trial diameters are undone on both ways out, but no run follows, so a caller needing
    // results for the restored diameters must run again.
    try {
        const double A = CalcularDistanciaRelativa();
        const double B = CalcularAsimetriaDemanda();
        // With A = 0.833 and B = 0.444 this gives about 0.033.
        const double g = 0.435521465 - 0.176612805 * A - 0.977366227 * B + 0.906254447 * B * B;
        const double e = calculadorCosto_.GetExponente1();
        const double k2 = -0.1134 * g + 0.0032;
        const double k1 = 0.6443 * g - 0.0043;
        const double k0 = 0.2835 * g - 0.0111;
        const double h = k2 * e * e + k1 * e + k0;
        double Q = 0, L = 0;
        for (TTubo* tubo : tubos) {
            Q += tubo->GetCaudal();
            L += tubo->GetLongitud();
        }
        // Called only for its refusal: a zero sum would put 0 inside the logarithm.
        Divisor(Q, "la suma de los caudales");
        const double flecha = (0.00868 * h + 0.00066) * std::log(Q * Q / (L * L * L)) + (1.18069 * h + 0.01345);
        restaurar();
        return flecha;
    } catch (...) {
        restaurar();
        throw;
    }
}
