#pragma once
// A Firebird 3 database file reached through the embedded engine (provider Engine12 of
// libfbclient, no server): privileges follow the user name and no password is checked. The
// engine's lock and temporary files go to a private folder of the user under the system
// temporary folder, unless FIREBIRD_LOCK and FIREBIRD_TMP are already set.
// Opened for a save, the connection works on a copy beside the file, because Firebird makes a
// table usable only once its creation is committed: Confirmar puts the copy in the file's
// place, and closing without Confirmar removes it, leaving the file as it was. Opened only to
// read, it works on a private copy that is removed on closing: the engine writes to every file
// it attaches, and the file read stays untouched.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "persistencia/ConexionSQL.h"

namespace Firebird {
class IAttachment;
class ITransaction;
}  // namespace Firebird

class TConexionFirebird : public TConexionSQL {
public:
    enum class TModo { Directo, Guardar, Leer };
    TConexionFirebird(const std::string& Archivo, const std::string& Usuario, TModo Modo);
    ~TConexionFirebird() override;

    using TConexionSQL::Ejecutar;
    void Ejecutar(const std::string& Texto, const std::vector<std::string>& Valores) override;
    // In a save the definitions in a row are made permanent together, before the next other
    // statement.
    void Definir(const TSentenciaSQL& Sentencia) override;
    std::unique_ptr<TConsultaSQL> Consultar(const TSentenciaSQL& Sentencia) override;
    std::vector<std::string> GetTablas() override;
    std::vector<std::string> GetCampos(const std::string& Tabla) override;
    void Confirmar() override;
    // A full scan already reads records in RDB$DB_KEY order, which for the tables of a save,
    // written once and never changed, is insertion order; "order by RDB$DB_KEY" would make the
    // engine sort whole rows on disk.
    std::string OrdenInsercion() const override { return {}; }

    // A new database without tables, owned by Usuario, in SQL dialect 3 and UTF-8, with forced
    // writes off (a save flushes its copy itself).
    static void CrearBaseDatos(const std::string& Archivo, const std::string& Usuario);

private:
    class TEstado;
    template <class I>
    class TReferencia;
    class TMensaje;
    class TPreparada;

    void Iniciar();
    void Commit();
    // Makes pending definitions permanent and starts a new transaction.
    void ConfirmarDefiniciones();
    void Cerrar() noexcept;
    std::vector<std::string> Nombres(const TSentenciaSQL& Sentencia);

    std::unique_ptr<TEstado> estado_;
    Firebird::IAttachment* db_ = nullptr;
    Firebird::ITransaction* tr_ = nullptr;
    std::filesystem::path archivo_;
    std::filesystem::path copia_;  //!< the working copy of a save or a reading; empty otherwise
    bool reemplazar_ = false;      //!< Confirmar puts the copy in the file's place
    bool definiciones_ = false;    //!< definitions run since the last commit
    // The changes run so far, kept prepared by their text for the next rows; a definition may
    // change their tables and drops them.
    std::unordered_map<std::string, std::unique_ptr<TPreparada>> preparadas_;
};
