/*
 * Computes the ideal head of each node by fitting one shared curve between a source and a distant
 * node, then evaluating it at the "DISTANCIA" of other nodes. CalcularSuperficie stores the
 * network and the curve, makes a first estimate, finds the sinks and refines the nodes upstream of
 * each sink. The other steps rely on those stored pointers, which are not owned, so both objects
 * must outlive their use. "DISTANCIA" is read but not filled here.
 */
#include "logica/diseno/PlanoOptimo.h"

#include <algorithm>

#include "logica/diseno/Ecuacion2DGenerica.h"
#include "logica/red/Fuente.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/NalvoError.h"

namespace {

const std::string kDistancia = "DISTANCIA";
const std::string kLGHIdeal = "LGH_Ideal";

}  // namespace

TPlanoOptimo& TPlanoOptimo::GetInstance() {
    static TPlanoOptimo instancia;
    return instancia;
}

// Once the pointers are null, methods that read the network or the curve need CalcularSuperficie
// to run again.
void TPlanoOptimo::Reiniciar() {
    red_ = nullptr;
    ecuacion_ = nullptr;
    presionMinima_ = kPresionMinimaInicial;
}

std::vector<TNodo*> TPlanoOptimo::Nodos() const {
    std::vector<TNodo*> nodos;
    for (TItem* item : RedAuxiliar::Elementos(red_->GetListaNodos())) nodos.push_back(static_cast<TNodo*>(item));
    return nodos;
}

std::vector<TFuente*> TPlanoOptimo::Fuentes() const {
    std::vector<TFuente*> fuentes;
    for (TItem* item : RedAuxiliar::Elementos(red_->GetListaFuentes())) fuentes.push_back(static_cast<TFuente*>(item));
    return fuentes;
}

double TPlanoOptimo::GetLGHMaxima() const { return red_->GetMaximoVariable("NODO", "Z") + presionMinima_; }

double TPlanoOptimo::EvaluarNodo(TNodo& Nodo) const { return ecuacion_->Evaluar(Nodo.GetValor(kDistancia)); }

// Being const protects only the pointer: the shared curve does change, and EvaluarNodo uses the
// latest fit. With a highest "Z" of 40, a minimum pressure of 15, a source head of 80 and a
// distance of 1200, the curve runs from (0, 80) to (1200, 55).
void TPlanoOptimo::AjustarCurva(TNodo& Nodo, TFuente& Fuente) const {
    ecuacion_->SetParametros(0, Fuente.GetValor("LGH"), Nodo.GetValor(kDistancia), GetLGHMaxima());
}

TNodo& TPlanoOptimo::NodoMasLejano() const {
    TNodo* lejano = nullptr;
    double mayor = 0;
    for (TNodo* nodo : Nodos()) {
        const double d = nodo->GetValor(kDistancia);
        // The strict comparison keeps the first of equal distances: for 0, 300, 500, 500 the third
        // node wins.
        if (d > mayor) {
            mayor = d;
            lejano = nodo;
        }
    }
    Verificar(lejano != nullptr, "Assertion failure");
    return *lejano;
}

void TPlanoOptimo::OrientarHaciaNodo(TNodo& Nodo) {
    for (TItem* item : RedAuxiliar::Elementos(Nodo.GetArcos())) {
        auto* arco = static_cast<TArco*>(item);
        arco->SetSentido(arco->GetUnionFin() == &Nodo);
    }
}

void TPlanoOptimo::SuperficieInicial() {
    const std::vector<TNodo*> nodos = Nodos();
    const std::vector<TFuente*> fuentes = Fuentes();
    for (TNodo* nodo : nodos) nodo->SetValor(kLGHIdeal, 0);
    for (TFuente* fuente : fuentes) {
        TNodo& lejano = NodoMasLejano();
        AjustarCurva(lejano, *fuente);
        if (fuentes.size() == 1) OrientarHaciaNodo(lejano);
        for (TNodo* nodo : nodos) nodo->SetValor(kLGHIdeal, EvaluarNodo(*nodo));
    }
}

std::vector<TNodo*> TPlanoOptimo::GetSumideros() const {
    std::vector<TNodo*> sumideros;
    TArchivoTextoEscritura archivo("SumiderosSOGH.txt");
    for (TNodo* nodo : Nodos()) {
        // A node with 3 arcs of which 2 enter is skipped. One with no arcs gives 0 on both sides
        // and counts as a sink.
        if (nodo->GetArcosEntrada()->Count() != nodo->CountArcos()) continue;
        sumideros.push_back(nodo);
        archivo.EscribirLinea(nodo->GetID() + ";");
    }
    archivo.Cerrar();
    return sumideros;
}

void TPlanoOptimo::CalcularSuperficie(TRed& Red, TEcuacion2DGenerica& Ecuacion) {
    red_ = &Red;
    ecuacion_ = &Ecuacion;
    const double maxima = GetLGHMaxima();
    const std::vector<TNodo*> nodos = Nodos();
    if (nodos.empty()) throw NalvoError("Cambie el tipo de objeto aguas abajo.");
    SuperficieInicial();
    const std::vector<TNodo*> sumideros = GetSumideros();
    for (TNodo* sumidero : sumideros) sumidero->SetLGH(0, maxima);
    for (TFuente* fuente : Fuentes()) {
        for (TNodo* sumidero : sumideros) {
            // Each trace starts from a cleared network with the tracer set at one sink, so marks
            // from the previous sink cannot select nodes for this one.
            Red.LimpiarTrazador();
            sumidero->SetTrazador(1);
            Red.CalcularTrazadorInverso(sumidero->GetID());
            sumidero->SetValor(kLGHIdeal, maxima);
            AjustarCurva(*sumidero, *fuente);
            for (TNodo* nodo : nodos) {
                const bool esSumidero = std::find(sumideros.begin(), sumideros.end(), nodo) != sumideros.end();
                // Sinks keep the maximum head even when upstream of another sink. The 0.5
                // threshold turns the tracer into a yes or no. A node reached from several sinks
                // holds the value of the last pair processed.
                if (!esSumidero && nodo->GetTrazador() >= 0.5) nodo->SetValor(kLGHIdeal, EvaluarNodo(*nodo));
            }
        }
    }
}
