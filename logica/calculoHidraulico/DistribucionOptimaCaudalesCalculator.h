#pragma once
// Splits the flow a junction collects from downstream plus its base demand among the pipes
// that reach it from higher ideal heads, walking from the downstream ends to the sources.
// Pipe flows are left in the arcs' calculation values, accumulated flows in the unions'.
#include <string>
#include <vector>

#include "logica/utilidades/CalculoARIGenerico.h"

class TNodo;
class TTubo;

class TDistribucionOptimaCaudalesCalculator : public TCalculoARIGenerico {
public:
    static constexpr const char* kUniforme = "Relación Uniforme B/C";
    static constexpr const char* kProporcional = "Relación Proporcional B/C";

    TDistribucionOptimaCaudalesCalculator(TListaGenerica& Uniones, double DiametroReferencia, std::string Ecuacion,
                                          TListaGenerica& Arcos);

    // Shared by every calculator of the process.
    static void SetCriterio(const std::string& Criterio);
    static const std::string& GetCriterio();
    static void SetElegirMinimo(bool ElegirMinimo);
    static bool GetElegirMinimo();

    // A junction splits its total among its candidate pipes; any union is marked. A junction
    // that collects flow without any candidate pipe is refused.
    void CalcularValor(TUnion* Union) override;
    // The caller clears the values itself.
    void Inicializar(TListaGenerica&) override {}

private:
    struct TCandidato {
        TTubo* Tubo;
        TUnion* Superior;
    };
    std::vector<TCandidato> Candidatos(TNodo& Nodo) const;
    // Flow the pipe carries at the reference diameter under its ideal head loss.
    double Capacidad(const TTubo& Tubo, double Anterior) const;
    static void Asignar(const TCandidato& Candidato, double Caudal);
    static void RepartoUniforme(const std::vector<TCandidato>& Candidatos, double Total);
    static void RepartoPonderado(const std::vector<TCandidato>& Candidatos, double Total);
    void RepartoProporcional(const std::vector<TCandidato>& Candidatos, double Total) const;

    double diametroReferencia_;
    std::string ecuacion_;
};
