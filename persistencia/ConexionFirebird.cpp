#include "persistencia/ConexionFirebird.h"

#include <fcntl.h>
#include <ibase.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"

namespace {

constexpr unsigned short kDialecto = 3;

// The engine's message of a failed call.
std::string Mensaje(const ISC_STATUS* Estado) {
    std::string texto;
    char linea[1024];
    const ISC_STATUS* p = Estado;
    while (fb_interpret(linea, sizeof linea, &p) > 0) texto += (texto.empty() ? "" : "\n") + std::string(linea);
    return texto;
}

void Verificar(const ISC_STATUS* Estado) {
    if (Estado[0] == 1 && Estado[1] != 0) throw NalvoError(Mensaje(Estado));
}

// FIREBIRD_LOCK and FIREBIRD_TMP, unless set, to a folder of this user only; before the
// engine starts. The folder.
const std::filesystem::path& PrepararEntorno() {
    static const std::filesystem::path listo = [] {
        const auto carpeta =
            std::filesystem::temp_directory_path() / ("nalvo_firebird_" + std::to_string(::getuid()));
        std::filesystem::create_directories(carpeta);
        struct stat datos {};
        if (::stat(carpeta.c_str(), &datos) != 0 || datos.st_uid != ::getuid())
            throw NalvoError("La carpeta " + carpeta.string() + " no es del usuario");
        std::filesystem::permissions(carpeta, std::filesystem::perms::owner_all);
        ::setenv("FIREBIRD_LOCK", carpeta.c_str(), 0);
        ::setenv("FIREBIRD_TMP", carpeta.c_str(), 0);
        return carpeta;
    }();
    return listo;
}

// Database parameter block: the user, UTF-8 texts and the embedded engine only.
class TParametros {
public:
    explicit TParametros(const std::string& Usuario) : bloque_(1, static_cast<char>(isc_dpb_version1)) {
        if (!Usuario.empty()) Texto(isc_dpb_user_name, Usuario);
        Texto(isc_dpb_lc_ctype, "UTF8");
        Texto(isc_dpb_config, "Providers=Engine12");
    }
    void Texto(char Clave, const std::string& Valor) {
        if (Valor.size() > 255) throw NalvoError("Parámetro de conexión demasiado largo: " + Valor.substr(0, 40));
        bloque_ += Clave;
        bloque_ += static_cast<char>(Valor.size());
        bloque_ += Valor;
    }
    void Entero(char Clave, unsigned Valor) {
        bloque_ += Clave;
        bloque_ += static_cast<char>(4);
        for (int i = 0; i < 4; ++i) bloque_ += static_cast<char>((Valor >> (8 * i)) & 0xFF);
    }
    const char* Datos() const { return bloque_.data(); }
    short Largo() const { return static_cast<short>(bloque_.size()); }

private:
    std::string bloque_;
};

}  // namespace

// One prepared statement: its values bound as texts at each run, its fields read as texts.
class TConexionFirebird::TPreparada {
public:
    TPreparada(isc_db_handle* Db, isc_tr_handle* Tr, const std::string& Texto) : tr_(Tr) {
        ISC_STATUS_ARRAY estado;
        isc_dsql_allocate_statement(estado, Db, &h_);
        Verificar(estado);
        try {
            Preparar(Texto);
        } catch (...) {
            Liberar();
            throw;
        }
    }
    ~TPreparada() { Liberar(); }
    TPreparada(const TPreparada&) = delete;
    TPreparada& operator=(const TPreparada&) = delete;

    void Ejecutar(const std::vector<std::string>& Valores) {
        Enlazar(Valores);
        ISC_STATUS_ARRAY estado;
        isc_dsql_execute(estado, tr_, &h_, kDialecto, entrada_->sqld > 0 ? entrada_.get() : nullptr);
        Verificar(estado);
    }

    // Every row, field by field.
    std::unique_ptr<TConsultaSQL> Leer(const std::vector<std::string>& Valores) {
        Ejecutar(Valores);
        std::vector<std::string> celdas;
        ISC_STATUS_ARRAY estado;
        ISC_STATUS r;
        while ((r = isc_dsql_fetch(estado, &h_, kDialecto, salida_.get())) == 0)
            for (int i = 0; i < salida_->sqld; ++i) celdas.push_back(Campo(i));
        if (r != 100) Verificar(estado);
        return std::make_unique<TConsultaSQL>(salida_->sqld, std::move(celdas));
    }

private:
    struct TLiberar {
        void operator()(XSQLDA* d) const { std::free(d); }
    };
    using TDescriptor = std::unique_ptr<XSQLDA, TLiberar>;

    static TDescriptor NuevoDescriptor(int Variables) {
        if (Variables > 0x7FFF) throw NalvoError("Demasiados valores en una sentencia");
        const int n = Variables > 0 ? Variables : 1;
        auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
        if (!d) throw std::bad_alloc();
        d->version = SQLDA_VERSION1;
        d->sqln = static_cast<ISC_SHORT>(n);
        return TDescriptor(d);
    }

    void Preparar(const std::string& Texto) {
        ISC_STATUS_ARRAY estado;
        salida_ = NuevoDescriptor(1);
        isc_dsql_prepare(estado, tr_, &h_, 0, Texto.c_str(), kDialecto, salida_.get());
        Verificar(estado);
        entrada_ = NuevoDescriptor(1);
        isc_dsql_describe_bind(estado, &h_, 1, entrada_.get());
        Verificar(estado);
        if (entrada_->sqld > entrada_->sqln) {
            entrada_ = NuevoDescriptor(entrada_->sqld);
            isc_dsql_describe_bind(estado, &h_, 1, entrada_.get());
            Verificar(estado);
        }
        if (salida_->sqld > salida_->sqln) {
            salida_ = NuevoDescriptor(salida_->sqld);
            isc_dsql_describe(estado, &h_, 1, salida_.get());
            Verificar(estado);
        }
        PrepararEntrada();
        PrepararSalida();
    }

    void Liberar() noexcept {
        ISC_STATUS_ARRAY estado;
        if (h_) isc_dsql_free_statement(estado, &h_, DSQL_drop);
    }

    // Each value is copied into a varying text of the parameter's length, so that the message
    // keeps one form from run to run and the engine converts it without describing it anew.
    void PrepararEntrada() {
        entradas_.assign(static_cast<size_t>(entrada_->sqld), {});
        for (int i = 0; i < entrada_->sqld; ++i) {
            const XSQLVAR& v = entrada_->sqlvar[i];
            const int tipo = v.sqltype & ~1;
            const bool texto = tipo == SQL_TEXT || tipo == SQL_VARYING;
            entradas_[i].texto.assign(static_cast<size_t>(texto ? v.sqllen : 64) + 2, '\0');
            entradas_[i].juego = texto ? v.sqlsubtype : 0;
        }
    }

    // Texts in the parameter's own character set (the connection's, UTF-8), so that the engine
    // takes them without a conversion; it still refuses bytes that are not UTF-8 and texts too
    // long for the column. A value longer than its buffer is passed as it stands, bound until
    // the next run: the caller keeps it alive meanwhile, and the engine refuses it.
    void Enlazar(const std::vector<std::string>& Valores) {
        if (entrada_->sqld != static_cast<int>(Valores.size()))
            throw NalvoError("La sentencia espera " + std::to_string(entrada_->sqld) + " valores y recibe " +
                             std::to_string(Valores.size()));
        for (size_t i = 0; i < Valores.size(); ++i) {
            const std::string& valor = Valores[i];
            if (valor.size() > 0x7FFF) throw NalvoError("Valor demasiado largo: " + valor.substr(0, 40));
            XSQLVAR& v = entrada_->sqlvar[i];
            TEntrada& entrada = entradas_[i];
            std::vector<char>& buffer = entrada.texto;
            v.sqlind = &sinNulo_;
            v.sqlsubtype = entrada.juego;
            if (valor.size() + 2 <= buffer.size()) {
                v.sqltype = SQL_VARYING + 1;
                v.sqllen = static_cast<ISC_SHORT>(buffer.size() - 2);
                const auto largo = static_cast<unsigned short>(valor.size());
                std::memcpy(buffer.data(), &largo, sizeof largo);
                std::copy(valor.begin(), valor.end(), buffer.begin() + 2);
                v.sqldata = buffer.data();
            } else {
                v.sqltype = SQL_TEXT + 1;
                v.sqllen = static_cast<ISC_SHORT>(valor.size());
                v.sqldata = const_cast<char*>(valor.data());
            }
        }
    }

    void PrepararSalida() {
        buffers_.resize(static_cast<size_t>(salida_->sqld));
        nulos_.resize(static_cast<size_t>(salida_->sqld));
        for (int i = 0; i < salida_->sqld; ++i) {
            XSQLVAR& v = salida_->sqlvar[i];
            const int tipo = v.sqltype & ~1;
            if (tipo != SQL_TEXT && tipo != SQL_VARYING) v.sqllen = 64;
            v.sqltype = SQL_VARYING + 1;
            buffers_[i].assign(static_cast<size_t>(v.sqllen) + 2, '\0');
            v.sqldata = buffers_[i].data();
            v.sqlind = &nulos_[i];
        }
    }

    std::string Campo(int I) const {
        if (nulos_[I] < 0) return {};
        const char* datos = buffers_[I].data();
        const auto largo = static_cast<unsigned short>(isc_vax_integer(datos, 2));
        return std::string(datos + 2, largo);
    }

    isc_tr_handle* tr_;
    isc_stmt_handle h_ = 0;
    TDescriptor entrada_, salida_;
    struct TEntrada {
        std::vector<char> texto;  //!< length (a native short) and text
        short juego = 0;          //!< the parameter's character set, for a text parameter
    };
    std::vector<TEntrada> entradas_;
    std::vector<std::vector<char>> buffers_;
    std::vector<short> nulos_;
    short sinNulo_ = 0;
};



TConexionFirebird::TConexionFirebird(const std::string& Archivo, const std::string& Usuario, TModo Modo)
    : archivo_(Archivo), reemplazar_(Modo == TModo::Guardar) {
    const std::filesystem::path& carpeta = PrepararEntorno();
    const TParametros parametros(Usuario);
    std::filesystem::path abierto = archivo_;
    try {
        if (Modo != TModo::Directo) {
            static int lecturas = 0;
            copia_ = NombreTemporal(Modo == TModo::Guardar ? archivo_
                                                           : carpeta / ("lectura" + std::to_string(++lecturas)));
            std::filesystem::copy_file(archivo_, copia_, std::filesystem::copy_options::overwrite_existing);
            // The engine opens its copy for writing, also the copy of a read-only file.
            std::filesystem::permissions(copia_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
            abierto = copia_;
        }
        ISC_STATUS_ARRAY estado;
        isc_attach_database(estado, 0, abierto.c_str(), &db_, parametros.Largo(), parametros.Datos());
        Verificar(estado);
        Iniciar();
    } catch (...) {
        Cerrar();
        throw;
    }
}

TConexionFirebird::~TConexionFirebird() { Cerrar(); }

void TConexionFirebird::Cerrar() noexcept {
    preparadas_.clear();
    ISC_STATUS_ARRAY estado;
    if (tr_) isc_rollback_transaction(estado, &tr_);
    if (db_) isc_detach_database(estado, &db_);
    tr_ = 0;
    db_ = 0;
    if (!copia_.empty()) {
        std::error_code error;
        std::filesystem::remove(copia_, error);
    }
}

void TConexionFirebird::Iniciar() {
    static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                               isc_tpb_wait};
    ISC_STATUS_ARRAY estado;
    isc_start_transaction(estado, &tr_, 1, &db_, static_cast<unsigned short>(sizeof tpb), tpb);
    Verificar(estado);
}

void TConexionFirebird::Commit() {
    ISC_STATUS_ARRAY estado;
    isc_commit_transaction(estado, &tr_);
    Verificar(estado);
}

void TConexionFirebird::ConfirmarDefiniciones() {
    if (!definiciones_) return;
    Commit();
    Iniciar();
    definiciones_ = false;
}

void TConexionFirebird::Definir(const TSentenciaSQL& Sentencia) {
    preparadas_.clear();
    TPreparada(&db_, &tr_, Sentencia.Texto()).Ejecutar(Sentencia.valores);
    definiciones_ = true;
    // Outside a save every change is made permanent at once.
    if (!reemplazar_) ConfirmarDefiniciones();
}

void TConexionFirebird::Ejecutar(const std::string& Texto, const std::vector<std::string>& Valores) {
    // A table is usable only once its definition is committed.
    ConfirmarDefiniciones();
    std::unique_ptr<TPreparada>& s = preparadas_[Texto];
    if (!s) s = std::make_unique<TPreparada>(&db_, &tr_, Texto);
    s->Ejecutar(Valores);
    // Outside a save every change is made permanent at once.
    if (copia_.empty()) {
        Commit();
        Iniciar();
    }
}

std::unique_ptr<TConsultaSQL> TConexionFirebird::Consultar(const TSentenciaSQL& Sentencia) {
    ConfirmarDefiniciones();
    return TPreparada(&db_, &tr_, Sentencia.Texto()).Leer(Sentencia.valores);
}

std::vector<std::string> TConexionFirebird::Nombres(const TSentenciaSQL& Sentencia) {
    const auto consulta = Consultar(Sentencia);
    std::vector<std::string> nombres;
    for (consulta->First(); !consulta->Eof(); consulta->Next()) nombres.push_back(consulta->GetCampo(0));
    return nombres;
}

std::vector<std::string> TConexionFirebird::GetTablas() {
    return Nombres({{"select trim(trailing from rdb$relation_name) from rdb$relations",
                     "where coalesce(rdb$system_flag, 0) = 0", "order by rdb$relation_id"},
                    {}});
}

std::vector<std::string> TConexionFirebird::GetCampos(const std::string& Tabla) {
    return Nombres({{"select trim(trailing from rdb$field_name) from rdb$relation_fields",
                     "where rdb$relation_name = ?", "order by rdb$field_position"},
                    {Tabla}});
}

void TConexionFirebird::Confirmar() {
    preparadas_.clear();
    Commit();
    ISC_STATUS_ARRAY estado;
    isc_detach_database(estado, &db_);
    Verificar(estado);
    db_ = 0;
    if (copia_.empty()) return;
    if (!reemplazar_) {
        Cerrar();
        copia_.clear();
        return;
    }
    const int descriptor = ::open(copia_.c_str(), O_RDONLY);
    const bool escrito = descriptor >= 0 && ::fsync(descriptor) == 0;
    if (descriptor >= 0) ::close(descriptor);
    if (!escrito) throw NalvoError("No se pudo escribir " + copia_.string());
    std::filesystem::rename(copia_, archivo_);
    copia_.clear();
}

void TConexionFirebird::CrearBaseDatos(const std::string& Archivo, const std::string& Usuario) {
    PrepararEntorno();
    TParametros parametros(Usuario);
    parametros.Texto(isc_dpb_set_db_charset, "UTF8");
    parametros.Entero(isc_dpb_sql_dialect, kDialecto);
    parametros.Entero(isc_dpb_page_size, 4096);
    // Saves write a copy and flush it once before it takes the file's place, so commits need
    // not wait for the disk.
    parametros.Entero(isc_dpb_force_write, 0);
    ISC_STATUS_ARRAY estado;
    isc_db_handle db = 0;
    isc_create_database(estado, 0, Archivo.c_str(), &db, parametros.Largo(), parametros.Datos(), 0);
    Verificar(estado);
    isc_detach_database(estado, &db);
    Verificar(estado);
}
