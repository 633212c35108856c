#pragma once
// The checks of the design value forms that need no window: the sag of the head surface and the
// parameters of the genetic design and of harmony search, read from the forms' texts.
#include <string>

#include "interfaz/diseno/OpcionesDiseno.h"

class TParametrosDisenoGeneticoOV;
class THarmonySearch;

// The sag, strictly between -0.5 and 0.5: "El valor de la flecha debe ser un valor numérico" or
// "El valor de la flecha debe estar entre -0.5 y 0.5".
double LeerFlecha(const std::string& Texto);

struct TTextosGenetico {
    std::string poblacion, generaciones, mutacion, constante, pesoDeficit;
};
// Reads and checks the genetic parameters in the order of the form, then sets them in the object
// with the minimum pressure and the option form's flags; nothing is set when a check fails.
void AsignarParametrosGenetico(const TTextosGenetico& Textos, double PresionMinima, const TOpcionesDiseno& Opciones,
                               TParametrosDisenoGeneticoOV& Parametros);

struct TTextosArmonia {
    std::string TMA, TCMA, TEP, TAT, NI, PA, PB;
};
// Reads and checks the harmony numbers, then sets them in the search; nothing is set when a
// check fails.
void AsignarParametrosArmonia(const TTextosArmonia& Textos, THarmonySearch& Busqueda);
// The numeric parameters back to their defaults, with the setters: the initial memory and swarm
// options stay.
void ReiniciarNumerosArmonia(THarmonySearch& Busqueda);
