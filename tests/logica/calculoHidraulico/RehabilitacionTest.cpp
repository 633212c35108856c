// Rehabilitation study on small networks solved with the toolkit calculator: the pipe each
// ranking method picks first, the results and pipes tables, the reservoir adjustment, the
// stopping criteria, applying recorded steps, and the user's network left untouched.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "logica/calculoHidraulico/ControlEpanet.h"
#include "logica/calculoHidraulico/Resiliencia.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/Costo.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"

namespace {

class RehabilitacionPrueba : public CalculoRedPrueba {
protected:
    // A reservoir at 60 m feeds N1 through T1; a long narrow T2 climbs to the critical junction
    // N2 (about 9 m of pressure), a short T3 goes down to N3, and a wide T4, above the largest
    // rehabilitable diameter, on to N4.
    RehabilitacionPrueba() {
        Limpiar();
        red = NuevaRed();
        red->AddEmbalseDatos("E", 0, 0, 0, 60);
        red->AddNodoDatos("N1", 100, 0, 10, 0.01);
        red->AddNodoDatos("N2", 200, 0, 20, 0.01);
        red->AddNodoDatos("N3", 100, 100, 0, 0.01);
        red->AddNodoDatos("N4", 100, 200, 0, 0.005);
        red->AddTubo("T1", "E", "N1", 0.15, 500, 1e-4, 0);
        red->AddTubo("T2", "N1", "N2", 0.1, 1000, 1e-4, 0);
        red->AddTubo("T3", "N1", "N3", 0.15, 300, 1e-4, 0);
        red->AddTubo("T4", "N3", "N4", 0.6, 300, 1e-4, 0);
        vo.OpcionIANC = 1;
        vo.CoeficienteCosto = 1;
        vo.ExponenteCosto = 1;
        vo.Rugosidad = 1e-5;
        vo.NumIteraciones = 2;
        vo.PresionObjetivo = 16;
    }
    ~RehabilitacionPrueba() override {
        TControlEpanet::GetInstance().Cerrar();
        Limpiar();
    }
    static void Limpiar() {
        TResiliencia::GetInstance().Reiniciar();
        TDiameterAproximer::GetInstance().Reiniciar();
        TCosto::GetInstance().Reiniciar();
    }

    void Preparar() {
        copia = red->CreateCopia("Resiliencia", TListaOrdenadaFabrica::GetInstance());
        vo.Red = copia.get();
        resiliencia.SetParametros(vo);
    }
    // The study on a fresh copy of the network; its results table.
    std::unique_ptr<TMatriz> Estudio() {
        Preparar();
        resiliencia.Calcular(progreso);
        auto tabla = std::make_unique<TMatriz>();
        resiliencia.GetTablaResultados(*tabla);
        return tabla;
    }

    static std::string Celda(TMatriz& M, int C, int F) { return M.GetTabla().GetCelda(C, F); }
    static double Valor(TMatriz& M, int C, int F) { return LeerReal(Celda(M, C, F)); }
    // Rows after the first whose pipe is not "0".
    static int Pasos(TMatriz& M) {
        int pasos = 0;
        for (int f = 2; f <= M.GetNumFilas(); ++f) pasos += Celda(M, 1, f) != "0";
        return pasos;
    }
    static std::string Calculadora() {
        std::string nombre;
        TControlCalculoHidraulico::GetInstance().GetNombreCalculadora(nombre);
        return nombre;
    }

    std::unique_ptr<TRed> red;
    std::unique_ptr<TRed> copia;
    TResilienciaVO vo;
    TModeloProgresoProceso progreso;
    TResiliencia& resiliencia = TResiliencia::GetInstance();
};

TEST_F(RehabilitacionPrueba, PrimerTuboDeCadaMetodo) {
    // Trials with 16 m to keep: T1 (every pressure up about 8.6 m) and T2 (N2 up about 14 m)
    // keep it, T3 does not; T1 gives the larger index, T2 the smaller deviation. Ranked by
    // |Q| (Z up - Z down + |hf|): T3, T1, T2; by |Q hf|: T1, T2, T3.
    struct Caso {
        const char* nombre;
        int metodo;
        double lambda, presion, margen, dmax, porcentaje;
        const char* tubo;
    };
    const Caso casos[] = {
        {"0: mayor índice entre las pruebas que mantienen la presión", 0, 1, 16, 0, 0.508, 0.1, "T1"},
        {"0: solo T2 está bajo el diámetro máximo", 0, 1, 16, 0, 0.12, 0.1, "T2"},
        {"1: menor desviación entre las pruebas que mantienen la presión", 1, 0, 16, 0, 0.508, 0.1, "T2"},
        {"1: todas mantienen 5 m; la menor desviación escala a 0 y anula su prioridad", 1, 0, 5, 0, 0.508, 0.1, "T1"},
        {"2: el primero (T3) no mantiene la presión, el segundo sí", 2, 1, 16, 0, 0.508, 0.5, "T1"},
        {"2: el único candidato se toma aunque no mantenga la presión", 2, 1, 16, 0, 0.508, 0.25, "T3"},
        {"2: con 22 m solo el tercero la mantiene", 2, 1, 22, 0, 0.508, 0.75, "T2"},
        {"3: mayor índice entre los dos primeros por pérdida", 3, 1, 16, 0, 0.508, 0.5, "T1"},
        {"3: con 22 m solo T2 mantiene la presión", 3, 1, 22, 0, 0.508, 0.5, "T2"},
        {"3: el único candidato no mantiene 22 m: ningún tubo", 3, 1, 22, 0, 0.508, 0.25, "0"},
        {"4: menor razón de potencia disipada", 4, 1, 16, 0, 0.508, 0.1, "T1"},
        {"4: el margen lleva la presión a mantener a 22.4 m", 4, 1, 16, 0.4, 0.508, 0.1, "T2"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        vo.Metodo = caso.metodo;
        vo.Lambda = caso.lambda;
        vo.PresionObjetivo = caso.presion;
        vo.Margen = caso.margen;
        vo.DiametroMaximo = caso.dmax;
        vo.PorcentajeTubos = caso.porcentaje;
        auto tabla = Estudio();
        EXPECT_EQ(Celda(*tabla, 1, 2), caso.tubo);
    }
}

TEST_F(RehabilitacionPrueba, ValvulasYBombasNoSonCandidatas) {
    // The check valve loses more head than the pipe and would rank first by |Q hf|.
    red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 40);
    red->AddNodoDatos("N1", 100, 0, 0, 0);
    red->AddNodoDatos("N2", 200, 0, 0, 0.01);
    red->AddValvulaCompleta("CHEQUE", "V", "E", "N1", 1, 0, 0.05, 1, 1e-4, 0);
    red->AddTubo("T", "N1", "N2", 0.3, 100, 1e-4, 0);
    vo.Metodo = 3;
    vo.PresionObjetivo = 5;
    vo.PorcentajeTubos = 0.5;
    auto tabla = Estudio();
    EXPECT_EQ(Celda(*tabla, 1, 2), "T");
    EXPECT_DOUBLE_EQ(copia->GetTubo("V")->GetDiametro(), 0.05);
}

// A pipe "007" below the largest diameter of 0.2 m behind a wide "T-1": it is rehabilitated
// twice (0.1 -> 0.15 -> 0.2) and then nothing can be selected.
class RehabilitacionDosVeces : public RehabilitacionPrueba {
protected:
    RehabilitacionDosVeces() {
        red = NuevaRed();
        red->AddEmbalseDatos("E", 0, 0, 0, 60);
        red->AddNodoDatos("N1", 100, 0, 10, 0.01);
        red->AddNodoDatos("N2", 200, 0, 20, 0.01);
        red->AddTubo("T-1", "E", "N1", 0.4, 500, 1e-4, 0);
        red->AddTubo("007", "N1", "N2", 0.1, 1000, 1e-4, 0);
        vo.Metodo = 2;
        vo.PorcentajeTubos = 1;
        vo.DiametroMaximo = 0.2;
        vo.PresionObjetivo = 10;
        vo.NumIteraciones = 5;
    }
};

TEST_F(RehabilitacionDosVeces, TablaDeResultados) {
    auto tabla = Estudio();
    ASSERT_EQ(tabla->GetNumFilas(), 5);
    ASSERT_EQ(tabla->GetNumColumnas(), 14);
    // The pipe ID as written, not as a number; then zeros once the study ended.
    const std::vector<std::string> tubos = {"0", "007", "007", "0", "0"};
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(Celda(*tabla, 1, f), tubos[f - 1]) << f;
    for (int f = 4; f <= 5; ++f)
        for (int c = 1; c <= 14; ++c) EXPECT_EQ(Celda(*tabla, c, f), "0") << c << " " << f;
    // Decimals of each value column.
    const int decimales[] = {0, 0, 2, 0, 5, 5, 5, 5, 5, 4, 4, 3, 3};
    for (int f = 1; f <= 3; ++f) {
        for (int c = 2; c <= 14; ++c) {
            const std::string texto = Celda(*tabla, c, f);
            const auto punto = texto.find('.');
            const int escritos = punto == std::string::npos ? 0 : static_cast<int>(texto.size() - punto - 1);
            EXPECT_LE(escritos, decimales[c - 2]) << texto << " en la columna " << c;
        }
    }
    // Before any change: no cost, no rate, the reservoir at 60 m, no leakage.
    EXPECT_EQ(Celda(*tabla, 2, 1), "0");
    EXPECT_EQ(Celda(*tabla, 4, 1), "0");
    EXPECT_EQ(Celda(*tabla, 10, 1), "0");
    EXPECT_EQ(Celda(*tabla, 13, 1), "60");
    EXPECT_GT(Valor(*tabla, 14, 1), 10);
    // Cost K L De^X with De = d + 2 (0.0526 d + 0.0016), d in mm, of the present diameter.
    EXPECT_EQ(Celda(*tabla, 2, 2), "165783");  // 1000 x 165.7832
    EXPECT_EQ(Celda(*tabla, 2, 3), "221043");  // 1000 x 221.0432
    // No leakage: no saving and no return.
    EXPECT_EQ(Celda(*tabla, 5, 2), "0");
    EXPECT_EQ(Celda(*tabla, 4, 2), "-1000000");
    // The reservoir was lowered until the minimum pressure reached the target.
    EXPECT_EQ(Celda(*tabla, 14, 2), "10");
    EXPECT_LT(Valor(*tabla, 13, 2), 60);
    EXPECT_GT(Valor(*tabla, 6, 3), Valor(*tabla, 6, 1));
}

TEST_F(RehabilitacionDosVeces, TablaDeTuberiasUnaSolaVez) {
    Estudio();
    TMatriz tuberias;
    resiliencia.GetTablaTuberias(tuberias);
    ASSERT_EQ(tuberias.GetNumFilas(), 1);
    ASSERT_EQ(tuberias.GetNumColumnas(), 4);
    EXPECT_EQ(Celda(tuberias, 1, 1), "007");
    EXPECT_EQ(Celda(tuberias, 2, 1), "2");
    EXPECT_EQ(Celda(tuberias, 3, 1), "0.1");
    EXPECT_EQ(Celda(tuberias, 4, 1), "0.2");
    TMatriz otra;
    resiliencia.GetTablaTuberias(otra);
    EXPECT_EQ(otra.GetNumFilas(), 0);
}

TEST_F(RehabilitacionPrueba, CriteriosDeFin) {
    // Without leakage there is no benefit: after the first step benefit - cost < 0.
    struct Caso {
        int criterio, iteraciones, pasos, avances;
    };
    const Caso casos[] = {{0, 4, 3, 3}, {0, 1, 0, 0}, {1, 4, 1, 0}, {2, 4, 1, 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.criterio) + " " + std::to_string(caso.iteraciones));
        vo.CriterioFin = caso.criterio;
        vo.NumIteraciones = caso.iteraciones;
        progreso.Reiniciar();
        auto tabla = Estudio();
        EXPECT_EQ(tabla->GetNumFilas(), caso.iteraciones);
        EXPECT_EQ(Pasos(*tabla), caso.pasos);
        EXPECT_EQ(progreso.GetPaso(), 1 + caso.avances);
        if (caso.pasos == 0) {
            EXPECT_DOUBLE_EQ(copia->GetTubo("T1")->GetDiametro(), 0.15);
        }
    }
}

TEST_F(RehabilitacionPrueba, LaRedDelUsuarioQuedaIntactaYVuelveElSparseSolver) {
    for (const char* id : {"N1", "N2", "N3", "N4"}) red->GetNodo(id)->SetCoeficienteEmisor(2e-4);
    vo.OpcionIANC = 0;
    vo.CoeficienteEmisor = 3e-4;
    vo.NumIteraciones = 3;
    vo.VO_IANC.n = 1;
    vo.VO_IANC.Cargas = {55};
    TControlCalculoHidraulico::GetInstance().SetCalculator("GAUSS");
    auto tabla = Estudio();
    ASSERT_GT(Pasos(*tabla), 0);
    EXPECT_EQ(Calculadora(), "SPARSE_SOLVER");
    // The record's head went onto the copy's reservoir, not the user's.
    EXPECT_EQ(Celda(*tabla, 13, 1), "55");
    EXPECT_DOUBLE_EQ(red->GetEmbalse("E")->GetLGH(), 60);
    for (const char* id : {"T1", "T2", "T3"}) {
        TTubo* tubo = red->GetTubo(id);
        EXPECT_EQ(tubo->GetNumRehabilitaciones(), 0) << id;
        EXPECT_DOUBLE_EQ(tubo->GetRugosidad(), 1e-4) << id;
    }
    EXPECT_DOUBLE_EQ(red->GetTubo("T1")->GetDiametro(), 0.15);
    EXPECT_DOUBLE_EQ(red->GetTubo("T2")->GetDiametro(), 0.1);
    for (const char* id : {"N1", "N2", "N3", "N4"}) EXPECT_DOUBLE_EQ(red->GetNodo(id)->GetCoeficienteEmisor(), 2e-4);
    // The copy carries the study.
    TTubo* elegido = copia->GetTubo(Celda(*tabla, 1, 2));
    EXPECT_GT(elegido->GetNumRehabilitaciones(), 0);
    EXPECT_DOUBLE_EQ(elegido->GetRugosidad(), 1e-5);
}

TEST_F(RehabilitacionPrueba, UnFalloTerminaConSolucionYSparseSolver) {
    struct Caso {
        const char* mensaje;
        int opcion, metodo, iteraciones, criterio;
    };
    const Caso casos[] = {
        {"La opción de I.A.N.C. 7 no existe.", 7, 0, 2, 0},
        {"El método de selección 9 no existe.", 1, 9, 2, 0},
        {"El número de iteraciones debe ser al menos 1.", 1, 0, 0, 0},
        {"El criterio de fin 3 no existe.", 1, 0, 2, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        vo.OpcionIANC = caso.opcion;
        vo.Metodo = caso.metodo;
        vo.NumIteraciones = caso.iteraciones;
        vo.CriterioFin = caso.criterio;
        TControlCalculoHidraulico::GetInstance().SetCalculator("GAUSS");
        Preparar();
        ASSERT_EQ(LGH(*copia, "N2"), 0);
        try {
            resiliencia.Calcular(progreso);
            ADD_FAILURE() << "sin error";
        } catch (const NalvoError& e) {
            EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos) << e.what();
        }
        EXPECT_EQ(Calculadora(), "SPARSE_SOLVER");
        // The closing steady solution ran.
        EXPECT_NEAR(LGH(*copia, "N2"), 29.07, 0.05);
        EXPECT_DOUBLE_EQ(LGH(*red, "N2"), 0);
    }
}

TEST_F(RehabilitacionPrueba, CargasDelIANCQueNoCorrespondenALosEmbalses) {
    vo.VO_IANC.n = 2;
    vo.VO_IANC.Cargas = {55, 50};
    copia = red->CreateCopia("Resiliencia", TListaOrdenadaFabrica::GetInstance());
    vo.Red = copia.get();
    try {
        resiliencia.SetParametros(vo);
        FAIL() << "sin error";
    } catch (const NalvoError& e) {
        EXPECT_NE(std::string(e.what()).find("Hay 2 cargas para 1 embalses."), std::string::npos) << e.what();
    }
    EXPECT_DOUBLE_EQ(copia->GetEmbalse("E")->GetLGH(), 60);
}

TEST_F(RehabilitacionPrueba, AjusteDeEmbalses) {
    // Lowering is kept; a head raised above where it started goes back.
    struct Caso {
        double presion, carga, presionMinima;
    };
    const Caso casos[] = {{5, 60 - (9.07 - 5), 5}, {16, 60, 9.07}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.presion);
        vo.PresionObjetivo = caso.presion;
        Preparar();
        TControlCalculoHidraulico::GetInstance().SetCalculator("EPANET");
        resiliencia.AjustarEmbalses();
        EXPECT_NEAR(copia->GetEmbalse("E")->GetLGH(), caso.carga, 0.01);
        Calcular(*copia, "EPANET");
        EXPECT_NEAR(resiliencia.GetPresionMinima(), caso.presionMinima, 0.01);
    }
}

TEST_F(RehabilitacionPrueba, DosEmbalsesBajanSegunSuParteDelAgua) {
    // T2, the only candidate, is fed at N1 by both reservoirs; the inverse tracer from N1
    // gives each its share, and each head falls by that share of the same pressure surplus.
    red = NuevaRed();
    red->AddEmbalseDatos("E1", 0, 0, 0, 60);
    red->AddEmbalseDatos("E2", 0, 100, 0, 60);
    red->AddNodoDatos("N1", 100, 0, 10, 0.02);
    red->AddNodoDatos("N2", 200, 0, 20, 0.01);
    red->AddTubo("T1", "E1", "N1", 0.2, 500, 1e-4, 0);
    red->AddTubo("T3", "E2", "N1", 0.2, 1500, 1e-4, 0);
    red->AddTubo("T2", "N1", "N2", 0.1, 1000, 1e-4, 0);
    vo.Metodo = 2;
    vo.PorcentajeTubos = 1;
    vo.DiametroMaximo = 0.15;
    vo.PresionObjetivo = 10;
    auto tabla = Estudio();
    ASSERT_EQ(Celda(*tabla, 1, 2), "T2");
    // The rehabilitated network before the heads move.
    auto referencia = red->CreateCopia("Referencia", TListaOrdenadaFabrica::GetInstance());
    referencia->GetTubo("T2")->SetDiametro(0.15);
    referencia->GetTubo("T2")->SetValor("RUGOSIDAD", 1e-5);
    Calcular(*referencia, "EPANET");
    const double q1 = Caudal(*referencia, "T1");
    const double q3 = Caudal(*referencia, "T3");
    const double exceso = referencia->GetPresionMinima() - 10;
    ASSERT_GT(exceso, 0);
    EXPECT_NEAR(60 - copia->GetEmbalse("E1")->GetLGH(), exceso * q1 / (q1 + q3), 1e-3);
    EXPECT_NEAR(60 - copia->GetEmbalse("E2")->GetLGH(), exceso * q3 / (q1 + q3), 1e-3);
}

TEST_F(RehabilitacionPrueba, ElevacionDeEmbalsesAcotada) {
    // Two separate networks: raising E1, the only reservoir upstream of the rehabilitated T1,
    // never lifts N2, fed by E2.
    red = NuevaRed();
    red->AddEmbalseDatos("E1", 0, 0, 0, 60);
    red->AddEmbalseDatos("E2", 0, 100, 0, 30);
    red->AddNodoDatos("N1", 100, 0, 10, 0.01);
    red->AddNodoDatos("N2", 100, 100, 20, 0.001);
    red->AddTubo("T1", "E1", "N1", 0.15, 500, 1e-4, 0);
    red->AddTubo("T2", "E2", "N2", 0.3, 100, 1e-4, 0);
    vo.Metodo = 2;
    vo.PorcentajeTubos = 1;
    vo.DiametroMaximo = 0.2;
    try {
        Estudio();
        FAIL() << "sin error";
    } catch (const NalvoError& e) {
        EXPECT_NE(std::string(e.what()).find("tras 100 elevaciones de los embalses"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Calculadora(), "SPARSE_SOLVER");
}

TEST_F(RehabilitacionPrueba, AplicarPasosRegistrados) {
    vo.NumIteraciones = 3;
    auto tabla = Estudio();
    ASSERT_EQ(Celda(*tabla, 1, 2), "T1");
    resiliencia.SetRed(red.get());
    TControlCalculoHidraulico::GetInstance().SetCalculator("GAUSS");
    resiliencia.AplicarRehabilitacion(1);
    EXPECT_EQ(Calculadora(), "SPARSE_SOLVER");
    TTubo* tubo = red->GetTubo("T1");
    EXPECT_DOUBLE_EQ(tubo->GetDiametro(), 0.2);
    EXPECT_DOUBLE_EQ(tubo->GetRugosidad(), 1e-5);
    EXPECT_EQ(tubo->GetNumRehabilitaciones(), 1);
    EXPECT_DOUBLE_EQ(red->GetTubo("T2")->GetDiametro(), 0.1);
    // The network reaches the state the study recorded for that step.
    EXPECT_NEAR(red->GetEmbalse("E")->GetLGH(), Valor(*tabla, 13, 2), 1e-3);
    EXPECT_NEAR(resiliencia.GetPresionMinima(), Valor(*tabla, 14, 2), 1e-3);
    for (int n : {-1, 3}) {
        try {
            resiliencia.AplicarRehabilitacion(n);
            ADD_FAILURE() << n;
        } catch (const NalvoError& e) {
            EXPECT_NE(std::string(e.what()).find("Hay 2 pasos de rehabilitación calculados"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(RehabilitacionPrueba, EmisoresSegunLaOpcionDeFugas) {
    // The ends of the rehabilitated pipe keep (n - 1) / n of their coefficient, n their arcs;
    // the trials of the other pipes leave no trace.
    struct Caso {
        int opcion;
        double base;
    };
    const Caso casos[] = {{0, 3e-4}, {1, 0}, {2, 2e-4}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.opcion);
        for (const char* id : {"N1", "N2", "N3", "N4"}) red->GetNodo(id)->SetCoeficienteEmisor(2e-4);
        vo.OpcionIANC = caso.opcion;
        vo.CoeficienteEmisor = 3e-4;
        vo.PresionObjetivo = 5;
        auto tabla = Estudio();
        TTubo* tubo = copia->GetTubo(Celda(*tabla, 1, 2));
        for (const char* id : {"N1", "N2", "N3", "N4"}) {
            TNodo* nodo = copia->GetNodo(id);
            const bool extremo = tubo->GetUnionIni() == nodo || tubo->GetUnionFin() == nodo;
            const double n = nodo->CountArcos();
            EXPECT_NEAR(nodo->GetCoeficienteEmisor(), caso.base * (extremo ? (n - 1) / n : 1), 1e-15) << id;
        }
        EXPECT_EQ(Valor(*tabla, 10, 1) > 0, caso.base > 0);
    }
}

TEST_F(RehabilitacionPrueba, AhorroYBeneficioDeLasFugasEvitadas) {
    vo.OpcionIANC = 0;
    vo.CoeficienteEmisor = 3e-4;
    vo.PresionObjetivo = 2;
    vo.NumPeriodos = 10;
    vo.TasaDescuento = 0.05;
    vo.Inflacion = 0.02;
    auto tabla = Estudio();
    const double ahorro = Valor(*tabla, 5, 2);
    EXPECT_GT(ahorro, 0);
    EXPECT_LT(Valor(*tabla, 10, 2), Valor(*tabla, 10, 1));
    double serie = 0;
    for (int k = 1; k <= 10; ++k) serie += std::pow(1.02 / 1.05, k);
    EXPECT_NEAR(Valor(*tabla, 3, 2), ahorro * serie, serie);
    // Saving and benefit at the start are 0; the rate balances cost and saving.
    EXPECT_EQ(Celda(*tabla, 5, 1), "0");
    EXPECT_EQ(Celda(*tabla, 3, 1), "0");
    const double e = Valor(*tabla, 4, 2) / 100;
    double descontada = 0;
    for (int k = 1; k <= 10; ++k) descontada += std::pow(1.02 / (1 + e), k);
    EXPECT_NEAR(descontada, Valor(*tabla, 2, 2) / ahorro, 0.01 * descontada);
}

}  // namespace
