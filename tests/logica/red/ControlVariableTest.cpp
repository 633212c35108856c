/*
 * Checks which variables each kind of network element offers, in which unit they are shown, and
 * how values convert between the displayed and the internal unit. The lists depend on the
 * calculation state: the Set...Calculado and SetCalculo... calls add result variables, Reiniciar
 * takes them away again, and Restablecer also returns units and current variables to their
 * defaults. The controller is a single shared object, so the fixture restores it around each test.
 * Most tests put it in a state, read the IDs of a list in order and compare them with tables
 * written out here.
 */
#include "logica/red/ControlVariable.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/control/ControlEstado.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using Claves = std::vector<std::string>;

// Copies the IDs out in list order, counting from 1 as MoveTo does. The comparisons that use it
// therefore check the order of the variables as well as their presence, and the copy does not
// change when the list does.
Claves ClavesDe(TListaGenerica& lista) {
    Claves claves;
    for (int k = 1; k <= lista.Count(); ++k) claves.push_back(lista.MoveTo(k)->GetID());
    return claves;
}

// The first list is taken by value, so the shared constants stay as they are when results are
// appended to them.
Claves Unir(Claves a, const Claves& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ControlVariableTest : public ::testing::Test {
protected:
    // Restores before the test, in case other code has used the shared controller, and again
    // afterwards so that chosen units or results do not reach the next test.
    void SetUp() override { cv.Restablecer(); }
    void TearDown() override { cv.Restablecer(); }
    TControlVariable& cv = TControlVariable::GetInstance();
};

// Display lists without results and after a steady run, for the kinds whose results are only
// hydraulic.
const Claves kValvulaSin = {"DIAMETRO", "LONGITUD",    "RUGOSIDAD", "COEF_MENORES",
                            "VOLUMEN",  "POS_VALVULA", "Z_VALVULA"};
// Shared by the valve kinds that show no flow before a calculation. VPG is written out separately
// in the table, because it already lists CAUDAL and PERDIDAS_TOTALES among its inputs and so must
// not receive them a second time.
const Claves kValvulaH = {"CAUDAL",           "VELOCIDAD",         "TIEMPO_RETENCION",
                          "REYNOLDS",         "FACTOR_FRICCION",   "PERDIDAS_TOTALES",
                          "PERDIDAS_FRICCION", "PERDIDAS_MENORES", "PERDIDAS_VALVULA"};

// Pairs a kind with its two lists. They are kept apart so that the state without results and the
// state with them can be checked from the same row.
struct VisiblesHidraulicos {
    const char* tipo;
    // Shown in any state, and always at the front of the list.
    Claves sinResultados;
    Claves conHidraulica;  // appended after a hydraulic run
};

// The special valves differ from a plain one by their own settings at the end of the first list,
// such as P_OBJETIVO for VRP. The tank shapes have an empty second list, since a calculation adds
// nothing to them.
const std::vector<VisiblesHidraulicos>& TiposHidraulicos() {
    static const std::vector<VisiblesHidraulicos> tipos = {
        {"TUBO",
         {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "Kw", "Kb"},
         {"CAUDAL", "VELOCIDAD", "TIEMPO_RETENCION", "REYNOLDS", "FACTOR_FRICCION",
          "PERDIDAS_TOTALES", "PERDIDAS_FRICCION", "PERDIDAS_MENORES"}},
        {"VALVULA", kValvulaSin, kValvulaH},
        {"CHEQUE", kValvulaSin, kValvulaH},
        {"VRP",
         {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "POS_VALVULA",
          "Z_VALVULA", "P_OBJETIVO"},
         kValvulaH},
        {"VCC",
         {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "POS_VALVULA",
          "Z_VALVULA", "Q_OBJETIVO"},
         kValvulaH},
        {"VRC",
         {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "POS_VALVULA",
          "Z_VALVULA", "% APERTURA"},
         kValvulaH},
        {"VBP",
         {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "POS_VALVULA",
          "Z_VALVULA", "CAIDA_PRESION"},
         kValvulaH},
        {"VPG",
         {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "POS_VALVULA",
          "Z_VALVULA", "ALPHA", "BETA", "GAMMA", "CAUDAL", "PERDIDAS_TOTALES"},
         {"VELOCIDAD", "TIEMPO_RETENCION", "REYNOLDS", "FACTOR_FRICCION", "PERDIDAS_FRICCION",
          "PERDIDAS_MENORES", "PERDIDAS_VALVULA"}},
        {"BOMBA",
         {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "H1", "H2", "H3", "Q1",
          "Q2", "Q3"},
         {"CAUDAL", "VELOCIDAD", "TIEMPO_RETENCION", "REYNOLDS", "FACTOR_FRICCION",
          "PERDIDAS_TOTALES", "PERDIDAS_FRICCION", "PERDIDAS_MENORES", "CABEZA_BOMBA"}},
        {"CILINDRO", {"ALTURA", "DIAMETRO"}, {}},
        {"PRISMA_PLANO", {"ALTURA", "ANCHO", "LARGO"}, {}},
    };
    return tipos;
}

// Runs the whole table through four states. Links and tank shapes react to the hydraulic
// calculation alone, so a steady run and an extended one with all the quality results must give
// the same lists.
TEST_F(ControlVariableTest, VisiblesDeArcosYFormasEnCadaEstado) {
    const std::vector<std::pair<const char*, std::function<void()>>> estados = {
        {"sin calculo", [] {}},
        {"estatico", [&] { cv.SetCalculoEstatico(); }},
        {"periodo extendido con calidad",
         [&] {
             // Switches on the quality results as well. If one of them added a variable to a pipe
             // or valve, the comparison with the hydraulic list would fail.
             cv.SetCalculoPeriodoExtendido();
             cv.SetCalidadCalculada();
             cv.SetEdadCalculada();
             cv.SetCloroCalculado();
             cv.SetEdadDinamicaCalculada();
         }},
        {"reiniciado", [&] {
             // Calculates first and then resets, which shows that the result variables are removed
             // again and not just missing from the start.
             cv.SetCalculoEstatico();
             cv.Reiniciar();
         }}};
    for (const auto& [nombre, preparar] : estados) {
        SCOPED_TRACE(nombre);
        // Starts each state from the defaults; without it the results of the previous state would
        // still be on display.
        cv.Restablecer();
        preparar();
        // The controller's state is read from the shared TControlEstado after the preparation. Its
        // flag, rather than the name of the state, decides which of the two lists is expected.
        const bool h = TControlEstado::GetInstance().GetHidraulicaCalculada();
        for (const auto& t : TiposHidraulicos()) {
            SCOPED_TRACE(t.tipo);
            EXPECT_EQ(ClavesDe(cv.GetVariablesVisibles(t.tipo)),
                      h ? Unir(t.sinResultados, t.conHidraulica) : t.sinResultados);
        }
    }
}

// LGH_Ideal is left out here because it closes the node's list in every state, after any results.
// The cases append it themselves at the end.
const Claves kNodoSin = {"X", "Y", "Z", "DEMANDA_BASE", "Coeficiente_Emisor", "Exponente_Emisor",
                         "TRAZADOR", "CLORO0", "EDAD0", "SECTOR"};
const Claves kNodoH = {"DEMANDA_ACTUAL", "LGH", "PRESION", "CAUDAL_EMISOR", "DISTANCIA"};
// A reservoir has LGH and CONCENTRACION among its inputs, so a quality run adds no CONCENTRACION
// to it, whereas a node gains that variable only through the run.
const Claves kEmbalseSin = {"X",       "Y",      "Z",     "LGH",   "CONCENTRACION",
                            "TRAZADOR", "CLORO0", "EDAD0", "SECTOR"};
// Age and origin appear after any hydraulic run, even if no quality was calculated.
// SetEdadCalculada therefore changes the node's list but not this one.
const Claves kEmbalseH = {"EDAD", "PROCEDENCIA", "PRESION", "DEMANDA"};
// The tank lists DIAMETRO as well as ANCHO and LARGO, whatever its shape is.
const Claves kTanqueSin = {"X",         "Y",         "Z",           "LGH",      "CONCENTRACION",
                           "TRAZADOR",  "DISTANCIA", "NIVEL_INI",   "NIVEL_MAX", "NIVEL_MIN",
                           "CAUDAL_BASE", "DIAMETRO", "ANCHO",      "LARGO",    "AREA",
                           "CLORO0",    "EDAD0",     "Kb"};
const Claves kTanqueH = {"EDAD",           "PROCEDENCIA",   "PRESION", "DEMANDA",
                         "CAUDAL_ENTRADA", "CAUDAL_SALIDA", "VOLUMEN"};

// Nodes, reservoirs and tanks in every calculation state that changes their lists.
TEST_F(ControlVariableTest, VisiblesDeUnionesEnCadaEstado) {
    // One state with the full lists expected for the three kinds, so each row can be read without
    // following the others.
    struct Caso {
        const char* estado;
        // Receives the controller just after Restablecer and brings it to the state of the row.
        std::function<void(TControlVariable&)> preparar;
        Claves nodo, embalse, tanque;
    };
    const std::vector<Caso> casos = {
        {"sin calculo", [](TControlVariable&) {}, Unir(kNodoSin, {"LGH_Ideal"}), kEmbalseSin,
         kTanqueSin},
        {"estatico", [](TControlVariable& c) { c.SetCalculoEstatico(); },
         Unir(Unir(kNodoSin, kNodoH), {"LGH_Ideal"}), Unir(kEmbalseSin, kEmbalseH),
         Unir(kTanqueSin, kTanqueH)},
        {"estatico con concentracion",
         [](TControlVariable& c) {
             // The concentration is added to the node alone, between its hydraulic results and
             // LGH_Ideal.
             c.SetCalculoEstatico();
             c.SetCalidadCalculada();
         },
         Unir(Unir(kNodoSin, kNodoH), {"CONCENTRACION", "LGH_Ideal"}),
         Unir(kEmbalseSin, kEmbalseH), Unir(kTanqueSin, kTanqueH)},
        {"estatico con edad",
         [](TControlVariable& c) {
             // Works like the concentration: the node gains EDAD, while reservoir and tank already
             // show it.
             c.SetCalculoEstatico();
             c.SetEdadCalculada();
         },
         Unir(Unir(kNodoSin, kNodoH), {"EDAD", "LGH_Ideal"}), Unir(kEmbalseSin, kEmbalseH),
         Unir(kTanqueSin, kTanqueH)},
        // the tank shows the dynamic age after any extended-period run
        {"periodo extendido", [](TControlVariable& c) { c.SetCalculoPeriodoExtendido(); },
         Unir(Unir(kNodoSin, kNodoH), {"LGH_Ideal"}), Unir(kEmbalseSin, kEmbalseH),
         Unir(Unir(kTanqueSin, kTanqueH), {"EDAD_DINAMICA"})},
        {"periodo extendido con cloro",
         [](TControlVariable& c) {
             // Chlorine, unlike concentration and age, adds a variable to all three kinds. In the
             // tank it stands before EDAD_DINAMICA.
             c.SetCalculoPeriodoExtendido();
             c.SetCloroCalculado();
         },
         Unir(Unir(kNodoSin, kNodoH), {"CLORO", "LGH_Ideal"}),
         Unir(Unir(kEmbalseSin, kEmbalseH), {"CLORO"}),
         Unir(Unir(kTanqueSin, kTanqueH), {"CLORO", "EDAD_DINAMICA"})},
        {"periodo extendido con edad dinamica",
         [](TControlVariable& c) {
             // The node and the reservoir need this call to show the dynamic age. The tank's list
             // is the same as after the plain extended run.
             c.SetCalculoPeriodoExtendido();
             c.SetEdadDinamicaCalculada();
         },
         Unir(Unir(kNodoSin, kNodoH), {"EDAD_DINAMICA", "LGH_Ideal"}),
         Unir(Unir(kEmbalseSin, kEmbalseH), {"EDAD_DINAMICA"}),
         Unir(Unir(kTanqueSin, kTanqueH), {"EDAD_DINAMICA"})},
        {"todo calculado",
         [](TControlVariable& c) {
             // With everything calculated, the node shows its four quality results, while
             // reservoir and tank add just CLORO and EDAD_DINAMICA.
             c.SetCalculoPeriodoExtendido();
             c.SetCalidadCalculada();
             c.SetEdadCalculada();
             c.SetCloroCalculado();
             c.SetEdadDinamicaCalculada();
         },
         Unir(Unir(kNodoSin, kNodoH),
              {"CONCENTRACION", "EDAD", "CLORO", "EDAD_DINAMICA", "LGH_Ideal"}),
         Unir(Unir(kEmbalseSin, kEmbalseH), {"CLORO", "EDAD_DINAMICA"}),
         Unir(Unir(kTanqueSin, kTanqueH), {"CLORO", "EDAD_DINAMICA"})},
        // a steady run after a dynamic one keeps the quality results but not the tank's age
        {"estatico tras cloro dinamico",
         [](TControlVariable& c) {
             c.SetCalculoPeriodoExtendido();
             c.SetCloroCalculado();
             c.SetCalculoEstatico();
         },
         Unir(Unir(kNodoSin, kNodoH), {"CLORO", "LGH_Ideal"}),
         Unir(Unir(kEmbalseSin, kEmbalseH), {"CLORO"}),
         Unir(Unir(kTanqueSin, kTanqueH), {"CLORO"})},
        {"reiniciado",
         [](TControlVariable& c) {
             // Reiniciar must clear the chlorine flag along with the hydraulic one, so the lists
             // are again those without a calculation.
             c.SetCalculoPeriodoExtendido();
             c.SetCloroCalculado();
             c.Reiniciar();
         },
         Unir(kNodoSin, {"LGH_Ideal"}), kEmbalseSin, kTanqueSin},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estado);
        // The flags add up from call to call, so each row needs a controller without earlier
        // results.
        cv.Restablecer();
        c.preparar(cv);
        EXPECT_EQ(ClavesDe(cv.GetVariablesVisibles("NODO")), c.nodo);
        EXPECT_EQ(ClavesDe(cv.GetVariablesVisibles("EMBALSE")), c.embalse);
        EXPECT_EQ(ClavesDe(cv.GetVariablesVisibles("TANQUE")), c.tanque);
    }
}

// UNION and VERTICE have fixed lists. The loop goes from the state without results to the
// calculated one, in that order, because nothing resets the state between the two rounds.
TEST_F(ControlVariableTest, UnionYVerticeNoCambianConElEstado) {
    const Claves union_ = {"X", "Y", "Z", "EDAD0", "THM0", "CLORO0", "QUIMICO0", "SECTOR"};
    for (bool calculado : {false, true}) {
        if (calculado) cv.SetCalculoPeriodoExtendido();
        EXPECT_EQ(ClavesDe(cv.GetVariablesVisibles("UNION")), union_);
        EXPECT_EQ(ClavesDe(cv.GetVariablesVisibles("VERTICE")), (Claves{"X", "Y", "Z"}));
    }
}

// A list that was handed out keeps its content when the state changes, so a caller may go on
// reading it. It does not follow the change, though: the new variables are found only by asking
// for the list again.
TEST_F(ControlVariableTest, UnaListaEntregadaConservaSuContenidoTrasReconstruir) {
    TListaGenerica& antes = cv.GetVariablesVisibles("TUBO");
    const Claves contenido = ClavesDe(antes);
    cv.SetCalculoEstatico();
    EXPECT_EQ(ClavesDe(antes), contenido);
    EXPECT_NE(ClavesDe(cv.GetVariablesVisibles("TUBO")), contenido);
}

// By default a variable is shown in the first unit of its family. The exceptions are the pipe's
// flow and the node's base demand, both in Lps, and the node's pressure in M.C.A.
TEST_F(ControlVariableTest, UnidadesDeVisualizacionIniciales) {
    // The results are switched on so that their variables are listed and their units checked too,
    // not just those of the inputs.
    cv.SetCalculoPeriodoExtendido();
    cv.SetCalidadCalculada();
    cv.SetEdadCalculada();
    cv.SetCloroCalculado();
    cv.SetEdadDinamicaCalculada();
    const std::vector<std::string> tipos = {"UNION", "NODO", "EMBALSE", "TANQUE", "TUBO",
                                            "VALVULA", "VRP", "VCC", "VPG", "VRC", "CHEQUE",
                                            "VBP", "BOMBA", "CILINDRO", "PRISMA_PLANO"};
    int revisadas = 0;
    for (const auto& tipo : tipos) {
        for (const auto& clave : ClavesDe(cv.GetVariablesVisibles(tipo))) {
            SCOPED_TRACE(tipo + " " + clave);
            // The first unit in the list is taken as the default, so the order in which a family
            // offers its units carries meaning and cannot be changed freely.
            std::string esperada = cv.GetUnidades(tipo, clave).MoveTo(1)->GetID();
            if ((tipo == "TUBO" && clave == "CAUDAL") || (tipo == "NODO" && clave == "DEMANDA_BASE"))
                esperada = "Lps";
            if (tipo == "NODO" && clave == "PRESION") esperada = "M.C.A.";
            EXPECT_EQ(cv.GetUnidad(tipo, clave), esperada);
            ++revisadas;
        }
    }
    // Guards against lists that come back empty, in which case the loops would check nothing and
    // the test would still pass.
    EXPECT_GT(revisadas, 150);
}

// The first unit of every variable's family agrees with the fixed table of internal units.
TEST_F(ControlVariableTest, LaUnidadInternaDeCadaFamiliaCoincideConLaTablaSI) {
    cv.SetCalculoPeriodoExtendido();
    cv.SetCalidadCalculada();
    cv.SetEdadCalculada();
    cv.SetCloroCalculado();
    cv.SetEdadDinamicaCalculada();
    // Goes through the element types the controller itself reports, so a type added there is
    // covered without changing this test.
    for (const auto& tipo : ClavesDe(cv.GetTiposElemento())) {
        for (const auto& clave : ClavesDe(cv.GetVariablesVisibles(tipo))) {
            std::string si;
            try {
                // The lookup needs only the name of the variable and throws when the name is not
                // in the table. The error is expected for variables without an internal unit, so
                // they are skipped and do not fail the test.
                si = TControlVariable::GetUnidadSI(clave);
            } catch (const NalvoError&) {
                continue;  // outside the table (SECTOR, TRAZADOR, Kb, ...)
            }
            EXPECT_EQ(cv.GetUnidades(tipo, clave).MoveTo(1)->GetID(), si) << tipo << " " << clave;
        }
    }
}

// A conversion looks the variable up in the list on display. Flow and pressure fail before a
// calculation, while the base demand is an input and converts at once: 5 Lps is 0.005 m^3/s.
TEST_F(ControlVariableTest, ConversionesSegunElEstado) {
    // Results are converted only once they are on display.
    EXPECT_EQ(Mensaje([&] { cv.ConvertirDesdeSI("TUBO", "CAUDAL", 0.001); }),
              "El Item con ID = CAUDAL NO está en la Lista");
    EXPECT_EQ(Mensaje([&] { cv.ConvertirASI("NODO", "PRESION", 10); }),
              "El Item con ID = PRESION NO está en la Lista");
    EXPECT_DOUBLE_EQ(cv.ConvertirASI("NODO", "DEMANDA_BASE", 5), 0.005);
    cv.SetCalculoEstatico();

    struct Caso {
        const char* tipo;
        const char* variable;
        double interno;
        double mostrado;
    };
    // Each pair is checked in both directions. Worked example: 98060 Pa divided by 9806 Pa per
    // metre of water gives 10 M.C.A. Variables shown in their internal unit, such as the diameter,
    // must come back unchanged.
    const Caso casos[] = {
        {"TUBO", "CAUDAL", 0.001, 1},
        {"NODO", "PRESION", 98060, 10},
        {"NODO", "DEMANDA_BASE", 0.005, 5},
        {"TUBO", "DIAMETRO", 0.3, 0.3},
        {"NODO", "LGH", 12.5, 12.5},
        {"VERTICE", "Z", 4, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.variable);
        // The tolerance is relative to the value itself, which suits numbers as far apart as 0.001
        // and 98060. A case with the value 0 would leave no tolerance at all.
        EXPECT_NEAR(cv.ConvertirASI(c.tipo, c.variable, c.mostrado), c.interno,
                    1e-12 * std::fabs(c.interno));
        EXPECT_NEAR(cv.ConvertirDesdeSI(c.tipo, c.variable, c.interno), c.mostrado,
                    1e-12 * std::fabs(c.mostrado));
    }
    EXPECT_EQ(Mensaje([&] { cv.ConvertirASI("TUBERIA", "CAUDAL", 1); }),
              "El tipo = TUBERIA NO esta definido");
}

TEST_F(ControlVariableTest, ConversionesConUnidadesElegidas) {
    // These variables can be converted without a calculation because they are inputs. The
    // concentration is one for EMBALSE but not for NODO.
    cv.SetUnidad("TUBO", "DIAMETRO", "Milimetros");
    cv.SetUnidad("TUBO", "Kb", "1/hora");
    cv.SetUnidad("EMBALSE", "CONCENTRACION", "g/cm^3");
    EXPECT_NEAR(cv.ConvertirDesdeSI("TUBO", "DIAMETRO", 0.2), 200, 1e-10);
    EXPECT_NEAR(cv.ConvertirASI("TUBO", "DIAMETRO", 200), 0.2, 1e-15);
    // One per hour is 24 per day, so a decay rate grows when converted, though an hour is the
    // shorter time.
    EXPECT_NEAR(cv.ConvertirASI("TUBO", "Kb", 1), 24, 1e-12);  // internal unit: 1/día
    // One g/cm^3 equals 1000 Kg/m^3, hence 0.5 becomes 500.
    EXPECT_NEAR(cv.ConvertirASI("EMBALSE", "CONCENTRACION", 0.5), 500, 1e-12);
}

// Coordinate units pass downwards from UNION to nodes, reservoirs, tanks and vertices. A change
// made on one of those kinds stays there.
TEST_F(ControlVariableTest, LasCoordenadasDeUnionCambianEnTodasLasUniones) {
    // GetUnidad does not accept VERTICE as a type, so the unit is read from the variable in the
    // visible list. The cast relies on that list holding TVariable objects.
    const auto unidadVertice = [&](const char* clave) {
        return static_cast<TVariable*>(cv.GetVariablesVisibles("VERTICE").Find(clave))->GetUnidad();
    };
    cv.SetUnidad("NODO", "X", "Pies");
    EXPECT_EQ(cv.GetUnidad("NODO", "X"), "Pies");
    for (const char* tipo : {"UNION", "EMBALSE", "TANQUE"}) EXPECT_EQ(cv.GetUnidad(tipo, "X"), "Metros");
    EXPECT_EQ(unidadVertice("X"), "Metros");

    // Overwrites the Pies chosen for NODO just before, so the general choice replaces one made
    // earlier for a single kind.
    cv.SetUnidad("UNION", "X", "Kilometros");
    for (const char* tipo : {"UNION", "NODO", "EMBALSE", "TANQUE"})
        EXPECT_EQ(cv.GetUnidad(tipo, "X"), "Kilometros") << tipo;
    EXPECT_EQ(unidadVertice("X"), "Kilometros");
    EXPECT_EQ(unidadVertice("Y"), "Metros");
    EXPECT_DOUBLE_EQ(cv.ConvertirDesdeSI("VERTICE", "X", 1500), 1.5);

    // Another UNION variable stays with the union.
    cv.SetUnidad("UNION", "EDAD0", "Horas");
    // The initial age is still in seconds for the node, which shows that the passing on is limited
    // to the coordinates.
    EXPECT_EQ(cv.GetUnidad("NODO", "EDAD0"), "Seg");

    // Nothing passes upwards: the vertex changes its own Z, and UNION keeps metres.
    cv.SetUnidad("VERTICE", "Z", "Pies");
    EXPECT_EQ(unidadVertice("Z"), "Pies");
    EXPECT_EQ(cv.GetUnidad("UNION", "Z"), "Metros");
}

// A unit must belong to the family of the variable. The refusal comes before any change, so the
// earlier unit stays in use.
TEST_F(ControlVariableTest, UnaUnidadAjenaALaFamiliaSeRechazaSinCambiarNada) {
    EXPECT_EQ(Mensaje([&] { cv.SetUnidad("TUBO", "DIAMETRO", "Lps"); }),
              "La unidad Lps NO es valida para la variable DIAMETRO");
    EXPECT_EQ(cv.GetUnidad("TUBO", "DIAMETRO"), "Metros");
    // Area units are not offered for coordinates: nothing of the chain changes.
    EXPECT_EQ(Mensaje([&] { cv.SetUnidad("UNION", "X", "Milimetros"); }),
              "La unidad Milimetros NO es valida para la variable X");
    // Because a choice on UNION reaches several kinds, the unit has to be checked before the first
    // of them is written. Otherwise some would be left with the new unit and others with the old
    // one.
    for (const char* tipo : {"UNION", "NODO", "EMBALSE", "TANQUE"})
        EXPECT_EQ(cv.GetUnidad(tipo, "X"), "Metros") << tipo;
}

TEST_F(ControlVariableTest, LasUnidadesElegidasSobrevivenAReconstruirYReiniciar) {
    // The unit can be chosen before the flow is on display, although converting a flow at this
    // point would fail.
    cv.SetUnidad("TUBO", "CAUDAL", "m^3/h");
    cv.SetCalculoEstatico();
    cv.Reiniciar();
    cv.SetCalculoPeriodoExtendido();
    EXPECT_EQ(cv.GetUnidad("TUBO", "CAUDAL"), "m^3/h");
    // One m^3/s is 3600 m^3/h, so the chosen unit is really used for the conversion after the
    // lists have been rebuilt and not merely remembered.
    EXPECT_DOUBLE_EQ(cv.ConvertirDesdeSI("TUBO", "CAUDAL", 1), 3600);
    // This is the difference between the two resets: Reiniciar drops the results and keeps the
    // units, while Restablecer puts back the default Lps too and leaves no hydraulic calculation
    // marked.
    cv.Restablecer();
    EXPECT_EQ(cv.GetUnidad("TUBO", "CAUDAL"), "Lps");
    EXPECT_FALSE(TControlEstado::GetInstance().GetHidraulicaCalculada());
}

// The editable lists leave out values that follow from others, such as VOLUMEN, and have an order
// of their own: a cylinder gives DIAMETRO before ALTURA here, the reverse of its visible list.
TEST_F(ControlVariableTest, ListasEditables) {
    EXPECT_EQ(ClavesDe(cv.GetVariablesEditables("VRC")),
              (Claves{"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "POS_VALVULA",
                      "Z_VALVULA", "% APERTURA"}));
    EXPECT_EQ(ClavesDe(cv.GetVariablesEditables("VALVULA")),
              (Claves{"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "POS_VALVULA",
                      "Z_VALVULA"}));
    EXPECT_EQ(ClavesDe(cv.GetVariablesEditables("TUBO")),
              (Claves{"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "ESTADO", "Kb", "Kw"}));
    // For the two longest lists just the number of entries is fixed, so a replaced or moved
    // variable would not be noticed here.
    EXPECT_EQ(ClavesDe(cv.GetVariablesEditables("VPG")).size(), 12u);
    EXPECT_EQ(ClavesDe(cv.GetVariablesEditables("TANQUE")).size(), 18u);
    EXPECT_EQ(ClavesDe(cv.GetVariablesEditables("CILINDRO")), (Claves{"DIAMETRO", "ALTURA"}));
}

// Validity depends on the type and not on the calculation state: CAUDAL is valid for a pipe before
// any run. ESTADO can be edited on a pipe but is not a valid variable, and names must match in
// upper and lower case.
TEST_F(ControlVariableTest, ValidezDeVariablesPorTipo) {
    struct Caso {
        const char* tipo;
        const char* variable;
        bool valida;
    };
    const Caso casos[] = {
        {"TUBO", "CAUDAL", true},     {"TUBO", "ESTADO", false},   {"VRP", "P_OBJETIVO", true},
        {"VALVULA", "P_OBJETIVO", false}, {"VPG", "GAMMA", true},  {"TANQUE", "TRIHALOMETANO", true},
        {"NODO", "DEMANDA", false},   {"EMBALSE", "DEMANDA", true}, {"UNION", "LGH", false},
        {"CILINDRO", "ALTURA", true}, {"TUBO", "caudal", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cv.EsVariableValida(c.tipo, c.variable), c.valida) << c.tipo << " " << c.variable;
}

// Each type remembers its own current variable, and the table lists the default for each. CAUDAL
// is accepted for a pipe even before there are results, a refused choice keeps the earlier one,
// and only Restablecer returns to the default.
TEST_F(ControlVariableTest, VariableActual) {
    const std::pair<const char*, const char*> iniciales[] = {
        {"UNION", "Z"},        {"NODO", "DEMANDA_BASE"}, {"EMBALSE", "LGH"},
        {"TANQUE", "LGH"},     {"TUBO", "DIAMETRO"},     {"VALVULA", "POS_VALVULA"},
        {"CHEQUE", "POS_VALVULA"}, {"VRP", "P_OBJETIVO"}, {"VCC", "Q_OBJETIVO"},
        {"VPG", "DIAMETRO"},   {"VRC", "% APERTURA"},    {"VBP", "CAIDA_PRESION"},
        {"BOMBA", "DIAMETRO"}, {"CILINDRO", "ALTURA"},   {"PRISMA_PLANO", "ALTURA"}};
    for (const auto& [tipo, variable] : iniciales) EXPECT_EQ(cv.GetCurrentVariable(tipo), variable);

    cv.SetCurrentVariable("TUBO", "CAUDAL");
    EXPECT_EQ(cv.GetCurrentVariable("TUBO"), "CAUDAL");
    EXPECT_EQ(Mensaje([&] { cv.SetCurrentVariable("TUBO", "PRESION"); }),
              "La variable PRESION NO es valida para el tipo TUBO");
    EXPECT_EQ(cv.GetCurrentVariable("TUBO"), "CAUDAL");
    cv.Reiniciar();
    EXPECT_EQ(cv.GetCurrentVariable("TUBO"), "CAUDAL");
    cv.Restablecer();
    EXPECT_EQ(cv.GetCurrentVariable("TUBO"), "DIAMETRO");
}

// The wording depends on the operation: the unit calls say "El tipo X", the others "El tipo = X".
// VERTICE counts as unknown for several calls although it has a visible list. With a known type
// and a foreign variable, the last case, the message comes from the list lookup instead.
TEST_F(ControlVariableTest, TiposDesconocidosConElMensajeDeCadaOperacion) {
    const std::pair<std::function<void()>, std::string> casos[] = {
        {[&] { cv.EsVariableValida("X", "Z"); }, "El tipo = X NO esta definido"},
        {[&] { cv.GetCurrentVariable("VERTICE"); }, "El tipo = VERTICE NO esta definido"},
        {[&] { cv.SetCurrentVariable("X", "Z"); }, "El tipo = X NO esta definido"},
        {[&] { cv.GetVariablesVisibles("X"); }, "El tipo = X NO esta definido"},
        {[&] { cv.GetVariablesEditables("VERTICE"); }, "El tipo = VERTICE NO esta definido"},
        {[&] { cv.GetUnidad("VERTICE", "X"); }, "El tipo VERTICE NO esta definido"},
        {[&] { cv.GetUnidades("X", "Z"); }, "El tipo X NO esta definido"},
        {[&] { cv.SetUnidad("X", "Z", "Metros"); }, "El tipo X NO esta definido"},
        {[&] { cv.GetUnidad("TUBO", "PRESION"); }, "El Item con ID = PRESION NO está en la Lista"},
    };
    for (const auto& [llamada, mensaje] : casos) EXPECT_EQ(Mensaje(llamada), mensaje);
}

// The internal unit depends on the variable's name alone, with no type given, so a name must mean
// the same quantity in every element. SECTOR has no unit and is answered with an error.
TEST_F(ControlVariableTest, UnidadSIPorVariable) {
    const std::pair<const char*, const char*> casos[] = {
        {"ALPHA", "s^2/m^5"},         {"BETA", "s/m^2"},      {"CAUDAL_SALIDA", "m^3/s"},
        {"Coeficiente_Emisor", "(m^3/s)/m^x"}, {"CONCENTRACION", "Kg/m^3"},
        {"NIVEL_ACTUAL", "Metros"},   {"GAMMA", "Metros"},    {"CAIDA_PRESION", "Pascales"},
        {"TIEMPO_RETENCION", "Seg"},  {"VELOCIDAD", "m/s"},   {"VOLUMEN", "m3"}};
    for (const auto& [variable, unidad] : casos)
        EXPECT_EQ(TControlVariable::GetUnidadSI(variable), unidad) << variable;
    EXPECT_EQ(Mensaje([] { TControlVariable::GetUnidadSI("SECTOR"); }),
              "La variable  no tiene unidades definidas en el sistema internacional");
}

// Fixes the order of the types too. VERTICE, CILINDRO and PRISMA_PLANO have variables of their own
// but are not reported as element types, so a loop over this list does not reach them.
TEST_F(ControlVariableTest, TiposDeElemento) {
    EXPECT_EQ(ClavesDe(cv.GetTiposElemento()),
              (Claves{"UNION", "EMBALSE", "TANQUE", "NODO", "TUBO", "VALVULA", "VRP", "VCC", "VPG",
                      "VRC", "CHEQUE", "VBP", "BOMBA"}));
}

}  // namespace
