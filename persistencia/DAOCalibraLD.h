#pragma once
// Reader of the measurement file of the fuzzy-logic calibration: a plain-text store with the
// tables ELEMENTOS (required), CAUDAL, PRESION and UNIDADES, fields separated by TAB.
#include <filesystem>
#include <memory>
#include <string>

#include "logica/utilidades/Matriz.h"
#include "persistencia/BaseDatosGenerica.h"

class TDaoCalibra {
public:
    static constexpr const char* kTablaPresion = "PRESION";
    static constexpr const char* kTablaCaudal = "CAUDAL";
    static constexpr const char* kTablaElementos = "ELEMENTOS";
    static constexpr const char* kTablaUnidades = "UNIDADES";

    static TDaoCalibra& GetInstance();

    // Reads the whole file; a file that cannot be read fails with the file layer's error.
    void Abrir(const std::filesystem::path& Archivo);
    bool ExisteTabla(const std::string& Nombre);
    // Rows 1..n, read by position. A store without ELEMENTOS fails an assertion.
    std::unique_ptr<TMatriz> GetTablaElementos();
    std::unique_ptr<TMatriz> GetTablaCaudal();
    std::unique_ptr<TMatriz> GetTablaPresion();
    std::unique_ptr<TMatriz> GetTablaUnidades();

    TDaoCalibra(const TDaoCalibra&) = delete;
    TDaoCalibra& operator=(const TDaoCalibra&) = delete;

private:
    TDaoCalibra() = default;
    TBaseDatosGenerica& Base();

    std::unique_ptr<TBaseDatosGenerica> base_;
};
