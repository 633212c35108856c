#pragma once
// Text tables of the demand patterns and of the loss curves, the curve rows of the toolkit
// input file, and the assignment of patterns to the junctions of a network.
#include <array>
#include <string>
#include <vector>

class TBomba;
class TCurva;
class TListaGenerica;
class TMatrizGenerica;
class TPatron;
class TValvulaPropositoGeneral;

class TTablasPatron {
public:
    // Columns: 1 multiplier ID, 2 time "hh:mm", 3 value; one row per multiplier.
    static void GetTablaPatron(const TPatron& Patron, TMatrizGenerica& Matriz);
    // Replaces the multipliers by the rows of a table laid out as GetTablaPatron writes it
    // (time in column 2, value in column 3). Every row is read and checked first: a refused
    // row leaves the pattern as it was. Multiplier IDs are "PAT_" + pattern ID + "_MULT_" + n.
    static void SetTablaPatron(TPatron& Patron, TMatrizGenerica& Matriz);
    // Columns: 1 loss coefficient (Y), 2 opening percentage (X); one row per point.
    static void GetTablaCurva(const TCurva& Curva, TMatrizGenerica& Matriz);
    // Points of the toolkit curves: (Q in L/s, head in m).
    using TPuntoCurva = std::array<double, 2>;
    // alpha Q^2 + beta Q + gamma for the flows 0, 0.01, 0.04, 0.08, 0.1 and 0.12 m3/s.
    static std::vector<TPuntoCurva> PuntosCurvaVPG(const TValvulaPropositoGeneral& Valvula);
    // The pump's three points.
    static std::vector<TPuntoCurva> PuntosCurvaBomba(const TBomba& Bomba);
    // Append one row (curve ID, Q, head) per point.
    static void AddCurvaVPG(const std::string& CurvaID, TMatrizGenerica& Matriz, const TValvulaPropositoGeneral& Valvula);
    static void AddCurvaBomba(const std::string& CurvaID, TMatrizGenerica& Matriz, const TBomba& Bomba);
    // Every junction among the unions gets the pattern ID; other unions are not touched.
    static void AsignarPatronANodos(TListaGenerica& Uniones, const std::string& PatronID);
    // True when no junction among the unions has the pattern ID; tanks are not looked at.
    static bool PatronSinUso(TListaGenerica& Uniones, const std::string& PatronID);
};
