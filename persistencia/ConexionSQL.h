#pragma once
// What the SQL back ends need of a database engine: run a statement, read the rows of a query,
// list tables and columns, and make the held changes of a save permanent.
#include <memory>
#include <string>
#include <vector>

#include "persistencia/SentenciaSQL.h"

// The rows of a query, all of them read, walked with a record cursor.
class TConsultaSQL {
public:
    TConsultaSQL(int Campos, std::vector<std::string> Celdas);

    void First() { registro_ = 0; }
    void Next() { ++registro_; }
    bool Eof() const { return registro_ >= GetNumRegistros(); }
    // Field I (0-based) of the current record; outside the records or fields it fails.
    const std::string& GetCampo(int I) const;
    int GetNumRegistros() const;
    int GetNumCampos() const { return campos_; }
    // Frees the rows: the query is then empty.
    void Cerrar();

private:
    int campos_;
    std::vector<std::string> celdas_;  //!< record by record
    int registro_ = 0;
};

class TConexionSQL {
public:
    TConexionSQL() = default;
    TConexionSQL(const TConexionSQL&) = delete;
    TConexionSQL& operator=(const TConexionSQL&) = delete;
    // Closes; changes not yet made permanent are lost.
    virtual ~TConexionSQL() = default;

    // Runs Texto with Valores bound to its "?" marks in order; the values are read during the call.
    virtual void Ejecutar(const std::string& Texto, const std::vector<std::string>& Valores) = 0;
    void Ejecutar(const TSentenciaSQL& Sentencia) { Ejecutar(Sentencia.Texto(), Sentencia.valores); }
    // Runs a table definition (no values); the table is usable by the next statement.
    virtual void Definir(const TSentenciaSQL& Sentencia) { Ejecutar(Sentencia); }
    virtual std::unique_ptr<TConsultaSQL> Consultar(const TSentenciaSQL& Sentencia) = 0;
    // User tables in the order they were made; columns in table order.
    virtual std::vector<std::string> GetTablas() = 0;
    virtual std::vector<std::string> GetCampos(const std::string& Tabla) = 0;
    // Makes every change held since the opening permanent.
    virtual void Confirmar() = 0;
    // The clause that gives rows in the order they were inserted; empty when a plain read does.
    virtual std::string OrdenInsercion() const = 0;
};
