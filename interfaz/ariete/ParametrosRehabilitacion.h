#pragma once
// The rehabilitation study's value object from the texts and choices of the rehabilitation form.
#include <functional>
#include <string>

#include "logica/calculoHidraulico/ResilienciaVO.h"

struct TTextosRehabilitacion {
    std::string archivo;
    std::string presionObjetivo, diametroMaximo, lambda, margen, iteraciones, porcentajeTubos;
    std::string costoIANC, ianc, exponenteEmisor;
    std::string exponenteCosto, coeficienteCosto, periodos, rentabilidad, inflacion;
    std::string rugosidad;  // in the display unit
    int metodo = 0;         // 0 resilience index .. 4 dissipated power
    int opcionIANC = 0;     // 0 model, 1 do not model, 2 do not change
    int criterioFin = 0;    // 0 iterations, 1 no profitability, 2 either
};

// Reads the texts in the form's order; percentages become fractions, the roughness SI. A
// non-positive I.A.N.C. is refused with "Defina un valor de I.A.N.C. mayor que cero.". The
// leakage object is filled and handed to AjustarFugas, which fits its emitter coefficient.
TResilienciaVO LeerParametrosRehabilitacion(const TTextosRehabilitacion& Textos,
                                            const std::function<void(TVO_IANC&)>& AjustarFugas);
