/*
 * Keeps the layout of the diameter grid in one place: row 0 holds the title, so diameter n sits in
 * row n for writer and reader alike. Text is converted and checked here, and a refusal is raised
 * as NalvoError for the calling form to present.
 */
#include "interfaz/diseno/EntradaDiametros.h"

#include <QListWidget>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

int LeerNumeroTubos(const std::string& Texto) {
    int32_t cuenta = 0;
    if (!IntentarLeerEntero(Texto, cuenta)) throw NalvoError("El número de tubos debe ser entero");
    if (cuenta < 1) throw NalvoError("El número de tubos debe ser mayor a 0");
    return cuenta;
}

void ValidarNombreConjunto(const std::string& Nombre) {
    if (Nombre.empty()) throw NalvoError("Debe establecer un nombre para el conjunto");
}

void PrepararGridDiametros(TStringGrid& Grid) {
    Grid.SetColCount(1);
    Grid.SetRowCount(1);
    Grid.SetFixedCols(0);
    Grid.SetFixedRows(1);
    LimpiarGridDiametros(Grid);
}

void LimpiarGridDiametros(TStringGrid& Grid) {
    // Clearing wipes the title as well, so it has to be written again afterwards.
    UtilidadesStringGrid::LimpiarGrilla(Grid);
    Grid.SetCelda(0, 0, "Diámetros");
}

void EscribirDiametros(TStringGrid& Grid, const std::vector<double>& Diametros) {
    // One row more than the diameters, for the title: three diameters give four rows, the last
    // value in row 3.
    Grid.SetRowCount(static_cast<int>(Diametros.size()) + 1);
    for (std::size_t i = 0; i < Diametros.size(); ++i)
        Grid.SetCelda(0, static_cast<int>(i) + 1, FormatearReal(Diametros[i]));
}

std::vector<double> LeerDiametros(const TStringGrid& Grid, int Cuenta) {
    std::vector<double> diametros;
    // Stops at the first bad cell, so the caller gets the complete list or an exception, never a
    // part. The grid must already have Cuenta + 1 rows; a count of 0 gives an empty list.
    for (int fila = 1; fila <= Cuenta; ++fila) {
        double d = 0;
        const std::string celda = "El valor de la celda " + std::to_string(fila);
        if (!IntentarLeerReal(Grid.Celda(0, fila), d)) throw NalvoError(celda + " debe ser numérico");
        if (d <= 0) throw NalvoError(celda + " debe ser mayor a 0");
        diametros.push_back(d);
    }
    return diametros;
}

void LlenarListaConjuntos(QListWidget& Lista) {
    Lista.clear();
    for (const std::string& nombre : TControlGUI::GetInstance().GetConjuntosDiametros())
        Lista.addItem(QString::fromStdString(nombre));
    // Stays last even when there are no sets; it is an action, not a set name.
    Lista.addItem(kAgregarNuevaLista);
}
