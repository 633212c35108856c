// Analyses on the network's graph: steady quality walks, tracers, provenance, the optimal
// flow split, connectivity, the upstream route and influence zone, and pipe searches.
#include <cmath>
#include <limits>
#include <set>

#include "logica/calculoHidraulico/DistanciaMinimaCalculator.h"
#include "logica/calculoHidraulico/DistribucionOptimaCaudalesCalculator.h"
#include "logica/calculoHidraulico/PromedioCaudalCalculator.h"
#include "logica/calculoHidraulico/TrazadorInversoCalculator.h"
#include "logica/diseno/RutaEmbebida.h"
#include "logica/diseno/ZonaInfluencia.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Grafo.h"

namespace {

// Appended to the message of any failed quality walk; the leading newline keeps the original text
// on its own line above the hint.
constexpr const char* kCiclosCalidad = "\nHAY CICLOS HIDRÁULICOS DEBIDO A LAS BAJAS DEMANDAS";

// Tracer of a node or a source. Any other kind of union reads as 0, so the route search compares
// it as if no tracer had reached it.
double Trazador(const TUnion& Union) {
    if (const auto* nodo = dynamic_cast<const TNodo*>(&Union)) return nodo->GetTrazador();
    if (const auto* fuente = dynamic_cast<const TFuente*>(&Union)) return fuente->GetTrazador();
    return 0;
}

// Counterpart of Trazador: a union that is neither node nor source is left as it was, without an
// error.
void SetTrazador(TUnion& Union, double Valor) {
    if (auto* nodo = dynamic_cast<TNodo*>(&Union))
        nodo->SetTrazador(Valor);
    else if (auto* fuente = dynamic_cast<TFuente*>(&Union))
        fuente->SetTrazador(Valor);
}

}  // namespace

// Common path of the quality analyses: the walk runs with or against the flow and leaves its
// result in each union's calculation value, which the caller then copies to its own field. Every
// std::exception leaves as a NalvoError with the cycle hint, whatever its cause, so callers can't
// tell failures apart by type.
void TRed::RecorrerCalidad(TListaGenerica& Semillas, TCalculoARIGenerico& Calculador, bool Inverso) {
    try {
        if (Inverso)
            grafo_->CalcularGrafoInverso(Semillas, Calculador);
        else
            grafo_->CalcularGrafo(Semillas, Calculador);
    } catch (const std::exception& e) {
        throw NalvoError(std::string(e.what()) + kCiclosCalidad);
    }
}

// The Ejecutar versions only run the walk: nothing is copied to the elements' own fields and
// errors pass through unchanged. The Calcular versions below do both.
void TRed::EjecutarConcentracion() { grafo_->CalcularGrafo(*fuentes_, *concentracion_); }
void TRed::EjecutarEdad() { grafo_->CalcularGrafo(*fuentes_, *edad_); }
void TRed::EjecutarDistanciaMinima() { grafo_->CalcularGrafo(*fuentes_, *distanciaMinima_); }
void TRed::EjecutarTrazador(TListaGenerica& Uniones) { grafo_->CalcularGrafo(Uniones, *trazador_); }
void TRed::EjecutarTrazadorInverso(TListaGenerica& Uniones) { grafo_->CalcularGrafoInverso(Uniones, *trazadorInverso_); }

void TRed::CalcularConcentracion() {
    RecorrerCalidad(*fuentes_, *concentracion_, false);
    for (TItem* item : RedAuxiliar::Elementos(grafo_->GetListaUniones())) {
        auto* u = static_cast<TUnion*>(item);
        // Nodes keep the concentration under a named value and reservoirs through a setter; a
        // union of neither kind is passed over.
        if (auto* nodo = dynamic_cast<TNodo*>(u))
            nodo->SetValor("CONCENTRACION", u->GetValorCalculo());
        else if (auto* embalse = dynamic_cast<TEmbalse*>(u))
            embalse->SetConcentracion(u->GetValorCalculo());
    }
}

void TRed::CalcularEdad() {
    RecorrerCalidad(*fuentes_, *edad_, false);
    for (TItem* item : RedAuxiliar::Elementos(*nodos_)) {
        auto* nodo = static_cast<TNodo*>(item);
        const double edad = nodo->GetValorCalculo();
        // An age of 0 or NaN is stored as infinity: 0 becomes infinity, while 3.5 stays 3.5. Code
        // that sums or averages EDAD has to expect infinite values.
        nodo->SetValor("EDAD", edad == 0 || std::isnan(edad) ? std::numeric_limits<double>::infinity() : edad);
    }
}

// Works in two passes that can't be swapped: the nodes get their DISTANCIA first, because the
// pipes then average the value of their two ends. Ends at 100 and 140 give a pipe 120.
void TRed::CalcularDistancia() {
    RecorrerCalidad(*fuentes_, *distanciaMinima_, false);
    for (TItem* item : RedAuxiliar::Elementos(*nodos_))
        static_cast<TNodo*>(item)->SetValor("DISTANCIA", static_cast<TNodo*>(item)->GetValorCalculo());
    for (TItem* item : RedAuxiliar::Elementos(*tubos_)) {
        auto* tubo = static_cast<TTubo*>(item);
        tubo->SetDistMinPromedio(
            (tubo->GetUnionIni()->GetValor("DISTANCIA") + tubo->GetUnionFin()->GetValor("DISTANCIA")) / 2);
    }
}

// Walks from the single union ID and copies each calculation value into the tracer, overwriting
// the tracers of an earlier run. The calculation values stay in place afterwards, and
// CalcularProcedencia reads them.
void TRed::RecorrerTrazador(const std::string& ID, TCalculoARIGenerico& Calculador, bool Inverso) {
    auto semillas = fabrica_->CrearLista();
    semillas->Add(grafo_->GetUnion(ID));
    RecorrerCalidad(*semillas, Calculador, Inverso);
    for (TItem* item : RedAuxiliar::Elementos(grafo_->GetListaUniones()))
        SetTrazador(*static_cast<TUnion*>(item), static_cast<TUnion*>(item)->GetValorCalculo());
}

void TRed::CalcularTrazador(const std::string& ID) { RecorrerTrazador(ID, *trazador_, false); }

void TRed::CalcularTrazadorInverso(const std::string& ID) { RecorrerTrazador(ID, *trazadorInverso_, true); }

// Resets the nodes only; sources keep the tracer of the last run.
void TRed::LimpiarTrazador() {
    for (TItem* item : RedAuxiliar::Elementos(*nodos_)) static_cast<TNodo*>(item)->SetTrazador(0);
}

// Finds what each union directly upstream of ID contributes to it, with one full tracer walk per
// neighbour: the value that arrives at ID is stored as that neighbour's provenance. If 30 arrives
// from a neighbour, its provenance is 30. Each walk overwrites the network's tracers, so those
// left at the end belong to the last neighbour.
void TRed::CalcularProcedencia(const std::string& ID) {
    TUnion* u = grafo_->GetUnion(ID);
    auto arriba = u->GetUnionesAguasArriba();
    for (TItem* item : RedAuxiliar::Elementos(*arriba)) {
        auto* b = static_cast<TUnion*>(item);
        auto* nodo = dynamic_cast<TNodo*>(b);
        auto* embalse = dynamic_cast<TEmbalse*>(b);
        if (!nodo && !embalse) continue;
        SetTrazador(*b, 100);
        CalcularTrazador(b->GetID());
        // Has to be read before the next turn, whose walk writes the calculation values again.
        const double procedencia = u->GetValorCalculo();
        if (nodo)
            nodo->SetProcedencia(procedencia);
        else
            embalse->SetProcedencia(procedencia);
        b->SetValorCalculo(procedencia);
    }
}

// Walks with the calculator that distribucion_ holds at the moment;
// CalcularDistribucionOptimaCaudales puts a new one there on each call.
void TRed::EjecutarDistribucionOptimaCaudales(TListaGenerica& Uniones) {
    grafo_->CalcularGrafoInverso(Uniones, *distribucion_);
}

void TRed::CalcularDistribucionOptimaCaudales(TListaGenerica& Uniones, const std::string& Ecuacion,
                                              double DiametroReferencia, const std::string& Criterio,
                                              bool ElegirMinimo) {
    distribucion_ = std::make_unique<TDistribucionOptimaCaudalesCalculator>(
        grafo_->GetListaUniones(), DiametroReferencia, Ecuacion, grafo_->GetListaArcos());
    // Calculation values are shared with the quality walks, so arcs and unions are set to 0 before
    // the split is computed; otherwise results of an earlier analysis would remain in them.
    for (TItem* item : RedAuxiliar::Elementos(grafo_->GetListaArcos())) static_cast<TArco*>(item)->SetValorCalculo(0);
    for (TItem* item : RedAuxiliar::Elementos(grafo_->GetListaUniones()))
        static_cast<TUnion*>(item)->SetValorCalculo(0);
    try {
        for (TItem* item : RedAuxiliar::Elementos(Uniones)) {
            // Criterion and choice of minimum are static in the calculator class, shared by all
            // its instances, so they are set before a value is computed.
            TDistribucionOptimaCaudalesCalculator::SetCriterio(Criterio);
            TDistribucionOptimaCaudalesCalculator::SetElegirMinimo(ElegirMinimo);
            distribucion_->CalcularValor(static_cast<TUnion*>(item));
        }
        // The walk against the flow comes last, once each starting union has its own value.
        EjecutarDistribucionOptimaCaudales(Uniones);
    } catch (const std::exception& e) {
        throw NalvoError(std::string(e.what()) + "\nHay ciclos hidráulicos debido a las bajas demandas.");
    }
}

// Walks from the sources ignoring flow direction and lists the IDs of the unions left unmarked.
// The output list is emptied first, so it holds this call's result alone; a network without unions
// counts as connected.
bool TRed::EsConexa(std::vector<std::string>& NoConectadas) {
    grafo_->CalcularGrafoNoDirigido(*fuentes_, *visitante_);
    NoConectadas.clear();
    for (TItem* item : RedAuxiliar::Elementos(grafo_->GetListaUniones()))
        if (!static_cast<TUnion*>(item)->GetMarcada()) NoConectadas.push_back(item->GetID());
    return NoConectadas.empty();
}

// Returns the number of unions and gives the IDs of the last two: with 5 unions, those at
// positions 5 and 4. With a single union both IDs are the same, and with none the strings keep
// what the caller had in them. The cursor of the union list is moved.
int TRed::GetUltimasUniones(std::string& Ultima, std::string& Penultima) const {
    TListaGenerica& uniones = grafo_->GetListaUniones();
    const int n = uniones.Count();
    if (n >= 1) {
        Ultima = uniones.MoveTo(n)->GetID();
        Penultima = uniones.MoveTo(n > 1 ? n - 1 : n)->GetID();
    }
    return n;
}

// Builds the route from ID up to its origin: an inverse tracer walk rates the unions, then each
// step goes to the upstream union with the highest tracer. The tracers of the whole network are
// overwritten on the way.
std::unique_ptr<TRutaEmbebida> TRed::CrearRutaEmbebida(const std::string& ID) {
    CalcularTrazadorInverso(ID);
    auto ruta = std::make_unique<TRutaEmbebida>(fabrica_);
    TUnion* u = grafo_->GetUnion(ID);
    // A loop of arcs oriented around equal heads would bring the walk back: it stops there.
    std::set<const TUnion*> visitadas{u};
    while (true) {
        auto entrada = u->GetArcosEntrada();
        if (entrada->Count() == 0 || u->GetUnionesAguasArriba()->Count() == 0) break;
        TArco* mejor = nullptr;
        TUnion* candidata = nullptr;
        for (TItem* item : RedAuxiliar::Elementos(*entrada)) {
            auto* arco = static_cast<TArco*>(item);
            // The sense is true when flow goes from the initial to the final union, so the
            // upstream end is the initial one, and the final one otherwise.
            TUnion* arriba = arco->GetSentido() ? arco->GetUnionIni() : arco->GetUnionFin();
            // The strict comparison keeps the first arc on a tie: with tracers 40, 60 and 60 the
            // second one is chosen.
            if (!mejor || Trazador(*arriba) > Trazador(*candidata)) {
                mejor = arco;
                candidata = arriba;
            }
        }
        // Checked before adding, so the arc that would close a loop doesn't enter the route.
        if (!visitadas.insert(candidata).second) break;
        ruta->AddArco(mejor);
        ruta->AddUnion(candidata);
        u = candidata;
    }
    // The origin is the last union reached, which is ID itself when nothing lies upstream.
    ruta->SetOrigen(u);
    return ruta;
}

// Gathers the embedded route plus two levels upstream: the arcs entering ID, the unions they come
// from, and the entering arcs and upstream unions of each of those. Building the route reruns the
// inverse tracer, so this changes the network's tracers too.
std::unique_ptr<TZonaInfluencia> TRed::CrearZonaInfluencia(const std::string& ID) {
    TUnion* u = grafo_->GetUnion(ID);
    auto zona = std::make_unique<TZonaInfluencia>(ID);
    zona->SetRuta(CrearRutaEmbebida(ID));
    zona->AddUnion(u);
    for (TItem* arco : RedAuxiliar::Elementos(*u->GetArcosEntrada())) zona->AddArco(static_cast<TArco*>(arco));
    for (TItem* item : RedAuxiliar::Elementos(*u->GetUnionesAguasArriba())) {
        auto* v = static_cast<TUnion*>(item);
        zona->AddUnion(v);
        for (TItem* arco : RedAuxiliar::Elementos(*v->GetArcosEntrada())) zona->AddArco(static_cast<TArco*>(arco));
        // A union upstream of two neighbours is handed to the zone twice.
        for (TItem* w : RedAuxiliar::Elementos(*v->GetUnionesAguasArriba())) zona->AddUnion(static_cast<TUnion*>(w));
    }
    return zona;
}

namespace {

// True when both ends of the arc are among the two IDs, so the direction in which it was drawn
// doesn't matter.
bool UneA(const TArco& Arco, const std::string& A, const std::string& B) {
    const std::string& ini = Arco.GetUnionIni()->GetID();
    const std::string& fin = Arco.GetUnionFin()->GetID();
    return (ini == A || ini == B) && (fin == A || fin == B);
}

}  // namespace

// Goes through the whole list without stopping: among parallel pipes the last one is returned, and
// null when there is none.
TTubo* TRed::BuscarTuboEntreNodos(const TUnion* A, const TUnion* B) const {
    TTubo* encontrado = nullptr;
    for (TItem* item : RedAuxiliar::Elementos(*tubos_))
        if (UneA(*static_cast<TTubo*>(item), A->GetID(), B->GetID())) encontrado = static_cast<TTubo*>(item);
    return encontrado;
}

TTubo* TRed::BuscarTuboEmbalseNodo(const TEmbalse* Embalse, const TNodo* Nodo) const {
    return BuscarTuboEntreNodos(Embalse, Nodo);
}

// Null for a union paired with itself; GetTuboEntreUniones makes no such check and turns a missing
// arc into an error.
TArco* TRed::GetArcoEntreUniones(const TUnion* A, const TUnion* B) const {
    return A == B ? nullptr : A->ArcoActivoHacia(B->GetID());
}

TArco* TRed::GetTuboEntreUniones(const TUnion* A, const TUnion* B) const {
    TArco* arco = A->ArcoActivoHacia(B->GetID());
    if (!arco) throw NalvoError("No se encontró el tubo con las uniones\ninicial y final dadas");
    return arco;
}
