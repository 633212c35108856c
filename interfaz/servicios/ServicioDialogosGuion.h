#pragma once
// Scripted dialog service for tests: records every request and answers from a script
// (a cancelled chooser when the script is exhausted).
#include <deque>
#include <optional>
#include <vector>

#include "interfaz/servicios/ServicioDialogos.h"

struct TPeticionRegistrada {
    bool guardar;
    TPeticionArchivo peticion;
};

class TServicioDialogosGuion : public IServicioDialogos {
public:
    std::optional<TArchivoElegido> AbrirArchivo(const TPeticionArchivo& peticion) override;
    std::optional<TArchivoElegido> GuardarArchivo(const TPeticionArchivo& peticion) override;

    // Queues the answer of the next chooser; nothing stands for "Cancelar".
    void Responder(std::optional<TArchivoElegido> respuesta);

    const std::vector<TPeticionRegistrada>& Peticiones() const { return peticiones_; }

private:
    std::optional<TArchivoElegido> Siguiente(bool guardar, const TPeticionArchivo& peticion);

    std::vector<TPeticionRegistrada> peticiones_;
    std::deque<std::optional<TArchivoElegido>> respuestas_;
};
