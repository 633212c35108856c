/*
 * Gives the Spanish caption of each modal result.
 */
#include "interfaz/servicios/ServicioMensajes.h"

std::string TextoBoton(TResultadoModal boton) {
    switch (boton) {
        case TResultadoModal::Aceptar: return "Aceptar";
        case TResultadoModal::Cancelar: return "Cancelar";
        case TResultadoModal::Abortar: return "Abortar";
        case TResultadoModal::Reintentar: return "Reintentar";
        case TResultadoModal::Ignorar: return "Ignorar";
        case TResultadoModal::Si: return "Sí";
        case TResultadoModal::No: return "No";
        case TResultadoModal::Todos: return "Todos";
        case TResultadoModal::NoATodos: return "No a todos";
        case TResultadoModal::SiATodos: return "Sí a todos";
        // With no default case, a compiler that checks enum switches can point out a new value
        // without a caption. Ninguno leaves the switch and gets the empty text.
        case TResultadoModal::Ninguno: break;
    }
    return "";
}
