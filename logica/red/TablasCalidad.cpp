/*
 * Copies the initial quality and reaction values of unions, tanks and pipes into text cells, one
 * list element per row. Each method sizes the matrix first and then walks the list from position
 * 1, so element i lands on row i. The row count comes from the caller and is not compared with the
 * list. The elements are cast without a check, so a list must hold the kind its method expects.
 */
#include "logica/red/TablasCalidad.h"

#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Union.h"

namespace {

void Dimensionar(TMatrizGenerica& Matriz, int Columnas, int Filas) {
    Matriz.SetNumColumnas(Columnas);
    Matriz.SetNumFilas(Filas);
}

}  // namespace

void TTablasCalidad::GetTablaCalidadInicial(TListaGenerica& Uniones, int Filas, TMatrizGenerica& Matriz) {
    Dimensionar(Matriz, 3, Filas);
    for (int i = 1; i <= Uniones.Count(); ++i) {
        const auto* u = static_cast<const TUnion*>(Uniones.MoveTo(i));
        Matriz.SetCelda(0, i, u->GetID());
        Matriz.SetCelda(1, i, FormatearReal(u->GetCloro0()));
        Matriz.SetCelda(2, i, FormatearReal(u->GetEdad0()));
    }
}

void TTablasCalidad::GetTablaCalidadInicialTanques(TListaGenerica& Tanques, int Filas, TMatrizGenerica& Matriz) {
    Dimensionar(Matriz, 6, Filas);
    for (int i = 1; i <= Tanques.Count(); ++i) {
        const auto* t = static_cast<const TTanque*>(Tanques.MoveTo(i));
        Matriz.SetCelda(0, i, t->GetID());
        Matriz.SetCelda(1, i, FormatearReal(t->GetCloro0()));
        Matriz.SetCelda(2, i, FormatearReal(t->GetEdad0()));
        Matriz.SetCelda(3, i, FormatearReal(t->GetKb()));
        Matriz.SetCelda(4, i, t->GetModeloMezcla());
        Matriz.SetCelda(5, i, FormatearReal(t->GetFraccionMezcla()));
    }
}

// Kw comes before Kb here, while GetTablaTubos writes Kb first, so the two tables cannot share
// column offsets.
void TTablasCalidad::GetTablaReaccionTubos(TListaGenerica& Tubos, int Filas, TMatrizGenerica& Matriz) {
    Dimensionar(Matriz, 3, Filas);
    for (int i = 1; i <= Tubos.Count(); ++i) {
        const auto* t = static_cast<const TTubo*>(Tubos.MoveTo(i));
        Matriz.SetCelda(0, i, t->GetID());
        Matriz.SetCelda(1, i, FormatearReal(t->GetKw()));
        Matriz.SetCelda(2, i, FormatearReal(t->GetKb()));
    }
}
