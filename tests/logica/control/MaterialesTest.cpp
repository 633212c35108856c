// Pipe materials and the default values of new elements, in display units.
#include "logica/control/ControlMaterial.h"
#include "logica/utilidades/Matriz.h"
#include "tests/logica/control/ControladoraPrueba.h"

namespace {

using MaterialesPrueba = ControladoraPrueba;

// Lookup by name is case-sensitive: "PVC" is found while "pvc" raises an error that repeats the
// name as it was typed. The value here is in millimetres, whatever display unit is set; only the
// controller converts it.
TEST_F(MaterialesPrueba, RugosidadDeMaterialesYSuMensaje) {
    const TControlMaterial& materiales = TControlMaterial::GetInstance();
    EXPECT_DOUBLE_EQ(materiales.GetRugosidad("PVC"), 0.0015);
    EXPECT_DOUBLE_EQ(materiales.GetRugosidad("Acero_Bridado_Max"), 9);
    EXPECT_EQ(Mensaje([&] { materiales.GetRugosidad("pvc"); }),
              "[TControlMaterial.GetRugosidad]:\nEl material pvc No está definido");
}

// The names sort by character code, so capitals come before lower case: "CPVC" precedes
// "Concreto_Max" because 'P' < 'o', and "PVC" precedes "Polietileno". A sort that ignored case
// would fail here.
TEST_F(MaterialesPrueba, TablaEnOrdenDeNombres) {
    TMatriz tabla;
    TControlMaterial::GetInstance().GetTablaMateriales(tabla);
    const std::vector<std::string> esperados = {
        "Acero", "Acero_Bridado_Max", "Acero_Bridado_Min", "Arcilla_Vitrificada", "Asbesto_Cemento", "CCP", "CPVC",
        "Concreto_Max", "Concreto_Min", "GRP", "Hierro_Ductil", "Hierro_Forjado", "Hierro_Fundido",
        "Hierro_Fundido_Asfaltado", "Hierro_Galvanizado", "Madera_Cepillada_Max", "Madera_Cepillada_Min", "PVC",
        "Polietileno", "Vidrio"};
    ASSERT_EQ(tabla.GetNumFilas(), 20);
    ASSERT_EQ(tabla.GetNumColumnas(), 2);
    // Rows count from 1 and the vector from 0, hence fila - 1. GetCelda reads from the row last
    // chosen by MoveTo.
    for (int fila = 1; fila <= 20; ++fila) {
        tabla.MoveTo(fila);
        EXPECT_EQ(tabla.GetCelda(1), esperados[fila - 1]);
    }
    // Row 18 is PVC (esperados[17]); column 2 holds the roughness as text.
    tabla.MoveTo(18);
    EXPECT_EQ(tabla.GetCelda(2), "0.0015");
}

TEST_F(MaterialesPrueba, RugosidadDeMaterialEnUnidadDeVisualizacion) {
    // The default display unit is the metre: 0.0015 mm / 1000 = 0.0000015 m.
    EXPECT_DOUBLE_EQ(controladora.GetRugosidadMaterial("PVC"), 0.0000015);
    TControlVariable::GetInstance().SetUnidad("TUBO", "RUGOSIDAD", "Milimetros");
    EXPECT_DOUBLE_EQ(controladora.GetRugosidadMaterial("PVC"), 0.0015);
}

TEST_F(MaterialesPrueba, ValoresIniciales) {
    const TValoresPredeterminados& v = TValoresPredeterminados::GetInstance();
    struct Caso {
        const char* tipo;
        const char* variable;
        double valor;
    };
    const Caso casos[] = {
        {"TUBO", "DIAMETRO", 0.1},          {"TUBO", "RUGOSIDAD", 0.0000015}, {"TUBO", "COEF_MENORES", 0},
        {"TUBO", "COEF_MENORES_UNIT", 0.0831}, {"TUBO", "Kb", 0.55},          {"TUBO", "Kw", 0.15},
        {"NODO", "Z", 0},                   {"EMBALSE", "Z", 0},              {"EMBALSE", "LGH", 50},
        {"NODO", "Exponente_Emisor", 0.5},  {"NODO", "Coeficiente_Emisor", 0},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(v.GetValor(c.tipo, c.variable), c.valor) << c.tipo << " " << c.variable;
    // The default is a coefficient per metre of pipe, so 100 m gives 0.0831 * 100 = 8.31.
    EXPECT_DOUBLE_EQ(v.CalcularCoefMenores(100), 8.31);
}

TEST_F(MaterialesPrueba, CoeficientePorUnidadDeLongitudEnKilometros) {
    TValoresPredeterminados& v = TValoresPredeterminados::GetInstance();
    TControlVariable::GetInstance().SetUnidad("TUBO", "LONGITUD", "Kilometros");
    // Length is in the denominator, so the larger unit gives the larger number: 0.0831 per metre *
    // 1000 = 83.1 per kilometre.
    EXPECT_NEAR(v.GetValor("TUBO", "COEF_MENORES_UNIT"), 83.1, 1e-9);
    // SetValor reads its argument in the unit in force at the call, so this must come before the
    // change back to metres.
    v.SetValor("TUBO", "COEF_MENORES_UNIT", 83.1);
    TControlVariable::GetInstance().SetUnidad("TUBO", "LONGITUD", "Metros");
    EXPECT_NEAR(v.GetValor("TUBO", "COEF_MENORES_UNIT"), 0.0831, 1e-12);
}

TEST_F(MaterialesPrueba, DiametroEnMilimetrosYDemandaEnLps) {
    TValoresPredeterminados& v = TValoresPredeterminados::GetInstance();
    TControlVariable::GetInstance().SetUnidad("TUBO", "DIAMETRO", "Milimetros");
    EXPECT_NEAR(v.GetValor("TUBO", "DIAMETRO"), 100, 1e-9);
    v.SetValor("NODO", "DEMANDA_BASE", 5);  // Lps
    TControlVariable::GetInstance().SetUnidad("NODO", "DEMANDA_BASE", "m^3/s");
    EXPECT_NEAR(v.GetValor("NODO", "DEMANDA_BASE"), 0.005, 1e-12);
}

TEST_F(MaterialesPrueba, CotaSoloDeNodosYEmbalses) {
    TValoresPredeterminados& v = TValoresPredeterminados::GetInstance();
    EXPECT_EQ(Mensaje([&] { v.GetValor("TANQUE", "Z"); }), "No se puede devolver la variable solicitada.");
    EXPECT_EQ(Mensaje([&] { v.GetValor("TUBO", "CAUDAL"); }), "No se puede devolver la variable solicitada.");
    // Writing a pair that cannot be read raises no error, and the reservoir's elevation stays 0
    // after both writes.
    v.SetValor("TANQUE", "Z", 5);
    v.SetValor("NODO", "Z", 7);
    EXPECT_DOUBLE_EQ(v.GetValor("NODO", "Z"), 7);
    EXPECT_DOUBLE_EQ(v.GetValor("EMBALSE", "Z"), 0);
}

}  // namespace
