#include "persistencia/ConexionFirebird.h"

#include <fcntl.h>
#include <firebird/Interface.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"

namespace {

constexpr unsigned kDialecto = 3;
constexpr unsigned kBytesPorCaracter = 4;  //!< the most a character takes in any character set

Firebird::IMaster& Maestro() {
    static Firebird::IMaster* const maestro = Firebird::fb_get_master_interface();
    return *maestro;
}

// The engine's message of a failed call.
std::string Mensaje(const ISC_STATUS* Estado) {
    std::string texto;
    char linea[1024];
    const ISC_STATUS* p = Estado;
    while (fb_interpret(linea, sizeof linea, &p) > 0) texto += (texto.empty() ? "" : "\n") + std::string(linea);
    return texto;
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
    const unsigned char* Datos() const { return reinterpret_cast<const unsigned char*>(bloque_.data()); }
    unsigned Largo() const { return static_cast<unsigned>(bloque_.size()); }

private:
    std::string bloque_;
};

}  // namespace

// A reference to one of the engine's objects, given back at the end; none when the call that
// should have given it failed.
template <class I>
class TConexionFirebird::TReferencia {
public:
    explicit TReferencia(I* Objeto) : p_(Objeto) {}
    ~TReferencia() {
        if (p_) p_->release();
    }
    TReferencia(const TReferencia&) = delete;
    TReferencia& operator=(const TReferencia&) = delete;
    I* operator->() const { return p_; }
    I& operator*() const { return *p_; }

private:
    I* p_;
};


// The status of the connection's calls to the engine: each call starts it clear, and Verificar
// throws the message of a failed one.
class TConexionFirebird::TEstado {
public:
    TEstado() : estado_(Maestro().getStatus()), envoltura_(estado_) {}
    ~TEstado() { estado_->dispose(); }
    TEstado(const TEstado&) = delete;
    TEstado& operator=(const TEstado&) = delete;

    Firebird::CheckStatusWrapper* operator()() {
        envoltura_.init();
        return &envoltura_;
    }
    bool Fallo() { return envoltura_.getState() & Firebird::IStatus::STATE_ERRORS; }
    // After a call that ends one of the engine's objects and, done, gives its reference back:
    // a failed call leaves the reference, given back here.
    template <class I>
    void Soltar(I* Objeto) {
        if (Fallo()) Objeto->release();
    }
    void Verificar() {
        if (Fallo()) throw NalvoError(Mensaje(envoltura_.getErrors()));
    }

private:
    Firebird::IStatus* estado_;
    Firebird::CheckStatusWrapper envoltura_;
};

// A message of the engine whose fields are all varying texts, each of a given length and
// character set, with its null flag, in the layout the engine gives them.
class TConexionFirebird::TMensaje {
public:
    TMensaje(TEstado& E, Firebird::IMessageMetadata& Base, const std::vector<unsigned>& Largos,
             const std::vector<unsigned>& Juegos)
        : juegos_(Juegos), formato_(Formar(E, Base, Largos, Juegos)) {
        datos_.assign(formato_->getMessageLength(E()), 0);
        E.Verificar();
        for (unsigned i = 0; i < Largos.size(); ++i) {
            campos_.push_back({formato_->getOffset(E(), i), formato_->getNullOffset(E(), i), Largos[i]});
            E.Verificar();
        }
    }
    TMensaje(const TMensaje&) = delete;
    TMensaje& operator=(const TMensaje&) = delete;

    Firebird::IMessageMetadata* Formato() const { return &*formato_; }
    size_t Campos() const { return campos_.size(); }
    const std::vector<unsigned>& Juegos() const { return juegos_; }
    unsigned char* Datos() { return datos_.data(); }
    unsigned Largo(size_t I) const { return campos_[I].largo; }
    // The field as not null, with the text; the text fits the field.
    void Poner(size_t I, const std::string& Texto) {
        const TCampo& c = campos_[I];
        const auto largo = static_cast<unsigned short>(Texto.size());
        std::memcpy(datos_.data() + c.nulo, &kNoNulo, sizeof kNoNulo);
        std::memcpy(datos_.data() + c.desde, &largo, sizeof largo);
        std::memcpy(datos_.data() + c.desde + sizeof largo, Texto.data(), Texto.size());
    }
    // The field's text; a null field is empty.
    std::string Leer(size_t I) const {
        const TCampo& c = campos_[I];
        short nulo;
        std::memcpy(&nulo, datos_.data() + c.nulo, sizeof nulo);
        if (nulo) return {};
        unsigned short largo;
        std::memcpy(&largo, datos_.data() + c.desde, sizeof largo);
        const auto* texto = reinterpret_cast<const char*>(datos_.data() + c.desde + sizeof largo);
        return std::string(texto, largo);
    }

private:
    static Firebird::IMessageMetadata* Formar(TEstado& E, Firebird::IMessageMetadata& Base,
                                              const std::vector<unsigned>& Largos,
                                              const std::vector<unsigned>& Juegos) {
        const TReferencia<Firebird::IMetadataBuilder> b(Base.getBuilder(E()));
        E.Verificar();
        for (unsigned i = 0; i < Largos.size(); ++i) {
            b->setType(E(), i, SQL_VARYING);
            E.Verificar();
            b->setLength(E(), i, Largos[i]);
            E.Verificar();
            b->setCharSet(E(), i, Juegos[i]);
            E.Verificar();
        }
        Firebird::IMessageMetadata* formato = b->getMetadata(E());
        E.Verificar();
        return formato;
    }

    static constexpr short kNoNulo = 0;
    struct TCampo {
        unsigned desde, nulo, largo;
    };
    std::vector<unsigned> juegos_;
    TReferencia<Firebird::IMessageMetadata> formato_;
    std::vector<unsigned char> datos_;
    std::vector<TCampo> campos_;
};

// One prepared statement: its values bound as texts at each run, its fields read as texts.
class TConexionFirebird::TPreparada {
public:
    TPreparada(TEstado& Estado, Firebird::IAttachment& Db, Firebird::ITransaction** Tr, const std::string& Texto)
        : e_(Estado), tr_(Tr) {
        h_ = Db.prepare(e_(), *tr_, 0, Texto.c_str(), kDialecto, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        e_.Verificar();
        try {
            entrada_ = Formatear(TReferencia<Firebird::IMessageMetadata>(h_->getInputMetadata(e_())));
            salida_ = Formatear(TReferencia<Firebird::IMessageMetadata>(h_->getOutputMetadata(e_())));
        } catch (...) {
            Liberar();
            throw;
        }
    }
    ~TPreparada() { Liberar(); }
    TPreparada(const TPreparada&) = delete;
    TPreparada& operator=(const TPreparada&) = delete;

    void Ejecutar(const std::vector<std::string>& Valores) {
        TMensaje* entrada = Enlazar(Valores);
        // The engine sets the floating-point environment to its default for each call, and back
        // after it, unless it is the default already: raised exception flags, which nothing here
        // reads, are cleared instead.
        if (std::fetestexcept(FE_ALL_EXCEPT)) std::feclearexcept(FE_ALL_EXCEPT);
        h_->execute(e_(), *tr_, Formato(*entrada), entrada->Datos(), nullptr, nullptr);
        Verificar();
    }

    // Every row, field by field.
    std::unique_ptr<TConsultaSQL> Leer(const std::vector<std::string>& Valores) {
        TMensaje* entrada = Enlazar(Valores);
        Firebird::IResultSet* filas =
            h_->openCursor(e_(), *tr_, Formato(*entrada), entrada->Datos(), salida_->Formato(), 0);
        Verificar();
        std::vector<std::string> celdas;
        const size_t campos = salida_->Campos();
        try {
            while (filas->fetchNext(e_(), salida_->Datos()) == Firebird::IStatus::RESULT_OK)
                for (size_t i = 0; i < campos; ++i) celdas.push_back(salida_->Leer(i));
            e_.Verificar();
            filas->close(e_());
            e_.Verificar();
        } catch (...) {
            filas->release();
            throw;
        }
        return std::make_unique<TConsultaSQL>(static_cast<int>(campos), std::move(celdas));
    }

private:
    // The message of the statement's fields as varying texts: a text field keeps its length and
    // character set, so that the engine takes it as it stands; any other field becomes a text of
    // 64 bytes, converted by the engine.
    std::unique_ptr<TMensaje> Formatear(const TReferencia<Firebird::IMessageMetadata>& Formato) {
        e_.Verificar();
        const unsigned n = Formato->getCount(e_());
        e_.Verificar();
        std::vector<unsigned> largos, juegos;
        for (unsigned i = 0; i < n; ++i) {
            const unsigned tipo = Formato->getType(e_(), i) & ~1u;
            e_.Verificar();
            const bool texto = tipo == SQL_TEXT || tipo == SQL_VARYING;
            largos.push_back(texto ? Formato->getLength(e_(), i) : 64);
            e_.Verificar();
            juegos.push_back(texto ? Formato->getCharSet(e_(), i) : 0);
            e_.Verificar();
        }
        return std::make_unique<TMensaje>(e_, *Formato, largos, juegos);
    }

    // The layout of the values for a run: none when it is the one of the previous run, which the
    // engine keeps instead of reading it again field by field.
    Firebird::IMessageMetadata* Formato(const TMensaje& Entrada) {
        Firebird::IMessageMetadata* formato = Entrada.Formato();
        if (formato == enviado_) return nullptr;
        enviado_ = formato;
        return formato;
    }
    // Throws the message of a failed run, after which the engine may hold another layout.
    void Verificar() {
        if (e_.Fallo()) enviado_ = nullptr;
        e_.Verificar();
    }

    // The values in the input message. A value that is not UTF-8, or that may be longer than its
    // field, goes for that run in a message that hands it over without a character set, for the
    // engine to convert and check it as it checks any text, and to refuse it with its message.
    TMensaje* Enlazar(const std::vector<std::string>& Valores) {
        if (entrada_->Campos() != Valores.size())
            throw NalvoError("La sentencia espera " + std::to_string(entrada_->Campos()) + " valores y recibe " +
                             std::to_string(Valores.size()));
        bool directos = true;
        for (size_t i = 0; i < Valores.size(); ++i) {
            if (Valores[i].size() > 0x7FFF) throw NalvoError("Valor demasiado largo: " + Valores[i].substr(0, 40));
            directos = directos && Directo(i, Valores[i]);
        }
        TMensaje* m = directos ? entrada_.get() : MensajeConvertido(Valores);
        for (size_t i = 0; i < Valores.size(); ++i) m->Poner(i, Valores[i]);
        return m;
    }

    // A value the field takes as it stands: UTF-8 with no more characters than the field holds
    // even at the most bytes a character takes.
    bool Directo(size_t I, const std::string& Valor) const {
        return Valor.size() * kBytesPorCaracter <= entrada_->Largo(I) && EsUtf8Valido(Valor);
    }

    TMensaje* MensajeConvertido(const std::vector<std::string>& Valores) {
        std::vector<unsigned> largos, juegos;
        for (size_t i = 0; i < Valores.size(); ++i) {
            const bool directo = Directo(i, Valores[i]);
            largos.push_back(std::max<unsigned>(entrada_->Largo(i), static_cast<unsigned>(Valores[i].size())));
            juegos.push_back(directo ? entrada_->Juegos()[i] : 0);
        }
        const TReferencia<Firebird::IMessageMetadata> base(h_->getInputMetadata(e_()));
        e_.Verificar();
        convertido_ = std::make_unique<TMensaje>(e_, *base, largos, juegos);
        return convertido_.get();
    }

    void Liberar() noexcept {
        if (!h_) return;
        h_->free(e_());
        e_.Soltar(h_);
        h_ = nullptr;
    }

    TEstado& e_;
    Firebird::ITransaction** tr_;
    Firebird::IStatement* h_ = nullptr;
    std::unique_ptr<TMensaje> entrada_, salida_;
    std::unique_ptr<TMensaje> convertido_;  //!< the message of the latest run with values to convert
    Firebird::IMessageMetadata* enviado_ = nullptr;  //!< the layout given to the engine at the latest run
};

TConexionFirebird::TConexionFirebird(const std::string& Archivo, const std::string& Usuario, TModo Modo)
    : archivo_(Archivo), reemplazar_(Modo == TModo::Guardar) {
    const std::filesystem::path& carpeta = PrepararEntorno();
    estado_ = std::make_unique<TEstado>();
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
        const TReferencia<Firebird::IProvider> despachador(Maestro().getDispatcher());
        db_ = despachador->attachDatabase((*estado_)(), abierto.c_str(), parametros.Largo(), parametros.Datos());
        estado_->Verificar();
        Iniciar();
    } catch (...) {
        Cerrar();
        throw;
    }
}

TConexionFirebird::~TConexionFirebird() { Cerrar(); }

void TConexionFirebird::Cerrar() noexcept {
    preparadas_.clear();
    TEstado& e = *estado_;
    if (tr_) {
        tr_->rollback(e());
        e.Soltar(tr_);
    }
    if (db_) {
        db_->detach(e());
        e.Soltar(db_);
    }
    tr_ = nullptr;
    db_ = nullptr;
    if (!copia_.empty()) {
        std::error_code error;
        std::filesystem::remove(copia_, error);
    }
}

void TConexionFirebird::Iniciar() {
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                        isc_tpb_wait};
    tr_ = db_->startTransaction((*estado_)(), sizeof tpb, tpb);
    estado_->Verificar();
}

void TConexionFirebird::Commit() {
    tr_->commit((*estado_)());
    estado_->Verificar();
    tr_ = nullptr;
}

void TConexionFirebird::ConfirmarDefiniciones() {
    if (!definiciones_) return;
    Commit();
    Iniciar();
    definiciones_ = false;
}

void TConexionFirebird::Definir(const TSentenciaSQL& Sentencia) {
    preparadas_.clear();
    TPreparada(*estado_, *db_, &tr_, Sentencia.Texto()).Ejecutar(Sentencia.valores);
    definiciones_ = true;
    // Outside a save every change is made permanent at once.
    if (!reemplazar_) ConfirmarDefiniciones();
}

void TConexionFirebird::Ejecutar(const std::string& Texto, const std::vector<std::string>& Valores) {
    // A table is usable only once its definition is committed.
    ConfirmarDefiniciones();
    std::unique_ptr<TPreparada>& s = preparadas_[Texto];
    if (!s) s = std::make_unique<TPreparada>(*estado_, *db_, &tr_, Texto);
    s->Ejecutar(Valores);
    // Outside a save every change is made permanent at once.
    if (copia_.empty()) {
        Commit();
        Iniciar();
    }
}

std::unique_ptr<TConsultaSQL> TConexionFirebird::Consultar(const TSentenciaSQL& Sentencia) {
    ConfirmarDefiniciones();
    return TPreparada(*estado_, *db_, &tr_, Sentencia.Texto()).Leer(Sentencia.valores);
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
    db_->detach((*estado_)());
    estado_->Verificar();
    db_ = nullptr;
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
    TEstado e;
    const TReferencia<Firebird::IProvider> despachador(Maestro().getDispatcher());
    Firebird::IAttachment* db =
        despachador->createDatabase(e(), Archivo.c_str(), parametros.Largo(), parametros.Datos());
    e.Verificar();
    db->detach(e());
    e.Soltar(db);
    e.Verificar();
}
