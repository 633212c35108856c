/*
 * Connects the shared SQL back end to a Firebird file. Reading, saving and direct work all go
 * through Abrir, which differs only in the mode given to the connection, and failures there become
 * a ConexionException. Tables created here are also granted to every user.
 */
#include "persistencia/BaseDatosInterbase.h"

#include "logica/utilidades/Tokenizer.h"
#include "persistencia/ConexionFirebird.h"

TBaseDatosInterbase::TBaseDatosInterbase(std::string Separador, const TListaGenericaFabrica& Fabrica)
    : TBaseDatosSQL(std::move(Separador), Fabrica, "TBaseDatosInterbase") {}

void TBaseDatosInterbase::CreateTable(const std::string& Tabla, const std::string& Campos) {
    TBaseDatosSQL::CreateTable(Tabla, Campos);
    // This follows the base call because a grant can only name a table that exists.
    Definir({{"grant all on " + IdentificadorSQL(Tabla) + " to public"}, {}});
}

void TBaseDatosInterbase::ConectarParaLeer(const std::string& Parametros) {
    // Calls Abrir directly, because the flag of Conectar can only choose between Guardar and
    // Directo.
    Abrir(Parametros, TConexionFirebird::TModo::Leer);
}

void TBaseDatosInterbase::Conectar(const std::string& Parametros, bool Guardar) {
    Abrir(Parametros, Guardar ? TConexionFirebird::TModo::Guardar : TConexionFirebird::TModo::Directo);
}

void TBaseDatosInterbase::Abrir(const std::string& Parametros, TConexionFirebird::TModo Modo) {
    const TTokenizer items(Parametros + GetSeparador(), GetSeparador(), false);
    // Gives an empty text past the end instead of throwing, so the catch block below can build its
    // message even when the user is missing.
    const auto item = [&](int I) { return I < items.Count() ? items.GetToken(I) : std::string(); };
    SetConexion(nullptr);
    try {
        // Called only for its range check, inside the try on purpose: "datos" alone has one item,
        // so this throws and the caller gets a ConexionException with an empty User_Name. An empty
        // user that is present, as in "datos;" with ";" as separator, passes.
        items.GetToken(1);
        SetConexion(std::make_unique<TConexionFirebird>(item(0), item(1), Modo));
    } catch (const std::exception& e) {
        throw ConexionException(MensajeConexion("[TBaseDatosInterbase.Connect]:", e.what(),
                                                "Database=" + item(0) + ";User_Name=" + item(1)));
    }
}

void TBaseDatosInterbase::ErrorListas(const std::string& Mensaje) const { throw InterBaseDBException(Mensaje); }

void TBaseDatosInterbase::ErrorInsercion(const TSentenciaSQL& Sentencia, const std::exception& Error) const {
    // Only the text of the engine's error is kept, not its type; callers catch a NalvoError.
    throw NalvoError("[TBaseDatosInterbase.InsertRow]:\n\rConsulta: \n\r" + Sentencia.Texto() + "\n\rMensaje: " +
                     Error.what());
}

std::unique_ptr<TMatrizGenerica> TBaseDatosInterbase::Vista(TConsultaSQL& Consulta) const {
    return std::make_unique<TMatrizConsultaInterbase>(Consulta);
}

const TBaseDatosInterbaseFabrica& TBaseDatosInterbaseFabrica::GetInstance() {
    static const TBaseDatosInterbaseFabrica instancia;
    return instancia;
}

std::unique_ptr<TBaseDatosGenerica> TBaseDatosInterbaseFabrica::CrearBaseDatos(
    const std::string& Separador, const TListaGenericaFabrica& Fabrica) const {
    return std::make_unique<TBaseDatosInterbase>(Separador, Fabrica);
}
