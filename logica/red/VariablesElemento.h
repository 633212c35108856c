#pragma once
// Keyword tables of the network elements: each element class answers its variables through a
// table of entries (read at the current step, read at a given step, write at the current step,
// changed by the group operations). The same tables drive the elements and their tests.
#include <span>
#include <string>
#include <vector>

template <class T>
struct TVariableElemento {
    const char* Nombre;
    // A null slot is a name the class refuses or hands on to its base; each class says which.
    double (*Leer)(T& Elemento, int Paso);
    double (*LeerEnPaso)(T& Elemento, int Paso);
    void (*Escribir)(T& Elemento, int Paso, double Valor);
    // The group operations change the variable (read at the step, write back).
    bool Grupo;
};

template <class T>
const TVariableElemento<T>* BuscarVariableElemento(std::span<const TVariableElemento<T>> Tabla,
                                                   const std::string& Nombre) {
    for (const auto& variable : Tabla)
        if (Nombre == variable.Nombre) return &variable;
    return nullptr;
}

// One of the five group operations: the method name of its messages and the arithmetic.
struct TOperacionGrupo {
    const char* Metodo;
    double (*Aplicar)(double Anterior, double Valor);
};

namespace OperacionesGrupo {
inline constexpr TOperacionGrupo Suma{"AplicarSuma", [](double a, double v) { return a + v; }};
inline constexpr TOperacionGrupo Resta{"AplicarResta", [](double a, double v) { return a - v; }};
inline constexpr TOperacionGrupo Multiplicacion{"AplicarMultiplicacion", [](double a, double v) { return a * v; }};
inline constexpr TOperacionGrupo Division{"AplicarDivision", [](double a, double v) { return a / v; }};
inline constexpr TOperacionGrupo Sustitucion{"AplicarSustitucion", [](double, double v) { return v; }};
}  // namespace OperacionesGrupo

// Refuses a step outside a series of Tamano entries with a clear message.
[[noreturn]] void PasoFueraDeSerie(size_t Tamano, int Paso);

// Entry Paso of a step series (a vector or a TSerieCorta); a step outside the series is refused.
template <class Serie>
decltype(auto) ValorEnPaso(Serie& S, int Paso) {
    if (Paso < 0 || static_cast<size_t>(Paso) >= S.size()) PasoFueraDeSerie(S.size(), Paso);
    return S[static_cast<size_t>(Paso)];
}
// Grows the series to N entries (new ones 0), keeping what is there.
template <class Serie>
void AmpliarSerie(Serie& S, int N) {
    if (N > static_cast<int>(S.size())) S.resize(static_cast<size_t>(N), 0.0);
}

// Slots of a table entry for a plain field or a step series given as a member pointer; the
// element type is deduced from the entry the slot fills.
template <auto Campo, class T>
double LeerCampo(T& Elemento, int) {
    return Elemento.*Campo;
}
template <auto Campo, class T>
void EscribirCampo(T& Elemento, int, double Valor) {
    Elemento.*Campo = Valor;
}
template <auto Serie, class T>
double LeerSerie(T& Elemento, int Paso) {
    return ValorEnPaso(Elemento.*Serie, Paso);
}
template <auto Serie, class T>
void EscribirSerie(T& Elemento, int Paso, double Valor) {
    ValorEnPaso(Elemento.*Serie, Paso) = Valor;
}
// A write that is accepted and changes nothing.
template <class T>
void SinEfecto(T&, int, double) {}
