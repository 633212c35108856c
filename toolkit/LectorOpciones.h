#pragma once
// Reader of the [OPTIONS] and [TIMES] lines of an input file into a project's options, unit
// factors and times.
#include "toolkit/Proyecto.h"

#include <string>
#include <vector>

namespace nalvoend {

class TLectorOpciones {
public:
    explicit TLectorOpciones(TProyecto& proyecto);

    // One line's fields; 0 or an input error code, with the offending field in detalle.
    int LeerOpcion(const std::vector<std::string>& campos, std::string& detalle);
    int LeerTiempo(const std::vector<std::string>& campos, std::string& detalle);

    // "Quality Trace node": its node can only be checked once the nodes are read.
    static bool EsTraza(const std::vector<std::string>& campos);

    // Once all options are read: the unit factors, and the options given in file units
    // (pressures, HEADERROR, FLOWCHANGE) in internal units.
    void PasarOpcionesAInternas();
    // Once all times are read: steps defaulted and bounded as the toolkit does.
    void AjustarTiempos();

private:
    TProyecto& p_;
};

}  // namespace nalvoend
