// The design operations the GUI controller adds to the application controller's: the
// calculator by the design form's number and the design tree drawn on the map.
#include "tests/interfaz/ControlGUIPrueba.h"

#include "logica/diseno/ControlDiseno.h"

namespace {

class ControlGUIArbol : public ControlGUIPrueba {
protected:
    ControlGUIArbol() { TControlDiseno::GetInstance().Reiniciar(); }
    ~ControlGUIArbol() override { TControlDiseno::GetInstance().Reiniciar(); }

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
    RedMalla();
    gui.DibujarRed();
    const std::size_t antes = gui.GetSeriesMapa().tubos->Segmentos().size();
    for (bool conEmisores : {false, true}) {
        gui.DibujarArbol(conEmisores);
        EXPECT_EQ(NumeroTubos(), 4) << "a tree of five nodes keeps four pipes";
    }
    EXPECT_LT(gui.GetSeriesMapa().tubos->Segmentos().size(), antes) << "the map shows the tree";
}

TEST_F(ControlGUIArbol, TreeRefusesPumpsAndChangesNothing) {
    RedMalla(true);
    EXPECT_EQ(Mensaje([&] { gui.DibujarArbol(false); }), TControlDiseno::kMensajeBombas);
    EXPECT_EQ(NumeroTubos(), 5) << "the pump is no simple pipe";
}

}  // namespace
