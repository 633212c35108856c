// Hand-checked solutions of the gradient method on small networks in internal units.
#include "RedPrueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace nalvoend;

namespace {

// Gravity in ft/s^2, matching the feet and cfs used throughout these networks.
constexpr double kG = 32.2;

// Hazen-Williams resistance, to be multiplied by q^1.852. For 1000 ft of 1 ft pipe with C = 100 it
// is about 0.9345, so 1 cfs loses 0.9345 ft; the expected values below reuse this figure.
double RHW(double l, double d, double c) { return 4.727 * l / std::pow(c, 1.852) / std::pow(d, 4.871); }
double V2g(double q, double d) { return std::pow(q / (M_PI * d * d / 4.0), 2) / (2.0 * kG); }

// Root of a decreasing-minus-increasing balance by bisection.
double Raiz(const std::function<double(double)>& f, double a, double b)
{
    // f(a) and f(b) must differ in sign. Each pass keeps the half where the sign changes, and 200
    // halvings shrink the bracket to the limit of double precision, so the root adds no error that
    // the tolerances could notice.
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (a + b);
        (f(a) * f(m) <= 0.0 ? b : a) = m;
    }
    return 0.5 * (a + b);
}

TEST(MotorHidraulico, UnTuboPorCadaFormula)
{
    struct Caso {
        TFormulaPerdidas formula;
        double rugosidad, k, q;
        double perdida;
    };
    const double nu = 1.1e-5;
    // Works for the table's 1 ft pipe and its two flows: 1 cfs gives Re of about 115700,
    // turbulent, and 0.0001 cfs gives about 11.6, laminar. Flows with Re between 2000 and 4000
    // would need the transition formula, which this helper does not have.
    auto dw = [&](double e, double q) {
        const double re = 4.0 * q / (M_PI * 1.0 * nu);
        const double f = re < 2000.0 ? 64.0 / re
                                     : 0.25 / std::pow(std::log10(e / 3.7 + 5.74 / std::pow(re, 0.9)), 2);
        return f * 1000.0 * V2g(q, 1.0);
    };
    // The losses are worked out by hand per row. In the second, friction scales by 2^1.852 and the
    // minor loss adds 0.02517 * 5 * 2^2 = 0.5034 ft; in the third, 2.25 is 1.5^2.
    const Caso casos[] = {
        {TFormulaPerdidas::HW, 100.0, 0.0, 1.0, RHW(1000.0, 1.0, 100.0)},
        {TFormulaPerdidas::HW, 120.0, 5.0, 2.0, RHW(1000.0, 1.0, 120.0) * std::pow(2.0, 1.852) + 0.02517 * 5.0 * 4.0},
        {TFormulaPerdidas::CM, 0.011, 0.0, 1.5, 4.6344 * 0.011 * 0.011 * 1000.0 * 2.25},
        {TFormulaPerdidas::DW, 0.0005, 0.0, 1.0, dw(0.0005, 1.0)},
        {TFormulaPerdidas::DW, 0.0005, 0.0, 0.0001, dw(0.0005, 0.0001)},  // laminar
    };
    for (const Caso& c : casos) {
        TRedPrueba red;
        red.p.opciones.formula = c.formula;
        const int j = red.Union("J", 0.0, c.q);
        const int r = red.Embalse("R", 100.0);
        const int t = red.Tubo("T", r, j, 1000.0, 1.0, c.rugosidad, c.k);
        EXPECT_EQ(red.Resolver(), 0);
        EXPECT_NEAR(red.Carga(j), 100.0 - c.perdida, 1e-6) << static_cast<int>(c.formula) << " " << c.q;
        // With one pipe the demand fixes the flow, so an error in the head above points to the
        // loss law and not to the flow balance.
        EXPECT_NEAR(red.Caudal(t), c.q, 1e-9);
    }
}

TEST(MotorHidraulico, BombaContraUnEmbalse)
{
    // suction reservoir at 0, pump curve through (2 cfs, 60 ft), pipe to a reservoir at 50 ft
    TRedPrueba red;
    const int j = red.Union("J", 0.0);
    const int r1 = red.Embalse("R1", 0.0);
    const int r2 = red.Embalse("R2", 50.0);
    const int b = red.Bomba("B", r1, j, {{2.0, 60.0}});
    red.Tubo("T", j, r2, 1000.0, 1.0, 100.0);
    EXPECT_EQ(red.Resolver(), 0);
    // h = h0 - B q^C through (0, 1.33334 x 60), (2, 60) and (4, 0)
    const double h0 = 1.33334 * 60.0;
    // Subtracting the curve from h0 at 2 and 4 cfs and dividing gives 2^e = h0 / (h0 - 60), about
    // 4. So e is about 2 and c about 5, and the curve is close to 80 - 5 q^2.
    const double e = std::log(h0 / (h0 - 60.0)) / std::log(2.0);
    const double c = (h0 - 60.0) / std::pow(2.0, e);
    auto h = [&](double x) { return h0 - c * std::pow(x, e); };
    // The balance is about +30 ft at zero flow and negative at 4 cfs, where the pump gives no
    // head, so the bracket holds the root.
    const double q = Raiz([&](double x) { return h(x) - 50.0 - RHW(1000, 1, 100) * std::pow(x, 1.852); }, 0.0, 4.0);
    EXPECT_NEAR(red.Caudal(b), q, 1e-6);
    EXPECT_NEAR(red.Carga(j), h(q), 1e-5);
}

TEST(MotorHidraulico, BombaSinAlturaSuficienteSeCierra)
{
    TRedPrueba red;
    const int j = red.Union("J", 0.0);
    const int r1 = red.Embalse("R1", 0.0);
    const int r2 = red.Embalse("R2", 100.0);  // above the shutoff head of 80 ft
    const int b = red.Bomba("B", r1, j, {{2.0, 60.0}});
    red.Tubo("T", j, r2, 1000.0, 1.0, 100.0);
    EXPECT_EQ(red.Resolver(), TMotorHidraulico::kAvisoBombas);
    EXPECT_EQ(red.Estado(b), TEstadoLinea::Cerrado);
    // A closed link must report exactly zero, not a small leftover from the iteration; hence the
    // exact comparison.
    EXPECT_EQ(red.Caudal(b), 0.0);
    // With the pump shut and no demand nothing flows in the pipe, so the junction takes the head
    // of R2.
    EXPECT_NEAR(red.Carga(j), 100.0, 1e-4);
}

TEST(MotorHidraulico, ValvulaDeRetencionSeCierraContraElFlujo)
{
    // B at 40 ft lets water run from A to B; at 60 ft the flow would reverse through the check
    // valve, which has to shut.
    for (double r2 : {40.0, 60.0}) {
        TRedPrueba red;
        const int j = red.Union("J", 0.0);
        const int a = red.Embalse("A", 50.0);
        const int b = red.Embalse("B", r2);
        const int cv = red.Tubo("CV", a, j, 1000.0, 1.0, 100.0, 0.0, TTipoLinea::TuboCV);
        const int t = red.Tubo("T", j, b, 1000.0, 1.0, 100.0);
        EXPECT_EQ(red.Resolver(), 0);
        if (r2 > 50.0) {
            EXPECT_EQ(red.Estado(cv), TEstadoLinea::Cerrado);
            EXPECT_EQ(red.Caudal(cv), 0.0);
            EXPECT_NEAR(red.Carga(j), r2, 1e-4);
        } else {
            EXPECT_EQ(red.Estado(cv), TEstadoLinea::Abierto);
            EXPECT_NEAR(red.Caudal(cv), red.Caudal(t), 1e-9);
            EXPECT_NEAR(red.Carga(j), 45.0, 1e-6);  // equal pipes share the 10 ft drop
        }
    }
}

TEST(MotorHidraulico, Emisor)
{
    TRedPrueba red;
    const int j = red.Union("J", 10.0);
    const int r = red.Embalse("R", 100.0);
    red.p.nodos[j].coefEmisor = 0.2;
    const int t = red.Tubo("T", r, j, 1000.0, 0.5, 100.0);
    EXPECT_EQ(red.Resolver(), 0);
    const double rt = RHW(1000.0, 0.5, 100.0);
    // The emitter discharges 0.2 times the square root of the pressure, which is head minus
    // elevation: 100 - 10 - loss. The upper limit of 1.8 keeps the root real, as the loss there is
    // about 81 ft; at 2 cfs it would exceed 90.
    const double q = Raiz([&](double x) { return 0.2 * std::sqrt(90.0 - rt * std::pow(x, 1.852)) - x; }, 0.0, 1.8);
    EXPECT_NEAR(red.Caudal(t), q, 1e-6);
    // The junction has no demand of its own, so the reported demand is the emitter flow alone.
    EXPECT_NEAR(red.p.resultados.demanda[j], q, 1e-6);
    EXPECT_NEAR(red.Carga(j), 100.0 - rt * std::pow(q, 1.852), 1e-5);
}

// R1 (100 ft) - T1 - J1 - valve - J2 - T2 - R2, demand 0.5 cfs at J2; elevations 0.
struct TRedValvula {
    // Builds and solves the network once, so each object is a finished solution that the tests
    // just read. The warning code is kept in aviso for the cases that check it.
    TRedValvula(TTipoLinea tipo, double consigna, double r2, TEstadoLinea estado = TEstadoLinea::Activo,
                double diametroT1 = 1.0)
    {
        j1 = red.Union("J1", 0.0);
        j2 = red.Union("J2", 0.0, 0.5);
        const int r1 = red.Embalse("R1", 100.0);
        const int rr2 = red.Embalse("R2", r2);
        t1 = red.Tubo("T1", r1, j1, 1000.0, diametroT1, 100.0);
        v = red.Valvula("V", tipo, j1, j2, 1.0, consigna, estado);
        t2 = red.Tubo("T2", j2, rr2, 1000.0, 1.0, 100.0);
        // A GPV takes its head loss from a curve, which must be in place before solving. These two
        // points make it 5 ft per cfs.
        if (tipo == TTipoLinea::GPV) {
            red.p.lineas[v].curvaQ = {0.0, 2.0};
            red.p.lineas[v].curvaH = {0.0, 10.0};
        }
        aviso = red.Resolver();
    }
    double Q(int k) const { return red.Caudal(k); }
    double H(int n) const { return red.Carga(n); }
    TRedPrueba red;
    int j1, j2, t1, v, t2, aviso;
};

TEST(MotorHidraulico, ValvulaReductoraDePresion)
{
    // J2 held at 60 ft sends about 3.6 cfs to R2. With the 0.5 cfs demand the valve and T1 carry
    // about 4.1 cfs, which leaves J1 near 87.3 ft.
    const TRedValvula activa(TTipoLinea::PRV, 60.0, 50.0);
    EXPECT_EQ(activa.red.Estado(activa.v), TEstadoLinea::Activo);
    EXPECT_NEAR(activa.H(activa.j2), 60.0, 1e-5);
    EXPECT_NEAR(activa.Q(activa.v), activa.Q(activa.t2) + 0.5, 1e-6);
    EXPECT_NEAR(activa.Q(activa.t1), activa.Q(activa.v), 1e-6);
    EXPECT_NEAR(activa.H(activa.j1), 100.0 - RHW(1000, 1, 100) * std::pow(activa.Q(activa.t1), 1.852), 1e-5);

    // No head here reaches 150 ft, as the source is at 100, so the valve opens fully and both
    // sides have the same head.
    const TRedValvula abierta(TTipoLinea::PRV, 150.0, 50.0);
    EXPECT_EQ(abierta.red.Estado(abierta.v), TEstadoLinea::Abierto);
    EXPECT_NEAR(abierta.H(abierta.j1), abierta.H(abierta.j2), 1e-4);
    EXPECT_GT(abierta.H(abierta.j2), 60.0);

    const TRedValvula cerrada(TTipoLinea::PRV, 60.0, 90.0);  // downstream above upstream
    EXPECT_EQ(cerrada.red.Estado(cerrada.v), TEstadoLinea::Cerrado);
    EXPECT_EQ(cerrada.Q(cerrada.v), 0.0);
    EXPECT_NEAR(cerrada.H(cerrada.j1), 100.0, 1e-4);

    // Heads of 100 and 20 ft would let the valve regulate, yet a fixed closed status wins over the
    // setting.
    const TRedValvula fija(TTipoLinea::PRV, 60.0, 20.0, TEstadoLinea::Cerrado);
    EXPECT_EQ(fija.red.Estado(fija.v), TEstadoLinea::Cerrado);
    EXPECT_EQ(fija.Q(fija.v), 0.0);
}

TEST(MotorHidraulico, ValvulaSostenedoraDePresion)
{
    // a narrow T1 would pull J1 below 90 ft with the valve open
    const TRedValvula activa(TTipoLinea::PSV, 90.0, 20.0, TEstadoLinea::Activo, 0.5);
    EXPECT_EQ(activa.red.Estado(activa.v), TEstadoLinea::Activo);
    EXPECT_NEAR(activa.H(activa.j1), 90.0, 1e-5);
    // Holding J1 at 90 leaves 10 ft of loss for T1, whose resistance is about 27.3 at 0.5 ft
    // diameter. That fixes the flow at about 0.58 cfs, whatever happens downstream.
    const double q = std::pow(10.0 / RHW(1000, 0.5, 100), 1.0 / 1.852);
    EXPECT_NEAR(activa.Q(activa.t1), q, 1e-5);
    EXPECT_NEAR(activa.Q(activa.v), q, 1e-5);

    // Fully open, the valve leaves J1 at about 21 ft, already above the 10 ft setting, so there is
    // nothing to sustain.
    const TRedValvula abierta(TTipoLinea::PSV, 10.0, 20.0, TEstadoLinea::Activo, 0.5);
    EXPECT_EQ(abierta.red.Estado(abierta.v), TEstadoLinea::Abierto);
    EXPECT_NEAR(abierta.H(abierta.j1), abierta.H(abierta.j2), 1e-4);

    // R2 stands above R1, so an open valve would carry water backwards.
    const TRedValvula cerrada(TTipoLinea::PSV, 90.0, 120.0, TEstadoLinea::Activo, 0.5);
    EXPECT_EQ(cerrada.red.Estado(cerrada.v), TEstadoLinea::Cerrado);
    EXPECT_EQ(cerrada.Q(cerrada.v), 0.0);
}

TEST(MotorHidraulico, ValvulaDeControlDeCaudal)
{
    const TRedValvula activa(TTipoLinea::FCV, 0.8, 20.0);
    EXPECT_EQ(activa.aviso, 0);
    EXPECT_EQ(activa.red.Estado(activa.v), TEstadoLinea::Activo);
    EXPECT_NEAR(activa.Q(activa.v), 0.8, 1e-6);
    // J2 takes 0.5 of the 0.8 cfs let through, and the rest goes on to R2.
    EXPECT_NEAR(activa.Q(activa.t2), 0.3, 1e-6);

    // cannot deliver 50 cfs: open, with warning 5
    const TRedValvula abierta(TTipoLinea::FCV, 50.0, 20.0);
    // The 80 ft between the reservoirs pass just under 8 cfs with the valve open.
    EXPECT_EQ(abierta.aviso, TMotorHidraulico::kAvisoValvulas);
    EXPECT_EQ(abierta.red.Estado(abierta.v), TEstadoLinea::Abierto);
    EXPECT_LT(abierta.Q(abierta.v), 50.0);
    EXPECT_NEAR(abierta.H(abierta.j1), abierta.H(abierta.j2), 1e-4);

    const TRedValvula cerrada(TTipoLinea::FCV, 0.8, 20.0, TEstadoLinea::Cerrado);
    EXPECT_EQ(cerrada.Q(cerrada.v), 0.0);
    // T2 is defined from J2 to R2, so the negative sign means that R2 now feeds the demand.
    EXPECT_NEAR(cerrada.Q(cerrada.t2), -0.5, 1e-6);
}

TEST(MotorHidraulico, ValvulasDeRotura_Estrangulacion_YGeneral)
{
    const TRedValvula pbv(TTipoLinea::PBV, 5.0, 20.0);
    EXPECT_NEAR(pbv.H(pbv.j1) - pbv.H(pbv.j2), 5.0, 1e-5);

    const TRedValvula tcv(TTipoLinea::TCV, 10.0, 20.0);
    // The setting of a TCV is a minor loss coefficient, so with a 1 ft valve the drop is 0.02517 *
    // K * q^2. A PBV, above, keeps its drop of 5 ft whatever the flow.
    EXPECT_NEAR(tcv.H(tcv.j1) - tcv.H(tcv.j2), 0.02517 * 10.0 * std::pow(tcv.Q(tcv.v), 2), 1e-6);
    EXPECT_GT(tcv.Q(tcv.v), 0.5);

    const TRedValvula gpv(TTipoLinea::GPV, 0.0, 20.0);
    EXPECT_NEAR(gpv.H(gpv.j1) - gpv.H(gpv.j2), 5.0 * gpv.Q(gpv.v), 1e-6);

    for (TTipoLinea tipo : {TTipoLinea::PBV, TTipoLinea::TCV, TTipoLinea::GPV}) {
        // A PBV or TCV fixed open ignores its setting and has almost no loss. The GPV is checked
        // just in its closed state.
        if (tipo != TTipoLinea::GPV) {
            const TRedValvula abierta(tipo, 5.0, 20.0, TEstadoLinea::Abierto);
            EXPECT_NEAR(abierta.H(abierta.j1), abierta.H(abierta.j2), 1e-4);
        }
        const TRedValvula cerrada(tipo, 5.0, 20.0, TEstadoLinea::Cerrado);
        EXPECT_EQ(cerrada.Q(cerrada.v), 0.0);
        EXPECT_EQ(cerrada.red.Estado(cerrada.v), TEstadoLinea::Cerrado);
    }
}

TEST(MotorHidraulico, TanqueSeLlenaYCierraSuEntrada)
{
    TRedPrueba red;
    red.p.tiempos.duracion = 24 * 3600;
    red.p.tiempos.pasoHidraulico = 3600;
    red.p.tiempos.pasoPatron = 3600;
    red.p.tiempos.pasoInforme = 3600;
    const int j = red.Union("J", 0.0);
    const int r = red.Embalse("R", 100.0);
    // The tank starts at 10 ft and is full at 20 ft. Its 100 ft diameter gives an area of about
    // 7854 ft^2.
    const int tq = red.Tanque("T", 0.0, 10.0, 0.0, 20.0, 100.0);
    red.Tubo("A", r, j, 1000.0, 1.0, 100.0);
    const int b = red.Tubo("B", j, tq, 1000.0, 1.0, 100.0);
    const double area = M_PI * 2500.0;

    EXPECT_EQ(red.Resolver(), 0);
    const double q0 = red.Caudal(b);
    EXPECT_NEAR(red.Carga(tq), 10.0, 1e-12);
    // Two equal pipes in series share the 90 ft drop, which gives about 8.1 cfs.
    EXPECT_NEAR(q0, std::pow(90.0 / (2.0 * RHW(1000, 1, 100)), 1.0 / 1.852), 1e-6);
    EXPECT_EQ(red.Motor().Avanzar(), 3600);
    EXPECT_EQ(red.Resolver(), 0);
    // The level moves with the flow found at the start of the step, held constant for the whole
    // hour: 8.1 * 3600 / 7854 is a rise of about 3.7 ft.
    EXPECT_NEAR(red.Carga(tq), 10.0 + q0 * 3600.0 / area, 1e-9);

    // the tank fills at a time off the hourly grid, then its inflow stays closed
    long tiempoLleno = -1;
    // Avanzar moves the clock and the tank level, and Resolver must follow to give flows and
    // statuses for the new time. The cap of 100 steps ends the loop even if the clock fails to
    // reach the end.
    for (int paso = 0; paso < 100 && red.Motor().Avanzar() > 0; ++paso) {
        red.Resolver();
        if (tiempoLleno < 0 && red.Carga(tq) >= 20.0 - 1e-3) tiempoLleno = red.Motor().GetTiempo();
        if (tiempoLleno >= 0) {
            EXPECT_EQ(red.Estado(b), TEstadoLinea::Cerrado);
            EXPECT_EQ(red.Caudal(b), 0.0);
            EXPECT_NEAR(red.Carga(tq), 20.0, 1e-3);
        }
    }
    EXPECT_GT(tiempoLleno, 0);
    // Filling takes a little under three hours, so the step has to be cut short at that moment; on
    // whole hourly steps the tank would overshoot its maximum.
    EXPECT_NE(tiempoLleno % 3600, 0);
    EXPECT_EQ(red.Motor().GetTiempo(), 24 * 3600);
}

TEST(MotorHidraulico, PasosDeTreintaMinutosYCorrerTrasElFinal)
{
    TRedPrueba red;
    red.p.tiempos.duracion = 3600;
    red.p.tiempos.pasoHidraulico = 1800;
    red.p.tiempos.pasoPatron = 1800;
    red.p.tiempos.pasoInforme = 1800;
    red.p.patrones.push_back({"P", {1.0, 2.0, 3.0}});
    const int j = red.Union("J", 0.0, 1.0);
    // Pattern 0 multiplies the 1 cfs base demand, so the three periods ask for 1, 2 and 3 cfs.
    red.p.nodos[j].demandas[0].patron = 0;
    const int r = red.Embalse("R", 100.0);
    const int t = red.Tubo("T", r, j, 1000.0, 1.0, 100.0);
    std::vector<long> tiempos;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(red.Resolver(), 0);
        tiempos.push_back(red.Motor().GetTiempo());
        EXPECT_NEAR(red.Caudal(t), i + 1.0, 1e-9);
        // The solution at the final time, 3600 s, is still computed; the 0 returned after it is
        // what ends a run.
        EXPECT_EQ(red.Motor().Avanzar(), i < 2 ? 1800 : 0);
    }
    EXPECT_EQ(tiempos, (std::vector<long>{0, 1800, 3600}));
    // Solving again past the end is allowed: it repeats the last period without moving the clock,
    // and Avanzar keeps returning 0.
    EXPECT_EQ(red.Resolver(), 0);
    EXPECT_EQ(red.Motor().GetTiempo(), 3600);
    EXPECT_EQ(red.Motor().Avanzar(), 0);
}

TEST(MotorHidraulico, PresionNegativaYNodoDesconectado)
{
    TRedPrueba red;
    const int j = red.Union("J", 0.0, 5.0);
    const int r = red.Embalse("R", 10.0);
    red.Tubo("T", r, j, 5000.0, 0.5, 100.0);
    // 5 cfs through this long, narrow pipe would lose about 2700 ft against a source of 10 ft, so
    // the pressure at J is far below zero.
    EXPECT_EQ(red.Resolver(), TMotorHidraulico::kAvisoPresionNegativa);

    TRedPrueba aislado;
    aislado.Union("J", 0.0, 1.0);
    const int j2 = aislado.Union("J2", 0.0);
    const int r2 = aislado.Embalse("R", 10.0);
    aislado.Tubo("T", r2, j2, 100.0, 1.0, 100.0);
    // Node 0 is J, the first one added. This pipe is its one connection, so closing it leaves a
    // demand of 1 cfs with no source.
    const int c = aislado.Tubo("C", j2, 0, 100.0, 1.0, 100.0);
    aislado.p.lineas[c].estadoInicial = TEstadoLinea::Cerrado;
    EXPECT_EQ(aislado.Resolver(), TMotorHidraulico::kAvisoPresionNegativa);
    EXPECT_NE(aislado.Motor().GetTiempo(), 1);
}

// Two loops fed from one reservoir: needs several trials from the starting flows.
TRedPrueba Lazos()
{
    // Links get indices 0 to 5 in the order T0 to T5, and the tests read flows by those numbers.
    // T5 joins B and C and belongs to both loops, so its flow depends on the balance of each.
    TRedPrueba red;
    const int a = red.Union("A", 0.0, 1.0);
    const int b = red.Union("B", 0.0, 2.0);
    const int c = red.Union("C", 0.0, 1.5);
    const int d = red.Union("D", 0.0, 0.5);
    const int r = red.Embalse("R", 100.0);
    red.Tubo("T0", r, a, 500.0, 1.0, 120.0);
    red.Tubo("T1", a, b, 800.0, 0.5, 100.0);
    red.Tubo("T2", a, c, 600.0, 0.8, 110.0);
    red.Tubo("T3", b, d, 700.0, 0.4, 100.0);
    red.Tubo("T4", c, d, 900.0, 0.6, 130.0);
    red.Tubo("T5", b, c, 400.0, 0.3, 90.0);
    return red;
}

TEST(MotorHidraulico, ConvergenciaYAvisoDeDesequilibrio)
{
    TRedPrueba exacta = Lazos();
    ASSERT_EQ(exacta.Resolver(), 0);

    TRedPrueba corta = Lazos();
    corta.p.opciones.ensayos = 1;
    // A single trial cannot balance the loops, so the run ends with the warning instead of a
    // converged solution.
    corta.p.opciones.ensayosExtra = -1;
    EXPECT_EQ(corta.Resolver(), TMotorHidraulico::kAvisoDesequilibrio);

    // a loose accuracy alone stops early; the flow-change and head-error limits hold it
    TRedPrueba floja = Lazos();
    floja.p.opciones.precision = 0.5;
    floja.Resolver();
    // The looser run has to differ measurably, or the checks below could pass without the extra
    // limits doing anything.
    EXPECT_GT(std::abs(floja.Caudal(5) - exacta.Caudal(5)), 1e-4);
    // Each pass sets one of the two limits to 1e-9 and leaves the other alone, which shows that
    // either is enough to bring the flows within 1e-7 of the exact ones.
    for (int limite = 0; limite < 2; ++limite) {
        TRedPrueba red = Lazos();
        red.p.opciones.precision = 0.5;
        (limite == 0 ? red.p.opciones.cambioCaudal : red.p.opciones.errorCarga) = 1e-9;
        EXPECT_EQ(red.Resolver(), 0);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(red.Caudal(k), exacta.Caudal(k), 1e-7) << limite << " " << k;
    }

    // damping below DAMPLIMIT still reaches the same solution
    TRedPrueba amortiguada = Lazos();
    // Damping changes the path of the trials and not the equations, so the flows must agree with
    // the undamped run.
    amortiguada.p.opciones.limiteAmortiguacion = 0.1;
    EXPECT_EQ(amortiguada.Resolver(), 0);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(amortiguada.Caudal(k), exacta.Caudal(k), 1e-6);
}

TEST(MotorHidraulico, EmisorActivadoEntreSoluciones)
{
    TRedPrueba red;
    const int j = red.Union("J", 10.0);
    const int r = red.Embalse("R", 100.0);
    const int t = red.Tubo("T", r, j, 1000.0, 0.5, 100.0);
    EXPECT_EQ(red.Resolver(), 0);
    EXPECT_NEAR(red.Caudal(t), 0.0, 1e-9);
    // The coefficient changes after a first solution with zero flow, so the engine has to take it
    // from the project again and leave that state. The network matches the one in the Emisor test,
    // and so does the answer, about 1.33 cfs.
    red.p.nodos[j].coefEmisor = 0.2;
    EXPECT_EQ(red.Resolver(), 0);
    const double rt = RHW(1000.0, 0.5, 100.0);
    const double q = Raiz([&](double x) { return 0.2 * std::sqrt(90.0 - rt * std::pow(x, 1.852)) - x; }, 0.0, 1.8);
    EXPECT_NEAR(red.Caudal(t), q, 1e-6);
}

}  // namespace
