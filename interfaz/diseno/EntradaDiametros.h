#pragma once
// The diameter grid shared by the new-set form and the diameter set frame: a one-column
// string grid with the title "Diámetros" over one row per diameter, and the checks of what
// was typed into it.
#include <string>
#include <vector>

class QListWidget;
class TStringGrid;

// The count of a diameter set: "El número de tubos debe ser entero" or "El número de tubos
// debe ser mayor a 0".
int LeerNumeroTubos(const std::string& Texto);
// Refuses an empty name with "Debe establecer un nombre para el conjunto".
void ValidarNombreConjunto(const std::string& Nombre);

// Makes the grid the diameter grid: one column, no fixed column, the title row fixed.
void PrepararGridDiametros(TStringGrid& Grid);
// Every cell empty, the title written; the size stays.
void LimpiarGridDiametros(TStringGrid& Grid);
// Rows 1 to n: the diameters as decimal texts, the grid sized to them.
void EscribirDiametros(TStringGrid& Grid, const std::vector<double>& Diametros);
// Rows 1 to Cuenta in order; each must be a number above 0: "El valor de la celda " + row +
// " debe ser numérico" / " debe ser mayor a 0".
std::vector<double> LeerDiametros(const TStringGrid& Grid, int Cuenta);

// The names of the design services' sets, then "Agregar Nueva Lista...", in place of the list.
void LlenarListaConjuntos(QListWidget& Lista);
inline constexpr const char* kAgregarNuevaLista = "Agregar Nueva Lista...";
