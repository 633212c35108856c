/*
 * Factories that create a widget under the given parent and give it an object name, by which style
 * sheets and findChild can reach it. A non-null parent owns the result through Qt, so callers may
 * keep the plain pointer without deleting it.
 */
#include "interfaz/controles/ControlesForma.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ControlesForma {

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto, const char* pista) {
    auto* boton = new QPushButton(QString::fromUtf8(texto), padre);
    boton->setObjectName(nombre);
    // Qt turns autoDefault on for push buttons whose parent is a QDialog, so it has to be switched
    // off explicitly.
    boton->setAutoDefault(false);
    if (pista) boton->setToolTip(QString::fromUtf8(pista));
    return boton;
}

QFrame* Panel(QWidget* padre, const char* nombre) {
    auto* panel = new QFrame(padre);
    panel->setObjectName(nombre);
    return panel;
}

QLineEdit* Edit(QWidget* padre, const char* nombre, bool soloLectura) {
    auto* edit = new QLineEdit(padre);
    edit->setObjectName(nombre);
    edit->setReadOnly(soloLectura);
    return edit;
}

QLabel* Etiqueta(QWidget* padre, const std::string& texto, const std::string& nombre) {
    auto* etiqueta = new QLabel(QString::fromStdString(texto), padre);
    if (!nombre.empty()) etiqueta->setObjectName(QString::fromStdString(nombre));
    return etiqueta;
}

}  // namespace ControlesForma
