#pragma once
// Text tables of the water-quality forms: column 0 the element's ID, the values after it in
// internal units and full precision, rows from 1 in the order of the list given.
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/MatrizGenerica.h"

class TTablasCalidad {
public:
    // CLORO0, EDAD0 of reservoirs or junctions.
    static void GetTablaCalidadInicial(TListaGenerica& Uniones, int Filas, TMatrizGenerica& Matriz);
    // CLORO0, EDAD0, Kb, mixing keyword, mixing fraction.
    static void GetTablaCalidadInicialTanques(TListaGenerica& Tanques, int Filas, TMatrizGenerica& Matriz);
    // Kw, Kb.
    static void GetTablaReaccionTubos(TListaGenerica& Tubos, int Filas, TMatrizGenerica& Matriz);
};
