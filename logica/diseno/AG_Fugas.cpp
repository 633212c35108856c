/*
 * Drives the search one generation at a time: the nodes' current coefficients form the base
 * individual, each generation is rated, copied into a single results table and bred into the next,
 * and the table is sorted at the end. Gene i belongs to nodos_[i] throughout, both when the
 * population is built and when a result is applied. LoadSenal has to come before Calibrar, and the
 * table and AplicarIndividuo throw until a run has finished.
 */
#include "logica/diseno/AG_Fugas.h"

#include <string>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/GolpeAriete.h"
#include "logica/diseno/CoeficienteAproximer.h"
#include "logica/diseno/PreparacionRed_AG_Fugas.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

TAG_Fugas& TAG_Fugas::GetInstance() {
    static TAG_Fugas instancia;
    return instancia;
}

TParamCalibracionGenetica& TAG_Fugas::RestablecerParametros() {
    parametros_.SetValoresPredeterminados();
    return parametros_;
}

// Dropping the flag together with the table makes Resultados throw until the next complete run.
void TAG_Fugas::Reiniciar() {
    parametros_ = TParamCalibracionGenetica();
    nodos_.clear();
    actual_.reset();
    resultados_.reset();
    resultadosOrdenados_ = false;
    calificador_.reset();
}

void TAG_Fugas::LoadSenal(const std::filesystem::path& Archivo, int Pasos, double Dt) {
    const int pasosAriete = TGolpeAriete::GetInstance().GetNumPasos();
    // Checked before the preparation object is touched, so a file with the wrong number of steps
    // leaves its network and signal as they were.
    if (Pasos != pasosAriete)
        throw NalvoError("[TAG_Fugas.LoadSenal] " + Archivo.string() + ": " + std::to_string(Pasos) +
                         " pasos y el golpe de ariete tiene " + std::to_string(pasosAriete));
    TPreparacionRed_AG_Fugas& preparacion = TPreparacionRed_AG_Fugas::GetInstance();
    // The network is set first because the signal is read into it.
    preparacion.SetRed(TControlRed::GetInstance().GetRedActual());
    preparacion.LeerSenal(Archivo, Pasos, Dt);
}

std::vector<TNodo*> TAG_Fugas::NodosCalibrados(TRed& Red) const {
    // The zone comes from the network held by the preparation object, not from Red, so SetRed must
    // have been called with the same network; Calibrar does that in its first statement.
    if (parametros_.GetGenotipoZona())
        return TPreparacionRed_AG_Fugas::GetInstance().GetZona(parametros_.GetNodoZona(), parametros_.GetTamanoZona());
    std::vector<TNodo*> nodos;
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaNodos())) nodos.push_back(static_cast<TNodo*>(item));
    return nodos;
}

// Builds what the loop of Calibrar needs from parametros_, nodos_ and numeroGeneraciones_, so
// those three must be set before the call.
void TAG_Fugas::Inicializar(TRed& Red) {
    TCoeficienteAproximer::GetInstance().SetNodos(Red, nodos_);
    herencia_ = THerencia();
    // The reproduction constant is handed over only when the probabilities are to be scaled.
    calificador_ = parametros_.GetProbabilidadesSinEscalar()
                       ? std::make_unique<TCalificador_AG_Fugas>()
                       : std::make_unique<TCalificador_AG_Fugas>(parametros_.GetConstanteReproduccion());
    // The coefficients are gathered in the order of nodos_, which fixes which gene stands for
    // which node.
    std::vector<double> coeficientes;
    for (const TNodo* nodo : nodos_) coeficientes.push_back(nodo->GetCoeficienteEmisor());
    const TIndividuo_AG_Fugas base(0, coeficientes);
    const int tamano = parametros_.GetTamanoPoblacion();
    const int n = static_cast<int>(nodos_.size());
    actual_ = parametros_.GetGeneracionAleatoria() ? TGeneracion_AG_Fugas::CrearAleatoria(tamano, base, n)
                                                   : TGeneracion_AG_Fugas::CrearActual(tamano, base, n);
    contadorGeneraciones_ = 1;
    // One slot for each individual of each generation: 20 generations of 50 need 1000. The size is
    // asked of actual_, which therefore has to exist by now.
    resultados_ = std::make_unique<TGeneracion_AG_Fugas>(numeroGeneraciones_ * actual_->DarTamano());
    calificador_->SetNodos(Red, nodos_);
}

void TAG_Fugas::Calibrar(TRed& Red, const TParamCalibracionGenetica& Parametros, TModeloProgresoProceso& Progreso) {
    TPreparacionRed_AG_Fugas::GetInstance().SetRed(Red);
    parametros_ = Parametros;
    probabilidadMutacion_ = parametros_.GetProbabilidadMutacion();
    numeroGeneraciones_ = parametros_.GetNumeroGeneraciones();
    const std::string nodoCalibracion = parametros_.GetNodoCalibracion();
    // An unknown calibration node fails here, before anything changes.
    Red.GetNodo(nodoCalibracion);
    // Lowered before the old results are replaced, so that a run that fails midway leaves no
    // half-filled table to be read.
    resultadosOrdenados_ = false;
    nodos_ = NodosCalibrados(Red);
    // Taken before Inicializar and the ratings, so that restaurar can put back the values the
    // nodes had on entry, whether the run ends or throws.
    std::vector<double> previos;
    for (const TNodo* nodo : nodos_) previos.push_back(nodo->GetCoeficienteEmisor());
    const auto restaurar = [&] {
        for (std::size_t i = 0; i < nodos_.size(); ++i) nodos_[i]->SetCoeficienteEmisor(previos[i]);
    };
    try {
        Inicializar(Red);
        TControlCalculoHidraulico::GetInstance().ReiniciarContador();
        TGolpeAriete::GetInstance().SetRed(Red);
        const int tamano = actual_->DarTamano();
        for (int g = 0; g < numeroGeneraciones_; ++g) {
            calificador_->Calificar(*actual_, nodoCalibracion, Progreso);
            // Ranks count from 1 and slots from 0, and each generation fills its own block: with
            // 50 individuals, rank 1 of generation 2 goes to slot 0 + 50 * 1 = 50. The copy has to
            // follow Calificar, which rates the individuals.
            for (int r = 1; r <= tamano; ++r)
                resultados_->AsignarIndividuo(r - 1 + tamano * (contadorGeneraciones_ - 1), actual_->DarIndividuoRankeado(r));
            // The new generation is fully built from the old one before the assignment destroys
            // the old one.
            actual_ = std::make_unique<TGeneracion_AG_Fugas>(*actual_, herencia_, probabilidadMutacion_);
            ++contadorGeneraciones_;
        }
        resultados_->OrdenarPorAptitud();
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
    // Raised last, after sorting; a run with no individuals counts as having no results.
    resultadosOrdenados_ = resultados_->DarTamano() > 0;
}

const TGeneracion_AG_Fugas& TAG_Fugas::Resultados() const {
    if (!resultadosOrdenados_ || !resultados_) throw NalvoError(kMensajeSinResultados);
    return *resultados_;
}

void TAG_Fugas::GetTablaResultados(TMatrizGenerica& Matriz) const {
    const TGeneracion_AG_Fugas& resultados = Resultados();
    Matriz.SetNumColumnas(2);
    Matriz.SetNumFilas(resultados.DarTamano());
    // Rows count from 1 and the sorted results from 0, hence r - 1.
    for (int r = 1; r <= resultados.DarTamano(); ++r) {
        const TIndividuo_AG_Fugas& individuo = resultados.DarIndividuoOrdenado(r - 1);
        Matriz.SetCelda(0, r, std::to_string(r));
        Matriz.SetCelda(1, r, std::to_string(individuo.DarGeneracion()));
        Matriz.SetCelda(2, r, TUtilidadesNumericas::RedondearATexto(4, individuo.DarCalificacion()));
    }
}

void TAG_Fugas::AplicarIndividuo(int K) {
    // Throws without a finished run, before any node changes. The genes fit nodos_ because both
    // date from that same run.
    const TIndividuo_AG_Fugas& individuo = Resultados().DarIndividuoOrdenado(K);
    for (std::size_t i = 0; i < nodos_.size(); ++i)
        nodos_[i]->SetCoeficienteEmisor(individuo.DarCoeficiente(static_cast<int>(i)));
}
