#pragma once
// Messages of the model to the user; the windows show them, the tests record them.
#include <string>

namespace pelmar2b {

class TNotificador {
public:
    virtual ~TNotificador() = default;
    virtual void Mostrar(const std::string& mensaje) = 0;
};

// Drops every message (a model used without windows).
class TNotificadorMudo : public TNotificador {
public:
    void Mostrar(const std::string&) override {}
};

}  // namespace pelmar2b
