/*
 * Keeps a set of tables in memory and reads and writes them as one plain text file. Most
 * operations find the table by name and leave the work to TTabla. Names are resolved through
 * posiciones_, an index that is filled on the first lookup, even a const one, and must be cleared
 * whenever tablas_ changes. Saving checks the doubtful rows of all tables before it opens the
 * file.
 */
#include "persistencia/BaseDatosMemoria.h"

#include <utility>

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"
#include "logica/utilidades/Tokenizer.h"

namespace {

// Column (1-based) whose value makes the row line unreadable as a row, or 0. A row line must not
// hold a line break, must not read as a damaged bracket label, and must not read as the table's
// closing label. Only the table's FilasNoLlanas need the check.
int ColumnaIlegible(const TTabla& Tabla, int F, std::string& Motivo) {
    // The bracket state carries over from one column to the next because the row is judged as one
    // line, with its cells joined by tabs.
    bool abierta = false, cerrada = false;
    int columnaAbre = 0;
    std::string etiqueta;
    for (int c = 1; c <= Tabla.GetNumColumnas(); ++c) {
        const std::string& valor = Tabla.GetCelda(c, F);
        if (valor.find_first_of("\t\r\n") != std::string::npos) {
            Motivo = "contiene un tabulador o un salto de línea";
            return c;
        }
        // A label may span cells: "[a" followed by "b]" gives the label "a", tab, "b".
        if (c > 1 && abierta && !cerrada) etiqueta += '\t';
        for (char ch : valor) {
            // Only the first bracket pair forms the label, so "[a] [b" is accepted. Later columns
            // still go through the check for tabs and line breaks.
            if (cerrada) break;
            if (ch == '[') {
                if (abierta) {
                    Motivo = "contiene un segundo corchete '['";
                    return c;
                }
                abierta = true;
                columnaAbre = c;
            } else if (ch == ']') {
                if (!abierta) {
                    Motivo = "contiene un corchete ']' sin '['";
                    return c;
                }
                cerrada = true;
            } else if (abierta) {
                etiqueta += ch;
            }
        }
    }
    // In a table named Tubos, a row whose only brackets are "[FIN Tubos]" is refused, and the
    // column of its '[' is returned. An unclosed '[' counts too, with everything up to the end of
    // the row as its label.
    if (abierta && etiqueta == "FIN " + Tabla.GetNombre()) {
        Motivo = "se leería como el cierre de la tabla";
        return columnaAbre;
    }
    return 0;
}

}  // namespace

TBaseDatosMemoria::TBaseDatosMemoria(std::string Separador) : separador_(std::move(Separador)) {}

TBaseDatosMemoria::TBaseDatosMemoria(const std::filesystem::path& Archivo, std::string Separador)
    : separador_(std::move(Separador)) {
    TArchivoTextoLectura lector(Archivo);
    while (!lector.RestoVacio()) {
        tablas_.push_back(std::make_unique<TTabla>(lector, separador_));
        // The last table may end the file without an empty line after it.
        if (lector.Eof()) break;
        // The empty line after each table; anything else would be lost if it were skipped.
        const std::string_view linea = lector.LeerLinea();
        if (!linea.empty())
            throw NalvoError("[TBaseDatosMemoria.Create] Se esperaba una línea vacía después de la tabla " +
                             tablas_.back()->GetNombre() + " y se encontró: " + StringUtils::CitarTexto(linea));
    }
}

void TBaseDatosMemoria::CreateTable(const std::string& Nombre, const std::string& Campos) {
    // The table is completed before it is added, so an error in a column leaves the database as it
    // was.
    auto tabla = std::make_unique<TTabla>(Nombre);
    const TTokenizer campos(Campos, separador_, false);
    for (const auto& campo : campos.GetTokens()) tabla->AddColumna(campo);
    AddTabla(std::move(tabla));
}

void TBaseDatosMemoria::AlterTable(const std::string& Nombre, const std::string& Campo) {
    TTabla& tabla = Tabla(Nombre);
    // The count is read before the column is added and set again afterwards, so the table keeps
    // its number of rows with the new column included.
    const int filas = tabla.GetNumFilas();
    tabla.AddColumna(Campo);
    tabla.SetNumFilas(filas);
}

void TBaseDatosMemoria::AddTabla(std::unique_ptr<TTabla> Tabla) {
    tablas_.push_back(std::move(Tabla));
    // IndiceTabla rebuilds the index only when it is empty; without this it would not find the new
    // table.
    posiciones_.clear();
}

void TBaseDatosMemoria::DropTable(const std::string& Nombre) {
    // Called for its error on an unknown name; otherwise the -1 of IndiceTabla would become a huge
    // index below.
    Tabla(Nombre);
    const auto i = static_cast<size_t>(IndiceTabla(Nombre) - 1);
    // The last table fills the gap, so order is not kept: dropping B from A, B, C, D leaves A, D,
    // C. Positions obtained earlier no longer hold, and the file is saved in the new order.
    tablas_[i] = std::move(tablas_.back());
    tablas_.pop_back();
    posiciones_.clear();
}

// Positions count from 1, and -1 means there is no such table. If two tables share a name, the
// later one is found, because its position overwrites the earlier.
int TBaseDatosMemoria::IndiceTabla(const std::string& Nombre) const {
    if (posiciones_.empty())
        for (int i = 1; i <= GetNumTablas(); ++i) posiciones_[tablas_[static_cast<size_t>(i - 1)]->GetNombre()] = i;
    const auto posicion = posiciones_.find(Nombre);
    return posicion == posiciones_.end() ? -1 : posicion->second;
}

// Does the same lookup as Tabla, but its error names InsertRow as the failing operation.
TTabla& TBaseDatosMemoria::TablaInsercion(const std::string& Nombre) {
    const int i = IndiceTabla(Nombre);
    Verificar(i > 0, [&] { return "[TBaseDatosMemoria.InsertRow]\nLa tabla " + Nombre + " NO esta definida"; });
    return *tablas_[static_cast<size_t>(i - 1)];
}

void TBaseDatosMemoria::InsertRow(const std::string& Nombre, const std::string& Fila) {
    TablaInsercion(Nombre).InsertRow(Fila, separador_);
}

void TBaseDatosMemoria::InsertarValores(const std::string& Nombre, std::vector<std::string> Valores) {
    TablaInsercion(Nombre).InsertarValores(std::move(Valores));
}

void TBaseDatosMemoria::InsertarFilas(const std::string& Nombre, TMatriz& Matriz, const std::vector<int>& Columnas) {
    // With no rows the table is not even looked up, so an unknown name raises no error, just as in
    // the row-by-row loop of the base class.
    if (Matriz.GetNumFilas() > 0) TablaInsercion(Nombre).AnexarFilas(Matriz.GetTabla(), Columnas);
}

const std::string& TBaseDatosMemoria::GetNombreTabla(int Posicion) const {
    if (Posicion < 1 || Posicion > GetNumTablas())
        throw NalvoError("[TBaseDatosMemoria.GetNombreTabla] No hay tabla en la posición " +
                         std::to_string(Posicion));
    return tablas_[static_cast<size_t>(Posicion - 1)]->GetNombre();
}

int TBaseDatosMemoria::GetNumCampos(const std::string& Nombre) const { return Tabla(Nombre).GetNumColumnas(); }

const std::string& TBaseDatosMemoria::GetNombreCampo(const std::string& Nombre, int Posicion) const {
    return Tabla(Nombre).GetNombreColumna(Posicion);
}

void TBaseDatosMemoria::DeleteRow(const std::string& Nombre, const std::string& Campos, const std::string& Valores,
                                  const std::string& Operadores) {
    // TTabla takes the operators before the values, the reverse of this class. All are strings, so
    // the compiler would not notice a swap; the same holds for UpdateRow and Select.
    Tabla(Nombre).DeleteRow(Campos, Operadores, Valores, separador_);
}

void TBaseDatosMemoria::UpdateRow(const std::string& Nombre, const std::string& CamposCondicion,
                                  const std::string& ValoresNuevos, const std::string& CamposCambio,
                                  const std::string& ValoresCondicion, const std::string& OperadoresCondicion) {
    Tabla(Nombre).UpdateRow(CamposCondicion, OperadoresCondicion, ValoresCondicion, CamposCambio, ValoresNuevos,
                            separador_);
}

void TBaseDatosMemoria::SelectAll(const std::string& Nombre, TMatriz& Matriz, int ColumnaClave) const {
    const TTabla& tabla = Tabla(Nombre);
    // LoadMatrizEn fills the matrix's own table directly and is used only when ColumnasParejas
    // holds; otherwise the load goes through the matrix itself.
    if (tabla.ColumnasParejas()) tabla.LoadMatrizEn(Matriz.GetTabla(), ColumnaClave);
    else tabla.LoadMatriz(Matriz, ColumnaClave);
}

void TBaseDatosMemoria::Select(const std::string& Nombre, TMatrizGenerica& Matriz, const std::string& CamposCondicion,
                               const std::string& CamposSeleccion, const std::string& ValoresCondicion,
                               const std::string& OperadoresCondicion) const {
    Tabla(Nombre).LoadView(Matriz, CamposCondicion, OperadoresCondicion, ValoresCondicion, CamposSeleccion,
                           separador_);
}

// Returns one list of rows per table, in the order of tablas_, which GuardarArchivo matches by
// index. The first value that cannot be written as text throws, naming its table, row and column.
std::vector<std::vector<int>> TBaseDatosMemoria::VerificarValores() const {
    std::vector<std::vector<int>> noLlanas;
    noLlanas.reserve(tablas_.size());
    for (const auto& tabla : tablas_) {
        noLlanas.push_back(tabla->FilasNoLlanas());
        for (int f : noLlanas.back()) {
            std::string motivo;
            const int c = ColumnaIlegible(*tabla, f, motivo);
            if (c > 0)
                throw NalvoError("[TBaseDatosMemoria.GuardarArchivo] El valor \"" + tabla->GetCelda(c, f) +
                                 "\" de la tabla " + tabla->GetNombre() + ", fila " + std::to_string(f) +
                                 ", columna " + tabla->GetNombreColumna(c) +
                                 " no se puede guardar en texto plano: " + motivo);
        }
    }
    return noLlanas;
}

void TBaseDatosMemoria::GuardarArchivo(const std::filesystem::path& Archivo) const {
    // This has to come before the writer is created, so that a refused value stops the save with
    // the existing file untouched.
    const auto noLlanas = VerificarValores();
    TArchivoTextoEscritura escritor(Archivo);
    size_t bytes = 0;
    // The 2 added per table leave room for the empty line after it: tables of 100 and 50 bytes
    // reserve 154.
    for (const auto& tabla : tablas_) bytes += tabla->BytesTexto() + 2;
    escritor.Reservar(bytes);
    for (size_t i = 0; i < tablas_.size(); ++i) {
        tablas_[i]->SaveToFile(escritor, noLlanas[i]);
        // The constructor that reads the file expects this empty line between tables and rejects
        // any other text there.
        escritor.EscribirLinea("");
    }
    escritor.Cerrar();
}

const TTabla& TBaseDatosMemoria::Tabla(const std::string& Nombre) const {
    const int i = IndiceTabla(Nombre);
    if (i < 0) throw NalvoError("[TBaseDatosMemoria] La tabla " + Nombre + " NO esta definida");
    return *tablas_[static_cast<size_t>(i - 1)];
}

TTabla& TBaseDatosMemoria::Tabla(const std::string& Nombre) {
    // as_const selects the const overload; without it this method would call itself forever.
    // Removing const is allowed because the object is not const here.
    return const_cast<TTabla&>(std::as_const(*this).Tabla(Nombre));
}
