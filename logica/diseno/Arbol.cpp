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
        nodo.SetVecinos(GetVecinosNodo(fuente->GetID()));
        nodo.SetLGH(fuente->GetValor("LGH"));
        crecidos_[nodo.GetID()] = &nodo;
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
    return {std::make_unique<TNodoArbol>(datos, coeficientes_, &Padre), &Arco};
}

TNodoArbol& TArbol::Unir(TCandidato Candidato, bool Propagar) {
    Candidato.arco->SetMarcado(true);
    TNodoArbol& nodo = Candidato.nodo->GetPadre()->AddHijo(std::move(Candidato.nodo));
    if (Propagar) nodo.PropagarCaudal(nodo.GetDemanda());
    return nodo;
}

std::vector<std::string> TArbol::CrecerArbol(bool CaudalesEmisores) {
    TDesmarcarAlSalir marcas(red_.GetGrafo());
    const std::size_t total = static_cast<std::size_t>(red_.GetCountNodos() + red_.GetCountFuentes());
    while (crecidos_.size() < total) {
        BuscarCandidatos(CaudalesEmisores);
        if (candidatos_.empty())
            throw NalvoError("[TArbol.CrecerArbol] No se pueden unir al árbol los nodos: " + NodosFuera());
        UnirMejorCandidato();
    }
    const std::vector<TParLazo> pares = ParesLazo();
    while (BuscarCandidatosLazo(pares)) UnirMejorCandidatoLazo();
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

void TArbol::BuscarCandidatos(bool CaudalesEmisores) {
    candidatos_.clear();
    Recorrer(*raiz_, [&](TNodoArbol& t) {
        // A neighbour once in the tree never is a candidate again.
        std::vector<std::string> vecinos = t.GetVecinos();
        std::erase_if(vecinos, [&](const std::string& v) { return crecidos_.count(v) > 0; });
        if (vecinos.size() != t.GetVecinos().size()) t.SetVecinos(vecinos);
        for (const std::string& vecino : vecinos) {
            TNodo* j = &Nodo(vecino);
            TArco* arco = red_.GetArcoEntreUniones(&Union(t.GetID()), j);
            Verificar(arco != nullptr, "Assertion failure");
            if (t.EsFuente() && !(j->GetZ() + presionMinima_ < t.GetLGH())) continue;
            TCandidato candidato = CrearNodo(*j, t, *arco);
            if (CaudalesEmisores)
                candidato.nodo->SetEmisor(j->GetCoeficienteEmisor(), j->GetExponenteEmisor(), presionMinima_);
            const bool infinito = EsInfinito(candidato.nodo->CalcularRelacion());
            candidatos_.push_back(std::move(candidato));
            if (infinito) return false;
        }
        return true;
    });
}

std::size_t TArbol::MejorCandidato() const {
    std::size_t mejor = 0;
    for (std::size_t i = 0; i < candidatos_.size(); ++i) {
        const double r = candidatos_[i].nodo->GetRelacion();
        if (EsInfinito(r)) return i;
        if (r > candidatos_[mejor].nodo->GetRelacion()) mejor = i;
    }
    return mejor;
}

void TArbol::UnirMejorCandidato() {
    TCandidato elegido = std::move(candidatos_[MejorCandidato()]);
    candidatos_.clear();
    TNodoArbol* padre = elegido.nodo->GetPadre();
    ramas_.push_back(padre->GetID());
    ramas_.push_back(elegido.nodo->GetID());
    TNodoArbol& nodo = Unir(std::move(elegido), true);
    std::vector<std::string> vecinos = GetVecinosNodo(nodo.GetID());
    std::erase(vecinos, padre->GetID());
    nodo.SetVecinos(std::move(vecinos));
    crecidos_[nodo.GetID()] = &nodo;
    const auto mismoID = [&](const TNodoArbol* n) { return n->GetID() == nodo.GetID(); };
    if (std::none_of(frontera_.begin(), frontera_.end(), mismoID)) frontera_.push_back(&nodo);
    std::erase(frontera_, padre);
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

bool TArbol::BuscarCandidatosLazo(const std::vector<TParLazo>& Pares) {
    candidatos_.clear();
    for (const TParLazo& par : Pares) {
        if (par.arco->GetMarcado()) continue;
        for (auto [nodo, padre] : {std::pair{par.nj, par.i}, std::pair{par.ni, par.j}}) {
            TCandidato candidato = CrearNodo(*nodo, *padre, *par.arco);
            candidato.nodo->CalcularRelacion();
            candidatos_.push_back(std::move(candidato));
        }
    }
    return !candidatos_.empty();
}

void TArbol::UnirMejorCandidatoLazo() {
    const std::string id = candidatos_[MejorCandidato()].nodo->GetID();
    for (TCandidato& candidato : candidatos_)
        if (candidato.nodo->GetID() == id) Unir(std::move(candidato), true);
    candidatos_.clear();
    CerrarVecinos(id);
}

void TArbol::CerrarVecinos(const std::string& ID) {
    TNodo* elegido = &Nodo(ID);
    for (TItem* item : RedAuxiliar::Elementos(*elegido->GetUnionesVecinas())) {
        if (!dynamic_cast<TNodo*>(item)) continue;
        TArco* arco = red_.GetTuboEntreUniones(elegido, static_cast<TUnion*>(item));
        if (arco->GetMarcado()) continue;
        TNodoArbol* padre = Buscar(item->GetID());
        Verificar(padre != nullptr, "Assertion failure");
        Unir(CrearNodo(*elegido, *padre, *arco), false);
    }
}

TNodoArbol* TArbol::Buscar(const std::string& ID) const {
    TNodoArbol* encontrado = nullptr;
    Recorrer(*raiz_, [&](TNodoArbol& n) {
        if (n.GetID() == ID) encontrado = &n;
        return encontrado == nullptr;
    });
    return encontrado;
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
