#pragma once
// The windows the menus open, by class name: the start-up instances, and factories for the
// others. A window created once is kept and shown again; an entry whose window is not in the
// catalogue is offered disabled.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <string>

#include "vururedu/ventanas/EntradasMenu.h"

namespace vururedu {

class TCatalogoVentanas {
public:
    using TFabrica = std::function<QDialog*(QWidget& propietario)>;

    void Registrar(const std::string& clase, TFabrica fabrica);
    void RegistrarInstancia(const std::string& clase, QDialog& ventana);
    // Makes the class's window by its factory, hidden, and keeps it as its start-up instance.
    QDialog& CrearInstancia(const std::string& clase, QWidget& propietario);

    bool Disponible(const std::string& clase) const;
    // The window of the entry, created as the entry says, owned by the opener.
    QDialog& Ventana(const TEntradaMenu& entrada, QWidget& propietario);
    // A start-up window or one already created once; null when there is none.
    QDialog* Instancia(const std::string& clase) const;

private:
    std::map<std::string, TFabrica> fabricas_;
    std::map<std::string, QPointer<QDialog>> instancias_;
};

}  // namespace vururedu
