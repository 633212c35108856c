/*
 * Keeps the project's data in one object and is the single entry point for editing, calculating,
 * saving and loading it. Edits go through Riego instead of straight to a sub-module or the
 * network, so that the network's list of sub-modules is renewed when it must be. SetDatosRLAF
 * feeds CalcularSubModulos, which leaves its results in the sub-modules; DisenarRed and
 * ComprobarDiseno then pass those sub-modules to the network. Sub-modules, laterals and pipes are
 * counted from 0, network nodes from 1.
 */
#pragma once
// The irrigation project: RLAF data (emitter law, uniformity, temperature), the sub-modules
// with their laterals and the distribution network, with the calculations that join them.
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "pelmar2b/AvanceCalculo.h"
#include "pelmar2b/Notificador.h"
#include "pelmar2b/Red.h"
#include "pelmar2b/SubModulo.h"

namespace pelmar2b {

// Can be moved but not copied, since it owns its sub-modules through unique_ptr.
class Riego {
public:
    Riego();
    // Moving the vector keeps each sub-module at its address, so pointers already given to the
    // network stay valid; LeerArchivo depends on this.
    Riego(Riego&&) = default;
    Riego& operator=(Riego&&) = default;

    // Where the calculation reports progress and the model its messages (not owned).
    void SetAvance(TAvanceCalculo* avance) { avance_ = avance; }
    // Both pointers are dereferenced without a null test, so pass a live object that outlasts the
    // calculations.
    void SetNotificador(TNotificador* notificador) { notificador_ = notificador; }

    // Refreshes k but not the minimum flow, minimum head or viscosity, which wait for the next
    // calculation.
    void SetDatosRLAF(int ne, double T, double Hm, double x, double CU, double CV, double Qm);
    void CalcularCaudalMinimo();
    // Reads the flow left by CalcularCaudalMinimo, so call that one first.
    void CalcularCabezaMinima();
    // Runs the two minimum calculations itself and throws at the first sub-module that fails,
    // leaving the later ones uncalculated.
    void CalcularSubModulos();
    std::string DisenarRed(double H);
    std::string ComprobarDiseno();
    // Passes the current notifier to the network for its messages.
    double SubModuloCritico();
    void PrepararRed();
    void GenerarLaterales(int plantas, int laterales, double x, double y, double z, double D,
                          double ks, double Dl, double ksl, double a, double b, double angulo);
    // Keeps the sub-module and its index but replaces its data and all its laterals;
    // GenerarLaterales adds a new sub-module instead.
    void RegenerarLaterales(int plantas, int laterales, int indice, double x, double y, double z,
                            double D, double ks, double Dl, double ksl, double a, double b,
                            double angulo);
    void FijarCabezaBomba(double H);
    // Turns true when a whole run of CalcularSubModulos ends without an exception; the editing
    // methods do not touch it.
    bool SubModulosCalculados() const { return calculados_; }
    // Also tells ExportarRed whether to take the heads at the sub-modules from the network.
    bool DisenoCorrecto() const { return disenoCorrecto_; }
    // Set by saving or reading a project; exporting or importing a network leaves it alone.
    const std::string& NombreArchivo() const { return nombreArchivo_; }

    // Files: project (".pmq", ".pm2", version-1 ".txt") and network (".red").
    void GuardarArchivo(const std::filesystem::path& archivo, char sep);
    // With modo 2 the sub-modules also get the head and flow stored in the file. A failed reading
    // leaves this project unchanged.
    void LeerArchivo(const std::filesystem::path& archivo, char sep, int modo);
    void ExportarRed(const std::filesystem::path& archivo, char sep) const;
    // Replaces the network alone and keeps the sub-modules.
    void ImportarRed(const std::filesystem::path& archivo, char sep);

    // Sub-modules, laterals and emitters.
    int AgregarSubModulo(double x, double y, double z, double D, double ks);
    void SetDatosSubModulo(int i, double x, double y, double z, double D, double ks);
    void BorrarSubModulo(int i);
    // Takes the flow in m^3/s; the project file holds it multiplied by 1000.
    void SetResultadoSubModulo(int i, double cabeza, double caudal);
    int AgregarLateral(int i, double x, double y, double z, double D, double ks);
    void SetDatosLateral(int i, int l, double x, double y, double z, double D, double ks);
    void BorrarLateral(int i, int l);
    int AgregarEmisor(int i, int l, double x, double y, double z);
    // Point 0 is the start of the lateral, so the emitters added to it count from 1.
    void SetDatosEmisor(int i, int l, int p, double x, double y, double z);
    void BorrarUltimoEmisor(int i, int l);
    void SetSubModuloActual(int i);
    // -1 while there is no sub-module.
    int SubModuloActual() const { return actual_; }

    // Cast to a signed int so that the count minus one is -1, not a huge number, for an empty
    // project.
    int NumeroSubModulos() const { return static_cast<int>(submodulos_.size()); }
    const SubModulo& GetSubModulo(int i) const { return Sub(i); }
    int NumeroLaterales(int i) const { return Sub(i).NumeroLaterales(); }
    int NumeroNodosLateral(int i, int l) const { return Sub(i).NumeroNodosLateral(l); }
    std::tuple<double, double, double, double, double> DatosSubModulo(int i) const { return Sub(i).Datos(); }
    double XSubModulo(int i) const { return Sub(i).X(); }
    double YSubModulo(int i) const { return Sub(i).Y(); }
    double ZSubModulo(int i) const { return Sub(i).Z(); }
    std::pair<double, double> PosicionXYSubModulo(int i) const { return Sub(i).PosicionXY(); }
    double CabezaSubModulo(int i) const { return Sub(i).Cabeza(); }
    double CaudalSubModulo(int i) const { return Sub(i).Caudal(); }
    std::tuple<double, double, double, double, double> DatosLateral(int i, int l) const { return Sub(i).DatosLateral(l); }
    double CabezaLateral(int i, int l) const { return Sub(i).CabezaLateral(l); }
    std::tuple<double, double, double> DatosEmisor(int i, int l, int p) const { return Sub(i).DatosNodoLateral(l, p); }
    double PresionEmisor(int i, int l, int p) const { return Sub(i).PresionNodoLateral(l, p); }
    double ZEmisor(int i, int l, int p) const { return Sub(i).ZNodoLateral(l, p); }
    TEmisorMenor EmisorMenorPresionAbsoluta(int i) const { return Sub(i).EmisorMenorPresionAbsoluta(); }

    // Distribution network.
    const Tred& Red() const { return red_; }
    int AgregarNodoRed(int id, int tipo, double x, double y, double z);
    int AgregarNodoRedConDatos(int id, int tipo, double x, double y, double z, double LGH, double Q);
    void SetDatosNodoRed(int p, int id, double x, double y, double z);
    void BorrarNodoRed(int p);
    int AgregarTuboRed(int start, int end, double D, double ks, double Km);
    void SetDatosTuboRed(int i, int start, int end, double D, double ks, double Km);
    void BorrarTuboRed(int i);
    void EscribirVecinos(const std::filesystem::path& archivo);
    int NumeroNodos() const { return red_.NumeroNodos(); }
    int NumeroTubos() const { return red_.NumeroTubos(); }
    // The position p is not the node's id, which is the first value returned.
    std::tuple<int, double, double, double> DatosNodo(int p) const { return red_.DatosNodo(p); }
    int IdNodo(int p) const { return red_.IdNodo(p); }
    double ZNodo(int p) const { return red_.ZNodo(p); }
    double LGHNodo(int p) const { return red_.LGHNodo(p); }
    double PresionNodo(int p) const { return red_.PresionNodo(p); }
    double CaudalNodo(int p) const { return red_.CaudalNodo(p); }
    int NumeroTubosNodo(int p) const { return red_.NumeroTubosNodo(p); }
    std::tuple<int, int, double, double, double> DatosTubo(int i) const { return red_.DatosTubo(i); }
    double DiametroTubo(int i) const { return red_.DiametroTubo(i); }
    double LongitudTubo(int i) const { return red_.LongitudTubo(i); }
    double CaudalTubo(int i) const { return red_.CaudalTubo(i); }
    double CaudalBomba() const { return red_.CaudalBomba(); }

    // RLAF data and the results derived from them.
    double T() const { return T_; }
    double Hm() const { return Hm_; }
    double X() const { return x_; }
    int Ne() const { return ne_; }
    double CU() const { return CU_; }
    double CV() const { return CV_; }
    double Qm() const { return Qm_; }
    double K() const { return k_; }
    double Qns() const { return qns_; }
    double Hns() const { return hns_; }
    double Viscosidad() const { return nu_; }

    // Pump data of the pump form: needed head, current head, pump flow.
    void SetDatosBomba(double necesaria, double actual, double caudal);
    std::tuple<double, double, double> DatosBomba() const;

private:
    SubModulo& Sub(int i);
    const SubModulo& Sub(int i) const;
    void AsignarSubModulosARed();
    // Needs k_, hns_ and nu_ up to date, which CalcularSubModulos sees to.
    void CalcularSubModulo(int i);
    std::string FinDiseno(std::string estado);
    void Generar(SubModulo& s, int plantas, int laterales, double x, double y, double z,
                 double Dl, double ksl, double a, double b, double angulo);
    // Adds to whatever the object already holds, so LeerArchivo calls it on a new project. The
    // count in leidas survives an exception and tells the line reached.
    void LeerProyecto(const std::vector<std::string>& lineas, char sep, int modo, int& leidas);
    void LeerRed(const std::vector<std::string>& lineas, char sep, int& leidas);

    // These defaults already describe a usable emitter, so the constructor can derive k from them.
    int ne_ = 2;
    double x_ = 0.5, CU_ = 0.9, CV_ = 0.05, T_ = 15, Hm_ = 15, Qm_ = 10;
    double nu_ = 0, qns_ = 0, hns_ = 0, k_ = 0;
    // Held by pointer so that a sub-module keeps its address when the vector grows or others are
    // erased.
    std::vector<std::unique_ptr<SubModulo>> submodulos_;
    int actual_ = -1;
    bool calculados_ = false;
    bool disenoCorrecto_ = false;
    std::string nombreArchivo_;
    // Declared after submodulos_, so it is destroyed before the sub-modules it was given pointers
    // to.
    Tred red_;
    double bombaNecesaria_ = 0, bombaActual_ = 0, bombaCaudal_ = 0;
    // No initializer here: the constructor sets both pointers to the silent objects.
    TAvanceCalculo* avance_;
    TNotificador* notificador_;
};

}  // namespace pelmar2b
