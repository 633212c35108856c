/*
 * Hosts a group viewer in a dialog centred on the primary screen. The constructor and later
 * callers go through the same MostrarGrupo, so an open window can be switched to another group.
 */
#include "interfaz/grupos/FormMostrarGrupo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/grupos/FrameMostrarGrupo.h"

TFormMostrarGrupo::TFormMostrarGrupo(TServiciosInterfaz& servicios, QWidget* duenio, const std::string& ID)
    : QDialog(duenio), FrameMostrarGrupo(new TFrameMostrarGrupo(servicios, this)) {
    setObjectName("FormMostrarGrupo");
    setWindowTitle("Mostrar grupo");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FrameMostrarGrupo);
    adjustSize();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    MostrarGrupo(ID);
}

void TFormMostrarGrupo::MostrarGrupo(const std::string& ID) {
    // The order matters: the list is refreshed first, the ID is then selected in it, and the last
    // call displays the selection.
    FrameMostrarGrupo->Refrescar();
    TUtilidadesInterfaz::SeleccionarEnCombo(FrameMostrarGrupo->Grupos(), ID);
    FrameMostrarGrupo->MostrarGrupo();
}
