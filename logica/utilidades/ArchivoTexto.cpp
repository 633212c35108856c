/*
 * Reads a text file whole at construction and hands out its lines one by one, and gathers written
 * lines in memory until Cerrar saves them together. The reader's position is the index of the next
 * line, so the last line read is the one before it.
 */
#include "logica/utilidades/ArchivoTexto.h"

#include <algorithm>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"

// The lines are views into texto_, which must be built first and stay unchanged; the member order
// in the class ensures the first.
TArchivoTextoLectura::TArchivoTextoLectura(std::filesystem::path Nombre)
    : TArchivoTexto(std::move(Nombre)), texto_(LeerArchivoTexto(GetNombre())), lineas_(VistasLineas(texto_)) {}

std::string_view TArchivoTextoLectura::GetUltimaLinea() const {
    return siguiente_ == 0 ? std::string_view() : lineas_[siguiente_ - 1];
}

std::string_view TArchivoTextoLectura::LeerLinea() {
    if (Eof()) throw NalvoError("Read beyond end of file");
    return lineas_[siguiente_++];
}

std::string_view TArchivoTextoLectura::LeerLinea(std::string_view Falta) {
    if (Eof()) throw NalvoError("Falta " + std::string(Falta) + " en el archivo \"" + GetNombre().string() + "\"");
    return LeerLinea();
}

// Counts from the next unread line without moving on: with "a", "b" and "c[" left, '[' gives 2.
size_t TArchivoTextoLectura::LineasAntesDe(char C) const {
    const auto resto = lineas_.begin() + static_cast<std::ptrdiff_t>(siguiente_);
    const auto linea = std::find_if(resto, lineas_.end(),
                                    [C](std::string_view l) { return l.find(C) != std::string_view::npos; });
    return static_cast<size_t>(linea - resto);
}

bool TArchivoTextoLectura::RestoVacio() const {
    return std::all_of(lineas_.begin() + static_cast<std::ptrdiff_t>(siguiente_), lineas_.end(),
                       [](std::string_view l) { return l.empty(); });
}

TArchivoTextoEscritura::TArchivoTextoEscritura(std::filesystem::path Nombre)
    : TArchivoTexto(std::move(Nombre)) {
    const auto carpeta = GetNombre().parent_path();
    std::error_code ec;
    if (GetNombre().filename().empty() || (!carpeta.empty() && !std::filesystem::is_directory(carpeta, ec)))
        throw NalvoError("No se puede crear el archivo \"" + GetNombre().string() + "\"");
}

std::string_view TArchivoTextoEscritura::GetUltimaLinea() const {
    if (contenido_.empty()) return {};
    // The 2 drops the CR LF: after "ab" and "cde" the text has 9 characters, the last line starts
    // at 4, and 9 - 4 - 2 = 3 gives "cde".
    return std::string_view(contenido_).substr(inicioUltima_, contenido_.size() - inicioUltima_ - 2);
}

void TArchivoTextoEscritura::EscribirLinea(std::string_view Texto) {
    if (cerrado_) throw NalvoError("File not open");
    inicioUltima_ = contenido_.size();
    contenido_ += Texto;
    contenido_ += "\r\n";
}

void TArchivoTextoEscritura::Cerrar() {
    if (cerrado_) return;
    GuardarArchivoAtomico(GetNombre(), contenido_);
    // Set after the save, so a save that throws leaves the writer open for another try.
    cerrado_ = true;
}
