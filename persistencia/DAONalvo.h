#pragma once
// The network store: the 35 tables of a saved network (the ".red" file and the database
// forms) and the writer that fills them from the current network, its patterns, curves,
// groups, actions, scenarios, settings and the commercial diameter sets.
#include <string>
#include <vector>

#include "persistencia/DAOGenerico.h"

class TControlRed;
class TListaGenerica;
class TMatriz;
class TUnion;
struct TVariablesXYZ;

class TDAONalvo : public TDAOGenerico {
public:
    static TDAONalvo& GetInstance();

    // The groups internal to the program, never stored.
    static bool EsGrupoReservado(const std::string& Nombre);

protected:
    void CrearTablas() override;
    void GuardarDatos() override;

private:
    TDAONalvo() = default;

    void GuardarUnidades();
    void GuardarPatrones();
    void GuardarNodos(TListaGenerica& Nodos);
    void GuardarEmbalses();
    void GuardarTanques();
    void GuardarTubos();
    void GuardarValvulas();
    void GuardarBombas();
    void GuardarPropiedadFisica();
    void GuardarEmisores(TListaGenerica& Nodos);
    void GuardarEscenarios();
    void GuardarAcciones();
    void GuardarGrupos();
    void GuardarOperaciones();
    void GuardarCurvas();
    void GuardarSimulacion();
    void GuardarVertices();
    void GuardarVariablesTransiente();
    void GuardarMarcas();
    void GuardarConjuntosDiametros();
    void GuardarListaDiametros(const std::string& Conjunto);

    // Each row of Matriz as the cells 0 .. Columnas - 1, into Tabla.
    void GuardarFilas(const std::string& Tabla, TMatriz& Matriz, int Columnas);
    // The UNION row of a union: coordinates in the display units of UNION, general form.
    void GuardarUnion(const TUnion& Union, const TVariablesXYZ& XYZ);
    TControlRed& Control() const;
};
