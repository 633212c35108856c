// The design operations of the application controller: validation first, the settings that
// reach the designers, display units of the design roughness, and the genetic design's
// calculator and roughness.
#include <cmath>
#include <stdexcept>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/diseno/ControlDisenoGenetico.h"
#include "logica/diseno/HarmonySearch.h"
#include "logica/diseno/MetodoReproduccion.h"
#include "logica/diseno/ParametrosDisenoGeneticoOV.h"
#include "logica/red/Nodo.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/UtilidadesNumericas.h"
#include "tests/logica/control/ControladoraPrueba.h"
#include "tests/logica/utilidades/ProcesoPropio.h"

namespace {

// The designers are process-wide objects that keep their settings, so they are reset on both sides
// of each test. The calculator is also set back to GAUSS at the end, because several tests and the
// genetic design itself change it.
class DisenoPrueba : public ControladoraPrueba {
protected:
    DisenoPrueba() { ReiniciarDisenadores(); }
    ~DisenoPrueba() override {
        ReiniciarDisenadores();
        controladora.SetCalculator("GAUSS");
    }
    static void ReiniciarDisenadores() {
        TControlDiseno::GetInstance().Reiniciar();
        TControlDisenoGenetico::GetInstance().Reiniciar();
        THarmonySearch::GetInstance().Reiniciar();
    }
    std::string Calculadora() const {
        // The controller hands the name back through a reference argument; this wrapper lets it be
        // used directly in a comparison.
        std::string nombre;
        controladora.GetNombreCalculadora(nombre);
        return nombre;
    }
    // Four individuals over two generations.
    static TParametrosDisenoGeneticoOV ParametrosCortos() {
        TParametrosDisenoGeneticoOV p;
        p.SetTamanoPoblacion(4);
        p.SetNumeroGeneraciones(2);
        return p;
    }
};

// Fails at the first generation.
class ProgresoQueFalla : public TModeloProgresoProceso {
public:
    // The exception travels out through the running design, which makes it a way to interrupt one
    // at a known point.
    void Avanzar() override { throw std::runtime_error("cancelado"); }
};

// The junctions below the design's minimum pressure after a run: how many, the lowest pressure
// and where; nothing when none is below.
TEST_F(DisenoPrueba, DeficitDePresionDiceCuantosCuantoYDonde) {
    RedBasica();
    controladora.CalcularEstatico();
    // Pressure is head minus elevation, rounded to two decimals in the same way as the message, so
    // the expected text follows the calculated results and holds no fixed figures.
    const auto presion = [&](const char* ID) {
        TNodo& nodo = *red.GetRed().GetNodo(ID);
        return TUtilidadesNumericas::RedondearATexto(2, nodo.GetValor("LGH") - nodo.GetZ());
    };
    // N3, at elevation 30 under a reservoir head of 60, cannot reach 35, so that limit catches it
    // alone; 45.5 catches a second node too, but the lowest is still N3. The limit is written
    // without needless decimals: 35, but 45.5.
    const std::pair<double, std::string> casos[] = {
        {10, ""},
        {35, "1 nodos con presión menor que la mínima de 35 m.c.a; la menor es " + presion("N3") +
                 " m.c.a en el nodo N3."},
        {45.5, "2 nodos con presión menor que la mínima de 45.5 m.c.a; la menor es " + presion("N3") +
                   " m.c.a en el nodo N3."},
    };
    for (const auto& [minima, texto] : casos) {
        controladora.SetPresionMinimaDiseno(minima);
        EXPECT_EQ(controladora.DescribirDeficitPresion(), texto) << minima;
    }
}

TEST_F(DisenoPrueba, PresionMinimaLlegaAAmbosDisenadores) {
    // One setting on the controller must reach two separate designers. If one of them missed it,
    // the designs would work to different minimum pressures.
    controladora.SetPresionMinimaDiseno(20);
    EXPECT_EQ(TControlDiseno::GetInstance().GetPresionMinimaDiseno(), 20);
    EXPECT_EQ(THarmonySearch::GetInstance().GetPresionMinima(), 20);
    EXPECT_EQ(controladora.GetPresionMinimaDiseno(), 20);
}

TEST_F(DisenoPrueba, RugosidadDeDisenoEnUnidadesMostradas) {
    controladora.SetUnidadVariable("TUBO", "RUGOSIDAD", "Milimetros");
    // The value is given in the unit on display and stored in metres: 0.0015 mm becomes 0.0000015
    // m in the designer, and reading it through the controller converts it back to 0.0015.
    controladora.SetRugosidadDiseno(0.0015);
    EXPECT_DOUBLE_EQ(TControlDiseno::GetInstance().GetRugosidadDiseno(), 0.0000015);
    EXPECT_DOUBLE_EQ(controladora.GetRugosidadDiseno(), 0.0015);
}

TEST_F(DisenoPrueba, CalculadoraDelFormularioDeDiseno) {
    // 0 and 1 select a calculator by number; 7 is neither of them and ends in GAUSS.
    for (const auto& [numero, nombre] : {std::pair{0, "EPANET"}, {1, "SPARSE_SOLVER"}, {7, "GAUSS"}}) {
        controladora.SetCalculadora(numero);
        EXPECT_EQ(Calculadora(), nombre) << numero;
    }
}

TEST_F(DisenoPrueba, AjustesSeLeenComoSePusieron) {
    controladora.SetEcuacionFriccion("HAZEN-WILLIAMS");
    EXPECT_EQ(controladora.GetEcuacionFriccion(), "HAZEN-WILLIAMS");
    controladora.SetCoeficiente1Costo(2.5);
    controladora.SetCoeficiente2Costo(3.5);
    controladora.SetConstanteCosto(4.5);
    controladora.SetExponente1Costo(1.2);
    controladora.SetExponente2Costo(1.3);
    EXPECT_EQ(controladora.GetCoeficiente1Costo(), 2.5);
    EXPECT_EQ(controladora.GetCoeficiente2Costo(), 3.5);
    EXPECT_EQ(controladora.GetConstanteCosto(), 4.5);
    EXPECT_EQ(controladora.GetExponente1Costo(), 1.2);
    EXPECT_EQ(controladora.GetExponente2Costo(), 1.3);
    // Taken before another set is selected, so that the return to the default can be checked
    // without fixing its name here.
    const std::string porDefecto = controladora.GetConjuntoDiametrosActual();
    controladora.AddConjuntoDiametros("Prueba", "Milimetros", {100, 200});
    // Adding a set and selecting it are separate steps; the name must exist before it is selected.
    controladora.SetConjuntoDiametros("Prueba");
    EXPECT_EQ(controladora.GetConjuntoDiametrosActual(), "Prueba");
    EXPECT_EQ(controladora.GetUnidadConjunto("Prueba"), "Milimetros");
    // The diameters come back in the set's own unit, millimetres, as they were given.
    EXPECT_EQ(controladora.GetDiametrosConjunto("Prueba"), (std::vector<double>{100, 200}));
    controladora.SetDiametrosPorDefecto();
    EXPECT_EQ(controladora.GetConjuntoDiametrosActual(), porDefecto);
}

// Each design on a network with a disconnected junction fails with the validation message.
TEST_F(DisenoPrueba, CadaDisenoValidaLaRedPrimero) {
    RedBasica();
    // N9 has a demand but no pipe, which is enough for validation to fail.
    red.AddNodo("N9", 500, 0, 10, 1);
    // The message of the validation itself is the reference, so the test holds when its wording
    // changes.
    const std::string validacion = Mensaje([&] { controladora.ValidarRed(); });
    // If the network passed validation, the comparisons below would no longer show that a design
    // validates, so the test stops here.
    ASSERT_NE(validacion, "(sin error)");
    TModeloProgresoProceso progreso;
    const std::vector<std::pair<const char*, std::function<void()>>> disenos = {
        {"OPUS", [&] { controladora.DisenoOPUS(); }},
        {"SOGH", [&] { controladora.DisenoSOGH(); }},
        {"Rapido", [&] { controladora.DisenoRapido(); }},
        {"AYDD", [&] { controladora.DisenoAYDD(); }},
        {"PrAjustar1", [&] { controladora.DisenoPrAjustar(1); }},
        {"PrAjustar5", [&] { controladora.DisenoPrAjustar(5); }},
        {"AG", [&] { controladora.DisenoAlgoritmoGenetico(ParametrosCortos(), progreso); }},
        {"HarmonySearch", [&] { controladora.DisenoHarmonySearch(progreso); }},
    };
    // An equal message means that the design stopped at validation, before it reached an error of
    // its own.
    for (const auto& [nombre, disenar] : disenos) EXPECT_EQ(Mensaje(disenar), validacion) << nombre;
}

TEST_F(DisenoPrueba, AjustePrSoloModosUnoACinco) {
    RedBasica();
    // 0 and 6 are the nearest values on each side of the valid range 1 to 5. Only the start of the
    // message is compared, as the rest holds the source position.
    for (int modo : {0, 6})
        EXPECT_EQ(Mensaje([&] { controladora.DisenoPrAjustar(modo); }).rfind("Assertion failure (", 0), 0u) << modo;
}

TEST_F(DisenoPrueba, AjustePrCincoDaElCostoTruncado) {
    RedBasica();
    controladora.SetCalculator("EPANET");
    const int costo = controladora.DisenoPrAjustar(5);
    // The result is an integer with the decimals cut off, not rounded: a network cost of 1234.9
    // would give 1234. The cost is read after the design, when the network already has its final
    // diameters.
    EXPECT_EQ(costo, static_cast<int>(std::trunc(controladora.GetCostoRed())));
    EXPECT_GT(costo, 0);
}

TEST_F(DisenoPrueba, DisenoRapidoCuentaCorridas) {
    RedBasica();
    // A low minimum pressure leaves the design room to find a solution on this small network.
    controladora.SetPresionMinimaDiseno(5);
    EXPECT_GT(controladora.DisenoRapido(), 0);
}

// Small demands bring every pipe to the smallest diameter: the quick design ends with each
// calculator of the design form, all pipes at 50 mm.
TEST_F(DisenoPrueba, DisenoRapidoHastaElDiametroMenorConCadaCalculadora) {
    for (const auto& [opcion, nombre] : {std::pair{0, "EPANET"}, {1, "SPARSE_SOLVER"}}) {
        SCOPED_TRACE(nombre);
        // Each pass needs an empty network, because RedBasica adds the same IDs again.
        controladora.NuevaRed();
        RedBasica();
        // With so little flow the head losses stay small even in the narrowest pipes, so pressure
        // does not prevent the reduction to the smallest diameter.
        for (const char* id : {"N1", "N2", "N3"}) red.SetValorVariable("NODO", "DEMANDA_BASE", id, 0.1);
        controladora.SetPresionMinimaDiseno(5);
        controladora.SetCalculadora(opcion);
        EXPECT_EQ(Calculadora(), nombre);
        EXPECT_EQ(Mensaje([&] { controladora.DisenoRapido(); }), "(sin error)");
        // Diameters are held in metres, so 50 mm is 0.05.
        for (const char* id : {"T1", "T2", "T3"}) EXPECT_NEAR(Tubo(id).GetDiametro(), 0.05, 1e-12) << id;
    }
}

TEST_F(DisenoPrueba, GeneticoDejaEpanetYRugosidadDeDiseno) {
    RedBasica();
    // A calculator other than EPANET is chosen on purpose: finding EPANET afterwards shows that
    // the design selected it and left it selected.
    controladora.SetCalculator("SPARSE_SOLVER");
    controladora.SetUnidadVariable("TUBO", "RUGOSIDAD", "Milimetros");
    // Makes the design use its own roughness in place of the one each pipe already has.
    controladora.SetRugosidadDeArchivo(false);
    // With millimetres on display, 0.01 is stored in the pipes as 0.00001 m.
    controladora.SetRugosidadDiseno(0.01);
    TModeloProgresoProceso progreso;
    controladora.DisenoAlgoritmoGenetico(ParametrosCortos(), progreso);
    EXPECT_EQ(Calculadora(), "EPANET");
    for (const char* id : {"T1", "T2", "T3"}) EXPECT_DOUBLE_EQ(Tubo(id).GetRugosidad(), 0.00001) << id;
    // The parameters passed to the design are kept and can be read back through the controller.
    EXPECT_EQ(controladora.GetParametrosDisenoGenetico().GetTamanoPoblacion(), 4);
}

TEST_F(DisenoPrueba, GeneticoFallidoDevuelveLaRugosidad) {
    RedBasica();
    // T2 gets a roughness different from the other pipes, so the test fails if a single value is
    // put back in all of them.
    Tubo("T2").SetValor("RUGOSIDAD", 0.0003);
    controladora.SetCalculator("SPARSE_SOLVER");
    controladora.SetRugosidadDeArchivo(false);
    controladora.SetRugosidadDiseno(0.01);
    controladora.SetPresionMinimaDiseno(12);
    ProgresoQueFalla progreso;
    // The design has already put its own roughness in the pipes when the first generation throws,
    // and the original exception must still come out unchanged.
    EXPECT_EQ(Mensaje([&] { controladora.DisenoAlgoritmoGenetico(ParametrosCortos(), progreso); }), "cancelado");
    // The roughness is returned after a failure, but the calculator is not: EPANET stays selected.
    EXPECT_EQ(Calculadora(), "EPANET");
    EXPECT_DOUBLE_EQ(Tubo("T1").GetRugosidad(), 0.0001);
    EXPECT_DOUBLE_EQ(Tubo("T2").GetRugosidad(), 0.0003);
    // The minimum pressure set on the controller was copied into the genetic parameters, although
    // the ones passed in did not set it.
    EXPECT_EQ(TControlDisenoGenetico::GetInstance().GetParametros().GetPresionMinima(), 12);
}

}  // namespace

namespace {

// In a process of its own, where the controller is a new one: the genetic calibration's
// defaults, then its settings as set.
TEST_F(DisenoPrueba, CalibracionGeneticaDelControlador) {
    // The defaults can be checked only on a controller that no other test has touched, and the
    // values set below do not leak into later tests.
    EnProcesoPropio([this] {
        EXPECT_EQ(controladora.GetVariableCalibracionAG(), "DIAMETRO");
        EXPECT_EQ(controladora.GetNumeroGeneracionesAG(), 6);
        EXPECT_EQ(controladora.GetTamanoPoblacionAG(), 12);
        EXPECT_EQ(controladora.GetMinimoResultadosAG(), 8);
        controladora.SetVariableCalibracionAG("RUGOSIDAD");
        controladora.SetNumeroGeneracionesAG(3);
        controladora.SetTamanoPoblacionAG(5);
        controladora.SetCapacidadResultadosAG(4);
        controladora.SetListaCalculosAdaptabilidad({"S1", "S2"});
        EXPECT_EQ(controladora.GetVariableCalibracionAG(), "RUGOSIDAD");
        EXPECT_EQ(controladora.GetNumeroGeneracionesAG(), 3);
        EXPECT_EQ(controladora.GetTamanoPoblacionAG(), 5);
        // What is set as the capacity of results is read back as the minimum of results: both
        // names reach the same value, 4 here and 8 by default.
        EXPECT_EQ(controladora.GetMinimoResultadosAG(), 4);
        EXPECT_EQ(controladora.GetListaCalculosAdaptabilidad(), (std::vector<std::string>{"S1", "S2"}));
    });
}

TEST_F(DisenoPrueba, MetodoDeReproduccionDelFormulario) {
    // The controller refers to the method object it is given and does not copy it, as the address
    // comparison shows. The previous one is kept so that it can be put back before npuntos goes
    // out of scope; otherwise the controller would hold a reference to a destroyed object.
    TMetodoReproduccion& anterior = controladora.GetMetodoReproduccionAG();
    // Built with the controller's current mutation method, so only the reproduction part changes.
    TMetodoReproduccionNPuntos npuntos(controladora.GetMetodoMutacionAG(), 0.5);
    controladora.SetMetodoReproduccionAG(npuntos);
    EXPECT_EQ(&controladora.GetMetodoReproduccionAG(), &npuntos);
    controladora.SetMetodoReproduccionAG(anterior);
}

TEST_F(DisenoPrueba, RangoDeCoeficientesDeFugas) {
    // One call sets both ends, minimum first.
    controladora.SetRangoCoeficienteFugas(0.001, 0.5);
    EXPECT_EQ(controladora.GetMinimoCoeficienteFugas(), 0.001);
    EXPECT_EQ(controladora.GetMaximoCoeficienteFugas(), 0.5);
}

TEST_F(DisenoPrueba, LocalizacionDeFugasValidaLaRed) {
    RedBasica();
    // The same unconnected node as in the design test: leak location must also stop at validation
    // and give the same message.
    red.AddNodo("N9", 500, 0, 10, 1);
    const std::string validacion = Mensaje([&] { controladora.ValidarRed(); });
    TModeloProgresoProceso progreso;
    EXPECT_EQ(Mensaje([&] { controladora.CalibrarAGFugas(controladora.GetParametrosAGFugas(), progreso); }),
              validacion);
}

TEST_F(DisenoPrueba, CalibracionPorRestriccionesFallidaSeLibera) {
    RedBasica();
    TModeloProgresoProceso progreso;
    // The set of pipes names one that is not in the network. Only the presence of an error is
    // checked, not its text.
    EXPECT_NE(Mensaje([&] { controladora.CalibrarRestricciones({"NoExiste"}, progreso); }), "(sin error)");
}

// A loop N1-N2-N3 closed by T4: the tree, with or without emitter flows, leaves one pipe out,
// and it is deleted.
TEST_F(DisenoPrueba, GenerarArbolBorraLosTubosFueraDelArbol) {
    for (const bool emisores : {false, true}) {
        // The previous pass has deleted a pipe, so the network is built again for the second one.
        controladora.NuevaRed();
        RedBasica();
        // RedBasica has three pipes for three junctions and one reservoir, already a tree. T4
        // makes four and closes the loop, so exactly one must go.
        red.AddTubo("T4", "N1", "N3", 0.2, 150, 0.0001, 0);
        // The tree is made from a calculated network, so the hydraulic run comes first.
        controladora.CalcularEstatico();
        controladora.GenerarArbol(emisores);
        EXPECT_EQ(controladora.GetNumTubos(), 3) << "emisores " << emisores;
        // Only pipes are removed; all three junctions stay.
        EXPECT_EQ(controladora.GetNumNodos(), 3) << "emisores " << emisores;
    }
}

}  // namespace

namespace {

// In a process of its own, where the controller is made: the default diameter set that the
// design controller selects leaves the unit the diameters are shown in as it was.
TEST(CreacionDeLaControladora, MiembrosDeDisenoSinCambiarUnidades) {
    EnProcesoPropio([] {
        TControlVariable& catalogo = TControlVariable::GetInstance();
        // Read before the first access to the controller, since that access creates it and could
        // change the unit.
        const std::string unidad = catalogo.GetUnidad("TUBO", "DIAMETRO");
        TControladora& controladora = TControladora::GetInstance();
        EXPECT_EQ(catalogo.GetUnidad("TUBO", "DIAMETRO"), unidad);
        // The controller must expose the shared designers and their parameters, not copies; with
        // copies, settings made through one would not be seen through the other.
        EXPECT_EQ(&controladora.GetHarmonySearch(), &THarmonySearch::GetInstance());
        EXPECT_EQ(&controladora.GetParametrosDisenoGenetico(), &TControlDisenoGenetico::GetInstance().GetParametros());
        EXPECT_EQ(&TControladora::GetInstance(), &controladora);
    });
}

}  // namespace
