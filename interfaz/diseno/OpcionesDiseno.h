#pragma once
// What the design wizard carries from step to step: the method key that selects each later
// step, the options record of the method's option form, and the checks of its texts that need
// no window.
#include <array>
#include <string>
#include <vector>

// Method keys, one per design method.
inline constexpr const char* kClaveOPUS = "Diseño con OPUS";
inline constexpr const char* kClaveSOGH = "Superficie de Gradiente Optimo";
inline constexpr const char* kClaveGenetico = "Algoritmos Genéticos";
inline constexpr const char* kClaveArmonia = "Búsqueda de Armonía";
inline constexpr const char* kClaveRapido = "Diseño Rápido";
inline constexpr const char* kClaveAYDD = "Aumentar y Disminuir DIametros";

// Four flags filled by the option form; position 1 is always "Hazen-Williams chosen".
struct TOpcionesDiseno {
    std::array<bool, 4> posiciones{};
    bool& operator[](int i) { return posiciones.at(i); }
    bool operator[](int i) const { return posiciones.at(i); }
};
inline constexpr int kPosicionHazenWilliams = 1;

// The ordering criteria of the raising pass, number n at index n - 1.
const std::vector<std::string>& CriteriosOrdenamiento();
inline constexpr int kCriterioPredeterminado = 5;

// The four greedy weights Mc, Mp, Mir, Mputi read as reals; their sum must be 1 within 1e-9
// (no sign check). "El valor de los parametros debe ser un valor numérico" or "La suma de los
// parámetros no es igual a 1" otherwise.
std::array<double, 4> LeerPesosRedondeo(const std::array<std::string, 4>& Textos);
