// The run messages of the main window.
#include <gtest/gtest.h>

#include "interfaz/principal/MensajesCalculo.h"

TEST(MensajesCalculo, Estable) {
    // The time is printed without decimals, so 12.4 becomes "12 ms".
    EXPECT_EQ(MensajeCalculoEstable(7, 12.4, "", {}), "CALCULO EXITOSO\nIteraciones = 7\nTiempo de Cálculo = 12 ms");
    // Zero iterations replace the whole text with the units warning: neither the 12 ms nor N1
    // appears.
    EXPECT_EQ(MensajeCalculoEstable(0, 12, "", {"N1"}), "\n\nADVERTENCIA: Verifique las unidades de las variables.");
    std::vector<std::string> doce;
    for (int i = 1; i <= 12; ++i) doce.push_back("N" + std::to_string(i));
    // Of the twelve names only the first ten are listed, so N11 and N12 are dropped; two spaces
    // follow each name, the last included.
    EXPECT_EQ(MensajeCalculoEstable(3, 0, "", doce),
              "CALCULO EXITOSO\nIteraciones = 3\nTiempo de Cálculo = 0 ms\nADVERTENCIA: Hay presiones negativas o "
              "nulas en los nodos: \nN1  N2  N3  N4  N5  N6  N7  N8  N9  N10  ");
}

TEST(MensajesCalculo, EstableSinConvergenciaNoDiceExitoso) {
    // A non-empty third argument takes the place of the success headline, and the iterations and
    // time stay below it.
    EXPECT_EQ(MensajeCalculoEstable(100, 5, "No convergió", {}),
              "No convergió\nIteraciones = 100\nTiempo de Cálculo = 5 ms");
}

TEST(MensajesCalculo, ExtendidoDesconectadosYCamino) {
    EXPECT_EQ(MensajeCalculoExtendido(25, 1500), "CALCULO EXITOSO\nNúmero de Simulaciones = 25\nTiempo de Cálculo = 1500 ms\n");
    EXPECT_EQ(MensajeCalculoExtendido(0, 3), "\n\nADVERTENCIA: Verifique las unidades de las variables.");
    EXPECT_EQ(MensajeNodosDesconectados("Nodos desconectados", "A\tB\t"), "Nodos desconectados\rUniones: \rA\tB\t");
    // The path is passed from its start and printed from its end, under its node count.
    EXPECT_EQ(MensajeCaminoMaximoCaudal({"E1", "N1", "N2"}), "Num = 3\n\nN2\nN1\nE1");
}
