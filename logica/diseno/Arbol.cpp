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

const std::string kRaiz = "-1";

// Visits the subtree in depth-first pre-order (children in attachment order).
template <class F>
void Recorrer(TNodoArbol& Raiz, F Visitar) {
    std::vector<TNodoArbol*> pila{&Raiz};
    while (!pila.empty()) {
        TNodoArbol* n = pila.back();
        pila.pop_back();
        if (!Visitar(*n)) return;
        const auto& hijos = n->GetHijos();
        for (auto it = hijos.rbegin(); it != hijos.rend(); ++it) pila.push_back(it->get());
    }
}

// Clears the arc marks of the network when the growth ends, also on failure.
class TDesmarcarAlSalir {
public:
    explicit TDesmarcarAlSalir(TGrafo& Grafo) : grafo_(Grafo) { grafo_.DesmarcarArcos(); }
    ~TDesmarcarAlSalir() { grafo_.DesmarcarArcos(); }
    TDesmarcarAlSalir(const TDesmarcarAlSalir&) = delete;
    TDesmarcarAlSalir& operator=(const TDesmarcarAlSalir&) = delete;

private:
    TGrafo& grafo_;
};

bool EsInfinito(double R) { return R == std::numeric_limits<double>::infinity(); }

}  // namespace

TArbol::TArbol(TRed& Red, double PresionMinima, double TerminoPendiente, double ExponentePendiente,
               double ExponenteCaudal, TCalculadorCosto& Calculador)
    : red_(Red), presionMinima_(PresionMinima) {
    coeficientes_.c1 = Calculador.GetCoeficiente1();
    coeficientes_.e1 = Calculador.GetExponente1();
    coeficientes_.exponenteCaudal = ExponenteCaudal;
    coeficientes_.exponentePendiente = ExponentePendiente;
    coeficientes_.terminoPendiente = TerminoPendiente;
    TDatosNodoArbol raiz;
    raiz.id = kRaiz;
    raiz_ = std::make_unique<TNodoArbol>(raiz, coeficientes_, nullptr);
    for (TItem* item : RedAuxiliar::Elementos(Red.GetGrafo().GetListaUniones()))
        uniones_.emplace(item->GetID(), static_cast<TUnion*>(item));
    AgregarFuentes();
}

void TArbol::AgregarFuentes() {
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
    for (TItem* item : RedAuxiliar::Elementos(*Union(ID).GetUnionesVecinas()))
        if (dynamic_cast<TNodo*>(item)) vecinos.push_back(item->GetID());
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
    if (!(longitud > 0))
        throw NalvoError("[TArbol.CrecerArbol] El tubo " + Arco.GetID() + " del árbol tiene longitud " +
                         FormatearReal(longitud) + "; debe ser mayor a 0");
    TDatosNodoArbol datos{J.GetID(), false, longitud, J.GetDemandaBase(), J.GetZ()};
    return {std::make_unique<TNodoArbol>(datos, coeficientes_, &Padre), &Arco, &J};
}

TNodoArbol& TArbol::Unir(TCandidato Candidato, bool Propagar) {
    Candidato.arco->SetMarcado(true);
    TNodoArbol& nodo = Candidato.nodo->GetPadre()->AddHijo(std::move(Candidato.nodo));
    if (Propagar) nodo.PropagarCaudal(nodo.GetDemanda());
    porID_[nodo.GetID()].push_back(&nodo);
    return nodo;
}

std::vector<std::string> TArbol::CrecerArbol(bool CaudalesEmisores) {
    TDesmarcarAlSalir marcas(red_.GetGrafo());
    caudalesEmisores_ = CaudalesEmisores;
    for (const auto& fuente : raiz_->GetHijos()) Ofrecer(*fuente, GetVecinosNodo(fuente->GetID()));
    const std::size_t total = static_cast<std::size_t>(red_.GetCountNodos() + red_.GetCountFuentes());
    while (crecidos_.size() < total) {
        TCandidato* elegido = MejorCandidato();
        if (!elegido)
            throw NalvoError("[TArbol.CrecerArbol] No se pueden unir al árbol los nodos: " + NodosFuera());
        UnirCandidato(*elegido);
    }
    std::erase(frontera_, nullptr);
    std::vector<TCandidato> candidatos = CandidatosLazo(ParesLazo());
    while (CerrarLazo(candidatos)) {
    }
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
    for (const TNodoArbol* n = &N; n->GetPadre(); n = n->GetPadre()) clave.push_back(n->GetPosicion());
    std::reverse(clave.begin(), clave.end());
    return clave;
}

void TArbol::Ofrecer(TNodoArbol& Padre, const std::vector<std::string>& Vecinos) {
    TOferta oferta{&Padre, {}};
    for (const std::string& vecino : Vecinos) {
        if (crecidos_.count(vecino)) continue;
        TNodo* j = &Nodo(vecino);
        TArco* arco = red_.GetArcoEntreUniones(&Union(Padre.GetID()), j);
        Verificar(arco != nullptr, "Assertion failure");
        if (Padre.EsFuente() && !(j->GetZ() + presionMinima_ < Padre.GetLGH())) continue;
        TCandidato candidato{nullptr, arco, j};
        if (static_cast<TTubo*>(arco)->GetLongitud() > 0) candidato = CrearNodo(*j, Padre, *arco);
        if (candidato.nodo && caudalesEmisores_)
            candidato.nodo->SetEmisor(j->GetCoeficienteEmisor(), j->GetExponenteEmisor(), presionMinima_);
        oferta.candidatos.push_back(std::move(candidato));
        ofrecida_[j].push_back(&Padre);
    }
    if (!oferta.candidatos.empty()) ofertaDe_[&Padre] = ofertas_.emplace(Clave(Padre), std::move(oferta)).first;
}

void TArbol::Retirar(const TNodo& Union) {
    const auto it = ofrecida_.find(&Union);
    if (it == ofrecida_.end()) return;
    for (const TNodoArbol* padre : it->second) {
        const auto de = ofertaDe_.find(padre);
        if (de == ofertaDe_.end()) continue;
        auto& candidatos = de->second->second.candidatos;
        std::erase_if(candidatos, [&](const TCandidato& c) { return c.union_ == &Union; });
        if (!candidatos.empty()) continue;
        ofertas_.erase(de->second);
        ofertaDe_.erase(de);
    }
    ofrecida_.erase(it);
}

TArbol::TCandidato* TArbol::MejorCandidato() {
    marcas_.Renovar();
    TCandidato* mejor = nullptr;
    double relacion = 0;
    for (auto& [clave, oferta] : ofertas_) {
        for (TCandidato& candidato : oferta.candidatos) {
            if (!candidato.nodo) CrearNodo(*candidato.union_, *oferta.padre, *candidato.arco);
            const double r = candidato.nodo->CalcularRelacion(marcas_);
            if (EsInfinito(r)) return &candidato;
            if (!mejor || r > relacion) {
                mejor = &candidato;
                relacion = r;
            }
        }
    }
    return mejor;
}

void TArbol::UnirCandidato(TCandidato& Elegido) {
    TNodoArbol* padre = Elegido.nodo->GetPadre();
    const TNodo* union_ = Elegido.union_;
    ramas_.push_back(padre->GetID());
    ramas_.push_back(Elegido.nodo->GetID());
    TNodoArbol& nodo = Unir(std::move(Elegido), true);
    crecidos_[nodo.GetID()] = &nodo;
    Retirar(*union_);
    std::vector<std::string> vecinos = GetVecinosNodo(nodo.GetID());
    std::erase(vecinos, padre->GetID());
    Ofrecer(nodo, vecinos);
    enFrontera_[&nodo] = frontera_.size();
    frontera_.push_back(&nodo);
    if (const auto it = enFrontera_.find(padre); it != enFrontera_.end()) {
        frontera_[it->second] = nullptr;
        enFrontera_.erase(it);
    }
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

std::vector<TArbol::TCandidato> TArbol::CandidatosLazo(const std::vector<TParLazo>& Pares) const {
    std::vector<TCandidato> candidatos;
    for (const TParLazo& par : Pares) {
        if (par.arco->GetMarcado()) continue;
        for (auto [nodo, padre] : {std::pair{par.nj, par.i}, std::pair{par.ni, par.j}})
            candidatos.push_back(CrearNodo(*nodo, *padre, *par.arco));
    }
    return candidatos;
}

bool TArbol::CerrarLazo(std::vector<TCandidato>& Candidatos) {
    std::erase_if(Candidatos, [](const TCandidato& c) { return c.arco->GetMarcado(); });
    if (Candidatos.empty()) return false;
    marcas_.Renovar();
    std::size_t mejor = 0;
    for (std::size_t i = 0; i < Candidatos.size(); ++i) {
        const double r = Candidatos[i].nodo->CalcularRelacion(marcas_);
        if (EsInfinito(r)) {
            mejor = i;
            break;
        }
        if (r > Candidatos[mejor].nodo->GetRelacion()) mejor = i;
    }
    const std::string id = Candidatos[mejor].nodo->GetID();
    for (TCandidato& candidato : Candidatos)
        if (candidato.nodo->GetID() == id) Unir(std::move(candidato), true);
    CerrarVecinos(id);
    return true;
}

void TArbol::CerrarVecinos(const std::string& ID) {
    TNodo* elegido = &Nodo(ID);
    for (TItem* item : RedAuxiliar::Elementos(*elegido->GetUnionesVecinas())) {
        if (!dynamic_cast<TNodo*>(item)) continue;
        TArco* arco = red_.GetTuboEntreUniones(elegido, static_cast<TUnion*>(item));
        if (arco->GetMarcado()) continue;
        Unir(CrearNodo(*elegido, Buscar(item->GetID()), *arco), false);
    }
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
        if (n.GetHijos().empty() && &n != raiz_.get()) hojas.push_back(&n);
        return true;
    });
    return hojas;
}

void TArbol::CalcularLGHIdeal(bool PresionMayor, double Flecha, double PresionMinima, double Factor) {
    for (TNodoArbol* hoja : frontera_) IniciarHoja(*hoja, Flecha, PresionMinima, PresionMayor, Factor);
    std::map<std::string, double> cargas;
    Recorrer(*raiz_, [&](TNodoArbol& n) {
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
    Hoja.SetLGH(Hoja.GetZ() + PresionMinima);
    Hoja.SetCalculado(true);
    Hoja.SetFlecha(Flecha);
    CalcularNodo(*Hoja.GetPadre(), PresionMinima, PresionMayor, Factor);
}

void TArbol::CalcularNodo(TNodoArbol& N, double PresionMinima, bool PresionMayor, double Factor) {
    for (TNodoArbol* n = &N; !n->EsFuente(); n = n->GetPadre()) {
        const auto& hijos = n->GetHijos();
        if (!std::all_of(hijos.begin(), hijos.end(), [](const auto& k) { return k->GetCalculado(); })) return;
        double carga = n->GetZ() + PresionMinima;
        for (const auto& k : hijos) carga = std::max(carga, k->GetLGH() + Factor * k->GetLongitud());
        const double H = n->GetLGHFuente();
        double flecha = std::numeric_limits<double>::infinity();
        for (const auto& k : hijos) {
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
            flecha = std::min(flecha, w);
        }
        n->SetLGH(carga);
        n->SetCalculado(true);
        n->SetFlecha(flecha);
    }
}
