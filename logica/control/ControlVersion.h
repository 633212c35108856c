#pragma once
// Program-wide record: the version name of the main window's title and the default
// Hazen-Williams coefficient applied to every arc.
#include <string>

class TControlVersion {
public:
    static TControlVersion& GetInstance();

    const std::string& GetNombreVersion() const { return nombreVersion_; }
    double GetCoeficienteHWPorDefecto() const { return coeficienteHW_; }
    void SetCoeficienteHWPorDefecto(double valor) { coeficienteHW_ = valor; }

    // Back to the coefficient of creation, 130.
    void Reiniciar() { coeficienteHW_ = kCoeficienteHWInicial; }

    TControlVersion(const TControlVersion&) = delete;
    TControlVersion& operator=(const TControlVersion&) = delete;

private:
    static constexpr double kCoeficienteHWInicial = 130;

    TControlVersion() = default;

    std::string nombreVersion_ = "Nalvo 2019";
    double coeficienteHW_ = kCoeficienteHWInicial;
};
