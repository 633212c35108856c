#pragma once
// Errors that name one network element, and the rule by which element operations raise a
// failure again: the element's own error anew for its ID, another graph error as a graph error
// with the method's prefix, anything else as a plain error with the prefix.
#include <string>
#include <string_view>
#include <utility>

#include "logica/utilidades/GrafoException.h"

// Error text of a variable the elements of class Clase do not have.
inline std::string MensajeVariableNoDefinida(const std::string& Variable, std::string_view Clase) {
    return "La variable " + Variable + " no está definida para " + std::string(Clase);
}

class TNodoException : public TGrafoException {
public:
    explicit TNodoException(const std::string& ID);
    const std::string& GetID() const { return id_; }

private:
    std::string id_;
};

class TVerticeException : public TGrafoException {
public:
    // ID of the pipe the vertex belongs to.
    explicit TVerticeException(const std::string& TuboID);
    const std::string& GetID() const { return id_; }

private:
    std::string id_;
};

class TTuboException : public TGrafoException {
public:
    explicit TTuboException(const std::string& ID);
    const std::string& GetID() const { return id_; }

private:
    std::string id_;
};

template <class E, class F>
decltype(auto) ReenviarPorClase(const std::string& ID, std::string_view Prefijo, F&& f) {
    try {
        return std::forward<F>(f)();
    } catch (const E&) {
        throw E(ID);
    } catch (const TGrafoException& e) {
        throw TGrafoException(std::string(Prefijo) + e.what());
    } catch (const std::exception& e) {
        throw NalvoError(std::string(Prefijo) + e.what());
    }
}
