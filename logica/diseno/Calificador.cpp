/*
 * Rates a generation of pipe designs in two sweeps: the first writes each individual's diameters
 * into the network, runs the hydraulics and stores pressures, deficit and cost in the individual,
 * and the second turns cost and deficit into one fitness value. SetRed has to come before
 * Calificar, because it fills the pipe list, the counts and the calculator that Evaluar uses. The
 * network is left with the diameters of the last individual evaluated.
 */
#include "logica/diseno/Calificador.h"

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/diseno/Costo.h"
#include "logica/diseno/GeneracionDisenoGenetico.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/UtilidadesNumericas.h"

TCalificador::TCalificador(double Pmin, double W) : sinEscalar_(true), pmin_(Pmin), c_(0), w_(W) {}

TCalificador::TCalificador(double C, double Pmin, double W) : sinEscalar_(false), pmin_(Pmin), c_(C), w_(W) {}

void TCalificador::SetRed(TRed& Red) {
    red_ = &Red;
    registro_ = &TControlCalculoHidraulico::GetInstance();
    numeroTubos_ = Red.GetCountArcos();
    numeroNodos_ = Red.GetCountNodos();
    tubos_.clear();
    for (int i = 1; i <= numeroTubos_; ++i) tubos_.push_back(Red.GetTuboPorIndice(i));
}

void TCalificador::Evaluar(OperadoresGeneticos::TIndividuo& Individuo) {
    for (int i = 0; i < numeroTubos_; ++i) tubos_[static_cast<std::size_t>(i)]->SetDiametro(Individuo.DarDiametro(i));
    registro_->Calcular(registro_->GetNumeroCalculos() == 0 ? 2 : 3, *red_);
    std::vector<double> presiones;
    double deficit = 0;
    int nodosDeficit = 0;
    for (int j = 1; j <= numeroNodos_; ++j) {
        const double p = red_->GetPresionNodo(j);
        presiones.push_back(p);
        // Pressure above the minimum at one node does not offset a shortfall at another: with a
        // minimum of 15, pressures of 12, 14 and 20 give a deficit of 3 + 1 = 4 over two nodes.
        if (p < pmin_) {
            deficit += pmin_ - p;
            ++nodosDeficit;
        }
    }
    Individuo.AsignarPresiones(presiones);
    Individuo.AsignarDeficit(deficit);
    Individuo.AsignarNodosDeficit(nodosDeficit);
    double costo = 0;
    const TCosto& funcionCosto = TCosto::GetInstance();
    // The cost function takes the diameter times 1000, while the pipe received it unscaled: a gene
    // of 0.1 is priced as 100.
    for (int i = 0; i < numeroTubos_; ++i)
        costo += funcionCosto.CalcularCosto(Individuo.DarDiametro(i) * 1000, tubos_[static_cast<std::size_t>(i)]->GetLongitud());
    Individuo.AsignarCosto(costo);
}

void TCalificador::Calificar(TGeneracionDisenoGenetico& Generacion) {
    // Every individual must be evaluated before the statistics, since the fitness below is
    // relative to the means of the whole generation.
    for (int i = 0; i < Generacion.DarTamano(); ++i) Evaluar(Generacion.DarIndividuoParaModificar(i));
    Generacion.CalcularEstadisticasCosto();
    Generacion.CalcularEstadisticasDeficit();
    const double costoMedio = Generacion.DarCostoPromedio();
    const double deficitMedio = Generacion.DarDeficitPromedio();
    for (int i = 0; i < Generacion.DarTamano(); ++i) {
        OperadoresGeneticos::TIndividuo& individuo = Generacion.DarIndividuoParaModificar(i);
        double f = TUtilidadesNumericas::Dividir(individuo.DarCosto(), costoMedio);
        // A zero mean means that no individual has a deficit, and the term would be 0 / 0.
        // Otherwise a cost of 120 against a mean of 100, with weight 0.5 and a deficit of 6
        // against a mean of 4, gives 1.2 + 0.75 = 1.95.
        if (deficitMedio != 0) f += w_ * individuo.DarDeficit() / deficitMedio;
        individuo.AsignarCalificacion(f);
    }
    Generacion.AsignarProbabilidadesReproduccion(sinEscalar_, c_);
}
