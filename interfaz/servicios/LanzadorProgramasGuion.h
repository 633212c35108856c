#pragma once
// Scripted launcher for tests: records every start and answers from a script
// (a successful start when the script is exhausted).
#include <deque>
#include <string>
#include <vector>

#include "interfaz/servicios/LanzadorProgramas.h"

struct TLanzamientoRegistrado {
    std::string programa;
    std::vector<std::string> argumentos;
};

class TLanzadorProgramasGuion : public ILanzadorProgramas {
public:
    TResultadoLanzamiento Lanzar(const std::string& programa, const std::vector<std::string>& argumentos) override;

    void Responder(TResultadoLanzamiento respuesta);
    const std::vector<TLanzamientoRegistrado>& Lanzamientos() const { return lanzamientos_; }

private:
    std::vector<TLanzamientoRegistrado> lanzamientos_;
    std::deque<TResultadoLanzamiento> respuestas_;
};
