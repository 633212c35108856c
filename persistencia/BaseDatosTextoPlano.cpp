/*
 * Passes each table operation to a store held in memory, reached through Memoria(). The file is
 * read by Connect and written by Disconnect, so changes made between them are lost if the object
 * is destroyed without Disconnect. ConectarParaGuardar starts from an empty store instead, and the
 * following Disconnect then replaces the file's content with what was added.
 */
#include "persistencia/BaseDatosTextoPlano.h"

#include <utility>
#include <vector>

#include "logica/utilidades/NalvoError.h"

TBaseDatosTextoPlano::TBaseDatosTextoPlano(std::string Separador, const TListaGenericaFabrica& Fabrica)
    : TBaseDatosGenerica(std::move(Separador), Fabrica) {}

void TBaseDatosTextoPlano::Connect(const std::string& Parametros) {
    // Dropped before the path changes: if the read fails, no old store is left that a later
    // Disconnect could write over the new file.
    memoria_.reset();
    archivo_ = Parametros;
    memoria_ = std::make_unique<TBaseDatosMemoria>(archivo_, GetSeparador());
}

// An earlier store is replaced without being written.
void TBaseDatosTextoPlano::ConectarParaGuardar(const std::string& Archivo) {
    archivo_ = Archivo;
    memoria_ = std::make_unique<TBaseDatosMemoria>(GetSeparador());
}

// Fails when nothing is connected. As the store stays, it can be called again and writes the file
// again.
void TBaseDatosTextoPlano::Disconnect() { Memoria().GuardarArchivo(archivo_); }

void TBaseDatosTextoPlano::CreateTable(const std::string& Tabla, const std::string& Campos) {
    Memoria().CreateTable(Tabla, Campos);
}

void TBaseDatosTextoPlano::DropTable(const std::string& Tabla) { Memoria().DropTable(Tabla); }

void TBaseDatosTextoPlano::AlterTable(const std::string& Tabla, const std::string& Campo) {
    Memoria().AlterTable(Tabla, Campo);
}

std::unique_ptr<TListaNombres> TBaseDatosTextoPlano::GetTablas() {
    std::vector<std::string> nombres;
    // Positions count from 1, so the last one equals the number of tables.
    for (int i = 1; i <= Memoria().GetNumTablas(); ++i) nombres.push_back(Memoria().GetNombreTabla(i));
    return std::make_unique<TListaNombres>(GetFabrica(), nombres);
}

std::unique_ptr<TListaNombres> TBaseDatosTextoPlano::GetCampos(const std::string& Tabla) {
    std::vector<std::string> nombres;
    for (int i = 1; i <= Memoria().GetNumCampos(Tabla); ++i) nombres.push_back(Memoria().GetNombreCampo(Tabla, i));
    return std::make_unique<TListaNombres>(GetFabrica(), nombres);
}

void TBaseDatosTextoPlano::InsertRow(const std::string& Tabla, const std::string& Fila) {
    Memoria().InsertRow(Tabla, Fila);
}

void TBaseDatosTextoPlano::InsertarValores(const std::string& Tabla, std::vector<std::string> Valores) {
    Memoria().InsertarValores(Tabla, std::move(Valores));
}

void TBaseDatosTextoPlano::InsertarFilas(const std::string& Tabla, TMatriz& Matriz, const std::vector<int>& Columnas) {
    Memoria().InsertarFilas(Tabla, Matriz, Columnas);
}

void TBaseDatosTextoPlano::DeleteRow(const std::string& Tabla, const std::string& Campos, const std::string& Valores,
                                     const std::string& Operadores) {
    Memoria().DeleteRow(Tabla, Campos, Valores, Operadores);
}

void TBaseDatosTextoPlano::UpdateRow(const std::string& Tabla, const std::string& CamposCondicion,
                                     const std::string& ValoresNuevos, const std::string& CamposCambio,
                                     const std::string& ValoresCondicion, const std::string& OperadoresCondicion) {
    // All six arguments are strings, so a swap would compile: the new values come before the
    // fields they go to, and the condition values come after those.
    Memoria().UpdateRow(Tabla, CamposCondicion, ValoresNuevos, CamposCambio, ValoresCondicion, OperadoresCondicion);
}

std::unique_ptr<TMatriz> TBaseDatosTextoPlano::SelectAll(const std::string& Tabla) {
    auto matriz = std::make_unique<TMatriz>();
    // The 1 picks the key column, whose values also fill column 0.
    Memoria().SelectAll(Tabla, *matriz, 1);
    return matriz;
}

std::unique_ptr<TMatriz> TBaseDatosTextoPlano::Select(const std::string& Tabla, const std::string& CamposCondicion,
                                                      const std::string& CamposSeleccion,
                                                      const std::string& ValoresCondicion,
                                                      const std::string& OperadoresCondicion) {
    auto matriz = std::make_unique<TMatriz>();
    // The selected fields stand between the condition fields and the condition values.
    Memoria().Select(Tabla, *matriz, CamposCondicion, CamposSeleccion, ValoresCondicion, OperadoresCondicion);
    return matriz;
}

TBaseDatosMemoria& TBaseDatosTextoPlano::Memoria() {
    // The store is empty before the first Connect and after one that failed.
    if (!memoria_) throw NalvoError("[TBaseDatosTextoPlano] La base de datos no está conectada");
    return *memoria_;
}

const TBaseDatosTextoPlanoFabrica& TBaseDatosTextoPlanoFabrica::GetInstance() {
    // Built at the first call and shared from then on; the private constructor prevents other
    // instances.
    static const TBaseDatosTextoPlanoFabrica instancia;
    return instancia;
}

std::unique_ptr<TBaseDatosGenerica> TBaseDatosTextoPlanoFabrica::CrearBaseDatos(
    const std::string& Separador, const TListaGenericaFabrica& Fabrica) const {
    // The new back end still has to be connected before its tables can be used.
    return std::make_unique<TBaseDatosTextoPlano>(Separador, Fabrica);
}
