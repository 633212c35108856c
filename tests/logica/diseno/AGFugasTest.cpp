// Leak location by the genetic algorithm: the signal file, the zone, the perturbation, the
// run against a signal made by a water-hammer run of known coefficients, and the results.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/GolpeAriete.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/diseno/AG_Fugas.h"
#include "logica/diseno/CoeficienteAproximer.h"
#include "logica/diseno/Control_AG_Fugas.h"
#include "logica/diseno/PreparacionRed_AG_Fugas.h"
#include "logica/red/Nodo.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/diseno/GeneticoPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// A progress model that fails at its step Falla (never when 0).
class TProgresoConFalla : public TModeloProgresoProceso {
public:
    // The base model advances first, so the step has already been counted when the failure is
    // thrown. The counter stands one above the number of advances: a run of 18 individuals ends at
    // 19. GetPaso() - 1 is therefore the advance just made, and falla = 4 throws on the fourth.
    void Avanzar() override {
        TModeloProgresoProceso::Avanzar();
        if (falla > 0 && GetPaso() - 1 == falla) throw NalvoError("Falla inyectada");
    }
    int falla = 0;
};

class AGFugasPrueba : public GeneticoPrueba {
protected:
    AGFugasPrueba() {
        ReiniciarFugas();
        // Reservoir "E" at the origin; junctions "1" .. "8" 100 m apart along x, a branch "23"
        // and "7b" off junction 4; the valve junction "8" closes in 0.5 s.
        red.Embalse("E", 100);
        // Junction 8 draws 0.03 and the others 0.002, so that closing the valve at 8 stops the
        // largest flow in the network and gives a pressure wave worth measuring.
        for (int i = 1; i <= 8; ++i) red.red->AddNodoDatos(std::to_string(i), 100.0 * i, 0, 0, i == 8 ? 0.03 : 0.002);
        red.red->AddNodoDatos("23", 400, 150, 0, 0.002);
        red.red->AddNodoDatos("7b", 400, 400, 0, 0.002);
        std::string anterior = "E";
        for (int i = 1; i <= 8; ++i) {
            red.Tubo("t" + std::to_string(i), anterior, std::to_string(i), 100, 0.3);
            anterior = std::to_string(i);
        }
        red.Tubo("r1", "4", "23", 150, 0.15).Tubo("r2", "23", "7b", 250, 0.15);
        THidraulica& h = THidraulica::GetInstance();
        // These settings fix the length of the pressure series. An interval of 100 at a wave speed
        // of 1000 gives a step of 0.1 s, and 2 s of simulation then hold 20 intervals, or 21 steps
        // counting the one at time zero. The bad-file test expects that 21 in its message.
        h.SetNodoValvulaAriete("8");
        h.SetTiempoCierre(0.5);
        h.SetTiempoSimulacionAriete(2);
        h.SetCeleridad(1000);
        h.SetIntervaloAriete(100);
        h.SetNodoSenal("6");
        golpe.SetRed(*red.red);
        TPreparacionRed_AG_Fugas::GetInstance().SetRed(*red.red);
    }
    // The destructor body runs before the members are destroyed, so the singletons are reset while
    // the network they worked on still exists. The constructor resets them too, since they outlive
    // each test.
    ~AGFugasPrueba() override { ReiniciarFugas(); }

    static void ReiniciarFugas() {
        TAG_Fugas::GetInstance().Reiniciar();
        TCoeficienteAproximer::GetInstance().Reiniciar();
    }
    // Binary mode keeps the \r\n of the samples as written on every platform. The temporary stream
    // closes at the end of its statement, so the text is complete on disk before the path is
    // returned. A second call overwrites the same file.
    std::string Archivo(const std::string& Texto) const {
        const std::string ruta = (privada.carpeta_ / "senal.txt").string();
        std::ofstream(ruta, std::ios::binary) << Texto;
        return ruta;
    }
    std::vector<double> Senal(const std::string& Nodo, int Pasos) const {
        std::vector<double> v;
        for (int k = 0; k < Pasos; ++k) v.push_back(red.N(Nodo).GetValorAriete("Presion_Señal", k));
        return v;
    }
    // The signal of node 6 from a water-hammer run with leaks at "3" and "23".
    void SenalConocida() {
        // The coefficients stay on the nodes after the run. The tests rely on this: the network
        // then holds the very configuration that produced the signal, and they check that a
        // calibration leaves it there.
        red.N("3").SetCoeficienteEmisor(kFuga3);
        red.N("23").SetCoeficienteEmisor(kFuga23);
        golpe.Calcular(*red.red, false);
        for (int k = 0; k < golpe.GetNumPasos(); ++k)
            red.N("6").SetValorAriete("Presion_Señal", k, red.N("6").GetValorAriete("Presion_Ariete", k));
    }
    // Six individuals over three generations make 18 ratings, the number behind the expected
    // progress steps, the table rows and the steps chosen for the injected failures.
    TParamCalibracionGenetica Parametros() const {
        TParamCalibracionGenetica p;
        p.SetNodoCalibracion("6");
        p.SetNodoZona("3");
        p.SetTamanoPoblacion(6);
        p.SetNumeroGeneraciones(3);
        return p;
    }

    // Both coefficients lie inside the range 0 to 0.001 that the runs set, so the known answer is
    // within reach of the search.
    static constexpr double kFuga3 = 0.0004;
    static constexpr double kFuga23 = 0.0002;
    RedDiseno red;
    TGolpeAriete& golpe = TGolpeAriete::GetInstance();
    TAG_Fugas& fugas = TAG_Fugas::GetInstance();
};

// ---- Signal file ------------------------------------------------------------------------------

TEST_F(AGFugasPrueba, LaSenalSeInterpolaEntreMuestrasYTomaLosExtremos) {
    // dt 0.1 s, 5 steps. Node 23: samples at 50, 100 (a step time), 250 and 350 ms; node 7:
    // at 150, 200 (a step time), 280 and 330 ms.
    const std::string ruta = Archivo(
        "0\t23\t0\t7\r\n50\t10\t150\t5\r\n100\t20\t200\t6\r\n250\t40\t280\t9\r\n350\t30\t330\t11\r\n");
    TPreparacionRed_AG_Fugas::GetInstance().LeerSenal(ruta, 5, 0.1);
    const std::vector<double> s23 = Senal("23", 5);
    const std::vector<double> s7 = Senal("7", 5);
    // The steps fall at 0, 100, 200, 300 and 400 ms. A value comes from the samples strictly
    // before and after the step, so one exactly on it is passed over: node 23 at 100 ms uses 50
    // and 250 ms, 40 - 30 * 0.15 / 0.2 = 17.5, not the sample 20. Steps before the first sample or
    // after the last take that sample, as in 10 and 30.
    const double e23[] = {10, 40 - 30 * 0.15 / 0.2, 40 - 20 * 0.05 / 0.15, 30 + 10 * 0.05 / 0.1, 30};
    const double e7[] = {5, 5, 9 - 4 * 0.08 / 0.13, 11 - 2 * 0.03 / 0.05, 11};
    ASSERT_EQ(s23.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(s23[static_cast<std::size_t>(k)], e23[k], 1e-9) << k;
        EXPECT_NEAR(s7[static_cast<std::size_t>(k)], e7[k], 1e-9) << k;
    }
    // A node that has no column in the file keeps its zeros.
    EXPECT_EQ(Senal("1", 5), std::vector<double>(5, 0));
}

TEST_F(AGFugasPrueba, UnArchivoMaloNoCambiaNada) {
    // The value 7.5 makes the earlier signal differ from zeros, so a reader that cleared or partly
    // filled the series before finding the error would be noticed.
    red.N("23").SetValorAriete("Presion_Señal", 3, 7.5);
    const std::vector<double> antes = Senal("23", golpe.GetNumPasos());
    struct TCaso {
        const char* texto;
        const char* mensaje;
    };
    // Several cases place the error after valid content: the third has a good row before the bad
    // one, and the fourth names node 23 before the unknown 99. The whole file must therefore be
    // checked before a value is stored. Line numbers in the messages count from 1 and include the
    // header.
    const TCaso casos[] = {
        {"0\t23\r\n50\tx\r\n", ", línea 2: 'x' is not a valid floating point value"},
        {"0\t23\t0\r\n50\t1\t2\r\n", ", línea 1: el número de columnas debe ser par"},
        {"0\t23\r\n50\t1\r\n60\t1\t70\t2\r\n", ", línea 3: tiene 4 columnas y la primera 2"},
        {"0\t23\t0\t99\r\n50\t1\t50\t2\r\n", ": el nodo 99 no es un nodo de la red"},
        {"0\t23\r\n", ": el archivo no tiene muestras"},
    };
    for (const TCaso& c : casos) {
        const std::string ruta = Archivo(c.texto);
        EXPECT_EQ(Mensaje([&] { TPreparacionRed_AG_Fugas::GetInstance().LeerSenal(ruta, 7, 0.1); }),
                  "[TPreparacionRed_AG_Fugas.LeerSenal] " + ruta + c.mensaje);
        EXPECT_EQ(Senal("23", golpe.GetNumPasos()), antes);
    }
    // A step count other than the water hammer's.
    const std::string ruta = Archivo("0\t23\r\n50\t1\r\n");
    // The file is valid here and LeerSenal accepts other step counts, as the calls with 5 and 7
    // show. The comparison with the water hammer's count belongs to LoadSenal.
    EXPECT_EQ(Mensaje([&] { fugas.LoadSenal(ruta, golpe.GetNumPasos() + 1, 0.1); }),
              "[TAG_Fugas.LoadSenal] " + ruta + ": 22 pasos y el golpe de ariete tiene 21");
}

// ---- Zone and perturbation ----------------------------------------------------------------------

TEST_F(AGFugasPrueba, LaZonaEsDeLosNodosMasCercanosEnPlanta) {
    std::vector<std::string> ids;
    for (const TNodo* n : TPreparacionRed_AG_Fugas::GetInstance().GetZona("4", 5)) ids.push_back(n->GetID());
    // In plan from "4": "3" and "5" at 100 m, "23" at 150 m, "2" and "6" at 200 m.
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0], "4");
    // Nodes 3 and 5 are equally far from 4, so their order is left open. The same holds for 2 and
    // 6 in the last place, where either may enter the zone.
    EXPECT_EQ((std::set<std::string>{ids[1], ids[2]}), (std::set<std::string>{"3", "5"}));
    EXPECT_EQ(ids[3], "23");
    EXPECT_TRUE(ids[4] == "2" || ids[4] == "6") << ids[4];
    TPreparacionRed_AG_Fugas::GetInstance().SetRed(*red.red);
    // Asking for more nodes than there are gives them all: eight junctions on the line plus 23 and
    // 7b. The reservoir is not among the ten.
    EXPECT_EQ(TPreparacionRed_AG_Fugas::GetInstance().GetZona("4", 50).size(), 10u);
}

TEST_F(AGFugasPrueba, LaPerturbacionQuedaEnElRango) {
    TCoeficienteAproximer& ap = TCoeficienteAproximer::GetInstance();
    ap.SetNodos(*red.red, {&red.N("1"), &red.N("2")});
    // Node 2 starts at 0.5, above the two narrower ranges, while node 1 starts at 0, below them.
    // The perturbed value must then fall in the range even when the current coefficient is outside
    // it. The range is set on the control object and read through the approximator.
    red.N("2").SetCoeficienteEmisor(0.5);
    for (auto [minimo, maximo] : {std::pair{0.0, 1.0}, std::pair{0.2, 0.3}, std::pair{0.25, 0.25}}) {
        TControl_AG_Fugas::GetInstance().SetRangoCoeficiente(minimo, maximo);
        EXPECT_EQ(ap.GetRango(), (std::vector<double>{minimo, maximo}));
        for (int k = 0; k < 200; ++k)
            for (int i : {0, 1}) {
                const double c = ap.Perturbar(i);
                EXPECT_GE(c, minimo);
                EXPECT_LE(c, maximo);
                if (minimo == maximo) {
                    // A range of zero width must give its limit exactly, with no rounding left
                    // from the random draw.
                    EXPECT_EQ(c, minimo);
                }
            }
    }
}

TEST_F(AGFugasPrueba, LasVariantesCambianCercaDeUnoDeCadaVeinteGenes) {
    std::vector<TNodo*> nodos;
    for (const char* id : {"1", "2", "3", "4", "5"}) nodos.push_back(&red.N(id));
    TCoeficienteAproximer::GetInstance().SetNodos(*red.red, nodos);
    const TIndividuo_AG_Fugas base(0, std::vector<double>(5, 2.0));
    auto g = TGeneracion_AG_Fugas::CrearActual(401, base, 5);
    int cambios = 0;
    for (int k = 1; k < g->DarTamano(); ++k) {
        // The first gene must stay as it was in each variant, so only the other four are counted
        // below. The value 2.0 marks a gene as unchanged.
        EXPECT_EQ(g->DarIndividuoParaModificar(k).DarCoeficiente(0), 2.0);
        for (int i = 1; i < 5; ++i) cambios += g->DarIndividuoParaModificar(k).DarCoeficiente(i) != 2.0;
    }
    // There are 400 variants with 4 genes that may change, or 1600 chances, and one in twenty of
    // them is 80. With independent draws the standard deviation is near 9, so both limits lie more
    // than four deviations away.
    EXPECT_GT(cambios, 40);
    EXPECT_LT(cambios, 130);
}

// ---- Runs ------------------------------------------------------------------------------------

TEST_F(AGFugasPrueba, LaConfiguracionConocidaCalificaCeroYQuedaPrimera) {
    SenalConocida();
    TControl_AG_Fugas::GetInstance().SetRangoCoeficiente(0, 0.001);
    TParamCalibracionGenetica p = Parametros();
    // With both options off, the genes cover more than the zone and the first generation starts
    // from the network's present coefficients, which are those that made the signal. Its base
    // individual should therefore have almost no error.
    p.SetGenotipoZona(false);
    p.SetGeneracionAleatoria(false);
    TModeloProgresoProceso progreso;
    fugas.Calibrar(*red.red, p, progreso);
    EXPECT_EQ(progreso.GetPaso(), 1 + 6 * 3);
    // The network keeps its coefficients.
    EXPECT_EQ(red.N("3").GetCoeficienteEmisor(), kFuga3);
    EXPECT_EQ(red.N("1").GetCoeficienteEmisor(), 0);
    TMatriz tabla;
    fugas.GetTablaResultados(tabla);
    ASSERT_EQ(tabla.GetNumFilas(), 18);
    double anterior = -1;
    for (int r = 1; r <= 18; ++r) {
        tabla.MoveTo(r);
        EXPECT_EQ(tabla.GetCelda(0), std::to_string(r));
        const double f = std::stod(tabla.GetCelda(2));
        EXPECT_GE(f, anterior) << r;
        anterior = f;
    }
    // The base configuration (or a child equal to it) first, rated about 0 with genes in
    // single precision.
    tabla.MoveTo(1);
    EXPECT_LT(std::stod(tabla.GetCelda(2)), 1e-4);
    // Every calibrated node gets a value that belongs to no expected result, so the checks below
    // can pass only if AplicarIndividuo writes the coefficients. Its index starts at 0, while the
    // table's rows start at 1.
    for (TNodo* n : fugas.GetNodosCalibrados()) n->SetCoeficienteEmisor(0.0009);
    fugas.AplicarIndividuo(0);
    EXPECT_EQ(red.N("3").GetCoeficienteEmisor(), kFuga3);
    EXPECT_EQ(red.N("23").GetCoeficienteEmisor(), kFuga23);
    EXPECT_EQ(red.N("5").GetCoeficienteEmisor(), 0);
}

TEST_F(AGFugasPrueba, LaZonaCalibraSusCincoNodosYUnaFallaDevuelveLosCoeficientes) {
    SenalConocida();
    TControl_AG_Fugas::GetInstance().SetRangoCoeficiente(0, 0.001);
    // The object is shared by the three passes. Failure 4 falls in the first generation of six and
    // failure 14 in the third, after 12 ratings. The pass without failure goes first, so the
    // failed ones find earlier results in place.
    for (int falla : {0, 4, 14}) {
        SCOPED_TRACE(falla);
        TProgresoConFalla progreso;
        progreso.falla = falla;
        EXPECT_EQ(Mensaje([&] { fugas.Calibrar(*red.red, Parametros(), progreso); }),
                  falla > 0 ? "Falla inyectada" : "(sin error)");
        // From node 3 the nearest are 2 and 4 at 100 m, then 23 at about 180 m, and 1 or 5 at 200
        // m for the last place. The node list remains available after a failed run.
        EXPECT_EQ(fugas.GetNodosCalibrados().size(), 5u);
        EXPECT_EQ(red.N("3").GetCoeficienteEmisor(), kFuga3);
        EXPECT_EQ(red.N("23").GetCoeficienteEmisor(), kFuga23);
        for (const char* id : {"1", "2", "4", "5"}) EXPECT_EQ(red.N(id).GetCoeficienteEmisor(), 0) << id;
        TMatriz tabla;
        // A failed run must leave no table, not even the one from the successful pass before it.
        EXPECT_EQ(Mensaje([&] { fugas.GetTablaResultados(tabla); }),
                  falla > 0 ? TAG_Fugas::kMensajeSinResultados : "(sin error)");
    }
}

TEST_F(AGFugasPrueba, ParametrosPredeterminados) {
    TParamCalibracionGenetica& p = fugas.GetParametros();
    p.SetNodoCalibracion("6");
    p.SetNodoZona("3");
    p.SetProbabilidadesSinEscalar(true);
    p.SetTamanoPoblacion(3);
    p.SetGenotipoZona(false);
    p.SetConstanteReproduccion(2);
    // The reset works in place and returns the same object, so references taken earlier remain
    // valid.
    EXPECT_EQ(&fugas.RestablecerParametros(), &p);
    EXPECT_EQ(p.GetTamanoPoblacion(), 10);
    EXPECT_EQ(p.GetNumeroGeneraciones(), 15);
    EXPECT_EQ(p.GetProbabilidadMutacion(), 0.08);
    EXPECT_TRUE(p.GetProbabilidadesEscaladas());
    EXPECT_TRUE(p.GetRecombinacionEstandar());
    EXPECT_TRUE(p.GetGeneracionAleatoria());
    EXPECT_TRUE(p.GetGenotipoZona());
    EXPECT_EQ(p.GetConstanteReproduccion(), 6);
    EXPECT_EQ(p.GetTamanoZona(), 5);
    // The two chosen nodes and the unscaled option survive the reset. The unscaled option is
    // separate from the scaled one, and both read true here.
    EXPECT_EQ(p.GetNodoCalibracion(), "6");
    EXPECT_EQ(p.GetNodoZona(), "3");
    EXPECT_TRUE(p.GetProbabilidadesSinEscalar());
    // The coefficient range is kept in the control singleton, not in the parameters, but the same
    // reset is expected to leave it at 0 to 1.
    EXPECT_EQ(TControl_AG_Fugas::GetInstance().GetCoeficienteMinimo(), 0);
    EXPECT_EQ(TControl_AG_Fugas::GetInstance().GetCoeficienteMaximo(), 1);
}

}  // namespace
