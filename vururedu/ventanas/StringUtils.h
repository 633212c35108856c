#pragma once
// List-box helpers of the calculator windows.
#include <QListWidget>
#include <string>
#include <vector>

namespace vururedu {

// Texts of the selected items, in list order.
std::vector<std::string> ItemsSeleccionados(const QListWidget& lista);
void AgregarItems(QListWidget& lista, const std::vector<std::string>& textos);
// Removes every item.
void LimpiarListBox(QListWidget& lista);

}  // namespace vururedu
