#pragma once
// The IDs of a group's members, in order.
#include <string>
#include <vector>

#include "logica/grupos/Grupo.h"

inline std::vector<std::string> Orden(const TGrupo& G) {
    std::vector<std::string> ids;
    for (auto* m : G.GetMiembros()) ids.push_back(m->GetID());
    return ids;
}
