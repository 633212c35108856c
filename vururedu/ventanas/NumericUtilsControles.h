#pragma once
// The unit lists, the conversion to SI and the fluid fill of the calculators, applied to their
// controls (unit combo boxes, number edits).
#include <QComboBox>
#include <QLineEdit>
#include <string>

namespace vururedu {

// Clears the combo, fills it with the units of the quantity, makes it a drop-down list and
// selects the first unit ("Agua a 15ºC" for "Fluido"); an unknown quantity leaves it untouched.
void LlenarComboUnidades(QComboBox& combo, const std::string& cantidad);

// The value converted to SI by the unit named by the combo's text.
double ConvertirASIControl(const QComboBox& combo, double valor);

// Writes the fluid's density and viscosity, selects the first unit of both unit combos and lets
// the user change them only for "Otro".
void SeleccionarFluido(const std::string& fluido, QLineEdit& densidad, QLineEdit& viscosidad,
                       QComboBox& unidadDensidad, QComboBox& unidadViscosidad);

}  // namespace vururedu
