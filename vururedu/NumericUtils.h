#pragma once
// Units offered per quantity, conversion of a typed value to SI, the fluid table and the
// diameter vectors of the calculators.
#include <optional>
#include <string>
#include <vector>

#include "vururedu/HidraUtils.h"

namespace vururedu {

// Units of a quantity in the order the unit selector offers them, and the item selected first.
struct TListaUnidades {
    std::vector<std::string> unidades;
    int seleccion = 0;
};
// Quantity names: "Fluido", "Diámetro", "Rugosidad", "Longitud", "Altura", "Presión",
// "Densidad", "Viscosidad", "Caudal", "Bomba A", "Bomba B", "Bomba C"; nothing for another name.
std::optional<TListaUnidades> LlenarComboUnidades(const std::string& cantidad);

// Factor that takes a value typed in the unit to SI (heights and pressures end in Pa); 1 for a
// unit already in SI or unknown.
double FactorASI(const std::string& unidad);
double ConvertirASI(const std::string& unidad, double valor);

// True when the text is a real number under the process decimal separator.
bool EsNumero(const std::string& texto);

struct TFluido {
    std::string nombre;
    double densidad;    // kg/m^3
    double viscosidad;  // Pa s
};
// The 22 predefined fluids, in the order of the "Fluido" list (which adds "Otro").
const std::vector<TFluido>& TablaFluidos();

// Density and viscosity as text (process decimal separator); empty for "Otro"; nothing for an
// unknown name.
std::optional<std::string> DensidadFluido(const std::string& fluido);
std::optional<std::string> ViscosidadFluido(const std::string& fluido);

// What choosing a fluid puts in the fluid fields: density and viscosity (in the first unit of
// each list, kg/m^3 and Pa s) and whether the user may type them (only for "Otro").
struct TSeleccionFluido {
    std::string densidad;
    std::string viscosidad;
    int unidadDensidad = 0;
    int unidadViscosidad = 0;
    bool editable = false;
};
TSeleccionFluido SeleccionarFluido(const std::string& fluido);

EstructuraVector OrdenarVector(EstructuraVector vector);
// Sorted ascending, then every element converted to SI.
EstructuraVector ConvertirVectorASI(EstructuraVector vector, const std::string& unidad);
// First element (from index 0) that is >= x; -1 when there is none.
double BuscarDiametroComercial(const EstructuraVector& vector, double x);

}  // namespace vururedu
