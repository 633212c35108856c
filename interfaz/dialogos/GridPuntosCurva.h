#pragma once
// The point grid of the curve forms: a fixed title row ("COEF_MENORES", "% APERTURA") above one
// row per point, and the rows read back for storing.
#include <vector>

#include "interfaz/dialogos/PuntosCurva.h"

class TStringGrid;

// 2 columns, 2 rows, row 0 fixed and titled, row 1 empty.
void ReiniciarGridCurva(TStringGrid& Grid);
void TitularGridCurva(TStringGrid& Grid);
// One more row at the end.
void AgregarFilaCurva(TStringGrid& Grid);
// With 3 rows or more the last row is emptied and removed; else nothing.
void QuitarFilaCurva(TStringGrid& Grid);
// Rows from 1 to the last.
std::vector<TFilaCurva> FilasGridCurva(const TStringGrid& Grid);
