#pragma once
// Messages that the model hands to whoever shows them (a window, a test, a log).
#include <string>

namespace vururedu {

class TNotificador {
public:
    virtual ~TNotificador() = default;
    virtual void Notificar(const std::string& mensaje) = 0;
};

}  // namespace vururedu
