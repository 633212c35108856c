#pragma once
// A distribution network with stand-in sub-modules whose inlet head and flow are set by hand.
#include <memory>
#include <vector>

#include "pelmar2b/HidraUtils.h"
#include "pelmar2b/Red.h"
#include "pelmar2b/SubModulo.h"

namespace pelmar2b {

struct TRedPrueba {
    TRedPrueba() { HidraUtils::ViscosidadAgua(15); }

    // Adds a sub-module inlet (position N + its number) with the head and flow it needs.
    void Submodulo(double x, double y, double z, double cabeza, double caudal) {
        subs.push_back(std::make_unique<SubModulo>(x, y, z, 50, 0.0015));
        subs.back()->SetCabeza(cabeza);
        subs.back()->SetCaudal(caudal);
        std::vector<const SubModulo*> lista;
        for (const auto& s : subs) lista.push_back(s.get());
        red.AsignarSubModulos(lista);
    }

    std::vector<std::unique_ptr<SubModulo>> subs;
    Tred red;
};

}  // namespace pelmar2b
