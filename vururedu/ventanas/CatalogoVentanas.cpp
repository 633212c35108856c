/*
 * Hands a menu the dialog it asks for, either one kept in instancias_ or a new one from fabricas_,
 * so a class must be registered in one of them first. Kept windows are held by QPointer: a
 * destroyed dialog reads as null and counts as absent.
 */
#include "vururedu/ventanas/CatalogoVentanas.h"

#include <utility>

#include "logica/utilidades/NalvoError.h"

namespace vururedu {

void TCatalogoVentanas::Registrar(const std::string& clase, TFabrica fabrica) {
    fabricas_[clase] = std::move(fabrica);
}

void TCatalogoVentanas::RegistrarInstancia(const std::string& clase, QDialog& ventana) {
    instancias_[clase] = &ventana;
}

QDialog& TCatalogoVentanas::CrearInstancia(const std::string& clase, QWidget& propietario) {
    // CadaClic skips both the lookup and the storing in Ventana, so a new dialog is made even when
    // the class already has one, and it then takes that place in instancias_.
    QDialog& ventana = Ventana({"", "", clase, TCreacionVentana::CadaClic, false}, propietario);
    RegistrarInstancia(clase, ventana);
    return ventana;
}

bool TCatalogoVentanas::Disponible(const std::string& clase) const {
    return fabricas_.count(clase) > 0 || Instancia(clase) != nullptr;
}

QDialog* TCatalogoVentanas::Instancia(const std::string& clase) const {
    const auto it = instancias_.find(clase);
    return it == instancias_.end() ? nullptr : it->second.data();
}

QDialog& TCatalogoVentanas::Ventana(const TEntradaMenu& entrada, QWidget& propietario) {
    if (entrada.creacion != TCreacionVentana::CadaClic) {
        if (QDialog* existente = Instancia(entrada.ventana)) return *existente;
    }
    // A start-up window must exist by now: it is not made here, even when its class has a factory.
    Verificar(entrada.creacion != TCreacionVentana::AlInicio, "Falta la ventana " + entrada.ventana);
    const auto fabrica = fabricas_.find(entrada.ventana);
    Verificar(fabrica != fabricas_.end(), "No hay fábrica de la ventana " + entrada.ventana);
    QDialog* nueva = fabrica->second(propietario);
    Verificar(nueva != nullptr, "La fábrica no creó la ventana " + entrada.ventana);
    if (entrada.creacion == TCreacionVentana::UnaVez) instancias_[entrada.ventana] = nueva;
    return *nueva;
}

}  // namespace vururedu
