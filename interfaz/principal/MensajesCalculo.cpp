/*
 * Composes the texts that report a calculation: its outcome, time and low-pressure nodes, the
 * disconnected nodes and the path of greatest flow. The functions keep no state and only build
 * strings.
 */
#include "interfaz/principal/MensajesCalculo.h"

#include <algorithm>
#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"

namespace {

const char* const kAvisoUnidades = "\n\nADVERTENCIA: Verifique las unidades de las variables.";
constexpr std::size_t kMaximoNodos = 10;

}  // namespace

std::string TextoMilisegundos(double Milisegundos) { return FormatearReal(std::round(Milisegundos)); }

std::string MensajeCalculoEstable(int Iteraciones, double Milisegundos, const std::string& AvisoConvergencia,
                                  const std::vector<std::string>& NodosPresionBaja) {
    // Zero iterations means there is no result to report, so the units warning stands alone and
    // the other arguments are ignored.
    if (Iteraciones == 0) return kAvisoUnidades;
    std::string texto = AvisoConvergencia.empty() ? "CALCULO EXITOSO" : AvisoConvergencia;
    texto += "\nIteraciones = " + std::to_string(Iteraciones) + "\nTiempo de Cálculo = " +
             TextoMilisegundos(Milisegundos) + " ms";
    if (!NodosPresionBaja.empty()) {
        texto += "\nADVERTENCIA: Hay presiones negativas o nulas en los nodos: \n";
        // Only the first ten nodes are listed; with 25, the other 15 are left out without notice.
        const std::size_t n = std::min(kMaximoNodos, NodosPresionBaja.size());
        for (std::size_t i = 0; i < n; ++i) texto += NodosPresionBaja[i] + "  ";
    }
    return texto;
}

std::string MensajeCalculoExtendido(int Simulaciones, double Milisegundos) {
    if (Simulaciones == 0) return kAvisoUnidades;
    return "CALCULO EXITOSO\nNúmero de Simulaciones = " + std::to_string(Simulaciones) + "\nTiempo de Cálculo = " +
           TextoMilisegundos(Milisegundos) + " ms\n";
}

std::string MensajeNodosDesconectados(const std::string& Mensaje, const std::string& Uniones) {
    return Mensaje + "\rUniones: \r" + Uniones;
}

std::string MensajeCaminoMaximoCaudal(const std::vector<std::string>& IDs) {
    std::string texto = "Num = " + std::to_string(IDs.size()) + "\n";
    // Listed from last to first: A, B gives "Num = 2", a blank line, B and then A.
    for (auto it = IDs.rbegin(); it != IDs.rend(); ++it) texto += "\n" + *it;
    return texto;
}
