/*
 * Small helpers the calculators share for converting units, checking ranges and writing result
 * texts.
 */
#include "vururedu/ventanas/ReglasCalculadora.h"

#include "vururedu/CalculoException.h"
#include "vururedu/Formato.h"
#include "vururedu/NumericUtils.h"

namespace vururedu {

double TDato::SI() const { return ConvertirASI(unidad, valor); }

// The conditions were all evaluated when the list was built, so a later one cannot rely on an
// earlier one having passed; only the choice of message follows the order.
void ComprobarRangos(std::initializer_list<TCondicionRango> condiciones) {
    for (const TCondicionRango& c : condiciones)
        if (!c.cumple) throw TCalculoException(std::string(c.mensaje));
}

std::vector<std::string> SinResultados(std::size_t cuantos) { return std::vector<std::string>(cuantos, kSinResultado); }

std::string Formatear4(double x) { return TFormato::GetInstance().Formatear(4, x); }

}  // namespace vururedu
