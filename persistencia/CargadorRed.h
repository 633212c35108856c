#pragma once
// Reads a saved network back from the tables of the network store: the display units first,
// then the elements, patterns, settings, scenarios, actions, groups, vertices, marks and
// diameter sets, table by table in an order that lets every row find what it names. A load
// succeeds whole or changes nothing: on any error the previous network with its patterns,
// curves, groups, actions, scenarios, settings, display units and diameter sets is back.
#include <string>

class TControlRed;
class TDAOGenerico;
class TMatriz;
struct TVariablesXYZ;

class TCargadorRed {
public:
    explicit TCargadorRed(TDAOGenerico& Almacen);

    // A ".red" file: its units (table UNIDADES) and its network.
    void CargarTextoPlano(const std::string& Archivo);
    // A database of that kind of the store, opened with its parameters; its units too.
    void CargarBaseDatos(const std::string& Parametros, const std::string& Tipo);

    // The readers of the open store, each table by table.
    void LoadUnidadesFromDB();
    void LoadRedFromDB();
    void LoadUnionesFromDB();
    void LoadNodosFromDB();
    void LoadEmbalsesFromDB();
    void LoadTanquesFromDB();
    void LoadTubosFromDB();
    void LoadCurvasFromDB();
    void LoadVRPFromDB();
    void LoadVBPFromDB();
    void LoadVCCFromDB();
    void LoadVPGFromDB();
    void LoadVRCFromDB();
    void LoadVChequeFromDB();
    void LoadBombasFromDB();
    void LoadPatronesFromDB();
    void LoadNodoPatronFromDB();
    void LoadTanquePatronFromDB();
    void LoadSimulacionFromDB();
    void LoadPropiedadFisicaFromDB();
    void LoadVariablesTransiente();
    void LoadEmisoresFromDB();
    void LoadEscenariosFromDB();
    void LoadAccionesFromDB();
    void LoadGruposFromDB();
    void LoadElementosGrupoFromDB();
    void LoadOperacionesFromDB();
    void LoadVerticesFromDB();
    void LoadMarcasFromDB();
    void LoadConjuntosDiametrosFromDB();

private:
    // Opens the store, then reads it, all on a new network and within the backup.
    void Cargar(const std::string& Parametros, const std::string& Tipo);
    // A store without any table of a network (an empty file, a database without the schema) is
    // no network.
    void VerificarTablasDeRed();
    // Each row of the table when the store has it.
    template <class F>
    void PorFila(const std::string& Tabla, F&& Fila);
    // Turns the row's pipe into a valve of the row's kind, at its position and elevation.
    void AddValvulaEnPosicion(TMatriz& Fila);
    void UnionLeida(TMatriz& Fila, const TVariablesXYZ& XYZ);
    // The number in the column of the row; an unreadable or non-finite one is refused naming
    // the table, the row, the column and the text.
    double Numero(TMatriz& Fila, int Columna) const;
    // The element names a pattern of the network.
    void VerificarPatron(const std::string& Elemento, const std::string& Patron) const;

    TDAOGenerico& almacen_;
    TControlRed& control_;
    // The table and row (1-based) being read, for messages.
    std::string tabla_;
    int fila_ = 0;
};
