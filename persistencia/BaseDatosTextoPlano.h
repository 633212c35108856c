#pragma once
// Plain-text back end: Connect reads the whole file into memory, the table operations work on
// the memory copy, Disconnect writes every table back to the file.
#include <filesystem>
#include <memory>
#include <string>

#include "persistencia/BaseDatosGenerica.h"
#include "persistencia/BaseDatosGenericaFabrica.h"
#include "persistencia/BaseDatosMemoria.h"

class TBaseDatosTextoPlano : public TBaseDatosGenerica {
public:
    TBaseDatosTextoPlano(std::string Separador, const TListaGenericaFabrica& Fabrica);

    // Parametros is the file path. A failure leaves the back end without a memory store.
    void Connect(const std::string& Parametros) override;
    // Starts an empty memory store for the file without reading it: the file is first touched
    // by Disconnect.
    void ConectarParaGuardar(const std::string& Archivo) override;
    // Writes the store to the remembered path; the memory copy stays.
    void Disconnect() override;
    void CreateTable(const std::string& Tabla, const std::string& Campos) override;
    void DropTable(const std::string& Tabla) override;
    void AlterTable(const std::string& Tabla, const std::string& Campo) override;
    std::unique_ptr<TListaNombres> GetTablas() override;
    std::unique_ptr<TListaNombres> GetCampos(const std::string& Tabla) override;
    void InsertRow(const std::string& Tabla, const std::string& Fila) override;
    void InsertarValores(const std::string& Tabla, std::vector<std::string> Valores) override;
    // The cells move into the store's table.
    void InsertarFilas(const std::string& Tabla, TMatriz& Matriz, const std::vector<int>& Columnas) override;
    void DeleteRow(const std::string& Tabla, const std::string& Campos, const std::string& Valores,
                   const std::string& Operadores) override;
    void UpdateRow(const std::string& Tabla, const std::string& CamposCondicion, const std::string& ValoresNuevos,
                   const std::string& CamposCambio, const std::string& ValoresCondicion,
                   const std::string& OperadoresCondicion) override;
    // Row 0 holds the column names; column 0 repeats column 1.
    std::unique_ptr<TMatriz> SelectAll(const std::string& Tabla) override;
    std::unique_ptr<TMatriz> Select(const std::string& Tabla, const std::string& CamposCondicion,
                                    const std::string& CamposSeleccion, const std::string& ValoresCondicion,
                                    const std::string& OperadoresCondicion) override;

private:
    TBaseDatosMemoria& Memoria();

    std::unique_ptr<TBaseDatosMemoria> memoria_;
    std::filesystem::path archivo_;
};

class TBaseDatosTextoPlanoFabrica : public TBaseDatosGenericaFabrica {
public:
    static const TBaseDatosTextoPlanoFabrica& GetInstance();
    std::unique_ptr<TBaseDatosGenerica> CrearBaseDatos(const std::string& Separador,
                                                       const TListaGenericaFabrica& Fabrica) const override;

private:
    TBaseDatosTextoPlanoFabrica() = default;
};
