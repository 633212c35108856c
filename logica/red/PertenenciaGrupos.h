#pragma once
// What the network controller asks of the groups that refer to network elements: an element
// leaves every group before it is deleted, and a new network starts without groups.
#include "logica/utilidades/Item.h"

class TPertenenciaGrupos {
public:
    virtual ~TPertenenciaGrupos() = default;
    // Takes that very element out of every group that holds it; the others stay as they are.
    virtual void QuitarDeGrupos(const TItem& Elemento) = 0;
    // Drops every group (a new network).
    virtual void VaciarGrupos() = 0;
};
