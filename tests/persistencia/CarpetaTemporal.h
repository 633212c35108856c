#pragma once
// A private folder per test, removed afterwards, and byte-exact file helpers; as a fixture of
// its own or beside another fixture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class CarpetaPrivada {
public:
    CarpetaPrivada() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("nalvo_almacen_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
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
