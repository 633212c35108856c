/*
 * Copies text between Qt list widgets and std::string vectors, converting through UTF-8 both ways.
 */
#include "vururedu/ventanas/StringUtils.h"

namespace vururedu {

std::vector<std::string> ItemsSeleccionados(const QListWidget& lista) {
    std::vector<std::string> textos;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->isSelected()) textos.push_back(lista.item(i)->text().toStdString());
    return textos;
}

// Appends after the existing rows and keeps duplicates; call LimpiarListBox first to replace the
// contents.
void AgregarItems(QListWidget& lista, const std::vector<std::string>& textos) {
    for (const std::string& t : textos) lista.addItem(QString::fromStdString(t));
}

void LimpiarListBox(QListWidget& lista) { lista.clear(); }

}  // namespace vururedu
