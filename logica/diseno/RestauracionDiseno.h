#pragma once
// Gives every pipe of a network back its diameter and roughness of the start when the
// outermost design method that made it fails; a success keeps its result.
#include <exception>
#include <vector>

class TRed;
class TTubo;

class TRestauracionDiseno {
public:
    // Profundidad counts the design methods running: only the outermost one records.
    TRestauracionDiseno(int& Profundidad, TRed& Red);
    ~TRestauracionDiseno();
    TRestauracionDiseno(const TRestauracionDiseno&) = delete;
    TRestauracionDiseno& operator=(const TRestauracionDiseno&) = delete;

private:
    struct TEstadoTubo {
        TTubo* tubo;
        double diametro;
        double rugosidad;
    };

    int& profundidad_;
    int excepciones_;
    std::vector<TEstadoTubo> estado_;
};
