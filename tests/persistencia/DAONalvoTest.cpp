/*
 * Builds networks through the fixture's control object, saves them as text and checks the tables
 * that come out. Guardar() returns the saved text, and Filas() picks the rows of one table out of
 * it, so a test fills control first and saves once it is complete. A new network is checked for
 * its table list and default rows, later ones for how elements, groups, settings and patterns
 * become tab-separated rows. The last test saves over an existing file and expects a failed save
 * to leave its content alone.
 */
#include "persistencia/DAONalvo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logica/red/Patrones.h"
#include "tests/persistencia/AlmacenRedPrueba.h"

namespace {

using DAONalvoPrueba = AlmacenRedPrueba;

TEST_F(DAONalvoPrueba, RedVaciaGuardaLas35Tablas) {
    const std::string texto = Guardar();
    std::vector<std::string> tablas;
    // A table opens with its name in brackets and closes with a "[FIN " line, which is skipped so
    // that a name is collected once. Dropping the two brackets turns the 6 characters of "[TUBO]"
    // into substr(1, 4), "TUBO"; this needs lines without their line ending.
    for (const std::string& linea : PartirLineas(texto))
        if (linea.starts_with("[") && !linea.starts_with("[FIN ")) tablas.push_back(linea.substr(1, linea.size() - 2));
    // Comparing whole vectors fixes the order of the tables as well as their names.
    const std::vector<std::string> esperadas = {
        "UNION",        "NODO",          "EMBALSE",         "TANQUE",          "TUBO",
        "VRP",          "VBP",           "VCC",             "VPG",             "VRC",
        "VCHEQUE",      "BOMBA",         "MARCAS",          "UNIDADES",        "PROPIEDAD_FISICA",
        "SIMULACION",   "VERTICES",      "EMISOR",          "CURVA",           "PATRONES",
        "MULTIPLICADORES", "NODO_PATRON", "TANQUE_PATRON",  "GEOMETRIA",       "GEOMETRIA_CILINDRO",
        "GEOMETRIA_PRISMA_PLANO", "TIPO_GEOMETRIA", "ESCENARIO", "ACCION",     "GRUPO",
        "ELEMENTO_GRUPO", "OPERACION",   "VARIABLES_TRANSIENTE", "CONJUNTO_DIAMETROS", "LISTA_DIAMETROS"};
    EXPECT_EQ(tablas, esperadas);
    // A table without rows still writes its column line, its closing mark and a blank line, with
    // CRLF endings.
    EXPECT_NE(texto.find("[TUBO]\r\n<ID\tNODO1\tNODO2\tLONGITUD\tDIAMETRO\tRUGOSIDAD\tCOEF_MENORES\tESTADO\tKb\tKw>\r\n"
                         "[FIN TUBO]\r\n\r\n"),
              std::string::npos);

    const auto unidades = Filas(texto, "UNIDADES");
    // ASSERT rather than EXPECT, because the checks below index up to row 25.
    ASSERT_EQ(unidades.size(), 26u);
    EXPECT_EQ(unidades[0], "X\tMetros");
    EXPECT_EQ(unidades[3], "DEMANDA_BASE\tLps");
    EXPECT_EQ(unidades[25], "CILINDRO_DIAMETRO\tMetros");
    EXPECT_EQ(Filas(texto, "PROPIEDAD_FISICA"), (std::vector<std::string>{"GRAVEDAD\t9.8", "TEMPERATURA\t15"}));
    const auto simulacion = Filas(texto, "SIMULACION");
    ASSERT_EQ(simulacion.size(), 1u);
    EXPECT_TRUE(simulacion[0].starts_with("1\t"));
    const auto transiente = Filas(texto, "VARIABLES_TRANSIENTE");
    ASSERT_EQ(transiente.size(), 4u);
    EXPECT_TRUE(transiente[0].starts_with("TIEMPO_DE_CIERRE\t"));
    EXPECT_TRUE(transiente[3].starts_with("DELTA X\t"));
    for (const char* vacia : {"UNION", "NODO", "TUBO", "GRUPO", "ESCENARIO", "PATRONES", "GEOMETRIA"})
        EXPECT_TRUE(Filas(texto, vacia).empty()) << vacia;
    EXPECT_FALSE(Filas(texto, "CONJUNTO_DIAMETROS").empty());
}

TEST_F(DAONalvoPrueba, FilasDeElementosGruposYAjustes) {
    // The last argument is the demand, which goes to NODO, while the coordinates and height go to
    // UNION. The height 10.123456789 checks that no decimals are lost.
    control.AddNodo("N1", 1.25, 2.5, 10.123456789, 2);
    control.AddNodo("N2", 100, 0, 20, 0);
    control.AddEmbalse("E1", 0, 100, 50, 60.123456);
    // Diameter comes before length here, but the TUBO row writes the length first: T2 ends up as
    // 50 and then 0.3.
    control.AddTubo("T1", "N1", "N2", 0.2, 100, 0.0001, 0);
    control.AddTubo("T2", "E1", "N1", 0.3, 50, 0.0001, 0);
    // The valve sits on pipe T2 and uses its ID, so T2 must appear in both TUBO and VRP.
    control.AddValvula("VRP", "T2");
    control.SetValorVariable("NODO", "Coeficiente_Emisor", "N1", 0.2);
    // An empty description is written as one space. Group X, added next, must show up in neither
    // GRUPO nor ELEMENTO_GRUPO.
    control.NewGrupoDeElementos("G1", "", "TUBO", {"T1", "T2"});
    control.NewGrupoDeElementos("X", "x", "NODO", {"N1"});
    control.SetTiempoCierre(2);
    control.SetNodoSenal("N2");
    const std::string texto = Guardar();
    // The reservoir E1 shares UNION with the junctions, after them, but has no row in NODO.
    EXPECT_EQ(Filas(texto, "UNION"),
              (std::vector<std::string>{"N1\t1.25\t2.5\t10.123456789", "N2\t100\t0\t20", "E1\t0\t100\t50"}));
    EXPECT_EQ(Filas(texto, "NODO"), (std::vector<std::string>{"N1\t2", "N2\t0"}));
    EXPECT_EQ(Filas(texto, "EMBALSE")[0], "E1\t60.123456\t0");
    const auto tubos = Filas(texto, "TUBO");
    ASSERT_EQ(tubos.size(), 2u);
    EXPECT_TRUE(tubos[1].starts_with("T2\tE1\tN1\t50\t0.3\t")) << tubos[1];
    ASSERT_EQ(Filas(texto, "VRP").size(), 1u);
    EXPECT_TRUE(Filas(texto, "VRP")[0].starts_with("T2\tVRP\t")) << Filas(texto, "VRP")[0];
    EXPECT_EQ(Filas(texto, "EMISOR").size(), 1u);
    EXPECT_TRUE(Filas(texto, "EMISOR")[0].starts_with("Emisor_N1\tN1\t"));
    EXPECT_EQ(Filas(texto, "GRUPO"), std::vector<std::string>{"G1\t \tTUBO\t255"});
    EXPECT_EQ(Filas(texto, "ELEMENTO_GRUPO"), (std::vector<std::string>{"G1\tT1", "G1\tT2"}));
    EXPECT_EQ(Filas(texto, "VARIABLES_TRANSIENTE")[0], "TIEMPO_DE_CIERRE\t2");
    EXPECT_EQ(Filas(texto, "VARIABLES_TRANSIENTE").back(), "NODO_RESPUESTA\tN2");
}

TEST_F(DAONalvoPrueba, PatronesSinElPatronCero) {
    control.AddPatron("MEDIO");
    // The ID is assigned by control, so it is looked up by name before multipliers are attached.
    // Their times are given in minutes and saved as hh:mm, 60 becoming 01:00.
    const std::string id = control.GetIDPatron("MEDIO");
    control.GetPatrones().AddMultiplicador("1", id, 0, 0.5);
    control.GetPatrones().AddMultiplicador("2", id, 60, 1.5);
    const std::string texto = Guardar();
    for (const auto& fila : Filas(texto, "PATRONES")) EXPECT_FALSE(fila.starts_with("0\t")) << fila;
    EXPECT_EQ(Filas(texto, "MULTIPLICADORES"),
              (std::vector<std::string>{"1\t" + id + "\t00:00\t0.5", "2\t" + id + "\t01:00\t1.5"}));
}

TEST_F(DAONalvoPrueba, GuardadoFallidoConservaElArchivo) {
    Escribir("red.red", "antes");
    // Tabs separate the columns of a row, so a tab inside the mark's text makes the save fail. The
    // file written beforehand must then still read "antes".
    control.AddMarca("M1", "dos\tpartes", 0, 0);
    EXPECT_NE(Mensaje([&] { TDAONalvo::GetInstance().NuevaTextoPlano(Ruta("red.red")); }), "(sin error)");
    EXPECT_EQ(Leer(Ruta("red.red")), "antes");
}

}  // namespace
