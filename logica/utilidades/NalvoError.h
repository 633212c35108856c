#pragma once
// Base of every error of the suite: a UTF-8 message, plus the helpers that build the
// "[Clase.Metodo]" trails and the checked assertions.
#include <concepts>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

class NalvoError : public std::exception {
public:
    explicit NalvoError(std::string mensaje) : mensaje_(std::move(mensaje)) {}
    const char* what() const noexcept override { return mensaje_.c_str(); }
    const std::string& Mensaje() const noexcept { return mensaje_; }

private:
    std::string mensaje_;
};

// Failed consistency check: message, source unit and line, like the original assertions.
class NalvoAssertionError : public NalvoError {
public:
    using NalvoError::NalvoError;
};

// Declares an error class of the program with the given name.
#define NALVO_DECLARAR_ERROR(Nombre) \
    class Nombre : public NalvoError { \
    public: \
        using NalvoError::NalvoError; \
    }

// Text of a failed assertion: "mensaje (unidad, line N)".
std::string TextoAsercion(std::string_view mensaje, const std::source_location& donde);

// Raises NalvoAssertionError when the condition is false.
inline void Verificar(bool condicion, std::string_view mensaje,
                      const std::source_location donde = std::source_location::current()) {
    if (!condicion) throw NalvoAssertionError(TextoAsercion(mensaje, donde));
}

// The same with the message built by Mensaje() only when the condition is false.
template <std::invocable F>
void Verificar(bool condicion, F&& Mensaje, const std::source_location donde = std::source_location::current()) {
    if (!condicion) throw NalvoAssertionError(TextoAsercion(std::forward<F>(Mensaje)(), donde));
}

// Runs f; any failure is raised again as E with the prefix in front of the inner message.
template <class E = NalvoError, class F>
decltype(auto) ConPrefijo(std::string_view prefijo, F&& f) {
    try {
        return std::forward<F>(f)();
    } catch (const std::exception& e) {
        throw E(std::string(prefijo) + e.what());
    }
}

// Runs f; a failure of class E is raised again as E, any other as a plain NalvoError, with the
// prefix in front of the inner message.
template <class E, class F>
decltype(auto) ConPrefijoConservando(std::string_view prefijo, F&& f) {
    try {
        return std::forward<F>(f)();
    } catch (const E& e) {
        throw E(std::string(prefijo) + e.what());
    } catch (const std::exception& e) {
        throw NalvoError(std::string(prefijo) + e.what());
    }
}
