/*
 * Converts a variable's values between its internal unit and its display unit. The first unit of
 * the family is the internal one and also the initial display unit. SetUnidad changes just the
 * name; the two factors are worked out again at the next conversion, when Factores sees that the
 * name differs.
 */
#include "logica/red/Variable.h"

#include <cmath>

#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UnidadConverter.h"

TVariable::TVariable(std::string palabraClave, std::unique_ptr<TUnidades> unidades)
    : TItem(std::move(palabraClave)), unidades_(std::move(unidades)) {
    // The list counts from 1; an empty family leaves the display unit empty.
    if (GetUnidades().Count() > 0) unidad_ = GetUnidades().MoveTo(1)->GetID();
}

// The cached factors are left out, so the copy works them out at its first conversion.
TVariable::TVariable(const TVariable& otra)
    : TItem(otra), unidades_(otra.unidades_->Clonar()), unidad_(otra.unidad_) {}

bool TVariable::EsUnidadValida(const std::string& nombre) const {
    return GetUnidades().Existe(nombre);
}

const TUnidadItem& TVariable::GetUnidadItem() const {
    return static_cast<const TUnidadItem&>(*GetUnidades().Find(unidad_));
}

const TUnidadItem& TVariable::GetUnidadItemSI() const {
    Verificar(GetUnidades().Count() > 0, "[TVariable.GetUnidadItemSI]: La Lista Esta Vacia.");
    return static_cast<const TUnidadItem&>(*GetUnidades().MoveTo(1));
}

void TVariable::SetUnidad(const std::string& nombre) {
    Verificar(EsUnidadValida(nombre), "La Unidad " + nombre + " NO esta definida");
    unidad_ = nombre;
}

const TVariable::TFactores& TVariable::Factores() const {
    if (!factores_ || factores_->unidad != unidad_) {
        // Converting 1 gives the very factor a conversion multiplies by.
        const TUnidadConverter& conversor = TUnidadConverter::GetInstance();
        factores_ = TFactores{unidad_, conversor.ConvertirUnidad(GetUnidadItemSI(), GetUnidadItem(), 1.0),
                              conversor.ConvertirUnidad(GetUnidadItem(), GetUnidadItemSI(), 1.0)};
    }
    return *factores_;
}

// A value the factor takes out of range goes the converter's way, which refuses it.
double TVariable::ConvertirDesdeSI(double valor) const {
    const double resultado = valor * Factores().desdeSI;
    // An infinite or NaN input passes through as the product gives it; just a finite value that
    // overflows takes the second route.
    if (std::isfinite(valor) && !std::isfinite(resultado))
        return TUnidadConverter::GetInstance().ConvertirUnidad(GetUnidadItemSI(), GetUnidadItem(), valor);
    return resultado;
}

double TVariable::ConvertirASI(double valor) const {
    const double resultado = valor * Factores().aSI;
    if (std::isfinite(valor) && !std::isfinite(resultado))
        return TUnidadConverter::GetInstance().ConvertirUnidad(GetUnidadItem(), GetUnidadItemSI(), valor);
    return resultado;
}
