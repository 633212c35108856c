/*
 * Runs SQL over one SQLite connection and hands results back as plain text cells. Both Ejecutar
 * and Consultar get their statement through Preparar, which binds the values by way of Enlazar;
 * Ejecutar then steps it for its effect, while Consultar copies the rows out before the statement
 * is finalized, so a result outlives it. GetTablas and GetCampos are ordinary queries reduced to
 * their first column by Nombres.
 */
#include "persistencia/ConexionSQLite.h"

#include <sqlite3.h>

#include <memory>

#include "logica/utilidades/NalvoError.h"

namespace {

std::string Texto(sqlite3_stmt* s, int Columna) {
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(s, Columna));
    // A NULL column comes back as an empty string. The length is asked after the text, so it
    // counts the bytes of that text, and zero bytes inside a value are kept.
    return texto ? std::string(texto, static_cast<size_t>(sqlite3_column_bytes(s, Columna))) : std::string();
}

}  // namespace

TConexionSQLite::TConexionSQLite(const std::string& Archivo, bool Guardar) {
    // No SQLITE_OPEN_CREATE: a missing file is an error, not a new database.
    if (sqlite3_open_v2(Archivo.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string mensaje = db_ ? sqlite3_errmsg(db_) : "sin memoria";
        sqlite3_close_v2(db_);
        throw NalvoError(mensaje + ": " + Archivo);
    }
    try {
        sqlite3_busy_timeout(db_, 2000);
        // Reading the schema tells a database from any other file.
        Consultar({{"select count(*) from sqlite_master"}, {}});
        if (Guardar) {
            // Takes the write lock at once, so a file that another connection is writing fails
            // here, after the timeout, and not halfway through the save.
            Ejecutar({{"begin immediate"}, {}});
            enTransaccion_ = true;
        }
    } catch (...) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sqlite3_close_v2(db_);
        throw;
    }
}

TConexionSQLite::~TConexionSQLite() {
    // Kept statements are finalized first, because sqlite3_close_v2 puts off the real closing
    // while any of them remains.
    preparadas_.clear();
    sqlite3_close_v2(db_);
}

void TConexionSQLite::TFinalizar::operator()(sqlite3_stmt* S) const { sqlite3_finalize(S); }

void TConexionSQLite::Fallo() const { throw NalvoError(sqlite3_errmsg(db_)); }

TConexionSQLite::TSentenciaPreparada TConexionSQLite::Preparar(const std::string& Texto,
                                                               const std::vector<std::string>& Valores) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, Texto.c_str(), static_cast<int>(Texto.size()), &s, nullptr) != SQLITE_OK) Fallo();
    // Owned before binding, so that a failed bind still finalizes it.
    TSentenciaPreparada preparada(s);
    Enlazar(s, Valores);
    return preparada;
}

void TConexionSQLite::Enlazar(sqlite3_stmt* S, const std::vector<std::string>& Valores) {
    for (size_t i = 0; i < Valores.size(); ++i) {
        const std::string& v = Valores[i];
        if (sqlite3_bind_text(S, static_cast<int>(i) + 1, v.data(), static_cast<int>(v.size()), SQLITE_STATIC) !=
            SQLITE_OK)
            Fallo();
    }
}

void TConexionSQLite::Ejecutar(const std::string& Texto, const std::vector<std::string>& Valores) {
    TSentenciaPreparada unica;
    sqlite3_stmt* s;
    if (Valores.empty()) {
        preparadas_.clear();
        unica = Preparar(Texto, Valores);
        s = unica.get();
    } else {
        // A new text makes an empty entry; if Preparar throws, it stays empty and the next call
        // prepares it again.
        TSentenciaPreparada& preparada = preparadas_[Texto];
        if (preparada) Enlazar(preparada.get(), Valores);
        else preparada = Preparar(Texto, Valores);
        s = preparada.get();
    }
    int paso;
    while ((paso = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (paso != SQLITE_DONE) {
        // Copied before the reset, because later SQLite calls may overwrite the message.
        const std::string mensaje = sqlite3_errmsg(db_);
        sqlite3_reset(s);
        throw NalvoError(mensaje);
    }
    // SQLite refuses to bind a statement that has been stepped and not reset, so a kept one must
    // be reset before its next row.
    sqlite3_reset(s);
}

std::unique_ptr<TConsultaSQL> TConexionSQLite::Consultar(const TSentenciaSQL& Sentencia) {
    const TSentenciaPreparada s(Preparar(Sentencia.Texto(), Sentencia.valores));
    const int campos = sqlite3_column_count(s.get());
    std::vector<std::string> celdas;
    int paso;
    while ((paso = sqlite3_step(s.get())) == SQLITE_ROW)
        for (int c = 0; c < campos; ++c) celdas.push_back(Texto(s.get(), c));
    if (paso != SQLITE_DONE) Fallo();
    return std::make_unique<TConsultaSQL>(campos, std::move(celdas));
}

std::vector<std::string> TConexionSQLite::Nombres(const TSentenciaSQL& Sentencia) {
    const auto consulta = Consultar(Sentencia);
    std::vector<std::string> nombres;
    for (consulta->First(); !consulta->Eof(); consulta->Next()) nombres.push_back(consulta->GetCampo(0));
    return nombres;
}

std::vector<std::string> TConexionSQLite::GetTablas() {
    // The underscore is escaped because LIKE takes it as any character; names starting with
    // "sqlite_" belong to SQLite itself.
    return Nombres({{"select name from sqlite_master", "where type = 'table' and name not like 'sqlite\\_%' escape '\\'",
                     "order by rowid"},
                    {}});
}

std::vector<std::string> TConexionSQLite::GetCampos(const std::string& Tabla) {
    return Nombres({{"select name from pragma_table_info(?)", "order by cid"}, {Tabla}});
}

void TConexionSQLite::Confirmar() {
    preparadas_.clear();
    if (!enTransaccion_) return;
    Ejecutar({{"commit"}, {}});
    enTransaccion_ = false;
}
