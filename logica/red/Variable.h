#pragma once
// One variable of one element kind: its keyword, its unit family (owned) and the display
// unit chosen for it, with the conversions between the internal and the display unit.
#include <memory>
#include <optional>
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
    // The two conversion factors of a display unit, as the converter gives them.
    struct TFactores {
        std::string unidad;
        double desdeSI;
        double aSI;
    };
    // The factors of the current display unit, worked out once for it.
    const TFactores& Factores() const;

    std::unique_ptr<TUnidades> unidades_;
    std::string unidad_;
    mutable std::optional<TFactores> factores_;
};
