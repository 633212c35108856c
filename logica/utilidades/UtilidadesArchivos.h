#pragma once
// Path routines of the file readers and writers, and the work folder of a process.
#include <filesystem>
#include <string>
#include <string_view>

namespace UtilidadesArchivos {

// The folder part of a path with its final separator ("C:\a\b.txt" gives "C:\a\"); empty for a
// bare file name. Both '\' and '/' separate.
std::string GetDirectorio(std::string_view Ruta);

}  // namespace UtilidadesArchivos

// A folder of this process only, <system temporary folder>/<Prefijo>-<pid>-<unique part>: made
// fresh (never one left by an earlier process with the same pid) and removed with everything in
// it when the object goes, for a static one when the program ends. Failure: "No se pudo crear la
// carpeta de trabajo " + the path.
class TCarpetaProceso {
public:
    explicit TCarpetaProceso(std::string_view Prefijo);
    ~TCarpetaProceso();
    TCarpetaProceso(const TCarpetaProceso&) = delete;
    TCarpetaProceso& operator=(const TCarpetaProceso&) = delete;

    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};
