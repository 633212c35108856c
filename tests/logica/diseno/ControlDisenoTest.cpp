// The design controller: settings, OPUS, the raising pass by criterion, the lowering pass, the
// greedy rounding, the tree reduction, the restore of a failed design, and the tree and OPUS on
// generated 1,000-junction grids giving exactly what tests/data/diseno_malla1000.txt records, and
// on a 400-junction grid of ten times the demands as tests/data/diseno_malla400_cargada.txt, and
// with nearly every demand different (and emitters) as tests/data/diseno_malla_distintas.txt, also
// with other exponents of the pipe cost as tests/data/diseno_malla_exponentes.txt.
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "logica/calculoHidraulico/Resiliencia.h"
#include "logica/diseno/CalculadorCosto.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "tests/logica/diseno/ControlDisenoPrueba.h"
#include "tests/logica/diseno/RedMallaDiseno.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

TEST_F(ControlDisenoPrueba, ValoresInicialesYAjustes) {
    EXPECT_EQ(diseno.GetEcuacionFriccion(), "DARCY-WEISSBACH");
    EXPECT_EQ(diseno.GetNombreEcuacion2D(), "Cuadrática");
    EXPECT_TRUE(diseno.GetRugosidadDeArchivo());
    EXPECT_DOUBLE_EQ(diseno.GetRugosidadDiseno(), 1.5e-6);
    EXPECT_DOUBLE_EQ(diseno.GetPresionMinimaDiseno(), 15);
    EXPECT_DOUBLE_EQ(diseno.GetExponente1Costo(), 1.45);

    TControlCalculoHidraulico& registro = TControlCalculoHidraulico::GetInstance();
    registro.RegistrarCalculadora(TCalculoEpanet::GetInstance());
    const struct {
        int numero;
        const char* nombre;
    } calculadoras[] = {{0, "EPANET"}, {1, "SPARSE_SOLVER"}, {5, "GAUSS"}};
    for (const auto& c : calculadoras) {
        TControlDiseno::SetCalculadora(c.numero);
        std::string nombre;
        registro.GetNombreCalculadora(nombre);
        EXPECT_EQ(nombre, c.nombre);
    }

    diseno.SetEcuacion2D("Lineal");
    diseno.SetFlechaEcuacion(0.3);
    EXPECT_EQ(diseno.GetNombreEcuacion2D(), "Lineal");
    EXPECT_DOUBLE_EQ(TEcuacion2DFactory::GetInstance().GetCuadratica().GetFlecha(), 0.3);
    EXPECT_EQ(Mensaje([&] { diseno.SetEcuacion2D("Cuadratica"); }).substr(0, 35),
              "[TEcuacion2DFactory.GetEcuacion2D]\n");
    EXPECT_EQ(diseno.GetNombreEcuacion2D(), "Lineal");
}

TEST_F(ControlDisenoPrueba, UnaRedConBombaNoCambia) {
    RedDiseno r = RedLazo();
    r.red->AddBombaCompleta("B1", "R", "A", 50, 45, 30, 0, 0.05, 0.1, 0.3, 1, 0.0001, 0);
    diseno.SetRugosidadDeArchivo(false);
    const auto diametros = Diametros(r);
    const auto rugosidades = Rugosidades(r);
    for (auto metodo : {+[](TRed& R) { TControlDiseno::GetInstance().DisenoOPUS(R); },
                        +[](TRed& R) { TControlDiseno::GetInstance().GenerarArbol(R, false); }}) {
        EXPECT_EQ(Mensaje([&] { metodo(*r.red); }), TControlDiseno::kMensajeBombas);
        EXPECT_EQ(Diametros(r), diametros);
        EXPECT_EQ(Rugosidades(r), rugosidades);
    }
}

TEST_F(ControlDisenoPrueba, OPUSContinuoNoCalcula) {
    RedDiseno r = RedLazo();
    EXPECT_EQ(diseno.DisenoOPUS(*r.red), 0);
    for (double d : Diametros(r)) EXPECT_GE(d, ap.GetDiametroMinimo());
    EXPECT_FALSE(TodosComerciales(r));
}

// Each rounding ends in a commercial design that meets the minimum pressure; the runs are the
// raising pass (first and closing runs plus one a raise), one a lowering tried and the closing
// run, plus the greedy evaluations.
TEST_F(ControlDisenoPrueba, OPUSDiscretoConCadaRedondeo) {
    const struct {
        const char* metodo;
        int corridas;
    } casos[] = {
        {"Aproximar al Siguiente Diámetro Comercial", 12},
        {"Aproximar al Anterior Diámetro Comercial", 10},
        {"Algoritmo Greedy", 33},
        {"Redondeo Potencial", 8},
        {"", 10},
    };
    for (const auto& c : casos) {
        RedDiseno r = RedLazo();
        diseno.SetDiametrosDiscretos(true);
        diseno.SetCriterioAumento(1);
        diseno.SetPesosRedondeo(0.25, 0.25, 0.25, 0.25);
        diseno.SetMetodoAproximacion(c.metodo, c.metodo[0] ? 1 : 0);
        EXPECT_EQ(diseno.DisenoOPUS(*r.red), c.corridas) << c.metodo;
        EXPECT_TRUE(TodosComerciales(r)) << c.metodo;
        EXPECT_GE(PresionMinima(r), 15) << c.metodo;
    }
}

// R - A - B - C in series, 15 L/s to C: the losses are about 8.6 m in T1 (10 m), 30.3 m in T2
// (1000 m) and 4.3 m in T3 (3000 m); the ideal losses are 6, 100 and 0 m. So the unit loss
// and its excess pick T1, the total loss and PT x Q pick T2, the excess over the ideal loss
// and the cost-weighted criterion 15 pick T3.
RedDiseno Serie(double Carga) {
    RedDiseno r;
    r.Embalse("R", Carga).Nodo("A", 0, 0).Nodo("B", 0, 0).Nodo("C", 0, 0.015);
    r.Tubo("T1", "R", "A", 10, 0.05).Tubo("T2", "A", "B", 1000, 0.1).Tubo("T3", "B", "C", 3000, 0.15);
    r.N("A").SetLGHIdeal(Carga - 6);
    r.N("B").SetLGHIdeal(Carga - 106);
    r.N("C").SetLGHIdeal(Carga - 106);
    return r;
}

TEST_F(ControlDisenoPrueba, CriteriosDeAumento) {
    const struct {
        int criterio;
        const char* primero;
    } casos[] = {{1, "T1\t0.05"}, {2, "T2\t0.1"},  {3, "T2\t0.1"}, {4, "T1\t0.05"},
                 {5, "T1\t0.05"}, {6, "T3\t0.15"}, {7, "T2\t0.1"}, {15, "T3\t0.15"}};
    for (const auto& c : casos) {
        RedDiseno r = Serie(50);
        ASSERT_LT(PresionMinima(r), 15);
        diseno.SetRed(*r.red);
        diseno.AumentarTubosPorCriterio(c.criterio);
        const std::string trazas = Leer("TubosAumento.txt");
        EXPECT_TRUE(trazas.starts_with(std::string(c.primero) + "\r\n")) << c.criterio << ": " << trazas;
        EXPECT_GE(r.red->GetPresionMinima(), 15) << c.criterio;
    }
}

// Parallel pipes lose the same head: the tie goes to the first; a pipe at the largest size of
// the set is passed over even when it scores best.
TEST_F(ControlDisenoPrueba, EmpatesYDiametrosMaximosEnElAumento) {
    RedDiseno r;
    r.Embalse("R", 40).Nodo("A", 0, 0.03);
    r.Tubo("T2", "R", "A", 1000, 0.1).Tubo("T3", "R", "A", 1000, 0.1);
    diseno.SetRed(*r.red);
    diseno.AumentarTubosPorCriterio(2);
    EXPECT_EQ(Leer("TubosAumento.txt"), "T2\t0.1\r\n");

    ap.AddConjuntoDiametros("Pequeño", "Metros", {0.02, 0.05});
    ap.SetConjuntoDiametros("Pequeño");
    RedDiseno serie = Serie(50);
    diseno.SetRed(*serie.red);
    EXPECT_NE(Mensaje([&] { diseno.AumentarTubosPorCriterio(1); }), "(sin error)");
    EXPECT_EQ(serie.T("T1").GetDiametro(), 0.05);
}

TEST_F(ControlDisenoPrueba, RechazosDelAumento) {
    const std::string M =
        "El diámetro Máximo en todas las tuberias\nno puede garantizar la presion mínima\nHay 3 posibles razones:\n"
        "1: El diámetro máximo es muy pequeño\n2: La LGH de los embalses es demasiado pequeña\n"
        "3: La presión mímina es muy grande";
    const auto baja = [] {
        RedDiseno r;
        r.Embalse("R", 10).Nodo("A", 0).Nodo("B", 0, 0);
        r.Tubo("T1", "R", "A", 100, 1.8).Tubo("T2", "A", "B", 100, 0.05);
        return r;
    };
    const struct {
        int criterio;
        double diametroT2;
        std::string mensaje;
    } casos[] = {
        {1, 1.8, M},
        {3, 1.8, TControlDiseno::kMensajeSinTubo},
        {9, 1.8, "Criterio no válido."},
        {3, 0.05, TControlDiseno::kMensajeSinTubo},
    };
    for (const auto& c : casos) {
        RedDiseno r = baja();
        r.T("T2").SetDiametro(c.diametroT2);
        diseno.SetRed(*r.red);
        EXPECT_EQ(Mensaje([&] { diseno.AumentarTubosPorCriterio(c.criterio); }), c.mensaje) << c.criterio;
        EXPECT_FALSE(std::filesystem::exists("TubosAumento.txt"));
    }
    // T2 runs against its own direction: its score is negative and beats nothing.
    RedDiseno r;
    r.Embalse("R", 10).Nodo("A", 0).Nodo("B", 0, 0.001);
    r.Tubo("T1", "R", "A", 100, 1.8).Tubo("T2", "B", "A", 100, 0.05);
    diseno.SetRed(*r.red);
    EXPECT_TRUE(Mensaje([&] { diseno.AumentarTubosPorCriterio(4); }).starts_with("Assertion failure ("));

    RedDiseno holgada = RedLazo();
    diseno.SetRed(*holgada.red);
    diseno.AumentarTubosPorCriterio(9);
    EXPECT_EQ(Leer("TubosAumento.txt"), "");
}

TEST_F(ControlDisenoPrueba, DisminucionDelMasLejanoAlMasCercano) {
    RedDiseno r;
    r.Embalse("R", 40).Nodo("A", 0, 0).Nodo("B", 0, 0.01);
    r.Tubo("T1", "R", "A", 1000, 0.3).Tubo("T2", "A", "B", 1000, 0.3);
    diseno.SetRed(*r.red);
    TControlCalculoHidraulico::GetInstance().Calcular(0, *r.red);
    r.red->CalcularDistancia();
    diseno.DisminuirDiametros();
    EXPECT_GE(r.red->GetPresionMinima(), 15);
    // The farthest pipe goes down first, so it ends one size below the nearer one.
    EXPECT_DOUBLE_EQ(r.T("T2").GetDiametro(), ap.GetDiametroAnterior(r.T("T1").GetDiametro()));
    ap.DisminuirDiametro(r.T("T1"));
    EXPECT_LT(PresionMinima(r), 15);
}

TEST_F(ControlDisenoPrueba, UnDisenoFallidoDevuelveLosDiametros) {
    const struct {
        int falla;
        int criterio;
    } casos[] = {{5, 1}, {0, 0}};
    for (const auto& c : casos) {
        RedDiseno r = RedLazo(0.05);
        diseno.SetRugosidadDeArchivo(false);
        diseno.SetRugosidadDiseno(0.001);
        diseno.SetDiametrosDiscretos(true);
        diseno.SetMetodoAproximacion("Aproximar al Anterior Diámetro Comercial", 0);
        diseno.SetCriterioAumento(c.criterio);
        if (c.falla) FallarEnCalculo(c.falla);
        const auto diametros = Diametros(r);
        const auto rugosidades = Rugosidades(r);
        EXPECT_NE(Mensaje([&] { diseno.DisenoOPUS(*r.red); }), "(sin error)");
        EXPECT_EQ(Diametros(r), diametros) << c.falla;
        EXPECT_EQ(Rugosidades(r), rugosidades) << c.falla;
    }
}

// One pipe R - A of 1000 m carrying 20 L/s: 0.2 m keeps A above 15 m with 30 m of head, 0.1 m not.
RedDiseno UnTubo(double Carga) {
    RedDiseno r;
    r.Embalse("R", Carga).Nodo("A", 0, 0.02);
    r.Tubo("T1", "R", "A", 1000, 0.15);
    return r;
}

TEST_F(ControlDisenoPrueba, RedondeoGreedyPrimerPaso) {
    ap.AddConjuntoDiametros("Dos", "Metros", {0.1, 0.2});
    ap.AddConjuntoDiametros("Uno", "Metros", {0.2});
    const struct {
        const char* conjunto;
        double carga;
        double final;
        std::string mensaje;
    } casos[] = {
        {"Dos", 200, 0.1, "(sin error)"},
        {"Dos", 30, 0.2, "(sin error)"},
        {"Uno", 30, 0.2, "(sin error)"},
        {"Dos", 10, 0.2, TControlDiseno::kMensajeSinTubo},
    };
    RedDiseno otra = UnTubo(30);
    TResiliencia::GetInstance().SetRed(otra.red.get());
    for (const auto& c : casos) {
        ap.SetConjuntoDiametros(c.conjunto);
        RedDiseno r = UnTubo(c.carga);
        diseno.SetRed(*r.red);
        EXPECT_EQ(Mensaje([&] { diseno.RedondeoGreedy(); }), "No se han definido los pesos del redondeo Greedy");
        EXPECT_DOUBLE_EQ(r.T("T1").GetDiametro(), 0.15);
        diseno.SetPesosRedondeo(1, 0, 0, 0);
        EXPECT_EQ(Mensaje([&] { diseno.RedondeoGreedy(); }), c.mensaje) << c.conjunto << " " << c.carga;
        EXPECT_DOUBLE_EQ(r.T("T1").GetDiametro(), c.final) << c.conjunto << " " << c.carga;
        // The resilience study is given back its network, successful rounding or not.
        EXPECT_EQ(TResiliencia::GetInstance().GetRed(), otra.red.get());
        diseno.Reiniciar();
    }
    TResiliencia::GetInstance().SetRed(nullptr);
}

// The first greedy step on the looped network, scored here from the four values of each
// lowering: the run that follows it fails, so the network shows that step alone.
TEST_F(ControlDisenoPrueba, RedondeoGreedyEligeElMejorPuntaje) {
    const std::array<double, 4> pesos{0.4, 0.3, 0.2, 0.1};
    RedDiseno r = RedLazo(0.2);
    ap.SetRed(*r.red);
    ap.AproximarTodosAlSiguiente();
    TResiliencia& resiliencia = TResiliencia::GetInstance();
    resiliencia.SetPresionObjetivo(15);
    resiliencia.SetRed(r.red.get());
    TCalculadorCosto costo;
    PresionMinima(r);
    const double I0 = resiliencia.GetIndiceResiliencia();
    const double C0 = costo.CalcularCostoRed(*r.red);
    std::vector<std::array<double, 4>> valores;
    for (int i = 1; i <= 5; ++i) {
        TTubo& t = *r.red->GetTuboPorIndice(i);
        ap.DisminuirDiametro(t);
        const double P = PresionMinima(r);
        valores.push_back({C0 - costo.CalcularCostoRed(*r.red), P, t.GetValor("PERDIDAS_TOTALES") * t.GetCaudal(),
                           std::abs(I0 - resiliencia.GetIndiceResiliencia())});
        EXPECT_GE(P, 15) << i;
        ap.AumentarDiametro(t);
    }
    std::vector<double> puntajes(5, 0);
    for (std::size_t v = 0; v < 4; ++v) {
        double maximo = 0, minimo = 1e10;
        for (const auto& x : valores) maximo = std::max(maximo, x[v]), minimo = std::min(minimo, x[v]);
        for (std::size_t i = 0; i < 5; ++i) {
            const double n = (valores[i][v] - minimo) / (maximo - minimo);
            puntajes[i] += pesos[v] * (v < 2 ? n : 1 - n);
        }
    }
    const auto mejor = static_cast<int>(std::max_element(puntajes.begin(), puntajes.end()) - puntajes.begin()) + 1;

    RedDiseno otra = RedLazo(0.2);
    diseno.SetRed(*otra.red);
    diseno.SetPesosRedondeo(pesos[0], pesos[1], pesos[2], pesos[3]);
    FallarEnCalculo(8);
    EXPECT_EQ(Mensaje([&] { diseno.RedondeoGreedy(); }), "Falla inyectada");
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(otra.red->GetTuboPorIndice(i)->GetDiametro(), i == mejor ? 0.2 : 0.25) << i;
}

TEST_F(ControlDisenoPrueba, RedondeoGreedyCompleto) {
    RedDiseno r = RedLazo(0.2);
    diseno.SetRed(*r.red);
    diseno.SetPesosRedondeo(0.25, 0.25, 0.25, 0.25);
    diseno.RedondeoGreedy();
    EXPECT_TRUE(TodosComerciales(r));
    EXPECT_GE(PresionMinima(r), 15);
    for (int i = 1; i <= 5; ++i) {
        TTubo& t = *r.red->GetTuboPorIndice(i);
        if (ap.EsDiametroMinimo(t)) continue;
        ap.DisminuirDiametro(t);
        EXPECT_LT(PresionMinima(r), 15) << i;
        ap.AumentarDiametro(t);
    }
}

TEST_F(ControlDisenoPrueba, GenerarArbolDejaFueraLosTubosDeLosLazos) {
    RedDiseno r = RedLazo();
    r.N("D").SetDemandaBase(0);
    EXPECT_EQ(diseno.GenerarArbol(*r.red, false), 0);
    ASSERT_EQ(diseno.GetListaArbol().size(), 1u);
    EXPECT_EQ(diseno.GetListaArbol().front()->GetID(), "T5");
}

// ---- The tree and continuous OPUS on generated grids of 1,000 junctions, as recorded -------

// Shortest text that reads back to the same double.
std::string TextoExacto(double V) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, V).ptr);
}

// How the generated grid's demands are changed: scaled, or made nearly all different (the
// junctions without demand kept), with an emitter on every eleventh junction.
struct TCargaMalla {
    double escala = 1;
    bool distintas = false;
};

std::unique_ptr<TRed> Malla(int Uniones, bool Variada, TCargaMalla Carga) {
    auto red = malla::CrearRed(Uniones, Variada);
    for (int i = 1; i <= red->GetCountNodos(); ++i) {
        TNodo* nodo = red->GetNodoPorIndice(i);
        double demanda = nodo->GetDemandaBase();
        if (Carga.distintas && demanda > 0) demanda = 1e-4 + (i % 997) * 3.1e-7;
        nodo->SetDemandaBase(demanda * Carga.escala);
        if (Carga.distintas && i % 11 == 0) nodo->SetCoeficienteEmisor(1e-5 * (i % 7));
    }
    return red;
}

// The pipes left out of the tree (with emitter flows when they are set), then the ideal heads
// and the diameters of OPUS.
std::string RegistroMalla(int Uniones, bool Variada, TCargaMalla Carga = {}) {
    TControlDiseno& diseno = TControlDiseno::GetInstance();
    std::ostringstream texto;
    auto arbol = Malla(Uniones, Variada, Carga);
    diseno.GenerarArbol(*arbol, Carga.distintas);
    texto << "[fuera del arbol]\n";
    for (const TTubo* tubo : diseno.GetListaArbol()) texto << tubo->GetID() << "\n";
    auto opus = Malla(Uniones, Variada, Carga);
    diseno.DisenoOPUS(*opus);
    texto << "[cargas ideales]\n";
    for (int i = 1; i <= opus->GetCountNodos(); ++i) {
        const TNodo* nodo = opus->GetNodoPorIndice(i);
        texto << nodo->GetID() << "\t" << TextoExacto(nodo->GetLGHIdeal()) << "\n";
    }
    texto << "[diametros]\n";
    for (int i = 1; i <= opus->GetListaTubos().Count(); ++i) {
        const TTubo* tubo = opus->GetTuboPorIndice(i);
        texto << tubo->GetID() << "\t" << TextoExacto(tubo->GetDiametro()) << "\n";
    }
    return texto.str();
}

std::string Registrado(const std::string& Archivo) {
    std::ifstream in(std::string(NALVO_TEST_DATA) + "/" + Archivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first line where the texts differ, for the failure message.
std::string PrimeraLineaDistinta(const std::string& A, const std::string& B) {
    std::istringstream a(A), b(B);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool hayA = static_cast<bool>(std::getline(a, la));
        const bool hayB = static_cast<bool>(std::getline(b, lb));
        if (!hayA && !hayB) return "";
        if (!hayA || !hayB || la != lb) return "line " + std::to_string(n) + ": '" + la + "' / '" + lb + "'";
    }
}

TEST_F(ControlDisenoPrueba, ArbolYOPUSEnMallaDeMilUnionesComoLoRegistrado) {
    const std::string obtenido =
        "# malla\n" + RegistroMalla(1000, false) + "# malla variada\n" + RegistroMalla(1000, true);
    const std::string registrado = Registrado("diseno_malla1000.txt");
    ASSERT_FALSE(registrado.empty()) << "falta el registro";
    EXPECT_TRUE(obtenido == registrado) << PrimeraLineaDistinta(obtenido, registrado);
}

// Ten times the demands: the flow from the reservoir goes over the largest diameter and the
// penalty of that pipe makes the candidates' ratios agree to about seven digits.
TEST_F(ControlDisenoPrueba, ArbolYOPUSConElTuboDeLaFuentePenalizadoComoLoRegistrado) {
    const std::string obtenido = RegistroMalla(400, false, {.escala = 10});
    const std::string registrado = Registrado("diseno_malla400_cargada.txt");
    ASSERT_FALSE(registrado.empty()) << "falta el registro";
    EXPECT_TRUE(obtenido == registrado) << PrimeraLineaDistinta(obtenido, registrado);
}

// Nearly every demand different: the candidates' flows are not shared, so the least costs below
// each node are kept per band of flows; a plain grid, one with junctions without demand and two
// reservoirs, and one where the source pipe is penalised.
TEST_F(ControlDisenoPrueba, ArbolYOPUSConDemandasDistintasComoLoRegistrado) {
    const std::string obtenido = "# malla\n" + RegistroMalla(1000, false, {.distintas = true}) +
                                 "# malla variada\n" + RegistroMalla(1000, true, {.distintas = true}) +
                                 "# malla cargada\n" + RegistroMalla(400, false, {.escala = 10, .distintas = true});
    const std::string registrado = Registrado("diseno_malla_distintas.txt");
    ASSERT_FALSE(registrado.empty()) << "falta el registro";
    EXPECT_TRUE(obtenido == registrado) << PrimeraLineaDistinta(obtenido, registrado);
}

// Other exponents of the pipe cost in the diameter, so that a pipe's extra cost grows slower than
// the flow, as the flow and faster: the grid with junctions without demand and two reservoirs and
// the one where the source pipe is penalised, nearly every demand different.
TEST_F(ControlDisenoPrueba, ArbolYOPUSConOtrosExponentesDelCostoComoLoRegistrado) {
    std::string obtenido;
    for (const double exponente : {1.0, 2.6, 3.5}) {
        diseno.SetExponente1Costo(exponente);
        obtenido += "# exponente " + TextoExacto(exponente) + "\n# malla variada\n" +
                    RegistroMalla(1000, true, {.distintas = true}) + "# malla cargada\n" +
                    RegistroMalla(400, false, {.escala = 10, .distintas = true});
    }
    const std::string registrado = Registrado("diseno_malla_exponentes.txt");
    ASSERT_FALSE(registrado.empty()) << "falta el registro";
    EXPECT_TRUE(obtenido == registrado) << PrimeraLineaDistinta(obtenido, registrado);
}

}  // namespace
