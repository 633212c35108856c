/*
 * Joins the calculation's name and pass count into the non-convergence message.
 */
#include "vururedu/CalculoException.h"

namespace vururedu {

std::string MensajeLimiteIteraciones(const std::string& calculo, int pasos) {
    return calculo + ": no converge en " + std::to_string(pasos) + " iteraciones";
}

}  // namespace vururedu
