/*
 * Spreads a design tree from the sources over the network, one junction at a time by best ratio,
 * then repeats junctions under other branches until the pipes left over belong to it too. The
 * constructor plants the sources, CrecerArbol does the growing and closing, and CalcularLGHIdeal
 * walks the finished tree from its leaves upward, so it needs CrecerArbol to have run. Candidates
 * are owned here but registered in their parent nodes, whose stored minima must be refreshed with
 * ActualizarMinimos after a change and before Aspirantes searches them. Arc marks on the network
 * tell which pipes the tree already uses.
 */
#include "logica/diseno/Arbol.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "logica/diseno/CalculadorCosto.h"
#include "logica/diseno/Ecuacion2DGenerica.h"
#include "logica/red/Fuente.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// ID of the artificial root that holds the sources as children, so a network with several sources
// still forms one tree. The root is not entered in crecidos_ or porID_, and Hojas leaves it out.
const std::string kRaiz = "-1";

// Width of a band of flows on a logarithmic scale: flows within 50 % share a band where few demands
// differ, so that most bands hold one flow, whose bounds are exact; where more differ, flows within
// a factor of 4, so that fewer bands are bounded anew along the path on every join (the chords keep
// the bounds of a wide band close).
const double kBandaAngosta = std::log1p(0.5);
const double kBandaAncha = std::log(4.0);
// Most demands that differ for narrow bands.
constexpr std::size_t kDemandasAngosta = 64;

// Sorting comes first because std::unique drops only adjacent repeats: demands 3, 5, 3 become 3,
// 3, 5 and count as 2. Exactly 64 distinct demands still get the narrow band; 65 get the wide one.
double AnchoBanda(TRed& Red) {
    std::vector<double> demandas;
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaNodos()))
        demandas.push_back(static_cast<TNodo*>(item)->GetDemandaBase());
    std::sort(demandas.begin(), demandas.end());
    const auto distintas = std::unique(demandas.begin(), demandas.end()) - demandas.begin();
    return static_cast<std::size_t>(distintas) <= kDemandasAngosta ? kBandaAngosta : kBandaAncha;
}

// Visits the subtree in depth-first pre-order (children in attachment order).
template <class F>
void Recorrer(TNodoArbol& Raiz, F Visitar) {
    // An explicit stack keeps a long pipeline from deepening the call stack. Children are pushed
    // in reverse so that the first one attached is popped, and visited, first.
    std::vector<TNodoArbol*> pila{&Raiz};
    while (!pila.empty()) {
        TNodoArbol* n = pila.back();
        pila.pop_back();
        // A false answer ends the whole walk, not just the branch below this node.
        if (!Visitar(*n)) return;
        const auto& hijos = n->GetHijos();
        for (auto it = hijos.rbegin(); it != hijos.rend(); ++it) pila.push_back(it->get());
    }
}

// Clears the arc marks of the network when the growth ends, also on failure.
class TDesmarcarAlSalir {
public:
    // Marks left from earlier work must go before growth starts, because CandidatosLazo and
    // CerrarVecinos take a marked arc as one already in the tree and would skip it.
    explicit TDesmarcarAlSalir(TGrafo& Grafo) : grafo_(Grafo) { grafo_.DesmarcarArcos(); }
    ~TDesmarcarAlSalir() { grafo_.DesmarcarArcos(); }
    // A copy would clear the marks when it is destroyed, possibly in the middle of growth.
    TDesmarcarAlSalir(const TDesmarcarAlSalir&) = delete;
    TDesmarcarAlSalir& operator=(const TDesmarcarAlSalir&) = delete;

private:
    TGrafo& grafo_;
};

// True for positive infinity alone; NaN and negative infinity give false.
bool EsInfinito(double R) { return R == std::numeric_limits<double>::infinity(); }

// The candidates found, each with the highest ratio its bounds allow, weighed from the highest
// bound down; with Podar, only until no bound left reaches the best ratio weighed less Holgura.
std::vector<TNodoArbol*> Pesar(std::vector<std::pair<double, TNodoArbol*>> Hallados, bool Podar, double Holgura) {
    // Descending bounds let the loop stop at the first one that is too low, since those after it
    // are no higher. This order is by bound, so callers must sort the result again before settling
    // ties by tree position.
    std::sort(Hallados.begin(), Hallados.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<TNodoArbol*> pesados;
    // Starting at negative infinity means the first candidate is weighed whatever its bound. Once
    // a ratio is infinite, the candidates whose bound is also infinite are still weighed, so the
    // first of them in tree order can be picked later.
    double mejor = -std::numeric_limits<double>::infinity();
    for (const auto& [cota, candidato] : Hallados) {
        if (Podar && cota < mejor * (1 - Holgura)) break;
        const double r = candidato->CalcularRelacion();
        if (r > mejor) mejor = r;
        pesados.push_back(candidato);
    }
    return pesados;
}

}  // namespace

TArbol::TArbol(TRed& Red, double PresionMinima, double TerminoPendiente, double ExponentePendiente,
               double ExponenteCaudal, TCalculadorCosto& Calculador)
    : red_(Red), presionMinima_(PresionMinima) {
    // The coefficients are filled in before the root is created, because the root and the nodes
    // made later are constructed with them.
    coeficientes_.c1 = Calculador.GetCoeficiente1();
    coeficientes_.e1 = Calculador.GetExponente1();
    coeficientes_.exponenteCaudal = ExponenteCaudal;
    coeficientes_.exponentePendiente = ExponentePendiente;
    coeficientes_.terminoPendiente = TerminoPendiente;
    coeficientes_.anchoBanda = AnchoBanda(Red);
    TDatosNodoArbol raiz;
    raiz.id = kRaiz;
    raiz_ = std::make_unique<TNodoArbol>(raiz, coeficientes_, nullptr);
    for (TItem* item : RedAuxiliar::Elementos(Red.GetGrafo().GetListaUniones()))
        uniones_.emplace(item->GetID(), static_cast<TUnion*>(item));
    AgregarFuentes();
}

void TArbol::AgregarFuentes() {
    // Sources enter crecidos_ at once, so they are never offered as candidates and they count
    // towards the total that growth must reach. Their head is read here, so Ofrecer compares
    // against the value the network had when the tree was built.
    for (TItem* item : RedAuxiliar::Elementos(red_.GetListaFuentes())) {
        auto* fuente = static_cast<TFuente*>(item);
        TDatosNodoArbol datos{fuente->GetID(), true, 0, 0, fuente->GetZ()};
        TNodoArbol& nodo = raiz_->AddHijo(std::make_unique<TNodoArbol>(datos, coeficientes_, raiz_.get()));
        nodo.SetLGH(fuente->GetValor("LGH"));
        crecidos_[nodo.GetID()] = &nodo;
        porID_[nodo.GetID()].push_back(&nodo);
        enFrontera_[&nodo] = frontera_.size();
        frontera_.push_back(&nodo);
    }
}

std::vector<std::string> TArbol::GetVecinosNodo(const std::string& ID) const {
    std::vector<std::string> vecinos;
    // The cast yields null for a neighbour that is not a junction, which keeps reservoirs and
    // tanks out of the list.
    for (TUnion* vecina : Union(ID).Vecinas())
        if (dynamic_cast<TNodo*>(vecina)) vecinos.push_back(vecina->GetID());
    return vecinos;
}

TUnion& TArbol::Union(const std::string& ID) const {
    const auto it = uniones_.find(ID);
    Verificar(it != uniones_.end(), "Assertion failure");
    return *it->second;
}

TNodo& TArbol::Nodo(const std::string& ID) const {
    auto* nodo = dynamic_cast<TNodo*>(&Union(ID));
    Verificar(nodo != nullptr, "Assertion failure");
    return *nodo;
}

TArbol::TCandidato TArbol::CrearNodo(TNodo& J, TNodoArbol& Padre, TArco& Arco) const {
    const double longitud = static_cast<TTubo&>(Arco).GetLongitud();
    // Written as a negation so that a NaN length is refused along with zero and negative ones.
    if (!(longitud > 0))
        throw NalvoError("[TArbol.CrecerArbol] El tubo " + Arco.GetID() + " del árbol tiene longitud " +
                         FormatearReal(longitud) + "; debe ser mayor a 0");
    TDatosNodoArbol datos{J.GetID(), false, longitud, J.GetDemandaBase(), J.GetZ()};
    return {std::make_unique<TNodoArbol>(datos, coeficientes_, &Padre), &Arco, &J};
}

TNodoArbol& TArbol::Unir(TCandidato Candidato, bool Propagar) {
    // The mark records that the pipe is in the tree, which stops loop closing from using it a
    // second time.
    Candidato.arco->SetMarcado(true);
    // The parent is reached through the node before ownership passes to it. The caller's candidate
    // is left with a null node, which is how CerrarLazo recognises one already used.
    TNodoArbol& nodo = Candidato.nodo->GetPadre()->AddHijo(std::move(Candidato.nodo));
    if (Propagar) nodo.PropagarCaudal(nodo.GetDemanda());
    porID_[nodo.GetID()].push_back(&nodo);
    // The greatest depth sets the rounding margin in Aspirantes, so it has to follow each
    // attachment, those of loop closing included.
    profundidad_ = std::max(profundidad_, nodo.GetProfundidad());
    return nodo;
}

std::vector<std::string> TArbol::CrecerArbol(bool CaudalesEmisores) {
    TDesmarcarAlSalir marcas(red_.GetGrafo());
    // Set before the first offer, since Ofrecer reads it when it prepares candidates.
    caudalesEmisores_ = CaudalesEmisores;
    std::vector<TNodoArbol*> fuentes;
    for (const auto& fuente : raiz_->GetHijos()) {
        Ofrecer(*fuente, GetVecinosNodo(fuente->GetID()));
        fuentes.push_back(fuente.get());
    }
    // The offers above only registered candidates; the minima must be brought up to date before
    // the first search reads them.
    TNodoArbol::ActualizarMinimos(fuentes);
    const std::size_t total = static_cast<std::size_t>(red_.GetCountNodos() + red_.GetCountFuentes());
    // Each pass adds one junction to crecidos_ or throws, so the loop ends. With 2 sources and 5
    // junctions it starts at 2 of 7 and takes 5 passes.
    while (crecidos_.size() < total) {
        TCandidato* elegido = MejorCandidato();
        if (!elegido)
            throw NalvoError("[TArbol.CrecerArbol] No se pueden unir al árbol los nodos: " + NodosFuera());
        UnirCandidato(*elegido);
    }
    // Slots emptied when a leaf gained a child are removed now because ParesLazo dereferences each
    // entry. The positions kept in enFrontera_ no longer match after this.
    std::erase(frontera_, nullptr);
    TLazos lazos = CandidatosLazo(ParesLazo());
    // Each successful call uses up at least one loop candidate and creates none, so the repetition
    // ends.
    while (CerrarLazo(lazos)) {
    }
    // Closing loops hangs new nodes under the old leaves, so the frontier is collected again;
    // CalcularLGHIdeal starts from this list.
    frontera_ = Hojas();
    std::vector<std::string> ids;
    for (const TNodoArbol* hoja : frontera_) ids.push_back(hoja->GetID());
    return ids;
}

std::string TArbol::NodosFuera() const {
    std::string ids;
    for (TItem* item : RedAuxiliar::Elementos(red_.GetListaNodos())) {
        if (crecidos_.count(item->GetID())) continue;
        ids += (ids.empty() ? "" : ", ") + item->GetID();
    }
    return ids;
}

TArbol::TClave TArbol::Clave(const TNodoArbol& N) {
    TClave clave;
    clave.reserve(N.GetProfundidad() + 1);
    // The climb stops at the root, which adds no position and so has an empty key. A child at
    // position 2 of the source at position 0 gets {0, 2}. Keys compare lexicographically, so a
    // node sorts before its descendants, as {0} does before {0, 2}.
    for (const TNodoArbol* n = &N; n->GetPadre(); n = n->GetPadre()) clave.push_back(n->GetPosicion());
    std::reverse(clave.begin(), clave.end());
    return clave;
}

void TArbol::Ofrecer(TNodoArbol& Padre, const std::vector<std::string>& Vecinos) {
    std::vector<TCandidato> oferta;
    for (const std::string& vecino : Vecinos) {
        if (crecidos_.count(vecino)) continue;
        TNodo* j = &Nodo(vecino);
        TArco* arco = red_.GetArcoEntreUniones(&Union(Padre.GetID()), j);
        Verificar(arco != nullptr, "Assertion failure");
        // The comparison is strict and applies to sources alone. With a head of 50 and a minimum
        // pressure of 15, a junction at level 34 is offered, while one at 35 only equals the head
        // and is skipped.
        if (Padre.EsFuente() && !(j->GetZ() + presionMinima_ < Padre.GetLGH())) continue;
        TCandidato candidato{nullptr, arco, j};
        // A pipe without positive length keeps a null node instead of failing here, so the refusal
        // comes only if its turn arrives in MejorCandidato.
        if (static_cast<TTubo*>(arco)->GetLongitud() > 0) candidato = CrearNodo(*j, Padre, *arco);
        if (candidato.nodo && caudalesEmisores_)
            candidato.nodo->SetEmisor(j->GetCoeficienteEmisor(), j->GetExponenteEmisor(), presionMinima_);
        // The parent is told of a node that the offer owns. Moving the candidate into the vector
        // keeps the node's address, but it must be withdrawn with QuitarCandidato before it is
        // destroyed or attached.
        if (candidato.nodo)
            Padre.AgregarCandidato(*candidato.nodo);
        else
            conNulos_.insert(&Padre);
        oferta.push_back(std::move(candidato));
        ofrecida_[j].push_back(&Padre);
    }
    // A node with nothing to offer gets no entry, so an entry in ofertas_ holds at least one
    // candidate; Retirar keeps this by erasing emptied ones.
    if (!oferta.empty()) ofertas_[&Padre] = std::move(oferta);
}

std::vector<TNodoArbol*> TArbol::Retirar(const TNodo& Union) {
    std::vector<TNodoArbol*> padres;
    const auto it = ofrecida_.find(&Union);
    if (it == ofrecida_.end()) return padres;
    for (TNodoArbol* padre : it->second) {
        const auto de = ofertas_.find(padre);
        if (de == ofertas_.end()) continue;
        auto& candidatos = de->second;
        std::erase_if(candidatos, [&](const TCandidato& c) {
            if (c.union_ != &Union) return false;
            // The candidate just joined arrives here with a null node, already withdrawn by
            // UnirCandidato, so it is only erased from the offer.
            if (c.nodo) padre->QuitarCandidato(*c.nodo);
            return true;
        });
        padres.push_back(padre);
        // The parent may offer several pipes without length, so it leaves conNulos_ only when none
        // remains. An emptied offer passes this test as well.
        if (std::all_of(candidatos.begin(), candidatos.end(), [](const TCandidato& c) { return c.nodo != nullptr; }))
            conNulos_.erase(padre);
        if (candidatos.empty()) ofertas_.erase(de);
    }
    ofrecida_.erase(it);
    return padres;
}

TArbol::TClave TArbol::ClaveCandidato(const TNodoArbol& Padre, std::size_t Posicion) const {
    TClave clave = Clave(Padre);
    clave.push_back(Posicion);
    return clave;
}

TArbol::TCandidato* TArbol::MejorCandidato() {
    // The candidates that may be chosen and those of pipes without length, in depth-first order.
    struct TEnOrden {
        TClave clave;
        TNodoArbol* padre;
        std::size_t posicion;
        TCandidato* candidato;
    };
    std::vector<TEnOrden> enOrden;
    const auto Agregar = [&](TNodoArbol* Padre, std::size_t Posicion) {
        enOrden.push_back({{}, Padre, Posicion, &ofertas_.at(Padre)[Posicion]});
    };
    // Aspirants come back as bare nodes, so the position in the parent's offer is looked up here;
    // the sort key and the returned candidate both need it.
    for (const TNodoArbol* aspirante : Aspirantes()) {
        const auto& oferta = ofertas_.at(aspirante->GetPadre());
        const auto it = std::find_if(oferta.begin(), oferta.end(),
                                     [&](const TCandidato& c) { return c.nodo.get() == aspirante; });
        Agregar(aspirante->GetPadre(), static_cast<std::size_t>(it - oferta.begin()));
    }
    for (TNodoArbol* padre : conNulos_) {
        const auto& oferta = ofertas_.at(padre);
        for (std::size_t k = 0; k < oferta.size(); ++k)
            if (!oferta[k].nodo) Agregar(padre, k);
    }
    // Aspirants arrive ordered by bound and conNulos_ has no fixed order, so sorting by key makes
    // ties, and the pipe that gets refused, independent of both. Keys are built only when there is
    // something to compare, as each one climbs to the root.
    if (enOrden.size() > 1) {
        for (TEnOrden& e : enOrden) e.clave = ClaveCandidato(*e.padre, e.posicion);
        std::sort(enOrden.begin(), enOrden.end(),
                  [](const TEnOrden& a, const TEnOrden& b) { return a.clave < b.clave; });
    }
    std::vector<TNodoArbol*> nodos;
    for (const TEnOrden& e : enOrden)
        if (e.candidato->nodo) nodos.push_back(e.candidato->nodo.get());
    TNodoArbol* mejor = MejorDe(nodos);
    const auto EsMejor = [&](const TEnOrden& e) { return mejor && e.candidato->nodo.get() == mejor; };
    const auto elegido = std::find_if(enOrden.begin(), enOrden.end(), EsMejor);
    const auto nulo =
        std::find_if(enOrden.begin(), enOrden.end(), [](const TEnOrden& e) { return !e.candidato->nodo; });
    // Every candidate is weighed unless one of infinite ratio comes first.
    if (nulo != enOrden.end() && (!mejor || !EsInfinito(mejor->GetRelacion()) || nulo < elegido))
        CrearNodo(*nulo->candidato->union_, *nulo->padre, *nulo->candidato->arco);
    return mejor ? elegido->candidato : nullptr;
}

void TArbol::UnirCandidato(TCandidato& Elegido) {
    TNodoArbol* padre = Elegido.nodo->GetPadre();
    // Withdrawn while the parent still sees it as a candidate; after Unir the same node is a
    // child. The junction pointer is copied out next because Retirar later erases the element that
    // Elegido refers to.
    padre->QuitarCandidato(*Elegido.nodo);
    const TNodo* union_ = Elegido.union_;
    ramas_.push_back(padre->GetID());
    ramas_.push_back(Elegido.nodo->GetID());
    TNodoArbol& nodo = Unir(std::move(Elegido), true);
    // Recorded before Ofrecer runs, which uses crecidos_ to skip neighbours already in the tree.
    crecidos_[nodo.GetID()] = &nodo;
    std::vector<TNodoArbol*> cambiados = Retirar(*union_);
    std::vector<std::string> vecinos = GetVecinosNodo(nodo.GetID());
    std::erase(vecinos, padre->GetID());
    Ofrecer(nodo, vecinos);
    cambiados.push_back(&nodo);
    // Covers both the nodes that lost the junction as a candidate and the new node with its own
    // offer. Skipping it would leave Aspirantes searching with outdated bounds.
    TNodoArbol::ActualizarMinimos(cambiados);
    enFrontera_[&nodo] = frontera_.size();
    frontera_.push_back(&nodo);
    // The slot is set to null rather than erased so that the positions stored for later leaves
    // stay valid. If S at 0 gains A at 1, slot 0 becomes null and A stays at 1. A parent that
    // already had a child has no entry, and nothing happens.
    if (const auto it = enFrontera_.find(padre); it != enFrontera_.end()) {
        frontera_[it->second] = nullptr;
        enFrontera_.erase(it);
    }
}

std::vector<TNodoArbol*> TArbol::Aspirantes() const {
    bool hay = false;
    bool podar = true;
    double mejor = 0;
    for (const auto& fuente : raiz_->GetHijos())
        for (const TMinimoCandidato& m : fuente->GetMinimos()) {
            // The best ratio is at least that of any band's upper bounds of cost.
            for (const double alto : {m.costoAlto, m.costoAltoMayor}) {
                const double r = TNodoArbol::Relacion(m, alto);
                if (!hay || r > mejor) mejor = r;
                hay = true;
                if (std::isnan(alto) || !(alto > 0)) podar = false;
            }
            // Flows that are not positive give costs of either sign or none: every candidate is weighed.
            if (!m.infinito && !(m.caudalMenor > 0 && m.caudalMayor < std::numeric_limits<double>::infinity()))
                podar = false;
            if (std::isnan(m.costo) || std::isnan(m.fijo)) podar = false;
        }
    if (!hay) return {};
    // The bounds are sums of as many terms as the exact path sums (each term divided by the flow),
    // in another order, and one sum more: each is off by less than the unit roundoff times the
    // number of terms, so the exact best is within twice that of the bound, doubled again for
    // safety.
    const double holgura = 4 * std::numeric_limits<double>::epsilon() * static_cast<double>(profundidad_ + 6);
    // Without pruning, the threshold of negative infinity cuts nothing and the search reaches
    // every candidate that contributes to a band.
    const double umbral = podar ? mejor * (1 - holgura) : -std::numeric_limits<double>::infinity();
    struct TPaso {
        const TNodoArbol* nodo;
        double costo;
        double fijo;
    };
    // The highest ratio of the candidates of band M below N (N's pipe included) from the bounds
    // summed down to N's parent.
    const auto Cota = [](const TMinimoCandidato& M, const TPaso& Paso, const TMinimoCandidato& Aporte) {
        return TNodoArbol::Relacion(M, Aporte.Cota(Paso.costo + Aporte.costo, Paso.fijo + Aporte.fijo));
    };
    // Each candidate found with the highest ratio its bounds allow.
    std::vector<std::pair<double, TNodoArbol*>> hallados;
    std::vector<TPaso> pila;
    for (const auto& fuente : raiz_->GetHijos())
        for (const TMinimoCandidato& m : fuente->GetMinimos()) {
            if (TNodoArbol::Relacion(m, m.Cota(m.costo, m.fijo)) < umbral) continue;
            // The descent starts at the source with zero sums, and each step down adds what that
            // child's own pipe contributes, so a node's bound needs no climb back to the source.
            pila.assign(1, {fuente.get(), 0.0, 0.0});
            while (!pila.empty()) {
                const TPaso paso = pila.back();
                pila.pop_back();
                for (TNodoArbol* c : paso.nodo->GetCandidatos())
                    if (const TMinimoCandidato* aporte = c->Aporte(m)) {
                        const double cota = Cota(m, paso, *aporte);
                        // The negated comparison keeps a candidate whose bound is NaN, so that it
                        // is weighed instead of lost.
                        if (!(cota < umbral)) hallados.emplace_back(cota, c);
                    }
                for (const auto& h : paso.nodo->GetHijos())
                    if (const TMinimoCandidato* aporte = h->Aporte(m); aporte && !(Cota(m, paso, *aporte) < umbral))
                        pila.push_back({h.get(), paso.costo + aporte->incremento, paso.fijo + aporte->incrementoFijo});
            }
        }
    return Pesar(std::move(hallados), podar, holgura);
}

TNodoArbol* TArbol::MejorDe(const std::vector<TNodoArbol*>& EnOrden) {
    TNodoArbol* mejor = nullptr;
    double relacion = 0;
    for (TNodoArbol* candidato : EnOrden) {
        const double r = candidato->GetRelacion();
        if (EsInfinito(r)) return candidato;
        // The strict comparison keeps the earlier of equal ratios: 2, 5, 5 gives the second
        // candidate. An infinite ratio ends the search at once, so the order of the input matters.
        if (!mejor || r > relacion) {
            mejor = candidato;
            relacion = r;
        }
    }
    return mejor;
}

std::vector<TArbol::TParLazo> TArbol::ParesLazo() const {
    std::vector<TParLazo> pares;
    std::map<std::string, std::size_t> posicion;
    for (std::size_t p = 0; p < frontera_.size(); ++p)
        if (!frontera_[p]->EsFuente()) posicion.emplace(frontera_[p]->GetID(), p);
    for (std::size_t p = 0; p < frontera_.size(); ++p) {
        TNodoArbol& i = *frontera_[p];
        if (i.EsFuente()) continue;
        TNodo* ni = &Nodo(i.GetID());
        std::vector<std::size_t> siguientes;
        for (TItem* item : RedAuxiliar::Elementos(*ni->GetUnionesVecinas())) {
            const auto it = posicion.find(item->GetID());
            // Only later positions are taken, so a pair appears once. With leaves A, B and C at 0,
            // 1 and 2 and pipes A-C and B-C, A and B each give one pair and C gives none.
            if (it != posicion.end() && it->second > p) siguientes.push_back(it->second);
        }
        std::sort(siguientes.begin(), siguientes.end());
        siguientes.erase(std::unique(siguientes.begin(), siguientes.end()), siguientes.end());
        for (std::size_t q : siguientes) {
            TNodoArbol& j = *frontera_[q];
            TNodo* nj = &Nodo(j.GetID());
            if (TArco* arco = red_.GetArcoEntreUniones(ni, nj)) pares.push_back({&i, &j, ni, nj, arco});
        }
    }
    return pares;
}

TArbol::TLazos TArbol::CandidatosLazo(const std::vector<TParLazo>& Pares) const {
    TLazos lazos;
    std::vector<TNodoArbol*> padres;
    for (const TParLazo& par : Pares) {
        if (par.arco->GetMarcado()) continue;
        // Either leaf may take the other as its child, so a pair yields two candidates over the
        // same pipe. Joining one makes the other invalid, which porArco lets CerrarLazo find.
        for (auto [nodo, padre] : {std::pair{par.nj, par.i}, std::pair{par.ni, par.j}}) {
            const std::size_t k = lazos.candidatos.size();
            lazos.candidatos.push_back(CrearNodo(*nodo, *padre, *par.arco));
            TNodoArbol& candidato = *lazos.candidatos.back().nodo;
            padre->AgregarCandidato(candidato);
            padres.push_back(padre);
            // Places are stored as indices because the candidate vector may reallocate as it
            // grows; the node's address stays fixed and can serve as a key.
            lazos.orden[&candidato] = k;
            lazos.porID[nodo->GetID()].push_back(k);
            lazos.porArco[par.arco].push_back(k);
        }
    }
    TNodoArbol::ActualizarMinimos(padres);
    return lazos;
}

bool TArbol::CerrarLazo(TLazos& Lazos) {
    std::vector<TNodoArbol*> aspirantes = Aspirantes();
    if (aspirantes.empty()) return false;
    // The lookup with at() relies on growth having withdrawn its own candidates, so that what
    // Aspirantes finds here comes from Lazos. The sort restores pair order, which settles ties in
    // MejorDe.
    std::sort(aspirantes.begin(), aspirantes.end(),
              [&](const TNodoArbol* a, const TNodoArbol* b) { return Lazos.orden.at(a) < Lazos.orden.at(b); });
    const std::string id = MejorDe(aspirantes)->GetID();
    std::vector<TNodoArbol*> cambiados;
    std::vector<const TArco*> unidos;
    // The best candidate only picks the junction; its other free candidates are joined as well,
    // each as a separate node under its own leaf. A null node marks a candidate already used or
    // discarded.
    for (std::size_t k : Lazos.porID.at(id)) {
        TCandidato& candidato = Lazos.candidatos[k];
        if (!candidato.nodo) continue;
        candidato.nodo->GetPadre()->QuitarCandidato(*candidato.nodo);
        unidos.push_back(candidato.arco);
        cambiados.push_back(&Unir(std::move(candidato), true));
    }
    for (const TArco* arco : CerrarVecinos(id)) unidos.push_back(arco);
    // The candidates of the pipes just joined are no longer free.
    for (const TArco* arco : unidos) {
        const auto it = Lazos.porArco.find(arco);
        if (it == Lazos.porArco.end()) continue;
        for (std::size_t k : it->second) {
            TCandidato& candidato = Lazos.candidatos[k];
            if (!candidato.nodo) continue;
            TNodoArbol* padre = candidato.nodo->GetPadre();
            // Withdrawn before the reset destroys the node, otherwise the parent would keep a
            // dangling pointer to it. The parent joins the changed nodes because its minima may
            // have come from this candidate.
            padre->QuitarCandidato(*candidato.nodo);
            cambiados.push_back(padre);
            candidato.nodo.reset();
        }
    }
    TNodoArbol::ActualizarMinimos(cambiados);
    return true;
}

std::vector<const TArco*> TArbol::CerrarVecinos(const std::string& ID) {
    std::vector<const TArco*> unidos;
    TNodo* elegido = &Nodo(ID);
    for (TItem* item : RedAuxiliar::Elementos(*elegido->GetUnionesVecinas())) {
        if (!dynamic_cast<TNodo*>(item)) continue;
        TArco* arco = red_.GetTuboEntreUniones(elegido, static_cast<TUnion*>(item));
        if (arco->GetMarcado()) continue;
        // The neighbour may stand several times in the tree, and Buscar picks its first node in
        // depth-first order. The flow is not propagated for these attachments.
        Unir(CrearNodo(*elegido, Buscar(item->GetID()), *arco), false);
        unidos.push_back(arco);
    }
    return unidos;
}

TNodoArbol& TArbol::Buscar(const std::string& ID) const {
    const auto it = porID_.find(ID);
    Verificar(it != porID_.end(), "Assertion failure");
    const auto& nodos = it->second;
    return **std::min_element(nodos.begin(), nodos.end(),
                              [](const TNodoArbol* a, const TNodoArbol* b) { return Clave(*a) < Clave(*b); });
}

std::vector<TNodoArbol*> TArbol::Hojas() const {
    std::vector<TNodoArbol*> hojas;
    Recorrer(*raiz_, [&](TNodoArbol& n) {
        // A source that fed no junction also counts as a leaf; IniciarHoja later ignores it.
        if (n.GetHijos().empty() && &n != raiz_.get()) hojas.push_back(&n);
        return true;
    });
    return hojas;
}

void TArbol::CalcularLGHIdeal(bool PresionMayor, double Flecha, double PresionMinima, double Factor) {
    for (TNodoArbol* hoja : frontera_) IniciarHoja(*hoja, Flecha, PresionMinima, PresionMayor, Factor);
    std::map<std::string, double> cargas;
    Recorrer(*raiz_, [&](TNodoArbol& n) {
        // A junction repeated by loop closing has several heads, and emplace keeps the first one
        // met in depth-first order. Junctions absent from the tree are refused below.
        cargas.emplace(n.GetID(), n.GetLGH());
        return true;
    });
    for (TItem* item : RedAuxiliar::Elementos(red_.GetListaNodos())) {
        const auto it = cargas.find(item->GetID());
        Verificar(it != cargas.end(), "Assertion failure");
        static_cast<TNodo*>(item)->SetValor("LGH_Ideal", it->second);
    }
}

void TArbol::IniciarHoja(TNodoArbol& Hoja, double Flecha, double PresionMinima, bool PresionMayor, double Factor) {
    if (Hoja.EsFuente()) return;
    // A leaf needs just the minimum pressure over its level. It must be flagged as computed before
    // the climb, because CalcularNodo tests that flag on the children of its parent.
    Hoja.SetLGH(Hoja.GetZ() + PresionMinima);
    Hoja.SetCalculado(true);
    Hoja.SetFlecha(Flecha);
    CalcularNodo(*Hoja.GetPadre(), PresionMinima, PresionMayor, Factor);
}

void TArbol::CalcularNodo(TNodoArbol& N, double PresionMinima, bool PresionMayor, double Factor) {
    for (TNodoArbol* n = &N; !n->EsFuente(); n = n->GetPadre()) {
        const auto& hijos = n->GetHijos();
        // The climb stops at a node that still waits for a child; the last child to be computed
        // carries it on. With two leaf children, the first leaf returns here and the second
        // computes the node.
        if (!std::all_of(hijos.begin(), hijos.end(), [](const auto& k) { return k->GetCalculado(); })) return;
        double carga = n->GetZ() + PresionMinima;
        // With level 10, minimum pressure 15 and a child of head 24 over 100 of pipe at a factor
        // of 0.02, the child asks for 26, which exceeds the node's own 25.
        for (const auto& k : hijos) carga = std::max(carga, k->GetLGH() + Factor * k->GetLongitud());
        const double H = n->GetLGHFuente();
        double flecha = std::numeric_limits<double>::infinity();
        for (const auto& k : hijos) {
            // The curve runs from the source's head at distance 0 to the child's head at the
            // child's distance with the child's sag; its height at this node is another lower
            // limit for the head.
            TEcuacionCuadratica curva(k->GetFlecha());
            curva.SetParametros(0, H, k->GetDistancia(), k->GetLGH());
            const double u = curva.Evaluar(n->GetDistancia());
            double w;
            if (PresionMayor)
                w = (-0.25 * k->GetFlecha() * n->GetDistancia()) /
                    (0.25 * k->GetDistancia() - (n->GetDistancia() - k->GetDistancia()) * k->GetFlecha());
            else if (H - u == 0)
                w = k->GetFlecha();
            else
                w = (H - (H - u) / 2 - curva.Evaluar(n->GetDistancia() / 2)) / (H - u);
            carga = std::max(carga, u);
            // The node keeps the highest head but the smallest sag among its children, so the two
            // values may come from different branches.
            flecha = std::min(flecha, w);
        }
        n->SetLGH(carga);
        n->SetCalculado(true);
        n->SetFlecha(flecha);
    }
}
