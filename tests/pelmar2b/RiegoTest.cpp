/*
 * Takes a Riego object through its calculation: general emitter data, generation of sub-modules
 * and laterals, the trials that bring the weakest emitter to Hns, and the design of the pipe
 * network feeding the inlets. Sub-modules, laterals and pipes are indexed from 0, while network
 * positions count from 1, with the plain nodes first and the sub-module inlets after them. The
 * sub-modules are calculated before the network is designed, because an inlet's flow and required
 * head come from that result.
 */
#include "pelmar2b/Riego.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AvancePrueba.h"
#include "ProyectoPrueba.h"
#include "logica/utilidades/NalvoError.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"

using namespace pelmar2b;

TEST(Riego, DatosPorDefectoYUniformidad) {
    Riego r;
    EXPECT_EQ(HidraUtils::ViscosidadActual(), 1.141e-6);
    // Viscosity is 0 in a new object; CalcularSubModulos is what fills it in, as a later test
    // checks.
    EXPECT_EQ(r.Viscosidad(), 0);
    EXPECT_NEAR(r.K(), 2.582, 5e-4);  // already usable before the data form
    r.SetDatosRLAF(2, 15, 15, 0.5, 0.9, 0.05, 10);
    r.CalcularCaudalMinimo();
    r.CalcularCabezaMinima();
    EXPECT_NEAR(r.K(), 10 / std::sqrt(15.0), 1e-12);
    EXPECT_NEAR(r.K(), 2.582, 5e-4);
    // The emission uniformity formula gives 10 * 0.9 / (1 - 1.27 * 0.05 / sqrt(2)) = 9.423.
    EXPECT_NEAR(r.Qns(), 9.423, 5e-4);
    EXPECT_NEAR(r.Hns(), 13.32, 5e-3);
    // Hns inverts q = K * h^0.5: 9.423 / 2.582 = 3.65, and its square is 13.32.
    EXPECT_NEAR(r.Hns(), std::pow(r.Qns() / r.K(), 2), 1e-12);
}

TEST(GenerarLaterales, PlantasPorLateralRedondeadasAlPar) {
    struct Caso {
        int plantas, laterales, porLateral;
    };
    // Halves go to the even neighbour: 10 / 4 = 2.5 gives 2, while 14 / 4 and 7 / 2 are both 3.5
    // and give 4. Truncation would break the last two cases, rounding halves up the second.
    for (const Caso c : {Caso{400, 16, 25}, Caso{10, 4, 2}, Caso{14, 4, 4}, Caso{7, 2, 4}}) {
        Riego r;
        r.GenerarLaterales(c.plantas, c.laterales, 0, 0, 0, 50, 0.0015, 16, 0.0015, 1, 1, 0);
        ASSERT_EQ(r.NumeroLaterales(0), c.laterales);
        // Point 0 of a lateral is its junction with the manifold, so 25 plants make 26 nodes.
        for (int l = 0; l < c.laterales; ++l) EXPECT_EQ(r.NumeroNodosLateral(0, l), c.porLateral + 1);
    }
}

TEST(GenerarLaterales, GeometriaConAngulo0Y90) {
    Riego r;
    const int s1 = 1;
    // With a = 6 the junctions lie at 10 + 6 = 16 and 10 + 18 = 28. The 2 after it is the emitter
    // spacing, which also separates the first emitter from the junction.
    r.GenerarLaterales(4, 4, 10, 20, 3, 50, 0.0015, 16, 0.0015, 6, 2, 0);
    r.GenerarLaterales(4, 2, 10, 20, 3, 50, 0.0015, 16, 0.0015, 6, 2, 90);
    EXPECT_EQ(r.SubModuloActual(), s1);
    // Angle 0: laterals 1 and 2 share the junction (x + a, y); 3 and 4 lie at 3a.
    EXPECT_EQ(r.DatosLateral(0, 0), std::make_tuple(16.0, 20.0, 3.0, 16.0, 0.0015));
    EXPECT_EQ(std::get<0>(r.DatosLateral(0, 1)), 16);
    EXPECT_EQ(std::get<0>(r.DatosLateral(0, 2)), 28);
    EXPECT_EQ(std::get<0>(r.DatosLateral(0, 3)), 28);
    EXPECT_EQ(r.DatosEmisor(0, 0, 1), std::make_tuple(16.0, 18.0, 3.0));  // lateral 1 towards -y
    EXPECT_EQ(r.DatosEmisor(0, 1, 1), std::make_tuple(16.0, 22.0, 3.0));  // lateral 2 towards +y
    // Angle 90: the manifold runs along +y, lateral 1 towards +x.
    const auto [jx, jy, jz] = r.DatosEmisor(s1, 0, 0);
    // The cosine of 90 degrees is not exactly 0 in floating point, so the turned x and y need a
    // tolerance; z is not turned and compares exactly.
    EXPECT_NEAR(jx, 10, 1e-12);
    EXPECT_NEAR(jy, 26, 1e-12);
    const auto [px, py, pz] = r.DatosEmisor(s1, 0, 2);
    EXPECT_NEAR(px, 14, 1e-12);
    EXPECT_NEAR(py, 26, 1e-12);
    EXPECT_EQ(pz, 3);
}

TEST(GenerarLaterales, MenosDeUnLateralYRegenerar) {
    Riego r;
    // Plants are otherwise divided by the number of laterals, so 0 is a case of its own: the
    // sub-module is still added, but stays empty.
    r.GenerarLaterales(10, 0, 1, 2, 3, 50, 0.0015, 16, 0.0015, 6, 2, 0);
    EXPECT_EQ(r.NumeroSubModulos(), 1);
    EXPECT_EQ(r.NumeroLaterales(0), 0);
    r.GenerarLaterales(10, 2, 0, 0, 0, 50, 0.0015, 16, 0.0015, 6, 2, 0);
    // Sub-module 1 is replaced in place, inlet and manifold included; 12 plants on 3 laterals give
    // 4 emitters plus the junction, 5 nodes.
    r.RegenerarLaterales(12, 3, 1, 5, 5, 1, 63, 0.01, 20, 0.002, 4, 3, 0);
    EXPECT_EQ(r.DatosSubModulo(1), std::make_tuple(5.0, 5.0, 1.0, 63.0, 0.01));
    EXPECT_EQ(r.NumeroLaterales(1), 3);
    EXPECT_EQ(r.NumeroNodosLateral(1, 2), 5);
    r.RegenerarLaterales(12, 0, 1, 5, 5, 1, 63, 0.01, 20, 0.002, 4, 3, 0);
    EXPECT_EQ(r.NumeroLaterales(1), 0);
}

TEST(CalcularSubModulos, ElEmisorMenosPresionadoRecibeHns) {
    Riego r;
    TAvanceGrabado avance;
    r.SetAvance(&avance);
    r.GenerarLaterales(96, 8, 0, 0, 10, 50, 0.0015, 16, 0.0015, 3, 1.5, 30);
    // A second sub-module whose laterals fall: its least head lies upstream of the ends.
    const int s = r.AgregarSubModulo(100, 0, 10, 40, 0.0015);
    for (int l = 0; l < 2; ++l) {
        r.AgregarLateral(s, 100 + 4 * l, 0, 10, 16, 0.0015);
        for (int j = 1; j <= 12; ++j) r.AgregarEmisor(s, l, 100 + 4 * l, 2.0 * j, 10 - 0.4 * j);
    }
    r.CalcularSubModulos();
    EXPECT_TRUE(r.SubModulosCalculados());
    EXPECT_EQ(r.Viscosidad(), 1.141e-6);
    for (int i = 0; i < 2; ++i) {
        const TEmisorMenor m = r.EmisorMenorPresionAbsoluta(i);
        // The first calculation only fixes the head at a lateral's end; further trials move it
        // until the least head, wherever it lies, is close to Hns.
        EXPECT_NEAR(r.PresionEmisor(i, m.lateral, m.punto), r.Hns(), 0.02) << i;
        EXPECT_GT(r.CabezaSubModulo(i), r.Hns());
        EXPECT_GT(r.CaudalSubModulo(i), 0);
    }
    EXPECT_EQ(avance.eventos, (std::vector<std::string>{"mostrar", "cerrar"}));
    ASSERT_FALSE(avance.avances.empty());
    // The pairs are (sub-module, trial), both counted from 1. The last one has a trial above 1
    // because the falling laterals of sub-module 2 do not meet Hns at the first attempt.
    EXPECT_EQ(avance.avances.front(), std::make_pair(1, 1));
    EXPECT_EQ(avance.avances.back().first, 2);
    EXPECT_GT(avance.avances.back().second, 1);
}

TEST(CalcularSubModulos, SinTanteosCuandoElMenorYaEsHnsYSinLaterales) {
    Riego r;
    TAvanceGrabado avance;
    r.SetAvance(&avance);
    const int s = r.AgregarSubModulo(0, 0, 0, 40, 0.0015);
    r.AgregarLateral(s, 2, 0, 0, 16, 0.0015);
    for (int j = 1; j <= 5; ++j) r.AgregarEmisor(s, 0, 2, j, 0);  // flat: least head at the end
    r.AgregarSubModulo(50, 0, 0, 40, 0.0015);
    r.CalcularSubModulos();
    // One trial is enough for both: the flat lateral has its least head, exactly Hns, at the end,
    // and a sub-module without laterals has nothing to adjust.
    EXPECT_EQ(avance.avances, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
    EXPECT_EQ(r.PresionEmisor(0, 0, 5), r.Hns());
    EXPECT_EQ(r.CabezaSubModulo(1), 0);
    EXPECT_EQ(r.CaudalSubModulo(1), 0);
}

TEST(CalcularSubModulos, UnSubModuloInalcanzableFallaYCierraElAvance) {
    Riego r;
    TAvanceGrabado avance;
    r.SetAvance(&avance);
    const int s = r.AgregarSubModulo(0, 0, 0, 40, 0.0015);
    r.AgregarLateral(s, 2, 0, 0, 16, 0.0015);  // a lateral with its junction only
    try {
        r.CalcularSubModulos();
        FAIL();
    } catch (const TRiegoException& e) {
        EXPECT_NE(std::string(e.what()).find("El submódulo 1 no alcanza la cabeza mínima"), std::string::npos);
    }
    // The progress window must close on the failing path too, and the results must not count as
    // calculated.
    EXPECT_EQ(avance.eventos.back(), "cerrar");
    EXPECT_FALSE(r.SubModulosCalculados());
}

TEST(Riego, DisenoComprobacionYSubModuloCritico) {
    Riego r;
    TMensajesGrabados mensajes;
    r.SetNotificador(&mensajes);
    ProyectoConRed(r);
    r.CalcularSubModulos();
    EXPECT_FALSE(r.DisenoCorrecto());
    EXPECT_EQ(r.DisenarRed(40), "Diseño Preliminar Finalizado.");
    EXPECT_TRUE(r.DisenoCorrecto());
    EXPECT_DOUBLE_EQ(r.CaudalBomba(), r.CaudalSubModulo(0));
    // LGH minus the level Z is the head available at the inlet, which has to cover what the
    // sub-module needs.
    EXPECT_GE(r.LGHNodo(3) - r.ZNodo(3), r.CabezaSubModulo(0));
    const double necesaria = r.SubModuloCritico();
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    // Searching backwards from position 0 can match only at the front, so this is a prefix test.
    EXPECT_EQ(mensajes.mensajes[0].rfind("Submódulo Crítico = 1\nNodo 3\n", 0), 0u);
    r.FijarCabezaBomba(necesaria);
    EXPECT_EQ(r.ComprobarDiseno(), "Diseño Preliminar Finalizado.");
    // SubModuloCritico returns the pump head that leaves no surplus at the critical inlet, so the
    // earlier >= now becomes an equality.
    EXPECT_NEAR(r.LGHNodo(3) - r.ZNodo(3), r.CabezaSubModulo(0), 1e-9);
}

TEST(Riego, EdicionDeSubModulosYRed) {
    Riego r;
    r.AgregarSubModulo(0, 0, 0, 40, 0.0015);
    r.AgregarSubModulo(9, 9, 9, 40, 0.0015);
    r.SetResultadoSubModulo(1, 12, 0.003);
    r.AgregarNodoRed(1, 0, 0, 0, 0);
    r.AgregarTuboRed(1, 3, 2, 0.0015, 0);  // to the inlet of sub-module 2
    r.PrepararRed();
    // With one plain node the inlets take positions 2 and 3; at 3 the level 9 plus the head 12
    // gives 21.
    EXPECT_EQ(r.LGHNodo(3), 21);
    EXPECT_EQ(r.CaudalNodo(3), 0.003);
    r.BorrarSubModulo(0);
    EXPECT_EQ(r.SubModuloActual(), 0);
    EXPECT_EQ(r.XSubModulo(0), 9);
    // Only one inlet is left, at position 2, so position 3 no longer exists.
    EXPECT_THROW(r.AgregarTuboRed(1, 3, 2, 0.0015, 0), TRedException);
    r.SetSubModuloActual(0);
    EXPECT_THROW(r.SetSubModuloActual(1), NalvoAssertionError);
    r.SetDatosNodoRed(1, 5, 1, 2, 3);
    EXPECT_EQ(r.DatosNodo(1), std::make_tuple(5, 1.0, 2.0, 3.0));
}

TEST(CalcularSubModulos, UnLateralQueNoSeAjustaAlMultipleNombraSubModuloYLateral) {
    Riego r;
    const int s = r.AgregarSubModulo(0, 0, 0, 40, 0.0015);
    r.AgregarLateral(s, 2, 0, 0, 16, 0.0015);  // climbs 30 m: the manifold never feeds it
    for (int j = 1; j <= 3; ++j) r.AgregarEmisor(s, 0, 2, j, 10.0 * j);
    // This flat lateral is the farthest one, so it sets the manifold head, which is far too low
    // for the 30 m climb of lateral 1.
    r.AgregarLateral(s, 4, 0, 0, 16, 0.0015);
    for (int j = 1; j <= 3; ++j) r.AgregarEmisor(s, 1, 4, j, 0);
    try {
        r.CalcularSubModulos();
        FAIL();
    } catch (const TRiegoException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Submódulo 1: Lateral 1: El lateral no alcanza la cabeza", 0), 0u)
            << e.what();
    }
}

// A sub-module whose inlet ends a pipe stays; pipes at later inlets follow their sub-modules.
TEST(Riego, BorrarSubModuloConTubosEnLasEntradas) {
    Riego r;
    for (double x : {10.0, 20.0, 30.0}) r.AgregarSubModulo(x, 0, 0, 40, 0.0015);
    r.AgregarNodoRed(1, 0, 0, 0, 0);
    r.AgregarTuboRed(1, 3, 2, 0.0015, 0);  // to the inlet of sub-module 2
    r.AgregarTuboRed(1, 4, 2, 0.0015, 0);  // to the inlet of sub-module 3
    r.PrepararRed();
    try {
        // The inlets hold positions 2 to 4, so index 1 is position 3, where the first pipe ends.
        r.BorrarSubModulo(1);
        FAIL();
    } catch (const TRedException& e) {
        EXPECT_STREQ(e.what(), "Primero debe eliminar los tubos conectados!");
    }
    EXPECT_EQ(r.NumeroSubModulos(), 3);
    // No pipe ends at position 2, so this one can go; the pipe ends at 3 and 4 then move down to 2
    // and 3.
    r.BorrarSubModulo(0);
    ASSERT_EQ(r.NumeroSubModulos(), 2);
    EXPECT_EQ(std::get<1>(r.DatosTubo(0)), 2);
    EXPECT_EQ(std::get<1>(r.DatosTubo(1)), 3);
    // Subtracting 2 turns a position into a sub-module index: one for the plain node ahead of the
    // inlets, one for counting from 1.
    EXPECT_EQ(r.XSubModulo(std::get<1>(r.DatosTubo(1)) - 2), 30);  // still sub-module "30"
    EXPECT_EQ(r.Red().UltimaPosicion(), 3);
}
