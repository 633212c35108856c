/*
 * Works out the minimum emitter flow and head a project allows, searches for each sub-module the
 * end head that gives its least-pressure emitter that head, and has the network designed or
 * checked. CalcularSubModulos sets viscosity, minimum flow and minimum head before
 * CalcularSubModulo reads them. The network receives a list of pointers to the sub-modules, so
 * adding, deleting or resetting a sub-module, and designing, checking or preparing the network,
 * hands the list over again through AsignarSubModulosARed. Much of the rest forwards edits to one
 * sub-module, whose index Sub checks, or to the network.
 */
#include "pelmar2b/Riego.h"

#include <cmath>
#include <numbers>
#include <string>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"

namespace pelmar2b {

namespace {
TAvanceCalculoMudo avanceMudo;
TNotificadorMudo notificadorMudo;

constexpr double kToleranciaEmisor = 0.02;
// Upper end of the search for the end head, in metres; a sub-module that needs more ends in the
// exception of CalcularSubModulo.
constexpr double kCabezaFinalMaximaSubModulo = 100;
constexpr int kMaxTanteosSubModulo = 100;

// Closes the progress window however the calculation ends.
class TCierreAvance {
public:
    // Showing and closing are tied to construction and destruction, and copying is deleted so that
    // one window is closed once.
    explicit TCierreAvance(TAvanceCalculo& avance) : avance_(avance) { avance_.Mostrar(); }
    ~TCierreAvance() { avance_.Cerrar(); }
    TCierreAvance(const TCierreAvance&) = delete;
    TCierreAvance& operator=(const TCierreAvance&) = delete;

private:
    TAvanceCalculo& avance_;
};
}  // namespace

// k is derived from the default data at once, so a calculation never divides by a zero k.
Riego::Riego() : avance_(&avanceMudo), notificador_(&notificadorMudo) {
    HidraUtils::ViscosidadAgua(T_);
    k_ = HidraUtils::CoeficienteEmisor(Qm_, Hm_, x_);
}

// Range check for every index that comes from a caller; the loops over submodulos_ that index
// directly stay within its size.
SubModulo& Riego::Sub(int i) {
    Verificar(i >= 0 && i < NumeroSubModulos(), "Submódulo fuera del proyecto: " + std::to_string(i));
    return *submodulos_[i];
}

const SubModulo& Riego::Sub(int i) const { return const_cast<Riego*>(this)->Sub(i); }

// The pointers are raw and follow the order of submodulos_, which keeps ownership. Rebuild the
// list after any change to that vector, or the network could be left with a deleted sub-module.
void Riego::AsignarSubModulosARed() {
    std::vector<const SubModulo*> lista;
    for (const auto& s : submodulos_) lista.push_back(s.get());
    red_.AsignarSubModulos(lista);
}

void Riego::SetDatosRLAF(int ne, double T, double Hm, double x, double CU, double CV, double Qm) {
    ne_ = ne;
    T_ = T;
    Hm_ = Hm;
    x_ = x;
    CU_ = CU;
    CV_ = CV;
    Qm_ = Qm;
    // Only k follows the new data at once; qns_, hns_ and nu_ keep their earlier values until they
    // are calculated again.
    k_ = HidraUtils::CoeficienteEmisor(Qm, Hm, x);
}

// The divisor must stay above zero, so 1.27 CV has to be below the square root of ne. With the
// default data, 10 * 0.9 / (1 - 1.27 * 0.05 / 1.414) = 9.42.
void Riego::CalcularCaudalMinimo() { qns_ = Qm_ * CU_ / (1 - 1.27 * CV_ / std::sqrt(ne_)); }

// Inverts the emitter law q = k h^x, so qns_ has to be calculated first. With k = Qm / Hm^x and
// the default data, hns is 15 * (9.42 / 10)^2 = 13.3 m.
void Riego::CalcularCabezaMinima() { hns_ = std::pow(qns_ / k_, 1 / x_); }

// The farthest lateral's end head is searched so that the least-pressure emitter (found once,
// at the end head hns) receives hns within 0.02 m.
void Riego::CalcularSubModulo(int i) {
    SubModulo& s = *submodulos_[i];
    // First trial with hns itself as the end head; it finds the emitter to follow and the lower
    // bound of the search.
    s.Calcular(ne_, hns_, k_, x_, nu_);
    const TEmisorMenor menor = s.EmisorMenorPresion();
    double h = menor.h;
    int iteracion = 1;
    avance_->MostrarAvance(i + 1, iteracion);
    double lo = h, hi = kCabezaFinalMaximaSubModulo;
    double m = (lo + hi) / 2;
    // Bisection on the end head: too little pressure at the emitter raises lo, otherwise hi drops.
    // With hns = 10 and a first h of 8, the trials start at 54, and if that gives too much the
    // next is 31. It relies on the emitter's pressure growing with the end head.
    while (std::fabs(hns_ - h) > kToleranciaEmisor) {
        // Allows 100 bisection trials after the first calculation, then gives up instead of
        // looping when the head cannot be met below the limit.
        if (iteracion > kMaxTanteosSubModulo)
            throw TRiegoException("El submódulo " + std::to_string(i + 1) +
                                  " no alcanza la cabeza mínima de los emisores (" +
                                  FormatearReal(HidraUtils::Redondear(2, hns_)) +
                                  " m) con una cabeza final de hasta " +
                                  FormatearReal(kCabezaFinalMaximaSubModulo) + " m.");
        s.Calcular(ne_, m, k_, x_, nu_);
        h = s.PresionNodoLateral(menor.lateral, menor.punto);
        if (h < hns_) lo = m;
        else hi = m;
        avance_->MostrarAvance(i + 1, ++iteracion);
        m = (lo + hi) / 2;
    }
}

void Riego::CalcularSubModulos() {
    nu_ = HidraUtils::ViscosidadAgua(T_);
    CalcularCaudalMinimo();
    CalcularCabezaMinima();
    {
        // The inner block ends the window's life before the flag is set, and an exception closes
        // it too.
        TCierreAvance cierre(*avance_);
        for (int i = 0; i < NumeroSubModulos(); ++i) {
            try {
                CalcularSubModulo(i);
            } catch (const TSubModuloException& e) {
                throw TRiegoException("Submódulo " + std::to_string(i + 1) + ": " + e.what());
            }
        }
    }
    // Reached only when every sub-module met its minimum head; an exception leaves the flag as it
    // was.
    calculados_ = true;
}

// The network's design and check raise their failures: a status they return is a success.
std::string Riego::FinDiseno(std::string estado) {
    disenoCorrecto_ = true;
    return estado;
}

std::string Riego::DisenarRed(double H) {
    AsignarSubModulosARed();
    nu_ = HidraUtils::ViscosidadAgua(T_);
    return FinDiseno(red_.Disenar(nu_, H));
}

std::string Riego::ComprobarDiseno() {
    AsignarSubModulosARed();
    nu_ = HidraUtils::ViscosidadAgua(T_);
    return FinDiseno(red_.Comprobar());
}

double Riego::SubModuloCritico() { return red_.SubModuloCritico(*notificador_); }

void Riego::PrepararRed() {
    AsignarSubModulosARed();
    red_.PrepararSubModulos();
}

// Laterals go in pairs that share a point on the row and run to opposite sides. With angle 0,
// origin (0, 0) and a = 2, laterals 1 and 2 start at (2, 0) and run towards -y and +y, and lateral
// 3 starts at (6, 0). All points take the same z.
void Riego::Generar(SubModulo& s, int plantas, int laterales, double x, double y, double z,
                    double Dl, double ksl, double a, double b, double angulo) {
    if (laterales < 1) return;
    const double theta = angulo * std::numbers::pi / 180;
    // Rounded to the nearest integer, ties to even in the default rounding mode, so 10 plants on 4
    // laterals give 2 on each and 8 in all.
    const int n = static_cast<int>(std::nearbyint(static_cast<double>(plantas) / laterales));
    for (int u = 1; u <= laterales; ++u) {
        const double v = u % 2 == 1 ? a * u : a * (u - 1);
        const double lado = u % 2 == 1 ? -1 : 1;
        const double xu = x + v * std::cos(theta);
        const double yu = y + v * std::sin(theta);
        const int l = s.AgregarLateral(xu, yu, z, Dl, ksl);
        for (int j = 1; j <= n; ++j) {
            const double d = b * j;
            s.AgregarNodoLateral(l, xu - lado * d * std::sin(theta), yu + lado * d * std::cos(theta), z);
        }
    }
}

void Riego::GenerarLaterales(int plantas, int laterales, double x, double y, double z, double D,
                             double ks, double Dl, double ksl, double a, double b, double angulo) {
    const int i = AgregarSubModulo(x, y, z, D, ks);
    Generar(*submodulos_[i], plantas, laterales, x, y, z, Dl, ksl, a, b, angulo);
}

void Riego::RegenerarLaterales(int plantas, int laterales, int indice, double x, double y, double z,
                               double D, double ks, double Dl, double ksl, double a, double b,
                               double angulo) {
    SubModulo& s = Sub(indice);
    s.SetDatos(x, y, z, D, ks);
    // Generar only appends, so the old laterals have to go first.
    s.BorrarLaterales();
    AsignarSubModulosARed();
    Generar(s, plantas, laterales, x, y, z, Dl, ksl, a, b, angulo);
}

void Riego::FijarCabezaBomba(double H) { red_.FijarCabezaBomba(H); }

void Riego::SetDatosBomba(double necesaria, double actual, double caudal) {
    bombaNecesaria_ = necesaria;
    bombaActual_ = actual;
    bombaCaudal_ = caudal;
}

std::tuple<double, double, double> Riego::DatosBomba() const {
    return {bombaNecesaria_, bombaActual_, bombaCaudal_};
}

int Riego::AgregarSubModulo(double x, double y, double z, double D, double ks) {
    submodulos_.push_back(std::make_unique<SubModulo>(x, y, z, D, ks));
    // The new sub-module becomes the current one.
    actual_ = NumeroSubModulos() - 1;
    AsignarSubModulosARed();
    return actual_;
}

void Riego::SetDatosSubModulo(int i, double x, double y, double z, double D, double ks) {
    Sub(i).SetDatos(x, y, z, D, ks);
    AsignarSubModulosARed();
}

void Riego::BorrarSubModulo(int i) {
    // Called for its range check alone, before the network or the vector is touched.
    Sub(i);
    // In the network the sub-modules are numbered after the nodes: with 4 nodes, sub-module index
    // 1 is entry 6. The entry is removed while the network still has the old list, so that its
    // number still matches.
    red_.QuitarEntrada(red_.NumeroNodos() + i + 1);
    submodulos_.erase(submodulos_.begin() + i);
    // Deleting the last remaining sub-module brings this to -1, meaning none.
    if (actual_ >= NumeroSubModulos()) actual_ = NumeroSubModulos() - 1;
    AsignarSubModulosARed();
}

void Riego::SetResultadoSubModulo(int i, double cabeza, double caudal) {
    Sub(i).SetCabeza(cabeza);
    Sub(i).SetCaudal(caudal);
}

int Riego::AgregarLateral(int i, double x, double y, double z, double D, double ks) {
    return Sub(i).AgregarLateral(x, y, z, D, ks);
}

void Riego::SetDatosLateral(int i, int l, double x, double y, double z, double D, double ks) {
    Sub(i).SetDatosLateral(l, x, y, z, D, ks);
}

void Riego::BorrarLateral(int i, int l) { Sub(i).BorrarLateral(l); }

int Riego::AgregarEmisor(int i, int l, double x, double y, double z) {
    return Sub(i).AgregarNodoLateral(l, x, y, z);
}

void Riego::SetDatosEmisor(int i, int l, int p, double x, double y, double z) {
    Sub(i).SetPosicionNodoLateral(l, p, x, y, z);
}

void Riego::BorrarUltimoEmisor(int i, int l) { Sub(i).BorrarUltimoNodoLateral(l); }

void Riego::SetSubModuloActual(int i) {
    Sub(i);
    actual_ = i;
}

int Riego::AgregarNodoRed(int id, int tipo, double x, double y, double z) {
    return red_.AgregarNodo(id, tipo, x, y, z);
}

int Riego::AgregarNodoRedConDatos(int id, int tipo, double x, double y, double z, double LGH, double Q) {
    return red_.AgregarNodoConDatos(id, tipo, x, y, z, LGH, Q);
}

void Riego::SetDatosNodoRed(int p, int id, double x, double y, double z) {
    red_.SetDatosNodo(p, id, 0, x, y, z);
}

void Riego::BorrarNodoRed(int p) { red_.BorrarNodo(p); }

int Riego::AgregarTuboRed(int start, int end, double D, double ks, double Km) {
    return red_.AgregarTubo(start, end, D, ks, Km);
}

void Riego::SetDatosTuboRed(int i, int start, int end, double D, double ks, double Km) {
    red_.SetDatosTubo(i, start, end, D, ks, Km);
}

void Riego::BorrarTuboRed(int i) { red_.BorrarTubo(i); }

void Riego::EscribirVecinos(const std::filesystem::path& archivo) { red_.EscribirVecinos(archivo); }

}  // namespace pelmar2b
