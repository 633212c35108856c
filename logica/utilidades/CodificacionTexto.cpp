#include "logica/utilidades/CodificacionTexto.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "logica/utilidades/NalvoError.h"

namespace {
// True when the eight bytes from P are all ASCII.
bool OchoAscii(const char* P) {
    uint64_t ocho;
    std::memcpy(&ocho, P, sizeof ocho);
    return (ocho & 0x8080808080808080u) == 0;
}
}  // namespace

bool EsUtf8Valido(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // Runs of ASCII eight bytes at a time.
        while (i + 8 <= s.size() && OchoAscii(s.data() + i)) i += 8;
        if (i == s.size()) break;
        const unsigned char c = s[i];
        int extra;
        unsigned minimo;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; minimo = 0x80; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; minimo = 0x800; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; minimo = 0x10000; }
        else return false;
        if (i + extra >= s.size()) return false;
        unsigned cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = s[i + k];
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

namespace {
// Code points of 0x80..0x9F in Windows-1252 (0 where the code page leaves a hole: kept as C1).
constexpr unsigned short kAlto1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AgregarUtf8(std::string& r, unsigned cp) {
    if (cp < 0x80) {
        r += static_cast<char>(cp);
    } else if (cp < 0x800) {
        r += static_cast<char>(0xC0 | (cp >> 6));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        r += static_cast<char>(0xE0 | (cp >> 12));
        r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string Windows1252AUtf8(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char c : bytes) {
        if (c >= 0x80 && c < 0xA0) AgregarUtf8(r, kAlto1252[c - 0x80]);
        else AgregarUtf8(r, c);
    }
    return r;
}

std::string LeerArchivoTexto(const std::filesystem::path& archivo) {
    std::ifstream in(archivo, std::ios::binary);
    if (!in) throw NalvoError("No se puede abrir el archivo \"" + archivo.string() + "\"");
    // The whole file in one read; what a file that changes meanwhile adds is read on.
    std::string bytes;
    std::error_code ec;
    const auto tamano = std::filesystem::file_size(archivo, ec);
    if (!ec && tamano > 0) {
        bytes.resize(static_cast<size_t>(tamano));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<size_t>(in.gcount()));
    }
    if (!in.bad() && !in.eof()) bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw NalvoError("No se puede abrir el archivo \"" + archivo.string() + "\"");
    // Null bytes are in no text of the suite: a binary file or one in UTF-16.
    if (bytes.find('\0') != std::string::npos)
        throw NalvoError("El archivo \"" + archivo.string() + "\" no es de texto: tiene bytes nulos (UTF-16 o binario)");
    return EsUtf8Valido(bytes) ? bytes : Windows1252AUtf8(bytes);
}

std::vector<std::string> PartirLineas(std::string_view texto) {
    const std::vector<std::string_view> vistas = VistasLineas(texto);
    return {vistas.begin(), vistas.end()};
}

std::vector<std::string_view> VistasLineas(std::string_view texto) {
    std::vector<std::string_view> lineas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fin = texto.find('\n', inicio);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string_view linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        lineas.push_back(linea);
        inicio = fin + 1;
    }
    return lineas;
}

namespace {

// Why a file could not be written, from the system's error number.
std::string MotivoEscritura(int Error) {
    switch (Error) {
        case ENOSPC:
        case EDQUOT: return "No hay espacio en el disco.";
        case EACCES:
        case EPERM: return "No hay permiso para escribir en la carpeta.";
        case EROFS: return "El disco es de solo lectura.";
        case ENOENT:
        case ENOTDIR: return "La carpeta no existe.";
        default: return std::error_code(Error, std::generic_category()).message() + ".";
    }
}

std::string ErrorEscritura(const std::filesystem::path& Archivo, const std::string& Motivo) {
    return "No se puede crear el archivo \"" + Archivo.string() + "\". " + Motivo;
}

// Writes every byte to the open descriptor; the error number on failure, 0 on success.
int EscribirTodo(int Descriptor, std::string_view Contenido) {
    while (!Contenido.empty()) {
        const ssize_t escritos = ::write(Descriptor, Contenido.data(), Contenido.size());
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        Contenido.remove_prefix(static_cast<size_t>(escritos));
    }
    return 0;
}

// Opens Ruta to write (created when missing; Modo adds O_TRUNC or O_APPEND), writes every byte
// and closes it: the error number of the write or the close, 0 on success. A file that does not
// open is refused at once, the message naming Archivo.
int EscribirArchivo(const std::filesystem::path& Ruta, int Modo, std::string_view Contenido,
                    const std::filesystem::path& Archivo) {
    const int descriptor = ::open(Ruta.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | Modo, 0666);
    if (descriptor < 0) throw NalvoError(ErrorEscritura(Archivo, MotivoEscritura(errno)));
    int error = EscribirTodo(descriptor, Contenido);
    if (::close(descriptor) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

// A file that exists and may not be written (no write permission, or marked read-only by its
// permission bits, which the superuser would otherwise ignore) is refused.
void VerificarEscribible(const std::filesystem::path& Archivo) {
    std::error_code ec;
    const auto estado = std::filesystem::status(Archivo, ec);
    if (ec || !std::filesystem::exists(estado)) return;
    using std::filesystem::perms;
    const bool sinEscritura = (estado.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
    if (sinEscritura || ::access(Archivo.c_str(), W_OK) != 0)
        throw NalvoError(ErrorEscritura(Archivo, "El archivo es de solo lectura."));
}

// Temporary copies that a killed save of Archivo left beside it ("<name>.<pid>.tmp~...", the
// process gone) are removed.
void BorrarCopiasHuerfanas(const std::filesystem::path& Archivo) {
    namespace fs = std::filesystem;
    const std::string prefijo = Archivo.filename().string() + ".";
    std::error_code error;
    const fs::path carpeta = Archivo.has_parent_path() ? Archivo.parent_path() : fs::path(".");
    for (const auto& entrada : fs::directory_iterator(carpeta, error)) {
        const std::string nombre = entrada.path().filename().string();
        if (!nombre.starts_with(prefijo)) continue;
        const std::string_view resto = std::string_view(nombre).substr(prefijo.size());
        pid_t pid = 0;
        const auto [fin, ec] = std::from_chars(resto.data(), resto.data() + resto.size(), pid);
        if (ec != std::errc() || pid <= 0 || !std::string_view(fin, resto.data() + resto.size()).starts_with(".tmp~"))
            continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH) fs::remove(entrada.path(), error);
    }
}

std::filesystem::path NombreTemporal(const std::filesystem::path& Archivo) {
    std::filesystem::path temporal = Archivo;
    temporal += "." + std::to_string(::getpid()) + ".tmp~";
    return temporal;
}

void GuardarArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido) {
    VerificarEscribible(archivo);
    BorrarCopiasHuerfanas(archivo);
    const std::filesystem::path temporal = NombreTemporal(archivo);
    int error = EscribirArchivo(temporal, O_TRUNC, contenido, archivo);
    std::error_code ec;
    if (error == 0) {
        std::filesystem::rename(temporal, archivo, ec);
        if (!ec) return;
        error = ec.value();
    }
    std::filesystem::remove(temporal, ec);
    throw NalvoError(ErrorEscritura(archivo, MotivoEscritura(error)));
}

void AgregarArchivoTexto(const std::filesystem::path& archivo, std::string_view contenido) {
    VerificarEscribible(archivo);
    const int error = EscribirArchivo(archivo, O_APPEND, contenido, archivo);
    if (error != 0) throw NalvoError(ErrorEscritura(archivo, MotivoEscritura(error)));
}
