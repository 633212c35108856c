// Lookups, counts, hit tests, property access by keyword and units through the controller.
#include "ControlRedPrueba.h"

#include <functional>

#include "logica/control/ControlEstado.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/Matriz.h"

namespace {

using Lista = std::vector<std::string>;

// Works on a network with one or more elements of each kind, so that every list has something to
// include and something to leave out.
class ControlRedConsulta : public ControlRedPrueba {
protected:
    // RedBasica plus reservoir E2, tank K1, one valve of each kind, two pumps.
    void RedCompleta() {
        RedBasica();
        // The tank goes in before E2, so sources run E1, K1, E2 in order of creation. The tests by
        // position depend on this.
        control.AddTanque("K1", "ENTRADA", 300, 0, 5);
        control.AddEmbalse("E2", 400, 0, 0, 70);
        const char* tipos[] = {"VRP", "VCC", "VPG", "VRC", "CHEQUE", "VBP"};
        // Each valve is named V plus its type, as in VVRP, which makes the expected lists easy to
        // follow.
        for (const char* tipo : tipos) control.AddValvulaTubo(tipo, std::string("V") + tipo, "N1", "N3", 0.1, 10, 0, 0);
        // B2 is created before B1 on purpose: the ID list must return them sorted.
        for (const char* id : {"B2", "B1"}) control.AddBombaTubo(id, "E2", "N3", 50, 40, 20, 0, 50, 100, 0.2, 10, 0, 0);
        control.AddTubo("T4", "K1", "N3", 0.2, 10, 0, 0);
        control.AddVertice("T1-1", "T1", 50, 10, 15);
    }
};

TEST_F(ControlRedConsulta, ListasDeIDPorTipo) {
    RedCompleta();
    EXPECT_EQ(IDs(control.GetListaIDNodos()), (Lista{"N1", "N2", "N3"}));
    EXPECT_EQ(IDs(control.GetListaIDEmbalses()), (Lista{"E1", "E2"}));
    EXPECT_EQ(IDs(control.GetListaIDTanques()), (Lista{"K1"}));
    EXPECT_EQ(IDs(control.GetListaIDTanquesFuentes()), (Lista{"K1"}));
    EXPECT_EQ(IDs(control.GetListaIDBombas()), (Lista{"B1", "B2"}));
    EXPECT_EQ(IDs(control.GetListaIDVRP()), (Lista{"VVRP"}));
    EXPECT_EQ(IDs(control.GetListaIDVCC()), (Lista{"VVCC"}));
    EXPECT_EQ(IDs(control.GetListaIDVPG()), (Lista{"VVPG"}));
    EXPECT_EQ(IDs(control.GetListaIDVRC()), (Lista{"VVRC"}));
    EXPECT_EQ(IDs(control.GetListaIDCheque()), (Lista{"VCHEQUE"}));
    EXPECT_EQ(control.GetListaIDValvulas()->Count(), 6);
    // Valves and pumps are pipes too: 4 plain ones, 6 valves and 2 pumps. The simple list below
    // leaves the last two groups out.
    EXPECT_EQ(control.GetListaIDTubos()->Count(), 4 + 6 + 2);
    const Lista simples = IDs(control.GetListaIDTubosSimples());
    EXPECT_EQ(simples.size(), 4u);
    EXPECT_EQ(std::count(simples.begin(), simples.end(), "B1"), 0);
    EXPECT_EQ(IDs(control.GetListaIDVertices()), (Lista{"T1-1"}));
    EXPECT_EQ(IDs(control.GetListaIDPorTipo("TANQUE")), (Lista{"K1"}));
    EXPECT_EQ(IDs(control.GetListaIDPorTipo("VRC")), (Lista{"VVRC"}));
    // Pumps have their own list but are not accepted by the general lookup by type.
    EXPECT_EQ(Mensaje([&] { control.GetListaIDPorTipo("BOMBA"); }), "El tipo BOMBA no está soportado");
    EXPECT_EQ(IDs(control.GetListaTiposTanque()), (Lista{"ENTRADA", "SALIDA", "COMPENSACION"}));
    EXPECT_EQ(IDs(control.GetListaTiposObjeto()), (Lista{"NODO", "TUBO", "EMBALSE"}));
    // Unions are the three junctions, two reservoirs and one tank.
    EXPECT_EQ(control.GetListaUniones()->Count(), 6);
    EXPECT_EQ(control.GetListaTanques()->Count(), 1);
}

TEST_F(ControlRedConsulta, CuentasYPosiciones) {
    RedCompleta();
    EXPECT_EQ(control.GetNumNodos(), 3);
    EXPECT_EQ(control.GetNumTubos(), 12);
    EXPECT_EQ(control.GetNumEmbalses(), 2);
    EXPECT_EQ(control.GetNumTanques(), 1);
    // Sources are reservoirs and tanks counted together, 2 + 1.
    EXPECT_EQ(control.GetNumFuentes(), 3);
    EXPECT_EQ(control.GetIDNodo(2), "N2");
    // Tanks share their numbering with reservoirs. K1 is the single tank, yet its position is 2,
    // and asking for the tank at position 1 fails because E1 is there.
    EXPECT_EQ(control.GetIDFuente(2), "K1");
    EXPECT_TRUE(control.EsTanque(2));
    EXPECT_FALSE(control.EsTanque(1));
    EXPECT_EQ(control.GetIDTanque(2), "K1");
    EXPECT_NE(Mensaje([&] { control.GetIDTanque(1); }), "(sin error)");
    // Positions start at 1, so with three nodes position 4 is out of range.
    EXPECT_NE(Mensaje([&] { control.GetIDNodo(4); }), "(sin error)");
    EXPECT_EQ(control.GetIndiceTanque("K1"), 2);
    EXPECT_GT(control.GetIndiceVRC("VVRC"), 0);
    // The valve exists but is of another type, so its position is refused rather than returned.
    EXPECT_NE(Mensaje([&] { control.GetIndiceVRC("VVRP"); }), "(sin error)");
    EXPECT_TRUE(control.EsValvula("VVBP"));
    EXPECT_TRUE(control.EsBomba("B1"));
    EXPECT_FALSE(control.EsBomba("T1"));
    EXPECT_EQ(control.GetNodoInicialTubo("T3"), "E1");
    EXPECT_EQ(control.GetNodoFinalTubo("T3"), "N1");
    EXPECT_EQ(control.GetTipoUnion("K1"), "TANQUE");
    EXPECT_EQ(control.GetTipoUnion("E2"), "EMBALSE");
    EXPECT_EQ(control.GetTipoUnion("N1"), "NODO");
    EXPECT_EQ(control.GetTipoTanque("K1"), "ENTRADA");
    // The cast brings both pointers to the same base type, so the comparison shows that they are
    // one object.
    EXPECT_EQ(control.GetElemento("B1", "BOMBA"), static_cast<THidraObjeto*>(control.GetTubo("B1")));
}

TEST_F(ControlRedConsulta, RangoDeCotas) {
    // Both start at a value that is not expected, to show that the call writes them.
    double zMin = -1, zMax = -1;
    control.GetRangoZ(zMin, zMax);
    // An empty network gets the default range 0 to 100.
    EXPECT_EQ(zMin, 0);
    EXPECT_EQ(zMax, 100);
    // A single elevation has no extent, so the default range is given again and 35 is not used.
    control.AddNodo("N1", 0, 0, 35, 0);
    control.GetRangoZ(zMin, zMax);
    EXPECT_EQ(zMin, 0);
    EXPECT_EQ(zMax, 100);
    control.AddNodo("N2", 0, 0, -4, 0);
    // The reservoir counts with its elevation 80, not with its head 90.
    control.AddEmbalse("E1", 0, 0, 80, 90);
    control.GetRangoZ(zMin, zMax);
    EXPECT_EQ(zMin, -4);
    EXPECT_EQ(zMax, 80);
}

TEST_F(ControlRedConsulta, ValoresExtremosEnUnidadesMostradas) {
    RedBasica();
    control.SetValorVariable("NODO", "DEMANDA_BASE", "N2", 12);
    control.SetValorVariable("NODO", "DEMANDA_BASE", "N3", -3);
    // The extremes come back in the displayed unit, the same one used to write them, and the sign
    // counts.
    EXPECT_DOUBLE_EQ(control.GetValorMaximo("NODO", "DEMANDA_BASE"), 12);
    EXPECT_DOUBLE_EQ(control.GetValorMinimo("NODO", "DEMANDA_BASE"), -3);
    std::vector<std::string> sueltas;
    EXPECT_TRUE(control.VerificarConectividad(sueltas));
    // A node without pipes makes the check fail, and its ID is put in the list passed in.
    control.AddNodo("N9", 0, 0, 0, 0);
    EXPECT_FALSE(control.VerificarConectividad(sueltas));
    EXPECT_EQ(sueltas, Lista{"N9"});
}

// Screen position = factor x map position + offset; distance at most the tolerance hits.
TEST_F(ControlRedConsulta, PruebasDeImpactoConToleranciaYPrimerAcierto) {
    // The searches take an offset and then a factor for each axis, here 10 and 2. Map point (0, 0)
    // is drawn at (10, 10), and (10, 10) at (30, 30).
    control.AddNodo("N1", 0, 0, 0, 0);
    control.AddNodo("N2", 1, 0, 0, 0);
    control.AddEmbalse("E1", 10, 10, 0, 5);
    control.AddMarca("M1", "AB", 100, 100);
    const struct {
        double x, y, tol;
        int esperado;
    } casos[] = {
        {10, 15, 5, 1},      // N1 drawn at (10, 10): distance exactly 5
        {10, 15, 4.99, -1},  // just outside, and N2 (drawn at (12, 10)) farther
        {11, 10, 1, 1},      // both junctions within reach: the first wins
        {12.5, 10, 0.6, 2},  // only N2 (drawn at (12, 10))
    };
    // The result is a position counted from 1, or -1 when nothing is near enough.
    for (const auto& c : casos)
        EXPECT_EQ(control.BuscarNodoEnPunto(c.x, c.y, c.tol, 10, 2, 10, 2), c.esperado) << c.x << " " << c.tol;
    EXPECT_EQ(control.BuscarFuenteEnPunto(30, 30, 0.5, 10, 2, 10, 2), 1);
    // This point is within reach of N1, but the search looks at sources alone.
    EXPECT_EQ(control.BuscarFuenteEnPunto(10, 15, 5, 10, 2, 10, 2), -1);
    // The mark at (100, 100) is drawn at 2 × 100 + 10 = 210 on both axes.
    EXPECT_EQ(control.BuscarMarcaEnPunto(210, 210, 1, 10, 2, 10, 2), 1);
    EXPECT_EQ(control.BuscarMarcaEnPunto(0, 0, 1, 10, 2, 10, 2), -1);
}

TEST_F(ControlRedConsulta, PruebasDeImpactoDeTubos) {
    control.AddNodo("N1", 0, 0, 0, 0);
    control.AddNodo("N2", 100, 0, 0, 0);
    control.AddValvulaTubo("VCC", "V1", "N1", "N2", 0.2, 100, 0, 0);
    // Runs any of the searches with the same arguments: tolerance 1, offset 0 and factor 1, so
    // screen and map agree. The point is level with the middle of the pipe, far from both ends, so
    // a hit depends on the distance to the line.
    const auto buscar = [&](auto metodo, double y) { return std::invoke(metodo, control, 50, y, 1, 0, 1, 0, 1); };
    EXPECT_EQ(buscar(&TControlRed::BuscarTuboEnPunto, 0.5), 1);
    EXPECT_EQ(buscar(&TControlRed::BuscarValvulaEnPunto, 0.5), 1);
    // One valve answers as pipe, as valve and as its own type; the searches for other types pass
    // it by.
    EXPECT_EQ(buscar(&TControlRed::BuscarVCCEnPunto, 0.5), 1);
    EXPECT_EQ(buscar(&TControlRed::BuscarVRPEnPunto, 0.5), -1);
    EXPECT_EQ(buscar(&TControlRed::BuscarBombaEnPunto, 0.5), -1);
    EXPECT_EQ(buscar(&TControlRed::BuscarTuboEnPunto, 30), -1);
}

// ---- Values by keyword -------------------------------------------------------------------

TEST_F(ControlRedConsulta, ValoresPorPalabraClaveEnUnidadesMostradas) {
    RedBasica();
    control.SetValorVariable("NODO", "DEMANDA_BASE", "N1", 10);
    // Written as 10 Lps and stored as 0.01 m³/s; the helper reads the stored value without
    // conversion.
    EXPECT_DOUBLE_EQ(SI("NODO", "DEMANDA_BASE", "N1"), 0.01);
    EXPECT_DOUBLE_EQ(control.GetValorVariable("NODO", "DEMANDA_BASE", "N1"), 10);
    control.SetUnidadDiametro("Milimetros");
    // The pipe is given by position here: position 2 is T2. With the unit changed, 250 mm is
    // stored as 0.25.
    control.SetValorObjeto("TUBO", "DIAMETRO", 2, 250);
    EXPECT_DOUBLE_EQ(SI("TUBO", "DIAMETRO", "T2"), 0.25);
    EXPECT_DOUBLE_EQ(control.GetValorObjetoPorIndice("TUBO", "DIAMETRO", 2), 250);
    EXPECT_DOUBLE_EQ(control.GetValorObjetoEnPaso("NODO", "DEMANDA_BASE", 1, 0), 10);
    // T1 exists but is not a node, and ARCO is not a known type. Both lookups are refused.
    EXPECT_NE(Mensaje([&] { control.GetValorVariable("NODO", "DEMANDA_BASE", "T1"); }), "(sin error)");
    EXPECT_NE(Mensaje([&] { control.GetValorVariable("ARCO", "DIAMETRO", "T1"); }), "(sin error)");
}

TEST_F(ControlRedConsulta, VariableDelMapaConComprobacion) {
    // The same check for five kinds of element: each row holds a setter, its getter and the
    // beginning of the expected message.
    const struct {
        void (TControlRed::*fijar)(const std::string&);
        std::string (TControlRed::*leer)() const;
        const char* mensaje;
    } casos[] = {
        {&TControlRed::SetNodoProp, &TControlRed::GetNodoProp,
         "[TControlRed.SetNodoProp]: DIAMETRO No es una variable valida para TNodo"},
        {&TControlRed::SetTuboProp, &TControlRed::GetTuboProp,
         "[TControlRed.SetTuboProp]: DEMANDA_BASE No es una variable valida para TTubo"},
        {&TControlRed::SetValvulaProp, &TControlRed::GetValvulaProp,
         "[TControlRed.SetValvulaProp]: DEMANDA_BASE No es una variable valida para TValvula"},
        {&TControlRed::SetBombaProp, &TControlRed::GetBombaProp,
         "[TControlRed.SetBombaProp]: DEMANDA_BASE No es una variable valida para TBomba"},
        {&TControlRed::SetTanqueProp, &TControlRed::GetTanqueProp,
         "[TControlRed.SetTanqueProp]: DEMANDA_BASE No es una variable valida para TTanque"},
    };
    for (const auto& caso : casos) {
        // Kept to show that a refused variable leaves the current one in place.
        const std::string antes = std::invoke(caso.leer, control);
        // Base demand is valid for nodes, so that row needs a different variable to be refused.
        const std::string invalida = caso.fijar == &TControlRed::SetNodoProp ? "DIAMETRO" : "DEMANDA_BASE";
        // Through mem_fn: GCC 12 with AddressSanitizer misreads a member pointer read inside the lambda.
        const auto fijar = std::mem_fn(caso.fijar);
        const std::string mensaje = Mensaje([&] { fijar(control, invalida); });
        EXPECT_TRUE(EmpiezaCon(mensaje, caso.mensaje)) << mensaje;
        EXPECT_EQ(std::invoke(caso.leer, control), antes);
    }
    control.SetTuboProp("LONGITUD");
    EXPECT_EQ(control.GetTuboProp(), "LONGITUD");
    // The reservoir's setter leaves the check to the catalogue.
    EXPECT_EQ(Mensaje([&] { control.SetEmbalseProp("DIAMETRO"); }),
              "La variable DIAMETRO NO es valida para el tipo EMBALSE");
    control.SetEmbalseProp("CONCENTRACION");
    EXPECT_EQ(control.GetEmbalseProp(), "CONCENTRACION");
    // Compares addresses: the controller hands out the catalogue's own list, not a copy.
    EXPECT_EQ(&control.GetVarBomba(), &TControlVariable::GetInstance().GetVariablesVisibles("BOMBA"));
}

// ---- Units and decimals ------------------------------------------------------------------

TEST_F(ControlRedConsulta, DecimalesEntreUnoYOnce) {
    // One call more than needed to reach the limit of 11 from the lowest setting. Further calls at
    // either end change nothing and raise no error.
    for (int i = 0; i < 12; ++i) control.AumentarDecimales();
    EXPECT_EQ(control.GetDecimales(), 11);
    for (int i = 0; i < 12; ++i) control.DisminuirDecimales();
    EXPECT_EQ(control.GetDecimales(), 1);
}

TEST_F(ControlRedConsulta, FormatearValor) {
    // Values are rounded first and trailing zeros dropped, so 12.96 with one decimal becomes 13.
    // Ties go to the even digit: 0.25 gives 0.2 and 0.35 gives 0.4. A negative value that rounds
    // to zero loses its sign. Very large or small results switch to an exponent: 0.0000012 with
    // six decimals rounds to 0.000001 and is written 1E-6, while 0.00001 stays as it is.
    const struct {
        int decimales;
        double valor;
        const char* texto;
    } casos[] = {
        {3, 1.23456, "1.235"}, {3, 2.0004, "2"},    {3, 1234.5678, "1234.568"}, {3, -0.0004, "0"},
        {1, 0.25, "0.2"},      {1, 0.35, "0.4"},    {1, 12.96, "13"},          {11, 1.0 / 3, "0.33333333333"},
        {3, 1e20, "1E20"},     {2, 0.001, "0"},     {5, 0.00001, "0.00001"}, {6, 0.0000012, "1E-6"},
    };
    // Decimals change one at a time, so each case steps up or down from where the previous one
    // stopped.
    for (const auto& caso : casos) {
        while (control.GetDecimales() < caso.decimales) control.AumentarDecimales();
        while (control.GetDecimales() > caso.decimales) control.DisminuirDecimales();
        EXPECT_EQ(control.FormatearValor(caso.valor), caso.texto) << caso.valor << " " << caso.decimales;
    }
}

TEST_F(ControlRedConsulta, TablaDeUnidades) {
    TMatriz tabla;
    control.GetTablaUnidades(tabla);
    ASSERT_EQ(tabla.GetNumColumnas(), 2);
    ASSERT_EQ(tabla.GetNumFilas(), 26);
    // The order of the rows is part of the check. The units are the displayed ones: demand is in
    // Lps while the pump flows are in m^3/s.
    const std::vector<std::pair<const char*, const char*>> filas = {
        {"X", "Metros"},
        {"Y", "Metros"},
        {"Z", "Metros"},
        {"DEMANDA_BASE", "Lps"},
        {"LGH", "Metros"},
        {"CONCENTRACION", "Kg/m^3"},
        {"DIAMETRO", "Metros"},
        {"LONGITUD", "Metros"},
        {"RUGOSIDAD", "Metros"},
        {"P_OBJETIVO", "Pascales"},
        {"CAIDA_PRESION", "Pascales"},
        {"Q_OBJETIVO", "m^3/s"},
        {"ALPHA", "s^2/m^5"},
        {"BETA", "s/m^2"},
        {"GAMMA", "Metros"},
        {"H1", "Metros"},
        {"H2", "Metros"},
        {"H3", "Metros"},
        {"Q1", "m^3/s"},
        {"Q2", "m^3/s"},
        {"Q3", "m^3/s"},
        {"PRISMA_PLANO_ALTURA", "Metros"},
        {"PRISMA_PLANO_ANCHO", "Metros"},
        {"PRISMA_PLANO_LARGO", "Metros"},
        {"CILINDRO_ALTURA", "Metros"},
        {"CILINDRO_DIAMETRO", "Metros"},
    };
    for (int f = 1; f <= 26; ++f) {
        // The cursor must be on the row before its cells are read. Table rows count from 1 and the
        // expected list from 0.
        tabla.MoveTo(f);
        EXPECT_EQ(tabla.GetCelda(1), filas[f - 1].first) << f;
        EXPECT_EQ(tabla.GetCelda(2), filas[f - 1].second) << f;
    }
    control.SetUnidadLongitud("Kilometros");
    control.GetTablaUnidades(tabla);
    // Row 8 is the length. The table does not follow unit changes by itself, so it was filled
    // again after the change.
    tabla.MoveTo(8);
    EXPECT_EQ(tabla.GetCelda(2), "Kilometros");
}

TEST_F(ControlRedConsulta, UnidadDeDiametroParaTodosLosTubosMenosVALVULA) {
    control.SetUnidadDiametro("Pulgadas");
    TControlVariable& cv = TControlVariable::GetInstance();
    // One call sets the unit for plain pipes, each kind of valve and pumps. The general type
    // VALVULA is left out and keeps its unit.
    for (const char* tipo : {"TUBO", "VRP", "VBP", "VCC", "VPG", "VRC", "CHEQUE", "BOMBA"})
        EXPECT_EQ(cv.GetUnidad(tipo, "DIAMETRO"), "Pulgadas") << tipo;
    EXPECT_EQ(cv.GetUnidad("VALVULA", "DIAMETRO"), "Metros");
    // Kilometros is accepted for length, so each variable has its own set of valid units.
    EXPECT_EQ(Mensaje([&] { control.SetUnidadRugosidad("Kilometros"); }),
              "La unidad Kilometros NO es valida para la variable RUGOSIDAD");
}

TEST_F(ControlRedConsulta, UnidadDeLaVariableActual) {
    EXPECT_EQ(control.GetObjetoCurrentUnidad("NODO"), "Lps");
    // The second argument is a variable, not a unit: choosing the pressure changes the unit
    // reported from Lps to M.C.A.
    control.SetObjetoCurrentUnidad("NODO", "PRESION");
    EXPECT_EQ(control.GetObjetoCurrentUnidad("NODO"), "M.C.A.");
    // The controller puts its own line before the catalogue's message, and both parts are
    // compared.
    EXPECT_EQ(Mensaje([&] { control.GetObjetoCurrentUnidad("ARCO"); }),
              "[ TControlRed.GetObjetoCurrentUnidad]: El Tipo ARCO NO es válido\nEl tipo = ARCO NO esta definido");
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { control.SetObjetoCurrentUnidad("NODO", "NADA"); }),
                           "[ TControlRed.SetObjetoCurrentUnidad]: El Tipo NODO NO es válido\n"));
    // The refused variable did not replace the previous one.
    EXPECT_EQ(TControlVariable::GetInstance().GetCurrentVariable("NODO"), "PRESION");
}

TEST_F(ControlRedConsulta, ListasDeVariablesConRastro) {
    // Equal addresses show that the named getters and the general one return the same list, so a
    // change seen through one is seen through the other.
    EXPECT_EQ(&control.GetVariablesNodo(), &control.GetVariablesVisibles("NODO"));
    EXPECT_EQ(&control.GetVariablesTipo("VRC"), &control.GetVariablesVRC());
    EXPECT_GT(control.GetVariablesEditables("TUBO").Count(), 0);
    EXPECT_EQ(Mensaje([&] { control.GetVariablesEditables("ARCO"); }),
              "[TControlRed.GetVariablesEditables]: El tipo = ARCO NO esta definido");
    // This prefix has no colon or space after the bracket, unlike the one above; the texts are
    // compared exactly.
    EXPECT_EQ(Mensaje([&] { control.GetVariablesTipo("ARCO"); }),
              "[TControlRed.GetVariablesTipo]El tipo = ARCO NO esta definido");
    // 5 Lps is 0.005 m³/s, and the second conversion brings it back.
    EXPECT_DOUBLE_EQ(control.ConvertirASI("NODO", "DEMANDA_BASE", 5), 0.005);
    EXPECT_DOUBLE_EQ(control.ConvertirDesdeSI("NODO", "DEMANDA_BASE", 0.005), 5);
}

}  // namespace
