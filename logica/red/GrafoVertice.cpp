/*
 * Keeps the pipe vertices in two views, vertices_ and porTubo_, next to a register of pipes made
 * of tubos_, idsTubos_ and the items that itemsTubos_ owns. Adding a vertex updates both parts;
 * taking one out leaves the register alone until DelTubo. The arc search walks the arcs of
 * grafoRed_ and uses the vertices to follow each bend.
 */
#include "logica/red/GrafoVertice.h"

#include <algorithm>

#include "logica/red/RedAuxiliar.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/UtilidadesDistancia.h"

TGrafoVertice::TGrafoVertice(const TListaGenericaFabrica* Fabrica, TGrafo* GrafoRed)
    : TGrafo(Fabrica),
      grafoRed_(GrafoRed),
      vertices_(Fabrica->CrearLista()),
      tubos_(Fabrica->CrearLista()),
      trabajo_(Fabrica->CrearLista()) {}

void TGrafoVertice::AddVertice(TVertice* Vertice) {
    vertices_->Add(Vertice);
    porTubo_[Vertice->GetTuboID()].push_back(Vertice);
    // A pipe stays registered after its last vertex goes, so this also prevents a second item for
    // a pipe that gets vertices again.
    if (TieneVertices(Vertice->GetTuboID())) return;
    itemsTubos_.push_back(std::make_unique<TItem>(Vertice->GetTuboID()));
    tubos_->Add(itemsTubos_.back().get());
    idsTubos_.insert(Vertice->GetTuboID());
}

void TGrafoVertice::DelVertice(const std::string& ID) {
    QuitarVertice(*static_cast<TVertice*>(vertices_->Find(ID)));
}

void TGrafoVertice::QuitarVertice(const TVertice& Vertice) {
    const int posicion = RedAuxiliar::Posicion(*vertices_, &Vertice);
    if (posicion < 0) return;
    vertices_->RemoveAt(posicion);
    const auto tubo = porTubo_.find(Vertice.GetTuboID());
    if (tubo == porTubo_.end()) return;
    std::erase(tubo->second, &Vertice);
    if (tubo->second.empty()) porTubo_.erase(tubo);
}

bool TGrafoVertice::TieneVertices(const std::string& TuboID) const { return idsTubos_.contains(TuboID); }

// The next call overwrites the answer, so a caller that needs the vertices longer has to copy
// them, as PuntoSobreTubo does.
TListaGenerica& TGrafoVertice::GetVerticesTubo(const std::string& TuboID) {
    trabajo_->Clear();
    if (const auto tubo = porTubo_.find(TuboID); tubo != porTubo_.end())
        for (TVertice* vertice : tubo->second) trabajo_->Add(vertice);
    return *trabajo_;
}

void TGrafoVertice::DelTubo(const std::string& TuboID) {
    TItem* item = tubos_->Find(TuboID);
    tubos_->Remove();
    idsTubos_.erase(TuboID);
    // The item is freed last: tubos_ held a plain pointer to it, and TuboID may be a reference to
    // its own text.
    std::erase_if(itemsTubos_, [item](const std::unique_ptr<TItem>& p) { return p.get() == item; });
}

bool TGrafoVertice::PuntoSobreTubo(TArco& Arco, double Px, double Py, double Tolerancia, double DesplX,
                                   double EscalaX, double DesplY, double EscalaY) {
    std::vector<const TUnion*> puntos{Arco.GetUnionIni()};
    if (TieneVertices(Arco.GetID())) {
        TListaGenerica& lista = GetVerticesTubo(Arco.GetID());
        for (int i = 1; i <= lista.Count(); ++i) puntos.push_back(static_cast<const TUnion*>(lista.MoveTo(i)));
    }
    puntos.push_back(Arco.GetUnionFin());
    // Two vertices make four points and three segments; a pipe without vertices is the straight
    // line between its unions. Scaling comes before displacement, so X 100 with scale 2 and
    // displacement 10 is compared at 210.
    for (size_t k = 0; k + 1 < puntos.size(); ++k) {
        const TUnion* a = puntos[k];
        const TUnion* b = puntos[k + 1];
        const double distancia = TUtilidadesDistancia::DistanciaPuntoSegmento(
            a->GetX() * EscalaX + DesplX, a->GetY() * EscalaY + DesplY, b->GetX() * EscalaX + DesplX,
            b->GetY() * EscalaY + DesplY, Px, Py);
        if (distancia <= Tolerancia) return true;
    }
    return false;
}

int TGrafoVertice::BuscarArcoTransformado(bool& SobreUnion, double Px, double Py, double Tolerancia,
                                          double DesplX, double EscalaX, double DesplY, double EscalaY) {
    SobreUnion = false;
    TListaGenerica& arcos = grafoRed_->GetListaArcos();
    for (int i = 1; i <= arcos.Count(); ++i) {
        auto* arco = static_cast<TArco*>(arcos.MoveTo(i));
        if (PuntoSobreTubo(*arco, Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY)) {
            // Asked only once an arc matches, so a point on a union away from the arcs leaves
            // SobreUnion false. The first arc in list order wins, not the nearest.
            SobreUnion = grafoRed_->BuscarUnion(Px, Py, Tolerancia, DesplX, EscalaX, DesplY, EscalaY) != -1;
            return i;
        }
    }
    return -1;
}

int TGrafoVertice::BuscarArco(bool& SobreUnion, double Px, double Py, double Tolerancia) {
    return BuscarArcoTransformado(SobreUnion, Px, Py, Tolerancia, 0, 1, 0, 1);
}
