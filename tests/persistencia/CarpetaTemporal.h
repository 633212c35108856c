#pragma once
// A private folder per test, removed afterwards, and byte-exact file helpers; as a fixture of
// its own or beside another fixture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class CarpetaPrivada {
public:
    CarpetaPrivada() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        carpeta_ = De(::getpid(), info->test_suite_name(), info->name());
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
    }
    // The folder of that test in that process: one level in the temporary folder, also for the
    // "Instancias/Prueba/0" names of parameterised tests.
    static std::filesystem::path De(pid_t Proceso, const std::string& Suite, const std::string& Prueba) {
        std::string nombre = "nalvo_almacen_" + std::to_string(Proceso) + "_" + Suite + "_" + Prueba;
        std::replace(nombre.begin(), nombre.end(), '/', '_');
        return std::filesystem::temp_directory_path() / nombre;
    }
    ~CarpetaPrivada() { std::filesystem::remove_all(carpeta_); }
    CarpetaPrivada(const CarpetaPrivada&) = delete;
    CarpetaPrivada& operator=(const CarpetaPrivada&) = delete;

    std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
    std::string Escribir(const std::string& nombre, const std::string& bytes) const {
        std::ofstream(Ruta(nombre), std::ios::binary) << bytes;
        return Ruta(nombre);
    }
    static std::string Leer(const std::string& ruta) {
        std::ifstream in(ruta, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path carpeta_;
};

class CarpetaTemporal : public ::testing::Test, protected CarpetaPrivada {};
