#include "toolkit/LectorInp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small valid network; each case adds or replaces lines.
const std::string kRed =
    "[JUNCTIONS]\n"
    "J1 10 1\n"
    "J2 5 2\n"
    "[RESERVOIRS]\n"
    "R1 50\n"
    "[PIPES]\n"
    "P1 R1 J1 100 12 100\n"
    "P2 J1 J2 100 12 100\n";

struct TLeida {
    int codigo = 0;
    TProyecto proyecto;
    std::vector<std::string> errores;
};

TLeida Leer(const std::string& texto) {
    TLeida r;
    TLectorInp lector;
    r.codigo = lector.Leer(texto, r.proyecto);
    r.errores = lector.GetErrores();
    return r;
}

std::string Errores(const TLeida& r) {
    std::string t;
    for (const auto& e : r.errores) t += e + "\n";
    return t;
}

struct TCasoError {
    const char* nombre;
    std::string texto;
    int codigo;
    std::string enInforme;  // text the report must hold ("" when the code comes alone)
};

void PrintTo(const TCasoError& c, std::ostream* os) { *os << c.nombre; }

class LectorInpErrores : public ::testing::TestWithParam<TCasoError> {};

TEST_P(LectorInpErrores, CodigoYLineaDeInforme) {
    const TCasoError& c = GetParam();
    const TLeida r = Leer(c.texto);
    EXPECT_EQ(r.codigo, c.codigo) << Errores(r);
    if (!c.enInforme.empty()) {
        EXPECT_NE(Errores(r).find(c.enInforme), std::string::npos) << Errores(r);
    }
}

const std::string kId31(31, 'a');
const std::string kId32(32, 'a');

INSTANTIATE_TEST_SUITE_P(
    Tabla, LectorInpErrores,
    ::testing::Values(
        TCasoError{"valida", kRed, 0, ""},
        TCasoError{"sinUniones", "[RESERVOIRS]\nR1 50\n[TANKS]\nT1 0 1 0 2 5\n", 223, ""},
        TCasoError{"sinFuentes", "[JUNCTIONS]\nJ1 10\nJ2 5\n[PIPES]\nP1 J1 J2 100 12 100\n", 224, ""},
        TCasoError{"idNodoDuplicado", kRed + "[JUNCTIONS]\nJ1 3\n", 200,
                   "Error 215: duplicate ID label \"J1\" at line 10 of [JUNCTIONS] section: J1 3"},
        TCasoError{"idNodoRepetidoEntreTipos", kRed + "[TANKS]\nJ2 0 1 0 2 5\n", 200, "Error 215"},
        TCasoError{"idLineaDuplicado", kRed + "[PUMPS]\nP2 J1 J2 POWER 5\n", 200, "Error 215"},
        TCasoError{"nodoDeTuboInexistente", kRed + "[PIPES]\nP3 J1 J9 100 12 100\n", 200,
                   "Error 203: undefined node \"J9\" at line 10 of [PIPES] section"},
        TCasoError{"mismosNodos", kRed + "[PIPES]\nP3 J1 J1 100 12 100\n", 200, "Error 222"},
        TCasoError{"numeroIlegal", kRed + "[JUNCTIONS]\nJ3 1O\n[PIPES]\nP3 J2 J3 1 1 1\n", 200,
                   "Error 202: illegal numeric value \"1O\""},
        TCasoError{"tuboDiametroCero", kRed + "[PIPES]\nP3 J1 J2 100 0 100\n", 200, "Error 211"},
        TCasoError{"seccionDesconocida", kRed + "[JUNKTIONS]\n", 200, "Error 201"},
        TCasoError{"patronIndefinido", kRed + "[JUNCTIONS]\nJ3 1 1 PX\n[PIPES]\nP3 J2 J3 1 1 1\n", 200, "Error 205"},
        TCasoError{"curvaIndefinida", kRed + "[PUMPS]\nB1 J1 J2 HEAD C9\n", 200, "Error 206"},
        TCasoError{"bombaSinCurva", kRed + "[PUMPS]\nB1 J1 J2 SPEED 1\n", 200, "Error 226: no head curve or power rating for pump B1"},
        TCasoError{"curvaBombaRechazada", kRed + "[PUMPS]\nB1 J1 J2 HEAD C1\n[CURVES]\nC1 0 10\nC1 5 20\nC1 8 5\n", 200,
                   "Error 227: invalid head curve for pump B1"},
        TCasoError{"curvaNoCrecienteSinUso", kRed + "[CURVES]\nC1 5 10\nC1 5 20\n", 0, ""},
        TCasoError{"nodoSuelto", kRed + "[JUNCTIONS]\nJ3 1\n", 200, "Error 233: network has unconnected node J3"},
        TCasoError{"nivelesTanque", kRed + "[TANKS]\nT1 0 5 1 3 10\n[PIPES]\nP3 J2 T1 1 1 1\n", 200, "Error 225"},
        TCasoError{"valvulaJuntoAEmbalse", kRed + "[VALVES]\nV1 R1 J2 12 PRV 10\n", 200, "Error 219"},
        TCasoError{"dosPRVMismoNodo", kRed + "[JUNCTIONS]\nJ3 1\n[VALVES]\nV1 J1 J2 12 PRV 10\nV2 J3 J2 12 PRV 10\n", 200,
                   "Error 220"},
        TCasoError{"opcionInvalida", kRed + "[OPTIONS]\nUnits XYZ\n", 200, "Error 213"},
        TCasoError{"tiempoInvalido", kRed + "[TIMES]\nDuration 12 FORTNIGHTS\n", 200, "Error 213"},
        TCasoError{"estadoActivo", kRed + "[VALVES]\nV1 J1 J2 12 TCV 5\n[STATUS]\nV1 Active\n", 200, "Error 211"},
        TCasoError{"estadoDeRetencion", kRed + "[PIPES]\nP3 J1 J2 1 1 1 0 CV\n[STATUS]\nP3 Closed\n", 200, "Error 207"},
        TCasoError{"controlLineaIndefinida", kRed + "[CONTROLS]\nLINK P9 OPEN AT TIME 2\n", 200, "Error 204"},
        TCasoError{"controlMalEscrito", kRed + "[CONTROLS]\nLINK P1 OPEN AT TIEMPO 2\n", 200, "Error 201"},
        TCasoError{"controlHoraMala", kRed + "[CONTROLS]\nLINK P1 OPEN AT TIME 2:xx\n", 200, "Error 202"},
        TCasoError{"controlesValidos", kRed + "[CONTROLS]\nLINK P1 CLOSED AT TIME 2:30\nLINK P1 OPEN AT CLOCKTIME 6 AM\n"
                                              "LINK P2 0.5 IF NODE J2 BELOW 20\n", 0, ""},
        TCasoError{"reglaValida", kRed + "[RULES]\nRULE 1\nIF TANK J2 LEVEL > 5\nAND SYSTEM CLOCKTIME >= 8 AM\n"
                                         "OR NODE J1 PRESSURE BELOW 20\nTHEN LINK P1 STATUS IS CLOSED\n"
                                         "ELSE PIPE P2 SETTING IS 100\nPRIORITY 2\n", 0, ""},
        TCasoError{"reglaThenAntesDeIf", kRed + "[RULES]\nRULE 1\nTHEN LINK P1 STATUS IS CLOSED\n", 200, "Error 221"},
        TCasoError{"reglaSinAcciones", kRed + "[RULES]\nRULE 1\nIF NODE J1 HEAD > 5\nRULE 2\n", 0, ""},
        TCasoError{"reglaElseSinThen", kRed + "[RULES]\nRULE 1\nIF NODE J1 HEAD > 5\nELSE LINK P1 STATUS IS OPEN\n",
                   200, "Error 221"},
        TCasoError{"reglaAtributoDesconocido", kRed + "[RULES]\nRULE 1\nIF NODE J1 COLOR > 5\n", 200, "Error 201"},
        TCasoError{"reglaObjetoIndefinido", kRed + "[RULES]\nRULE 1\nIF NODE J7 HEAD > 5\nTHEN LINK P1 STATUS IS OPEN\n", 200,
                   "Error 203"},
        TCasoError{"energiaBombaIndefinida", kRed + "[ENERGY]\nPump P1 Efficiency 75\n", 200, "Error 216"},
        TCasoError{"id31", kRed + "[JUNCTIONS]\n" + kId31 + " 1\n[PIPES]\nP3 J2 " + kId31 + " 1 1 1\n", 0, ""},
        TCasoError{"idNodo32", kRed + "[JUNCTIONS]\n" + kId32 + " 1\n", 200, "Error 252: invalid ID name"},
        TCasoError{"idLinea32", kRed + "[PIPES]\n" + kId32 + " J1 J2 1 1 1\n", 200, "Error 252"},
        // Long pattern and curve IDs stop the reading with their own code.
        TCasoError{"idPatron32", kRed + "[PATTERNS]\n" + kId32 + " 1 2\n", 252, "Error 252"},
        TCasoError{"idCurva32", kRed + "[CURVES]\n" + kId32 + " 1 2\n", 252, "Error 252"},
        TCasoError{"lineaLarga", kRed + "[COORDINATES]\nJ1 1 1" + std::string(1100, ' ') + "\n", 0, ""},
        TCasoError{"textoAntesDeLasSecciones", "texto suelto\n" + kRed, 200, "Error 201"},
        TCasoError{"informeNodoIndefinido", kRed + "[REPORT]\nNodes J1 J9\n", 200, "Error 203"},
        TCasoError{"informeVariableDesconocida", kRed + "[REPORT]\nPosition Yes\n", 200, "Error 201"},
        TCasoError{"informeValido", kRed + "[REPORT]\nStatus Full\nPagesize 0\nNodes All\nLinks P1\n"
                                           "Flow Yes\nHead Precision 2\nPressure Below 20\n", 0, ""},
        TCasoError{"trazaNodoIndefinido", kRed + "[OPTIONS]\nQuality Trace J9\n", 200, "Error 203"},
        TCasoError{"trazaAntesDeLosNodos", "[OPTIONS]\nQuality Trace J1\n" + kRed, 0, ""},
        TCasoError{"prvAntesDeFcv", kRed + "[JUNCTIONS]\nJ3 1\n[VALVES]\nV1 J3 J2 12 FCV 10\nV2 J1 J3 12 PRV 10\n", 200,
                   "Error 220"},
        TCasoError{"fcvAntesDePsv", kRed + "[JUNCTIONS]\nJ3 1\n[VALVES]\nV1 J1 J3 12 FCV 10\nV2 J3 J2 12 PSV 10\n", 200,
                   "Error 220"},
        TCasoError{"fcvAntesDePrv", kRed + "[JUNCTIONS]\nJ3 1\n[VALVES]\nV1 J1 J3 12 FCV 10\nV2 J3 J2 12 PRV 10\n", 0, ""},
        TCasoError{"datosNoUsadosSeAceptan", kRed + "[TAGS]\nNODE J9 x\n[LABELS]\nx y\n[DEMANDS]\nR1 3\n"
                                                    "[EMITTERS]\nR1 1\n[STATUS]\nP1 5\n[REACTIONS]\nBulk P9 1\n", 0, ""},
        TCasoError{"marcaUtf8AlPrincipio", "\xEF\xBB\xBF" + kRed, 0, ""},
        TCasoError{"finDeArchivo", kRed + "[END]\nbasura sin seccion [X]\n", 0, ""}),
    [](const ::testing::TestParamInfo<TCasoError>& info) { return std::string(info.param.nombre); });

TEST(LectorInp, CadaSeccionDeUnArchivoCompleto) {
    const std::string texto = std::string(
        "[TITLE]\nRed de prueba\n"
        "[JUNCTIONS]\n;ID Elev Demand Pattern\nJ1 100 10 P1\nJ2 90\n"
        "[RESERVOIRS]\nR1 150 P2\n"
        "[TANKS]\nT1 120 2 1 5 10 0 * YES\nT2 120 2 1 5 0 0 CV\n"
        "[PIPES]\nP1 R1 J1 1000 300 100 0.5 Open\nP2 J1 J2 500 200 100 0 CV\nP3 J2 T1 10 100 100\n"
        "P4 J2 T2 10 100 100 0 Closed\n"
        "[PUMPS]\nB1 J1 J2 HEAD C1 SPEED 1.2 PATTERN P2\nB2 J2 J1 POWER 10\n"
        "[VALVES]\nV1 J1 J2 150 PRV 30 0.2\nV2 J1 J2 150 FCV 5\nV3 J1 J2 150 TCV 4\nV4 J1 J2 150 GPV CG\n"
        "V5 J2 J1 150 PBV 3\nV6 J1 J2 150 PSV 20\n"
        "[TAGS]\nNODE J1 Centro\nLINK P1 Principal\n"
        "[DEMANDS]\nJ2 4 P1 ;Domestica\nJ2 6 ;Industrial\n"
        "[STATUS]\nB1 Closed\nV1 Open\nV2 2.5\nV3 3.5\n"
        "[PATTERNS]\nP1 1 1.5\nP1 0.5\nP2 1\n"
        "[CURVES]\nC1 5 50\nCV 0 0\nCV 10 100\nCG 0 0\nCG 10 2\n"
        "[CONTROLS]\nLINK P4 OPEN IF NODE T1 BELOW 1.5\n"
        "[RULES]\nRULE R1\nIF SYSTEM TIME > 2:00\nTHEN PUMP B1 STATUS IS OPEN\n"
        "[ENERGY]\nGlobal Efficiency 75\nGlobal Price 0.1\nPump B1 Efficiency C1\nDemand Charge 0\n"
        "[EMITTERS]\nJ1 0.5\n"
        "[QUALITY]\nJ1 1.2\n"
        "[SOURCES]\nR1 CONCEN 1 P2\n"
        "[REACTIONS]\nOrder Bulk 1\nGlobal Wall -0.1\nBulk P1 -0.5\nWall P1 -1\nTank T1 -0.2\n"
        "Limiting Potential 0\nRoughness Correlation 0\n"
        "[MIXING]\nT1 2COMP 0.5\n"
        "[TIMES]\nDuration 24\nHydraulic Timestep 0:30\nPattern Timestep 2:00\nReport Timestep 1:00\n"
        "Start ClockTime 6 AM\nStatistic Averaged\n"
        "[REPORT]\nStatus Full\nNodes All\nPage 0\n"
        "[OPTIONS]\nUnits LPS\nHeadloss H-W\nSpecific Gravity 1\nViscosity 1.1\nTrials 40\nAccuracy 0.0001\n"
        "Unbalanced Continue 10\nPattern P2\nDemand Multiplier 1.5\nEmitter Exponent 0.6\nQuality Chemical mg/L\n"
        "Diffusivity 1\nTolerance 0.01\nCheckfreq 3\nMaxcheck 8\nDamplimit 0.1\n"
        "Demand Model PDA\nMinimum Pressure 0\nRequired Pressure 20\nPressure Exponent 0.5\n"
        "[COORDINATES]\nJ1 1 2\n"
        "[VERTICES]\nP1 3 4\n"
        "[LABELS]\n1 2 \"Una etiqueta\" J1\n"
        "[BACKDROP]\nDIMENSIONS 0 0 100 100\n"
        "[END]\n");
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
    const double q = 28.317, m = 0.3048;
    EXPECT_NEAR(p.nodos[0].elevacion, 100 / m, 1e-9);
    ASSERT_EQ(p.nodos[0].demandas.size(), 1u);
    EXPECT_NEAR(p.nodos[0].demandas[0].base, 10 / q, 1e-12);
    EXPECT_EQ(p.nodos[0].demandas[0].patron, 0);
    // [DEMANDS] replaces the junction's demand; the comment names the category; a demand
    // without pattern takes the default pattern.
    ASSERT_EQ(p.nodos[1].demandas.size(), 2u);
    EXPECT_EQ(p.nodos[1].demandas[0].categoria, "Domestica");
    EXPECT_EQ(p.nodos[1].demandas[1].patron, 1);
    EXPECT_EQ(p.nodos[2].patron, 1);
    EXPECT_TRUE(p.nodos[3].desborde);
    EXPECT_EQ(p.nodos[3].curvaVolumen, -1);
    EXPECT_NEAR(p.nodos[3].diametro, 10 / m, 1e-9);
    EXPECT_EQ(p.nodos[4].curvaVolumen, 1);
    EXPECT_NEAR(p.nodos[4].volumenMax, 50.0 / 0.028317, 1e-6);
    EXPECT_GT(p.nodos[0].coefEmisor, 0.0);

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
    EXPECT_EQ(b1.tipoBomba, TTipoBomba::Potencial);
    EXPECT_DOUBLE_EQ(b1.velocidad, 1.2);
    EXPECT_EQ(b1.patron, 1);
    EXPECT_EQ(b1.estadoInicial, TEstadoLinea::Cerrado);
    EXPECT_EQ(p.lineas[5].tipoBomba, TTipoBomba::PotenciaConstante);
    EXPECT_NEAR(p.lineas[5].potencia, 10 / 0.7457, 1e-9);
    const TLinea& v1 = p.lineas[6];
    EXPECT_EQ(v1.tipo, TTipoLinea::PRV);
    EXPECT_NEAR(v1.consigna, 30 / m, 1e-9);
    EXPECT_EQ(v1.estadoInicial, TEstadoLinea::Abierto);
    EXPECT_NEAR(p.lineas[7].consigna, 2.5 / q, 1e-12);
    EXPECT_EQ(p.lineas[7].estadoInicial, TEstadoLinea::Activo);
    EXPECT_EQ(p.lineas[9].tipo, TTipoLinea::GPV);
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

TEST(LectorInp, CadaUnidadDeCaudalConvierteALasUnidadesInternas) {
    struct Caso {
        const char* unidad;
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

TEST(LectorInp, FormatosDeTiempo) {
    struct Caso {
        const char* linea;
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

TEST(LectorInp, ResultadosInicialesParaElSolver) {
    const TLeida r = Leer(kRed + "[TANKS]\nT1 20 3 1 5 10\n[PIPES]\nP3 J2 T1 1 1 1 0 Closed\n");
    ASSERT_EQ(r.codigo, 0) << Errores(r);
    const TResultados& res = r.proyecto.resultados;
    ASSERT_EQ(res.carga.size(), 4u);
    EXPECT_DOUBLE_EQ(res.carga[2], 50.0);  // reservoir head (GPM: feet)
    EXPECT_DOUBLE_EQ(res.carga[3], 23.0);  // tank: elevation + level
    ASSERT_EQ(res.estado.size(), 3u);
    EXPECT_EQ(res.estado[2], TEstadoLinea::Cerrado);
    EXPECT_EQ(res.caudal, std::vector<double>(3, 0.0));
}

}  // namespace
