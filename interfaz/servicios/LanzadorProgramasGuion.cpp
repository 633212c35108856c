/*
 * Starts no program: it records each launch and answers with the results queued by Responder,
 * oldest first, or with success once the queue is empty.
 */
#include "interfaz/servicios/LanzadorProgramasGuion.h"

#include <utility>

TResultadoLanzamiento TLanzadorProgramasGuion::Lanzar(const std::string& programa,
                                                      const std::vector<std::string>& argumentos) {
    lanzamientos_.push_back({programa, argumentos});
    if (respuestas_.empty()) return {true, ""};
    auto r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

void TLanzadorProgramasGuion::Responder(TResultadoLanzamiento respuesta) { respuestas_.push_back(std::move(respuesta)); }
