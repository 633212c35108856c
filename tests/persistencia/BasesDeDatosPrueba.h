#pragma once
// The two database kinds of the stores, for tests that run each case through both: new files
// are copies of the build's template databases, in a private folder per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistencia/BaseDatosAccess.h"
#include "persistencia/BaseDatosInterbase.h"
#include "persistencia/DAOGenerico.h"
#include "tests/persistencia/CarpetaTemporal.h"

struct TTipoBase {
    const char* tipo;             //!< kind name of TDAOGenerico
    const char* clase;            //!< the back end's name in messages
    const char* plantilla;        //!< template database of the program folder
    const char* prefijoConexion;  //!< start of a connection failure
    const TBaseDatosGenericaFabrica& (*fabrica)();
    bool (*esErrorListas)(const std::exception&);

    // The parameter text of a file: user and password "s3cr3t".
    std::string Parametros(const std::string& Archivo) const {
        return tipo == std::string(TDAOGenerico::kAccess)
                   ? TDAOGenerico::ParametrosAccess(Archivo, plantilla, "u", "s3cr3t")
                   : TDAOGenerico::ParametrosInterBase(Archivo, "SYSDBA", "s3cr3t");
    }
};

inline const TTipoBase kTiposBase[] = {
    {TDAOGenerico::kAccess, "TBaseDatosAccess", "NalvoAcD.dll", "[BaseDatosAccess.Connect]:",
     []() -> const TBaseDatosGenericaFabrica& { return TBaseDatosAccessFabrica::GetInstance(); },
     [](const std::exception& e) { return dynamic_cast<const AccessDBException*>(&e) != nullptr; }},
    {TDAOGenerico::kInterBase, "TBaseDatosInterbase", "NalvoIbD.dll", "[TBaseDatosInterbase.Connect]:",
     []() -> const TBaseDatosGenericaFabrica& { return TBaseDatosInterbaseFabrica::GetInstance(); },
     [](const std::exception& e) { return dynamic_cast<const InterBaseDBException*>(&e) != nullptr; }},
};

class BasesDeDatosPrueba : public ::testing::Test, protected CarpetaPrivada {
protected:
    // A new database file of the kind in the private folder: a copy of its template.
    std::string NuevoArchivo(const TTipoBase& Tipo, const std::string& Nombre) const {
        std::filesystem::copy_file(std::filesystem::path(NALVO_PLANTILLAS) / Tipo.plantilla, Ruta(Nombre),
                                   std::filesystem::copy_options::overwrite_existing);
        return Ruta(Nombre);
    }
};
