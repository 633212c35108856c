#pragma once
// Declaration of one table of a store: its name (the item ID) and its column names in order.
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"

class TItemTabla : public TItem {
public:
    TItemTabla(std::string Nombre, std::vector<std::string> Campos);
    TItemTabla(const TItemTabla&) = default;

    TItem* Clone() const override { return new TItemTabla(*this); }

    // Every column name followed by one TAB ("ID\tX\tY\t").
    std::string GetCampos() const;

private:
    std::vector<std::string> campos_;
};
