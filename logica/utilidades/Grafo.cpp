/*
 * Owns the unions and arcs of a network in two sorted lists, finds them by ID or by map position,
 * and runs calculators over them. Unions have to be added before the arcs that join them and can
 * be deleted only once no arc is attached. A walk lets the calculator set starting values, resets
 * the marks, marks the sources and then uses a stack of IDs to decide when a union is evaluated.
 * Marks and values live in the shared elements, so two walks cannot overlap, and an ID search
 * inside a First/Next loop moves its cursor.
 */
#include "logica/utilidades/Grafo.h"

#include <string>
#include <unordered_set>

#include "logica/utilidades/Arco.h"
#include "logica/utilidades/CalculoARIGenerico.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Pila.h"
#include "logica/utilidades/Union.h"
#include "logica/utilidades/UtilidadesDistancia.h"

namespace {

constexpr size_t kMaxCaracteresID = 255;

// The one rule of element IDs, the one every store can keep: at most 255 characters (the
// databases' column width), no control character (the text store splits at TAB and line ends)
// and no square bracket (the text store's table labels).
void VerificarIDElemento(const std::string& ID) {
    size_t caracteres = 0;
    for (const unsigned char c : ID) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte ñ is one character.
        if ((c & 0xC0) != 0x80) ++caracteres;
        if (c < 0x20 || c == 0x7F)
            throw TGrafoException("El ID \"" + ID + "\" no es válido: tiene un carácter de control");
        if (c == '[' || c == ']') throw TGrafoException("El ID \"" + ID + "\" no es válido: tiene un corchete");
    }
    if (caracteres > kMaxCaracteresID)
        throw TGrafoException("El ID \"" + ID.substr(0, 40) + "...\" no es válido: tiene más de " +
                              std::to_string(kMaxCaracteresID) + " caracteres");
}

// The list's items in order; the list is left empty.
std::vector<TItem*> Vaciar(TListaGenerica& Lista) {
    std::vector<TItem*> items;
    items.reserve(static_cast<size_t>(Lista.Count()));
    for (int i = 1; i <= Lista.Count(); ++i) items.push_back(Lista.MoveTo(i));
    Lista.Clear();
    return items;
}

}  // namespace

TGrafo::TGrafo(const TListaGenericaFabrica* Fabrica) try
    : fabrica_(Fabrica), arcos_(Fabrica->CrearLista()), uniones_(Fabrica->CrearLista()) {
    arcos_->SetOrdenada(true);
    uniones_->SetOrdenada(true);
} catch (const std::exception& e) {
    throw NalvoError(std::string("[TGrafo.Create]") + e.what());
}

TGrafo::~TGrafo() {
    // Arcs first, so no union is deleted with arcs attached; the unions let go of them all at
    // once, and each arc forgets its ends instead of looking itself up in their lists.
    for (int i = 1; i <= uniones_->Count(); ++i) UnionEn(i)->SoltarArcos();
    for (TItem* item : Vaciar(*arcos_)) {
        auto* arco = static_cast<TArco*>(item);
        arco->OlvidarExtremos();
        delete arco;
    }
    for (TItem* union_ : Vaciar(*uniones_)) delete union_;
}

TUnion* TGrafo::UnionEn(int Pos) const { return static_cast<TUnion*>(uniones_->MoveTo(Pos)); }

// ---- Adding and removing --------------------------------------------------------------

void TGrafo::AddUnion(TUnion* Union) {
    ConPrefijoGrafo("[TGrafo.AddUnion]", [&] {
        // All checks come before Add, so a refused union never enters the list and stays with the
        // caller; the null test leads because the others dereference the pointer.
        if (!Union) throw TElementoNoEncontradoException("Grafo");
        if (Union->GetOwner() != this) throw TUnionDeOtroGrafoException(Union->GetID());
        VerificarIDElemento(Union->GetID());
        if (uniones_->Existe(Union->GetID())) throw TElementoYaExisteException(Union->GetID());
        // AddArco refuses an arc whose ends are not yet in the graph, so arcs attached at this
        // point would be unknown to it.
        if (Union->CountArcos() > 0) throw TUnionNoPuedeTenerArcosException(Union->GetID());
        uniones_->Add(Union);
    });
}

void TGrafo::AddArco(TArco* Arco) {
    ConPrefijo("[TGrafo.AddArco]", [&] {
        if (!Arco) throw TElementoNoEncontradoException("Grafo");
        if (Arco->GetOwner() != this) throw TArcoDeOtroGrafoException(Arco->GetID());
        VerificarIDElemento(Arco->GetID());
        TUnion* ini = Arco->GetUnionIni();
        TUnion* fin = Arco->GetUnionFin();
        for (TUnion* extremo : {ini, fin}) {
            if (!extremo) throw TElementoNoEncontradoException("Unión");
            if (extremo->GetOwner() != this) throw TUnionDeOtroGrafoException(extremo->GetID());
        }
        if (arcos_->Existe(Arco->GetID())) throw TElementoYaExisteException(Arco->GetID());
        // Having this graph as owner is not enough: an end may have been built for it but never
        // added.
        for (TUnion* extremo : {ini, fin})
            if (!EsPropia(extremo)) throw TElementoNoEncontradoException(extremo->GetID());
        if (ini->GetID() == fin->GetID()) throw TArcoEnLaMismaUnionException(Arco->GetID(), fin->GetID());
        arcos_->Add(Arco);
    });
}

void TGrafo::DelArco(const std::string& ID) {
    ConPrefijoGrafo("[TGrafo.DelArco]", [&] {
        TItem* arco = arcos_->Localizar(ID);
        if (!arco) throw TElementoNoEncontradoException(ID);
        // Remove takes no argument: it drops the item Localizar has just found, so nothing may
        // move the cursor in between.
        arcos_->Remove();
        delete arco;
    });
}

void TGrafo::DelUnion(const std::string& ID) {
    ConPrefijoGrafo("[TGrafo.DelUnion]", [&] {
        auto* union_ = static_cast<TUnion*>(uniones_->Localizar(ID));
        if (!union_) throw TElementoNoEncontradoException(ID);
        // Arcs keep plain pointers to their ends, which would dangle if the union went first.
        if (union_->CountArcos() > 0) throw TUnionNoPuedeTenerArcosException(ID);
        uniones_->Remove();
        delete union_;
    });
}

TArco* TGrafo::GetArco(const std::string& ID) {
    return ConPrefijoGrafo("[TGrafo.GetArco]", [&] {
        auto* arco = static_cast<TArco*>(arcos_->Localizar(ID));
        if (!arco) throw TElementoNoEncontradoException(ID);
        return arco;
    });
}

TUnion* TGrafo::GetUnion(const std::string& ID) {
    return ConPrefijoGrafo("[TGrafo.GetUnion]", [&] {
        auto* union_ = static_cast<TUnion*>(uniones_->Localizar(ID));
        if (!union_) throw TElementoNoEncontradoException(ID);
        // Keeps the last two hits, so the ends just looked up for a new arc are recognised by
        // EsPropia without a search: hits at 4 and then 7 leave 7, 4.
        halladas_[1] = halladas_[0];
        halladas_[0] = uniones_->GetPosicion();
        return union_;
    });
}

bool TGrafo::EsPropia(const TUnion* Union) {
    // Positions go stale when unions are added or removed, so each is range-checked and counts
    // only if it holds this very pointer.
    for (const int lugar : halladas_)
        if (lugar >= 1 && lugar <= uniones_->Count() && uniones_->MoveTo(lugar) == Union) return true;
    // Compares pointers, so another union that merely carries the same ID is not accepted.
    return uniones_->Localizar(Union->GetID()) == Union;
}

// ---- Cursors --------------------------------------------------------------------------

void TGrafo::FirstArco() {
    ConPrefijoGrafo("[TGrafo.FirstArco]", [&] { arcos_->First(); });
}

void TGrafo::NextArco() {
    ConPrefijoGrafo("[TGrafo.NextArco]", [&] { arcos_->Next(); });
}

bool TGrafo::EOFArco() const {
    return ConPrefijoGrafo("[TGrafo.EOFArco]", [&] { return arcos_->Eof(); });
}

TArco* TGrafo::GetArcoActual() const {
    return ConPrefijoGrafo("[TGrafo.GetArco]", [&] {
        if (arcos_->Eof()) throw TGrafoException("Lista de Arcos Vacia. ");
        return static_cast<TArco*>(arcos_->GetActual());
    });
}

void TGrafo::FirstUnion() {
    ConPrefijoGrafo("[TGrafo.FirstUnion]", [&] { uniones_->First(); });
}

void TGrafo::NextUnion() {
    ConPrefijoGrafo("[TGrafo.NextUnion]", [&] { uniones_->Next(); });
}

bool TGrafo::EOFUnion() const {
    return ConPrefijoGrafo("[TGrafo.EOFUnion]", [&] { return uniones_->Eof(); });
}

TUnion* TGrafo::GetUnionActual() const {
    return ConPrefijoGrafo("[GetUnion]", [&] {
        if (uniones_->Eof()) throw TGrafoException("La lista de Uniones esta vacia.");
        return static_cast<TUnion*>(uniones_->GetActual());
    });
}

// ---- Marks and values -----------------------------------------------------------------

bool TGrafo::EsUnionAislada(const std::string& ID) { return GetUnion(ID)->CountArcos() == 0; }

void TGrafo::DesmarcarArcos() {
    for (int i = 1; i <= arcos_->Count(); ++i) static_cast<TArco*>(arcos_->MoveTo(i))->SetMarcado(false);
}

void TGrafo::DesmarcarUniones() {
    for (int i = 1; i <= uniones_->Count(); ++i) UnionEn(i)->SetMarcada(false);
}

void TGrafo::MarcarUniones(TListaGenerica& Lista) {
    for (int i = 1; i <= Lista.Count(); ++i) static_cast<TUnion*>(Lista.MoveTo(i))->SetMarcada(true);
}

// An empty list gives true, which is how a union with no previous neighbours gets evaluated at
// once.
bool TGrafo::TodasMarcadas(TListaGenerica& Lista) {
    for (int i = 1; i <= Lista.Count(); ++i)
        if (!static_cast<TUnion*>(Lista.MoveTo(i))->GetMarcada()) return false;
    return true;
}

int TGrafo::GetCountConValor() {
    int cuenta = 0;
    // The test is for exactly 0, the value the base Inicializar leaves, so a union whose computed
    // result is 0 counts as without value too.
    for (int i = 1; i <= uniones_->Count(); ++i)
        if (UnionEn(i)->GetValorCalculo() != 0) ++cuenta;
    return cuenta;
}

std::vector<std::string> TGrafo::GetListaSinValor() {
    std::vector<std::string> ids;
    for (int i = 1; i <= uniones_->Count(); ++i)
        if (UnionEn(i)->GetValorCalculo() == 0) ids.push_back(UnionEn(i)->GetID());
    return ids;
}

// ---- Map searches ---------------------------------------------------------------------

int TGrafo::BuscarUnion(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                        double EscalaY) {
    // Returns the first union in list order within the tolerance, not the nearest one.
    for (int i = 1; i <= uniones_->Count(); ++i) {
        const TUnion* u = UnionEn(i);
        // The tolerance applies after the transformation: x = 10 with scale 2 and shift 5 lands at
        // 25, so Px = 27 at the same y matches with tolerance 3.
        const double x = u->GetX() * EscalaX + DesplX;
        const double y = u->GetY() * EscalaY + DesplY;
        if (TUtilidadesDistancia::Distancia2D(x, y, Px, Py) <= Tolerancia) return i;
    }
    return -1;
}

int TGrafo::BuscarArcoTransformado(bool& SobreUnion, double Px, double Py, double Tolerancia, double DesplX,
                                   double EscalaX, double DesplY, double EscalaY) {
    SobreUnion = false;
    for (int i = 1; i <= arcos_->Count(); ++i) {
        const auto* arco = static_cast<const TArco*>(arcos_->MoveTo(i));
        const TUnion* a = arco->GetUnionIni();
        const TUnion* b = arco->GetUnionFin();
        const double distancia = TUtilidadesDistancia::DistanciaPuntoSegmento(
            a->GetX() * EscalaX + DesplX, a->GetY() * EscalaY + DesplY, b->GetX() * EscalaX + DesplX,
            b->GetY() * EscalaY + DesplY, Px, Py);
        if (distancia <= Tolerancia) {
            // Looks through all unions, not just this arc's ends, and only once an arc has been
            // hit; on a miss SobreUnion stays false.
            SobreUnion = BuscarUnion(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY) != -1;
            return i;
        }
    }
    return -1;
}

int TGrafo::BuscarArco(bool& SobreUnion, double Px, double Py, double Tolerancia) {
    return BuscarArcoTransformado(SobreUnion, Px, Py, Tolerancia, 0, 1, 0, 1);
}

// ---- Walks ----------------------------------------------------------------------------

void TGrafo::CalcularGrafo(TListaGenerica& Fuentes, TCalculoARIGenerico& Calculador) {
    ConPrefijoGrafo("[TGrafo.CalcularGrafo]",
                    [&] { Recorrer(Fuentes, Calculador, &TUnion::GetUnionesAguasArriba); });
}

void TGrafo::CalcularGrafoInverso(TListaGenerica& Fuentes, TCalculoARIGenerico& Calculador) {
    ConPrefijoGrafo("[TGrafo.CalcularGrafo]",
                    [&] { Recorrer(Fuentes, Calculador, &TUnion::GetUnionesAguasAbajo); });
}

// Depth-first evaluation in dependency order: a union waits on the stack until all its previas are
// marked. In a chain F, A, B with source F and B met first, B is popped and put back under A, A is
// evaluated because F is marked, then B comes up again and is evaluated: three pops. The direction
// fixes only the order; which neighbours enter the value is up to CalcularValor.
void TGrafo::Recorrer(TListaGenerica& Fuentes, TCalculoARIGenerico& Calculador, Vecinas previas) {
    Calculador.Inicializar(Fuentes);
    // Marks left by an earlier walk would pass for evaluated unions; the sources are marked after
    // the clearing or they would lose theirs.
    DesmarcarUniones();
    MarcarUniones(Fuentes);
    TPila pila(fabrica_);
    // With calculators that mark what they evaluate, each union is pushed anew at most once
    // and popped at most twice.
    const long limite = 2L * uniones_->Count();
    // Counts pops over the whole walk. Without closed circuits each putting back goes with one
    // first push, so N unions need at most N + N.
    long pasos = 0;
    std::unordered_set<std::string> fuentes;
    for (int i = 1; i <= Fuentes.Count(); ++i) fuentes.insert(Fuentes.MoveTo(i)->GetID());
    for (int i = 1; i <= uniones_->Count(); ++i) {
        if (UnionEn(i)->GetMarcada()) continue;
        pila.Clear();
        pila.Push(UnionEn(i)->GetID());
        while (!pila.EsVacia()) {
            if (++pasos > limite)
                throw TGrafoException("El recorrido no termina: el calculador no marca las uniones que evalúa");
            auto* v = static_cast<TUnion*>(uniones_->Find(pila.Pop()));
            // A source is only marked, never evaluated, so it keeps the value from Inicializar.
            if (fuentes.count(v->GetID())) {
                v->SetMarcada(true);
                continue;
            }
            auto anteriores = (v->*previas)();
            if (TodasMarcadas(*anteriores)) {
                Calculador.CalcularValor(v);
                continue;
            }
            // v goes in below the neighbour it waits for, so it is tested again once that one is
            // done.
            pila.Push(v->GetID());
            for (int k = 1; k <= anteriores->Count(); ++k) {
                auto* w = static_cast<TUnion*>(anteriores->MoveTo(k));
                if (!w->GetMarcada()) {
                    pila.Push(w->GetID());
                    // One at a time: the others are looked at when v comes back, and may be marked
                    // by then.
                    break;
                }
            }
        }
    }
}

// Spreads outwards from the seeds over active arcs in both directions; a union no seed reaches
// keeps its initial value. With the base calculator, seed S at 100 joined to A by a flow of 3
// becomes 100 + 0 + 3 = 103, and then A becomes 0 + 103 + 3 = 106.
void TGrafo::CalcularGrafoNoDirigido(TListaGenerica& Semillas, TCalculoARIGenerico& Calculador) {
    ConPrefijoGrafo("[TGrafo.CalcularGrafoNoDirigido]", [&] {
        Calculador.Inicializar(Semillas);
        DesmarcarUniones();
        MarcarUniones(Semillas);
        TPila pila(fabrica_);
        // No Existe test here, so a repeated seed may be stacked twice; the limit allows for it by
        // adding the seed count.
        for (int i = 1; i <= Semillas.Count(); ++i) pila.Push(Semillas.MoveTo(i)->GetID());
        // Each union is pushed once when the calculator marks what it evaluates.
        const long limite = static_cast<long>(uniones_->Count()) + Semillas.Count();
        long pasos = 0;
        while (!pila.EsVacia()) {
            if (++pasos > limite)
                throw TGrafoException("El recorrido no termina: el calculador no marca las uniones que evalúa");
            auto* u = static_cast<TUnion*>(uniones_->Find(pila.Pop()));
            Calculador.CalcularNoDirigido(u);
            auto vecinas = u->GetUnionesVecinasNoMarcadas();
            for (int k = 1; k <= vecinas->Count(); ++k) {
                const std::string& id = vecinas->MoveTo(k)->GetID();
                // An ID already waiting is not stacked again, since CalcularNoDirigido adds to the
                // union's value and a second turn would count the neighbours twice.
                if (!pila.Existe(id)) pila.Push(id);
            }
        }
    });
}
