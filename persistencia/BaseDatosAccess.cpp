/*
 * Connects the shared SQL back end to a SQLite file while its connection errors speak in terms of
 * a Jet provider. Conectar splits the parameter text, opens the file and hands the connection to
 * the base class; the remaining overrides choose the error types and the read-only view.
 */
#include "persistencia/BaseDatosAccess.h"

#include "logica/utilidades/Tokenizer.h"
#include "persistencia/ConexionSQLite.h"

TBaseDatosAccess::TBaseDatosAccess(std::string Separador, const TListaGenericaFabrica& Fabrica)
    : TBaseDatosSQL(std::move(Separador), Fabrica, "TBaseDatosAccess") {}

std::string TBaseDatosAccess::CadenaConexion(const std::string& Archivo, const std::string& Sistema,
                                             const std::string& Usuario) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;User ID=" + Usuario + ";Data Source=" + Archivo +
           ";Mode=Share Deny None;Extended Properties=\"\";Persist Security Info=False;Jet OLEDB:System database=" +
           Sistema + ";Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";Jet OLEDB:Engine";
}

void TBaseDatosAccess::Conectar(const std::string& Parametros, bool Guardar) {
    // A separator at the very end adds no item, so one more is appended to keep an empty last one:
    // with ";" as separator, "datos;plantilla;ana;" still yields four items.
    const TTokenizer items(Parametros + GetSeparador(), GetSeparador(), false);
    const std::string& archivo = items.GetToken(0);
    const std::string& sistema = items.GetToken(1);
    const std::string& usuario = items.GetToken(2);
    // Called only for its range check. It stands outside the try so that the tokenizer's error is
    // not turned into a ConexionException.
    items.GetToken(3);
    // The earlier connection is let go before the new one is opened, so a failed opening does not
    // leave the old one in use.
    SetConexion(nullptr);
    try {
        SetConexion(std::make_unique<TConexionSQLite>(archivo, Guardar));
    } catch (const std::exception& e) {
        throw ConexionException(
            MensajeConexion("[BaseDatosAccess.Connect]:", e.what(), CadenaConexion(archivo, sistema, usuario)));
    }
}

void TBaseDatosAccess::ErrorListas(const std::string& Mensaje) const { throw AccessDBException(Mensaje); }

// The bare throw passes on the exception being handled, so this may only be called from inside a
// catch block; elsewhere it would end the program.
void TBaseDatosAccess::ErrorInsercion(const TSentenciaSQL&, const std::exception&) const { throw; }

std::unique_ptr<TMatrizGenerica> TBaseDatosAccess::Vista(TConsultaSQL& Consulta) const {
    return std::make_unique<TMatrizConsultaADO>(Consulta);
}

const TBaseDatosAccessFabrica& TBaseDatosAccessFabrica::GetInstance() {
    static const TBaseDatosAccessFabrica instancia;
    return instancia;
}

std::unique_ptr<TBaseDatosGenerica> TBaseDatosAccessFabrica::CrearBaseDatos(
    const std::string& Separador, const TListaGenericaFabrica& Fabrica) const {
    return std::make_unique<TBaseDatosAccess>(Separador, Fabrica);
}
