#pragma once
// Text tables of a network's elements in display units: the data tables of junctions, links
// and emitters, the result table of a kind's map variable, and the results-over-time export.
// Reading a table never changes a display unit.
#include <filesystem>
#include <memory>
#include <string>

class TMatriz;
class TMatrizGenerica;
class TListaGenerica;
class TPatrones;
class TRed;

class TTablasRed {
public:
    TTablasRed(TRed& Red, TPatrones& Patrones, int Decimales);

    // 0 ID; 1-3 X, Y, Z (decimals); 4 base demand; 5 pattern name; 6, 7 emitter coefficient
    // and exponent.
    void GetTablaNodos(TMatrizGenerica& Matriz) const;
    // Every link, valves and pumps included: 0 ID; 1, 2 end unions; 3 diameter; 4 length to
    // 6 decimals; 5 roughness; 6 minor-loss coefficient to 4 decimals; 7 "ABIERTO"/"CERRADO";
    // 8, 9 Kb, Kw.
    void GetTablaTubos(TMatrizGenerica& Matriz) const;
    // 0 ID; 1 head (decimals); 2-4 X, Y, Z (decimals); 5 concentration.
    void GetTablaEmbalses(TMatrizGenerica& Matriz) const;
    // 0 ID; 1-6 H1, H2, H3, Q1, Q2, Q3.
    void GetTablaBombas(TMatrizGenerica& Matriz) const;
    // 0 ID; 1-3 X, Y, Z; 4 the pipe's ID.
    void GetTablaVertices(TMatrizGenerica& Matriz) const;
    // 0 ID; 1, 2 X, Y; 3 the text.
    void GetTablaMarcas(TMatrizGenerica& Matriz) const;
    // One row per junction with a positive coefficient: 0 "Emisor_" + ID; 1 ID; 2 the
    // coefficient in "(Lps)/m^x"; 3 the exponent.
    void GetTablaEmisores(TMatrizGenerica& Matriz) const;
    // 0 ID; 1 the value of the kind's map variable, rounded to the decimals.
    void GetTablaResultados(const std::string& Tipo, TMatrizGenerica& Matriz) const;
    // "Id - Hora" and the step times, then one line per element of the kind with its value of
    // the variable at every step; cells end in TAB.
    void ExportarResultadosTiempo(const std::filesystem::path& Archivo, const std::string& Tipo,
                                  const std::string& Variable) const;

    // Map matrices: 1-3 X, Y, Z; 4 the value (rounded; "Infinito"/"-Infinito"); 5 the ID.
    // Mayor and Menor receive the range of the finite values. "ID" is not a property.
    std::unique_ptr<TMatriz> GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    // 1-3 upstream and 4-6 downstream X, Y, Z; 7 the value; 8 the ID; 9 "-1" with vertices;
    // 10 "-1" when the direction flag is set. The range is over absolute values.
    std::unique_ptr<TMatriz> GetMatrizTubosVariable(const std::string& Variable, double& Mayor, double& Menor) const;

private:
    std::string Decimales(double Valor) const;
    std::string Redondeado(double Valor) const;

    TRed& red_;
    TPatrones& patrones_;
    int decimales_;
};
