#pragma once
// The interface log: a diary of the user's actions on the main window, one file a day in a
// folder, each line written through at once so that nothing is lost if the process dies.
#include <cstdio>
#include <filesystem>
#include <string>

#include "interfaz/servicios/ServicioReloj.h"

class TLog {
public:
    // Opens (appends to) Carpeta/"log_mm-dd-yyyy.txt" of that date, making the folder when
    // missing. An unopenable file raises.
    TLog(const std::filesystem::path& Carpeta, const TFechaHora& Fecha);
    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;
    ~TLog();

    // The line and CR LF, flushed; a failed write raises.
    void Escribir(const std::string& Linea);

    const std::filesystem::path& GetArchivo() const { return archivo_; }

    static std::string NombreArchivo(const TFechaHora& Fecha);
    // "(hh:nn): " + Accion.
    static std::string Linea(const TFechaHora& Hora, const std::string& Accion);

private:
    std::filesystem::path archivo_;
    std::FILE* f_ = nullptr;
};
