#pragma once
// Scripted clipboard for tests: keeps the last text, or fails when told to.
#include <string>

#include "interfaz/servicios/Portapapeles.h"

class TPortapapelesGuion : public IPortapapeles {
public:
    void PonerTexto(const std::string& texto) override;

    void Fallar(bool fallar) { fallar_ = fallar; }
    const std::string& Texto() const { return texto_; }

private:
    std::string texto_;
    bool fallar_ = false;
};
