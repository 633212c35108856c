/*
 * Holds the design settings and sizes the pipes of a network in place, by growing a design tree,
 * deriving ideal heads and flows from it, and then moving pipes along the commercial sizes. The
 * raising and lowering passes share one pattern: change one pipe by one size, run the hydraulics,
 * and compare the network's minimum pressure with the required one. They work on the network last
 * given to SetRed, which must come first and must outlive its use here. The hydraulic calculator,
 * the diameter approximator and the optimal plane are shared process-wide, so settings made
 * through them reach beyond this object.
 */
#include "logica/diseno/ControlDiseno.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/Arbol.h"
#include "logica/diseno/Costo.h"
#include "logica/diseno/Ecuacion2DFactory.h"
#include "logica/diseno/PlanoOptimo.h"
#include "logica/diseno/RestauracionDiseno.h"
#include "logica/red/Fuente.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"

namespace {

constexpr const char* kEcuacionInicial = "Cuadrática";
constexpr const char* kFriccionInicial = "DARCY-WEISSBACH";
// Takes effect only once SetRugosidadDeArchivo(false) is called, since a reset keeps the roughness
// of the file.
constexpr double kRugosidadInicial = 1.5e-6;

// No pipe can be raised any more (the criteria's own text).
const std::string kMensajeMaximo =
    "El diámetro Máximo en todas las tuberias\nno puede garantizar la presion mínima\nHay 3 posibles razones:\n"
    "1: El diámetro máximo es muy pequeño\n2: La LGH de los embalses es demasiado pequeña\n"
    "3: La presión mímina es muy grande";

// One raising criterion: the score of a pipe, the best a score must exceed, and whether a
// network with every pipe at the largest size is refused (otherwise no pipe is chosen).
struct TCriterioAumento {
    int criterio;
    double (*puntaje)(TRed&, TTubo&);
    // With 0 a pipe needs a strictly positive score; minus infinity also lets the least negative
    // score win.
    double inicial;
    bool rechazaSinTubos;
};

double PerdidaTotal(TTubo& T) { return T.GetValor("PERDIDAS_TOTALES"); }

// Rows are found by their number, not by their position, so gaps such as the one from 7 to 15 do
// no harm. Criteria 5 and 6 compare the actual loss with the ideal one, so the ideal losses must
// be stored beforehand. They start from minus infinity because a pipe may lose less than its
// ideal: of -0.3 and -0.1, the second is chosen.
const TCriterioAumento kCriterios[] = {
    {1, [](TRed&, TTubo& T) { return std::abs(PerdidaTotal(T) / T.GetLongitud()); }, 0, true},
    {2, [](TRed&, TTubo& T) { return std::abs(PerdidaTotal(T)); }, 0, true},
    {3, [](TRed&, TTubo& T) { return PerdidaTotal(T) * T.GetCaudal(); }, 0, false},
    {4,
     [](TRed& R, TTubo& T) {
         return std::abs(PerdidaTotal(T) / T.GetLongitud()) * T.GetValor("CAUDAL") / R.GetDemandaTotal();
     },
     0, true},
    {5, [](TRed& R, TTubo& T) { return (PerdidaTotal(T) - R.GetPerdidaIdealTubo(T)) / T.GetLongitud(); },
     -std::numeric_limits<double>::infinity(), true},
    {6, [](TRed& R, TTubo& T) { return PerdidaTotal(T) - R.GetPerdidaIdealTubo(T); },
     -std::numeric_limits<double>::infinity(), true},
    {7, [](TRed&, TTubo& T) { return std::abs(T.GetValor("CAUDAL") * PerdidaTotal(T)); }, 0, true},
    {15,
     [](TRed&, TTubo& T) {
         const double L = T.GetLongitud();
         // Length counts squared: with loss, flow and diameter unchanged, a pipe twice as long
         // scores four times as much.
         return std::abs(PerdidaTotal(T)) * L * std::abs(T.GetCaudal()) * L *
                TCosto::GetInstance().CalcularCosto(T.GetDiametro(), 1);
     },
     0, true},
};

}  // namespace

TControlDiseno& TControlDiseno::GetInstance() {
    static TControlDiseno instancia;
    return instancia;
}

TControlDiseno::TControlDiseno()
    : plano_(TPlanoOptimo::GetInstance()),
      aproximador_(TDiameterAproximer::GetInstance()),
      grupos_(*TListaOrdenadaFabrica::GetInstance()) {
    Reiniciar();
}

void TControlDiseno::Reiniciar() {
    // Passes dereference this pointer, so none may run again until SetRed has been called.
    red_ = nullptr;
    SetEcuacion2D(kEcuacionInicial);
    SetEcuacionFriccion(kFriccionInicial);
    rugosidadDeArchivo_ = true;
    rugosidadDiseno_ = kRugosidadInicial;
    flechaOPUS_ = 0;
    presionMayor_ = false;
    diametrosDiscretos_ = false;
    criterioDOC_.clear();
    metodoAproximacion_.clear();
    exponenteAproximacion_ = 0;
    criterioAumento_ = 0;
    docMinimo_ = false;
    pesos_.reset();
    listaArbol_.clear();
    // The minimum pressure is the plane's.
    plano_.Reiniciar();
}

// ---- Settings ---------------------------------------------------------------------------------

void TControlDiseno::SetEcuacion2D(const std::string& Nombre) {
    // The lookup comes before the name is stored, so when it throws, curve and name still match.
    ecuacion_ = &TEcuacion2DFactory::GetInstance().GetEcuacion2D(Nombre);
    nombreEcuacion_ = Nombre;
}

void TControlDiseno::SetFlechaEcuacion(double Flecha) {
    // The sag goes to the factory's quadratic curve whichever curve is selected, and reaches every
    // user of that curve.
    TEcuacion2DFactory::GetInstance().GetCuadratica().SetFlecha(Flecha);
}

void TControlDiseno::SetMetodoAproximacion(const std::string& Metodo, double Exponente) {
    metodoAproximacion_ = Metodo;
    // Redondear reads the exponent only when the method is none of its three named ones.
    exponenteAproximacion_ = Exponente;
}

double TControlDiseno::GetPresionMinimaDiseno() const { return plano_.GetPresionMinima(); }

void TControlDiseno::SetPresionMinimaDiseno(double P) { plano_.SetPresionMinima(P); }

void TControlDiseno::SetCalculadora(int Calculadora) {
    TControlCalculoHidraulico::GetInstance().SetCalculator(Calculadora == 0   ? "EPANET"
                                                           : Calculadora == 1 ? "SPARSE_SOLVER"
                                                                              : "GAUSS");
}

double TControlDiseno::GetCostoRed(TRed& Red) {
    // Asking for a cost also makes Red the current network for later passes.
    SetRed(Red);
    return calculadorCosto_.CalcularCostoRed(Red);
}

void TControlDiseno::AddConjuntoDiametros(const std::string& Nombre, const std::string& Unidad,
                                          std::vector<double> Diametros) {
    aproximador_.AddConjuntoDiametros(Nombre, Unidad, std::move(Diametros));
}

void TControlDiseno::SetDiametrosPorDefecto() { aproximador_.SetDiametrosPorDefecto(); }

void TControlDiseno::SetConjuntoDiametros(const std::string& Nombre) { aproximador_.SetConjuntoDiametros(Nombre); }

std::vector<std::string> TControlDiseno::GetConjuntosDiametros() const { return aproximador_.GetNombresConjuntos(); }

std::string TControlDiseno::GetConjuntoDiametrosActual() const { return aproximador_.GetNombreConjuntoActual(); }

std::vector<double> TControlDiseno::GetDiametrosConjunto(const std::string& Nombre) const {
    return aproximador_.GetDiametrosConjunto(Nombre);
}

std::string TControlDiseno::GetUnidadConjunto(const std::string& Nombre) const {
    return aproximador_.GetUnidadConjunto(Nombre);
}

// ---- Shared operations ------------------------------------------------------------------------

void TControlDiseno::RechazarBombas(TRed& Red, const char* Mensaje) {
    if (Red.GetListaBombas().Count() > 0) throw NalvoError(Mensaje);
}

void TControlDiseno::SetRed(TRed& Red) {
    red_ = &Red;
    // The approximator has to follow the same network, because its sizes and rounding are applied
    // to the pipes red_ yields.
    aproximador_.SetRed(Red);
}

void TControlDiseno::AplicarRugosidadDiseno(TRed& Red) {
    if (rugosidadDeArchivo_) return;
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaTubos()))
        static_cast<TTubo*>(item)->SetValor("RUGOSIDAD", rugosidadDiseno_);
}

void TControlDiseno::Preparar(TRed& Red) {
    SetRed(Red);
    AplicarRugosidadDiseno(Red);
    // The counter belongs to the shared calculator; setting it back here makes GetNumeroCalculos
    // return the runs of the current method only.
    TControlCalculoHidraulico::GetInstance().ReiniciarContador();
}

// The passes open a series of runs with mode 2, continue it with 3 and close it with 4; mode 0 is
// a complete run on its own.
void TControlDiseno::Calcular(int Modo) { TControlCalculoHidraulico::GetInstance().Calcular(Modo, *red_); }

int TControlDiseno::GetNumeroCalculos() { return TControlCalculoHidraulico::GetInstance().GetNumeroCalculos(); }

std::vector<TTubo*> TControlDiseno::Tubos() const {
    std::vector<TTubo*> tubos;
    for (TItem* item : RedAuxiliar::Elementos(red_->GetListaTubos())) tubos.push_back(static_cast<TTubo*>(item));
    return tubos;
}

// ---- Raising and lowering passes ----------------------------------------------------------------

TTubo* TControlDiseno::ElegirTuboAumento(int Criterio) {
    const auto* criterio = std::find_if(std::begin(kCriterios), std::end(kCriterios),
                                        [&](const TCriterioAumento& c) { return c.criterio == Criterio; });
    if (criterio == std::end(kCriterios)) throw NalvoError("Criterio no válido.");
    const double maximo = aproximador_.GetDiametroMaximo();
    TTubo* elegido = nullptr;
    bool hayTubos = false;
    double mejor = criterio->inicial;
    for (TTubo* tubo : Tubos()) {
        // A pipe at the largest size cannot be raised, so it takes no part in the choice.
        if (tubo->GetDiametro() == maximo) continue;
        hayTubos = true;
        const double puntaje = criterio->puntaje(*red_, *tubo);
        // The strict comparison keeps the first pipe of the list among equal scores.
        if (puntaje > mejor) {
            mejor = puntaje;
            elegido = tubo;
        }
    }
    if (!hayTubos && criterio->rechazaSinTubos) throw NalvoError(kMensajeMaximo);
    // Pipes remain but none beat the starting score, for instance when every loss is 0 under
    // criterion 1. Criterion 3 skips both checks and returns null, which the caller turns into its
    // own error.
    if (hayTubos && criterio->rechazaSinTubos) Verificar(elegido != nullptr, "Assertion failure");
    return elegido;
}

void TControlDiseno::AumentarTubosPorCriterio(int Criterio) {
    const double Pmin = GetPresionMinimaDiseno();
    // The pressure tested by the loop comes from this run. If it is already high enough, no pipe
    // is raised and the file has no lines.
    Calcular(2);
    TArchivoTextoEscritura archivo("TubosAumento.txt");
    // Each turn uses up one size step of one pipe, so the loop ends either with enough pressure or
    // with the error for having no pipe left to raise.
    while (red_->GetPresionMinima() < Pmin) {
        TTubo* tubo = ElegirTuboAumento(Criterio);
        if (!tubo) throw NalvoError(kMensajeSinTubo);
        // The line records the diameter before the raise.
        archivo.EscribirLinea(tubo->GetID() + "\t" + FormatearReal(tubo->GetDiametro()));
        aproximador_.AumentarDiametro(*tubo);
        Calcular(3);
    }
    archivo.Cerrar();
    Calcular(4);
}

TGrupo& TControlDiseno::GrupoTubos() {
    const std::vector<TTubo*> tubos = Tubos();
    // The pointers are copied one by one because a vector of TTubo* does not convert to a vector
    // of TAgrupableItem*.
    grupos_.NewGrupoDeObjetos("Tubo_Hdif", ".", "TUBO", std::vector<TAgrupableItem*>(tubos.begin(), tubos.end()));
    red_->CalcularPerdidasReales();
    return grupos_.GetGrupo("Tubo_Hdif");
}

void TControlDiseno::DisminuirEnOrden(const std::function<std::vector<TTubo*>()>& Orden) {
    const double Pmin = GetPresionMinimaDiseno();
    bool primero = true;
    bool bajo;
    do {
        bajo = false;
        // The order is asked for once per pass, so it may differ from pass to pass. A pipe drops
        // at most one size in each: one that can drop three needs three passes, and a last pass
        // that lowers nothing ends the loop.
        for (TTubo* tubo : Orden()) {
            if (aproximador_.EsDiametroMinimo(*tubo)) continue;
            aproximador_.DisminuirDiametro(*tubo);
            // The flag outlives the passes, so only the very first trial opens the series.
            Calcular(primero ? 2 : 3);
            primero = false;
            // A pressure exactly at the minimum is accepted. A rejected trial is undone one size
            // up without a new run, so the results stay those of the rejected size until the next
            // run; the closing run after the loop brings them up to date. The undo gives back the
            // old diameter only if it was a commercial size, which is why rounding comes before
            // this pass.
            if (red_->GetPresionMinima() >= Pmin)
                bajo = true;
            else
                aproximador_.AumentarDiametro(*tubo);
        }
    } while (bajo);
    // With every pipe at the smallest diameter no series was opened: a complete run instead of
    // the closing one.
    Calcular(primero ? 0 : 4);
}

void TControlDiseno::DisminuirDiametros() {
    TGrupo& grupo = GrupoTubos();
    TGrupoTubo::Ordenar(grupo, "DistanciaMinima");
    // The sorted group is copied backwards once, and every pass then repeats this same order even
    // though the losses change as pipes shrink.
    std::vector<TTubo*> orden;
    for (auto it = grupo.GetMiembros().rbegin(); it != grupo.GetMiembros().rend(); ++it)
        orden.push_back(static_cast<TTubo*>(*it));
    DisminuirEnOrden([&] { return orden; });
}

// ---- OPUS -----------------------------------------------------------------------------------------

std::unique_ptr<TListaGenerica> TControlDiseno::GetSumiderosIdeales() const {
    auto sumideros = red_->GetFabrica()->CrearLista();
    for (TItem* item : RedAuxiliar::Elementos(red_->GetListaNodos())) {
        auto* nodo = static_cast<TNodo*>(item);
        // A node stays a sink until a lower neighbour is found, so equal heads do not rule it out:
        // 30 beside 30 and 32 is a sink, 30 beside 29.9 is not. A node without arcs counts as one
        // too.
        bool sumidero = true;
        for (TItem* a : RedAuxiliar::Elementos(nodo->GetArcos())) {
            auto* arco = static_cast<TArco*>(a);
            TUnion* otra = arco->GetUnionIni() == nodo ? arco->GetUnionFin() : arco->GetUnionIni();
            // Unions that are not a TNodo have no ideal head here, so their "LGH" value stands in
            // for it.
            const double vecina =
                dynamic_cast<TNodo*>(otra) ? static_cast<TNodo*>(otra)->GetLGHIdeal() : otra->GetValor("LGH");
            if (nodo->GetLGHIdeal() > vecina) sumidero = false;
        }
        if (sumidero) sumideros->Add(nodo);
    }
    return sumideros;
}

void TControlDiseno::Redondear() {
    // The texts must match exactly, accents included; any other text falls through to the
    // approximation with the stored exponent.
    if (metodoAproximacion_ == "Aproximar al Siguiente Diámetro Comercial")
        aproximador_.AproximarTodosAlSiguiente();
    else if (metodoAproximacion_ == "Aproximar al Anterior Diámetro Comercial")
        aproximador_.AproximarTodosAlAnterior();
    else if (metodoAproximacion_ == "Algoritmo Greedy")
        RedondeoGreedy();
    else
        aproximador_.AproximarPotencial(exponenteAproximacion_);
}

std::unique_ptr<TArbol> TControlDiseno::CrecerArbolDiseno(TRed& Red, bool CaudalesEmisores) {
    const double Pmin = GetPresionMinimaDiseno();
    // Pumps are refused before Preparar, which may already overwrite the roughness of the pipes.
    RechazarBombas(Red, kMensajeBombas);
    Preparar(Red);
    auto arbol = std::make_unique<TArbol>(Red, Pmin, 0.2, 0.0, 2.6, calculadorCosto_);
    arbol->CrecerArbol(CaudalesEmisores);
    return arbol;
}

int TControlDiseno::DisenoOPUS(TRed& Red) {
    // Must come before the tree is grown, because growing it may change the roughness that a
    // failure has to give back.
    TRestauracionDiseno restauracion(profundidad_, Red);
    // The tree is a temporary that ends with this statement; the steps below work from the ideal
    // heads left on the nodes. Ideal losses and sinks both depend on those heads, so this order
    // cannot change.
    CrecerArbolDiseno(Red, false)->CalcularLGHIdeal(presionMayor_, flechaOPUS_, GetPresionMinimaDiseno(), 0.00001);
    Red.CalcularPerdidasIdeales();
    const double minimo = aproximador_.GetDiametroMinimo();
    Red.CalcularDistribucionOptimaCaudales(*GetSumiderosIdeales(), ecuacionFriccion_, minimo, criterioDOC_, docMinimo_);
    Red.DisenarDiametrosEcuacion(ecuacionFriccion_, minimo);
    // A continuous design stops here and reports 0 runs.
    if (!diametrosDiscretos_) return 0;
    // Rounding puts the pipes on commercial sizes, raising then secures the minimum pressure, and
    // lowering gives up whatever size that pressure does not need. Lowering first would reject its
    // trials while the pressure was still too low.
    Redondear();
    AumentarTubosPorCriterio(criterioAumento_);
    DisminuirDiametros();
    return GetNumeroCalculos();
}

// ---- Design tree ------------------------------------------------------------------------------------

std::vector<std::string> TControlDiseno::ExtraerTubosArbol(const std::vector<std::string>& Ramas) const {
    // The first pipe of the list between each pair of unions, either way round.
    std::map<std::pair<std::string, std::string>, const TTubo*> entre;
    for (const TTubo* t : Tubos()) {
        const std::string& ini = t->GetUnionIni()->GetID();
        const std::string& fin = t->GetUnionFin()->GetID();
        // try_emplace keeps the existing entry, so of two parallel pipes only the first can belong
        // to the tree.
        entre.try_emplace({ini, fin}, t);
        entre.try_emplace({fin, ini}, t);
    }
    std::vector<std::string> ids;
    // Ramas is a flat list of pairs: A, B, B, C yields the pipes A-B and B-C. Writing the test as
    // i + 1 avoids wrapping below zero on an empty list and skips an unpaired last name.
    for (std::size_t i = 0; i + 1 < Ramas.size(); i += 2) {
        const auto it = entre.find({Ramas[i], Ramas[i + 1]});
        if (it == entre.end()) throw NalvoError("Un par de nodos del arbol no corresponden a un tubo");
        ids.push_back(it->second->GetID());
    }
    return ids;
}

int TControlDiseno::GenerarArbol(TRed& Red, bool CaudalesEmisores) {
    TRestauracionDiseno restauracion(profundidad_, Red);
    // The IDs are copied out before the temporary tree is destroyed at the end of this statement.
    const std::vector<std::string> enArbol = ExtraerTubosArbol(CrecerArbolDiseno(Red, CaudalesEmisores)->GetRamas());
    const std::set<std::string> dentro(enArbol.begin(), enArbol.end());
    // Cleared only after the tree has been grown, so a failure up to here keeps the previous list.
    // Its pointers belong to the network and last no longer than its pipes.
    listaArbol_.clear();
    for (TTubo* tubo : Tubos())
        if (!dentro.count(tubo->GetID())) listaArbol_.push_back(tubo);
    return GetNumeroCalculos();
}
