#pragma once
// The process-wide approximator to commercial diameters: every set of diameters, the selected
// set (a copy in metres) and the moves of a pipe's diameter within it.
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/ConjuntoDiametros.h"

class TTubo;

class TDiameterAproximer {
public:
    // Created with the four built-in sets, "Diámetros por Defecto" selected.
    static TDiameterAproximer& GetInstance();

    // ---- The selected set, in metres ------------------------------------------------------
    int GetNumDiametros() const { return seleccionado_->GetNumDiametros(); }
    double GetDiametro(int I) const { return seleccionado_->GetDiametro(I); }
    const std::vector<double>& GetDiametros() const { return seleccionado_->GetDiametros(); }
    double GetDiametroMinimo() const { return GetDiametro(0); }
    double GetDiametroMaximo() const { return GetDiametro(GetNumDiametros() - 1); }
    // First index holding exactly D, -1 when none.
    int GetIndiceDiametro(double D) const;
    bool EsComercial(double D) const { return GetIndiceDiametro(D) >= 0; }
    // The largest diameter below D (the smallest when D is at most it; the largest when D is
    // above every one); D itself for an empty set.
    double GetDiametroAnterior(double D) const;
    // The first diameter above D (the largest when none is); D itself for an empty set.
    double GetDiametroSiguiente(double D) const;
    void DisminuirDiametro(TTubo& Tubo) const;
    void AumentarDiametro(TTubo& Tubo) const;

    // ---- The sets -------------------------------------------------------------------------
    // Names compare without regard to letter case.
    bool ExisteConjunto(const std::string& Nombre) const;
    const TConjuntoDiametros& GetConjunto(const std::string& Nombre) const;
    std::vector<std::string> GetNombresConjuntos() const;
    // Nothing happens when a set of that name exists.
    void AddConjuntoDiametros(const std::string& Nombre, const std::string& Unidad, std::vector<double> Diametros);
    void BorrarConjunto(const std::string& Nombre);
    // Selects the set: pipe diameters are shown in its unit from then on, and the selected
    // copy holds its values in metres. A refused name or unit keeps the previous selection.
    void SetConjuntoDiametros(const std::string& Nombre);
    const std::string& GetNombreConjuntoActual() const { return seleccionado_->GetNombre(); }
    void SetDiametrosPorDefecto();

    // Back to the built-in sets alone, the default selected (used by tests).
    void Reiniciar();

    TDiameterAproximer(const TDiameterAproximer&) = delete;
    TDiameterAproximer& operator=(const TDiameterAproximer&) = delete;

private:
    TDiameterAproximer();

    // Each built-in set replaces a set of its name; the default set is selected as soon as it
    // is in.
    void CrearConjuntosPredeterminados();
    std::vector<std::unique_ptr<TConjuntoDiametros>>::const_iterator Buscar(const std::string& Nombre) const;

    std::vector<std::unique_ptr<TConjuntoDiametros>> conjuntos_;
    std::unique_ptr<TConjuntoDiametros> seleccionado_;
};
