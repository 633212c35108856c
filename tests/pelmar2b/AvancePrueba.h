/*
 * Replaces the progress display and the notifier with classes that append each call to public
 * vectors, so a test can read back what was reported.
 */
#pragma once
// Progress and messages recorded for the tests.
#include <string>
#include <utility>
#include <vector>

#include "pelmar2b/AvanceCalculo.h"
#include "pelmar2b/Notificador.h"

namespace pelmar2b {

class TAvanceGrabado : public TAvanceCalculo {
public:
    void Mostrar() override { eventos.push_back("mostrar"); }
    void MostrarAvance(int s, int i) override { avances.emplace_back(s, i); }
    void Cerrar() override { eventos.push_back("cerrar"); }
    std::vector<std::string> eventos;
    // Kept apart from eventos, so the order of steps relative to "mostrar" and "cerrar" is not
    // recorded.
    std::vector<std::pair<int, int>> avances;
};

class TMensajesGrabados : public TNotificador {
public:
    void Mostrar(const std::string& m) override { mensajes.push_back(m); }
    std::vector<std::string> mensajes;
};

}  // namespace pelmar2b
