#pragma once
// Scripted dialog service for tests: records every request and answers from a script
// (a cancelled chooser or colour dialog when the script is exhausted).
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
    std::optional<TColor> ElegirColor(TColor inicial) override;

    // Queues the answer of the next chooser; nothing stands for "Cancelar".
    void Responder(std::optional<TArchivoElegido> respuesta);
    // Queues the answer of the next colour dialog; nothing stands for "Cancelar".
    void ResponderColor(std::optional<TColor> color);

    const std::vector<TPeticionRegistrada>& Peticiones() const { return peticiones_; }
    // The colour each colour dialog opened at, in order.
    const std::vector<TColor>& ColoresIniciales() const { return coloresIniciales_; }

private:
    std::optional<TArchivoElegido> Siguiente(bool guardar, const TPeticionArchivo& peticion);

    std::vector<TPeticionRegistrada> peticiones_;
    std::deque<std::optional<TArchivoElegido>> respuestas_;
    std::vector<TColor> coloresIniciales_;
    std::deque<std::optional<TColor>> colores_;
};
