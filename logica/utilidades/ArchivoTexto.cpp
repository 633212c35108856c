#include "logica/utilidades/ArchivoTexto.h"

#include <algorithm>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"

TArchivoTextoLectura::TArchivoTextoLectura(std::filesystem::path Nombre)
    : TArchivoTexto(std::move(Nombre)), lineas_(PartirLineas(LeerArchivoTexto(GetNombre()))) {}

const std::string& TArchivoTextoLectura::LeerLinea() {
    if (Eof()) throw NalvoError("Read beyond end of file");
    ultimaLinea_ = lineas_[siguiente_++];
    return ultimaLinea_;
}

const std::string& TArchivoTextoLectura::LeerLinea(std::string_view Falta) {
    if (Eof()) throw NalvoError("Falta " + std::string(Falta) + " en el archivo \"" + GetNombre().string() + "\"");
    return LeerLinea();
}

bool TArchivoTextoLectura::RestoVacio() const {
    return std::all_of(lineas_.begin() + static_cast<std::ptrdiff_t>(siguiente_), lineas_.end(),
                       [](const std::string& l) { return l.empty(); });
}

TArchivoTextoEscritura::TArchivoTextoEscritura(std::filesystem::path Nombre)
    : TArchivoTexto(std::move(Nombre)) {
    const auto carpeta = GetNombre().parent_path();
    std::error_code ec;
    if (GetNombre().filename().empty() || (!carpeta.empty() && !std::filesystem::is_directory(carpeta, ec)))
        throw NalvoError("No se puede crear el archivo \"" + GetNombre().string() + "\"");
}

void TArchivoTextoEscritura::EscribirLinea(const std::string& Texto) {
    if (cerrado_) throw NalvoError("File not open");
    contenido_ += Texto;
    contenido_ += "\r\n";
    ultimaLinea_ = Texto;
}

void TArchivoTextoEscritura::Cerrar() {
    if (cerrado_) return;
    GuardarArchivoAtomico(GetNombre(), contenido_);
    cerrado_ = true;
}
