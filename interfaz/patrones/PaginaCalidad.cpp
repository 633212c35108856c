/*
 * Moves water-quality data between the controller and an editable matrix, one page per element
 * kind. Cargar converts the controller's internal values to display units and keeps both the shown
 * text and the internal number of each cell in cargadas_. Guardar reads the whole matrix back
 * through LeerFila, which compares each cell with that memory, and only then sets the units and
 * stores the rows through GuardarFila. Cargar must therefore run before Guardar for untouched
 * cells to keep their exact value; without it each cell counts as typed.
 */
#include "interfaz/patrones/PaginaCalidad.h"

#include <algorithm>

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"

namespace {

constexpr double kSegundosHora = 3600;
// Position of "FRACCION" in the tank titles below; it has to move with them, as does
// kColumnaMezcla.
constexpr int kColumnaFraccion = 5;
const char* const kDobleCompartimiento = "DOBLE_COMPARTIMIENTO";

}  // namespace

// Each page keeps a reference to its definition, so the list is a function-local static that
// outlives the pages. The titles after the ID also serve as the variable names passed to the
// controller for units and conversions, so they are more than captions. Tanks have three unit
// columns out of five value columns: the mixing model and the fraction are copied as plain text.
const std::vector<TPaginaCalidad::TDefinicion>& TPaginaCalidad::Definiciones() {
    static const std::vector<TDefinicion> definiciones = {
        {"Embalses", "SGrdEmbalses", "EMBALSE", "BtnEmbalse", {"ID", "CLORO0", "EDAD0"}, 2,
         {{"EditEmbalseConc", "BtnEmbalseConc", "Concentración Inicial (kg/m³)", 1, false},
          {"EditEmbalseEdad", "BtnEmbalseEdad", "Edad Inicial (hr)", 2, true}}},
        {"Nudos", "SGrdNodo", "NODO", "BtnNodo", {"ID", "CLORO0", "EDAD0"}, 2,
         {{"EditNodoConc", "BtnNodoConc", "Concentración Inicial (kg/m³)", 1, false},
          {"EditNodoEdad", "BtnNodoEdad", "Edad Inicial (hr)", 2, true}}},
        {"Tanques", "SGrdTanque", "TANQUE", "BtnTanque", {"ID", "CLORO0", "EDAD0", "Kb", "MEZCLA", "FRACCION"}, 3,
         {{"EditTanqueConc", "BtnTanqueConc", "Concentración Inicial (kg/m³)", 1, false},
          {"EditTanqueEdad", "BtnTanqueEdad", "Edad Inicial (hr)", 2, true},
          {"EditTanqueKb", "BtnTanqueKb", "Reacción Masa Kb (1/d)", 3, false}}},
        {"Tubos", "SGrdTubos", "TUBO", "BtnTubo", {"ID", "Kw", "Kb"}, 2,
         {{"EditTuboKw", "BtnTuboKw", "Reacción de Pared Kw (m/d)", 1, false},
          {"EditTuboKb", "BtnTuboKb", "Reacción de Masa Kb (1/d)", 2, false}}},
    };
    return definiciones;
}

const std::vector<std::string>& TPaginaCalidad::ModelosMezcla() {
    static const std::vector<std::string> modelos = {kDobleCompartimiento, "MEZCLA_COMPLETA", "MEZCLA_FIFO",
                                                     "MEZCLA_LIFO"};
    return modelos;
}

int TPaginaCalidad::NumeroElementos(TControlGUI& Gui) const {
    const std::string tipo = def_.tipo;
    if (tipo == "EMBALSE") return Gui.GetNumeroEmbalses();
    if (tipo == "NODO") return Gui.GetNumeroNodos();
    if (tipo == "TANQUE") return Gui.GetNumeroTanques();
    // Pipes are the remaining kind, reached without a test of their own.
    return Gui.GetNumeroTubos();
}

std::vector<std::string> TPaginaCalidad::Unidades(TControlGUI& Gui) const {
    std::vector<std::string> unidades;
    // Column c lands at index c - 1, the layout Guardar expects in its Unidades argument.
    for (int c = 1; c <= def_.columnasUnidad; ++c) unidades.push_back(Gui.GetUnidadVariable(def_.tipo, Variable(c)));
    return unidades;
}

void TPaginaCalidad::Cargar(TControlGUI& Gui, TMatrizGenerica& Matriz) {
    TMatriz tabla;
    const std::string tipo = def_.tipo;
    if (tipo == "EMBALSE") Gui.GetTablaCalidadInicialEmbalses(tabla);
    else if (tipo == "NODO") Gui.GetTablaCalidadInicialNodos(tabla);
    else if (tipo == "TANQUE") Gui.GetTablaCalidadInicialTanques(tabla);
    else Gui.GetTablaReaccionTubos(tabla);
    // The memory describes one load only; rows of an earlier load would be matched against the
    // wrong cells.
    cargadas_.clear();
    int fila = 1;
    for (tabla.First(); !tabla.Eof(); tabla.Next(), ++fila) {
        TFilaCargada cargada{tabla.GetCelda(0), {}, {}};
        for (int c = 0; c < static_cast<int>(def_.titulos.size()); ++c) {
            std::string texto = tabla.GetCelda(c);
            // For a tank, columns 1 to 3 are converted and 4 and 5 pass through unchanged. A row
            // without an ID is copied raw and remembers no values, so its mostrados stays empty.
            if (c >= 1 && c <= def_.columnasUnidad && !cargada.id.empty()) {
                const double interno = LeerReal(texto);
                texto = FormatearReal(Gui.ConvertirAUnidadActual(def_.tipo, Variable(c), interno));
                cargada.mostrados.push_back(texto);
                cargada.internos.push_back(interno);
            }
            Matriz.SetCelda(c, fila, texto);
        }
        cargadas_.push_back(std::move(cargada));
    }
}

// Reads the matrix's current row; Fila is not used to move there, only to find the same row in
// cargadas_, so the caller must keep both in step. Row 1 matches cargadas_[0], and the ID must
// agree too: a row that now holds another element is read entirely as typed.
TPaginaCalidad::TFilaLeida TPaginaCalidad::LeerFila(TControlGUI&, TMatrizGenerica& Matriz, int Fila) const {
    TFilaLeida leida{Matriz.GetCelda(0), {}, {}, 0};
    const TFilaCargada* cargada =
        Fila <= static_cast<int>(cargadas_.size()) && cargadas_[Fila - 1].id == leida.id ? &cargadas_[Fila - 1] : nullptr;
    // An error raised while reading a cell carries the element's ID, so the user can find the row.
    ConPrefijo("Elemento " + leida.id + ": ", [&] {
        for (int c = 1; c <= def_.columnasUnidad; ++c) {
            const std::string texto = Matriz.GetCelda(c);
            // Text equal to what was shown returns the stored internal number instead of being
            // parsed, so digits lost in formatting survive a save, and the value does not shift if
            // the unit has changed since the load.
            if (cargada && c <= static_cast<int>(cargada->mostrados.size()) && cargada->mostrados[c - 1] == texto)
                leida.valores.push_back({cargada->internos[c - 1], true});
            else
                leida.valores.push_back({LeerReal(texto), false});
        }
        if (std::string(def_.tipo) == "TANQUE") {
            leida.mezcla = Matriz.GetCelda(kColumnaMezcla);
            // The fraction is read only for the two-compartment model; under another model its
            // cell may hold text that is no number, and fraccion stays 0.
            if (leida.mezcla == kDobleCompartimiento) leida.fraccion = LeerReal(Matriz.GetCelda(kColumnaFraccion));
        }
    });
    return leida;
}

double TPaginaCalidad::EnUnidad(TControlGUI& Gui, int Columna, const TValorLeido& Valor) const {
    return Valor.interno ? Gui.ConvertirAUnidadActual(def_.tipo, Variable(Columna), Valor.valor) : Valor.valor;
}

double TPaginaCalidad::Interno(TControlGUI& Gui, int Columna, const TValorLeido& Valor) const {
    return Valor.interno ? Valor.valor : Gui.ConvertirDesdeUnidadActual(def_.tipo, Variable(Columna), Valor.valor);
}

// Stores one row after the units are set, since both conversions use the unit current at the time
// of the call. Reservoir values are passed in the display unit, those of the other kinds in
// internal units.
void TPaginaCalidad::GuardarFila(TControlGUI& Gui, const TFilaLeida& Fila) const {
    const std::string tipo = def_.tipo;
    const auto& v = Fila.valores;
    if (tipo == "EMBALSE") {
        Gui.SetCalidadInicialEmbalse(Fila.id, EnUnidad(Gui, 1, v[0]), EnUnidad(Gui, 2, v[1]));
    } else if (tipo == "NODO") {
        Gui.SetCalidadInicialNodo(Fila.id, Interno(Gui, 1, v[0]), Interno(Gui, 2, v[1]));
    } else if (tipo == "TANQUE") {
        Gui.SetCalidadInicialTanque(Fila.id, Interno(Gui, 1, v[0]), Interno(Gui, 2, v[1]), Interno(Gui, 3, v[2]));
        Gui.SetModeloMezclaTanque(Fila.id, Fila.mezcla);
        if (Fila.mezcla == kDobleCompartimiento) Gui.SetParametroMezclaTanque(Fila.id, Fila.fraccion);
    } else {
        Gui.SetReaccionTubo(Fila.id, Interno(Gui, 1, v[0]), Interno(Gui, 2, v[1]));
    }
}

void TPaginaCalidad::Guardar(TControlGUI& Gui, TMatrizGenerica& Matriz, const std::vector<std::string>& Unidades) {
    std::vector<TFilaLeida> filas;
    int fila = 1;
    // The counter advances for rows with an empty ID as well, although they are skipped, because
    // cargadas_ holds an entry for each loaded row.
    for (Matriz.First(); !Matriz.Eof(); Matriz.Next(), ++fila)
        if (!Matriz.GetCelda(0).empty()) filas.push_back(LeerFila(Gui, Matriz, fila));
    std::vector<int> columnas;
    for (int c = 1; c <= def_.columnasUnidad; ++c) columnas.push_back(c);
    // For pipes the order 1, 2 becomes 2, 1.
    if (std::string(def_.tipo) == "TUBO") std::reverse(columnas.begin(), columnas.end());  // Kb before Kw
    // Typed values are expressed in these units, so they must be current before GuardarFila
    // converts anything. Unidades needs one entry for each unit column.
    for (int c : columnas) Gui.SetUnidadVariable(def_.tipo, Variable(c), Unidades[c - 1]);
    for (const TFilaLeida& f : filas) GuardarFila(Gui, f);
}

// Hours become seconds before the conversion: a typed 2 is converted from 7200, which gives 2
// again if the column shows hours. Without horas the number is taken to be in the column's unit
// already and is only reformatted.
std::string TPaginaCalidad::ValorRelleno(TControlGUI& Gui, const TRelleno& Relleno, const std::string& Texto) const {
    const double valor = LeerReal(Texto);
    if (!Relleno.horas) return FormatearReal(valor);
    return FormatearReal(Gui.ConvertirAUnidadActual(def_.tipo, Variable(Relleno.columna), valor * kSegundosHora));
}
