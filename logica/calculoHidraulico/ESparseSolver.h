#pragma once
// Failure of the sparse head-system solver.
#include <string>

#include "logica/utilidades/NalvoError.h"

NALVO_DECLARAR_ERROR(ESparseSolver);

// Runs f; a failure is raised again as ESparseSolver with Sufijo after the inner message.
template <class F>
void ConSufijo(const char* Sufijo, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        throw ESparseSolver(std::string(e.what()) + Sufijo);
    }
}
