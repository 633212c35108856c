#pragma once
// The part the two database back ends share: the statements of the generic database, with
// names double-quoted and values bound, run on an engine connection; query results read
// through a read-only view and copied into a matrix whose row 0 and column 0 stay empty.
// Rows come back in the order they were inserted.
#include <memory>
#include <string>
#include <unordered_map>

#include "logica/utilidades/NalvoError.h"
#include "persistencia/BaseDatosGenerica.h"
#include "persistencia/ConexionSQL.h"

NALVO_DECLARAR_ERROR(ConexionException);
NALVO_DECLARAR_ERROR(DDLException);

// Read-only view of an open query; it does not own the query.
class TMatrizConsulta : public TMatrizGenerica {
public:
    void First() override { consulta_.First(); }
    void Next() override { consulta_.Next(); }
    // Field C - 1 of the current record.
    std::string GetCelda(int C) const override { return consulta_.GetCampo(C - 1); }
    bool Eof() const override { return consulta_.Eof(); }
    int GetNumFilas() const override { return consulta_.GetNumRegistros(); }
    int GetNumColumnas() const override { return consulta_.GetNumCampos(); }
    void SetNumColumnas(int) override { throw NalvoError(noEscribible_); }
    void SetNumFilas(int) override { throw NalvoError(noEscribible_); }
    void SetCelda(int, int, const std::string&) override { throw NalvoError(noEscribible_); }
    void Cargar(TMatrizGenerica&) override { throw NalvoError(noCargable_); }
    void Liberar() override { consulta_.Cerrar(); }
    // The first record, then F + 1 records forward.
    void MoveTo(int F) override;

protected:
    TMatrizConsulta(TConsultaSQL& Consulta, std::string NoEscribible, std::string NoCargable)
        : consulta_(Consulta), noEscribible_(std::move(NoEscribible)), noCargable_(std::move(NoCargable)) {}

private:
    TConsultaSQL& consulta_;
    std::string noEscribible_, noCargable_;
};

class TBaseDatosSQL : public TBaseDatosGenerica {
public:
    void Connect(const std::string& Parametros) override { Conectar(Parametros, false); }
    // Every change is held until Disconnect; a store dropped before it leaves the file as it was.
    void ConectarParaGuardar(const std::string& Parametros) override { Conectar(Parametros, true); }
    // Makes the changes permanent and closes the connection.
    void Disconnect() override;
    void CreateTable(const std::string& Tabla, const std::string& Campos) override;
    void DropTable(const std::string& Tabla) override;
    void AlterTable(const std::string& Tabla, const std::string& Campo) override;
    std::unique_ptr<TListaNombres> GetTablas() override;
    std::unique_ptr<TListaNombres> GetCampos(const std::string& Tabla) override;
    void InsertRow(const std::string& Tabla, const std::string& Fila) override;
    void InsertarValores(const std::string& Tabla, std::vector<std::string> Valores) override;
    void DeleteRow(const std::string& Tabla, const std::string& Campos, const std::string& Valores,
                   const std::string& Operadores) override;
    void UpdateRow(const std::string& Tabla, const std::string& CamposCondicion, const std::string& ValoresNuevos,
                   const std::string& CamposCambio, const std::string& ValoresCondicion,
                   const std::string& OperadoresCondicion) override;
    std::unique_ptr<TMatriz> SelectAll(const std::string& Tabla) override;
    std::unique_ptr<TMatriz> Select(const std::string& Tabla, const std::string& CamposCondicion,
                                    const std::string& CamposSeleccion, const std::string& ValoresCondicion,
                                    const std::string& OperadoresCondicion) override;

protected:
    // Clase names the back end in messages ("TBaseDatosAccess").
    TBaseDatosSQL(std::string Separador, const TListaGenericaFabrica& Fabrica, std::string Clase);

    // Opens the connection of the parameter text, replacing an earlier one.
    virtual void Conectar(const std::string& Parametros, bool Guardar) = 0;
    void SetConexion(std::unique_ptr<TConexionSQL> Conexion) { conexion_ = std::move(Conexion); }
    // Message of a failed connection: Prefijo, the inner message, the connection text, the end.
    static std::string MensajeConexion(const std::string& Prefijo, const std::string& Interno,
                                       const std::string& Cadena);
    // Argument lists of different lengths.
    [[noreturn]] virtual void ErrorListas(const std::string& Mensaje) const = 0;
    // A failed insert, as the back end reports it.
    [[noreturn]] virtual void ErrorInsercion(const TSentenciaSQL& Sentencia, const std::exception& Error) const = 0;
    virtual std::unique_ptr<TMatrizGenerica> Vista(TConsultaSQL& Consulta) const = 0;

    // Runs a table definition; a failure is a DDLException with the statement.
    void Definir(const TSentenciaSQL& Sentencia);

private:
    TConexionSQL& Conexion();
    // Splits a list text at the separator without merging.
    std::vector<std::string> Lista(const std::string& Texto) const;
    // The where and and lines of the conditions; their values go to Sentencia's values.
    void Condiciones(TSentenciaSQL& Sentencia, const std::string& Operacion, const std::string& Campos,
                     const std::string& Valores, const std::string& Operadores, const std::string& Texto) const;
    // Runs the query and copies it, through the view, into a new matrix.
    std::unique_ptr<TMatriz> Leer(TSentenciaSQL Sentencia);

    // The insert text of a table, built once for its number of values.
    const std::string& TextoInsercion(const std::string& Tabla, size_t Valores);

    std::string clase_;
    struct TInsercion {
        size_t valores;
        std::string texto;
    };
    std::unordered_map<std::string, TInsercion> inserciones_;  //!< by table
    std::unique_ptr<TConexionSQL> conexion_;
    std::unique_ptr<TConsultaSQL> consulta_;  //!< the latest query; stays open
};
