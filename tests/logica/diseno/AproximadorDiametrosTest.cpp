// Commercial diameter sets and the moves of a pipe's diameter within the selected set.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/EspacioBusqueda.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

class AproximadorPrueba : public ::testing::Test {
protected:
    // The singletons keep units, diameter sets and random state between tests, so they are
    // returned to their initial state both before and after each one.
    AproximadorPrueba() { Reiniciar(); }
    ~AproximadorPrueba() override { Reiniciar(); }
    static void Reiniciar() {
        TControlVariable::GetInstance().Restablecer();
        TDiameterAproximer::GetInstance().Reiniciar();
        TAleatorio::GetInstance().SetSemilla(TAleatorio::kSemillaInicial);
    }
    // One pipe per diameter, T1, T2, ... in the network's pipe list; the approximator works on them.
    TRed& RedConDiametros(const std::vector<double>& Diametros) {
        red.AddNodoDatos("N1", 0, 0, 0, 0);
        red.AddNodoDatos("N2", 1, 0, 0, 0);
        // All the pipes join the same two nodes, because only their diameters matter here. The
        // names follow the order of the list, so the expected values can be compared by position.
        for (std::size_t i = 0; i < Diametros.size(); ++i)
            red.AddTubo("T" + std::to_string(i + 1), "N1", "N2", Diametros[i], 10, 0, 0);
        ap.SetRed(red);
        return red;
    }
    std::vector<double> Diametros() const {
        std::vector<double> d;
        // The network numbers its pipes from 1, while the returned vector starts at 0.
        for (int i = 1; i <= red.GetListaTubos().Count(); ++i) d.push_back(red.GetTuboPorIndice(i)->GetDiametro());
        return d;
    }
    TRed red{"R", TListaOrdenadaFabrica::GetInstance()};
    TDiameterAproximer& ap = TDiameterAproximer::GetInstance();
};

TEST_F(AproximadorPrueba, ConjuntosPredeterminadosYSeleccionEnMetros) {
    EXPECT_EQ(ap.GetNombresConjuntos(), (std::vector<std::string>{"Diámetros por Defecto", "Benchmarck Hanoi",
                                                                  "Benchmarck Taichung", "Benchmarck Balerma"}));
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");
    EXPECT_EQ(ap.GetNumDiametros(), 19);
    EXPECT_DOUBLE_EQ(ap.GetDiametroMinimo(), 0.05);
    EXPECT_DOUBLE_EQ(ap.GetDiametroMaximo(), 1.8);
    // Selected on creation, the default set leaves the unit diameters are shown and saved in.
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("TUBO", "DIAMETRO"), "Metros");
    TControlVariable::GetInstance().SetUnidad("TUBO", "DIAMETRO", "Centimetros");
    ap.Reiniciar();
    // Resetting selects the default set again but must not undo the user's unit. The minimum stays
    // at 0.05 because the approximator works in metres whatever unit is shown.
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("TUBO", "DIAMETRO"), "Centimetros");
    EXPECT_DOUBLE_EQ(ap.GetDiametroMinimo(), 0.05);

    // Names are found without regard to case. Choosing a set explicitly does change the shown
    // unit, here to inches, while the limits are converted: 12 * 0.0254 = 0.3048 and 40 * 0.0254 =
    // 1.016. The stored set keeps the original 12.
    ap.SetConjuntoDiametros("benchmarck HANOI");
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("TUBO", "DIAMETRO"), "Pulgadas");
    EXPECT_NEAR(ap.GetDiametroMinimo(), 0.3048, 1e-12);
    EXPECT_NEAR(ap.GetDiametroMaximo(), 1.016, 1e-12);
    EXPECT_EQ(ap.GetConjunto("Benchmarck Hanoi").GetDiametro(0), 12);
}

TEST_F(AproximadorPrueba, DiametroAnteriorYSiguiente) {
    // At the largest diameter the next one is itself. Values outside the set go to the nearest end
    // in both directions, so 0.03 gives 0.05 twice and 2.5 gives 1.8 twice. A value between two
    // diameters, 0.175, takes those on either side.
    const struct {
        double d, anterior, siguiente;
    } casos[] = {
        {0.2, 0.15, 0.25}, {1.8, 1.5, 1.8}, {0.03, 0.05, 0.05}, {2.5, 1.8, 1.8}, {0.175, 0.15, 0.2},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(ap.GetDiametroAnterior(c.d), c.anterior) << c.d;
        EXPECT_DOUBLE_EQ(ap.GetDiametroSiguiente(c.d), c.siguiente) << c.d;
    }
    EXPECT_EQ(ap.GetIndiceDiametro(0.05), 0);
    EXPECT_FALSE(ap.EsComercial(0.175));
}

TEST_F(AproximadorPrueba, AumentarYDisminuirElDiametroDeUnTubo) {
    TRed red("R", TListaOrdenadaFabrica::GetInstance());
    red.AddNodoDatos("N1", 0, 0, 0, 0);
    red.AddNodoDatos("N2", 1, 0, 0, 0);
    red.AddTubo("T1", "N1", "N2", 0.2, 10, 0, 0);
    TTubo& tubo = *red.GetTubo("T1");
    ap.AumentarDiametro(tubo);
    EXPECT_DOUBLE_EQ(tubo.GetDiametro(), 0.25);
    ap.DisminuirDiametro(tubo);
    ap.DisminuirDiametro(tubo);
    EXPECT_DOUBLE_EQ(tubo.GetDiametro(), 0.15);
    // The area must follow the diameter: pi * 0.15 * 0.15 / 4 is about 0.01767. A change that left
    // the old area would spoil the flow calculations.
    EXPECT_NEAR(tubo.GetArea(), 0.0176714586764, 1e-12);
}

TEST_F(AproximadorPrueba, ConjuntosPropiosYErrores) {
    ap.AddConjuntoDiametros("Mio", "Metros", {0.1, 0.3});
    ap.AddConjuntoDiametros("MIO", "Metros", {9});
    // The second set has the same name in other letter case and is ignored, so the two diameters
    // of the first remain.
    EXPECT_EQ(ap.GetConjunto("mio").GetNumDiametros(), 2);
    EXPECT_EQ(Mensaje([&] { ap.GetConjunto("mio").GetDiametro(2); }),
              "No hay 3 diámetros comerciales en el conjunto Mio");
    EXPECT_EQ(Mensaje([&] { ap.GetConjunto("mio").GetDiametro(-1); }),
              "El índice de diámetro comercial debe ser mayor a 0");
    EXPECT_EQ(Mensaje([&] { ap.SetConjuntoDiametros("Otro"); }), "El conjunto de diámetros Otro no existe");
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");

    ap.AddConjuntoDiametros("Raro", "Kilometros", {1});
    // A set with an unsuitable unit can be added, and the error comes when it is selected. The
    // failed selection must leave the earlier set in force, as with a name that does not exist.
    EXPECT_EQ(Mensaje([&] { ap.SetConjuntoDiametros("Raro"); }),
              "La unidad Kilometros NO es valida para la variable DIAMETRO");
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");

    // The capital accented letter must match its small form, so comparing only plain letters
    // without case would not be enough.
    ap.BorrarConjunto("DIÁMETROS POR DEFECTO");
    EXPECT_FALSE(ap.ExisteConjunto("Diámetros por Defecto"));
    ap.SetDiametrosPorDefecto();
    // Mio and Raro were added last, so a list that ends in Balerma again shows that restoring the
    // defaults rebuilt it.
    EXPECT_EQ(ap.GetNombresConjuntos().back(), "Benchmarck Balerma");
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");
}

TEST_F(AproximadorPrueba, TodosLosTubosDeLaRed) {
    // The diameters cover a midpoint, a commercial value, one below the set, one above it and one
    // near its lower neighbour. Moving to the next or previous shifts 0.2 as well, to 0.25 or
    // 0.15, while the nearest leaves it. The exponent decides for 0.175: 1 gives 0.15 and 0.5
    // gives 0.2, which fits comparing square roots, 0.418 against a midpoint of 0.417.
    const std::vector<double> inicial{0.175, 0.2, 0.03, 1.9, 0.16};
    const struct {
        const char* caso;
        std::function<void()> aplicar;
        std::vector<double> esperado;
    } casos[] = {
        {"siguiente", [&] { ap.AproximarTodosAlSiguiente(); }, {0.2, 0.25, 0.05, 1.8, 0.2}},
        {"anterior", [&] { ap.AproximarTodosAlAnterior(); }, {0.15, 0.15, 0.05, 1.8, 0.15}},
        {"minimo", [&] { ap.AsignarDiametroMinimo(); }, {0.05, 0.05, 0.05, 0.05, 0.05}},
        {"cercano", [&] { ap.AproximarAlMasCercano(); }, {0.15, 0.2, 0.05, 1.8, 0.15}},
        {"potencia 1", [&] { ap.AproximarPotencial(1); }, {0.15, 0.2, 0.05, 1.8, 0.15}},
        {"potencia 0", [&] { ap.AproximarPotencial(0); }, {0.15, 0.2, 0.05, 1.8, 0.15}},
        {"potencia 0.5", [&] { ap.AproximarPotencial(0.5); }, {0.2, 0.2, 0.05, 1.8, 0.15}},
    };
    RedConDiametros(inicial);
    for (const auto& c : casos) {
        // Each move overwrites the pipes, so the initial diameters are put back before the next
        // case.
        for (std::size_t i = 0; i < inicial.size(); ++i)
            red.GetTuboPorIndice(static_cast<int>(i) + 1)->SetDiametro(inicial[i]);
        c.aplicar();
        const std::vector<double> d = Diametros();
        for (std::size_t i = 0; i < d.size(); ++i) EXPECT_DOUBLE_EQ(d[i], c.esperado[i]) << c.caso << " T" << i + 1;
    }
    EXPECT_FALSE(ap.EsDiametroMinimo(*red.GetTubo("T1")));
    ap.AsignarDiametroMinimo();
    EXPECT_TRUE(ap.EsDiametroMinimo(*red.GetTubo("T1")));
}

TEST_F(AproximadorPrueba, DesplazadoVecinoYAleatorio) {
    const struct {
        int desplazamiento;
        // A shift counts places in the set and stops at the ends: five back from 0.1 gives 0.05,
        // and five on from index 16 gives 1.8. A value that is not commercial behaves as if at
        // index -1, so one place on from 0.175 is index 0, or 0.05.
        double d, esperado;
    } desplazados[] = {{2, 0.2, 0.3}, {-1, 0.2, 0.15}, {-5, 0.1, 0.05}, {5, ap.GetDiametro(16), 1.8}, {1, 0.175, 0.05}};
    for (const auto& c : desplazados)
        EXPECT_DOUBLE_EQ(ap.GetDiametroDesplazado(c.desplazamiento, c.d), c.esperado) << c.d << " " << c.desplazamiento;

    EXPECT_DOUBLE_EQ(ap.GetDiametroVecino(0.05), 0.075);
    EXPECT_DOUBLE_EQ(ap.GetDiametroVecino(0.175), 0.075);
    EXPECT_DOUBLE_EQ(ap.GetDiametroVecino(1.8), 1.5);
    // Inside the set the neighbour is drawn at random, so repeated calls must give one of the two
    // sides and not the diameter itself.
    for (int i = 0; i < 20; ++i) {
        const double v = ap.GetDiametroVecino(0.2);
        EXPECT_TRUE(v == 0.15 || v == 0.25) << v;
    }
    RedConDiametros({0.2, 1.8});
    // The pipe index starts at 0 here, unlike GetTuboPorIndice. Index 1 is T2 with 1.8, whose only
    // neighbour is 1.5.
    EXPECT_DOUBLE_EQ(ap.GetDiametroVecinoTubo(1), 1.5);

    TAleatorio::GetInstance().SetSemilla(7);
    const double u = TAleatorio::GetInstance().Uniforme();
    TAleatorio::GetInstance().SetSemilla(7);
    // Seeding twice with 7 makes the call use the same draw as u. The index is u * 18 rounded to
    // the nearest, so the first and last of the 19 diameters have half the chance of the others.
    EXPECT_DOUBLE_EQ(ap.GetDiametroAleatorio(), ap.GetDiametro(static_cast<int>(std::nearbyint(u * 18))));

    ap.AddConjuntoDiametros("Uno", "Metros", {0.3});
    ap.SetConjuntoDiametros("Uno");
    // A set of one diameter has no neighbour to give, and the call fails an assertion. Only the
    // start of the text is compared. The random choice still works, as its index can only be 0.
    EXPECT_TRUE(Mensaje([&] { ap.GetDiametroVecino(0.3); }).starts_with("Assertion failure ("));
    EXPECT_DOUBLE_EQ(ap.GetDiametroAleatorio(), 0.3);
}

TEST_F(AproximadorPrueba, UniformeEnElIntervaloYReproducible) {
    TAleatorio& azar = TAleatorio::GetInstance();
    azar.SetSemilla(3);
    std::vector<double> primera;
    for (int i = 0; i < 1000; ++i) {
        primera.push_back(azar.Uniforme());
        EXPECT_GE(primera.back(), 0);
        EXPECT_LT(primera.back(), 1);
    }
    azar.SetSemilla(3);
    // The comparison is exact: the same seed must repeat the same sequence bit by bit, or seeded
    // runs could not be reproduced.
    for (double v : primera) EXPECT_EQ(azar.Uniforme(), v);
}

TEST_F(AproximadorPrueba, EspacioDeBusqueda) {
    RedConDiametros({0.05, 0.2, 0.175, 1.8});
    TEspacioBusqueda& espacio = TEspacioBusqueda::GetInstance();
    // The dimensions are pipes by diameters and are set before the space is filled, to match the
    // four pipes and the 19 diameters of the default set.
    espacio.SetDimensiones(4, 19);
    ap.CrearEspacioBusqueda(1);
    const auto permitidos = [&](int i) {
        std::vector<int> indices;
        const std::vector<bool>& fila = espacio.GetFila(i);
        for (std::size_t j = 0; j < fila.size(); ++j)
            if (fila[j]) indices.push_back(static_cast<int>(j));
        return indices;
    };
    EXPECT_EQ(permitidos(0), (std::vector<int>{0, 1}));
    // Pipe 1 has 0.2, index 4, so a reach of one allows 3, 4 and 5. Rows at either end of the set
    // are cut at its limits. The 0.175 of pipe 2 counts from index -1, which leaves only 0, and a
    // reach of 3 later allows 0 to 2.
    EXPECT_EQ(permitidos(1), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(permitidos(2), (std::vector<int>{0}));
    EXPECT_EQ(permitidos(3), (std::vector<int>{17, 18}));
    ap.RestringirTubo(2, 3);
    EXPECT_EQ(permitidos(2), (std::vector<int>{0, 1, 2}));
    ap.ReiniciarEspacioBusqueda();
    EXPECT_EQ(permitidos(1).size(), 19u);
}

TEST_F(AproximadorPrueba, ConjuntoDesordenadoSeOrdenaAlSeleccionarlo) {
    ap.AddConjuntoDiametros("Desordenado", "Milimetros", {300, 100, 200});
    ap.SetConjuntoDiametros("Desordenado");
    // The working list is sorted and in metres, which the searches for the next and previous
    // diameter depend on. The stored set keeps its own order and unit, so it can be shown as it
    // was entered.
    EXPECT_EQ(ap.GetDiametros(), (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_DOUBLE_EQ(ap.GetDiametroSiguiente(0.15), 0.2);
    EXPECT_DOUBLE_EQ(ap.GetDiametroAnterior(0.15), 0.1);
    EXPECT_EQ(ap.GetDiametrosConjunto("desordenado"), (std::vector<double>{300, 100, 200}));
    EXPECT_EQ(ap.GetUnidadConjunto("Desordenado"), "Milimetros");
}

}  // namespace
