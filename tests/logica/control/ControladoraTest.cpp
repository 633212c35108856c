// Life cycle of the application controller, the calculator registry through it, and the
// validation of the network before a run.
#include <filesystem>

#include "logica/calculoHidraulico/EcuacionFriccionGenerica.h"
#include "logica/red/Curva.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/GrafoException.h"
#include "tests/logica/control/ControladoraPrueba.h"

namespace {

// Compares addresses, so a second controller with equal contents would still fail.
TEST_F(ControladoraPrueba, UnaSolaInstancia) { EXPECT_EQ(&TControladora::GetInstance(), &controladora); }

TEST_F(ControladoraPrueba, NuevaRedSinResultadosNiEscenarios) {
    RedBasica();
    // The flag and the scenario are set first so that NuevaRed has something to clear. The ASSERT
    // below stops the test if the flag never became true, as the later EXPECT_FALSE would then
    // prove nothing.
    controladora.CalcularEstatico();
    TCalibra::GetInstance().AddEscenario("E");
    ASSERT_TRUE(controladora.GetHidraulicaCalculada());

    controladora.NuevaRed();

    EXPECT_FALSE(controladora.GetHidraulicaCalculada());
    EXPECT_FALSE(controladora.GetPeriodoExtendido());
    EXPECT_EQ(TCalibra::GetInstance().GetEscenarios().Count(), 0);
    EXPECT_EQ(red.GetRed().GetCountArcos(), 0);
    EXPECT_EQ(red.GetRed().GetGrafo().GetcountUniones(), 0);
    // An ASSERT, because the next line reads position 1, the first of the list. That curve is
    // compared by address: it must be the shared constant curve and not a copy.
    ASSERT_EQ(red.GetCurvas().Count(), 1);
    EXPECT_EQ(red.GetCurvas().MoveTo(1), &TCurva::GetCurvaConstante());
    EXPECT_EQ(red.GetNumGrupos(), 0);
}

TEST_F(ControladoraPrueba, CarpetaDelProgramaEsLaPrimera) {
    // The working directory belongs to the whole process, so it is put back at the end. The check
    // in between is an EXPECT, which lets the restoring line run even when it fails.
    const std::filesystem::path antes = std::filesystem::current_path();
    const std::string carpeta = controladora.GetCarpetaPrograma();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    EXPECT_EQ(TControladora::GetInstance().GetCarpetaPrograma(), carpeta);
    std::filesystem::current_path(antes);
}

TEST_F(ControladoraPrueba, RugosidadDeRehabilitacionEsLaDelPVC) {
    // The 1 differs from the 0.0015 expected below, so a value left over from before NuevaRed
    // cannot pass.
    TResiliencia::GetInstance().SetRugosidadRehabilitacion(1);
    TControlVariable::GetInstance().SetUnidad("TUBO", "RUGOSIDAD", "Milimetros");
    controladora.NuevaRed();
    EXPECT_DOUBLE_EQ(controladora.GetRugosidadRehabilitacion(), 0.0015);
    EXPECT_DOUBLE_EQ(controladora.GetRugosidadRehabilitacion(), controladora.GetRugosidadMaterial("PVC"));
}

TEST_F(ControladoraPrueba, CalculadoraYEcuacionDelRegistro) {
    std::string nombre;
    controladora.SetCalculator("GAUSS");
    controladora.GetNombreCalculadora(nombre);
    EXPECT_EQ(nombre, "GAUSS");
    controladora.SetEcuacionFriccion("HAZEN-WILLIAMS");
    EXPECT_EQ(TControlCalculoHidraulico::GetInstance().GetEcuacion().GetID(), "HAZEN-WILLIAMS");
    // Any error text passes here; only the mark for "nothing was raised" fails.
    EXPECT_NE(Mensaje([&] { controladora.SetCalculator("NINGUNA"); }), "(sin error)");
}

// ---- Validation ---------------------------------------------------------------------------

struct CasoValidacion {
    // Becomes the suffix of the test name, so it must be unique and hold only letters and digits.
    const char* nombre;
    // A plain function pointer: the lambdas in the table cannot capture and get the network as
    // their argument.
    void (*preparar)(TControlRed&);
    const char* mensaje;
};

// E1, N1 and N2 in a line, joined by T1 and T2. It passes validation as it stands, so each case
// built on it fails only by what it changes afterwards.
void DosNodosConTubos(TControlRed& c) {
    c.AddEmbalse("E1", 0, 0, 0, 50);
    c.AddNodo("N1", 10, 0, 0, 0);
    c.AddNodo("N2", 20, 0, 0, 0);
    c.AddTubo("T1", "E1", "N1", 0.2, 100, 0.0001, 0);
    c.AddTubo("T2", "N1", "N2", 0.2, 100, 0.0001, 0);
}

const char* const kDesconectada =
    "Error en el cálculo. Hay dos posibles razones:\n1. Hay uniones sin Tubos.\n2. Hay uniones con todos sus tubos "
    "cerrados";

// The connectivity check runs in every case and is raised before the message held.
const CasoValidacion kCasosValidacion[] = {
    {"SinFuentes", [](TControlRed& c) { c.AddNodo("N1", 0, 0, 0, 0); }, kDesconectada},
    {"UnEmbalseSolo", [](TControlRed& c) { c.AddEmbalse("E1", 0, 0, 0, 50); },
     "El número de Uniones debe ser mayor o igual a 2"},
    {"Longitud",
     [](TControlRed& c) {
         DosNodosConTubos(c);
         // Same value order as the end of AddTubo: only the second value, the length, goes from
         // 100 to 0.
         c.GetRed().GetTubo("T2")->SetValores(0.2, 0, 0.0001, 0);
     },
     "La longitud del tubo T2 debe ser mayor que Cero"},
    {"UltimaFallaDelTubo",
     [](TControlRed& c) {
         DosNodosConTubos(c);
         // T1 breaks diameter, length and roughness at once and T2 only length. The roughness
         // message of T1 is expected, so the last failed check of a pipe wins, and a later pipe
         // does not replace it.
         c.GetRed().GetTubo("T1")->SetValores(0, 0, 0, 0);
         c.GetRed().GetTubo("T2")->SetValores(0.2, 0, 0.0001, 0);
     },
     "La rugosidad del tubo T1 debe ser mayor que Cero"},
    {"AlfaDeVPG",
     [](TControlRed& c) {
         DosNodosConTubos(c);
         // V1 lies beside T2 with ordinary values, so the zero ALPHA set next is the only thing
         // wrong.
         c.AddValvulaTubo("VPG", "V1", "N1", "N2", 0.2, 100, 0.0001, 0);
         c.SetValorVariable("VPG", "ALPHA", "V1", 0);
     },
     "El coeficiente alfa de la válvula V1 debe ser mayor que Cero"},
};

class ValidacionPrueba : public ControladoraPrueba, public ::testing::WithParamInterface<CasoValidacion> {};

TEST_P(ValidacionPrueba, MensajeEnOrdenDeComprobacion) {
    GetParam().preparar(red);
    EXPECT_EQ(Mensaje([&] { controladora.ValidarRed(); }), GetParam().mensaje);
}

INSTANTIATE_TEST_SUITE_P(Casos, ValidacionPrueba, ::testing::ValuesIn(kCasosValidacion),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ControladoraPrueba, RedValidaDaVerdadero) {
    DosNodosConTubos(red);
    // The counterpart of the failing cases: the base network they alter is accepted unaltered.
    EXPECT_TRUE(controladora.ValidarRed());
}

TEST_F(ControladoraPrueba, NodoSinTubosEsDesconexionAntesQueSuMensaje) {
    DosNodosConTubos(red);
    red.AddNodo("N3", 30, 0, 0, 0);
    // T3 doubles T2 and leaves N3 without a pipe. The network then has four nodes and three pipes,
    // as a connected tree would, so counting alone cannot find the gap.
    red.AddTubo("T3", "N1", "N2", 0.2, 100, 0.0001, 0);
    // Caught by type instead of through Mensaje, because the junction list is read from the
    // exception. FAIL is reached only if nothing is thrown.
    try {
        controladora.ValidarRed();
        FAIL() << "sin error";
    } catch (const TNodosDesconectadosException& e) {
        EXPECT_EQ(e.GetUniones(), std::vector<std::string>{"N3"});
        EXPECT_EQ(std::string(e.what()), kDesconectada);
    }
}

}  // namespace
