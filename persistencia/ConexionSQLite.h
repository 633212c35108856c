#pragma once
// A SQLite database file, opened only when it exists and is a database. Opened for a save,
// every change is held in one transaction until Confirmar.
#include <string>

#include "persistencia/ConexionSQL.h"

struct sqlite3;
struct sqlite3_stmt;

class TConexionSQLite : public TConexionSQL {
public:
    TConexionSQLite(const std::string& Archivo, bool Guardar);
    ~TConexionSQLite() override;

    void Ejecutar(const TSentenciaSQL& Sentencia) override;
    std::unique_ptr<TConsultaSQL> Consultar(const TSentenciaSQL& Sentencia) override;
    std::vector<std::string> GetTablas() override;
    std::vector<std::string> GetCampos(const std::string& Tabla) override;
    void Confirmar() override;
    std::string OrdenInsercion() const override { return "order by rowid"; }

private:
    // Prepares the statement and binds its values; the caller steps it.
    sqlite3_stmt* Preparar(const TSentenciaSQL& Sentencia);
    std::vector<std::string> Nombres(const TSentenciaSQL& Sentencia);
    [[noreturn]] void Fallo() const;

    sqlite3* db_ = nullptr;
    bool enTransaccion_ = false;
};
