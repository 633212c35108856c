#include "persistencia/DAOGenerico.h"

#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tokenizer.h"
#include "logica/utilidades/UtilidadesArchivos.h"
#include "persistencia/BaseDatosTextoPlano.h"

namespace {

constexpr const char* kSeparadoresRuta = "\\/";

bool EsTextoPlano(const std::string& Tipo) {
    return Tipo != TDAOGenerico::kAccess && Tipo != TDAOGenerico::kInterBase;
}

std::unique_ptr<TBaseDatosGenerica> CrearBaseDatos(const std::string& Tipo) {
    if (!EsTextoPlano(Tipo))
        throw NalvoError("[TDAOGenerico.ElegirBaseDatos] La base de datos " + Tipo + " no está disponible");
    return TBaseDatosTextoPlanoFabrica::GetInstance().CrearBaseDatos("\t", *TListaOrdenadaFabrica::GetInstance());
}

}  // namespace

const std::vector<std::unique_ptr<TItemTabla>>& TDAOGenerico::GetTablasDeclaradas() {
    if (!declaradas_) {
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

void TDAOGenerico::InsertarFila(const std::string& Tabla, const std::vector<std::string>& Valores) {
    std::string fila;
    for (size_t i = 0; i < Valores.size(); ++i) {
        if (Valores[i].find_first_of("\t\r\n") != std::string::npos) {
            const int numero = GetBaseDatos().SelectAll(Tabla)->GetNumFilas() + 1;
            const auto campos = GetBaseDatos().GetCampos(Tabla);
            const int posicion = static_cast<int>(i) + 1;
            const std::string campo =
                posicion <= campos->Count() ? campos->GetLista().MoveTo(posicion)->GetID() : std::to_string(posicion);
            throw NalvoError("[TDAOGenerico.InsertarFila] El valor \"" + Valores[i] + "\" de la tabla " + Tabla +
                             ", fila " + std::to_string(numero) + ", columna " +
                             campo +
                             " no se puede guardar: contiene un tabulador o un salto de línea");
        }
        fila += (i > 0 ? "\t" : "") + Valores[i];
    }
    GetBaseDatos().InsertRow(Tabla, fila);
}

void TDAOGenerico::ElegirBaseDatos(const std::string& Tipo) { baseDatos_ = CrearBaseDatos(Tipo); }

void TDAOGenerico::AbrirBaseDatos(const std::string& Parametros, const std::string& Tipo) {
    ElegirBaseDatos(Tipo);
    baseDatos_->Connect(Parametros);
}

void TDAOGenerico::GuardarEnBaseDatos(const std::string& Parametros, const std::string& Tipo) {
    if (EsTextoPlano(Tipo)) {
        auto base = std::make_unique<TBaseDatosTextoPlano>("\t", *TListaOrdenadaFabrica::GetInstance());
        base->ConectarNueva(Parametros);
        baseDatos_ = std::move(base);
    } else {
        AbrirBaseDatos(Parametros, Tipo);
    }
    CrearTablasDeclaradas();
    GuardarDatos();
    Desconectar();
}

void TDAOGenerico::CrearTablasDeclaradas() {
    for (const auto& tabla : GetTablasDeclaradas()) GetBaseDatos().CreateTable(tabla->GetID(), tabla->GetCampos());
}

void TDAOGenerico::Desconectar() { GetBaseDatos().Disconnect(); }

bool TDAOGenerico::ExisteTabla(const std::string& Nombre) { return GetBaseDatos().GetTablas()->Existe(Nombre); }

std::unique_ptr<TMatriz> TDAOGenerico::GetTabla(const std::string& Nombre) {
    if (!ExisteTabla(Nombre)) throw NalvoError("La tabla " + Nombre + " no esta en la Base de Datos");
    return GetBaseDatos().SelectAll(Nombre);
}

void TDAOGenerico::AbrirTextoPlano(const std::string& Archivo) { AbrirBaseDatos(Archivo, kTextoPlano); }

void TDAOGenerico::NuevaTextoPlano(const std::string& Archivo) { GuardarEnBaseDatos(Archivo, kTextoPlano); }

std::string TDAOGenerico::AgregarExtension(const std::string& Ruta, const std::string& Extension) {
    const TTokenizer partes(Ruta, ".", false);
    if (partes.Count() == 0 || partes.GetToken(partes.Count() - 1) == Extension) return Ruta;
    return Ruta + "." + Extension;
}

bool TDAOGenerico::EmpiezaCon(const std::string& Prefijo, const std::string& Texto) {
    return Texto.starts_with(Prefijo);
}

std::string TDAOGenerico::NombreArchivo(const std::string& Ruta) {
    const TTokenizer partes(Ruta, kSeparadoresRuta, false);
    return partes.GetToken(partes.Count() - 1);
}

std::string TDAOGenerico::QuitarExtension(const std::string& Ruta) {
    const TTokenizer partes(Ruta, ".", false);
    std::string resultado;
    for (int i = 0; i + 1 < partes.Count(); ++i) resultado += (i > 0 ? "." : "") + partes.GetToken(i);
    return resultado;
}

std::string TDAOGenerico::GetDirectorio(const std::string& Ruta) {
    // The folder without its final separator.
    std::string carpeta = UtilidadesArchivos::GetDirectorio(Ruta);
    if (!carpeta.empty()) carpeta.pop_back();
    return carpeta;
}
