#pragma once
// What the calculators of several pipes share below their windows: the general fields read by
// name, the pipe grid's rows read into per-pipe arrays in SI with each program's messages,
// the answer written back (result pages, message boxes, the default error box) and the
// worked examples with their pipe rows.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "vururedu/HidraUtils.h"
#include "vururedu/ventanas/ReglasCalculadora.h"

namespace vururedu {

// A field as typed and the unit chosen beside it (empty: no unit).
struct TCampoTexto {
    std::string texto;
    std::string unidad;
};

// Reads the field as a number; a text that is not one raises
// prefijo + nombre + separador + the conversion error.
TDato LeerCampoNombrado(std::string_view prefijo, std::string_view nombre, const TCampoTexto& campo,
                        std::string_view separador = "\n");

struct TCondicionCampo {
    bool cumple;
    std::string_view nombre;
    std::string_view mensaje;
};
// Raises prefijo + nombre + line break + mensaje for the first condition that fails.
void ComprobarCampos(std::string_view prefijo, std::initializer_list<TCondicionCampo> condiciones);

// Cell texts of the pipe rows 1..n: filas[i - 1][c - 1] is column c of row i.
using TFilasTuberias = std::vector<std::vector<std::string>>;

// Per-pipe arrays in SI, pipe i at index i - 1.
struct TTuberias {
    EstructuraVector D, L, ks, Km, q;
};

// How a program reads one column of its pipe grid.
struct TColumnaTuberias {
    int columna;                          //!< in the grid, from 1
    std::string nombre;                   //!< in the reading messages
    EstructuraVector TTuberias::*destino;
    std::string unidad;                   //!< empty: dimensionless
    bool salvoUltima = false;             //!< the last pipe reads 0 without looking at its cell
};

// A range check of one value of a pipe: the value must be > 0 (>= 0 when it may be zero); its
// message is antes + the pipe's number + despues.
struct TRangoTuberias {
    EstructuraVector TTuberias::*valor;
    bool admiteCero;
    std::string antes;
    std::string despues;
    bool soloUltima = false;  //!< checks the last pipe only
};

struct TReglasTuberias {
    std::vector<TColumnaTuberias> columnas;  //!< read in this order
    std::vector<TRangoTuberias> rangos;      //!< checked in this order once the row is read
    // Message of a cell that is not a number: pipe, column name, conversion error.
    std::function<std::string(int, const std::string&, const std::string&)> errorLectura;
    // Message of a failed check: column name of the value, the check's text. Unset: the text alone.
    std::function<std::string(const std::string&, const std::string&)> errorRango;
};

// Reads every row (pipe i = row i), each converted to SI by its column's unit; the first cell
// that cannot be read or value out of range raises TCalculoException with the program's text.
TTuberias LeerTuberias(const TFilasTuberias& filas, const TReglasTuberias& reglas);

// Pipe rows of the parallel calculators (columns "Longitud", "Diametro", "Rugosidad",
// "Coef. menores"): "Error al leer datos de la tubería i: " + column + line break + the
// conversion error, "Error en la tubería i" + line break + the check's text.
TReglasTuberias ReglasTuberiasParalelo(const std::string& unidadLongitud, const std::string& unidadDiametro,
                                       const std::string& unidadRugosidad);

// What a calculator of several pipes hands back to its window.
struct TRespuestaTuberias {
    std::vector<std::string> caudales;    //!< results grid, l/s; empty: left as it was
    std::vector<std::string> resultados;  //!< result fields; empty: left as they were
    std::vector<std::string> mensajes;    //!< plain message boxes, in order
    std::string error;                    //!< default error box
    bool paginaTuberias = false;          //!< the pipe page is shown (its data were refused)
};

// Where a stage's failure is told.
enum class TAvisoEtapa {
    Mensaje,  //!< plain message box
    Error,    //!< default error box
};
// Runs one stage of a calculation; a failure is written into the answer as the stage says
// (also showing the pipe page when asked) and false is answered.
bool EjecutarEtapa(TRespuestaTuberias& respuesta, TAvisoEtapa aviso, bool paginaTuberias,
                   const std::function<void()>& etapa);

// Values times 1000, four significant figures: flows (m3/s) in l/s, diameters (m) in mm.
std::vector<std::string> TextosMiles(const std::vector<double>& caudales);

// A worked example of a window with a pipe grid: its fields and its pipe rows (columns 1..);
// the number of pipes is the number of rows.
struct TEjemploTuberias {
    TEjemplo datos;
    TFilasTuberias tuberias;
};

}  // namespace vururedu
