// The design lines of the batch language run in the process: argument counts, the genetic
// design's defaults and flags, and the settings they reach.
#include "interfaz/ControlGUI.h"
#include "logica/comandos/QJX_Parser.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/diseno/ControlDisenoGenetico.h"
#include "logica/diseno/Ecuacion2DFactory.h"
#include "logica/diseno/Ecuacion2DGenerica.h"
#include "logica/diseno/HarmonySearch.h"
#include "logica/diseno/ParametrosDisenoGeneticoOV.h"
#include "tests/logica/control/ControladoraPrueba.h"

namespace {

// Feeds single command lines to the parser and reads back the settings they leave in the
// controller and the design objects. Those objects are shared and outlive a test, so the fixture
// resets them both before and after each one. Correr turns the outcome into text, either the error
// message or "(sin error)", and Cuenta keeps only its start, where a wrong argument count is told.
// Usados gives the parameters held by the genetic design, which the tests read after running a
// DISENO_AG line.
class DisenoLineaPrueba : public ControladoraPrueba {
protected:
    DisenoLineaPrueba() {
        TControlGUI::GetInstance().NuevaRed();
        Reiniciar();
    }
    ~DisenoLineaPrueba() override {
        Reiniciar();
        controladora.SetCalculator("GAUSS");
    }
    static void Reiniciar() {
        TControlDiseno::GetInstance().Reiniciar();
        TControlDisenoGenetico::GetInstance().Reiniciar();
        THarmonySearch::GetInstance().Reiniciar();
        // The quadratic equation is reached through its factory, so its value is put back
        // separately from the three resets above.
        TEcuacion2DFactory::GetInstance().GetCuadratica().SetFlecha(TEcuacionCuadratica::kFlechaInicial);
    }
    std::string Correr(const std::string& Linea) {
        return Mensaje([&] { TQJX_Parser::GetInstance().EjecutarLinea(Linea); });
    }
    // The message up to the assertion's place.
    std::string Cuenta(const std::string& Linea) {
        const std::string mensaje = Correr(Linea);
        // A message such as "3 (..." becomes "3". Without " (" find gives npos and the text stays
        // whole, so "(sin error)" can never pass for a count.
        return mensaje.substr(0, mensaje.find(" ("));
    }
    static const TParametrosDisenoGeneticoOV& Usados() { return TControlDisenoGenetico::GetInstance().GetParametros(); }
};

TEST_F(DisenoLineaPrueba, CuentasDeArgumentos) {
    std::string linea = "DISENO_AG";
    // The line gains one argument per turn, and one to six are all refused. The other tests show
    // that none and seven are accepted.
    for (int n = 1; n <= 6; ++n) {
        linea += "\t1";
        EXPECT_EQ(Cuenta(linea), std::to_string(n)) << linea;
    }
    EXPECT_EQ(Cuenta("SET_DIAMETROS"), "0");
    EXPECT_EQ(Cuenta("SET_COEF_COSTO\t1"), "1");
    EXPECT_EQ(Cuenta("SET_PRESMIN_DISENO"), "0");
    EXPECT_EQ(Cuenta("DISENO_RAPIDO\t1"), "1");
    EXPECT_EQ(Cuenta("SET_PARAMETROS_SOP"), "0");
}

TEST_F(DisenoLineaPrueba, DisenoAGSinArgumentosUsaLosPredeterminados) {
    RedBasica();
    ASSERT_EQ(Correr("DISENO_AG"), "(sin error)");
    // A default-constructed object supplies the expected numbers, so the test follows a change of
    // defaults. The two flags below are required to be true outright.
    const TParametrosDisenoGeneticoOV predeterminados;
    EXPECT_EQ(Usados().GetTamanoPoblacion(), predeterminados.GetTamanoPoblacion());
    EXPECT_EQ(Usados().GetNumeroGeneraciones(), predeterminados.GetNumeroGeneraciones());
    EXPECT_EQ(Usados().GetConstanteReproduccion(), predeterminados.GetConstanteReproduccion());
    EXPECT_TRUE(Usados().GetProbabilidadesSinEscalar());
    EXPECT_TRUE(Usados().GetVectorInicialAleatorio());
}

// The two flags as written in the command line, and the values they must end up as.
struct CasoBanderas {
    const char* sinEscalar;
    const char* aleatorio;
    bool esperadoSinEscalar;
    bool esperadoAleatorio;
};

// Joins the fixture, with its resets, to the parameter, so each case starts from the same
// settings.
class BanderasPrueba : public DisenoLineaPrueba, public ::testing::WithParamInterface<CasoBanderas> {};

TEST_P(BanderasPrueba, SieteArgumentos) {
    RedBasica();
    const CasoBanderas& c = GetParam();
    // The order is population, generations, mutation probability, weight of the pressure deficit,
    // the two flags and the reproduction constant.
    ASSERT_EQ(Correr(std::string("DISENO_AG\t4\t2\t0.1\t50\t") + c.sinEscalar + "\t" + c.aleatorio + "\t3"),
              "(sin error)");
    EXPECT_EQ(Usados().GetTamanoPoblacion(), 4);
    EXPECT_EQ(Usados().GetNumeroGeneraciones(), 2);
    EXPECT_EQ(Usados().GetProbabilidadMutacion(), 0.1);
    EXPECT_EQ(Usados().GetPesoCostoDeficitPresion(), 50);
    EXPECT_EQ(Usados().GetConstanteReproduccion(), 3);
    EXPECT_EQ(Usados().GetProbabilidadesSinEscalar(), c.esperadoSinEscalar);
    EXPECT_EQ(Usados().GetVectorInicialAleatorio(), c.esperadoAleatorio);
}

// Only the word "falso", in any mix of case, turns a flag off. Other words turn it on, even "no"
// in the last case.
INSTANTIATE_TEST_SUITE_P(Casos, BanderasPrueba,
                         ::testing::Values(CasoBanderas{"falso", "FaLsO", false, false},
                                           CasoBanderas{"FALSO", "verdadero", false, true},
                                           CasoBanderas{"si", "no", true, true}));

TEST_F(DisenoLineaPrueba, NumeroQueNoConvierteNoDisena) {
    RedBasica();
    EXPECT_EQ(Correr("DISENO_AG\tx\t2\t0.1\t50\tfalso\tfalso\t3"), "'x' is not a valid integer value");
    EXPECT_EQ(Correr("SET_COEF_COSTO\t2\tx"), "'x' is not a valid floating point value");
    // The first argument is a valid 2, but the second does not convert. Both must be converted
    // before either is stored, or the coefficient would change on a failed line.
    EXPECT_NE(controladora.GetCoeficiente1Costo(), 2);
}

TEST_F(DisenoLineaPrueba, AjustesDeDiseno) {
    EXPECT_EQ(Correr("SET_COEF_COSTO\t2.5\t1.4"), "(sin error)");
    EXPECT_EQ(controladora.GetCoeficiente1Costo(), 2.5);
    EXPECT_EQ(controladora.GetExponente1Costo(), 1.4);
    EXPECT_EQ(Correr("SET_PRESMIN_DISENO\t20"), "(sin error)");
    EXPECT_EQ(controladora.GetPresionMinimaDiseno(), 20);
    // The minimum pressure has two holders, the controller and the harmony search, and one command
    // must set both.
    EXPECT_EQ(THarmonySearch::GetInstance().GetPresionMinima(), 20);
    const std::string porDefecto = controladora.GetConjuntoDiametrosActual();
    controladora.AddConjuntoDiametros("Prueba", "Milimetros", {100, 200});
    // Choosing another set first makes the return visible; otherwise the check below would pass
    // even if the command did nothing.
    controladora.SetConjuntoDiametros("Prueba");
    // The argument has to be there, but its text names no set: the command goes back to the set
    // that was current at the start.
    EXPECT_EQ(Correr("SET_DIAMETROS\tcualquiera"), "(sin error)");
    EXPECT_EQ(controladora.GetConjuntoDiametrosActual(), porDefecto);
}

TEST_F(DisenoLineaPrueba, ParametrosSOPSinFlechaLaConserva) {
    const std::vector<std::string>& nombres = TEcuacion2DFactory::GetInstance().GetNombres();
    ASSERT_GE(nombres.size(), 2u);
    // Takes a name other than the quadratic one whatever the order of the list, which is why two
    // names are required above.
    const std::string otra = nombres[0] == "Cuadrática" ? nombres[1] : nombres[0];
    TEcuacionCuadratica& cuadratica = TEcuacion2DFactory::GetInstance().GetCuadratica();
    EXPECT_EQ(Correr("SET_PARAMETROS_SOP\tCuadrática\t0.3"), "(sin error)");
    EXPECT_EQ(cuadratica.GetFlecha(), 0.3);
    // Without a second argument only the equation changes; the 0.3 set by the previous line must
    // survive.
    EXPECT_EQ(Correr("SET_PARAMETROS_SOP\t" + otra), "(sin error)");
    EXPECT_EQ(cuadratica.GetFlecha(), 0.3);
    EXPECT_EQ(TControlDiseno::GetInstance().GetNombreEcuacion2D(), otra);
}

}  // namespace
