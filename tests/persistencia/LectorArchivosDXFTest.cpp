/*
 * Writes drawings made with Dibujo to a file and checks the network that results from importing
 * them. Importing takes two steps on a single shared reader: Leer() collects the layers and sets
 * the display units, then ImportarEntidades() turns lines and polylines into nodes, pipes,
 * vertices and one group per imported layer. Between the steps a test can alter a layer. Because
 * the reader outlives a test body, the fixture destroys it at the end, and several loops also
 * destroy it between cases.
 */
#include "persistencia/LectorArchivosDXF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "logica/grupos/Grupo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/logica/red/ControlRedPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"
#include "tests/persistencia/DibujoDXF.h"

namespace {

class LectorDXFPrueba : public ControlRedPrueba, protected CarpetaPrivada {
protected:
    // The reader is a singleton, so without this its layers and tolerance would carry over into
    // the next test.
    ~LectorDXFPrueba() override { TLectorArchivosDXF::Destroy(); }

    TLectorArchivosDXF& Lector() { return TLectorArchivosDXF::GetInstance(); }

    // Reads the drawing and imports it whole.
    void Importar(const std::string& Texto, const std::string& Cotas = "") {
        // Reading must come first, since the import works on the layers and the file path it
        // leaves in the reader. Tests that need to act between the two steps call them directly.
        Lector().Leer(Escribir("red.dxf", Texto));
        Lector().ImportarEntidades(Cotas);
    }
    static std::string RedDeCapa(const std::string& Capa, double Separacion) {
        // Two lines on the x axis with a gap of Separacion between them. With a gap of 1 the nodes
        // are 1 at -10, 2 at 0, 3 at 1 and 4 at 10, and pipe 2 is 9 long.
        return Dibujo().Capas({Capa}).Entidades().Linea(Capa, -10, 0, 0, 0).Linea(Capa, Separacion, 0, 10, 0).Fin();
    }
    double Valor(const std::string& Tipo, const std::string& Variable, const std::string& ID) {
        return control.GetValorVariable(Tipo, Variable, ID);
    }
    // Counts of junctions, links and vertices, and the group names.
    std::string Estado() {
        std::string grupos;
        // Positions in the group list run from 1 to Count(). Two pipes with a wide gap on layer
        // RED give "4/2/0/RED;".
        for (int i = 1; i <= control.GetGrupos().Count(); ++i) grupos += control.GetGrupos().MoveTo(i)->GetID() + ";";
        return std::to_string(control.GetNumNodos()) + "/" + std::to_string(control.GetNumTubos()) + "/" +
               std::to_string(control.GetVertices().Count()) + "/" + grupos;
    }
};

TEST_F(LectorDXFPrueba, CapasDanDiametroYMaterial) {
    struct Caso {
        const char* capa;
        double diametro;
        double rugosidad;
    };
    // The layer name is read as name, diameter and material separated by underscores, in either
    // letter case. A diameter without a unit is in inches, so 6 gives 6 * 0.0254 = 0.1524 m. An
    // unreadable diameter leaves the roughness at zero too, even with a known material, whereas an
    // unknown material leaves the diameter in place.
    const Caso casos[] = {
        {"RED_150mm_pvc", 0.15, 0.0015e-3}, {"RED_6_ac", 6 * 0.0254, 0.03e-3}, {"RED", 0, 0},
        {"RED_0.3M_PE", 0.3, 0.007e-3},     {"RED_abc_pvc", 0, 0},          {"RED_2_xyz", 2 * 0.0254, 0},
    };
    std::vector<std::string> nombres;
    for (const auto& c : casos) nombres.push_back(c.capa);
    Lector().Leer(Escribir("capas.dxf", Dibujo().Capas(nombres).Entidades().Fin()));
    // ASSERT, because the loop indexes the reader's layers by the position of the case; they must
    // keep the order of the drawing.
    ASSERT_EQ(Lector().GetLayers().size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].capa);
        const TDXFLayer& capa = *Lector().GetLayers()[i];
        EXPECT_EQ(capa.GetNombre(), casos[i].capa);
        EXPECT_TRUE(capa.GetImportar());
        EXPECT_NEAR(capa.GetDiametro(), casos[i].diametro, 1e-12);
        EXPECT_NEAR(capa.GetRugosidad(), casos[i].rugosidad, 1e-15);
    }
    // The layer holds metres whatever the display unit is: the diameters above are compared in
    // metres while the program shows inches.
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("TUBO", "DIAMETRO"), "Pulgadas");
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("TUBO", "RUGOSIDAD"), "Milimetros");
}

TEST_F(LectorDXFPrueba, LineasDanTubosConLosDatosDeSuCapaYUnGrupo) {
    Importar(RedDeCapa("RED_150mm_pvc", 1));
    EXPECT_EQ(Estado(), "4/2/0/RED_150mm_pvc;");
    EXPECT_NEAR(SI("TUBO", "DIAMETRO", "1"), 0.15, 1e-12);
    EXPECT_NEAR(SI("TUBO", "RUGOSIDAD", "2"), 0.0015e-3, 1e-15);
    EXPECT_DOUBLE_EQ(Valor("TUBO", "LONGITUD", "2"), 9);
    EXPECT_DOUBLE_EQ(Valor("NODO", "X", "3"), 1);
    EXPECT_EQ(control.GetDescripcionGrupo("RED_150mm_pvc"), "Tubos capa RED_150mm_pvc archivo DXF");
    EXPECT_EQ(control.GetGrupo("RED_150mm_pvc").GetCount(), 2);
    EXPECT_EQ(Lector().GetLayers()[0]->GetElementos(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(LectorDXFPrueba, ExtremosCercanosSeUnen) {
    // The limit is exclusive. Ends 0.05 apart are closer than the tolerance of 0.1 and share a
    // node, giving three; ends exactly 0.1 apart stay separate, giving four.
    const std::pair<double, std::string> casos[] = {{0.05, "3/2/0/RED;"}, {0.1, "4/2/0/RED;"}};
    for (const auto& [separacion, estado] : casos) {
        SCOPED_TRACE(separacion);
        control.NuevaRed();
        Importar(RedDeCapa("RED", separacion));
        EXPECT_DOUBLE_EQ(Lector().GetTolerancia(), 0.1);
        EXPECT_EQ(Estado(), estado);
        TLectorArchivosDXF::Destroy();
    }
}

TEST_F(LectorDXFPrueba, CapaApagadaNoCreaNada) {
    Lector().Leer(Escribir("red.dxf", RedDeCapa("RED", 1)));
    // Layers are imported by default, so it has to be switched off after reading and before
    // importing. Neither nodes nor an empty group may be left.
    Lector().GetLayers()[0]->SetImportar(false);
    Lector().ImportarEntidades("");
    EXPECT_EQ(Estado(), "0/0/0/");
}

TEST_F(LectorDXFPrueba, PolilineaEsUnTuboConVertices) {
    // The first and last points become nodes and the two between them vertices, numbered from 0.
    // The segments measure 5, 6 and 10, so the pipe is 21 long rather than the straight distance
    // between its nodes.
    Importar(Dibujo().Capas({"RED"}).Entidades().Polilinea("RED", {{0, 0}, {3, 4}, {3, 10}, {11, 16}}).Fin());
    EXPECT_EQ(Estado(), "2/1/2/RED;");
    EXPECT_DOUBLE_EQ(Valor("TUBO", "LONGITUD", "1"), 5 + 6 + 10);
    EXPECT_EQ(IDs(control.GetListaIDVertices()), (std::vector<std::string>{"0", "1"}));
    EXPECT_DOUBLE_EQ(Valor("NODO", "Y", "2"), 16);
}

TEST_F(LectorDXFPrueba, PolilineaCerradaNoCreaTubo) {
    // A polyline that ends where it starts would be a pipe from a node to itself. The first one
    // stands apart and the last one begins at the line's end node. Neither may leave nodes behind
    // or use up IDs, so the line's nodes are still 1 and 2.
    Importar(Dibujo()
                 .Capas({"RED"})
                 .Entidades()
                 .Polilinea("RED", {{50, 50}, {60, 50}, {50, 50}})
                 .Linea("RED", 0, 0, 10, 0)
                 .Polilinea("RED", {{10, 0}, {20, 0}, {20, 10}, {10, 0}})
                 .Fin());
    EXPECT_EQ(Estado(), "2/1/0/RED;");
    EXPECT_EQ(IDs(control.GetListaIDNodos()), (std::vector<std::string>{"1", "2"}));
}

TEST_F(LectorDXFPrueba, DibujoEnMilimetrosSeMuestraEnMetros) {
    // Unit code 4 means millimetres, so the tolerance of 0.1 m becomes 100 drawing units and the
    // gap of 50 is closed. The second pipe keeps its drawn length, 3000 - 1050 = 1950 mm or 1.95
    // m, although its start node now lies at 1000.
    Importar(Dibujo().Unidades(4).Capas({"RED"}).Entidades().Linea("RED", 0, 0, 1000, 0).Linea("RED", 1050, 0, 3000, 0)
                 .Fin());
    EXPECT_DOUBLE_EQ(Lector().GetTolerancia(), 100);
    EXPECT_EQ(Estado(), "3/2/0/RED;");
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("UNION", "X"), "Metros");
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("TUBO", "LONGITUD"), "Metros");
    EXPECT_DOUBLE_EQ(Valor("NODO", "X", "3"), 3);
    EXPECT_DOUBLE_EQ(Valor("TUBO", "LONGITUD", "2"), 1.95);
}

TEST_F(LectorDXFPrueba, UnidadesDelDibujo) {
    const std::pair<int, const char*> casos[] = {{2, "Pies"}, {3, "Millas"}, {7, "Kilometros"}, {6, "Metros"}};
    for (const auto& [codigo, unidad] : casos) {
        SCOPED_TRACE(unidad);
        // Leer() alone sets the display units, with no import needed. The same reader is used for
        // the four drawings, so a new file must replace the units of the one before.
        Lector().Leer(Escribir("u.dxf", Dibujo().Unidades(codigo).Capas({"RED"}).Entidades().Fin()));
        EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("UNION", "Y"), unidad);
        EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("TUBO", "LONGITUD"), unidad);
    }
}

TEST_F(LectorDXFPrueba, CotasDeUnArchivoDeTexto) {
    const std::string dibujo = RedDeCapa("RED", 1);
    // P1 and P2 both lie close to node 2 at the origin. The node takes 55 from P1, the earlier
    // line, although P2 is nearer at 0.005 against about 0.0071. Node 4 matches P3 exactly, node 1
    // has no point near it and stays at 0, and the blank line is skipped.
    const std::string cotas = "P1\t0.005\t0.005\t55\r\nP2\t0.005\t0\t60\r\n\r\nP3\t10\t0\t70\r\n";
    struct Caso {
        const char* archivo;
        double z2;
        double z4;
    };
    // The extension decides whether the heights are read, ignoring letter case. Another extension
    // is not an error: the import goes on and the heights stay at 0.
    const Caso casos[] = {{"cotas.txt", 55, 70}, {"COTAS.TXT", 55, 70}, {"cotas.csv", 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        control.NuevaRed();
        Importar(dibujo, Escribir(c.archivo, cotas));
        EXPECT_DOUBLE_EQ(Valor("NODO", "Z", "2"), c.z2);
        EXPECT_DOUBLE_EQ(Valor("NODO", "Z", "4"), c.z4);
        EXPECT_DOUBLE_EQ(Valor("NODO", "Z", "1"), 0);
        TLectorArchivosDXF::Destroy();
    }
}

TEST_F(LectorDXFPrueba, CodigosSinRellenoFinesCRLFYCapaLlamadaLINE) {
    Dibujo d(false, "\r\n");
    // Layers named like DXF keywords show that a keyword counts only as the value of code 0, not
    // where it is a name. The lines meet at (10, 0), hence three nodes.
    Importar(d.Capas({"LINE", "ENDTAB"}).Entidades().Linea("LINE", 0, 0, 10, 0).Linea("ENDTAB", 10, 0, 10, 5).Fin());
    EXPECT_EQ(Estado(), "3/2/0/LINE;ENDTAB;");
}

TEST_F(LectorDXFPrueba, ArchivosQueNoExisten) {
    EXPECT_EQ(Mensaje([&] { Lector().Leer(Ruta("falta.dxf")); }), "El archivo DXF especificado no existe.");
    Lector().Leer(Escribir("red.dxf", RedDeCapa("RED", 1)));
    // An error during the import is wrapped in a message naming the drawing, even when the missing
    // file is the one with the heights. The error from Leer() above has no such prefix.
    EXPECT_EQ(Mensaje([&] { Lector().ImportarEntidades(Ruta("falta.txt")); }),
              "No se pudieron importar las entidades del archivo DXF \"" + Ruta("red.dxf") +
                  "\": El archivo de texto especificado no existe.");
    EXPECT_EQ(Estado(), "0/0/0/");
}

// A failed import leaves the network and its groups as they were.
TEST_F(LectorDXFPrueba, ImportacionFallidaNoCambiaNada) {
    Dibujo sinFin;
    // The text stops inside the second LINE, after its first coordinate, and Texto() is used later
    // so that no closing pairs are added.
    sinFin.Capas({"RED"}).Entidades().Linea("RED", 0, 0, 10, 0).Par(0, "LINE").Par(8, "RED").Par(10, 5);
    // A good line comes before the bad coordinate, so there is valid work to discard when the
    // import fails.
    const std::string noNumero =
        Dibujo().Capas({"RED"}).Entidades().Linea("RED", 30, 0, 40, 0).Par(0, "LINE").Par(8, "RED").Par(10, "abc").Fin();
    // Three new pipes are numbered in a network that already has a pipe 3, so the IDs run into one
    // in use. The polyline comes first so that new nodes and a vertex are also at stake.
    const std::string tuboRepetido = Dibujo()
                                         .Capas({"RED"})
                                         .Entidades()
                                         .Polilinea("RED", {{100, 0}, {105, 5}, {110, 0}})
                                         .Linea("RED", 110, 0, 120, 0)
                                         .Linea("RED", 120, 0, 130, 0)
                                         .Fin();
    struct Caso {
        std::string texto;
        const char* cotas;
        const char* mensaje;
    };
    const Caso casos[] = {
        {sinFin.Texto(), "", "El archivo DXF está incompleto"},
        {noNumero, "", "'abc' is not a valid floating point value"},
        {tuboRepetido, "", nullptr},
        {RedDeCapa("RED", 1), "falta.txt", "El archivo de texto especificado no existe."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        control.NuevaRed();
        // The earlier network has something of every kind that Estado() counts. Its group shares
        // the layer's name, so an import that touched it would change its description or its count
        // of one.
        control.AddNodo("N1", 0, 0, 0, 0);
        control.AddNodo("N2", 50, 0, 0, 0);
        control.AddTubo("3", "N1", "N2", 0.2, 50, 0.0001, 0);
        control.AddVertice("V", "3", 25, 5, 0);
        control.NewGrupoDeElementos("RED", "previo", "TUBO", {"3"});
        // This call is outside Mensaje on purpose: even the cut-off drawing must be read without
        // error, as its layer table is complete and the fault lies among the entities.
        Lector().Leer(Escribir("red.dxf", c.texto));
        const std::string error = Mensaje([&] { Lector().ImportarEntidades(*c.cotas ? Ruta(c.cotas) : ""); });
        EXPECT_FALSE(error.empty());
        if (c.mensaje) {
            // A case without a message compares no text; for it the unchanged network below is
            // what counts.
            EXPECT_EQ(error, "No se pudieron importar las entidades del archivo DXF \"" + Ruta("red.dxf") + "\": " +
                                 c.mensaje);
        }
        EXPECT_EQ(Estado(), "2/1/1/RED;");
        EXPECT_EQ(control.GetDescripcionGrupo("RED"), "previo");
        EXPECT_EQ(control.GetGrupo("RED").GetCount(), 1);
        TLectorArchivosDXF::Destroy();
    }
}

TEST_F(LectorDXFPrueba, TablaDeCapasTruncada) {
    Dibujo d;
    // The drawing ends inside the layer table, so here Leer() fails instead of the import.
    d.Par(0, "SECTION").Par(2, "TABLES").Par(0, "TABLE").Par(2, "LAYER").Par(0, "LAYER").Par(2, "RED");
    const std::string error = "No se pudo leer el archivo DXF \"" + Ruta("t.dxf") + "\": El archivo DXF está incompleto";
    EXPECT_EQ(Mensaje([&] { Lector().Leer(Escribir("t.dxf", d.Texto())); }), error);
    // Adds a code with no value after it: half a pair must give the same error as a missing one.
    EXPECT_EQ(Mensaje([&] { Lector().Leer(Escribir("t.dxf", d.Texto() + " 70\n")); }), error);
}

}  // namespace
