/*
 * Checks the INP reader by giving it texts in memory and looking at the returned code, the error
 * lines and the project it fills. Every test goes through Leer, which uses a new reader and a new
 * project, so no state passes from one test to the next. Error cases come from the shared table
 * and run as one parameterized test; the others add a few lines to the base network or use the
 * complete file. Expected values are in internal units, feet and cubic feet per second, so many
 * are written as the file's number divided by a conversion factor.
 */
#include "toolkit/LectorInp.h"

#include "tests/toolkit/CasosInp.h"

#include <gtest/gtest.h>

#include <string>

using namespace nalvoend;

namespace {

using casos_inp::kRed;
using casos_inp::TCasoError;

// Keeps what one reading leaves behind, so that a test can look at the project and the messages
// after the reader itself is gone.
struct TLeida {
    int codigo = 0;
    TProyecto proyecto;
    std::vector<std::string> errores;
};

// The project is filled in place inside the result, and the messages are stored there before the
// local reader is destroyed. After an error code the project may be partly filled, so tests check
// the code before they index into it.
TLeida Leer(const std::string& texto) {
    TLeida r;
    TLectorInp lector;
    r.codigo = lector.Leer(texto, r.proyecto);
    r.errores = lector.GetErrores();
    return r;
}

// Joins the messages into one text, used both to search for an expected fragment and to explain a
// failed check. It is empty when there are no errors.
std::string Errores(const TLeida& r) {
    std::string t;
    for (const auto& e : r.errores) t += e + "\n";
    return t;
}

// The empty fixture only fixes the parameter type, which TEST_P and the instantiation below must
// share.
class LectorInpErrores : public ::testing::TestWithParam<TCasoError> {};

TEST_P(LectorInpErrores, CodigoYLineaDeInforme) {
    const TCasoError& c = GetParam();
    const TLeida r = Leer(c.texto);
    EXPECT_EQ(r.codigo, c.codigo) << Errores(r);
    // Rows without text check the code alone; they do not claim that the report is empty.
    if (!c.enInforme.empty()) {
        EXPECT_NE(Errores(r).find(c.enInforme), std::string::npos) << Errores(r);
    }
}

// The lambda turns the row name into the test name, for example
// Tabla/LectorInpErrores.CodigoYLineaDeInforme/idNodoDuplicado, so one row can be run with a
// filter. The default would be a bare index that changes when rows are inserted.
INSTANTIATE_TEST_SUITE_P(
    Tabla, LectorInpErrores, ::testing::ValuesIn(casos_inp::Casos()),
    [](const ::testing::TestParamInfo<TCasoError>& info) { return std::string(info.param.nombre); });

// Walks through the project section by section. Elements are reached by position, so the ASSERT on
// each size has to come before the indexing that depends on it.
TEST(LectorInp, CadaSeccionDeUnArchivoCompleto) {
    const std::string& texto = casos_inp::kRedCompleta;
    const TLeida r = Leer(texto);
    ASSERT_EQ(r.codigo, 0) << Errores(r);
    const TProyecto& p = r.proyecto;
    EXPECT_EQ(p.titulo, "Red de prueba");
    ASSERT_EQ(p.nodos.size(), 5u);
    EXPECT_EQ(p.nUniones, 2);
    EXPECT_EQ(p.nTanques, 3);
    // Junctions first, then reservoirs and tanks in file order.
    EXPECT_EQ(p.nodos[2].id, "R1");
    EXPECT_EQ(p.nodos[4].id, "T2");
    // Litres per second in one cubic foot per second, and metres in one foot. The file uses LPS,
    // so 100 m of elevation becomes 100 / 0.3048 = 328.08 ft.
    const double q = 28.317, m = 0.3048;
    EXPECT_NEAR(p.nodos[0].elevacion, 100 / m, 1e-9);
    ASSERT_EQ(p.nodos[0].demandas.size(), 1u);
    // The base demand is stored without the demand multiplier of 1.5, which stays apart in the
    // options: 10 / 28.317 = 0.353.
    EXPECT_NEAR(p.nodos[0].demandas[0].base, 10 / q, 1e-12);
    EXPECT_EQ(p.nodos[0].demandas[0].patron, 0);
    // [DEMANDS] replaces the junction's demand; the comment names the category; a demand
    // without pattern takes the default pattern.
    ASSERT_EQ(p.nodos[1].demandas.size(), 2u);
    EXPECT_EQ(p.nodos[1].demandas[0].categoria, "Domestica");
    EXPECT_EQ(p.nodos[1].demandas[1].patron, 1);
    EXPECT_EQ(p.nodos[2].patron, 1);
    EXPECT_TRUE(p.nodos[3].desborde);
    // The asterisk in T1's line holds the place of the volume curve so that the overflow flag can
    // follow; it must give no curve, not an undefined one.
    EXPECT_EQ(p.nodos[3].curvaVolumen, -1);
    // Tank diameters are in metres, unlike pipe diameters, which are in millimetres: 10 here gives
    // 32.8 ft, while the 300 of pipe P1 gives 0.984 ft.
    EXPECT_NEAR(p.nodos[3].diametro, 10 / m, 1e-9);
    EXPECT_EQ(p.nodos[4].curvaVolumen, 1);
    // The volume comes from curve CV, not from the diameter. The curve runs from 0 to 100 over 10
    // m, so the maximum level of 5 gives 50 cubic metres; a cylinder 5 m wide would give about 98.
    EXPECT_NEAR(p.nodos[4].volumenMax, 50.0 / (0.3048 * 0.3048 * 0.3048), 1e-6);
    EXPECT_GT(p.nodos[0].coefEmisor, 0.0);

    // 4 pipes, 2 pumps and 6 valves, stored in that order: pumps start at index 4 and valves at
    // index 6.
    ASSERT_EQ(p.lineas.size(), 12u);
    const TLinea& p1 = p.lineas[0];
    EXPECT_NEAR(p1.diametro, 0.3 / m, 1e-9);
    EXPECT_NEAR(p1.longitud, 1000 / m, 1e-9);
    EXPECT_DOUBLE_EQ(p1.rugosidad, 100);
    EXPECT_DOUBLE_EQ(p1.coefMenores, 0.5);
    EXPECT_DOUBLE_EQ(p1.kBulk, -0.5);
    EXPECT_EQ(p.lineas[1].tipo, TTipoLinea::TuboCV);
    EXPECT_EQ(p.lineas[3].estadoInicial, TEstadoLinea::Cerrado);
    const TLinea& b1 = p.lineas[4];
    // Curve C1 has the single point (5, 50), and that is enough for a power-function pump curve.
    EXPECT_EQ(b1.tipoBomba, TTipoBomba::Potencial);
    EXPECT_DOUBLE_EQ(b1.velocidad, 1.2);
    EXPECT_EQ(b1.patron, 1);
    // [STATUS] closes the pump but leaves its speed at 1.2, checked above.
    EXPECT_EQ(b1.estadoInicial, TEstadoLinea::Cerrado);
    EXPECT_EQ(p.lineas[5].tipoBomba, TTipoBomba::PotenciaConstante);
    // The file gives kilowatts and the project keeps horsepower: 10 / 0.7457 = 13.41.
    EXPECT_NEAR(p.lineas[5].potencia, 10 / 0.7457, 1e-9);
    const TLinea& v1 = p.lineas[6];
    EXPECT_EQ(v1.tipo, TTipoLinea::PRV);
    EXPECT_NEAR(v1.consigna, 30 / m, 1e-9);
    EXPECT_EQ(v1.estadoInicial, TEstadoLinea::Abierto);
    // The number in [STATUS] replaces the 5 given in [VALVES], and the valve stays active. The
    // word Open on V1 does the opposite: it changes the status and keeps the setting.
    EXPECT_NEAR(p.lineas[7].consigna, 2.5 / q, 1e-12);
    EXPECT_EQ(p.lineas[7].estadoInicial, TEstadoLinea::Activo);
    EXPECT_EQ(p.lineas[9].tipo, TTipoLinea::GPV);
    // A GPV takes a curve ID in place of a numeric setting; the points of CG end up in the link
    // itself, with the head losses in feet.
    ASSERT_EQ(p.lineas[9].curvaH.size(), 2u);
    EXPECT_NEAR(p.lineas[9].curvaH[1], 2 / m, 1e-9);
    EXPECT_EQ(p.lineas[11].tipo, TTipoLinea::PSV);

    ASSERT_EQ(p.patrones.size(), 2u);
    EXPECT_EQ(p.patrones[0].factores, (std::vector<double>{1, 1.5, 0.5}));
    EXPECT_EQ(p.tiempos.duracion, 86400);
    EXPECT_EQ(p.tiempos.pasoHidraulico, 1800);
    EXPECT_EQ(p.tiempos.pasoPatron, 7200);
    EXPECT_EQ(p.tiempos.horaInicio, 6 * 3600);
    EXPECT_EQ(p.tiempos.estadistica, 1);

    const TOpciones& o = p.opciones;
    EXPECT_EQ(o.unidadCaudal, TUnidadCaudal::LPS);
    EXPECT_EQ(o.formula, TFormulaPerdidas::HW);
    EXPECT_DOUBLE_EQ(o.viscosidadRelativa, 1.1);
    EXPECT_EQ(o.ensayos, 40);
    EXPECT_DOUBLE_EQ(o.precision, 0.0001);
    EXPECT_EQ(o.ensayosExtra, 10);
    EXPECT_EQ(o.patronPorDefecto, 1);
    EXPECT_DOUBLE_EQ(o.multiplicadorDemanda, 1.5);
    EXPECT_DOUBLE_EQ(o.exponenteEmisor, 0.6);
    EXPECT_EQ(o.frecuenciaVerificacion, 3);
    EXPECT_EQ(o.maxVerificacion, 8);
    EXPECT_TRUE(o.demandaPorPresion);
    EXPECT_NEAR(o.presionRequerida, 20 / m, 1e-9);
}

// Mixes line endings, tabs, letter case and a lone semicolon at the end of a line. J2 comes from a
// second junction section placed after the reservoir, yet it must take index 1, ahead of R1.
TEST(LectorInp, MayusculasComentariosTabuladoresYSeccionesRepetidas) {
    const std::string texto =
        "; a comment before any section\r\n"
        "[junctions]\r\n"
        "\tj1\t10\t1\t;\r\n"
        "[Reservoirs]\r\n"
        "  R1   50  ; trailing comment\r\n"
        "[PIPES]\r\n"
        "P1\tR1\tj1\t100\t12\t100\t0\topen\t;\r\n"
        "[options]\r\n"
        "units lps\r\n"
        "[JUNCTIONS]\r\n"
        "J2 5\r\n"
        "[pipes]\r\n"
        "P2 j1 J2 100 12 100\r\n";
    const TLeida r = Leer(texto);
    ASSERT_EQ(r.codigo, 0) << Errores(r);
    ASSERT_EQ(r.proyecto.nUniones, 2);
    EXPECT_EQ(r.proyecto.nodos[1].id, "J2");
    EXPECT_EQ(r.proyecto.lineas.size(), 2u);
    EXPECT_EQ(r.proyecto.opciones.unidadCaudal, TUnidadCaudal::LPS);
    // IDs keep their case.
    EXPECT_EQ(r.proyecto.BuscarNodo("J1"), -1);
}

// The added FCV gives a second flow value to convert, because its setting is a flow. UNITS stands
// at the end of the text and must still apply to the lines above it.
TEST(LectorInp, CadaUnidadDeCaudalConvierteALasUnidadesInternas) {
    struct Caso {
        const char* unidad;
        // Amount of this unit equal to one cubic foot per second, so the reader must divide by it:
        // a demand of 1 GPM is stored as 1 / 448.831 = 0.00223.
        double porCfs;
        bool si;
    };
    const Caso casos[] = {{"CFS", 1, false},     {"GPM", 448.831, false}, {"MGD", 0.64632, false},
                          {"IMGD", 0.5382, false}, {"AFD", 1.9837, false}, {"LPS", 28.317, true},
                          {"LPM", 1699.0, true},  {"MLD", 2.4466, true},   {"CMH", 101.94, true},
                          {"CMD", 2446.6, true}};
    for (const auto& c : casos) {
        const TLeida r = Leer(kRed + "[VALVES]\nV1 J1 J2 12 FCV 10\n[OPTIONS]\nUNITS " + c.unidad + "\n");
        ASSERT_EQ(r.codigo, 0) << c.unidad << Errores(r);
        const TProyecto& p = r.proyecto;
        EXPECT_NEAR(p.nodos[0].demandas[0].base, 1.0 / c.porCfs, 1e-12) << c.unidad;
        EXPECT_NEAR(p.lineas[2].consigna, 10.0 / c.porCfs, 1e-12) << c.unidad;
        // Elevations in ft or m, diameters in inches or mm.
        EXPECT_NEAR(p.nodos[0].elevacion, c.si ? 10 / 0.3048 : 10, 1e-9) << c.unidad;
        EXPECT_NEAR(p.lineas[0].diametro, c.si ? 12 / 304.8 : 1.0, 1e-12) << c.unidad;
        EXPECT_NEAR(p.lineas[0].longitud, c.si ? 100 / 0.3048 : 100, 1e-9) << c.unidad;
    }
}

// The coefficients of H-W and C-M are stored as written, but D-W roughness is a length and depends
// on the unit system. 100 becomes 0.1 ft with GPM, and 0.1 m = 0.328 ft with LPS.
TEST(LectorInp, RugosidadSegunFormulaDePerdidas) {
    struct Caso {
        const char* unidad;
        const char* formula;
        TFormulaPerdidas esperada;
        double rugosidad;  // internal value of the file's 100
    };
    const Caso casos[] = {{"GPM", "H-W", TFormulaPerdidas::HW, 100},
                          {"GPM", "C-M", TFormulaPerdidas::CM, 100},
                          {"GPM", "D-W", TFormulaPerdidas::DW, 0.1},  // millifeet
                          {"LPS", "d-w", TFormulaPerdidas::DW, 0.1 / 0.3048}};  // mm
    for (const auto& c : casos) {
        const TLeida r = Leer(kRed + "[OPTIONS]\nUnits " + c.unidad + "\nHeadloss " + c.formula + "\n");
        ASSERT_EQ(r.codigo, 0) << Errores(r);
        EXPECT_EQ(r.proyecto.opciones.formula, c.esperada) << c.formula;
        EXPECT_NEAR(r.proyecto.lineas[0].rugosidad, c.rugosidad, 1e-12) << c.formula;
    }
}

// A number without a unit counts as hours, so 1.5 is 5400 s, and 0:30:15 is 30 * 60 + 15 = 1815 s.
// In clock times 12 AM is 0 and 12 PM is 43200, while 1:30 PM adds twelve hours: 13.5 * 3600 =
// 48600.
TEST(LectorInp, FormatosDeTiempo) {
    struct Caso {
        const char* linea;
        // Pointer to the field that the line should set, which lets one loop check different
        // members.
        long TTiempos::*campo;
        long segundos;
    };
    const Caso casos[] = {
        {"Duration 48:00", &TTiempos::duracion, 172800},
        {"Duration 1.5", &TTiempos::duracion, 5400},
        {"Duration 0:30:15", &TTiempos::duracion, 1815},
        {"Duration 90 MIN", &TTiempos::duracion, 5400},
        {"DURATION 2 days", &TTiempos::duracion, 172800},
        {"Duration 45 sec", &TTiempos::duracion, 45},
        {"Duration 3 Hours", &TTiempos::duracion, 10800},
        {"Hydraulic Timestep 0:30", &TTiempos::pasoHidraulico, 1800},
        {"Pattern Start 2:00", &TTiempos::inicioPatron, 7200},
        {"Report Start 3", &TTiempos::inicioInforme, 0},  // after the duration: back to 0
        {"Start ClockTime 12 AM", &TTiempos::horaInicio, 0},
        {"Start ClockTime 12 pm", &TTiempos::horaInicio, 43200},
        {"Start ClockTime 1:30 PM", &TTiempos::horaInicio, 48600},
        {"Start ClockTime 6:15", &TTiempos::horaInicio, 22500},
    };
    for (const auto& c : casos) {
        const TLeida r = Leer(kRed + "[TIMES]\n" + c.linea + "\n");
        ASSERT_EQ(r.codigo, 0) << c.linea << Errores(r);
        EXPECT_EQ(r.proyecto.tiempos.*c.campo, c.segundos) << c.linea;
    }
}

// The requested hydraulic step of 7200 s exceeds the pattern step of 3600 and the report step of
// 1800, so it drops to the smallest. The quality and rule steps, not given in the file, are a
// tenth of the reduced value: 1800 / 10 = 180, not 720.
TEST(LectorInp, PasosAjustadosComoElToolkit) {
    const TLeida r = Leer(kRed + "[TIMES]\nDuration 24\nHydraulic Timestep 2:00\nPattern Timestep 1:00\n"
                                 "Report Timestep 0:30\n");
    ASSERT_EQ(r.codigo, 0) << Errores(r);
    const TTiempos& t = r.proyecto.tiempos;
    EXPECT_EQ(t.pasoHidraulico, 1800);  // not above the pattern and report steps
    EXPECT_EQ(t.pasoCalidad, 180);
    EXPECT_EQ(t.pasoReglas, 180);
}

TEST(LectorInp, ErroresDeVariasLineasSeInformanTodos) {
    const TLeida r = Leer(kRed + "[PIPES]\nP3 J1 J8 1 1 1\nP4 J1 J9 1 1 1\n[JUNCTIONS]\nJ1 4\n");
    EXPECT_EQ(r.codigo, 200);
    ASSERT_EQ(r.errores.size(), 3u) << Errores(r);
    EXPECT_NE(r.errores[0].find("line 13"), std::string::npos);
    EXPECT_NE(r.errores[1].find("J8"), std::string::npos);
    EXPECT_NE(r.errores[2].find("J9"), std::string::npos);
}

// The solver starts from these vectors, so they need one entry per node or link in project order.
// The base network names no units, which means GPM and therefore feet.
TEST(LectorInp, ResultadosInicialesParaElSolver) {
    const TLeida r = Leer(kRed + "[TANKS]\nT1 20 3 1 5 10\n[PIPES]\nP3 J2 T1 1 1 1 0 Closed\n");
    ASSERT_EQ(r.codigo, 0) << Errores(r);
    const TResultados& res = r.proyecto.resultados;
    ASSERT_EQ(res.carga.size(), 4u);
    EXPECT_DOUBLE_EQ(res.carga[2], 50.0);  // reservoir head (GPM: feet)
    EXPECT_DOUBLE_EQ(res.carga[3], 23.0);  // tank: elevation + level
    ASSERT_EQ(res.estado.size(), 3u);
    EXPECT_EQ(res.estado[2], TEstadoLinea::Cerrado);
    // Initial flows are zero for the open pipes as well as the closed one.
    EXPECT_EQ(res.caudal, std::vector<double>(3, 0.0));
}

// A zero diameter makes T1 a reservoir even though its line names a volume curve, and its fixed
// head is elevation plus initial level: 20 + 2 = 22.
TEST(LectorInp, TanqueSinDiametroEsUnEmbalseConSuNivelInicial) {
    const TLeida r = Leer(kRed + "[TANKS]\nT1 20 2 1 5 0 0 CV\nT2 20 2 1 5 5 0 CV\n[PIPES]\nP3 J2 T1 1 1 1\n"
                                 "P4 J2 T2 1 1 1\n[CURVES]\nCV 0 0\nCV 10 100\n");
    ASSERT_EQ(r.codigo, 0) << Errores(r);
    const TNodo& t1 = r.proyecto.nodos[3];
    EXPECT_EQ(t1.tipo, TTipoNodo::Embalse);
    EXPECT_DOUBLE_EQ(t1.elevacion, 22.0);
    EXPECT_DOUBLE_EQ(r.proyecto.resultados.carga[3], 22.0);
    // With a volume curve the diameter is the mean one between the extreme levels.
    const TNodo& t2 = r.proyecto.nodos[4];
    EXPECT_EQ(t2.tipo, TTipoNodo::Tanque);
    // Curve CV gives volume 10 at level 1 and 50 at level 5, so the mean area is (50 - 10) / (5 -
    // 1) = 10. The diameter is that of a circle with this area, sqrt(40 / pi) = 3.568, and
    // replaces the 5 in the file.
    EXPECT_NEAR(t2.area, 10.0, 1e-12);
    EXPECT_NEAR(t2.diametro, 3.5682482323055424, 1e-12);
    EXPECT_NEAR(t2.volumenInicial, 20.0, 1e-12);
}

}  // namespace
