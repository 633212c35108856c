#pragma once
// Syntax check of the [RULES] section: clause order (RULE, IF, AND, OR, THEN, ELSE,
// PRIORITY), objects that exist, attributes, relations and values. As in the toolkit, a rule
// may stop after its premises. The rules do not act.
#include "toolkit/Proyecto.h"

#include <string>
#include <vector>

namespace nalvoend {

class TVerificadorReglas {
public:
    explicit TVerificadorReglas(const TProyecto& proyecto) : proyecto_(proyecto) {}

    // Checks the next line of the section; 0 or the toolkit's input error code, with the
    // offending field in detalle.
    int Leer(const std::vector<std::string>& campos, std::string& detalle);

private:
    enum class TParte { Fuera, Regla, Premisas, Acciones, Alternativas, Prioridad };

    int Premisa(const std::vector<std::string>& campos, std::string& detalle) const;
    int Accion(const std::vector<std::string>& campos, std::string& detalle) const;
    // Checks the object and its ID from field 1; sets the object kind.
    int Objeto(const std::vector<std::string>& campos, bool& esNodo, bool& esSistema,
               std::string& detalle) const;

    const TProyecto& proyecto_;
    TParte parte_ = TParte::Fuera;
};

}  // namespace nalvoend
