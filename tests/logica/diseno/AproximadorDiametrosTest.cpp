// Commercial diameter sets and the moves of a pipe's diameter within the selected set.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/AproximadorDiametros.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace {

class AproximadorPrueba : public ::testing::Test {
protected:
    AproximadorPrueba() { Reiniciar(); }
    ~AproximadorPrueba() override { Reiniciar(); }
    static void Reiniciar() {
        TControlVariable::GetInstance().Restablecer();
        TDiameterAproximer::GetInstance().Reiniciar();
    }
    static std::string Mensaje(const std::function<void()>& F) {
        try {
            F();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
    TDiameterAproximer& ap = TDiameterAproximer::GetInstance();
};

TEST_F(AproximadorPrueba, ConjuntosPredeterminadosYSeleccionEnMetros) {
    EXPECT_EQ(ap.GetNombresConjuntos(), (std::vector<std::string>{"Diámetros por Defecto", "Benchmarck Hanoi",
                                                                  "Benchmarck Taichung", "Benchmarck Balerma"}));
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");
    EXPECT_EQ(ap.GetNumDiametros(), 19);
    EXPECT_DOUBLE_EQ(ap.GetDiametroMinimo(), 0.05);
    EXPECT_DOUBLE_EQ(ap.GetDiametroMaximo(), 1.8);
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("TUBO", "DIAMETRO"), "Milimetros");

    ap.SetConjuntoDiametros("benchmarck HANOI");
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("TUBO", "DIAMETRO"), "Pulgadas");
    EXPECT_NEAR(ap.GetDiametroMinimo(), 0.3048, 1e-12);
    EXPECT_NEAR(ap.GetDiametroMaximo(), 1.016, 1e-12);
    EXPECT_EQ(ap.GetConjunto("Benchmarck Hanoi").GetDiametro(0), 12);
}

TEST_F(AproximadorPrueba, DiametroAnteriorYSiguiente) {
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
    EXPECT_NEAR(tubo.GetArea(), 0.0176714586764, 1e-12);
}

TEST_F(AproximadorPrueba, ConjuntosPropiosYErrores) {
    ap.AddConjuntoDiametros("Mio", "Metros", {0.1, 0.3});
    ap.AddConjuntoDiametros("MIO", "Metros", {9});
    EXPECT_EQ(ap.GetConjunto("mio").GetNumDiametros(), 2);
    EXPECT_EQ(Mensaje([&] { ap.GetConjunto("mio").GetDiametro(2); }),
              "No hay 3 diámetros comerciales en el conjunto Mio");
    EXPECT_EQ(Mensaje([&] { ap.GetConjunto("mio").GetDiametro(-1); }),
              "El índice de diámetro comercial debe ser mayor a 0");
    EXPECT_EQ(Mensaje([&] { ap.SetConjuntoDiametros("Otro"); }), "El conjunto de diámetros Otro no existe");
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");

    ap.AddConjuntoDiametros("Raro", "Kilometros", {1});
    EXPECT_EQ(Mensaje([&] { ap.SetConjuntoDiametros("Raro"); }),
              "La unidad Kilometros NO es valida para la variable DIAMETRO");
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");

    ap.BorrarConjunto("DIÁMETROS POR DEFECTO");
    EXPECT_FALSE(ap.ExisteConjunto("Diámetros por Defecto"));
    ap.SetDiametrosPorDefecto();
    EXPECT_EQ(ap.GetNombresConjuntos().back(), "Benchmarck Balerma");
    EXPECT_EQ(ap.GetNombreConjuntoActual(), "Diámetros por Defecto");
}

}  // namespace
