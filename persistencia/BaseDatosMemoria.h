#pragma once
// Memory copy of a plain-text store: its tables in order, read from and written to one text
// file. Each table has the text form of TTabla; tables follow each other with one empty line
// after each; every line ends CR LF.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/Tabla.h"

class TBaseDatosMemoria {
public:
    // An empty store.
    explicit TBaseDatosMemoria(std::string Separador);
    // Reads every table of the file; a zero-byte file gives no tables. Fails with the file
    // system's error, the table reader's errors, or a line other than the empty one after a table.
    TBaseDatosMemoria(const std::filesystem::path& Archivo, std::string Separador);

    // A new empty table whose columns are the items of Campos.
    void CreateTable(const std::string& Nombre, const std::string& Campos);
    // Adds a column; rows already there get an empty value in it.
    void AlterTable(const std::string& Nombre, const std::string& Campo);
    void AddTabla(std::unique_ptr<TTabla> Tabla);
    // The last table takes the dropped table's position.
    void DropTable(const std::string& Nombre);
    // 1-based position of the last table with exactly that name; -1 when none.
    int IndiceTabla(const std::string& Nombre) const;
    // Appends a row. A missing table is an assertion failure; a row with fewer items than
    // columns fails with the tokenizer's range error and leaves the table unchanged.
    void InsertRow(const std::string& Nombre, const std::string& Fila);
    // The same with the row already split into its values.
    void InsertarValores(const std::string& Nombre, std::vector<std::string> Valores);
    // The same for every row of Matriz, its values being the row's cells of Columnas in that
    // order; those cells move out of Matriz.
    void InsertarFilas(const std::string& Nombre, TMatriz& Matriz, const std::vector<int>& Columnas);

    int GetNumTablas() const { return static_cast<int>(tablas_.size()); }
    // Name of the table at 1-based Posicion.
    const std::string& GetNombreTabla(int Posicion) const;
    int GetNumCampos(const std::string& Nombre) const;
    const std::string& GetNombreCampo(const std::string& Nombre, int Posicion) const;

    void DeleteRow(const std::string& Nombre, const std::string& Campos, const std::string& Valores,
                   const std::string& Operadores);
    void UpdateRow(const std::string& Nombre, const std::string& CamposCondicion, const std::string& ValoresNuevos,
                   const std::string& CamposCambio, const std::string& ValoresCondicion,
                   const std::string& OperadoresCondicion);
    // Matriz is new.
    void SelectAll(const std::string& Nombre, TMatriz& Matriz, int ColumnaClave) const;
    void Select(const std::string& Nombre, TMatrizGenerica& Matriz, const std::string& CamposCondicion,
                const std::string& CamposSeleccion, const std::string& ValoresCondicion,
                const std::string& OperadoresCondicion) const;

    // Writes every table in order, each followed by an empty line. A value the text form cannot
    // hold is refused, naming its table, row and column, before anything is written; the old
    // file is replaced only when the whole store is written.
    void GuardarArchivo(const std::filesystem::path& Archivo) const;

private:
    const TTabla& Tabla(const std::string& Nombre) const;
    TTabla& Tabla(const std::string& Nombre);
    // Refuses a value the text form cannot hold; gives each table's FilasNoLlanas.
    std::vector<std::vector<int>> VerificarValores() const;

    // The table a row goes to, checked as InsertRow checks it.
    TTabla& TablaInsercion(const std::string& Nombre);

    std::vector<std::unique_ptr<TTabla>> tablas_;
    std::string separador_;
    // The position of the last table of each name, taken again after the tables change.
    mutable std::unordered_map<std::string, int> posiciones_;
};
