#pragma once
// The clipboard as seen by the windows: plain text replaces its content.
#include <string>

class IPortapapeles {
public:
    virtual ~IPortapapeles() = default;
    // Fails when the text could not be put on the clipboard.
    virtual void PonerTexto(const std::string& texto) = 0;
};

// The system clipboard of the running application.
class TPortapapelesQt : public IPortapapeles {
public:
    void PonerTexto(const std::string& texto) override;
};
