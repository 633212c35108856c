#pragma once
// Line-oriented text files. Reading accepts UTF-8 or Windows-1252 and LF or CR LF; writing
// gives UTF-8 lines ended CR LF.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TArchivoTexto {
public:
    explicit TArchivoTexto(std::filesystem::path Nombre) : nombre_(std::move(Nombre)) {}
    TArchivoTexto(const TArchivoTexto&) = delete;
    TArchivoTexto& operator=(const TArchivoTexto&) = delete;
    virtual ~TArchivoTexto() = default;

    const std::filesystem::path& GetNombre() const { return nombre_; }
    // The last line read or written.
    virtual std::string_view GetUltimaLinea() const = 0;

private:
    std::filesystem::path nombre_;
};

class TArchivoTextoLectura : public TArchivoTexto {
public:
    // Reads the file; a missing or unreadable file fails with "No se puede abrir el archivo ...".
    explicit TArchivoTextoLectura(std::filesystem::path Nombre);

    std::string_view GetUltimaLinea() const override;
    // The next line without its end, valid while the reader lives; past the end fails with
    // "Read beyond end of file".
    std::string_view LeerLinea();
    // The same; past the end fails with "Falta " + Falta + " en el archivo \"" + name + "\"".
    std::string_view LeerLinea(std::string_view Falta);
    // True when no characters remain.
    bool Eof() const { return siguiente_ >= lineas_.size(); }
    // True when every line left is empty (or none is left).
    bool RestoVacio() const;
    // Lines left before the next one holding C (all that are left when none does).
    size_t LineasAntesDe(char C) const;

private:
    std::string texto_;
    std::vector<std::string_view> lineas_;
    size_t siguiente_ = 0;
};

class TArchivoTextoEscritura : public TArchivoTexto {
public:
    // The lines are kept until Cerrar, which replaces the file in one step; a writer destroyed
    // without Cerrar (a failed save) leaves the old file untouched. A folder that does not exist
    // fails at once with "No se puede crear el archivo ...".
    explicit TArchivoTextoEscritura(std::filesystem::path Nombre);

    std::string_view GetUltimaLinea() const override;
    // Texto followed by CR LF.
    void EscribirLinea(std::string_view Texto);
    // Room for Bytes more of lines, kept in one piece from the start.
    void Reservar(size_t Bytes) { contenido_.reserve(contenido_.size() + Bytes); }
    // Writes the file (created or replaced). Failure: "No se puede crear el archivo ...".
    void Cerrar();

private:
    std::string contenido_;
    // Where the last line written starts in contenido_.
    size_t inicioUltima_ = 0;
    bool cerrado_ = false;
};
