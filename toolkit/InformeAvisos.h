#pragma once
// Warnings of one hydraulic step and their lines in the report file, worded and ordered as
// the reference engine writes them.
#include "toolkit/Proyecto.h"

#include <string>
#include <utility>
#include <vector>

namespace nalvoend {

struct TAvisosPaso {
    bool inestable = false;           // converged only in the extra trials
    bool presionNegativa = false;     // a junction with demand below its elevation
    std::vector<int> desconectados;   // junctions with demand cut off from every source
    int lineaCorte = -1;              // a closed link that cuts them off
    std::vector<int> valvulas;        // valves that cannot hold their setting
    // pumps that cannot deliver the head or run backwards (false), or run beyond their
    // curve's largest flow (true)
    std::vector<std::pair<int, bool>> bombas;
    bool desequilibrio = false;       // not converged
};

// The step's lines and the blank line that ends them; none when nothing happened.
std::vector<std::string> LineasInforme(const TAvisosPaso& avisos, const TProyecto& proyecto, long tiempo);

// "h:mm:ss", hours not wrapped at 24.
std::string HoraInforme(long segundos);

}  // namespace nalvoend
