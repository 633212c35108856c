#pragma once
// Message boxes as seen by the windows: plain messages, the default error box and questions
// answered with the class library's modal results.
#include <string>
#include <vector>

// Modal results with the class library's numbers.
enum class TResultadoModal : int {
    Ninguno = 0,
    Aceptar = 1,
    Cancelar = 2,
    Abortar = 3,
    Reintentar = 4,
    Ignorar = 5,
    Si = 6,
    No = 7,
    Todos = 8,
    NoATodos = 9,
    SiATodos = 10,
};

enum class TTipoMensaje { Simple, Informacion, Advertencia, Error, Confirmacion };

class IServicioMensajes {
public:
    virtual ~IServicioMensajes() = default;
    // Plain message box with an OK button.
    virtual void Mostrar(const std::string& texto) = 0;
    // The application's default error box (an error that escaped an event handler).
    virtual void MostrarError(const std::string& texto) = 0;
    // Question with the given buttons, in order; answers the pressed one
    // (Ninguno when the box is closed without an answer).
    virtual TResultadoModal Preguntar(const std::string& texto, TTipoMensaje tipo,
                                      const std::vector<TResultadoModal>& botones) = 0;
};

// Caption of a button of a question box.
std::string TextoBoton(TResultadoModal boton);
