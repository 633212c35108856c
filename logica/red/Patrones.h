#pragma once
// The demand patterns of a network, in the order added; starts with the pattern "0" named
// "CONSTANTE" (one multiplier 1 at 0:00). The collection owns its patterns.
#include <filesystem>
#include <memory>
#include <string>

#include "logica/red/ListaIDs.h"
#include "logica/red/Patron.h"
#include "logica/utilidades/ListaGenerica.h"

class TPatrones {
public:
    explicit TPatrones(const TListaGenericaFabrica* fabrica);
    ~TPatrones();
    TPatrones(const TPatrones&) = delete;
    TPatrones& operator=(const TPatrones&) = delete;

    // Nothing changes when the ID is present.
    void AddPatron(const std::string& ID, const std::string& nombre);
    // ID: the number of patterns + 1, or the next number that no pattern uses.
    TPatron& AddPatronNuevo(const std::string& nombre);
    void AddMultiplicador(const std::string& IDMultiplicador, const std::string& IDPatron,
                          double tiempo, double valor);
    void AddMultiplicadorHora(const std::string& IDMultiplicador, const std::string& IDPatron,
                              const std::string& hora, double valor);

    TPatron& GetPatron(const std::string& ID);
    bool Existe(const std::string& ID) const { return patrones_->Existe(ID); }
    TPatron& GetPatronPorIndice(int k);
    int GetCount() const { return patrones_->Count(); }
    // Removes and frees the pattern at position k.
    void DeletePatron(int k);

    // Items named as the patterns, in order.
    TListaIDs GetListaNombres() const;
    // ID of the first pattern with that name; empty when none.
    std::string GetIDPorNombre(const std::string& nombre) const;
    bool ExisteNombre(const std::string& nombre) const;
    // The fewest multipliers of any pattern (2147483647 without patterns).
    int GetMinNumMultiplicadores() const;

    double GetIntegral(int k);
    void Normalizar(int k);
    void LoadPatron(int k, const std::filesystem::path& archivo);
    // Writes the IDs of all patterns to "Patrones.txt" in the current folder, then the pattern
    // at position k to the file.
    void SavePatron(int k, const std::filesystem::path& archivo);

private:
    const TPatron& En(int k) const;

    const TListaGenericaFabrica* fabrica_;
    std::unique_ptr<TListaGenerica> patrones_;
};
