/*
 * Copies the state of a pipe or a pump into plain values when the snapshot is built, so later
 * changes to the element do not reach it. Grupos stays empty here.
 */
#include "logica/control/TuboVO_Item.h"

#include "logica/red/Bomba.h"
#include "logica/red/Tubo.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/Union.h"

// The end nodes are kept by ID, and both must be set, since each is dereferenced.
TDatosTuboVO::TDatosTuboVO(const TTubo& Tubo)
    : NodoInicial(Tubo.GetUnionIni()->GetID()),
      NodoFinal(Tubo.GetUnionFin()->GetID()),
      Diametro(Tubo.GetDiametro()),
      Longitud(Tubo.GetLongitud()),
      Rugosidad(Tubo.GetRugosidad()),
      CoefMenores(Tubo.GetCoefMenores()),
      Abierto(Tubo.GetAbierto()) {}

TTuboVO_Item::TTuboVO_Item(TTubo& Tubo)
    : TElementoVO(Tubo.GetID()), Datos(Tubo), Kb(Tubo.GetKb()), Kw(Tubo.GetKw()) {
    TListaGenerica& vertices = Tubo.GetVertices();
    // List positions count from 1, and the copy keeps the list's order, which gives the pipe its
    // path.
    for (int i = 1; i <= vertices.Count(); ++i) {
        const auto* v = static_cast<const TVertice*>(vertices.MoveTo(i));
        Vertices.push_back({v->GetID(), v->GetX(), v->GetY(), v->GetZ()});
    }
}

TBombaVO_Item::TBombaVO_Item(const TBomba& Bomba)
    : TElementoVO(Bomba.GetID()),
      H1(Bomba.GetH1()),
      H2(Bomba.GetH2()),
      H3(Bomba.GetH3()),
      Q1(Bomba.GetQ1()),
      Q2(Bomba.GetQ2()),
      Q3(Bomba.GetQ3()) {}
