#pragma once
// What every calculator window shares below its controls: values typed with their units, the
// ordered range checks, the answer written back (result texts, status text, message boxes) and
// the worked examples.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vururedu {

// Written into the result fields when a computation fails.
inline constexpr const char* kSinResultado = "??????";

// A value as typed and the unit chosen beside it.
struct TDato {
    double valor = 0;
    std::string unidad;
    double SI() const;
};

struct TCondicionRango {
    bool cumple;
    std::string_view mensaje;
};
// Raises TCalculoException with the message of the first condition that fails.
void ComprobarRangos(std::initializer_list<TCondicionRango> condiciones);

// What a computation hands back to its window.
struct TRespuestaCalculadora {
    std::vector<std::string> resultados;  // one text a result field
    std::string estado;                   // status label
    std::vector<std::string> mensajes;    // message boxes, in order
};

// Every result field shows kSinResultado.
std::vector<std::string> SinResultados(std::size_t cuantos);
// Four significant figures (the results of every calculator).
std::string Formatear4(double x);

// One field of a worked example: the edit's text and, when it has one, the unit to select.
struct TValorEjemplo {
    std::string edit;
    std::string texto;
    std::string combo;
    std::string unidad;
};
struct TEjemplo {
    std::vector<TValorEjemplo> valores;
    std::string fluido;  // empty: the fluid is left as it is
};

}  // namespace vururedu
