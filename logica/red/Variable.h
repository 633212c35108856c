#pragma once
// One variable of one element kind: its keyword, its unit family (owned) and the display
// unit chosen for it, with the conversions between the internal and the display unit.
#include <memory>
#include <string>

#include "logica/utilidades/Item.h"
#include "logica/utilidades/Unidades.h"

class TVariable : public TItem {
public:
    // Display unit: the family's first unit.
    TVariable(std::string palabraClave, std::unique_ptr<TUnidades> unidades);
    // Copies keyword and display unit, with a family of its own.
    TVariable(const TVariable& otra);

    TItem* Clone() const override { return new TVariable(*this); }

    TListaGenerica& GetUnidades() const { return unidades_->GetLista(); }
    bool EsUnidadValida(const std::string& nombre) const;

    const std::string& GetUnidad() const { return unidad_; }
    const TUnidadItem& GetUnidadItem() const;
    // The internal unit. Fails with "[TVariable.GetUnidadItemSI]: La Lista Esta Vacia.".
    const TUnidadItem& GetUnidadItemSI() const;
    // Fails with "La Unidad " + nombre + " NO esta definida" when the family lacks it.
    void SetUnidad(const std::string& nombre);

    double ConvertirDesdeSI(double valor) const;
    double ConvertirASI(double valor) const;

private:
    std::unique_ptr<TUnidades> unidades_;
    std::string unidad_;
};
