// The design operations the GUI controller adds to the application controller's: the
// calculator by the design form's number and the design tree drawn on the map.
#include "tests/interfaz/ControlGUIPrueba.h"

#include "logica/diseno/ControlDiseno.h"

namespace {

class ControlGUIArbol : public ControlGUIPrueba {
protected:
    ControlGUIArbol() { TControlDiseno::GetInstance().Reiniciar(); }
    ~ControlGUIArbol() override { TControlDiseno::GetInstance().Reiniciar(); }

    // Reservoir E1 feeding the loop N1-N2-N3-N4; with a pump from E1 to N3.
    void Malla(bool ConBomba) {
        gui.AddEmbalse("E1", false, 0, 0, 50, 100);
        const char* nodos[] = {"N1", "N2", "N3", "N4"};
        const double x[] = {100, 200, 200, 100}, y[] = {0, 0, 100, 100};
        for (int i = 0; i < 4; ++i) gui.AddNodo(nodos[i], false, x[i], y[i], 10, 0.01);
        gui.AddTubo("T0", "E1", "N1", 0.3, 100, 0.0001, 0, false);
        for (int i = 0; i < 4; ++i)
            gui.AddTubo("T" + std::to_string(i + 1), nodos[i], nodos[(i + 1) % 4], 0.3, 100, 0.0001, 0, false);
        if (ConBomba) gui.AddBombaTubo("B1", "E1", "N3", 30, 25, 15, 0.005, 0.01, 0.015, 0.3, 10, 0.0001, 0);
    }
    int Tubos() { return gui.GetListaIDTubosSimples()->Count(); }
};

TEST_F(ControlGUIArbol, CalculatorByTheDesignFormsNumber) {
    for (const auto& [numero, nombre] : {std::pair{0, "EPANET"}, {1, "SPARSE_SOLVER"}, {2, "GAUSS"}, {5, "GAUSS"}}) {
        gui.SetCalculadora(numero);
        std::string elegida;
        gui.GetNombreCalculadora(elegida);
        EXPECT_EQ(elegida, nombre) << numero;
    }
}

TEST_F(ControlGUIArbol, TreeDeletesThePipesOutsideItAndRedraws) {
    Malla(false);
    gui.DibujarRed();
    const std::size_t antes = gui.GetSeriesMapa().tubos->Segmentos().size();
    for (bool conEmisores : {false, true}) {
        gui.DibujarArbol(conEmisores);
        EXPECT_EQ(Tubos(), 4) << "a tree of five nodes keeps four pipes";
    }
    EXPECT_LT(gui.GetSeriesMapa().tubos->Segmentos().size(), antes) << "the map shows the tree";
}

TEST_F(ControlGUIArbol, TreeRefusesPumpsAndChangesNothing) {
    Malla(true);
    EXPECT_EQ(Mensaje([&] { gui.DibujarArbol(false); }), TControlDiseno::kMensajeBombas);
    EXPECT_EQ(Tubos(), 5);
}

}  // namespace
