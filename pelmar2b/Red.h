#pragma once
// The branched distribution network from the pumping station to the sub-module inlets.
// Nodes are addressed by position: 1 .. N ordinary nodes (1 is the station), N+1 .. N+S the
// inlets of the S sub-modules; position 0 is never used. Pipe diameters are in inches.
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "pelmar2b/Lista.h"
#include "pelmar2b/Notificador.h"

namespace pelmar2b {

class SubModulo;

class Tnodo {
public:
    double x = 0, y = 0, z = 0;
    double Q = 0;    // demand (m^3/s); the flow gathered from downstream while flows are computed
    double LGH = 0;  // total head (m)
    double P = 0;    // pressure head an inlet needs (m)
    int id = 0;
    int tipo = 0;
    std::vector<int> vecinos;
    TLista tubosNodo;
    int pendientes = 0;
    bool hecho = false;
    bool marcado = false;
};

class Ttubo {
public:
    double Perdida() const;  // head loss at the current viscosity

    int start = -1, end = -1;
    double D = 0;   // inches
    double ks = 0;  // mm
    double Q = 0;   // m^3/s
    double Km = 0;
    bool tieneCaudal = false;
    bool listo = false;
    double L = 0;
};

class Tred {
public:
    Tred();

    int AgregarNodo(int id, int tipo, double x, double y, double z);
    int AgregarNodoConDatos(int id, int tipo, double x, double y, double z, double LGH, double Q);
    void SetDatosNodo(int posicion, int id, int tipo, double x, double y, double z);
    void BorrarNodo(int posicion);
    // Before a sub-module is deleted: refused while a pipe ends at its inlet; pipe ends at later
    // inlets move down one position.
    void QuitarEntrada(int posicion);
    int AgregarTubo(int start, int end, double D, double ks, double Km);
    void SetDatosTubo(int indice, int start, int end, double D, double ks, double Km);
    void BorrarTubo(int indice);
    void AsignarSubModulos(const std::vector<const SubModulo*>& submodulos);
    void PrepararSubModulos();
    void PrepararSubModulosConPresion();

    void CalcularLongitudes();
    void EscribirVecinos(const std::filesystem::path& archivo);
    void ListarTubosNodo();
    void CalcularCaudales();
    void CalcularCabezas();
    int BuscarTubo(int a, int b) const;
    double DistanciaNodos(int a, int b) const;
    double DistanciaCamino(int a, int b) const;
    double Camino(int a, int b, TLista& nodos) const;  // nodes from b back to a; returns length
    double PerdidaTramo(int a, int b) const;
    double PerdidaCamino(int a, int b) const;
    double PerdidaCaminoAFuente(int posicion);
    void FijarCabezaBomba(double H);
    double CaudalBomba() const;

    // Design and check.
    std::string Disenar(double nu, double H);
    std::string Comprobar();
    void FijarCabezasObjetivo(double H);
    bool DisenarTubosNodo(int r, double nu);
    double SubModuloCritico(TNotificador& notificador);

    int NumeroNodos() const { return N_; }
    int NumeroTubos() const { return static_cast<int>(tubos_.size()); }
    int NumeroSubModulos() const { return static_cast<int>(submodulos_.size()); }
    // Highest node position the network holds now (the inlets count once prepared).
    int UltimaPosicion() const { return static_cast<int>(nodos_.size()) - 1; }
    std::tuple<int, double, double, double> DatosNodo(int posicion) const;
    int IdNodo(int posicion) const;
    int TipoNodo(int posicion) const;
    double ZNodo(int posicion) const;
    double LGHNodo(int posicion) const;
    double PresionNodo(int posicion) const;
    double CaudalNodo(int posicion) const;
    int NumeroTubosNodo(int posicion) const;
    const std::vector<int>& VecinosNodo(int posicion) const;
    std::tuple<int, int, double, double, double> DatosTubo(int indice) const;
    double DiametroTubo(int indice) const;
    double LongitudTubo(int indice) const;
    double CaudalTubo(int indice) const;

private:
    const Tnodo& NodoEn(int posicion) const;
    Tnodo& NodoEn(int posicion);
    const Ttubo& TuboEn(int indice) const;
    Ttubo& TuboEn(int indice);
    void VerificarExtremo(int posicion) const;
    void VerificarTubo(int start, int end) const;
    void VerificarExtremos() const;
    std::tuple<double, double, double> Coordenadas(int posicion) const;
    void CrearNodosEntrada(bool conPresion);
    bool EntradasCumplen() const;
    template <class Paso>
    double BuscarCamino(int a, int b, Paso paso, TLista* nodos) const;

    int N_ = 0;
    std::vector<Tnodo> nodos_;  // positions 0 .. N+S
    std::vector<Ttubo> tubos_;
    std::vector<const SubModulo*> submodulos_;
};

}  // namespace pelmar2b
