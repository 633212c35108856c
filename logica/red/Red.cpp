/*
 * Builds a network around one graph, copies it into a fresh one, and answers questions about its
 * elements by ID or by position. The constructor makes the graph first, because the vertex graph
 * and the calculators are bound to it or to its lists. Lookups then read the lists kept per kind:
 * valves and pumps are found in the pipe list as well as in their own, and reservoirs and tanks
 * share the source list, so a dynamic_cast tells them apart. A wrong kind raises an exception or
 * gives -1 or false, depending on the method.
 */
#include "logica/red/Red.h"

#include "logica/calculoHidraulico/DistanciaMinimaCalculator.h"
#include "logica/calculoHidraulico/DistribucionOptimaCaudalesCalculator.h"
#include "logica/calculoHidraulico/PromedioCaudalCalculator.h"
#include "logica/calculoHidraulico/TrazadorInversoCalculator.h"
#include "logica/red/Bomba.h"
#include "logica/red/Embalse.h"
#include "logica/red/GrafoVertice.h"
#include "logica/red/IndicesMapa.h"
#include "logica/red/Nodo.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tanque.h"
#include "logica/red/Valvula.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Marca.h"

// ---- Construction and copy ------------------------------------------------------------

TRed::TRed(const std::string& Nombre, const TListaGenericaFabrica* Fabrica) try
    : TItem(Nombre),
      fabrica_(Fabrica),
      grafo_(std::make_unique<TGrafo>(Fabrica)),
      grafoVertice_(std::make_unique<TGrafoVertice>(Fabrica, grafo_.get())),
      concentracion_(std::make_unique<TConcentracionCalculator>(grafo_->GetListaUniones(), grafo_->GetListaArcos())),
      edad_(std::make_unique<TEdadCalculator>(grafo_->GetListaUniones(), grafo_->GetListaArcos())),
      distanciaMinima_(
          std::make_unique<TDistanciaMinimaCalculator>(grafo_->GetListaUniones(), grafo_->GetListaArcos())),
      trazador_(std::make_unique<TTrazadorCalculator>(grafo_->GetListaUniones(), grafo_->GetListaArcos())),
      trazadorInverso_(
          std::make_unique<TTrazadorInversoCalculator>(grafo_->GetListaUniones(), grafo_->GetListaArcos())),
      visitante_(std::make_unique<TCalculoARIGenerico>(grafo_->GetListaUniones(), grafo_->GetListaArcos())),
      tubos_(Fabrica->CrearLista()),
      nodos_(Fabrica->CrearLista()),
      fuentes_(Fabrica->CrearLista()),
      valvulas_(Fabrica->CrearLista()),
      bombas_(Fabrica->CrearLista()),
      vertices_(Fabrica->CrearLista()),
      marcas_(Fabrica->CrearLista()) {
    // Pipes and nodes are set as ordered while both lists are still empty; the other lists keep
    // the setting they got from the factory.
    tubos_->SetOrdenada(true);
    nodos_->SetOrdenada(true);
} catch (const TGrafoException& e) {
    // A function try block also catches what the member initialisers throw. By then the members
    // already built are destroyed, so the handlers use nothing but the exception, and a
    // constructor cannot return normally from here. The graph's exception keeps its type for
    // callers that catch it by name; other standard exceptions become NalvoError.
    throw TGrafoException(std::string("[TRed.GetTubo]") + e.what());
} catch (const std::exception& e) {
    throw NalvoError(std::string("[TRed.GetTubo]") + e.what());
}

// Defined here, where the member classes are complete: the header only forward declares them, and
// unique_ptr cannot delete an incomplete type.
TRed::~TRed() = default;

// Rebuilds the network through its own adders, so that the graph and the lists of the copy are
// filled together. The order matters: unions first, then the pipes that join them, then the
// vertices, which name a pipe by ID. Valves and pumps need no loop of their own because both sit
// in tubos_. If a step throws, the unique_ptr frees the half-built copy.
std::unique_ptr<TRed> TRed::CreateCopia(const std::string& Nombre, const TListaGenericaFabrica* Fabrica) const {
    auto copia = std::make_unique<TRed>(Nombre, Fabrica);
    // Elements are copied against the new network's graph; passing this network's graph instead
    // would tie the copies to the network they came from.
    TGrafo* grafo = copia->grafo_.get();
    for (int i = 1; i <= nodos_->Count(); ++i) {
        const auto* nodo = static_cast<const TNodo*>(nodos_->MoveTo(i));
        copia->AddNodo(std::unique_ptr<TNodo>(nodo->CopiarEnGrafo(nodo->GetID(), grafo)));
    }
    for (int i = 1; i <= fuentes_->Count(); ++i) {
        const auto* fuente = static_cast<const TFuente*>(fuentes_->MoveTo(i));
        std::unique_ptr<TFuente> nueva(fuente->CopiarEnGrafo(fuente->GetID(), grafo));
        // The two adders take different types, so the kind is tested before release() gives up
        // ownership. The else branch casts without a check and so needs fuentes_ to hold nothing
        // but tanks and reservoirs.
        if (dynamic_cast<TTanque*>(nueva.get()))
            copia->AddTanqueObjeto(std::unique_ptr<TTanque>(static_cast<TTanque*>(nueva.release())));
        else
            copia->AddEmbalse(std::unique_ptr<TEmbalse>(static_cast<TEmbalse*>(nueva.release())));
    }
    for (int i = 1; i <= tubos_->Count(); ++i) {
        const auto* tubo = static_cast<const TTubo*>(tubos_->MoveTo(i));
        // Valves are copied through their Clone overload that takes a graph, plain pipes and pumps
        // through CopiarEnGrafo.
        if (const auto* valvula = dynamic_cast<const TValvula*>(tubo))
            copia->AddTuboGrafo(std::unique_ptr<TTubo>(valvula->Clone(valvula->GetID(), grafo)));
        else
            copia->AddTuboGrafo(std::unique_ptr<TTubo>(tubo->CopiarEnGrafo(tubo->GetID(), grafo)));
    }
    for (int i = 1; i <= vertices_->Count(); ++i) {
        const auto* v = static_cast<const TVertice*>(vertices_->MoveTo(i));
        // Passing plain values makes the copy create vertices of its own, so none is shared
        // between the two networks. The marks below are copied the same way.
        copia->AddVertice(v->GetID(), v->GetTuboID(), v->GetX(), v->GetY(), v->GetZ());
    }
    for (int i = 1; i <= marcas_->Count(); ++i) {
        const auto* m = static_cast<const TMarca*>(marcas_->MoveTo(i));
        copia->AddMarca(m->GetID(), m->GetEtiqueta(), m->GetX(), m->GetY());
    }
    return copia;
}

// ---- Lists ----------------------------------------------------------------------------

TListaGenerica& TRed::GetListaUniones() const { return grafo_->GetListaUniones(); }

TListaGenerica& TRed::GetListaTubosConVertices() const { return grafoVertice_->GetListaTubos(); }

TListaGenerica& TRed::GetVerticesTubo(const std::string& TuboID) const { return GetTubo(TuboID)->GetVertices(); }

// Built anew on each call, so a list obtained earlier does not follow later additions or
// deletions. It holds pointers to the network's own elements, which stop being valid once an
// element is deleted.
std::unique_ptr<TListaGenerica> TRed::GetListaEmbalses() const {
    auto lista = fabrica_->CrearLista();
    for (TItem* item : RedAuxiliar::Elementos(*fuentes_))
        if (dynamic_cast<TEmbalse*>(item)) lista->Add(item);
    return lista;
}

std::unique_ptr<TListaGenerica> TRed::GetListaTanques() const {
    auto lista = fabrica_->CrearLista();
    for (TItem* item : RedAuxiliar::Elementos(*fuentes_))
        if (dynamic_cast<TTanque*>(item)) lista->Add(item);
    return lista;
}

namespace {

// New items carrying the IDs of the elements of Lista that Tomar takes.
template <class F>
TListaIDs IDsElegidos(const TListaGenericaFabrica& Fabrica, const TListaGenerica& Lista, F&& Tomar) {
    // The items hold the ID text alone, so a list already returned stays usable after the elements
    // it names have changed or gone.
    TListaIDs ids(Fabrica.CrearLista());
    for (TItem* item : RedAuxiliar::Elementos(Lista))
        if (Tomar(item)) ids->Add(new TItem(item->GetID()));
    return ids;
}

}  // namespace

TListaIDs TRed::GetListaIDsVertices() const {
    return IDsElegidos(*fabrica_, *vertices_, [](TItem*) { return true; });
}

TListaIDs TRed::GetListaIDsTanques() const {
    return IDsElegidos(*fabrica_, *fuentes_, [](TItem* item) { return dynamic_cast<TTanque*>(item) != nullptr; });
}

// Valves and pumps are pipes too and share tubos_, so a simple pipe is recognised by being
// neither.
TListaIDs TRed::GetListaIDsTubosSimples() const {
    return IDsElegidos(*fabrica_, *tubos_,
                       [](TItem* item) { return !dynamic_cast<TValvula*>(item) && !dynamic_cast<TBomba*>(item); });
}

// ---- Counts ---------------------------------------------------------------------------

int TRed::GetCountNodos() const { return nodos_->Count(); }
int TRed::GetCountFuentes() const { return fuentes_->Count(); }
int TRed::GetCountValvulas() const { return valvulas_->Count(); }
int TRed::GetCountBombas() const { return bombas_->Count(); }
int TRed::GetCountVertices() const { return vertices_->Count(); }
int TRed::GetCountMarcas() const { return marcas_->Count(); }
int TRed::GetCountArcos() const { return grafo_->GetCountArcos(); }
int TRed::GetCountEmbalses() const { return RedAuxiliar::Contar<TEmbalse>(*fuentes_); }
int TRed::GetCountTanques() const { return RedAuxiliar::Contar<TTanque>(*fuentes_); }

template <class V>
int TRed::GetCountClase() const {
    return RedAuxiliar::Contar<V>(*valvulas_);
}

int TRed::GetCountVRP() const { return GetCountClase<TValvulaReductoraPresion>(); }
int TRed::GetCountVBP() const { return GetCountClase<TValvulaReguladoraPresion>(); }
int TRed::GetCountVCC() const { return GetCountClase<TValvulaControlCaudal>(); }
int TRed::GetCountVPG() const { return GetCountClase<TValvulaPropositoGeneral>(); }
int TRed::GetCountVRC() const { return GetCountClase<TValvulaRegulacion>(); }
int TRed::GetCountCheque() const { return GetCountClase<TValvulaCheque>(); }

int TRed::GetCountNodosConEmisor() const {
    int cuenta = 0;
    // A coefficient of exactly 0 means no emitter: nodes with 0, 0.5 and 1.2 give a count of 2.
    for (TItem* item : RedAuxiliar::Elementos(*nodos_))
        if (static_cast<TNodo*>(item)->GetCoeficienteEmisor() > 0) ++cuenta;
    return cuenta;
}

// ---- Lookups by ID --------------------------------------------------------------------

TNodo* TRed::GetNodo(const std::string& ID) const {
    // The unchecked cast relies on nodos_ holding nothing but TNodo. The other lookups that use
    // static_cast rest on the same rule for their own list.
    return ConPrefijoGrafo("[TRed.GetNodo]", [&] { return static_cast<TNodo*>(nodos_->Find(ID)); });
}

TTubo* TRed::GetTubo(const std::string& ID) const {
    return ConPrefijoGrafo("[TRed.GetTubo]", [&] { return static_cast<TTubo*>(tubos_->Find(ID)); });
}

TEmbalse* TRed::GetEmbalse(const std::string& ID) const {
    return ConPrefijoGrafo("[TRed.GetEmbalse]", [&] {
        // A tank's ID can also be found in fuentes_, hence the checked cast. The throw sits inside
        // the lambda so that it passes through ConPrefijoGrafo like a failed lookup.
        auto* embalse = dynamic_cast<TEmbalse*>(fuentes_->Find(ID));
        if (!embalse) throw TLaUnionNoEsUnEmbalseException(ID);
        return embalse;
    });
}

TFuente* TRed::GetFuente(const std::string& ID) const {
    return ConPrefijoGrafo("[TRed.GetFuente]", [&] { return static_cast<TFuente*>(fuentes_->Find(ID)); });
}

// Shared tank lookup in which the caller chooses the error text. Mensaje covers a source of
// another kind, and a null result too; an exception raised by Find itself passes through
// unchanged.
TTanque* TRed::TanqueConMensaje(const std::string& ID, const std::string& Mensaje) const {
    auto* tanque = dynamic_cast<TTanque*>(fuentes_->Find(ID));
    if (!tanque) throw NalvoError(Mensaje);
    return tanque;
}

TTanque* TRed::GetTanquePorID(const std::string& ID) const {
    return TanqueConMensaje(ID, "La fuente " + ID + " no es un tanque");
}

TUnion* TRed::GetUnion(const std::string& ID) const { return grafo_->GetUnion(ID); }

// ---- Lookups by position --------------------------------------------------------------

TNodo* TRed::GetNodoPorIndice(int n) const {
    return ConPrefijoGrafo("[TRed.GetNodo]", [&] { return static_cast<TNodo*>(nodos_->MoveTo(n)); });
}

TTubo* TRed::GetTuboPorIndice(int n) const {
    return ConPrefijoGrafo("[TRed.GetTubo]", [&] { return static_cast<TTubo*>(tubos_->MoveTo(n)); });
}

TValvula* TRed::GetValvula(int n) const {
    return ConPrefijoGrafo("[TRed.GetValvula]", [&] { return static_cast<TValvula*>(valvulas_->MoveTo(n)); });
}

TBomba* TRed::GetBomba(int n) const {
    return ConPrefijoGrafo("[TRed.GetBomba]", [&] { return static_cast<TBomba*>(bombas_->MoveTo(n)); });
}

TFuente* TRed::GetFuentePorIndice(int n) const {
    return ConPrefijoGrafo("[TRed.GetFuente]", [&] { return static_cast<TFuente*>(fuentes_->MoveTo(n)); });
}

TEmbalse* TRed::GetEmbalsePorIndice(int n) const {
    return ConPrefijoGrafo("[TRed.GetEmbalse]", [&] {
        // The item is kept apart from the cast result because the exception needs its ID when the
        // cast gives null.
        TItem* item = fuentes_->MoveTo(n);
        auto* embalse = dynamic_cast<TEmbalse*>(item);
        if (!embalse) throw TLaUnionNoEsUnEmbalseException(item->GetID());
        return embalse;
    });
}

TTanque* TRed::GetTanque(int n) const {
    return ConPrefijoGrafo("[TRed.GetTanque]", [&] {
        TItem* item = fuentes_->MoveTo(n);
        auto* tanque = dynamic_cast<TTanque*>(item);
        if (!tanque) throw NalvoError("La unión " + item->GetID() + " no es un tanque.");
        return tanque;
    });
}

TVertice* TRed::GetVertice(int n) const {
    return ConPrefijoGrafo("[TRed.GetVertice]", [&] { return static_cast<TVertice*>(vertices_->MoveTo(n)); });
}

TMarca* TRed::GetMarca(int n) const {
    return ConPrefijoGrafo("[TRed.AddMarca]", [&] { return static_cast<TMarca*>(marcas_->MoveTo(n)); });
}

// ---- Kind tests and positions ---------------------------------------------------------

bool TRed::EsValvula(const std::string& ID) const { return dynamic_cast<TValvula*>(tubos_->Find(ID)) != nullptr; }

bool TRed::EsBomba(const std::string& ID) const { return dynamic_cast<TBomba*>(tubos_->Find(ID)) != nullptr; }

bool TRed::ExisteTubo(const std::string& ID) const { return tubos_->Existe(ID); }

bool TRed::GetTuboAbierto(const std::string& ID) const {
    // Asks the graph, not tubos_. An arc that is missing (null) or is not a pipe gives false, so
    // false does not by itself mean a closed pipe.
    auto* tubo = dynamic_cast<TTubo*>(grafo_->GetArco(ID));
    return tubo && tubo->GetAbierto();
}

bool TRed::EsTanque(int n) const { return dynamic_cast<TTanque*>(fuentes_->MoveTo(n)) != nullptr; }

bool TRed::EsUnionAislada(const std::string& ID) const { return grafo_->EsUnionAislada(ID); }

bool TRed::TuboTieneVertices(const std::string& ID) const { return grafoVertice_->TieneVertices(ID); }

// The first list that holds the ID decides, in the order nodes, sources, vertices. An ID found in
// none of them gives "UNION" and no error, so this is no test of existence.
std::string TRed::GetTipoUnion(const std::string& ID) const {
    try {
        if (nodos_->Existe(ID)) return "NODO";
        if (fuentes_->Existe(ID)) return dynamic_cast<TTanque*>(fuentes_->Find(ID)) ? "TANQUE" : "EMBALSE";
        if (vertices_->Existe(ID)) return "VERTICE";
        return "UNION";
    } catch (const std::exception&) {
        throw NalvoError("No se pudo determinar el tipo de unión");
    }
}

// Turns a position in tubos_ into one in valvulas_. With pipes P1, V1, P2, V2, where the V's are
// valves, n = 4 gives V2's position in valvulas_ and n = 3 gives -1. A position of 0 or less is
// answered before the list is touched, so the -1 of a failed pipe hit test can be passed straight
// in.
int TRed::GetIndiceValvula(int n) const {
    if (n <= 0) return -1;
    TTubo* tubo = GetTuboPorIndice(n);
    if (!dynamic_cast<TValvula*>(tubo)) return -1;
    return RedAuxiliar::Posicion(*valvulas_, tubo);
}

// The position counts every source, reservoirs included, which is the numbering EsTanque and
// GetTanque read.
int TRed::GetIndiceTanque(const std::string& ID) const {
    TTanque* tanque = GetTanquePorID(ID);
    return RedAuxiliar::Posicion(*fuentes_, tanque);
}

template <class V>
int TRed::GetIndiceClase(const std::string& ID, const char* Texto) const {
    // Declared outside the try so that just the lookup has its error reworded; the kind error
    // below keeps its own text.
    TItem* item = nullptr;
    try {
        item = tubos_->Find(ID);
    } catch (const std::exception&) {
        throw NalvoError("No se pudo encontrar el tubo " + ID);
    }
    // A null item fails this cast as well and gets the same message.
    if (!dynamic_cast<V*>(item)) throw NalvoError("El tubo " + ID + Texto);
    // This is the place among all valves, not among those of class V. A negative result means the
    // pipe list and the valve list disagree about the element, and that is raised as an error,
    // unlike the -1 of GetIndiceValvula.
    const int posicion = RedAuxiliar::Posicion(*valvulas_, item);
    if (posicion < 0) throw NalvoError("No se pudo encontrar el tubo " + ID);
    return posicion;
}

int TRed::GetIndiceCheque(const std::string& ID) const {
    return GetIndiceClase<TValvulaCheque>(ID, " no es una válvula de cheque");
}
int TRed::GetIndiceVCC(const std::string& ID) const {
    return GetIndiceClase<TValvulaControlCaudal>(ID, " no es una válvula de control de caudal");
}
int TRed::GetIndiceVPG(const std::string& ID) const {
    return GetIndiceClase<TValvulaPropositoGeneral>(ID, " no es una válvula de propósito general");
}
int TRed::GetIndiceVRC(const std::string& ID) const {
    return GetIndiceClase<TValvulaRegulacion>(ID, " no es una válvula de regulación de cierre");
}
int TRed::GetIndiceVRP(const std::string& ID) const {
    return GetIndiceClase<TValvulaReductoraPresion>(ID, " no es una válvula reductora de presión");
}
int TRed::GetIndiceVBP(const std::string& ID) const {
    return GetIndiceClase<TValvulaReguladoraPresion>(ID, " no es una válvula rreguladora de presión");
}

std::string TRed::GetIDTanque(int n) const {
    TItem* item = fuentes_->MoveTo(n);
    if (!dynamic_cast<TTanque*>(item))
        throw NalvoError("La fuente index = " + std::to_string(n) + " no es un tanque de entrada");
    return item->GetID();
}

// The returned pointer is dropped on purpose: the check is the exception GetTanquePorID raises for
// a source that is not a tank.
void TRed::VerificarTanque(const std::string& ID) const { GetTanquePorID(ID); }

// ---- Tank attributes ------------------------------------------------------------------

std::string TRed::GetTipoTanque(const std::string& ID) const { return GetTanquePorID(ID)->GetTipo(); }

std::string TRed::GetPatronTanque(const std::string& ID) const { return GetTanquePorID(ID)->GetPatron(); }

// In this group the lookup throws for a source that is not a tank before the attribute is read, so
// no null tank is dereferenced.
std::string TRed::GetFormaTanque(const std::string& ID) const {
    return TanqueConMensaje(ID, "La fuente " + ID + " no es un tanque")->GetForma();
}

double TRed::GetAnchoTanque(const std::string& ID) const {
    return TanqueConMensaje(ID, "La Fuente con id: " + ID + "no es un Tanque")->GetAncho();
}

double TRed::GetDiametroTanque(const std::string& ID) const {
    return TanqueConMensaje(ID, "La Fuente con id: " + ID + "no es un Tanque")->GetDiametro();
}

double TRed::GetLargoTanque(const std::string& ID) const {
    return TanqueConMensaje(ID, "La Fuente con id: " + ID + "no es un Tanque")->GetLargo();
}
