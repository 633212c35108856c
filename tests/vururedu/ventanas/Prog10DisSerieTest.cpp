/*
 * Tests the window that chooses the diameters of pipes in series from a list of available ones.
 * Each test loads the example, changes some data, calculates and looks at the messages, the page
 * left in front and the results. Refused general data or an empty diameter list leave page 0
 * showing, and a refused pipe turns to page 1. The example also brings up a help button that opens
 * a separate window with the head calculation.
 */
#include <QDir>
#include <QTemporaryDir>

#include "PruebaVentanas.h"
#include "vururedu/ventanas/FORProg10DisSerie.h"

using namespace vururedu;

namespace {

class Prog10 : public PruebaTuberias<TFORProg10DisSerie> {
protected:

    // Clears the messages first, so that the comparison demands exactly one error from this
    // calculation and nothing left over from an earlier step.
    void CalcularConError(const std::string& error, int pagina) {
        mensajes.Limpiar();
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{error});
        EXPECT_EQ(Pagina(), pagina);
    }

    TCarpetaActualTemporal carpeta_;
};

TEST_F(Prog10, Example53DiametersOfTheThreePipes) {
    EXPECT_EQ(ventana.windowTitle(), "Diseño: Tuberías en Serie");
    EXPECT_FALSE(Control<QToolButton>(ventana, "btnAyudaEjemplo").isVisible());
    Ejemplo();
    EXPECT_TRUE(Control<QToolButton>(ventana, "btnAyudaEjemplo").isVisible());
    ventana.Paginas().setCurrentIndex(1);
    EXPECT_EQ(ventana.GrillaTubos().rowCount(), 4);
    EXPECT_EQ(ventana.GrillaTubos().Celda(3, 0), "3");
    EXPECT_EQ(ventana.GrillaTubos().Celda(2, 4), "39.0");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Pagina(), 2);
    // Caudales() reads the result column of the shared fixture, which in this window holds the
    // chosen diameters.
    EXPECT_EQ(Caudales(), (std::vector<std::string>{"250", "200", "200"}));
    GuardarPaginas("vururedu_prog10_diseno_serie");

    Pulsar(ventana, "btnAyudaEjemplo");
    // The cast gives null if the last window opened is of another type, hence the ASSERT before it
    // is used.
    auto* cabeza = qobject_cast<TFORDisSerieCabezaEjemplo*>(ventanas.Ultima());
    ASSERT_NE(cabeza, nullptr);
    EXPECT_FALSE(ventanas.Mostradas().back().modal);
    EXPECT_EQ(cabeza->windowTitle(), "Cálculo cabeza. Ejemplo 5.3");
    EXPECT_EQ(cabeza->size(), QSize(281, 340));
    EXPECT_FALSE(Control<QToolButton>(ventana, "btnAyudaEjemplo").isVisible());
    GuardarPantalla(*cabeza, "vururedu_prog10_cabeza_ejemplo");
}

TEST_F(Prog10, RefusalsOfTheGeneralDataAndOfThePipes) {
    Ejemplo();
    // 300 kPa is a head of about 30.6 m of water (300000 / 9806), just above the 30 given as total
    // head.
    Escribir(ventana, "txtHt", "30");
    Escribir(ventana, "txtLlegada", "300");
    Elegir(ventana, "cmbLlegada", "Kilopascales");
    CalcularConError("Error: La cabeza total debe ser mayor a la cabeza de llegada", 0);  // after conversion

    Ejemplo();
    FijarCelda(2, 2, "");
    CalcularConError("Error resolviendo el problema\nError leyendo los datos de las tuberías: \nTuberia 2 : "
                     "Rugosidad\n" + ErrorConversion(""),
                     1);
    Ejemplo();
    // The last pipe needs a flow above 0, as nothing further down would give it any; the zero at
    // the first joint below is fine because pipe 1 still carries what the later pipes deliver.
    FijarCelda(3, 4, "0");
    CalcularConError("Error resolviendo el problema\nError en la tubería 3\nEl caudal debe ser un número mayor a 0", 1);

    Ejemplo();
    FijarCelda(1, 4, "0");  // no outflow at the first joint
    mensajes.Limpiar();
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());

    Ejemplo();
    // Switching to the user's own list leaves no diameter to choose from. The error belongs to no
    // pipe, so page 0 must stay in front.
    Pulsar(ventana.PaginaDiametros(), "rdbtnDiamUsuario");
    ventana.Paginas().setCurrentIndex(0);
    CalcularConError("Error resolviendo el problema\nDebe haber al menos un diámetro", 0);
}

TEST_F(Prog10, TwelvePipes) {
    Ejemplo();
    FijarTuberias(12);
    ventana.Paginas().setCurrentIndex(1);
    EXPECT_EQ(ventana.GrillaTubos().rowCount(), 13);
    // Pipes 4 to 12 repeat the cells of pipe 3, so that all twelve rows can be read.
    for (int i = 4; i <= 12; ++i)
        for (int c = 1; c <= 4; ++c) FijarCelda(i, c, ventana.GrillaTubos().Celda(3, c));
    // Nine more pipes add both length and outflow, and so losses, which calls for a larger total
    // head.
    Escribir(ventana, "txtHt", "150");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Caudales().size(), 12u);
}

}  // namespace
