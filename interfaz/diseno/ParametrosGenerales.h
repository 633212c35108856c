#pragma once
// What the general design parameters form decides without a window: the benchmark presets of
// the built-in sets and the check of its fields.
#include <optional>
#include <string>

inline constexpr const char* kEspecificarRugosidad = "Especificar la Rugosidad";
inline constexpr const char* kImportarRugosidad = "Importarla del Archivo .red";

// Texts a benchmark set writes into the form; an empty coefficient leaves it unchanged.
struct TPresetBenchmark {
    const char* conjunto;
    const char* coeficienteK;
    const char* exponenteX;
    const char* presionMinima;
    const char* coeficienteHW;
    const char* rugosidad;  //!< the roughness mode it chooses
};
// The preset of a set name, if it has one.
const TPresetBenchmark* BuscarPresetBenchmark(const std::string& Conjunto);

struct TTextosGenerales {
    std::string k, x, k1, x1, k2, presionMinima, coeficienteHW, ks;
};
struct TValoresGenerales {
    double k = 0, x = 0, k1 = 0, x1 = 0, k2 = 0, presionMinima = 0;
    std::optional<double> coeficienteHW;  //!< read with Hazen-Williams
    std::optional<double> ks;             //!< read otherwise
};
// Reads the cost terms and the minimum pressure, then the coefficient (Hazen-Williams) or ks
// (above 0). "Todos los valores deben ser valores numéricos" or "El valor de la rugosidad debe
// ser mayor a 0".
TValoresGenerales LeerValoresGenerales(const TTextosGenerales& Textos, bool HazenWilliams);
