#pragma once
// Base of the data-access objects: a subclass declares its tables and writes its rows; the base
// chooses the back end by kind name, opens it, creates the declared tables, lets the subclass
// write and closes. Readers use ExisteTabla and GetTabla. Also small utilities on file paths;
// paths are split at '\' and at '/'.
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/Matriz.h"
#include "persistencia/BaseDatosGenerica.h"
#include "persistencia/ItemTabla.h"

class TDAOGenerico {
public:
    // Kind names of the back ends; any other name selects the plain-text store.
    static constexpr const char* kAccess = "Access";
    static constexpr const char* kInterBase = "Inter Base";
    static constexpr const char* kTextoPlano = "Plain Text";

    TDAOGenerico(const TDAOGenerico&) = delete;
    TDAOGenerico& operator=(const TDAOGenerico&) = delete;
    virtual ~TDAOGenerico() = default;

    // The declared tables in declaration order (declared on first use).
    const std::vector<std::unique_ptr<TItemTabla>>& GetTablasDeclaradas();

    // A new back end of that kind becomes the current store (the earlier one is dropped).
    void ElegirBaseDatos(const std::string& Tipo);
    // Chooses and connects to read only; the store stays connected for reading.
    void AbrirBaseDatos(const std::string& Parametros, const std::string& Tipo);
    // Chooses and connects, creates the declared tables, writes the rows and disconnects. A
    // plain-text store starts empty: the old file is neither read nor kept. Nothing reaches the
    // file before the final disconnection; a failure drops the store and leaves the file as it
    // was.
    void GuardarEnBaseDatos(const std::string& Parametros, const std::string& Tipo);
    // A declared table the store already holds is dropped first: a save replaces an earlier one.
    void CrearTablasDeclaradas();
    void Desconectar();
    // Drops the store without writing anything and frees the file.
    void Cerrar() { baseDatos_.reset(); }
    // Whether the current store has a table with exactly that name.
    bool ExisteTabla(const std::string& Nombre);
    // Every row of the table. Missing: "La tabla " + Nombre + " no esta en la Base de Datos".
    std::unique_ptr<TMatriz> GetTabla(const std::string& Nombre);
    void AbrirTextoPlano(const std::string& Archivo);
    void NuevaTextoPlano(const std::string& Archivo);
    void AbrirAccess(const std::string& Plantilla, const std::string& Usuario, const std::string& Clave,
                     const std::string& Archivo);
    void GuardarAccess(const std::string& Plantilla, const std::string& Usuario, const std::string& Clave,
                       const std::string& Archivo);
    void AbrirInterBase(const std::string& Usuario, const std::string& Clave, const std::string& Archivo);
    void GuardarInterBase(const std::string& Usuario, const std::string& Clave, const std::string& Archivo);
    // Archivo, TAB, Plantilla, TAB, Usuario, TAB, Clave.
    static std::string ParametrosAccess(const std::string& Archivo, const std::string& Plantilla,
                                        const std::string& Usuario, const std::string& Clave);
    // Archivo, TAB, Usuario, TAB, Clave.
    static std::string ParametrosInterBase(const std::string& Archivo, const std::string& Usuario,
                                           const std::string& Clave);

    // Ruta + "." + Extension unless its last "."-piece already is Extension (case-sensitive).
    static std::string AgregarExtension(const std::string& Ruta, const std::string& Extension);
    static bool EmpiezaCon(const std::string& Prefijo, const std::string& Texto);
    // The last piece of the path; an empty path fails with the tokenizer's range error.
    static std::string NombreArchivo(const std::string& Ruta);
    // Every "."-piece but the last, joined again by "."; empty without ".".
    static std::string QuitarExtension(const std::string& Ruta);
    // Every piece of the path but the last, with the separators between them; empty for a bare
    // name.
    static std::string GetDirectorio(const std::string& Ruta);

protected:
    TDAOGenerico() = default;

    // Declares the subclass's tables with DeclararTabla.
    virtual void CrearTablas() = 0;
    // Writes the subclass's rows with InsertRow of the current store.
    virtual void GuardarDatos() = 0;

    void DeclararTabla(std::string Nombre, std::vector<std::string> Campos);
    // InsertRow of the values joined by TAB. A value holding a TAB, CR or LF is refused with a
    // message naming the table, the row and the column.
    void InsertarFila(const std::string& Tabla, std::vector<std::string> Valores);
    // InsertarFila of each row of Matriz, its values being the row's cells of Columnas (distinct,
    // at least one) in that order. Matriz may be left without those cells.
    void InsertarFilas(const std::string& Tabla, TMatriz& Matriz, const std::vector<int>& Columnas);
    TBaseDatosGenerica& GetBaseDatos();

private:
    // Refuses a Valor holding a TAB, CR or LF, at 0-based Posicion of the row Siguiente rows past
    // the table's last one.
    void VerificarGuardable(const std::string& Tabla, size_t Posicion, const std::string& Valor, int Siguiente);

    std::unique_ptr<TBaseDatosGenerica> baseDatos_;
    std::vector<std::unique_ptr<TItemTabla>> tablas_;
    bool declaradas_ = false;
};
