/*
 * Turns table operations, given as separator-joined lists, into SQL text with one ? mark per value
 * and runs them on the single open connection. Names and operators become part of the text while
 * values travel beside it, so marks and values have to stay in the same order. Definitions go
 * through Definir, inserts through a text kept per table, and both selects through Leer, which
 * keeps the latest query open and returns a copy of its rows. Statements reach the engine by way
 * of Conexion(), which fails when no connection is set.
 */
#include "persistencia/BaseDatosSQL.h"

#include <algorithm>
#include <iterator>

#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/Tokenizer.h"

namespace {

// Operators are joined into the statement text instead of being bound, so Condiciones accepts
// these spellings and refuses the rest.
constexpr const char* kOperadores[] = {"=", ">", ">=", "<", "<="};

// A condition value loses one pair of enclosing double quotes: the text form of the values.
std::string SinComillas(const std::string& Valor) {
    // A lone quote is both first and last character, so the size test is what keeps it whole. Text
    // with two pairs of quotes loses the outer pair and keeps the inner one.
    if (Valor.size() >= 2 && Valor.front() == '"' && Valor.back() == '"') return Valor.substr(1, Valor.size() - 2);
    return Valor;
}

std::string Cuenta(size_t N) { return std::to_string(N) + "#10#13"; }

// With three values the mark lines are "?,", "?," and "?)": the last mark closes the bracket that
// "values(" opens. The values keep their order, which is the order of the marks.
TSentenciaSQL Insercion(const std::string& Tabla, std::vector<std::string> Valores) {
    TSentenciaSQL s{{"insert into " + IdentificadorSQL(Tabla), "values("}, std::move(Valores)};
    for (size_t i = 0; i < s.valores.size(); ++i) s.lineas.push_back(i + 1 < s.valores.size() ? "?," : "?)");
    return s;
}

}  // namespace

// Next runs F + 1 times: MoveTo(0) ends one record after the first, and a negative F stays on the
// first.
void TMatrizConsulta::MoveTo(int F) {
    First();
    for (int i = 0; i <= F; ++i) Next();
}

TBaseDatosSQL::TBaseDatosSQL(std::string Separador, const TListaGenericaFabrica& Fabrica, std::string Clase)
    : TBaseDatosGenerica(std::move(Separador), Fabrica), clase_(std::move(Clase)) {}

std::string TBaseDatosSQL::MensajeConexion(const std::string& Prefijo, const std::string& Interno,
                                           const std::string& Cadena) {
    return Prefijo + Interno + "\n\rConnectionString: " + Cadena + "\n\rNo se pudo establecer la conexion a DB";
}

// Gives a clear error instead of a null dereference when a statement comes before Connect or after
// Disconnect.
TConexionSQL& TBaseDatosSQL::Conexion() {
    if (!conexion_) throw NalvoError("[" + clase_ + "] La base de datos no está conectada");
    return *conexion_;
}

void TBaseDatosSQL::Disconnect() {
    // The open query goes first because it reads through the connection. The connection then moves
    // to a local, so it is closed and conexion_ is empty even if Confirmar throws; a second
    // Disconnect finds nothing to do.
    consulta_.reset();
    const std::unique_ptr<TConexionSQL> conexion = std::move(conexion_);
    if (conexion) conexion->Confirmar();
}

std::vector<std::string> TBaseDatosSQL::Lista(const std::string& Texto) const {
    return TTokenizer(Texto, GetSeparador(), false).GetTokens();
}

void TBaseDatosSQL::Definir(const TSentenciaSQL& Sentencia) {
    // Taken outside the try, so that a store that is not connected keeps its own error and is not
    // reported as a failed definition.
    TConexionSQL& conexion = Conexion();
    try {
        conexion.Definir(Sentencia);
    } catch (const std::exception& e) {
        throw DDLException("[" + clase_ + ".Command]:\n\r" + e.what() + "\n\rNo se pudo ejecutar el comando:\n\r" +
                           Sentencia.Texto());
    }
}

// Columns A and B of table T give create table "T"( "A" varchar(255), "B" varchar(255)): every
// column has the same text type.
void TBaseDatosSQL::CreateTable(const std::string& Tabla, const std::string& Campos) {
    const std::vector<std::string> campos = Lista(Campos);
    std::string texto = "create table " + IdentificadorSQL(Tabla) + "( ";
    for (size_t i = 0; i < campos.size(); ++i)
        texto += IdentificadorSQL(campos[i]) + (i + 1 < campos.size() ? " varchar(255), " : " varchar(255)");
    Definir({{texto + ")"}, {}});
}

void TBaseDatosSQL::DropTable(const std::string& Tabla) { Definir({{"drop table " + IdentificadorSQL(Tabla)}, {}}); }

void TBaseDatosSQL::AlterTable(const std::string& Tabla, const std::string& Campo) {
    Definir({{"alter table " + IdentificadorSQL(Tabla) + " add " + IdentificadorSQL(Campo) + " varchar(255)"}, {}});
}

std::unique_ptr<TListaNombres> TBaseDatosSQL::GetTablas() {
    return std::make_unique<TListaNombres>(GetFabrica(), Conexion().GetTablas());
}

std::unique_ptr<TListaNombres> TBaseDatosSQL::GetCampos(const std::string& Tabla) {
    return std::make_unique<TListaNombres>(GetFabrica(), Conexion().GetCampos(Tabla));
}

void TBaseDatosSQL::InsertRow(const std::string& Tabla, const std::string& Fila) {
    // As in the text store, every separator ends a value: a row ending in one has an empty last value.
    std::vector<std::string> valores{""};
    // With ; as separator, "a;b;" gives "a", "b" and an empty value. An empty row gives one empty
    // value, so the insert has at least one mark.
    for (const char c : Fila) {
        if (TTokenizer::EsDelimitador(c, GetSeparador())) valores.emplace_back();
        else valores.back() += c;
    }
    InsertarValores(Tabla, std::move(valores));
}

const std::string& TBaseDatosSQL::TextoInsercion(const std::string& Tabla, size_t Valores) {
    // The text depends on the table name and the number of values alone, so it stays right when
    // the table is dropped and made again. A different count replaces it; the blank values passed
    // to Insercion serve only to produce that many marks. The returned reference is good until the
    // table's next rebuild.
    TInsercion& insercion = inserciones_[Tabla];
    if (insercion.texto.empty() || insercion.valores != Valores)
        insercion = {Valores, Insercion(Tabla, std::vector<std::string>(Valores)).Texto()};
    return insercion.texto;
}

void TBaseDatosSQL::InsertarValores(const std::string& Tabla, std::vector<std::string> Valores) {
    TConexionSQL& conexion = Conexion();
    try {
        // The values are passed without being moved, since a failure needs them again: the full
        // statement is built for the report only then, which keeps the normal insert cheap.
        conexion.Ejecutar(TextoInsercion(Tabla, Valores.size()), Valores);
    } catch (const std::exception& e) {
        ErrorInsercion(Insercion(Tabla, Valores), e);
    }
}

// Adds to whatever Sentencia already holds, so the caller must have put the earlier lines and
// values in first. Fields A and B with operators = and > give the lines where "A"=? and and "B">?,
// with two values appended. Three lists without tokens add nothing, and the statement then covers
// the whole table.
void TBaseDatosSQL::Condiciones(TSentenciaSQL& Sentencia, const std::string& Operacion, const std::string& Campos,
                                const std::string& Valores, const std::string& Operadores,
                                const std::string& Texto) const {
    const auto campos = Lista(Campos), valores = Lista(Valores), operadores = Lista(Operadores);
    // Lengths are compared before the loop because it indexes the three lists with the same i.
    if (campos.size() != valores.size() || campos.size() != operadores.size())
        ErrorListas("[" + clase_ + "." + Operacion + "]: \n\r" + Texto + " deben \n\rla misma cantidad de tokens #10#13" +
                    Cuenta(campos.size()) + Cuenta(operadores.size()) + Cuenta(valores.size()));
    for (size_t i = 0; i < campos.size(); ++i) {
        if (std::find(std::begin(kOperadores), std::end(kOperadores), operadores[i]) == std::end(kOperadores))
            throw NalvoError("El operador " + operadores[i] + " NO está definido.");
        Sentencia.lineas.push_back((i == 0 ? "where " : "and ") + IdentificadorSQL(campos[i]) + operadores[i] + "?");
        Sentencia.valores.push_back(SinComillas(valores[i]));
    }
}

void TBaseDatosSQL::DeleteRow(const std::string& Tabla, const std::string& Campos, const std::string& Valores,
                              const std::string& Operadores) {
    TSentenciaSQL s{{"delete", "from " + IdentificadorSQL(Tabla)}, {}};
    // Conditions are built before the connection is asked for, so faulty lists are reported even
    // when the store is not connected.
    Condiciones(s, "DeleteRow", Campos, Valores, Operadores, "Fields,Operators y Values");
    Conexion().Ejecutar(s);
}

void TBaseDatosSQL::UpdateRow(const std::string& Tabla, const std::string& CamposCondicion,
                              const std::string& ValoresNuevos, const std::string& CamposCambio,
                              const std::string& ValoresCondicion, const std::string& OperadoresCondicion) {
    TSentenciaSQL s{{"update " + IdentificadorSQL(Tabla), "set"}, {}};
    // The conditions are checked first but belong last in the text, so they wait in a statement of
    // their own.
    TSentenciaSQL condiciones;
    Condiciones(condiciones, "UpdateRow", CamposCondicion, ValoresCondicion, OperadoresCondicion,
                "WFields,WOperators y WValues");
    const auto campos = Lista(CamposCambio);
    // New values are bound exactly as split; removing quotes is done for condition values alone.
    s.valores = Lista(ValoresNuevos);
    if (campos.size() != s.valores.size())
        ErrorListas("[" + clase_ + ".UpdateRow]: \n\rSFields y SValues deben tener \n\rla misma cantidad de tokens \n\r" +
                    Cuenta(campos.size()) + Cuenta(s.valores.size()));
    for (size_t i = 0; i < campos.size(); ++i)
        s.lineas.push_back(IdentificadorSQL(campos[i]) + " = ?" + (i + 1 < campos.size() ? "," : ""));
    s.lineas.insert(s.lineas.end(), condiciones.lineas.begin(), condiciones.lineas.end());
    // Same order as the lines: two changed fields and one condition give new value 1, new value 2,
    // condition value.
    s.valores.insert(s.valores.end(), condiciones.valores.begin(), condiciones.valores.end());
    Conexion().Ejecutar(s);
}

std::unique_ptr<TMatriz> TBaseDatosSQL::Leer(TSentenciaSQL Sentencia) {
    TConexionSQL& conexion = Conexion();
    // The ordering clause has to come after any where lines, so it is added here, once the
    // statement is otherwise complete. An engine may give an empty text, and then nothing is
    // added.
    if (const std::string orden = conexion.OrdenInsercion(); !orden.empty()) Sentencia.lineas.push_back(orden);
    // Closes the previous query before the next one opens; assigning alone would keep both open
    // for a moment. Earlier results are unaffected, being copies.
    consulta_.reset();
    consulta_ = conexion.Consultar(Sentencia);
    auto matriz = std::make_unique<TMatriz>();
    matriz->Cargar(*Vista(*consulta_));
    return matriz;
}

std::unique_ptr<TMatriz> TBaseDatosSQL::SelectAll(const std::string& Tabla) {
    return Leer({{"select *", "from " + IdentificadorSQL(Tabla)}, {}});
}

std::unique_ptr<TMatriz> TBaseDatosSQL::Select(const std::string& Tabla, const std::string& CamposCondicion,
                                               const std::string& CamposSeleccion,
                                               const std::string& ValoresCondicion,
                                               const std::string& OperadoresCondicion) {
    TSentenciaSQL s{{"select"}, {}};
    const auto campos = Lista(CamposSeleccion);
    for (size_t i = 0; i < campos.size(); ++i)
        s.lineas.push_back(IdentificadorSQL(campos[i]) + (i + 1 < campos.size() ? "," : ""));
    // Must precede Condiciones, whose where lines follow the from line.
    s.lineas.push_back("from " + IdentificadorSQL(Tabla));
    Condiciones(s, "Select", CamposCondicion, ValoresCondicion, OperadoresCondicion, "Fields,Operators y Values");
    return Leer(std::move(s));
}
