/*
 * Tests the design of a new pipe laid beside an existing one so that together they carry a larger
 * demand. The window tests press the example and calculate buttons and read four result fields:
 * diameter, new flow, old flow and final head. Refused data must leave those fields as they were.
 * The last test compares the text-based CalcularDisenoParalelo with DisenarParalelo fed directly
 * in SI units.
 */
#include "PruebaVentanas.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "vururedu/HydraulicUtils.h"
#include "vururedu/NumericUtils.h"
#include "vururedu/ventanas/DisenoParalelo.h"
#include "vururedu/ventanas/FORProg13DisParalelo.h"

using namespace vururedu;

namespace {

// Resultados() reads the fields in this order, and the lists of expected values rely on it.
const char* const kResultados[] = {"txtResultadoDiametro", "txtResultadoQnueva", "txtResultadoQvieja",
                                   "txtResultadoCabezaFinal"};

class Prog13 : public PruebaVentanas {
protected:
    // A child of a window that is not shown reports itself as not visible, so without show() the
    // check that speNumTuberias is hidden would pass for any control.
    Prog13() { ventana.show(); }

    std::vector<std::string> Resultados() {
        std::vector<std::string> r;
        for (const char* e : kResultados) r.push_back(Texto(ventana, e));
        return r;
    }

    // Members are built in order of declaration and destroyed in reverse, so carpeta_ is in place
    // before the window is built and outlives it.
    TCarpetaActualTemporal carpeta_;
    TFORProg13DisParalelo ventana{servicios, nullptr};
};

TEST_F(Prog13, Example57NewDiameterAndTheSplitOfTheDemand) {
    EXPECT_EQ(ventana.windowTitle(), "Diseño: Tuberías en Paralelo");
    EXPECT_EQ(ventana.Paginas().currentIndex(), 0);
    Pulsar(ventana, "btnEjemplo");
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbFluido").currentText(), "Agua a 15ºC");
    EXPECT_EQ(Control<QSpinBox>(ventana, "speNumTuberias").value(), 2);
    EXPECT_FALSE(Control<QSpinBox>(ventana, "speNumTuberias").isVisible());
    Pulsar(ventana, "btnCalcular");
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Resultados(), (std::vector<std::string>{"250", "93.34", "130.9", "0.5805"}));
    EXPECT_EQ(ventana.Paginas().currentIndex(), 1);
    EXPECT_EQ(ventana.Paginas().tabText(1), "Tuberías");
    // The tolerance is what rounding can add: 93.34 has two decimals and 130.9 only one, whose
    // half unit is 0.05. Here the sum is 224.24, off by 0.04.
    EXPECT_NEAR(Numero(ventana, "txtResultadoQnueva") + Numero(ventana, "txtResultadoQvieja"), 224.2, 0.01 + 0.05);
    GuardarPaginasDe(ventana, "vururedu_prog13_diseno_paralelo");
}

// Each refusal under "Error al leer los datos: ", with the results left as they were.
TEST_F(Prog13, RefusedDataKeepTheResults) {
    Pulsar(ventana, "btnEjemplo");
    Pulsar(ventana, "btnCalcular");
    // Results of a good calculation, kept as the reference for each refusal below.
    const std::vector<std::string> antes = Resultados();
    struct Caso {
        const char* edit;
        const char* texto;
        std::string error;
    };
    // A zero flow or diameter is refused, while roughness and coefficients are refused only when
    // negative. The arrival head of 2.7 equals the total head, which shows that equality is
    // refused too.
    const Caso casos[] = {
        {"txtCaudalActual", "0", "Error: El caudal actual debe ser mayor a 0"},
        {"txtCaudalDemandado", "-1", "Error: El caudal demandado debe ser mayor a 0"},
        {"txtDiametroExistente", "x", "Diàmetro del tubo existente" + ErrorConversion("x")},
        {"txtDiametroExistente", "0", "Error: El diámetro de la tubería existente debe ser mayor a 0"},
        {"txtCabezaLlegada", "2.7", "Error: La altura total debe ser mayor a la altura de llegada"},
        {"txtKsNueva", "-1E-6", "Error: La rugosidad de la tubería nueva debe ser mayor o igual a 0"},
        {"txtKmExistente", "-1",
         "Error: El coeficiente de pérdidas menores de la tubería existente debe ser mayor o igual a 0"},
        {"txtKmNueva", "", "Coeficiente de pèrdidas menores del tubo nuevo" + ErrorConversion("")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.edit);
        // Restores the input fields after the previous case. It must not clear the results either,
        // or the comparison with antes would fail.
        Pulsar(ventana, "btnEjemplo");
        Escribir(ventana, c.edit, c.texto);
        mensajes.Limpiar();
        Pulsar(ventana, "btnCalcular");
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error al leer los datos: " + c.error});
        EXPECT_EQ(Resultados(), antes);
    }
}

TEST_F(Prog13, ZeroRoughnessAndCoefficientsPass) {
    Pulsar(ventana, "btnEjemplo");
    for (const char* edit : {"txtKsNueva", "txtKsExistente", "txtKmNueva", "txtKmExistente"}) Escribir(ventana, edit, "0");
    Pulsar(ventana, "btnCalcular");
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_NEAR(Numero(ventana, "txtResultadoQnueva") + Numero(ventana, "txtResultadoQvieja"), 224.2, 0.06);
}

TEST_F(Prog13, AnEmptyListIsRefused) {
    Pulsar(ventana, "btnEjemplo");
    Pulsar(ventana.PaginaDiametros(), "rdbtnDiamUsuario");
    Pulsar(ventana, "btnCalcular");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Debe haber al menos un diámetro"});
    // Nothing has been calculated before in this test, so the field is still blank after the
    // refusal.
    EXPECT_EQ(Texto(ventana, "txtResultadoDiametro"), "");
}

// Heads reach the design in metres of the fluid: unchanged for a density of 1000 kg/m3,
// divided by the density ratio for another fluid.
TEST(DisenoParalelo, HeadsInMetresOfTheFluidItself) {
    // DisenarParalelo is called directly and works in SI units, so the list is converted here; the
    // callable below hands over the millimetre values with their unit instead.
    const EstructuraVector lista = ConvertirVectorASI(CargarDiametrosPrograma(), "Milímetros");
    auto programa = [] { return TListaDiametros{"Milímetros", CargarDiametrosPrograma()}; };
    for (const double rho : {1000.0, 999.1}) {
        SCOPED_TRACE(rho);
        const std::string densidad = FormatearReal(rho);
        // In the roughness pair the new pipe comes first: 1.5E-6 is ksNueva and 1.5E-4 is
        // ksExistente below.
        const TPeticionDisenoParalelo p{{"2.7", "Metros de agua"}, {"0.5", "Metros de agua"},
                                        {densidad, "Kilogramo/metro^3"}, {"1.14E-3", "Pascal por segundo"},
                                        {"224.2", "Litros por segundo"}, {"138.5", "Litros por segundo"},
                                        {"150", "Metros"}, {"150", "Metros"}, {"1.5E-6", "Metros"},
                                        {"1.5E-4", "Metros"}, {"300", "Milímetros"}, {"3.3", ""}, {"3.3", ""}};
        TDatosDisenoParalelo d;
        // Pressure of one metre of water divided by the weight of a cubic metre of the fluid. For
        // 999.1 it is about 1.0009, so 2.7 becomes roughly 2.7024.
        const double escala = ConvertirASI("Metros de agua", 1) / (9.806 * rho);
        d.H1 = 2.7 * escala;
        d.H2 = 0.5 * escala;
        // Litres per second turned into m3/s by hand: 224.2 gives 0.2242 and 138.5 gives 0.1385.
        d.caudalTotal = 0.2242;
        d.caudalExistente = 0.1385;
        d.rho = rho;
        d.mu = 1.14e-3;
        d.tolerancia = 1e-5;
        d.Dexistente = 0.3;
        d.Lexistente = d.Lnueva = 150;
        d.ksExistente = 1.5e-4;
        d.ksNueva = 1.5e-6;
        d.KmExistente = d.KmNueva = 3.3;
        const TResultadoDisenoParalelo r = DisenarParalelo(d, lista);
        // The last text returned is the final head. Both sides are compared as formatted text, so
        // differences beyond the digits shown do not count.
        EXPECT_EQ(CalcularDisenoParalelo(p, programa).back(), Formatear4(r.H2));
        if (rho == 1000.0) {
            EXPECT_NEAR(escala, 1, 1e-3);
        }
    }
}

}  // namespace
