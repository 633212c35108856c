#pragma once
// Errors of the irrigation program.
#include <exception>
#include <string>

#include "logica/utilidades/NalvoError.h"

namespace pelmar2b {

NALVO_DECLARAR_ERROR(THidraulicaRiegoException);
NALVO_DECLARAR_ERROR(TLateralException);
NALVO_DECLARAR_ERROR(TSubModuloException);
NALVO_DECLARAR_ERROR(TRedException);
NALVO_DECLARAR_ERROR(TRiegoException);
NALVO_DECLARAR_ERROR(TArchivoRiegoException);
// A field of a file that is not a number.
NALVO_DECLARAR_ERROR(TConversionException);

// Class name of an error, as the windows show it after "Error:".
std::string NombreClaseError(const std::exception& e);

}  // namespace pelmar2b
