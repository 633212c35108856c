/*
 * Loads and saves a set of declared tables through one current store, whose kind is chosen by a
 * type name. Opening swaps in a new store connected for reading, from which GetTabla returns whole
 * tables. Saving connects the new store for writing, recreates the declared tables, calls
 * GuardarDatos and disconnects, in that order. Rows inserted here first pass a check that refuses
 * tabs and line breaks, whichever kind of store is open. The path functions at the end work on
 * text alone and need no store.
 */
#include "persistencia/DAOGenerico.h"

#include <utility>

#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"
#include "logica/utilidades/Tokenizer.h"
#include "logica/utilidades/UtilidadesArchivos.h"
#include "persistencia/BaseDatosAccess.h"
#include "persistencia/BaseDatosInterbase.h"
#include "persistencia/BaseDatosTextoPlano.h"

namespace {

constexpr const char* kSeparadoresRuta = "\\/";

const TBaseDatosGenericaFabrica& Fabrica(const std::string& Tipo) {
    if (Tipo == TDAOGenerico::kAccess) return TBaseDatosAccessFabrica::GetInstance();
    if (Tipo == TDAOGenerico::kInterBase) return TBaseDatosInterbaseFabrica::GetInstance();
    // Any type other than the two above, even an unknown one, gets the plain-text store.
    return TBaseDatosTextoPlanoFabrica::GetInstance();
}

}  // namespace

const std::vector<std::unique_ptr<TItemTabla>>& TDAOGenerico::GetTablasDeclaradas() {
    if (!declaradas_) {
        // Set before the call, so CrearTablas runs once even when it declares nothing, and a
        // request made from inside it gets the tables declared so far instead of recursing.
        declaradas_ = true;
        CrearTablas();
    }
    return tablas_;
}

void TDAOGenerico::DeclararTabla(std::string Nombre, std::vector<std::string> Campos) {
    tablas_.push_back(std::make_unique<TItemTabla>(std::move(Nombre), std::move(Campos)));
}

TBaseDatosGenerica& TDAOGenerico::GetBaseDatos() {
    if (!baseDatos_) throw NalvoError("[TDAOGenerico] No se ha abierto ninguna base de datos");
    return *baseDatos_;
}

void TDAOGenerico::VerificarGuardable(const std::string& Tabla, size_t Posicion, const std::string& Valor,
                                      int Siguiente) {
    if (!StringUtils::kControlesLinea.EnAlguno(Valor)) return;
    // The store is read only for a refused value, to tell the user where it is. Siguiente counts
    // from the rows already stored: with 10 of them, a single insertion (1) reports row 11, and
    // the third row of a matrix reports row 13.
    const int numero = GetBaseDatos().SelectAll(Tabla)->GetNumFilas() + Siguiente;
    const auto campos = GetBaseDatos().GetCampos(Tabla);
    const int posicion = static_cast<int>(Posicion) + 1;
    // A position beyond the table's fields is reported by its number, counted from 1, since it has
    // no name.
    const std::string campo =
        posicion <= campos->Count() ? campos->GetLista().MoveTo(posicion)->GetID() : std::to_string(posicion);
    throw NalvoError("[TDAOGenerico.InsertarFila] El valor \"" + Valor + "\" de la tabla " + Tabla + ", fila " +
                     std::to_string(numero) + ", columna " + campo +
                     " no se puede guardar: contiene un tabulador o un salto de línea");
}

void TDAOGenerico::InsertarFila(const std::string& Tabla, std::vector<std::string> Valores) {
    for (size_t i = 0; i < Valores.size(); ++i) VerificarGuardable(Tabla, i, Valores[i], 1);
    // No values read as their joined text: one empty value.
    if (Valores.empty()) return GetBaseDatos().InsertarValores(Tabla, {""});
    GetBaseDatos().InsertarValores(Tabla, std::move(Valores));
}

void TDAOGenerico::InsertarFilas(const std::string& Tabla, TMatriz& Matriz, const std::vector<int>& Columnas) {
    // The whole matrix is checked before anything is inserted, so a bad value in its last row
    // leaves none of the earlier rows stored.
    int fila = 1;
    for (Matriz.First(); !Matriz.Eof(); Matriz.Next(), ++fila)
        for (size_t i = 0; i < Columnas.size(); ++i) VerificarGuardable(Tabla, i, Matriz.Celda(Columnas[i]), fila);
    GetBaseDatos().InsertarFilas(Tabla, Matriz, Columnas);
}

void TDAOGenerico::ElegirBaseDatos(const std::string& Tipo) {
    // The earlier store goes first, so that the new one can open the same file.
    baseDatos_.reset();
    baseDatos_ = Fabrica(Tipo).CrearBaseDatos("\t", *TListaOrdenadaFabrica::GetInstance());
}

void TDAOGenerico::AbrirBaseDatos(const std::string& Parametros, const std::string& Tipo) {
    ElegirBaseDatos(Tipo);
    baseDatos_->ConectarParaLeer(Parametros);
}

void TDAOGenerico::GuardarEnBaseDatos(const std::string& Parametros, const std::string& Tipo) {
    ElegirBaseDatos(Tipo);
    try {
        baseDatos_->ConectarParaGuardar(Parametros);
        CrearTablasDeclaradas();
        GuardarDatos();
        // Kept inside the try, so a store that fails while disconnecting is dropped just like one
        // that fails while writing.
        Desconectar();
    } catch (...) {
        // Dropping the store undoes what it held and frees the file.
        Cerrar();
        throw;
    }
}

void TDAOGenerico::CrearTablasDeclaradas() {
    const auto existentes = GetBaseDatos().GetTablas();
    for (const auto& tabla : GetTablasDeclaradas()) {
        // A table already in the store is dropped and made again, so it takes the declared fields
        // and keeps no old rows. Tables that are not declared stay as they are.
        if (existentes->Existe(tabla->GetID())) GetBaseDatos().DropTable(tabla->GetID());
        GetBaseDatos().CreateTable(tabla->GetID(), tabla->GetCampos());
    }
}

void TDAOGenerico::Desconectar() { GetBaseDatos().Disconnect(); }

bool TDAOGenerico::ExisteTabla(const std::string& Nombre) { return GetBaseDatos().GetTablas()->Existe(Nombre); }

std::unique_ptr<TMatriz> TDAOGenerico::GetTabla(const std::string& Nombre) {
    // Checked first so that the error names the table, whatever the kind of store.
    if (!ExisteTabla(Nombre)) throw NalvoError("La tabla " + Nombre + " no esta en la Base de Datos");
    return GetBaseDatos().SelectAll(Nombre);
}

void TDAOGenerico::AbrirTextoPlano(const std::string& Archivo) { AbrirBaseDatos(Archivo, kTextoPlano); }

void TDAOGenerico::NuevaTextoPlano(const std::string& Archivo) { GuardarEnBaseDatos(Archivo, kTextoPlano); }

void TDAOGenerico::AbrirAccess(const std::string& Plantilla, const std::string& Usuario, const std::string& Clave,
                               const std::string& Archivo) {
    AbrirBaseDatos(ParametrosAccess(Archivo, Plantilla, Usuario, Clave), kAccess);
}

void TDAOGenerico::GuardarAccess(const std::string& Plantilla, const std::string& Usuario, const std::string& Clave,
                                 const std::string& Archivo) {
    GuardarEnBaseDatos(ParametrosAccess(Archivo, Plantilla, Usuario, Clave), kAccess);
}

void TDAOGenerico::AbrirInterBase(const std::string& Usuario, const std::string& Clave, const std::string& Archivo) {
    AbrirBaseDatos(ParametrosInterBase(Archivo, Usuario, Clave), kInterBase);
}

void TDAOGenerico::GuardarInterBase(const std::string& Usuario, const std::string& Clave,
                                    const std::string& Archivo) {
    GuardarEnBaseDatos(ParametrosInterBase(Archivo, Usuario, Clave), kInterBase);
}

std::string TDAOGenerico::ParametrosAccess(const std::string& Archivo, const std::string& Plantilla,
                                           const std::string& Usuario, const std::string& Clave) {
    // The file goes first here, although AbrirAccess and GuardarAccess take it last.
    return Archivo + "\t" + Plantilla + "\t" + Usuario + "\t" + Clave;
}

std::string TDAOGenerico::ParametrosInterBase(const std::string& Archivo, const std::string& Usuario,
                                              const std::string& Clave) {
    return Archivo + "\t" + Usuario + "\t" + Clave;
}

std::string TDAOGenerico::AgregarExtension(const std::string& Ruta, const std::string& Extension) {
    const TTokenizer partes(Ruta, ".", false);
    // The extension is given without its dot and compared exactly: with "txt", "red.txt" stays as
    // it is, "red" becomes "red.txt" and "red.TXT" becomes "red.TXT.txt".
    if (partes.Count() == 0 || partes.GetToken(partes.Count() - 1) == Extension) return Ruta;
    return Ruta + "." + Extension;
}

bool TDAOGenerico::EmpiezaCon(const std::string& Prefijo, const std::string& Texto) {
    return Texto.starts_with(Prefijo);
}

std::string TDAOGenerico::NombreArchivo(const std::string& Ruta) {
    const TTokenizer partes(Ruta, kSeparadoresRuta, false);
    // Either slash separates, so both "datos\red.txt" and "datos/red.txt" give "red.txt".
    return partes.GetToken(partes.Count() - 1);
}

std::string TDAOGenerico::QuitarExtension(const std::string& Ruta) {
    const TTokenizer partes(Ruta, ".", false);
    std::string resultado;
    // Joins every part but the last, putting back the dots between them: "red.v2.txt" gives
    // "red.v2".
    for (int i = 0; i + 1 < partes.Count(); ++i) resultado += (i > 0 ? "." : "") + partes.GetToken(i);
    return resultado;
}

std::string TDAOGenerico::GetDirectorio(const std::string& Ruta) {
    // The folder without its final separator.
    std::string carpeta = UtilidadesArchivos::GetDirectorio(Ruta);
    // The check is needed because pop_back on an empty string is undefined.
    if (!carpeta.empty()) carpeta.pop_back();
    return carpeta;
}
