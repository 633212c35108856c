#pragma once
// What the group and action windows decide without a widget: which condition parameters an
// operator uses, and the numbers read from the parameter and value edits.
#include <string>

struct TVisibilidadParametros {
    bool a;
    bool b;
};

// "TODOS" and "NINGUNO" use neither; "ENTRE" both; every other operator A only.
TVisibilidadParametros VisibilidadParametros(const std::string& Operador);

struct TParametrosCondicion {
    double a = 0;
    double b = 0;
};

// A hidden parameter counts as 0. Refusals: "El parámetro 1 debe ser numérico", "El parámetro 2
// debe ser numérico", and, with B shown, A > B with both numbers.
TParametrosCondicion LeerParametrosCondicion(const std::string& TextoA, bool VisibleA, const std::string& TextoB,
                                             bool VisibleB);

// Opening and closing pipes take 0; other actions need a number ("El valor de la acción debe ser
// numérico").
double LeerValorAccion(const std::string& Operacion, const std::string& Texto);
