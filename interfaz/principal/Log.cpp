/*
 * Appends dated action lines to a text file that stays open for the life of the object. The
 * constructor makes the folder, then opens the file; Escribir ends and flushes each line.
 */
#include "interfaz/principal/Log.h"

#include <cstdio>
#include <system_error>

#include "logica/utilidades/NalvoError.h"

namespace {

std::string DosCifras(int n) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d", n);
    return texto;
}

}  // namespace

std::string TLog::NombreArchivo(const TFechaHora& Fecha) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "log_%02d-%02d-%04d.txt", Fecha.mes, Fecha.dia, Fecha.anio);
    return texto;
}

std::string TLog::Linea(const TFechaHora& Hora, const std::string& Accion) {
    return "(" + DosCifras(Hora.hora) + ":" + DosCifras(Hora.minuto) + "): " + Accion;
}

TLog::TLog(const std::filesystem::path& Carpeta, const TFechaHora& Fecha) : archivo_(Carpeta / NombreArchivo(Fecha)) {
    std::error_code error;
    // The error is dropped because a folder that could not be made shows up as a failed open just
    // below.
    std::filesystem::create_directory(Carpeta, error);
    f_ = std::fopen(archivo_.c_str(), "ab");
    if (f_ == nullptr) throw NalvoError("No se pudo abrir el archivo " + archivo_.string());
}

// f_ is never null here, as a constructor that throws leaves no object to destroy.
TLog::~TLog() { std::fclose(f_); }

void TLog::Escribir(const std::string& Linea) {
    const std::string texto = Linea + "\r\n";
    if (std::fwrite(texto.data(), 1, texto.size(), f_) != texto.size() || std::fflush(f_) != 0)
        throw NalvoError("No se pudo escribir en el archivo " + archivo_.string());
}
