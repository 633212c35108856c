/*
 * Tests the window that finds the flow of each pipe in parallel under a given head. The example
 * supplies the data, single fields or cells are then changed, and the flows, error box and page
 * are checked. Refused general data leave page 0 showing and a refused pipe turns to page 1.
 */
#include "PruebaVentanas.h"
#include "vururedu/ventanas/FORProg11CompParalelo.h"

using namespace vururedu;

namespace {

using Prog11 = PruebaTuberias<TFORProg11CompParalelo>;

TEST_F(Prog11, Example55FlowsOfTwoPipesInParallel) {
    EXPECT_EQ(ventana.windowTitle(), "Comprobación de Diseño: Tuberías en Paralelo");
    Ejemplo();
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbFluido").currentText(), "Agua a 20ºC");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Pagina(), 2);
    EXPECT_EQ(Caudales(), (std::vector<std::string>{"100.6", "259.3"}));
    GuardarPaginas("vururedu_prog11_comprobacion_paralelo");
}

TEST_F(Prog11, SmoothPipesAreAccepted) {
    Ejemplo();
    FijarCelda(2, 3, "0");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    // Parallel pipes share the same head but not their flow, so smoothing pipe 2 leaves pipe 1 at
    // 100.6 and raises only the flow of pipe 2.
    EXPECT_EQ(Caudales()[0], "100.6");
    EXPECT_GT(LeerReal(Caudales()[1]), 259.3);
}

TEST_F(Prog11, RefusalsGoToTheErrorBox) {
    Ejemplo();
    // "Otro" comes first, because the density and viscosity are then typed by hand.
    Elegir(ventana, "cmbFluido", "Otro");
    Escribir(ventana, "txtDensidad", "998.2");
    Escribir(ventana, "txtViscosidad", "0");
    Calcular();
    EXPECT_EQ(mensajes.Errores(),
              std::vector<std::string>{"Error al leero los datos: Viscosidad\nError: La viscosidad debe ser mayor a 0"});
    // The viscosity is mended before the head is spoiled, so that the single error expected next
    // is the one about the head.
    Escribir(ventana, "txtViscosidad", "0.001005");
    Escribir(ventana, "txtH1", "0");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error al leero los datos: Altura total\nError: La cabeza "
                                                           "total debe ser mayor a la cabeza de llegada"});
    EXPECT_EQ(Pagina(), 0);

    // A valid head again lets the calculation get past the general data to the pipes, where the
    // zero diameter is met.
    Escribir(ventana, "txtH1", "26.4");
    FijarCelda(2, 2, "0");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error en la tubería 2\nEl diámetro debe ser mayor a 0"});
    EXPECT_EQ(Pagina(), 1);
}

}  // namespace
