#pragma once
// The "Access" back end: a SQLite database file. The parameter text is the file, the system
// database (the template, unused by SQLite), the user and the password; SQLite ignores the
// last two.
#include <memory>
#include <string>

#include "persistencia/BaseDatosGenericaFabrica.h"
#include "persistencia/BaseDatosSQL.h"

NALVO_DECLARAR_ERROR(AccessDBException);

class TMatrizConsultaADO : public TMatrizConsulta {
public:
    explicit TMatrizConsultaADO(TConsultaSQL& Consulta)
        : TMatrizConsulta(Consulta, "ADOQuery no writable", "ADOQuery no writable") {}
};

class TBaseDatosAccess : public TBaseDatosSQL {
public:
    TBaseDatosAccess(std::string Separador, const TListaGenericaFabrica& Fabrica);

    // The connection text that failures show: the one of the Jet provider, without password.
    static std::string CadenaConexion(const std::string& Archivo, const std::string& Sistema,
                                      const std::string& Usuario);

protected:
    // Fewer than four items fail with the tokenizer's range error before any opening.
    void Conectar(const std::string& Parametros, bool Guardar) override;
    [[noreturn]] void ErrorListas(const std::string& Mensaje) const override;
    // The engine's own error, unchanged.
    [[noreturn]] void ErrorInsercion(const TSentenciaSQL& Sentencia, const std::exception& Error) const override;
    std::unique_ptr<TMatrizGenerica> Vista(TConsultaSQL& Consulta) const override;
};

class TBaseDatosAccessFabrica : public TBaseDatosGenericaFabrica {
public:
    static const TBaseDatosAccessFabrica& GetInstance();
    std::unique_ptr<TBaseDatosGenerica> CrearBaseDatos(const std::string& Separador,
                                                       const TListaGenericaFabrica& Fabrica) const override;

private:
    TBaseDatosAccessFabrica() = default;
};
