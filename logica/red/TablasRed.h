#pragma once
// Text tables of a network's elements in display units: the data tables of every kind, the
// result and time tables of a kind's map variable, the map matrices and the results-over-time
// export. Where a table names its members, the caller hands the ordered member list in.
// Reading a table never changes a display unit.
#include <filesystem>
#include <memory>
#include <string>

class TMatriz;
class TMatrizGenerica;
class TListaGenerica;
class TPatrones;
class TPosicionesMapa;
class TRed;
class TUnion;
struct TVariablesXYZ;

class TTablasRed {
public:
    TTablasRed(TRed& Red, TPatrones& Patrones, int Decimales);

    // 0 ID; 1-3 X, Y, Z (decimals); 4 base demand; 5 pattern name; 6, 7 emitter coefficient
    // and exponent.
    void GetTablaNodos(TListaGenerica& Miembros, TMatrizGenerica& Matriz) const;
    // Every link, valves and pumps included: 0 ID; 1, 2 end unions; 3 diameter; 4 length to
    // 6 decimals; 5 roughness; 6 minor-loss coefficient to 4 decimals; 7 "ABIERTO"/"CERRADO";
    // 8, 9 Kb, Kw.
    void GetTablaTubos(TListaGenerica& Miembros, TMatrizGenerica& Matriz) const;
    // 0 ID; 1 head (decimals); 2-4 X, Y, Z (decimals); 5 concentration.
    void GetTablaEmbalses(TListaGenerica& Miembros, TMatrizGenerica& Matriz) const;
    // 0 ID; 1-6 H1, H2, H3, Q1, Q2, Q3.
    void GetTablaBombas(TListaGenerica& Miembros, TMatrizGenerica& Matriz) const;
    // 0 ID; 1-3 X, Y, Z; 4 the pipe's ID.
    void GetTablaVertices(TMatrizGenerica& Matriz) const;
    // 0 ID; 1, 2 X, Y; 3 the text.
    void GetTablaMarcas(TMatrizGenerica& Matriz) const;
    // One row per junction with a positive coefficient: 0 "Emisor_" + ID; 1 ID; 2 the
    // coefficient in "(Lps)/m^x"; 3 the exponent.
    void GetTablaEmisores(TListaGenerica& Miembros, TMatrizGenerica& Matriz) const;
    // Valves of one kind ("VRP", "VCC", "CHEQUE", "VPG", "VRC", "VBP"): 0 ID; 1 the kind;
    // 2 position; 3 valve elevation; then the kind's settings (VRC: curve ID, opening in SI).
    void GetTablaValvulas(const std::string& Tipo, TListaGenerica& Miembros, TMatrizGenerica& Matriz) const;
    // 14 columns: 0 ID; 1 kind; 2-4 X, Y, Z (decimals); 5-7 initial, maximum, minimum level;
    // 8 base flow (SI); 9 pattern ID; 10 shape; 11-13 diameter, width, length (SI).
    void GetTablaTanques(TListaGenerica& Miembros, TMatrizGenerica& Matriz) const;
    // 0 ID; 1-3 X, Y, Z (decimals); 4 kind; 5 concentration (SI); 6-8 levels; 9 pattern name
    // and 10 base flow (SI) of inflow and outflow tanks, pattern "0" and 0 for the others;
    // 11 shape.
    void GetGrillaTanques(TListaGenerica& Miembros, TMatrizGenerica& Matriz) const;
    // 0 ID; 1 the value of the kind's map variable, rounded to the decimals; a row a member.
    void GetTablaResultados(const std::string& Tipo, TListaGenerica& Miembros, TMatrizGenerica& Matriz) const;
    // One row a clock step for the element at Posicion of the kind's list (all valves for the
    // valve kinds): 0 the step's "hh:mm"; 1 the map variable's value at the step, rounded.
    void GetTablaTiempo(const std::string& Tipo, int Posicion, TMatrizGenerica& Matriz) const;
    // "Id - Hora" and the step times, then one line per element of the kind with its value of
    // the variable at every step; cells end in TAB.
    void ExportarResultadosTiempo(const std::filesystem::path& Archivo, const std::string& Tipo,
                                  const std::string& Variable) const;

    // Map matrices: 1-3 X, Y, Z; 4 the value (rounded; "Infinito"/"-Infinito"); 5 the ID.
    // Mayor and Menor receive the range of the finite values. "ID" is not a property.
    std::unique_ptr<TMatriz> GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    // Each map matrix can also be written into Matriz, every cell cleared first: a table
    // refilled at every redraw keeps its storage. Given Posiciones, the positions go there as
    // numbers and their cells stay empty.
    void GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                TPosicionesMapa* Posiciones = nullptr) const;
    // 1-3 upstream and 4-6 downstream X, Y, Z; 7 the value; 8 the ID; 9 "-1" with vertices;
    // 10 "-1" when the direction flag is set. The range is over absolute values.
    std::unique_ptr<TMatriz> GetMatrizTubosVariable(TListaGenerica& Miembros, const std::string& Variable,
                                                    double& Mayor, double& Menor) const;
    void GetMatrizTubosVariable(TListaGenerica& Miembros, const std::string& Variable, double& Mayor, double& Menor,
                                TMatriz& Matriz, TPosicionesMapa* Posiciones = nullptr) const;
    // Union kinds in the network's list order, coordinates in the kind's display units, range
    // over signed values; "ID" is looked up as a variable. Reservoir values are written plain.
    std::unique_ptr<TMatriz> GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    void GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                   TPosicionesMapa* Posiciones = nullptr) const;
    std::unique_ptr<TMatriz> GetMatrizTanquesVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    void GetMatrizTanquesVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                  TPosicionesMapa* Posiciones = nullptr) const;
    // 1-6 upstream and downstream X, Y, Z; 7 position and 8 valve elevation (SI); 9 the value;
    // 10 the ID. Members: the valves ordered by the variable.
    std::unique_ptr<TMatriz> GetMatrizValvulasVariable(TListaGenerica& Miembros, const std::string& Variable,
                                                       double& Mayor, double& Menor) const;
    void GetMatrizValvulasVariable(TListaGenerica& Miembros, const std::string& Variable, double& Mayor,
                                   double& Menor, TMatriz& Matriz, TPosicionesMapa* Posiciones = nullptr) const;
    // 1-6 upstream and downstream X, Y, Z; 7 the value; 8 the ID. Members: the pumps ordered
    // by the variable.
    std::unique_ptr<TMatriz> GetMatrizBombasVariable(TListaGenerica& Miembros, const std::string& Variable,
                                                     double& Mayor, double& Menor) const;
    void GetMatrizBombasVariable(TListaGenerica& Miembros, const std::string& Variable, double& Mayor, double& Menor,
                                 TMatriz& Matriz, TPosicionesMapa* Posiciones = nullptr) const;

private:
    std::string Decimales(double Valor) const;
    std::string Redondeado(double Valor) const;
    // Columns C, C + 1, C + 2: X, Y, Z in ("UNION", ...) display units, to the decimals.
    void CeldasXYZDecimales(TMatrizGenerica& Matriz, int Fila, int C, const TUnion& Union,
                            const TVariablesXYZ& XYZ) const;
    // Map matrix of a union kind: coordinates in (TipoXYZ, ...) display units, the value of
    // (Tipo, Variable) rounded or plain, range over signed values.
    void MatrizUniones(TListaGenerica& Miembros, const std::string& Tipo, const std::string& TipoXYZ,
                       const std::string& Variable, bool Redondear, double& Mayor, double& Menor, TMatriz& Matriz,
                       TPosicionesMapa* Posiciones) const;

    TRed& red_;
    TPatrones& patrones_;
    int decimales_;
};
