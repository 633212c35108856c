/*
 * Shows messages and questions in a QMessageBox. Mostrar and MostrarError are questions with a
 * single Aceptar button whose answer is dropped, so every box goes through Preguntar. Its buttons
 * are made from the requested results, and the pressed one is looked up to find the answer.
 */
#include "interfaz/servicios/ServicioMensajesQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <map>
#include <utility>

namespace {

QMessageBox::Icon Icono(TTipoMensaje tipo) {
    switch (tipo) {
        case TTipoMensaje::Informacion: return QMessageBox::Information;
        case TTipoMensaje::Advertencia: return QMessageBox::Warning;
        case TTipoMensaje::Error: return QMessageBox::Critical;
        case TTipoMensaje::Confirmacion: return QMessageBox::Question;
        case TTipoMensaje::Simple: break;
    }
    return QMessageBox::NoIcon;
}

// The role guides where the platform's style places the button. The answer comes from the map in
// Preguntar, so several results can share a role.
QMessageBox::ButtonRole Papel(TResultadoModal boton) {
    switch (boton) {
        case TResultadoModal::Aceptar:
        case TResultadoModal::Todos: return QMessageBox::AcceptRole;
        case TResultadoModal::Si:
        case TResultadoModal::SiATodos: return QMessageBox::YesRole;
        case TResultadoModal::No:
        case TResultadoModal::NoATodos: return QMessageBox::NoRole;
        case TResultadoModal::Cancelar:
        case TResultadoModal::Abortar: return QMessageBox::RejectRole;
        default: break;
    }
    return QMessageBox::ActionRole;
}

}  // namespace

TServicioMensajesQt::TServicioMensajesQt(std::string titulo) : titulo_(std::move(titulo)) {}

void TServicioMensajesQt::Mostrar(const std::string& texto) {
    Preguntar(texto, TTipoMensaje::Simple, {TResultadoModal::Aceptar});
}

void TServicioMensajesQt::MostrarError(const std::string& texto) {
    Preguntar(texto, TTipoMensaje::Error, {TResultadoModal::Aceptar});
}

TResultadoModal TServicioMensajesQt::Preguntar(const std::string& texto, TTipoMensaje tipo,
                                               const std::vector<TResultadoModal>& botones) {
    QMessageBox caja(Icono(tipo), QString::fromStdString(titulo_), QString::fromStdString(texto),
                     QMessageBox::NoButton, QApplication::activeWindow());
    // The box owns its buttons, so these pointers hold only while caja lives.
    std::map<QAbstractButton*, TResultadoModal> resultados;
    for (TResultadoModal boton : botones) {
        QPushButton* b = caja.addButton(QString::fromStdString(TextoBoton(boton)), Papel(boton));
        resultados[b] = boton;
        // Escape and closing the box then count as pressing this button. If both are offered the
        // later one wins: Si, No, Cancelar leaves Cancelar.
        if (boton == TResultadoModal::Cancelar || boton == TResultadoModal::No) caja.setEscapeButton(b);
    }
    caja.exec();
    const auto it = resultados.find(caja.clickedButton());
    // When no button was pressed clickedButton is null, which is not in the map.
    return it == resultados.end() ? TResultadoModal::Ninguno : it->second;
}
