/*
 * Runs a genetic search over the pipe diameters of one network from a single shared object.
 * Disenar records diameters and tank states, lets Inicializar build the first population, the pool
 * and the rater, calls ProcesarGeneracion once per generation, then restores the network and ends
 * with a run. The pool outlives the design: the query methods and AplicarMejorIndividuo read it
 * through Pool, which refuses until a design has finished. red_ is a plain pointer, so the network
 * must still exist when a design is applied.
 */
#include "logica/diseno/ControlDisenoGenetico.h"

#include <cmath>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/ControlEpanet.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/DeficitPresion.h"
#include "logica/diseno/EspacioBusqueda.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

constexpr const char* kCilindro = "CILINDRO";
constexpr double kDiametroTanqueFijo = 99999999999;

}  // namespace

TControlDisenoGenetico& TControlDisenoGenetico::GetInstance() {
    static TControlDisenoGenetico instancia;
    return instancia;
}

TParametrosDisenoGeneticoOV& TControlDisenoGenetico::RestablecerParametros() {
    parametros_.SetValoresPredeterminados();
    return parametros_;
}

void TControlDisenoGenetico::Reiniciar() {
    RestablecerParametros();
    actual_.reset();
    elite_.reset();
    eliteCalificada_ = false;
    calificador_.reset();
    tubos_.clear();
    diametrosPrevios_.clear();
    tanques_.clear();
    red_ = nullptr;
    numeroCalculos_ = 0;
    tiempoCalculo_ = 0;
}

void TControlDisenoGenetico::Disenar(TRed& Red, const TParametrosDisenoGeneticoOV& Parametros,
                                     TModeloProgresoProceso& Progreso) {
    const TManejoTiempo reloj(TManejoTiempo::kSegundos);
    red_ = &Red;
    parametros_ = Parametros;
    probabilidadMutacion_ = parametros_.GetProbabilidadMutacion();
    numeroGeneraciones_ = parametros_.GetNumeroGeneraciones();
    tamanoElite_ = parametros_.GetTamanoElite();
    registro_ = &TControlCalculoHidraulico::GetInstance();
    // Cleared first, so a design that fails midway leaves Pool refusing instead of offering a
    // half-evolved ranking.
    eliteCalificada_ = false;
    numeroCalculos_ = 0;
    tiempoCalculo_ = 0;
    numeroTubos_ = Red.GetCountArcos();
    tubos_.clear();
    diametrosPrevios_.clear();
    // Arcs count from 1 and the vectors from 0, so arc 1 sits at position 0 of both. Restaurar
    // relies on the two vectors running in parallel.
    for (int i = 1; i <= numeroTubos_; ++i) {
        tubos_.push_back(Red.GetTuboPorIndice(i));
        diametrosPrevios_.push_back(tubos_.back()->GetDiametro());
    }
    FijarTanques();
    try {
        Inicializar();
        calificador_->SetRed(Red);
        // Reset before the first rating, because the closing step below reads this count to tell
        // whether any run was made.
        registro_->ReiniciarContador();
        for (int g = 0; g < numeroGeneraciones_; ++g) {
            ProcesarGeneracion();
            Progreso.Avanzar();
        }
        // Restoring precedes the closing run so that the results left in the network match its
        // previous diameters and tanks.
        Restaurar();
        // With no run made the toolkit was never opened: a complete run instead of the closing one.
        registro_->Calcular(registro_->GetNumeroCalculos() == 0 ? 0 : 4, Red);
    } catch (...) {
        TerminarConFalla();
        throw;
    }
    numeroCalculos_ = registro_->GetNumeroCalculos();
    tiempoCalculo_ = reloj.GetTiempoTranscurrido();
    // With 0 generations the pool holds unrated random designs, so it stays refused.
    eliteCalificada_ = numeroGeneraciones_ > 0;
    TControlEpanet::BorrarArchivosTrabajo();
}

void TControlDisenoGenetico::FijarTanques() {
    tanques_.clear();
    const auto lista = red_->GetListaTanques();
    for (TItem* item : RedAuxiliar::Elementos(*lista)) {
        auto* tanque = static_cast<TTanque*>(item);
        tanques_.push_back({tanque, tanque->GetForma(), tanque->GetDiametro()});
    }
    // Changes begin only once the state of every tank is recorded for Restaurar.
    for (const TEstadoTanque& e : tanques_) {
        e.tanque->SetForma(kCilindro);
        e.tanque->SetDiametro(kDiametroTanqueFijo);
    }
}

void TControlDisenoGenetico::Inicializar() {
    TDiameterAproximer& aproximador = TDiameterAproximer::GetInstance();
    TEspacioBusqueda::GetInstance().SetDimensiones(numeroTubos_, aproximador.GetNumDiametros());
    aproximador.SetRed(*red_);
    aproximador.CrearEspacioBusqueda(1);
    herencia_ = THerencia();
    const double pmin = parametros_.GetPresionMinima();
    const double w = parametros_.GetPesoCostoDeficitPresion();
    // Unscaled probabilities take the constructor without the reproduction constant.
    calificador_ = parametros_.GetProbabilidadesSinEscalar()
                       ? std::make_unique<TCalificador>(pmin, w)
                       : std::make_unique<TCalificador>(parametros_.GetConstanteReproduccion(), pmin, w);
    const OperadoresGeneticos::TIndividuo base(0, diametrosPrevios_);
    const int tamano = parametros_.GetTamanoPoblacion();
    if (parametros_.GetVectorInicialAleatorio()) {
        aproximador.ReiniciarEspacioBusqueda();
        actual_ = TGeneracionDisenoGenetico::CrearAleatoria(tamano, base, numeroTubos_);
    } else {
        actual_ = TGeneracionDisenoGenetico::CrearActual(tamano, base, numeroTubos_);
    }
    contadorGeneraciones_ = 1;
    // Starts with ten random designs, so the first trimming already has a full pool to cut back.
    elite_ = TGeneracionDisenoGenetico::CrearAleatoria(kTamanoPool, base, numeroTubos_);
}

void TControlDisenoGenetico::ProcesarGeneracion() {
    calificador_->Calificar(*actual_);
    for (int r = 1; r <= tamanoElite_; ++r) elite_->AgregarIndividuo(actual_->DarIndividuoRankeado(r));
    calificador_->Calificar(*elite_);
    // With tamanoElite_ = 3 the pool grows from 10 to 13 and loses ranks 13, 12 and 11. It is
    // rated again after each removal, so the next rank is taken among the designs that remain.
    for (int r = tamanoElite_ + kTamanoPool; r > kTamanoPool; --r) {
        elite_->EliminarIndividuoRankeado(r);
        calificador_->Calificar(*elite_);
    }
    // The new generation is built completely from the old one before the assignment frees it. The
    // one built in the last call is not rated.
    actual_ = std::make_unique<TGeneracionDisenoGenetico>(*actual_, herencia_, probabilidadMutacion_);
    ++contadorGeneraciones_;
}

void TControlDisenoGenetico::Restaurar() {
    for (std::size_t i = 0; i < tubos_.size(); ++i) tubos_[i]->SetDiametro(diametrosPrevios_[i]);
    for (const TEstadoTanque& e : tanques_) {
        e.tanque->SetForma(e.forma);
        e.tanque->SetDiametro(e.diametro);
    }
}

// Called inside the handler of Disenar. The inner catch has ended before the rethrow there, which
// therefore still carries the first failure.
void TControlDisenoGenetico::TerminarConFalla() {
    Restaurar();
    // A complete run gives back the previous results; its own failure must not hide the first.
    try {
        registro_->Calcular(0, *red_);
    } catch (const std::exception&) {
    }
    TControlEpanet::GetInstance().Cerrar();
    TControlEpanet::BorrarArchivosTrabajo();
}

const TGeneracionDisenoGenetico& TControlDisenoGenetico::Pool() const {
    if (!eliteCalificada_ || !elite_) throw NalvoError(kMensajeSinDiseno);
    return *elite_;
}

void TControlDisenoGenetico::GetTablaMejoresIndividuos(TMatrizGenerica& Matriz) const {
    const TGeneracionDisenoGenetico& pool = Pool();
    Matriz.SetNumColumnas(4);
    // With an elite of 3 the table gets 5 rows, and only rows 1 to 3 are written here.
    Matriz.SetNumFilas(tamanoElite_ + 2);
    for (int r = 1; r <= tamanoElite_; ++r) {
        const auto& individuo = pool.DarIndividuoRankeado(r);
        Matriz.SetCelda(1, r, std::to_string(individuo.DarGeneracion()));
        Matriz.SetCelda(2, r, TUtilidadesNumericas::RedondearATexto(3, individuo.DarCosto()));
        Matriz.SetCelda(3, r, TUtilidadesNumericas::RedondearATexto(3, individuo.DarDeficit()));
        Matriz.SetCelda(4, r, std::to_string(individuo.DarNodosDeficit()));
    }
}

TControlDisenoGenetico::TEstadisticas TControlDisenoGenetico::DarStatsMejorIndividuo(int R) const {
    const auto& individuo = Pool().DarIndividuoRankeado(R);
    // The values are positional and must follow the field order of TEstadisticas; swapping deficit
    // and cost would still compile.
    return {individuo.DarGeneracion(), individuo.DarNodosDeficit(), individuo.DarDeficit(), individuo.DarCosto()};
}

std::string TControlDisenoGenetico::DescribirDeficitMejorIndividuo(const TRed& Red, double Minima) const {
    // Without a finished design the answer is an empty text, where Pool would throw.
    if (!eliteCalificada_) return {};
    std::vector<double> presiones;
    Pool().DarIndividuoRankeado(1).DarFenotipo(presiones);
    Verificar(Red.GetCountNodos() == static_cast<int>(presiones.size()),
              "[TControlDisenoGenetico.DescribirDeficitMejorIndividuo]: la red ya no tiene los nodos del diseño");
    return DeficitPresion::Describir(Red, presiones, Minima);
}

void TControlDisenoGenetico::AplicarMejorIndividuo(int R) {
    const auto& individuo = Pool().DarIndividuoRankeado(R);
    // Pool has already thrown when there is no design, so red_ is set by the time it is used here.
    Verificar(red_->GetCountArcos() == individuo.DarLongitud(),
              "[TControlDisenoGenetico.AplicarMejorIndividuo]: la red ya no tiene los tubos del diseño");
    // Position 0 of the design is arc 1, the same shift as in Disenar.
    for (int i = 0; i < individuo.DarLongitud(); ++i) red_->GetTuboPorIndice(i + 1)->SetDiametro(individuo.DarDiametro(i));
}
