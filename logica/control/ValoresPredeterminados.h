#pragma once
// Default values of new junctions, reservoirs, pipes and valves, and the minor-loss
// coefficient per unit of pipe length. Held in internal units, handed out and taken in the
// display units of the element kind asked for.
#include <map>
#include <string>

class TValoresPredeterminados {
public:
    static TValoresPredeterminados& GetInstance();

    // Z only for "NODO" and "EMBALSE"; the others for any kind. Anything else fails.
    double GetValor(const std::string& Tipo, const std::string& Variable) const;
    // The same keys; any other request changes nothing.
    void SetValor(const std::string& Tipo, const std::string& Variable, double Valor);
    // COEF_MENORES_UNIT x length (metres) + COEF_MENORES.
    double CalcularCoefMenores(double Longitud) const;

    // Back to the values of creation (used by tests).
    void Reiniciar();

    TValoresPredeterminados(const TValoresPredeterminados&) = delete;
    TValoresPredeterminados& operator=(const TValoresPredeterminados&) = delete;

private:
    TValoresPredeterminados() { Reiniciar(); }
    // The key of (Tipo, Variable): Z gets the kind in front; empty when there is none.
    static std::string Clave(const std::string& Tipo, const std::string& Variable);

    std::map<std::string, double> valores_;
};
