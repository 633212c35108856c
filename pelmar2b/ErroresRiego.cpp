/*
 * Names an error by trying its dynamic type against a list of classes, where the first match wins.
 * A class that derives from another in the list must therefore stand before it.
 */
#include "pelmar2b/ErroresRiego.h"

#include "vururedu/CalculoException.h"

namespace pelmar2b {

std::string NombreClaseError(const std::exception& e) {
    if (dynamic_cast<const THidraulicaRiegoException*>(&e)) return "THidraulicaRiegoException";
    if (dynamic_cast<const TLateralException*>(&e)) return "TLateralException";
    if (dynamic_cast<const TSubModuloException*>(&e)) return "TSubModuloException";
    if (dynamic_cast<const TRedException*>(&e)) return "TRedException";
    if (dynamic_cast<const TRiegoException*>(&e)) return "TRiegoException";
    if (dynamic_cast<const TArchivoRiegoException*>(&e)) return "TArchivoRiegoException";
    if (dynamic_cast<const TConversionException*>(&e)) return "TConversionException";
    if (dynamic_cast<const vururedu::TAritmeticaException*>(&e)) return "TAritmeticaException";
    if (dynamic_cast<const vururedu::TCalculoException*>(&e)) return "TCalculoException";
    // The general class comes after the specific ones, so it names only what they left unmatched;
    // other exceptions fall through to the plain name.
    if (dynamic_cast<const NalvoError*>(&e)) return "NalvoError";
    return "Exception";
}

}  // namespace pelmar2b
