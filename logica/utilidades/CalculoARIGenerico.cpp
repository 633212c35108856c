/*
 * Computes a union's value from two parallel lists that the union hands over, its neighbours and
 * the arcs to them, paired by position. The value is stored before the mark is set, and the graph
 * walks rely on that mark to know the union is done. Inicializar must run first, since
 * CalcularNoDirigido adds to the value already there.
 */
#include "logica/utilidades/CalculoARIGenerico.h"

#include <cmath>

#include "logica/utilidades/Arco.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Union.h"

namespace {

TUnion& Verificada(TUnion* Union) {
    if (!Union) throw TGrafoException("MyUnion NO es una union válida");
    return *Union;
}

}  // namespace

double TCalculoARIGenerico::Sumar(TListaGenerica& Vecinas, TListaGenerica& Arcos) {
    if (Vecinas.Count() != Arcos.Count()) throw TGrafoException("El numero de Arcos y Uniones debe ser identico");
    double suma = 0;
    for (int i = 1; i <= Vecinas.Count(); ++i) {
        const auto* vecina = static_cast<const TUnion*>(Vecinas.MoveTo(i));
        const auto* arco = static_cast<const TArco*>(Arcos.MoveTo(i));
        // Neighbours worth 100 and 0 over arcs with flows -5 and 2 add up to 105 + 2 = 107.
        suma += vecina->GetValorCalculo() + std::abs(arco->GetCaudalAbsoluto());
    }
    return suma;
}

void TCalculoARIGenerico::CalcularValor(TUnion* Union) {
    TUnion& u = Verificada(Union);
    u.SetValorCalculo(Sumar(*u.GetUnionesAguasArriba(), *u.GetArcosEntrada()));
    u.SetMarcada(true);
}

void TCalculoARIGenerico::CalcularNoDirigido(TUnion* Union) {
    TUnion& u = Verificada(Union);
    u.SetValorCalculo(u.GetValorCalculo() + Sumar(*u.GetUnionesVecinas(), *u.GetArcosAbiertos()));
    u.SetMarcada(true);
}

void TCalculoARIGenerico::Inicializar(TListaGenerica& Fuentes) {
    for (int i = 1; i <= uniones_.Count(); ++i) static_cast<TUnion*>(uniones_.MoveTo(i))->SetValorCalculo(0);
    // Comes second so that the zeroing does not wipe out the sources' 100.
    for (int i = 1; i <= Fuentes.Count(); ++i) static_cast<TUnion*>(Fuentes.MoveTo(i))->SetValorCalculo(100);
}
