/*
 * Applies the unit lists, conversions and fluid data of the numeric functions to Qt controls. Each
 * function calls a counterpart that works on plain values and copies the outcome to or from the
 * widgets.
 */
#include "vururedu/ventanas/NumericUtilsControles.h"

#include "vururedu/NumericUtils.h"

namespace vururedu {

void LlenarComboUnidades(QComboBox& combo, const std::string& cantidad) {
    const auto lista = LlenarComboUnidades(cantidad);
    // Leaving before clear() is what keeps the combo intact for an unknown quantity.
    if (!lista) return;
    combo.clear();
    for (const std::string& u : lista->unidades) combo.addItem(QString::fromStdString(u));
    combo.setEditable(false);
    combo.setCurrentIndex(lista->seleccion);
}

double ConvertirASIControl(const QComboBox& combo, double valor) {
    // The conversion goes by the displayed text, so item texts must be unit names that
    // ConvertirASI knows.
    return ConvertirASI(combo.currentText().toStdString(), valor);
}

void SeleccionarFluido(const std::string& fluido, QLineEdit& densidad, QLineEdit& viscosidad,
                       QComboBox& unidadDensidad, QComboBox& unidadViscosidad) {
    const TSeleccionFluido s = SeleccionarFluido(fluido);
    densidad.setText(QString::fromStdString(s.densidad));
    viscosidad.setText(QString::fromStdString(s.viscosidad));
    // Both unit combos must already be filled for these indexes to select an item.
    unidadDensidad.setCurrentIndex(s.unidadDensidad);
    unidadViscosidad.setCurrentIndex(s.unidadViscosidad);
    densidad.setReadOnly(!s.editable);
    viscosidad.setReadOnly(!s.editable);
    unidadDensidad.setEnabled(s.editable);
    unidadViscosidad.setEnabled(s.editable);
}

}  // namespace vururedu
