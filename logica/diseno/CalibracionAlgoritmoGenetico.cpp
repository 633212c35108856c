/*
 * Sets up a genetic algorithm that calibrates one variable over all elements of its kind. A fixed
 * table gives the kind and default bounds, from which the constructor builds default strategies as
 * members that callers may replace. Calibrar passes the element names to a random first
 * generation, runs the algorithm and leaves the ranking in algoritmo_. AplicarIndividuo and
 * GetTablaResultados read that ranking, so they belong after a run.
 */
#include "logica/diseno/CalibracionAlgoritmoGenetico.h"

#include "logica/red/ControlRed.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

using TVariableCalibrable = TCalibracionAlgoritmoGenetico::TVariableCalibrable;

// Null when the variable is not calibrable.
const TVariableCalibrable* Buscar(const std::string& Variable) {
    // Names must match exactly, letter case included: the table holds both "DEMANDA_BASE" and
    // "Coeficiente_Emisor".
    for (const TVariableCalibrable& v : TCalibracionAlgoritmoGenetico::GetTablaVariables())
        if (Variable == v.variable) return &v;
    return nullptr;
}

const TVariableCalibrable& Buscar(const std::string& Variable, const std::string& Mensaje) {
    const TVariableCalibrable* v = Buscar(Variable);
    if (!v) throw NalvoError(Mensaje + Variable);
    return *v;
}

}  // namespace

const std::vector<TVariableCalibrable>& TCalibracionAlgoritmoGenetico::GetTablaVariables() {
    // Built on the first call and never changed, so the pointers and references that Buscar hands
    // out stay valid.
    static const std::vector<TVariableCalibrable> tabla = {
        {"DEMANDA_BASE", "NODO", 0, 4},    {"Coeficiente_Emisor", "NODO", 0, 2}, {"DIAMETRO", "TUBO", 0.05, 2},
        {"RUGOSIDAD", "TUBO", 1e-7, 0.01}, {"COEF_MENORES", "TUBO", 0, 10},
    };
    return tabla;
}

double TCalibracionAlgoritmoGenetico::GetValorMinimoPorDefecto(const std::string& Variable) {
    return Buscar(Variable, "No hay un valor mínimo por defecto para ").minimo;
}

double TCalibracionAlgoritmoGenetico::GetValorMaximoPorDefecto(const std::string& Variable) {
    return Buscar(Variable, "No hay un valor máximo por defecto para ").maximo;
}

// An unknown variable throws while the bounds are looked up, before any strategy exists. The
// member order matters: GetTipoElemento reads variable_, and the selection, reproduction and
// algorithm are built on members made before them. For DEMANDA_BASE, with bounds 0 and 4, the
// mutation amplitude is 2.
TCalibracionAlgoritmoGenetico::TCalibracionAlgoritmoGenetico(int Generaciones, int Poblacion, int Capacidad,
                                                             const std::string& Variable)
    : variable_(Variable),
      minimo_(GetValorMinimoPorDefecto(Variable)),
      maximo_(GetValorMaximoPorDefecto(Variable)),
      calculoPropio_(GetTipoElemento(), Variable),
      calculo_(&calculoPropio_),
      inicialPropio_(minimo_, maximo_),
      inicial_(&inicialPropio_),
      seleccionPropia_(Capacidad, calculoPropio_),
      mutacionPropia_((maximo_ - minimo_) / 2, 0.5),
      reproduccionPropia_(mutacionPropia_),
      algoritmo_(Generaciones, Poblacion, Capacidad, seleccionPropia_, reproduccionPropia_) {}

std::string TCalibracionAlgoritmoGenetico::GetTipoElemento() const {
    return Buscar(variable_, "No hay un tipo definido para ").tipo;
}

void TCalibracionAlgoritmoGenetico::SetMetodoSeleccion(TMetodoSeleccion& Seleccion) {
    // calculo_ has to be the very object the selection rates with, because Calibrar reads its
    // counters and the series are set through it. An adopted rating is not owned and must outlive
    // its use here.
    if (auto* calculo = dynamic_cast<TCalculoAdaptabilidadCalibracion*>(&Seleccion.GetCalculoAdaptabilidad()))
        calculo_ = calculo;
    else
        Seleccion.SetCalculoAdaptabilidad(*calculo_);
    algoritmo_.SetMetodoSeleccion(Seleccion);
}

void TCalibracionAlgoritmoGenetico::Calibrar(TModeloProgresoProceso& Progreso) {
    const std::string tipo = GetTipoElemento();
    // MoveTo counts from 1, and the number of elements is also the size handed to the algorithm.
    const TListaIDs elementos = TControlRed::GetInstance().GetListaIDPorTipo(tipo);
    const int n = elementos->Count();
    // Only the random generator is given names here; another one runs as the caller prepared it.
    if (auto* aleatorio = dynamic_cast<TMetodoGeneracionInicialAleatorio*>(inicial_)) {
        std::vector<std::string> nombres;
        for (int i = 1; i <= n; ++i) nombres.push_back(elementos->MoveTo(i)->GetID());
        aleatorio->SetNombresElementos(std::move(nombres));
    }
    // The counters build up across ratings, so without this a success in an earlier run would hide
    // the total failure of this one.
    calculo_->ReiniciarCalificaciones();
    algoritmo_.Ejecutar(*inicial_, n, Progreso);
    // One successful rating is enough to keep the ranking, and a run that rated nobody does not
    // throw.
    if (calculo_->GetCalificaciones() > 0 && calculo_->GetCalificacionesExitosas() == 0)
        throw NalvoError(calculo_->GetPrimerError());
}

void TCalibracionAlgoritmoGenetico::AplicarIndividuo(const std::string& Nombre) {
    const Individuo::TIndividuo& individuo = algoritmo_.BuscarIndividuo(Nombre);
    const std::string tipo = GetTipoElemento();
    TControlRed& control = TControlRed::GetInstance();
    // Values go to the variable set at this moment, so it must still be the one the run
    // calibrated.
    for (const TGen& gen : individuo.DarGenes())
        control.SetValorVariable(tipo, variable_, gen.DarNombre(), gen.DarValor());
}

double TCalibracionAlgoritmoGenetico::CalcularAdaptabilidad(std::vector<std::string> Series) {
    // The series replace those in the rating, so a later Calibrar compares against them too.
    calculo_->SetListaSeries(std::move(Series));
    return calculo_->CalcularError();
}

std::unique_ptr<TMatriz> TCalibracionAlgoritmoGenetico::GetTablaResultados() const {
    const int capacidad = algoritmo_.GetCapacidadResultados();
    auto tabla = std::make_unique<TMatriz>();
    tabla->SetNumColumnas(4);
    tabla->SetNumFilas(capacidad);
    // Table rows count from 1 and ranking places from 0, so row 1 shows place 0; SetCelda takes
    // the column first.
    for (int r = 1; r <= capacidad; ++r) {
        tabla->SetCelda(1, r, std::to_string(r));
        tabla->SetCelda(2, r, std::to_string(DarGeneracion(r - 1)));
        tabla->SetCelda(3, r, DarNombre(r - 1));
        tabla->SetCelda(4, r, TUtilidadesNumericas::RedondearATexto(3, DarAdaptabilidad(r - 1)));
    }
    return tabla;
}

std::vector<std::string> TCalibracionAlgoritmoGenetico::GetTitulosResultados() {
    // Same order as columns 1 to 4 of GetTablaResultados; a change in one needs the other.
    return {"Número", "Generación", "Individuo", "Adaptabilidad"};
}

std::vector<std::string> TCalibracionAlgoritmoGenetico::GetMetodosGeneracionInicial() {
    return {TMetodoGeneracionInicialAleatorio::kNombre, TMetodoGeneracionInicialActual::kNombre};
}

std::vector<std::string> TCalibracionAlgoritmoGenetico::GetMetodosMutacion() { return {"Mutación aleatoria"}; }

std::vector<std::string> TCalibracionAlgoritmoGenetico::GetMetodosReproduccion() {
    return {TMetodoReproduccionNPuntos::kNombre, TMetodoReproduccionUniforme::kNombre};
}

std::vector<std::string> TCalibracionAlgoritmoGenetico::GetMetodosSeleccion() {
    return {TMetodoSeleccionRangoMinimosCuadrados::kNombre};
}

std::vector<std::string> TCalibracionAlgoritmoGenetico::GetVariablesCalibrables(const std::string& Tipo) {
    // Checked first because an unknown kind would otherwise just give an empty list. A new kind in
    // the table has to be admitted here as well.
    if (Tipo != "NODO" && Tipo != "TUBO") throw NalvoError("No se peude calibrar el tipo: " + Tipo);
    std::vector<std::string> variables;
    for (const TVariableCalibrable& v : GetTablaVariables())
        if (Tipo == v.tipo) variables.push_back(v.variable);
    return variables;
}
