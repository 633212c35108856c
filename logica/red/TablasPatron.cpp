/*
 * Turns patterns and curves into text cells and reads an edited pattern table back into its
 * pattern. Pattern and loss-curve tables are sized anew from their source, while the toolkit curve
 * rows are added below what the matrix already holds. For those rows, one method computes the
 * points and a shared helper writes them. The last two methods walk a list of unions and pick out
 * the junctions by a dynamic cast, to set a pattern or to look for one in use.
 */
#include "logica/red/TablasPatron.h"

#include "logica/red/Bomba.h"
#include "logica/red/Curva.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patron.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Shared by GetTablaPatron and SetTablaPatron, so that a table written by the first can be read by
// the second.
constexpr int kColumnaHora = 2;
constexpr int kColumnaValor = 3;

struct TFilaPatron {
    double tiempo;
    double valor;
};

// Appends one row (curve ID, Q, head) per point to the matrix.
void AgregarFilasCurva(const std::string& CurvaID, TMatrizGenerica& Matriz,
                       const std::vector<TTablasPatron::TPuntoCurva>& Puntos) {
    // The old row count is kept before resizing, as the new rows follow it: with 4 rows present, a
    // pump's three points fill rows 5 to 7. The matrix is widened to 3 columns if narrower, never
    // narrowed.
    const int inicio = Matriz.GetNumFilas();
    if (Matriz.GetNumColumnas() < 3) Matriz.SetNumColumnas(3);
    Matriz.SetNumFilas(inicio + static_cast<int>(Puntos.size()));
    int fila = inicio;
    for (const auto& [x, y] : Puntos) {
        ++fila;
        Matriz.SetCelda(1, fila, CurvaID);
        Matriz.SetCelda(2, fila, FormatearReal(x));
        Matriz.SetCelda(3, fila, FormatearReal(y));
    }
}

}  // namespace

void TTablasPatron::GetTablaPatron(const TPatron& Patron, TMatrizGenerica& Matriz) {
    const int n = Patron.GetCount();
    Matriz.SetNumColumnas(3);
    Matriz.SetNumFilas(n);
    for (int i = 1; i <= n; ++i) {
        Matriz.SetCelda(1, i, Patron.GetIDMultiplicador(i));
        Matriz.SetCelda(kColumnaHora, i, Patron.GetHora(i));
        Matriz.SetCelda(kColumnaValor, i, FormatearReal(Patron.GetMultiplicador(i)));
    }
}

void TTablasPatron::SetTablaPatron(TPatron& Patron, TMatrizGenerica& Matriz) {
    std::vector<TFilaPatron> filas;
    int n = 1;
    // n follows the cursor and serves the error messages, so the user sees rows counted from 1.
    for (Matriz.First(); !Matriz.Eof(); Matriz.Next(), ++n) {
        const std::string hora = Matriz.GetCelda(kColumnaHora);
        const std::string valor = Matriz.GetCelda(kColumnaValor);
        if (hora.empty()) throw NalvoError("Debe escribir una hora en la fila " + std::to_string(n));
        if (valor.empty()) throw NalvoError("Debe escribir un multiplicador en la fila " + std::to_string(n));
        filas.push_back({static_cast<double>(TManejoTiempo::GetTimeStringAsInteger(hora)), LeerReal(valor)});
    }
    // The old multipliers are dropped here, after the last row has been read, because a throw in
    // the loop above must not cost the pattern its data.
    Patron.Clear();
    for (std::size_t i = 0; i < filas.size(); ++i)
        Patron.AddMultiplicador("PAT_" + Patron.GetID() + "_MULT_" + std::to_string(i + 1), filas[i].tiempo,
                                filas[i].valor);
}

void TTablasPatron::GetTablaCurva(const TCurva& Curva, TMatrizGenerica& Matriz) {
    const int n = Curva.GetCount();
    Matriz.SetNumColumnas(2);
    Matriz.SetNumFilas(n);
    for (int i = 1; i <= n; ++i) {
        Matriz.SetCelda(1, i, FormatearReal(Curva.GetY(i)));
        Matriz.SetCelda(2, i, FormatearReal(Curva.GetX(i)));
    }
}

std::vector<TTablasPatron::TPuntoCurva> TTablasPatron::PuntosCurvaVPG(const TValvulaPropositoGeneral& Valvula) {
    const double a = Valvula.GetAlpha(), b = Valvula.GetBeta(), c = Valvula.GetGamma();
    std::vector<TPuntoCurva> puntos;
    // The polynomial takes q in m3/s; the factor 1000 applies to the reported flow alone. With
    // alpha 100, beta 0 and gamma 2, q = 0.1 gives the point (100, 3).
    for (double q : {0.0, 0.01, 0.04, 0.08, 0.1, 0.12}) puntos.push_back({q * 1000, a * q * q + b * q + c});
    return puntos;
}

std::vector<TTablasPatron::TPuntoCurva> TTablasPatron::PuntosCurvaBomba(const TBomba& Bomba) {
    return {{Bomba.GetQ1() * 1000, Bomba.GetH1()},
            {Bomba.GetQ2() * 1000, Bomba.GetH2()},
            {Bomba.GetQ3() * 1000, Bomba.GetH3()}};
}

void TTablasPatron::AddCurvaVPG(const std::string& CurvaID, TMatrizGenerica& Matriz,
                                const TValvulaPropositoGeneral& Valvula) {
    AgregarFilasCurva(CurvaID, Matriz, PuntosCurvaVPG(Valvula));
}

void TTablasPatron::AddCurvaBomba(const std::string& CurvaID, TMatrizGenerica& Matriz, const TBomba& Bomba) {
    AgregarFilasCurva(CurvaID, Matriz, PuntosCurvaBomba(Bomba));
}

void TTablasPatron::AsignarPatronANodos(TListaGenerica& Uniones, const std::string& PatronID) {
    for (int i = 1; i <= Uniones.Count(); ++i)
        if (auto* nodo = dynamic_cast<TNodo*>(Uniones.MoveTo(i))) nodo->SetPatron(PatronID);
}

bool TTablasPatron::PatronSinUso(TListaGenerica& Uniones, const std::string& PatronID) {
    for (int i = 1; i <= Uniones.Count(); ++i) {
        const auto* nodo = dynamic_cast<const TNodo*>(Uniones.MoveTo(i));
        // The first match settles the answer; an empty list falls through to true.
        if (nodo && nodo->GetPatron() == PatronID) return false;
    }
    return true;
}
