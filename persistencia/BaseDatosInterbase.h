#pragma once
// The "Inter Base" back end: a Firebird 3 database file through the embedded engine. The
// parameter text is the file, the user and the password; the embedded engine checks no
// password, so it is not passed on.
#include <memory>
#include <string>

#include "persistencia/BaseDatosGenericaFabrica.h"
#include "persistencia/BaseDatosSQL.h"
#include "persistencia/ConexionFirebird.h"

NALVO_DECLARAR_ERROR(InterBaseDBException);

class TMatrizConsultaInterbase : public TMatrizConsulta {
public:
    explicit TMatrizConsultaInterbase(TConsultaSQL& Consulta)
        : TMatrizConsulta(Consulta, "Query no writable", "ADOQuery no writable") {}
};

class TBaseDatosInterbase : public TBaseDatosSQL {
public:
    TBaseDatosInterbase(std::string Separador, const TListaGenericaFabrica& Fabrica);

    // The new table is granted to PUBLIC: privileges follow the user name.
    void CreateTable(const std::string& Tabla, const std::string& Campos) override;
    void ConectarParaLeer(const std::string& Parametros) override;

protected:
    // Any failure, a text without a user included, is a ConexionException; a missing password
    // is an empty one.
    void Conectar(const std::string& Parametros, bool Guardar) override;
    void Abrir(const std::string& Parametros, TConexionFirebird::TModo Modo);
    [[noreturn]] void ErrorListas(const std::string& Mensaje) const override;
    // The statement and the engine's message.
    [[noreturn]] void ErrorInsercion(const TSentenciaSQL& Sentencia, const std::exception& Error) const override;
    std::unique_ptr<TMatrizGenerica> Vista(TConsultaSQL& Consulta) const override;
};

class TBaseDatosInterbaseFabrica : public TBaseDatosGenericaFabrica {
public:
    static const TBaseDatosInterbaseFabrica& GetInstance();
    std::unique_ptr<TBaseDatosGenerica> CrearBaseDatos(const std::string& Separador,
                                                       const TListaGenericaFabrica& Fabrica) const override;

private:
    TBaseDatosInterbaseFabrica() = default;
};
