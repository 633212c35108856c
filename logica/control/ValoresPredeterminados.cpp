/*
 * Serves and stores default values through one map in internal units, converting at the border
 * with the catalogue's current display units. Each request first passes through Clave, which
 * decides whether the pair of kind and variable exists; GetValor throws when it does not, while
 * SetValor ignores it.
 */
#include "logica/control/ValoresPredeterminados.h"

#include "logica/red/ControlVariable.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// This table gives the starting values and is also the list of valid keys that Clave checks
// against.
const std::map<std::string, double> kValoresIniciales = {
    {"DIAMETRO", 0.1},
    {"RUGOSIDAD", 0.0000015},
    {"COEF_MENORES", 0},
    {"COEF_MENORES_UNIT", 0.0831},
    {"Kb", 0.55},
    {"Kw", 0.15},
    {"NODO.Z", 0},
    {"DEMANDA_BASE", 0},
    {"Coeficiente_Emisor", 0},
    {"Exponente_Emisor", 0.5},
    {"EMBALSE.Z", 0},
    {"LGH", 50},
};

const std::string kCoefUnitario = "COEF_MENORES_UNIT";

// One metre in the display unit of pipe length.
double MetroEnLongitud() { return Catalogo().ConvertirDesdeSI("TUBO", "LONGITUD", 1); }

}  // namespace

TValoresPredeterminados& TValoresPredeterminados::GetInstance() {
    static TValoresPredeterminados instancia;
    return instancia;
}

void TValoresPredeterminados::Reiniciar() { valores_ = kValoresIniciales; }

std::string TValoresPredeterminados::Clave(const std::string& Tipo, const std::string& Variable) {
    // "NODO" with "Z" gives "NODO.Z", and "TUBO" with "DIAMETRO" gives just "DIAMETRO". "TUBO"
    // with "Z" gives "TUBO.Z", which is not in the table, so the result is empty.
    const std::string clave = Variable == "Z" ? Tipo + "." + Variable : Variable;
    return kValoresIniciales.contains(clave) ? clave : std::string();
}

double TValoresPredeterminados::GetValor(const std::string& Tipo, const std::string& Variable) const {
    const std::string clave = Clave(Tipo, Variable);
    if (clave.empty()) throw NalvoError("No se puede devolver la variable solicitada.");
    const double valor = valores_.at(clave);
    // A value per unit of length converts inversely to a length: with feet on display, 0.0831 per
    // metre becomes 0.0831 / 3.2808 = 0.0253 per foot. SetValor multiplies by the same factor to
    // undo it.
    if (clave == kCoefUnitario) return valor / MetroEnLongitud();
    return Catalogo().ConvertirDesdeSI(Tipo, Variable, valor);
}

void TValoresPredeterminados::SetValor(const std::string& Tipo, const std::string& Variable, double Valor) {
    const std::string clave = Clave(Tipo, Variable);
    if (clave.empty()) return;
    valores_[clave] = clave == kCoefUnitario ? Valor * MetroEnLongitud() : Catalogo().ConvertirASI(Tipo, Variable, Valor);
}

double TValoresPredeterminados::CalcularCoefMenores(double Longitud) const {
    return valores_.at(kCoefUnitario) * Longitud + valores_.at("COEF_MENORES");
}
