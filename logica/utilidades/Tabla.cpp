/*
 * Holds a table of text cells by columns, and reads, writes, filters and edits it by rows.
 * columnas_[0] is an extra column ahead of the data, so data columns are numbered from 1, as rows
 * are. The reading constructor takes a label, a header and then lines for LeerFila until the
 * closing label; SaveToFile writes that same layout once VerificarEscribible has accepted the
 * table. Row selections go through LeerCondiciones, which resolves column names and operators
 * once, and Cumple, which tests one row against the result.
 */
#include "logica/utilidades/Tabla.h"

#include <algorithm>
#include <utility>

#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"
#include "logica/utilidades/Tokenizer.h"

namespace {

// Where the next separator character is in a text, npos when none; a single one, as the TAB of
// the text store, is looked for with the library's search.
class TSeparadores {
public:
    explicit TSeparadores(std::string_view Separador) : separador_(Separador), separa_(Separador) {}
    size_t Siguiente(std::string_view Texto, size_t Desde) const {
        if (separador_.size() == 1) return Texto.find(separador_[0], Desde);
        for (size_t i = Desde; i < Texto.size(); ++i)
            if (separa_.Tiene(Texto[i])) return i;
        return std::string_view::npos;
    }

private:
    // A view, so the separator text must outlive this object; RecorrerCampos keeps the object only
    // for the length of its call.
    std::string_view separador_;
    StringUtils::TConjuntoCaracteres separa_;
};

// Campo with each field of a text split at every separator character, in order: separators + 1
// fields, empty ones kept.
template <class F>
void RecorrerCampos(std::string_view Texto, std::string_view Separador, F&& Campo) {
    const TSeparadores separadores(Separador);
    size_t inicio = 0;
    for (size_t i; (i = separadores.Siguiente(Texto, inicio)) != std::string_view::npos; inicio = i + 1)
        Campo(Texto.substr(inicio, i - inicio));
    // The rest after the last separator is a field even when empty: with ';', "a;;b" gives three
    // fields, "a;" two and an empty text one.
    Campo(Texto.substr(inicio));
}

size_t ContarCampos(std::string_view Texto, std::string_view Separador) {
    size_t campos = 0;
    RecorrerCampos(Texto, Separador, [&](std::string_view) { ++campos; });
    return campos;
}

std::vector<std::string> PartirCampos(std::string_view Texto, std::string_view Separador) {
    std::vector<std::string> campos;
    // Counting first costs a second pass over the text but lets the vector allocate once.
    campos.reserve(ContarCampos(Texto, Separador));
    RecorrerCampos(Texto, Separador, [&](std::string_view c) { campos.emplace_back(c); });
    return campos;
}

std::vector<std::string> Tokens(std::string_view Texto, std::string_view Separador) {
    return TTokenizer(Texto, Separador, false).GetTokens();
}

// What a cell must not hold for its row line to read as that row.
constexpr StringUtils::TConjuntoCaracteres kNoLlanos("\t\r\n[]");

bool TieneControlDeLinea(const std::string& Texto) { return StringUtils::kControlesLinea.EnAlguno(Texto); }

}  // namespace

TTabla::TTabla(std::string Nombre) : nombre_(std::move(Nombre)) { columnas_.emplace_back("0"); }

TTabla::TTabla(TArchivoTextoLectura& Lector, std::string_view Separador) {
    nombre_ = StringUtils::GetLabel(Lector.LeerLinea("la etiqueta de la tabla"), '[', ']');
    columnas_.emplace_back("0");
    // The header must be read after the label, both because of the line order and because its
    // error text uses nombre_.
    const std::string encabezado = StringUtils::GetLabel(Lector.LeerLinea("el encabezado de la tabla " + nombre_), '<', '>');
    const TTokenizer nombres(encabezado, Separador, true);
    for (const auto& nombre : nombres.GetTokens()) AddColumna(nombre);
    // No cell holds a bracket, so the rows are the lines before the closing label.
    const size_t filas = Lector.LineasAntesDe('[');
    for (TColumna& columna : columnas_) columna.Reservar(filas);

    // For a table named Nudos the rows end at the line [FIN Nudos].
    const std::string cierre = "FIN " + nombre_;
    for (;;) {
        // Running out of lines before the closing label is an error, so a truncated file is not
        // taken for a shorter table.
        if (Lector.Eof())
            throw NalvoError("[TTabla.LoadFromFile]Falta la línea [" + cierre + "] de la tabla " + nombre_ +
                             " en el archivo \"" + Lector.GetNombre().string() + "\"");
        const std::string_view linea = Lector.LeerLinea();
        try {
            // Only a line with a bracket can be a label, closing or damaged.
            const bool etiqueta =
                linea.find('[') != std::string_view::npos || linea.find(']') != std::string_view::npos;
            // A well-formed label other than the closing one falls through and is read as a row.
            // GetLabel throws on damaged brackets, and the catch below adds the quoted line to the
            // message.
            if (etiqueta && StringUtils::GetLabel(linea, '[', ']') == cierre) return;
            LeerFila(linea, Separador);
        } catch (const std::exception& e) {
            throw NalvoError("[TTabla.LoadFromFile]" + std::string(e.what()) + "\n\r" + "Line: " + StringUtils::CitarTexto(linea));
        }
    }
}

// Tries an exact split first, and goes to the tokenizer only when that gives more fields than
// there are columns. With three columns, a line of two fields gets an empty third cell, and an
// empty line gives a row of empty cells. A line that is still too long is refused before any
// column has changed.
void TTabla::LeerFila(std::string_view Linea, std::string_view Separador) {
    const int campos = static_cast<int>(ContarCampos(Linea, Separador));
    if (campos <= GetNumColumnas()) {
        // Each cell straight into its column; missing trailing cells are empty.
        columnas_[0].AgregarCelda({});
        int k = 0;
        // k is raised before use, so column 0 is skipped, and it ends as the number of cells
        // filled, from which the next loop goes on.
        RecorrerCampos(Linea, Separador, [&](std::string_view c) { columnas_[++k].AgregarCelda(c); });
        while (k < GetNumColumnas()) columnas_[++k].AgregarCelda({});
        return;
    }
    // Files written by older tools may separate cells with more than one TAB.
    auto celdas = TTokenizer(Linea, Separador, true).GetTokens();
    if (static_cast<int>(celdas.size()) > GetNumColumnas())
        throw NalvoError("No se pudo leer la fila " + StringUtils::CitarTexto(Linea));
    AgregarFila(std::move(celdas));
}

// Makes Celdas fit the columns: a short row is filled with empty cells and the surplus of a long
// one is dropped. LeerFila relies on the filling; InsertRow refuses short rows beforehand.
void TTabla::AgregarFila(std::vector<std::string> Celdas) {
    // Without data columns no row is added, or column 0 would count rows that hold nothing.
    if (GetNumColumnas() == 0) return;
    Celdas.resize(static_cast<size_t>(GetNumColumnas()));
    columnas_[0].AddRow("");
    for (int k = 1; k <= GetNumColumnas(); ++k) columnas_[k].AddRow(std::move(Celdas[k - 1]));
}

// Only too few cells are an error, reported as the tokenizer's out-of-range failure. Extra cells
// pass, and the callers leave them unused.
void TTabla::VerificarCeldas(size_t N) const {
    const int n = static_cast<int>(N);
    if (n < GetNumColumnas()) throw TokenizerException(TTokenizer::MensajeFueraDeRango(n, n));
}

void TTabla::InsertRow(std::string_view Fila, std::string_view Separador) {
    auto celdas = PartirCampos(Fila, Separador);
    VerificarCeldas(celdas.size());
    AgregarFila(std::move(celdas));
}

void TTabla::InsertarValores(std::vector<std::string> Celdas) {
    VerificarCeldas(Celdas.size());
    if (GetNumColumnas() == 0) return;
    columnas_[0].AddRow("");
    for (int k = 1; k <= GetNumColumnas(); ++k) columnas_[k].AddRow(std::move(Celdas[static_cast<size_t>(k - 1)]));
}

// Columnas[k - 1] is the column of Origen that feeds column k here: with {3, 1}, column 1 receives
// Origen's column 3 and column 2 its column 1. All the indices are checked before any column
// grows, so a bad one leaves both tables as they were.
void TTabla::AnexarFilas(TTabla& Origen, const std::vector<int>& Columnas) {
    VerificarCeldas(Columnas.size());
    for (int c : Columnas) Origen.VerificarColumna(c, 0);
    if (GetNumColumnas() == 0) return;
    // Column 0 only grows by the number of new rows; nothing is taken from Origen for it.
    columnas_[0].SetCount(columnas_[0].GetCount() + Origen.GetNumFilas());
    for (int k = 1; k <= GetNumColumnas(); ++k)
        columnas_[k].Anexar(Origen.columnas_[static_cast<size_t>(Columnas[static_cast<size_t>(k - 1)])]);
}

// Names are joined with a TAB whatever separator the table was read with, and column 0 is left
// out.
std::string TTabla::EscribirEncabezado() const {
    std::string linea = "<";
    for (int c = 1; c <= GetNumColumnas(); ++c) {
        if (c > 1) linea += '\t';
        linea += columnas_[c].GetNombre();
    }
    return linea + ">";
}

void TTabla::EscribirFila(int F, std::string& Linea) const {
    // The string is emptied but passed in by the caller, so a loop over the rows can reuse its
    // memory.
    Linea.clear();
    for (int c = 1; c <= GetNumColumnas(); ++c) {
        if (c > 1) Linea += '\t';
        Linea += columnas_[c].Celda(F);
    }
}

// Finds the rows that need a closer look before saving, those with a TAB, CR, LF or bracket in
// some cell. Each row appears once, in ascending order, since the search leaves a row at its first
// such cell.
std::vector<int> TTabla::FilasNoLlanas() const {
    std::vector<int> filas;
    for (int f = 1; f <= GetNumFilas(); ++f)
        for (int c = 1; c <= GetNumColumnas(); ++c)
            if (kNoLlanos.EnAlguno(columnas_[c].Celda(f))) {
                filas.push_back(f);
                break;
            }
    return filas;
}

// Refuses a table whose text would not read back as the same table. Cells are checked only in the
// rows of NoLlanas, so the list must match the present contents: a cell changed after
// FilasNoLlanas ran could go unchecked.
void TTabla::VerificarEscribible(const std::vector<int>& NoLlanas) const {
    const std::string prefijo = "[TTabla.SaveToFile] Tabla " + nombre_ + ": ";
    if (nombre_.find_first_of("[]\r\n") != std::string::npos)
        throw NalvoError(prefijo + "el nombre de la tabla no puede contener corchetes ni saltos de línea");
    for (int c = 1; c <= GetNumColumnas(); ++c) {
        const std::string& nombre = columnas_[c].GetNombre();
        // An angle bracket in a name would damage the header label, and a TAB or line break would
        // split the header in the wrong place.
        if (nombre.empty() || TieneControlDeLinea(nombre) || nombre.find_first_of("<>") != std::string::npos)
            throw NalvoError(prefijo + "el nombre de la columna " + std::to_string(c) + " (\"" + nombre +
                             "\") no se puede escribir");
    }
    const std::string cierre = "FIN " + nombre_;
    std::string linea;
    for (int f : NoLlanas) {
        for (int c = 1; c <= GetNumColumnas(); ++c)
            if (TieneControlDeLinea(GetCelda(c, f)))
                throw NalvoError(prefijo + "la celda de la fila " + std::to_string(f) + ", columna " +
                                 columnas_[c].GetNombre() + " contiene un tabulador o un salto de línea");
        EscribirFila(f, linea);
        // Any ']' rules the row out. What is left can hold only '[', and GetLabel then returns
        // everything after it: "a[1" gives "1" and is accepted, while "[FIN Nudos" in table Nudos
        // gives the closing text and is refused.
        bool legible = linea.find(']') == std::string::npos;
        if (legible) {
            try {
                legible = StringUtils::GetLabel(linea, '[', ']') != cierre;
            } catch (const NalvoError&) {
                // A second '[' makes GetLabel throw, as it would when the line is read back.
                legible = false;
            }
        }
        if (!legible)
            throw NalvoError(prefijo + "la fila " + std::to_string(f) + " se leería como etiqueta: " + StringUtils::CitarTexto(linea));
    }
}

void TTabla::SaveToFile(TArchivoTextoEscritura& Escritor) const { SaveToFile(Escritor, FilasNoLlanas()); }

void TTabla::SaveToFile(TArchivoTextoEscritura& Escritor, const std::vector<int>& NoLlanas) const {
    // Runs before the first line is written, so a refused table adds nothing to the output.
    VerificarEscribible(NoLlanas);
    Escritor.EscribirLinea("[" + nombre_ + "]");
    Escritor.EscribirLinea(EscribirEncabezado());
    std::string linea;
    for (int f = 1; f <= GetNumFilas(); ++f) {
        EscribirFila(f, linea);
        Escritor.EscribirLinea(linea);
    }
    Escritor.EscribirLinea("[FIN " + nombre_ + "]");
}

size_t TTabla::BytesTexto() const {
    // Labels, brackets and line ends; then every cell with the TAB or the line end after it.
    size_t bytes = 2 * nombre_.size() + 20;
    for (int c = 1; c <= GetNumColumnas(); ++c) {
        bytes += columnas_[c].GetNombre().size() + 1;
        for (int f = 1; f <= GetNumFilas(); ++f) bytes += columnas_[c].Celda(f).size() + 2;
    }
    return bytes;
}

void TTabla::FaltaColumna(int I) const {
    throw NalvoError("La columna " + std::to_string(I) + " no existe en la tabla " + nombre_);
}

// Searches from the end, so of several columns with the same name the last one is found. Column 0
// is not searched.
int TTabla::GetIndiceColumna(std::string_view Nombre) const {
    for (int c = GetNumColumnas(); c >= 1; --c)
        if (columnas_[c].GetNombre() == Nombre) return c;
    return -1;
}

void TTabla::AddColumna(std::string Nombre) { columnas_.emplace_back(std::move(Nombre)); }

// The last column takes the place of the deleted one instead of the others shifting: deleting 2
// from A, B, C, D leaves A, D, C. An index kept for the last column is therefore no longer good.
void TTabla::DeleteColumna(int I) {
    VerificarColumna(I, 1);
    columnas_[static_cast<size_t>(I)] = std::move(columnas_.back());
    columnas_.pop_back();
}

void TTabla::EliminarFila(int I) {
    // A column added after the rows may be shorter: check every column before changing any.
    for (const auto& columna : columnas_)
        TColumna::VerificarBorrado(I, columna.GetCount());
    for (auto& columna : columnas_) columna.DeleteRow(I);
}

// Column 0 is resized too, so columns of different lengths come out even.
void TTabla::SetNumFilas(int N) {
    for (auto& columna : columnas_) columna.SetCount(N);
}

// Compares as text, byte by byte, even when both sides are numbers: "10" is less than "9". An
// operator outside these five throws.
bool TTabla::Comparar(const std::string& Celda, std::string_view Operador, const std::string& Valor) {
    const int c = Celda.compare(Valor);
    if (Operador == "=") return c == 0;
    if (Operador == ">") return c > 0;
    if (Operador == ">=") return c >= 0;
    if (Operador == "<") return c < 0;
    if (Operador == "<=") return c <= 0;
    throw NalvoError("El operador " + std::string(Operador) + " NO está definido.");
}

// The result follows the order of Nombres, so callers can pair the two by position; the first
// unknown name throws.
std::vector<int> TTabla::IndicesColumnas(const std::vector<std::string>& Nombres) const {
    std::vector<int> indices;
    for (const auto& nombre : Nombres) {
        const int i = GetIndiceColumna(nombre);
        if (i < 0) throw NalvoError("La columna " + nombre + " no está en la tabla " + nombre_);
        indices.push_back(i);
    }
    return indices;
}

// Pairs the three lists by position: columns "A;B", operators "=;>" and values "x;5" mean A = x
// and B > 5. The columns set the number of conditions, so surplus operators or values are ignored.
std::vector<TTabla::Condicion> TTabla::LeerCondiciones(std::string_view Columnas, std::string_view Operadores,
                                                       std::string_view Valores,
                                                       std::string_view Separador) const {
    const auto columnas = Tokens(Columnas, Separador);
    const TTokenizer operadores(Operadores, Separador, false);
    const TTokenizer valores(Valores, Separador, false);
    const auto indices = IndicesColumnas(columnas);
    std::vector<Condicion> condiciones;
    for (size_t i = 0; i < columnas.size(); ++i) {
        const int k = static_cast<int>(i);
        // Quotation marks are removed from the value but not from the cells, so a quoted x in the
        // condition matches a cell holding plain x.
        condiciones.push_back({indices[i], operadores.GetToken(k), StringUtils::QuitarCaracteres(valores.GetToken(k), "\"")});
        Comparar("", condiciones.back().operador, "");  // an unknown operator fails before any change
    }
    return condiciones;
}

bool TTabla::Cumple(int F, const std::vector<Condicion>& Condiciones) const {
    bool cumple = true;
    // Comparar stands before &&, so every condition is evaluated even after one has failed, and an
    // error in a later one is not hidden by an earlier mismatch. An empty list of conditions
    // accepts the row.
    for (const auto& c : Condiciones) cumple = Comparar(GetCelda(c.columna, F), c.operador, c.valor) && cumple;
    return cumple;
}

// Parses the conditions again at each call; the methods below that go through all the rows parse
// them once and call Cumple directly.
bool TTabla::CumpleCondiciones(int F, std::string_view Columnas, std::string_view Operadores,
                               std::string_view Valores, std::string_view Separador) const {
    return Cumple(F, LeerCondiciones(Columnas, Operadores, Valores, Separador));
}

void TTabla::DeleteRow(std::string_view Columnas, std::string_view Operadores, std::string_view Valores,
                       std::string_view Separador) {
    const auto condiciones = LeerCondiciones(Columnas, Operadores, Valores, Separador);
    for (int f = 1; f <= GetNumFilas();) {
        // After a deletion another row stands at f, so f must not advance or that row would be
        // skipped.
        if (Cumple(f, condiciones)) EliminarFila(f);
        else ++f;
    }
}

void TTabla::UpdateRow(std::string_view CondColumnas, std::string_view CondOperadores,
                       std::string_view CondValores, std::string_view Columnas, std::string_view Valores,
                       std::string_view Separador) {
    const auto condiciones = LeerCondiciones(CondColumnas, CondOperadores, CondValores, Separador);
    const auto nombres = Tokens(Columnas, Separador);
    const auto indices = IndicesColumnas(nombres);
    const TTokenizer valores(Valores, Separador, false);
    // With fewer values than columns, the first missing one is requested here, so its error comes
    // before any row is changed. Surplus values are ignored.
    if (valores.Count() < static_cast<int>(nombres.size())) valores.GetToken(valores.Count());
    for (int f = 1; f <= GetNumFilas(); ++f) {
        if (!Cumple(f, condiciones)) continue;
        // The row was tested before its cells change, so a column can serve as condition and
        // target at once. These values keep their quotation marks, unlike those of the conditions.
        for (size_t i = 0; i < indices.size(); ++i) SetCelda(indices[i], f, valores.GetToken(static_cast<int>(i)));
    }
}

void TTabla::LoadView(TMatrizGenerica& Matriz, std::string_view CondColumnas, std::string_view CondOperadores,
                      std::string_view CondValores, std::string_view Columnas, std::string_view Separador) const {
    const auto condiciones = LeerCondiciones(CondColumnas, CondOperadores, CondValores, Separador);
    const auto nombres = Tokens(Columnas, Separador);
    const auto indices = IndicesColumnas(nombres);
    // Matching rows are gathered before Matriz is touched, so an error while testing them leaves
    // it unchanged.
    std::vector<int> filas;
    for (int f = 1; f <= GetNumFilas(); ++f)
        if (Cumple(f, condiciones)) filas.push_back(f);

    // Sized for all the rows at first and cut to the matches in the last step; when nothing
    // matches, that step asks for 0 rows.
    Matriz.SetNumFilas(GetNumFilas());
    Matriz.SetNumColumnas(static_cast<int>(indices.size()));
    for (size_t k = 0; k < indices.size(); ++k) {
        const int columna = static_cast<int>(k) + 1;
        Matriz.SetCelda(columna, 0, nombres[k]);
        // Matches are packed from row 1, under the names in row 0: if rows 2 and 5 match, they
        // become rows 1 and 2.
        for (size_t r = 0; r < filas.size(); ++r)
            Matriz.SetCelda(columna, static_cast<int>(r) + 1, GetCelda(indices[k], filas[r]));
    }
    ConPrefijo("[TTabla.LoadView] \n", [&] { Matriz.SetNumFilas(static_cast<int>(filas.size())); });
}

// Measures every column against column 0, which every constructor creates, so a table without data
// columns counts as even.
bool TTabla::ColumnasParejas() const {
    return std::all_of(columnas_.begin(), columnas_.end(),
                       [&](const TColumna& c) { return c.GetCount() == columnas_[0].GetCount(); });
}

// Column 0 of Destino is made from the key column, and the data columns keep their places, the key
// among them. They are built aside and moved in at the end, so a failure on the way leaves Destino
// as it was, and Destino may be this same table. Its table name does not change.
void TTabla::LoadMatrizEn(TTabla& Destino, int ColumnaClave) const {
    const TColumna& clave = Columna(ColumnaClave);
    std::vector<TColumna> columnas;
    columnas.reserve(columnas_.size());
    columnas.push_back(clave.Renombrada("0", ""));
    for (int c = 1; c <= GetNumColumnas(); ++c)
        columnas.push_back(columnas_[c].Renombrada(std::to_string(c), columnas_[c].GetNombre()));
    Destino.columnas_ = std::move(columnas);
}

void TTabla::LoadMatriz(TMatrizGenerica& Matriz, int ColumnaClave) const {
    // The result is not used; the call is there so that a bad key column fails before Matriz is
    // resized.
    Columna(ColumnaClave);
    Matriz.SetNumColumnas(GetNumColumnas());
    Matriz.SetNumFilas(GetNumFilas());
    for (int c = 1; c <= GetNumColumnas(); ++c) {
        Matriz.SetCelda(c, 0, columnas_[c].GetNombre());
        for (int f = 1; f <= GetNumFilas(); ++f) Matriz.SetCelda(c, f, GetCelda(c, f));
    }
    // The key cells become the row headings in column 0, besides staying in their own column. The
    // corner cell (0, 0) is not set here.
    for (int f = 1; f <= GetNumFilas(); ++f) Matriz.SetCelda(0, f, GetCelda(ColumnaClave, f));
}
