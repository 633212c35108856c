#pragma once
// The process-wide approximator to commercial diameters: every set of diameters (the built-in
// ones and those of "Diametros.txt" next to the program), the selected set (a sorted copy in
// metres), the pipes of the network being designed and every move of a diameter within the
// selected set, plus the search space of the genetic design.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/ConjuntoDiametros.h"
#include "logica/red/Tubo.h"

class TRed;

class TDiameterAproximer {
public:
    // Created with the sets of "Diametros.txt" in the program's folder followed by the four
    // built-in sets, "Diámetros por Defecto" selected.
    static TDiameterAproximer& GetInstance();

    // The pipes worked on from now on: the network's pipe list, in its order.
    void SetRed(TRed& Red);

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
    bool EsDiametroMinimo(const TTubo& Tubo) const { return Tubo.GetDiametro() == GetDiametroMinimo(); }
    // The diameter Desplazamiento places from D's index, kept within the set.
    double GetDiametroDesplazado(int Desplazamiento, double D) const;
    // A neighbour of D in the set (a non-commercial D counts as the smallest): the second at
    // the smallest, the one before the largest at the largest, otherwise the next or the
    // previous one by a uniform draw.
    double GetDiametroVecino(double D) const;
    // The neighbour of the diameter of the pipe at position P (0-based) of the pipe list.
    double GetDiametroVecinoTubo(int P) const;
    // A diameter of the set at a uniformly drawn index.
    double GetDiametroAleatorio() const;
    void DisminuirDiametro(TTubo& Tubo) const;
    void AumentarDiametro(TTubo& Tubo) const;

    // ---- Every pipe of the list ------------------------------------------------------------
    void AproximarTodosAlAnterior() const;
    void AproximarTodosAlSiguiente() const;
    void AsignarDiametroMinimo() const;
    // A non-commercial pipe takes the nearer of the previous and next diameters (a tie: the
    // previous one).
    void AproximarAlMasCercano() const { AproximarPotencial(1); }
    // The same comparing the diameters raised to Exponente.
    void AproximarPotencial(double Exponente) const;

    // ---- Search space of the genetic design ------------------------------------------------
    // RestringirTubo(i, Ancho) for every pipe position of the search space.
    void CrearEspacioBusqueda(int Ancho) const;
    // Row I allows only the indices within Ancho of the index of pipe I's diameter (-1 when
    // it is not commercial).
    void RestringirTubo(int I, int Ancho) const;
    void ReiniciarEspacioBusqueda() const;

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
    // Values (in the set's own unit) and unit of a named set.
    std::vector<double> GetDiametrosConjunto(const std::string& Nombre) const;
    std::string GetUnidadConjunto(const std::string& Nombre) const;

    // The sets become those of "Diametros.txt" in the folder (when there is one) followed by
    // the built-in sets, the default selected. A file that cannot be read adds no set: its
    // message, with the path, is kept for the caller.
    void CargarArchivoDiametros(const std::filesystem::path& Carpeta);
    // The message of the last file that could not be read; empty when it was read or absent.
    const std::string& GetErrorArchivoDiametros() const { return errorArchivo_; }

    // Back to the built-in sets alone, the default selected, no pipes (used by tests).
    void Reiniciar();

    TDiameterAproximer(const TDiameterAproximer&) = delete;
    TDiameterAproximer& operator=(const TDiameterAproximer&) = delete;

private:
    TDiameterAproximer();

    // Each built-in set replaces a set of its name; the default set is selected as soon as it
    // is in, without changing the unit pipe diameters are shown in.
    void CrearConjuntosPredeterminados();
    void SeleccionarSinCambiarUnidad(const std::string& Nombre);
    std::vector<std::unique_ptr<TConjuntoDiametros>>::const_iterator Buscar(const std::string& Nombre) const;

    // Index I of the selected set, refused by an assertion outside it.
    double DiametroVerificado(int I) const;
    // Every pipe of the list: Nuevo(D) for its diameter D.
    template <class F>
    void CambiarTodos(F Nuevo) const;

    std::vector<std::unique_ptr<TConjuntoDiametros>> conjuntos_;
    std::unique_ptr<TConjuntoDiametros> seleccionado_;
    std::vector<TTubo*> tubos_;
    std::string errorArchivo_;
};
