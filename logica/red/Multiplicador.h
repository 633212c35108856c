#pragma once
// One entry of a time pattern: a time of the day (minutes) and its multiplier.
#include <string>
#include <utility>

#include "logica/utilidades/Item.h"

class TMultiplicador : public TItem {
public:
    explicit TMultiplicador(std::string ID, double tiempo = 0, double valor = 0)
        : TItem(std::move(ID)), tiempo_(tiempo), valor_(valor) {}
    TMultiplicador(const TMultiplicador&) = default;

    TItem* Clone() const override { return new TMultiplicador(*this); }
    // The value in the general decimal format.
    std::string GetTexto() const override;

    double GetTiempo() const { return tiempo_; }
    double GetValor() const { return valor_; }
    void GetValores(double& tiempo, double& valor) const {
        tiempo = tiempo_;
        valor = valor_;
    }
    void SetValores(double tiempo, double valor) {
        tiempo_ = tiempo;
        valor_ = valor;
    }
    void SetValor(double valor) { valor_ = valor; }

private:
    double tiempo_;
    double valor_;
};
