/*
 * Checks TTanque: access to its variables by name, its shapes and areas, the level balance from
 * one time step to the next, the level checks, and copying. The fixture makes a tank at elevation
 * 100, and heads are that elevation plus the water level. Tests that need flows connect pipes
 * through Balance or apply a pattern to the base flow, then call CalcularLGHSiguiente, which reads
 * the clock's current step and writes the head of the next. The series therefore have to be sized,
 * and the clock set, before that call.
 */
#include "logica/red/Tanque.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <typeinfo>

#include "logica/utilidades/GrafoException.h"
#include "tests/logica/red/RedPrueba.h"

namespace {

class TanqueTest : public RedPrueba {
protected:
    TanqueTest() : tanque(Tanque("T1", 100)) {}

    // A prism of 80 m2 with the level at 2, fed by one pipe and drained by another.
    void Balance(double entrada, double salida, int pasos) {
        // The nodes must exist before the pipes that join them to the tank. The level is set
        // before the series is sized, and step 0 keeps it, so the balance starts from a head of
        // 102.
        Nodo("A");
        Nodo("B");
        tanque->SetForma("PRISMA_PLANO");
        tanque->SetNivelIni(2);
        tanque->SetNumPasos(pasos);
        TTubo* llega = Tubo("T_IN", "A", "T1");
        TTubo* sale = Tubo("T_OUT", "B", "T1");
        llega->SetNumPasos(pasos);
        sale->SetNumPasos(pasos);
        llega->SetCaudal(0, entrada);
        sale->SetCaudal(0, -salida);  // against the arc: out of the tank
    }

    TTanque* tanque;
};

TEST_F(TanqueTest, CadaVariableSeLeeEscribeORefusaSegunSuTabla) {
    // Variables computed from others or passed on to the source. Writing one does not simply store
    // a value to be read back, so the loop leaves them out and the lines below check several by
    // hand.
    const std::set<std::string> derivadas = {"LGH", "PRESION", "DEMANDA", "VOLUMEN", "AREA"};
    double valor = 1.5;
    for (const auto& v : TTanque::GetVariables()) {
        const std::string nombre = v.Nombre;
        SCOPED_TRACE(nombre);
        const std::string refusada = "La variable " + nombre + " no está definida para TTanque";
        // Walks the tank's own variable table, so a variable added there is tested without
        // changing this loop. The value grows by 1 after each write, so a read that returns an
        // earlier variable's value fails.
        if (v.Escribir && !derivadas.contains(nombre)) {
            tanque->SetValor(nombre, valor);
            EXPECT_EQ(tanque->GetValor(nombre), valor);
            if (v.LeerEnPaso) { EXPECT_EQ(tanque->GetValorEnPaso(nombre, 0), valor); }
            valor += 1;
        }
        // A variable without a step reader has to refuse with the exact message. TRAZADOR is the
        // exception and is checked below.
        if (!v.LeerEnPaso && nombre != "TRAZADOR") {
            EXPECT_EQ(Mensaje([&] { tanque->GetValorEnPaso(nombre, 0); }), refusada);
        }
    }
    // Through the source.
    tanque->SetValor("LGH", 104);
    EXPECT_EQ(tanque->GetValor("LGH"), 104);
    // A head of 104 is 4 metres of water over the elevation of 100, and 9806 is the specific
    // weight of water in N/m3, so the pressure is 39224 Pa.
    EXPECT_DOUBLE_EQ(tanque->GetValorEnPaso("PRESION", 0), 4 * 9806.0);
    tanque->SetValor("PRESION", 7);
    EXPECT_EQ(tanque->GetPresion(), 7);
    tanque->SetValor("TRAZADOR", 0.9);
    EXPECT_EQ(tanque->GetValorEnPaso("TRAZADOR", 0), 0);  // the source's single tracer value
    tanque->SetValor("AREA", 12);
    EXPECT_EQ(tanque->GetValor("AREA"), 12);
    EXPECT_EQ(tanque->GetValor("CONCENTRACION"), 0);
    for (const char* nombre : {"VOLUMEN", "Kb", "FOO"})
        EXPECT_EQ(Mensaje([&] { tanque->SetValor(nombre, 1); }),
                  std::string("La variable ") + nombre + " no está definida para TTanque");
    EXPECT_EQ(Mensaje([&] { tanque->GetValor("LGH_Ideal2"); }),
              "La variable LGH_Ideal2 no está definida para TTanque");
}

TEST_F(TanqueTest, LasOperacionesDeGrupoSonLasDeLaUnion) {
    tanque->AplicarMultiplicacion("X", 2);
    tanque->SetValor("X", 4);
    tanque->AplicarMultiplicacion("X", 2);
    EXPECT_EQ(tanque->GetX(), 8);
    // Group operations accept the union's variables, not the tank's. NIVEL_INI is refused, and the
    // level keeps its initial 2.5.
    EXPECT_EQ(Mensaje([&] { tanque->AplicarSuma("NIVEL_INI", 1); }), "La variable NIVEL_INI no es válida para unión");
    EXPECT_EQ(tanque->GetNivelIni(), 2.5);
}

TEST_F(TanqueTest, UnTanqueNuevo) {
    // The defaults fit together: elevation 100 plus level 2.5 gives 102.5; diameter 10 gives an
    // area of 25 pi, about 78.54; times 2.5 that is the volume, and times the maximum level of 5
    // the maximum volume.
    EXPECT_EQ(tanque->GetValor("LGH"), 102.5);
    EXPECT_NEAR(tanque->GetArea(), 78.5398163, 1e-6);
    EXPECT_NEAR(tanque->GetValor("VOLUMEN"), 196.3495408, 1e-6);
    EXPECT_NEAR(tanque->GetVolumenMaximo(), 392.6990817, 1e-6);
    EXPECT_EQ(tanque->GetDiametroEquivalente(), 10);
    EXPECT_EQ(tanque->GetPatron(), "");
    TTanque completo("T2", "ENTRADA", &grafo, 3, 6, 1, 0.02);
    EXPECT_EQ(completo.GetLGH(), 3);
    EXPECT_EQ(completo.GetCaudalBase(), 0.02);
}

TEST_F(TanqueTest, FormasYAreas) {
    tanque->SetForma("PRISMA_PLANO");
    EXPECT_EQ(tanque->GetArea(), 80);
    // The equivalent diameter is that of a circle with the same area: the square root of 4 x 80 /
    // pi, about 10.09.
    EXPECT_NEAR(tanque->GetDiametroEquivalente(), std::sqrt(320 / std::numbers::pi), 1e-12);
    EXPECT_NEAR(tanque->GetDiametroEquivalente(), 10.0925, 1e-4);
    tanque->SetValor("ANCHO", 5);
    EXPECT_EQ(tanque->GetArea(), 50);
    tanque->SetValor("LARGO", 4);
    EXPECT_EQ(tanque->GetArea(), 20);
    // The value is stored though the prism ignores it: after the change to CILINDRO the area is
    // pi, that of diameter 2.
    tanque->SetValor("DIAMETRO", 2);  // not this shape's dimension
    EXPECT_EQ(tanque->GetArea(), 20);
    tanque->SetForma("CILINDRO");
    EXPECT_DOUBLE_EQ(tanque->GetArea(), std::numbers::pi);
    tanque->SetValor("DIAMETRO", 4);
    EXPECT_DOUBLE_EQ(tanque->GetArea(), 4 * std::numbers::pi);
    // A refused shape or type must leave the previous one in place.
    EXPECT_EQ(Mensaje([&] { tanque->SetForma("ESFERA"); }), "Geometria: ESFERA no definida");
    EXPECT_EQ(tanque->GetForma(), "CILINDRO");
    EXPECT_EQ(Mensaje([&] { tanque->SetTipo("XYZ"); }), "Tipo de Tanque: XYZ no definido");
    EXPECT_EQ(tanque->GetTipo(), "COMPENSACION");
    tanque->SetTipo("SALIDA");
    EXPECT_EQ(tanque->GetTipo(), "SALIDA");
}

TEST_F(TanqueTest, BalanceDeNivel) {
    Balance(0.02, 0.01, 2);
    // The argument is in minutes: 30 of them are the 1800 seconds in the sum below.
    tanque->CalcularLGHSiguiente(30);
    EXPECT_NEAR(tanque->GetLGHEnPaso(1) - 100, 2.225, 1e-12);  // 2 + 0.01 x 1800 / 80
    EXPECT_DOUBLE_EQ(tanque->GetCaudalEntrada(0), 0.02);
    EXPECT_DOUBLE_EQ(tanque->GetCaudalSalida(0), 0.01);
    // The clock is still at step 0, so the same step is computed again. The balance would reach
    // 2.225, and the maximum level cuts it to 2.1.
    tanque->SetValor("NIVEL_MAX", 2.1);
    tanque->CalcularLGHSiguiente(30);
    EXPECT_NEAR(tanque->GetLGHEnPaso(1), 102.1, 1e-12);
    // At the last step nothing is written.
    Reloj(2, 1);
    tanque->SetLGHEnPaso(1, 101);
    tanque->CalcularLGHSiguiente(30);
    EXPECT_EQ(tanque->GetLGHEnPaso(1), 101);
    EXPECT_EQ(tanque->GetLGHEnPaso(0), 102);
}

TEST_F(TanqueTest, LaDemandaEsLaSalidaNetaYLeerlaNoEscribeNada) {
    Balance(0.01, 0.03, 1);
    EXPECT_DOUBLE_EQ(tanque->GetValor("DEMANDA"), 0.02);
    // Inflow is stored by the balance, not by reading the demand, so it is still 0 even though a
    // pipe brings 0.01.
    EXPECT_EQ(tanque->GetValor("CAUDAL_ENTRADA"), 0);  // not recomputed by the reading
    tanque->SetCaudalBase(0.05);
    tanque->AplicarPatron({1});
    // An inflow of 0.05 now exceeds what leaves. Demand is net outflow and stops at 0 instead of
    // going negative.
    EXPECT_EQ(tanque->GetValor("DEMANDA"), 0);  // filling
    EXPECT_EQ(tanque->GetValor("CAUDAL_ENTRADA"), 0.05);
    EXPECT_EQ(tanque->GetValorEnPaso("DEMANDA", 0), 0);
}

TEST_F(TanqueTest, ElCaudalBaseDeUnTanqueDeEntradaLlegaAlBalance) {
    tanque->SetTipo("ENTRADA");
    tanque->SetForma("PRISMA_PLANO");
    tanque->SetNivelIni(2);
    tanque->SetNumPasos(3);
    tanque->SetCaudalBase(0.01);
    // One factor per step, each multiplied by the base flow. Step 0 adds 0.01 x 1800 / 80 = 0.225,
    // and step 1, with factor 2, adds 0.45 to reach 2.675.
    tanque->AplicarPatron({1, 2, 1});
    tanque->CalcularLGHSiguiente(30);
    EXPECT_NEAR(tanque->GetLGHEnPaso(1) - 100, 2.225, 1e-12);
    // The clock has to move by hand. The second balance starts from the head that the first one
    // wrote at step 1.
    Reloj(3, 1);
    tanque->CalcularLGHSiguiente(30);
    EXPECT_NEAR(tanque->GetLGHEnPaso(2) - 100, 2.675, 1e-12);
    tanque->LimpiarCaudalEntrada();
    Reloj(3, 0);
    tanque->CalcularLGHSiguiente(30);
    EXPECT_NEAR(tanque->GetLGHEnPaso(1) - 100, 2, 1e-12);
}

TEST_F(TanqueTest, ComprobacionesDeNivel) {
    tanque->SetNumPasos(3);
    tanque->SetLGHEnPaso(0, 102);
    tanque->SetLGHEnPaso(1, 105);  // exactly at NIVEL_MAX
    tanque->SetLGHEnPaso(2, 103);
    try {
        // This check goes through the whole series and counts reaching the maximum as a failure,
        // reporting the step where it happens. VerificarNivelEnPaso accepts a level exactly at the
        // limit and fails only beyond it; the minimum works the same way.
        tanque->VerificarNivelMaximo();
        ADD_FAILURE() << "sin error";
    } catch (const TNivelTanqueException& e) {
        EXPECT_EQ(e.GetPasoTiempo(), 1);
        EXPECT_STREQ(e.what(), "Error en el tanque T1.\nEl tanque ha alcanzado su nivel máximo.\nPodría rebosar.");
    }
    EXPECT_NO_THROW(tanque->VerificarNivelEnPaso(1));
    tanque->SetNivelMin(1);
    tanque->SetLGHEnPaso(0, 101);
    EXPECT_EQ(Mensaje([&] { tanque->VerificarNivelMinimo(); }),
              "Error en el tanque T1.\nEl tanque ha alcanzado su nivel mínimo.");
    EXPECT_NO_THROW(tanque->VerificarNivelEnPaso(0));
    tanque->SetLGHEnPaso(0, 100.5);
    EXPECT_EQ(Mensaje([&] { tanque->VerificarNivelEnPaso(0); }),
              "Error en el tanque T1.\nEl tanque ha alcanzado su nivel mínimo.");
    tanque->SetLGHEnPaso(1, 105.5);
    EXPECT_EQ(Mensaje([&] { tanque->VerificarNivelEnPaso(1); }),
              "Error en el tanque T1.\nEl tanque ha alcanzado su nivel máximo.");
    tanque->SetLGHEnPaso(1, 99);
    EXPECT_EQ(Mensaje([&] { tanque->VerificarNivelEnPaso(1); }),
              "Error en el tanque T1.\nEl tanque ha alcanzado su nivel cero.");
    // The failed check at level zero also changes the series: the next step, set to 103 above, now
    // holds 100, the tank's elevation, which is an empty tank.
    EXPECT_EQ(tanque->GetLGHEnPaso(2), 100);
}

TEST_F(TanqueTest, SeriesDePasos) {
    // Writing a pressure or demand beyond the current length is accepted and does not change the
    // tank's number of steps.
    tanque->SetPresionEnPaso(4, 3);
    EXPECT_EQ(tanque->GetNumPasos(), 1);
    tanque->SetDemandaEnPaso(2, 0.1);
    tanque->SetNumPasos(5);
    EXPECT_EQ(tanque->GetLGHEnPaso(0), 102.5);  // kept
    EXPECT_EQ(tanque->GetLGHEnPaso(4), 0);
    EXPECT_THROW(tanque->GetLGHEnPaso(5), NalvoError);
    // Six factors do not fit in five steps.
    EXPECT_THROW(tanque->AplicarPatron({1, 1, 1, 1, 1, 1}), NalvoError);
}

TEST_F(TanqueTest, CopiarEnGrafoYCloneDanTanquesIndependientes) {
    tanque->SetForma("PRISMA_PLANO");
    tanque->SetNivelMax(7);
    tanque->SetCaudalBase(0.3);
    tanque->SetNumPasos(3);
    tanque->SetLGHEnPaso(2, 104);
    // The clock points at step 2, so the copy must take that step's head, 104, as its own single
    // step 0.
    Reloj(3, 2);
    TGrafo otro(TListaOrdenadaFabrica::GetInstance());
    TFuente* copia = tanque->CopiarEnGrafo("T9", &otro);
    otro.AddUnion(copia);
    std::unique_ptr<TItem> clon(tanque->Clone());
    // The original changes after both copies are made, so their area of 80 proves that they share
    // no dimensions with it.
    tanque->SetDimensiones(1, 1);
    // typeid on a dereferenced pointer gives the real type of the object. It is asserted because
    // the static_cast below is only valid for a TTanque.
    ASSERT_EQ(typeid(*copia), typeid(TTanque));
    ASSERT_EQ(typeid(*clon), typeid(TTanque));
    auto* t = static_cast<TTanque*>(copia);
    EXPECT_EQ(t->GetNumPasos(), 1);
    EXPECT_EQ(t->GetLGHEnPaso(0), 104);
    EXPECT_EQ(t->GetArea(), 80);
    EXPECT_EQ(t->GetForma(), "PRISMA_PLANO");
    EXPECT_EQ(t->GetNivelMax(), 7);
    EXPECT_EQ(t->GetCaudalBase(), 0.3);
    EXPECT_EQ(static_cast<TTanque&>(*clon).GetArea(), 80);
}

}  // namespace
