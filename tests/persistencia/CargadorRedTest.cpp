/*
 * Saves a full network, loads it back through the text format or a database, and compares the
 * outcome mainly as the bytes of a second save. The network is built through the fixture's
 * controller and several singletons, such as TControlVariable and TCalibra, so a loop that builds
 * it again has to reset that state first. Getters then confirm chosen values, since equal bytes
 * alone can't show what a save leaves out. The later tests load small handwritten files: some lack
 * tables or columns and must still open, others are broken and must leave the loaded network as it
 * was.
 */
#include "persistencia/CargadorRed.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "logica/grupos/Accion.h"
#include "logica/grupos/Grupo.h"
#include "logica/red/Patrones.h"
#include "logica/utilidades/Marca.h"
#include "tests/persistencia/AlmacenRedPrueba.h"
#include "tests/persistencia/BasesDeDatosPrueba.h"

namespace {

using TUnidadesCaso = std::vector<std::pair<const char*, const char*>>;

// Display units of the round trips: the defaults, and others for demand, length, diameter and
// tank base flow.
const std::vector<std::pair<const char*, TUnidadesCaso>> kCasosUnidades = {
    {"unidades por defecto", {}},
    {"otras unidades",
     {{"DEMANDA_BASE", "m^3/s"}, {"LONGITUD", "Pies"}, {"DIAMETRO", "Pulgadas"}, {"CAUDAL_BASE", "L/Min"}}},
};

// RedCompletaEn resets before it builds and can be called repeatedly in one test. RedCompleta on
// its own needs an empty network, because its IDs are fixed and adding a curve such as C1 twice is
// an error.
class CargadorRedPrueba : public AlmacenRedPrueba {
protected:
    // A fresh network of RedCompleta shown in the units of the case.
    void RedCompletaEn(const TUnidadesCaso& Unidades) {
        // The display units sit in a singleton and change from case to case, so they are put back
        // before the network is built; otherwise the units of one case could still hold in the
        // next.
        TControlVariable::GetInstance().Restablecer();
        control.NuevaRed();
        Vaciar();
        RedCompleta();
        // The units change only once the elements exist, so the numbers in RedCompleta are entered
        // under the same units in each case. The last branch treats every other name as the
        // diameter, so a further variable in kCasosUnidades needs a branch of its own.
        for (const auto& [variable, unidad] : Unidades) {
            if (std::string(variable) == "DEMANDA_BASE") TControlVariable::GetInstance().SetUnidad("NODO", variable, unidad);
            else if (std::string(variable) == "CAUDAL_BASE") TControlVariable::GetInstance().SetUnidad("TANQUE", variable, unidad);
            else if (std::string(variable) == "LONGITUD") control.SetUnidadLongitud(unidad);
            else control.SetUnidadDiametro(unidad);
        }
    }

    // The network saved into a new database of the kind and loaded back from it.
    void IdaYVueltaPorBase(const TTipoBase& t) {
        // The file name is the same on each call, and the copy overwrites it, so each save starts
        // from a fresh template rather than from the tables of the kind or case before.
        const std::string archivo = Ruta("red.db");
        std::filesystem::copy_file(std::filesystem::path(NALVO_PLANTILLAS) / t.plantilla, archivo,
                                   std::filesystem::copy_options::overwrite_existing);
        TDAONalvo::GetInstance().GuardarEnBaseDatos(t.Parametros(archivo), t.tipo);
        // Empties the network between saving and loading, so that what the test compares
        // afterwards comes from the database and not from what was still in memory.
        control.NuevaRed();
        TCargadorRed(TDAONalvo::GetInstance()).CargarBaseDatos(t.Parametros(archivo), t.tipo);
        // Ends the connection before the next call copies another template over the same path.
        TDAONalvo::GetInstance().Desconectar();
    }

    // Every element and valve kind, both tank shapes, vertices, a curve of three points, a
    // pattern, an emitter, groups, an action in a scenario, a mark, a diameter set and
    // water-hammer settings.
    void RedCompleta() {
        control.AddPatron("MEDIO");
        // The controller assigns the pattern's ID, so the multipliers, the node and the tank refer
        // to this looked-up ID and not to the name MEDIO.
        const std::string patron = control.GetIDPatron("MEDIO");
        control.GetPatrones().AddMultiplicador("1", patron, 0, 0.5);
        control.GetPatrones().AddMultiplicador("2", patron, 360, 1.25);
        control.AddEmbalse("E1", -100, 0, 50, 62.5);
        control.AddNodo("N1", 0, 0, 10.123456789, 2.5);
        control.AddNodo("N2", 100, 0, 12, 1.75);
        control.AddNodo("N3", 100, 100, 9, 0.333);
        control.AddNodo("N4", 0, 100, 8, 0);
        control.SetPatronNodo("N2", patron);
        control.SetValorVariable("NODO", "Coeficiente_Emisor", "N3", 0.2);
        control.SetValorVariable("NODO", "Exponente_Emisor", "N3", 0.5);
        control.AddTanque("TQ1", "ENTRADA", 200, 0, 10);
        control.UpDateTanque("TQ1", "ENTRADA", 200, 0, 10, 0, 6, 1, 3.5, 2, patron);
        control.SetFormaTanque("TQ1", "CILINDRO");
        control.SetDiametroTanque("TQ1", 12.5);
        control.AddTanque("TQ2", "COMPENSACION", 200, 100, 11);
        control.SetFormaTanque("TQ2", "PRISMA_PLANO");
        control.SetDimensionesTanque("TQ2", 4, 7.5);
        // The pipes are named P1 to P10 in the order of this array: the fifth pair, N4 to N1,
        // becomes P5. The calls below and other tests use these IDs, so a further pipe belongs at
        // the end.
        const std::pair<const char*, const char*> tubos[] = {{"E1", "N1"}, {"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"},
                                                            {"N4", "N1"}, {"N2", "TQ1"}, {"N3", "TQ2"}, {"N4", "TQ2"},
                                                            {"E1", "N4"}, {"N1", "N3"}};
        int n = 1;
        for (const auto& [a, b] : tubos) control.AddTubo("P" + std::to_string(n++), a, b, 200, 100.5, 0.00015, 0.75);
        control.SetEstadoTubo("P5", "CERRADO");
        control.SetReaccionTubo("P2", -0.1, -0.5);
        control.AddCurva("C1");
        for (const auto& [x, y] : {std::pair{0.0, 100.0}, {50.0, 10.0}, {100.0, 0.5}}) control.AddPuntoCurva("C1", x, y);
        // A valve goes onto an existing pipe and is addressed by that pipe's ID afterwards, as the
        // P_OBJETIVO of P3 shows. The pipes therefore have to be there first, and P8 also needs
        // the curve C1 added above.
        control.AddValvulaEnPosicion("VRP", "P3", 40, 9);
        control.SetValorVariable("VRP", "P_OBJETIVO", "P3", 30);
        control.AddValvulaEnPosicion("VBP", "P4", 50, 8);
        control.AddValvulaEnPosicion("VCC", "P6", 20, 10);
        control.AddValvulaEnPosicion("VPG", "P7", 10, 9);
        control.AddValvulaEnPosicion("VRC", "P8", 30, 8);
        control.SetCurvaValvulaVRC("C1", "P8");
        control.AddValvulaEnPosicion("CHEQUE", "P10", 5, 10);
        control.AddBomba("P9", 40, 30, 10, 0.01, 0.02, 0.03);
        // Both vertices bend P2, which runs from N1 at (0, 0) to N2 at (100, 0), and they are
        // added in order from its first end.
        control.AddVertice("V1", "P2", 30, 20, 0);
        control.AddVertice("V2", "P2", 60, 20, 0);
        control.AddMarca("M1", "Planta", 10, 20);
        control.NewGrupoDeElementos("G1", "Tubos del sector", "TUBO", {"P1", "P2"});
        control.NewGrupoDeElementos("G2", "", "NODO", {"N1", "N4"});
        control.GetGrupo("G2").SetColor(65280);
        control.NewGrupoDeElementos("X", "reservado", "NODO", {"N1"});
        control.AddAccion("TUBO", "DIAMETRO", "MULTIPLICACION", 1.5);
        TCalibra& calibra = TCalibra::GetInstance();
        calibra.AddEscenarioDescripcion("Escenario_Base", "Este es el escenario Base (Predefinido)");
        calibra.AddEscenarioDescripcion("S1", "Tubos mayores");
        // The scenario refers to the action by the text Describir makes from its four values, so
        // these must stay equal to those given to AddAccion above. The group G1 also has to exist
        // by now.
        calibra.AddOperacionAccionGrupo("S1", TAccion::Describir("TUBO", "DIAMETRO", "MULTIPLICACION", 1.5), "G1");
        TDiameterAproximer::GetInstance().AddConjuntoDiametros("PVC", "Milimetros", {110, 160, 200.4});
        control.SetTiempoCierre(2.5);
        control.SetTiempoSimulacionAriete(60);
        control.SetNodoValvulaAriete("N4");
        control.SetCeleridad(1000);
        control.SetIntervaloAriete(12.5);
        control.SetNodoSenal("N2");
        control.SetGravedad(9.81);
        control.SetTemperatura(20);
        control.SetHoraInicioTexto("06:00");
        control.SetDuracionTexto("24:00");
        control.SetIntervaloTexto("01:00");
    }
};

TEST_F(CargadorRedPrueba, GuardarAbrirGuardarDaLosMismosBytes) {
    for (const auto& [caso, unidades] : kCasosUnidades) {
        SCOPED_TRACE(caso);
        RedCompletaEn(unidades);
        const std::string primero = Guardar("a.red");
        Abrir("a.red");
        // Equal bytes show that loading lost nothing the first save had written. A value that
        // saving itself dropped would go unnoticed here, which is why the getters below ask for
        // some values directly.
        EXPECT_EQ(Guardar("b.red"), primero);
        // The empty description of G2 is written as a single space, G1 has the colour 255 without
        // one being set, and the group X isn't written at all.
        EXPECT_EQ(Filas(primero, "GRUPO"),
                  (std::vector<std::string>{"G1\tTubos del sector\tTUBO\t255", "G2\t \tNODO\t65280"}));
        EXPECT_EQ(control.GetTipoTanque("TQ1"), "ENTRADA");
        EXPECT_EQ(control.GetFormaTanque("TQ2"), "PRISMA_PLANO");
        EXPECT_EQ(control.GetEstadoTubo("P5"), "CERRADO");
        EXPECT_EQ(control.GetCurvaValvulaVRC("P8"), "C1");
        EXPECT_EQ(control.GetNodoSenal(), "N2");
        EXPECT_DOUBLE_EQ(control.GetGravedad(), 9.81);
        EXPECT_EQ(control.GetHoraInicioTexto(), "06:00");
        EXPECT_TRUE(TCalibra::GetInstance().ExisteEscenario("S1"));
    }
}

// The bytes a save writes, in each case of units, as recorded once in the test data.
TEST_F(CargadorRedPrueba, GuardarEscribeLosBytesRegistrados) {
    // The index picks the recorded file: case 0 compares with red_completa_1.red, case 1 with
    // red_completa_2.red. A new case needs its own file, and one put in the middle shifts the
    // numbers of those after it.
    for (size_t i = 0; i < std::size(kCasosUnidades); ++i) {
        const auto& [caso, unidades] = kCasosUnidades[i];
        SCOPED_TRACE(caso);
        RedCompletaEn(unidades);
        const std::string registrado = std::string(NALVO_TEST_DATA) + "/red/red_completa_" + std::to_string(i + 1) + ".red";
        // Catches a change that saving and loading both follow, such as a renamed column, which
        // the round trip would accept.
        EXPECT_EQ(Guardar("a.red"), Leer(registrado));
    }
}

// Through each database and back to ".red": the bytes of the text round trip; a mark label
// that looks like SQL comes back unchanged.
TEST_F(CargadorRedPrueba, CadaBaseDeDatosDaLosBytesDelTexto) {
    // The label goes through the text store as well, so it can hold quotes and semicolons but no
    // tab and no unmatched bracket, which that store refuses.
    const std::string etiqueta = "'; \"); drop table \"UNION\"; --";
    for (const auto& [caso, unidades] : kCasosUnidades) {
        for (const TTipoBase& t : kTiposBase) {
            SCOPED_TRACE(std::string(caso) + ", " + t.tipo);
            RedCompletaEn(unidades);
            control.AddMarca("M2", etiqueta, 5, 6);
            // This text is the reference for the database. It is never opened here; the database
            // round trip starts from the network in memory.
            const std::string texto = Guardar("a.red");
            IdaYVueltaPorBase(t);
            EXPECT_EQ(Guardar("b.red"), texto);
            // ASSERT ends the test when the count is wrong, because the next line dereferences
            // mark 2. M1 comes from RedCompleta and M2 is the one added above.
            ASSERT_EQ(control.GetMarcas().Count(), 2);
            EXPECT_EQ(control.GetMarca(2)->GetEtiqueta(), etiqueta);
        }
    }
}

// A closed link of each kind (plain pipe, pump, every valve kind) comes back closed from the
// text store and from both databases; the open ones stay open.
TEST_F(CargadorRedPrueba, LosEnlacesCerradosVuelvenCerrados) {
    // RedCompleta has already closed P5, which leaves P2 as the one link not set to closed.
    const std::vector<std::string> cerrados = {"P1", "P9", "P3", "P4", "P6", "P7", "P8", "P10"};
    const auto estados = [&] {
        std::vector<std::string> e;
        for (int i = 1; i <= 10; ++i) e.push_back(control.GetEstadoTubo("P" + std::to_string(i)));
        return e;
    };
    // Rebuilds the network for each store and returns the states read before the save, so the
    // comparison is with what the controller held and not with a fixed list.
    const auto preparar = [&] {
        RedCompletaEn({});
        for (const auto& id : cerrados) control.SetEstadoTubo(id, "CERRADO");
        return estados();
    };
    {
        SCOPED_TRACE("texto");
        const auto esperados = preparar();
        Guardar("a.red");
        control.NuevaRed();
        Abrir("a.red");
        EXPECT_EQ(estados(), esperados);
    }
    for (const TTipoBase& t : kTiposBase) {
        SCOPED_TRACE(t.tipo);
        const auto esperados = preparar();
        IdaYVueltaPorBase(t);
        EXPECT_EQ(estados(), esperados);
    }
}

// One table of a ".red" text.
std::string Tabla(const std::string& Nombre, const std::string& Campos, const std::vector<std::string>& Filas) {
    // Builds the layout the text store reads: Tabla("T", "A", {"1"}) gives [T], <A>, 1, [FIN T]
    // and a blank line, each ended by \r\n. Tables are joined by plain concatenation, so that
    // blank line has to be there; the store refuses a table that follows without it.
    std::string texto = "[" + Nombre + "]\r\n<" + Campos + ">\r\n";
    for (const auto& f : Filas) texto += f + "\r\n";
    return texto + "[FIN " + Nombre + "]\r\n\r\n";
}

// UNION holds the coordinates of nodes and reservoir alike, so each of its IDs needs a row in a
// table of elements; an unknown ID makes the load fail.
const std::string kNodos = Tabla("NODO", "ID\tDEMANDA_BASE", {"N1\t1", "N2\t2"}) +
                           Tabla("EMBALSE", "ID\tLGH", {"E1\t50"}) +
                           Tabla("UNION", "ID\tX\tY\tZ", {"N1\t0\t0\t1", "N2\t10\t0\t2", "E1\t0\t10\t3"});

TEST_F(CargadorRedPrueba, ArchivosPequenosQueSeLeen) {
    // TUBO has no ESTADO column here, so the pipe counts as open. The reaction coefficient and the
    // concentration appear nowhere in the file and read as 0.
    Escribir("a.red", kNodos + Tabla("TUBO", "ID\tNODO1\tNODO2\tLONGITUD\tDIAMETRO\tRUGOSIDAD\tCOEF_MENORES",
                                      {"T1\tN1\tN2\t10\t100\t0.0001\t0"}));
    Abrir("a.red");
    EXPECT_EQ(IDs(control.GetListaIDTubos()), std::vector<std::string>{"T1"});
    EXPECT_EQ(control.GetEstadoTubo("T1"), "ABIERTO");
    EXPECT_EQ(control.GetKbTubo("T1"), 0);
    EXPECT_EQ(control.GetValorVariable("EMBALSE", "CONCENTRACION", "E1"), 0);

    // Unit names are matched regardless of case, as union.x sets the unit of UNION X, but the
    // state isn't: "cerrado" in lower case gives an open pipe. GRUPO without a table
    // ELEMENTO_GRUPO is passed over, so G1 doesn't exist afterwards.
    Escribir("b.red", Tabla("UNIDADES", "ID\tUNIDAD", {"union.x\tPies"}) + kNodos +
                          Tabla("TUBO", "ID\tNODO1\tNODO2\tLONGITUD\tDIAMETRO\tRUGOSIDAD\tCOEF_MENORES\tESTADO",
                                {"T1\tN1\tN2\t10\t100\t0.0001\t0\tcerrado"}) +
                          Tabla("EMISOR", "ID\tNODO_ID\tCoeficiente_Emisor\tExponente_Emisor", {}) +
                          Tabla("GRUPO", "ID\tDESCRIPCION\tTIPO_ELEMENTO\tCOLOR", {"G1\tx\tNODO\t255"}));
    Abrir("b.red");
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("UNION", "X"), "Pies");
    EXPECT_EQ(control.GetEstadoTubo("T1"), "ABIERTO");
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("NODO", "Coeficiente_Emisor"), "(Lps)/m^x");
    EXPECT_FALSE(control.ExisteGrupo("G1"));

    // One table is enough: the node loads without a row in UNION, and the missing tables count as
    // empty.
    Escribir("c.red", Tabla("NODO", "ID\tDEMANDA_BASE", {"N1\t1"}));
    Abrir("c.red");
    EXPECT_EQ(control.GetNumNodos(), 1);
    EXPECT_EQ(control.GetNumTubos(), 0);
}

TEST_F(CargadorRedPrueba, AbrirDosVecesUnArchivoConEscenarios) {
    RedCompleta();
    Guardar("a.red");
    Abrir("a.red");
    // Scenario names must be unique, so the second load has to clear the scenarios of the first.
    // The count stays at two, Escenario_Base and S1.
    Abrir("a.red");
    EXPECT_EQ(TCalibra::GetInstance().GetEscenarios().Count(), 2);
}

// Each failing file leaves the network, its groups, scenarios, settings and units as they were.
TEST_F(CargadorRedPrueba, CargaFallidaDejaLaRedAnterior) {
    const std::string tubo = "ID\tNODO1\tNODO2\tLONGITUD\tDIAMETRO\tRUGOSIDAD\tCOEF_MENORES";
    // Each pair holds a file's text and the start of its message; with an empty message the
    // wording isn't compared. In the CURVA case the points of one curve have to be on consecutive
    // rows: C1, C2, C1 makes the third row a new curve, whose ID is already taken.
    const std::pair<std::string, std::string> casos[] = {
        {Tabla("NODO", "ID\tDEMANDA_BASE", {"N1\tx"}), "No se pudieron cargar los nodos"},
        {Tabla("EMBALSE", "ID\tLGH", {"E1\t"}), "No se pudieron cargar los embalses"},
        {Tabla("TANQUE", "ID\tTIPO", {"T1\tENTRADA"}), "No se pudieron cargar los tanques"},
        {Tabla("UNION", "ID\tX\tY\tZ", {"NADA\t0\t0\t0"}), "No se pudieron cargar las uniones"},
        {Tabla("PATRONES", "ID\tNOMBRE", {"1\tA"}) +
             Tabla("MULTIPLICADORES", "ID\tPATRON_ID\tHORA\tVALOR", {"1\t9\t00:00\t1"}),
         "No se pudieron cargar los patrones"},
        {kNodos + Tabla("NODO_PATRON", "ID\tNODO_ID\tPATRON_ID", {"1\tNADA\t0"}),
         "No se pudo cargar la tabla [NODO_PATRONS]"},
        {Tabla("TANQUE_PATRON", "ID\tTANQUE_ID\tPATRON_ID", {"1\tNADA\t0"}),
         "No se pudo cargar la tabla [TANQUE_PATRON]"},
        {kNodos + Tabla("TUBO", tubo, {"T1\tN1\tN2\t10\t100\t0.0001\t0"}) +
             Tabla("CURVA", "ID\t% APERTURA\tCOEF_MENORES", {"C1\t0\t1", "C2\t0\t1", "C1\t50\t2"}),
         "[TControlRed.AddCurva] La curva con ID C1 ya existe"},
        {Tabla("PROPIEDAD_FISICA", "ID\tVALOR", {"PESO\t1"}),
         "[LoadPropiedadFisicaFromDB]:\nNo existe la propiedad PESO en la tabla:\nPROPIEDAD_FISICA"},
        {Tabla("VARIABLES_TRANSIENTE", "ID\tVALOR", {"RUIDO\t1"}),
         "[LoadVariablesTransiente]:\nNo existe el Parametro RUIDO en la tabla:\nPARAMETROS_TRANSIENTE"},
        {Tabla("UNIDADES", "ID\tUNIDAD", {"X\tPies", "PESO\tKg"}),
         "[TControladora.LoadFromTextFile]:\n[TControladora.LoadUnidadesFromDB]: ID = PESO Ya no es valido."},
        {Tabla("ESCENARIO", "NOMBRE\tDESCRIPCION", {"S\ta", "S\tb"}), "Ya existe el escenario con nombre: S"},
        {kNodos + Tabla("GRUPO", "ID\tDESCRIPCION\tTIPO_ELEMENTO\tCOLOR", {"G\tx\tVRP\t1"}) +
             Tabla("ELEMENTO_GRUPO", "GRUPO\tELEMENTO_ID", {}),
         "Error cargando grupos\nVRP no está definido como tipo valido"},
        {kNodos + Tabla("GRUPO", "ID\tDESCRIPCION\tTIPO_ELEMENTO\tCOLOR", {"G\tx\tNODO\t1"}) +
             Tabla("ELEMENTO_GRUPO", "GRUPO\tELEMENTO_ID", {"G\tN1", "OTRO\tN2"}),
         "Error cargando grupos\nNo existe el grupo OTRO"},
        {Tabla("CONJUNTO_DIAMETROS", "ID\tDESCRIPCION", {"NUEVO\tMilimetros"}),
         "La tabla LISTA_DIAMETROS no esta en la Base de Datos"},
        {Tabla("SIMULACION", "ID\tHORA_INICIAL\tDURACION\tDELTA", {"1\t01:00\t02:00\t00:30"}) +
             Tabla("VARIABLES_TRANSIENTE", "ID\tVALOR", {"CELERIDAD\t5"}) +
             Tabla("CONJUNTO_DIAMETROS", "ID\tDESCRIPCION", {"NUEVO\tMilimetros"}) +
             Tabla("LISTA_DIAMETROS", "ID_DIAMETRO\tDIAMETRO", {"NUEVO\t1"}) +
             Tabla("VERTICES", "ID\tX\tY\tZ\tID_TUBO", {"V\t0\t0\t0\tNADA"}),
         ""},
    };
    RedCompleta();
    // A unit other than the default makes a difference visible: if a failed load put the units
    // back to their defaults, the bytes saved afterwards would change.
    control.SetUnidadLongitud("Pies");
    // Taken once for all the cases. The network isn't rebuilt between them, so damage done by one
    // failed load also shows in the cases after it.
    const std::string antes = Guardar("antes.red");
    for (const auto& [texto, mensaje] : casos) {
        SCOPED_TRACE(mensaje);
        Escribir("x.red", texto);
        const std::string error = Mensaje([&] { Abrir("x.red"); });
        EXPECT_FALSE(error.empty());
        // The file, then the message, then (for a whole table) the row's own reason.
        if (!mensaje.empty()) {
            // The match is tied to the start of the text, so the reason that follows for a single
            // row can vary.
            EXPECT_EQ(error.rfind("No se pudo cargar la red del archivo \"" + Ruta("x.red") + "\": " + mensaje, 0), 0u)
                << error;
        }
        EXPECT_EQ(Guardar("despues.red"), antes);
    }
    // Two cases declare the set NUEVO: one lacks LISTA_DIAMETROS, the other is complete but has a
    // vertex on the unknown pipe NADA. Neither may leave the set behind in the singleton.
    EXPECT_FALSE(TDiameterAproximer::GetInstance().ExisteConjunto("NUEVO"));
}

}  // namespace
