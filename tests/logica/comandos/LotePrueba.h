#pragma once
// A run folder "w/run" holding the tank picture and the template databases, in a private folder
// per test, and the program run there as a process.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/persistencia/CarpetaTemporal.h"

class LotePrueba : public ::testing::Test, protected CarpetaPrivada {
protected:
    LotePrueba() : run_(carpeta_ / "w" / "run") {
        std::filesystem::create_directories(run_);
        std::filesystem::copy_file(NALVO_TANQUE, run_ / "Tanque.bmp");
        for (const char* plantilla : {"NalvoAcD.dll", "NalvoIbD.dll"})
            std::filesystem::copy_file(std::filesystem::path(NALVO_PLANTILLAS) / plantilla, run_ / plantilla);
    }

    // Copies the script of tests/data/batch into the run folder.
    void Guion(const std::string& Nombre) {
        std::filesystem::copy_file(std::filesystem::path(NALVO_TEST_DATA) / "batch" / Nombre, run_ / Nombre,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // "nalvo x <script>" in the run folder; the exit status, stderr kept in "err.txt".
    int Correr(const std::string& Guion) const {
        const std::string orden = "cd '" + run_.string() + "' && '" + NALVO_PROGRAMA + "' x '" + Guion + "' 2>err.txt";
        const int estado = std::system(orden.c_str());
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }

    std::string EnRun(const std::string& Nombre) const { return Leer((run_ / Nombre).string()); }
    std::string Log() const { return Leer((carpeta_ / "w" / "QJX_LOG.txt").string()); }

    std::filesystem::path run_;
};
