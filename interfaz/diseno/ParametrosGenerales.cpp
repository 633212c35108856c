/*
 * Looks up the texts a benchmark set puts into the general parameters form, and converts the texts
 * of that form into numbers. The first unreadable field raises an error, so a caller gets a
 * complete result or none.
 */
#include "interfaz/diseno/ParametrosGenerales.h"

#include <array>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

namespace {
constexpr std::array<TPresetBenchmark, 3> kPresets = {{
    {"Benchmarck Hanoi", "0.008592947", "1.5", "30", "130", kEspecificarRugosidad},
    {"Benchmarck Balerma", "0.00041245", "2.0618", "20", "", kImportarRugosidad},
    {"Benchmarck Taichung", "1.9482", "1.2571", "15", "100", kEspecificarRugosidad},
}};

double LeerCampo(const std::string& Texto) {
    double valor = 0;
    if (!IntentarLeerReal(Texto, valor)) throw NalvoError("Todos los valores deben ser valores numéricos");
    return valor;
}
}  // namespace

// The name must match exactly. The result points into the constant table, so the caller does not
// own it, and it is null for a set without a preset.
const TPresetBenchmark* BuscarPresetBenchmark(const std::string& Conjunto) {
    for (const TPresetBenchmark& preset : kPresets)
        if (Conjunto == preset.conjunto) return &preset;
    return nullptr;
}

TValoresGenerales LeerValoresGenerales(const TTextosGenerales& Textos, bool HazenWilliams) {
    TValoresGenerales v;
    v.k = LeerCampo(Textos.k);
    v.k1 = LeerCampo(Textos.k1);
    v.k2 = LeerCampo(Textos.k2);
    v.x = LeerCampo(Textos.x);
    v.x1 = LeerCampo(Textos.x1);
    v.presionMinima = LeerCampo(Textos.presionMinima);
    // Just the field of the chosen formula is read: the other may hold unreadable text, and its
    // optional stays empty.
    if (HazenWilliams) {
        v.coeficienteHW = LeerCampo(Textos.coeficienteHW);
    } else {
        v.ks = LeerCampo(Textos.ks);
        if (*v.ks <= 0) throw NalvoError("El valor de la rugosidad debe ser mayor a 0");
    }
    return v;
}
