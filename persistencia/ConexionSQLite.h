#pragma once
// A SQLite database file, opened only when it exists and is a database. Opened for a save,
// every change is held in one transaction until Confirmar.
#include <memory>
#include <string>
#include <unordered_map>

#include "persistencia/ConexionSQL.h"

struct sqlite3;
struct sqlite3_stmt;

class TConexionSQLite : public TConexionSQL {
public:
    TConexionSQLite(const std::string& Archivo, bool Guardar);
    ~TConexionSQLite() override;

    using TConexionSQL::Ejecutar;
    void Ejecutar(const std::string& Texto, const std::vector<std::string>& Valores) override;
    std::unique_ptr<TConsultaSQL> Consultar(const TSentenciaSQL& Sentencia) override;
    std::vector<std::string> GetTablas() override;
    std::vector<std::string> GetCampos(const std::string& Tabla) override;
    void Confirmar() override;
    std::string OrdenInsercion() const override { return "order by rowid"; }

private:
    struct TFinalizar {
        void operator()(sqlite3_stmt* S) const;
    };
    using TSentenciaPreparada = std::unique_ptr<sqlite3_stmt, TFinalizar>;

    // Prepares the statement and binds its values; the caller steps it.
    TSentenciaPreparada Preparar(const std::string& Texto, const std::vector<std::string>& Valores);
    // Binds without copying: the values stay alive until the statement has been stepped, and a
    // kept statement is bound again before each step.
    void Enlazar(sqlite3_stmt* S, const std::vector<std::string>& Valores);
    std::vector<std::string> Nombres(const TSentenciaSQL& Sentencia);
    [[noreturn]] void Fallo() const;

    sqlite3* db_ = nullptr;
    bool enTransaccion_ = false;
    // The row changes run so far (statements with values), kept prepared by their text for the
    // next rows; a statement without values may change their tables and drops them.
    std::unordered_map<std::string, TSentenciaPreparada> preparadas_;
};
