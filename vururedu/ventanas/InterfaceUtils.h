#pragma once
// Helpers of the calculator windows: reading a form's number edits by name, finding combo
// items by text, and vectors in the first column of a grid.
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "vururedu/HidraUtils.h"

namespace vururedu {

// One edit of a form: its name and its text.
struct TCampoFormulario {
    std::string nombre;
    std::string texto;
};

struct TLecturaCampos {
    std::vector<double> valores;  // at the positions of the names; 0 where nothing was read
    std::string mensaje;          // description of the first field that is not a number; empty on success
};

// Reads the named fields, visited in the given (creation) order. A field that is not a number
// stops the reading with its description as the message; a field described as "decimales"
// must be an integer, else "Los decimales deben ser un número entero" is raised.
TLecturaCampos LeerCampos(const std::vector<TCampoFormulario>& campos, const std::vector<std::string>& nombres,
                          const std::vector<std::string>& descripciones);

// The same over the single-line edits of a form, in their creation order.
TLecturaCampos LeerCamposFormulario(const QWidget& formulario, const std::vector<std::string>& nombres,
                                    const std::vector<std::string>& descripciones);

// The edits of a form in creation order.
std::vector<TCampoFormulario> CamposFormulario(const QWidget& formulario);

// Position of the first of the first `cuenta` texts equal to the text; -1 when none.
int IndiceCadena(const std::string& texto, const std::vector<std::string>& textos, int cuenta);

int IndiceItemCombo(const QComboBox& combo, const std::string& texto);
// Selects the item; a text the combo does not hold is a programming error (assertion).
void SeleccionarItemCombo(QComboBox& combo, const std::string& texto);

// Column 0 of rows 1..last as numbers; an empty cell gives 0, any other text must be a number.
EstructuraVector LeerVectorGrilla(const QTableWidget& grilla);
// Row count = elements + 1; element k goes to column 0 of row k + 1; row 0 is the header.
void LlenarGrillaVector(const EstructuraVector& vector, QTableWidget& grilla);
// A new tab page of the page control, with its control name.
QWidget& NuevaPagina(QTabWidget& paginas, const char* nombre, const QString& titulo);
// A button with its caption and control name.
QPushButton* NuevoBoton(QWidget& padre, const QString& texto, const char* nombre);

// Button-face background and green text: how every result of the calculators is shown.
void ColorearResultado(QWidget& control);

// Blanks every cell at or below the row and at or right of the column.
void LimpiarGrilla(QTableWidget& grilla, int fila, int columna);

}  // namespace vururedu
