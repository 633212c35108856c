#pragma once
// A stored change of one variable of an element kind; its name is built from its four fields.
// The action list keeps the actions of a network ordered by name, one per name.
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"
#include "logica/utilidades/NalvoError.h"

NALVO_DECLARAR_ERROR(TAccionException);

class TAccion : public TItem {
public:
    TAccion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion, double Valor);

    // Tipo + ": " + Variable + the operation's symbol + the value in the general format.
    static std::string Describir(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                                 double Valor);
    // "+", "-", "*", "/", "=", "=(/L)", "-ABIERTO-", "-CERRADO-"; empty for an unknown operation.
    static std::string GetSimbolo(const std::string& Operacion);

    const std::string& GetTipo() const { return tipo_; }
    const std::string& GetVariable() const { return variable_; }
    const std::string& GetOperacion() const { return operacion_; }
    double GetValor() const { return valor_; }

private:
    std::string tipo_;
    std::string variable_;
    std::string operacion_;
    double valor_;
};

// The actions of a network, owned, ordered by name.
class TListaAcciones {
public:
    // Refuses a name that is already in the list.
    void Add(std::unique_ptr<TAccion> Accion);
    bool Existe(const std::string& ID) const { return Buscar(ID) != acciones_.end(); }
    // Null when absent.
    TAccion* Get(const std::string& ID) const;
    // The action taken out, or null when absent.
    std::unique_ptr<TAccion> Quitar(const std::string& ID);
    int Count() const { return static_cast<int>(acciones_.size()); }
    const std::vector<std::unique_ptr<TAccion>>& GetAcciones() const { return acciones_; }

private:
    std::vector<std::unique_ptr<TAccion>>::const_iterator Buscar(const std::string& ID) const;
    std::vector<std::unique_ptr<TAccion>> acciones_;
};
