#include "logica/utilidades/CodificacionTexto.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "logica/utilidades/NalvoError.h"

bool EsUtf8Valido(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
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
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw NalvoError("No se puede abrir el archivo \"" + archivo.string() + "\"");
    return EsUtf8Valido(bytes) ? bytes : Windows1252AUtf8(bytes);
}

std::vector<std::string> PartirLineas(std::string_view texto) {
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fin = texto.find('\n', inicio);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string_view linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        lineas.emplace_back(linea);
        inicio = fin + 1;
    }
    return lineas;
}

void GuardarArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido) {
    const std::string error = "Cannot create file \"" + archivo.string() + "\"";
    std::filesystem::path temporal = archivo;
    temporal += ".tmp~";
    {
        std::ofstream out(temporal, std::ios::binary | std::ios::trunc);
        if (!out) throw NalvoError(error);
        out.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(temporal, ec);
            throw NalvoError(error);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporal, archivo, ec);
    if (ec) {
        std::filesystem::remove(temporal, ec);
        throw NalvoError(error);
    }
}
