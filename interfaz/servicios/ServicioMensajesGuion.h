#pragma once
// Scripted message service for tests: records every box shown and answers questions from a
// script (Ninguno when the script is exhausted).
#include <deque>
#include <string>
#include <vector>

#include "interfaz/servicios/ServicioMensajes.h"

struct TMensajeMostrado {
    TTipoMensaje tipo;
    std::string texto;
    bool esError;  // shown by the default error box
};

class TServicioMensajesGuion : public IServicioMensajes {
public:
    void Mostrar(const std::string& texto) override;
    void MostrarError(const std::string& texto) override;
    TResultadoModal Preguntar(const std::string& texto, TTipoMensaje tipo,
                              const std::vector<TResultadoModal>& botones) override;

    // Queues the answer of the next question.
    void Responder(TResultadoModal respuesta);

    const std::vector<TMensajeMostrado>& Mensajes() const { return mensajes_; }
    std::vector<std::string> Textos() const;
    std::vector<std::string> Errores() const;  // texts of the default error box only
    void Limpiar() { mensajes_.clear(); }

private:
    std::vector<TMensajeMostrado> mensajes_;
    std::deque<TResultadoModal> respuestas_;
};
