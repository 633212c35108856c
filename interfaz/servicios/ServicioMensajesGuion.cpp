/*
 * Records every box in one list, in the order shown, and answers questions from a queue. Plain
 * messages and error boxes take nothing from that queue. Limpiar empties the list only, so answers
 * still queued stay for later questions.
 */
#include "interfaz/servicios/ServicioMensajesGuion.h"

void TServicioMensajesGuion::Mostrar(const std::string& texto) {
    mensajes_.push_back({TTipoMensaje::Simple, texto, false});
}

void TServicioMensajesGuion::MostrarError(const std::string& texto) {
    mensajes_.push_back({TTipoMensaje::Error, texto, true});
}

// The buttons are not looked at: a queued answer is returned even if the question does not offer
// it.
TResultadoModal TServicioMensajesGuion::Preguntar(const std::string& texto, TTipoMensaje tipo,
                                                  const std::vector<TResultadoModal>&) {
    mensajes_.push_back({tipo, texto, false});
    if (respuestas_.empty()) return TResultadoModal::Ninguno;
    const TResultadoModal r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

void TServicioMensajesGuion::Responder(TResultadoModal respuesta) { respuestas_.push_back(respuesta); }

std::vector<std::string> TServicioMensajesGuion::Textos() const {
    std::vector<std::string> textos;
    for (const auto& m : mensajes_) textos.push_back(m.texto);
    return textos;
}

// A question of type Error is left out, since Preguntar records it with esError false.
std::vector<std::string> TServicioMensajesGuion::Errores() const {
    std::vector<std::string> textos;
    for (const auto& m : mensajes_)
        if (m.esError) textos.push_back(m.texto);
    return textos;
}
