#pragma once
// Message service over QMessageBox, parented to the active window.
#include <string>

#include "interfaz/servicios/ServicioMensajes.h"

class TServicioMensajesQt : public IServicioMensajes {
public:
    // titulo: caption of every box (the application title).
    explicit TServicioMensajesQt(std::string titulo);

    void Mostrar(const std::string& texto) override;
    void MostrarError(const std::string& texto) override;
    TResultadoModal Preguntar(const std::string& texto, TTipoMensaje tipo,
                              const std::vector<TResultadoModal>& botones) override;

private:
    std::string titulo_;
};
