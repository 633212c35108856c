#pragma once
// The number checks of the dialogs' fields on leaving them, without any window.
#include <string>

enum class TReglaCampo {
    Numero,      //!< any number
    NoNegativo,  //!< a number >= 0
    Porcentaje,  //!< a number from 0 to 100
    Posicion,    //!< a number from 0 to the length
};

// The text as a number when it keeps the rule; otherwise raises the rule's message. Longitud is
// read by the position rule only.
double VerificarCampo(const std::string& Texto, TReglaCampo Regla, double Longitud = 0);
