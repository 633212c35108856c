#pragma once
// Abstract database of the stores: tables of named text columns, every value passed as text.
// List arguments (columns, values, operators, a row) are one text whose items are separated by
// the separator the back end was created with; they split without merging, a separator at the
// very end adds no item. Conditions: field i compared with value i by operator i ("=", ">",
// ">=", "<", "<="); a row qualifies when all hold.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/Matriz.h"
#include "persistencia/ListaNombres.h"

class TBaseDatosGenerica {
public:
    TBaseDatosGenerica(std::string Separador, const TListaGenericaFabrica& Fabrica)
        : separador_(std::move(Separador)), fabrica_(Fabrica) {}
    TBaseDatosGenerica(const TBaseDatosGenerica&) = delete;
    TBaseDatosGenerica& operator=(const TBaseDatosGenerica&) = delete;
    virtual ~TBaseDatosGenerica() = default;

    // The meaning of Parametros is the back end's.
    virtual void Connect(const std::string& Parametros) = 0;
    // Connects for a save: nothing reaches the file before Disconnect, and a store dropped
    // before it leaves the file as it was.
    virtual void ConectarParaGuardar(const std::string& Parametros) = 0;
    // Connects to read only: the file is left as it was.
    virtual void ConectarParaLeer(const std::string& Parametros) { Connect(Parametros); }
    virtual void Disconnect() = 0;
    virtual void CreateTable(const std::string& Tabla, const std::string& Campos) = 0;
    virtual void DropTable(const std::string& Tabla) = 0;
    // Adds one column.
    virtual void AlterTable(const std::string& Tabla, const std::string& Campo) = 0;
    virtual std::unique_ptr<TListaNombres> GetTablas() = 0;
    virtual std::unique_ptr<TListaNombres> GetCampos(const std::string& Tabla) = 0;
    // Fila: one value per column, in column order.
    virtual void InsertRow(const std::string& Tabla, const std::string& Fila) = 0;
    // InsertRow of the values already split, none holding the separator.
    virtual void InsertarValores(const std::string& Tabla, std::vector<std::string> Valores) = 0;
    // InsertarValores of each row of Matriz, its values being the row's cells of Columnas (distinct,
    // at least one) in that order. Matriz may be left without those cells.
    virtual void InsertarFilas(const std::string& Tabla, TMatriz& Matriz, const std::vector<int>& Columnas) {
        for (Matriz.First(); !Matriz.Eof(); Matriz.Next()) {
            std::vector<std::string> valores;
            valores.reserve(Columnas.size());
            for (int c : Columnas) valores.push_back(Matriz.Celda(c));
            InsertarValores(Tabla, std::move(valores));
        }
    }
    virtual void DeleteRow(const std::string& Tabla, const std::string& Campos, const std::string& Valores,
                           const std::string& Operadores) = 0;
    // Sets each of CamposCambio to the matching item of ValoresNuevos in every qualifying row.
    virtual void UpdateRow(const std::string& Tabla, const std::string& CamposCondicion,
                           const std::string& ValoresNuevos, const std::string& CamposCambio,
                           const std::string& ValoresCondicion, const std::string& OperadoresCondicion) = 0;
    // Data rows 1..n, columns 1..m in table order; read cells by position.
    virtual std::unique_ptr<TMatriz> SelectAll(const std::string& Tabla) = 0;
    // The selected columns, in the requested order, of the qualifying rows.
    virtual std::unique_ptr<TMatriz> Select(const std::string& Tabla, const std::string& CamposCondicion,
                                            const std::string& CamposSeleccion, const std::string& ValoresCondicion,
                                            const std::string& OperadoresCondicion) = 0;

    const std::string& GetSeparador() const { return separador_; }
    const TListaGenericaFabrica& GetFabrica() const { return fabrica_; }

private:
    std::string separador_;
    const TListaGenericaFabrica& fabrica_;
};
