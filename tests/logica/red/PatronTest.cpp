/*
 * Checks daily patterns, which are lists of (minute, multiplier) points joined by straight lines
 * and repeated every 1440 minutes. TPatron is tested first for interpolation, interval lookup,
 * trapezoid integral and normalisation, including the stretch that crosses midnight and the empty
 * or zero cases that would divide by zero. Text files are then saved and loaded inside a temporary
 * working folder. The last tests cover TPatrones, which starts with a constant pattern, numbers
 * new patterns itself and reaches them by ID or by an index starting at 1.
 */
#include "logica/red/Patron.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "logica/red/Patrones.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

namespace fs = std::filesystem;

const TListaGenericaFabrica* Fabrica() { return TListaAgregacionFabrica::GetInstance(); }

// (0:00, 0.5), (6:00, 1.5), (18:00, 1.0)
class PatronTest : public ::testing::Test {
protected:
    // Times are minutes from midnight, so 360 is 6:00. The uneven gaps of 360, 720 and 360 minutes
    // keep the expected slopes and areas of neighbouring intervals apart.
    PatronTest() : patron("1", Fabrica(), "DIARIO") {
        patron.AddMultiplicador("1", 0, 0.5);
        patron.AddMultiplicador("2", 360, 1.5);
        patron.AddMultiplicador("3", 1080, 1.0);
    }
    TPatron patron;
};

TEST_F(PatronTest, ValoresInterpoladosALoLargoDelDiaYDeLosDiasSiguientes) {
    // The last stretch runs from 1080 to the first point of the next day at 1440. At 1260 it is
    // half way from 1.0 to 0.5, which gives 0.75, and at 1439 one minute of slope, 0.5 / 360, is
    // left. Later days are folded back first: 3 x 1440 + 720 reads as 720.
    const std::pair<double, double> casos[] = {
        {0, 0.5},       {180, 1.0},    {360, 1.5},        {720, 1.25},
        {1080, 1.0},    {1260, 0.75},  {1439, 0.5 + 0.5 / 360}, {1440, 0.5},
        {1440 + 180, 1.0}, {3 * 1440 + 720, 1.25}, {90.5, 0.5 + 90.5 / 360},
        // beyond one day the minute is taken whole
        {1440 + 90.5, 0.5 + 90.0 / 360},
    };
    for (const auto& [minuto, valor] : casos)
        EXPECT_NEAR(patron.GetValorEnTiempo(minuto), valor, 1e-12) << minuto;
    EXPECT_NEAR(patron.GetValorEnHora("21:00"), 0.75, 1e-12);
    EXPECT_NEAR(patron.GetValorEnHora("03:00"), 1.0, 1e-12);
}

TEST_F(PatronTest, IntervaloDeCadaMinuto) {
    // An interval excludes its start and includes its end: minute 360 still belongs to interval 1
    // and 361 to interval 2. Minute 0 is therefore the end of interval 3, the one that comes from
    // the previous day.
    const std::pair<double, int> casos[] = {{0, 3},    {1, 1},    {360, 1},  {361, 2},
                                            {1080, 2}, {1081, 3}, {1439, 3}, {1440 + 400, 2}};
    for (const auto& [minuto, k] : casos) EXPECT_EQ(patron.GetIndiceEnTiempo(minuto), k) << minuto;
}

TEST_F(PatronTest, AccesoCiclicoAlDiaSiguiente) {
    EXPECT_EQ(patron.GetCount(), 3);
    EXPECT_DOUBLE_EQ(patron.GetTiempo(3), 1080);
    // Indexes above the count continue into the next day by adding 1440 minutes: the fifth is the
    // second point at 360 + 1440 = 1800, and the sixth is 1080 + 1440 = 2520, printed as 42:00.
    // There is no such wrap downwards, so index 0 throws.
    EXPECT_DOUBLE_EQ(patron.GetTiempo(4), 1440);
    EXPECT_DOUBLE_EQ(patron.GetTiempo(5), 1800);
    EXPECT_DOUBLE_EQ(patron.GetMultiplicador(5), 1.5);
    EXPECT_EQ(patron.GetHora(2), "06:00");
    EXPECT_EQ(patron.GetHora(6), "42:00");
    EXPECT_EQ(patron.GetIDMultiplicador(2), "2");
    EXPECT_DOUBLE_EQ(patron.GetTiempoMinimo(), 0);
    EXPECT_DOUBLE_EQ(patron.GetTiempoMaximo(), 1080);
    EXPECT_THROW(patron.GetTiempo(0), NalvoError);
}

TEST_F(PatronTest, IntegralPorTrapeciosYNormalizacion) {
    // Each area is the mean of the two ends times the length: (0.5 + 1.5) / 2 x 360 = 360, then
    // 1.25 x 720 = 900 and 0.75 x 360 = 270. Interval 0 covers midnight to the first point and is
    // empty here because that point is at 0.
    const double areas[] = {0, 360, 900, 270};
    for (int k = 0; k <= 3; ++k) EXPECT_NEAR(patron.GetAreaIntervalo(k), areas[k], 1e-9) << k;
    EXPECT_NEAR(patron.GetIntegral(), 1530, 1e-9);
    patron.Normalizar();
    // Normalising makes the integral equal the 1440 minutes of a day, that is, a mean multiplier
    // of 1. One factor applies to all the points, so the shape is kept.
    const double factor = 1440.0 / 1530;
    EXPECT_NEAR(patron.GetMultiplicador(1), 0.5 * factor, 1e-12);
    EXPECT_NEAR(patron.GetMultiplicador(2), 1.5 * factor, 1e-12);
    EXPECT_NEAR(patron.GetMultiplicador(3), 1.0 * factor, 1e-12);
    EXPECT_NEAR(patron.GetIntegral(), 1440, 1e-9);
}

// First multiplier after midnight: the night interpolates from the last one of the day before.
TEST(PatronSinCeroTest, LaNocheSeInterpolaDesdeElDiaAnterior) {
    TPatron p("2", Fabrica(), "NOCHE");
    p.AddMultiplicador("1", 360, 2);
    p.AddMultiplicador("2", 1080, 1);
    // The night goes from 1 at 1080 to 2 at 1800, which is 720 minutes. Midnight is 360 minutes
    // into it, so 1 + 360 / 720 = 1.5, and minute 180 is 540 minutes in, giving 1.75.
    EXPECT_NEAR(p.GetValorEnTiempo(0), 1.5, 1e-12);
    EXPECT_NEAR(p.GetValorEnTiempo(180), 1.75, 1e-12);
    EXPECT_NEAR(p.GetValorEnTiempo(1260), 1.25, 1e-12);
    EXPECT_NEAR(p.GetValorEnTiempo(1440), 1.5, 1e-12);
    // The night is split at midnight for the integral: (1.5 + 2) / 2 x 360 = 630 before the first
    // point and (1 + 1.5) / 2 x 360 = 450 after the last. The 1080 of the daytime completes the
    // 2160.
    EXPECT_NEAR(p.GetAreaIntervalo(0), 630, 1e-9);
    EXPECT_NEAR(p.GetAreaIntervalo(2), 450, 1e-9);
    EXPECT_NEAR(p.GetIntegral(), 2160, 1e-9);
}

TEST(PatronSinCeroTest, UnSoloMultiplicadorEsConstante) {
    TPatron p("3", Fabrica(), "PLANO");
    p.AddMultiplicador("1", 600, 0.8);
    // With one point both ends of the interval are the same multiplier a day apart, so times
    // before, on and after it must agree.
    for (double minuto : {0.0, 599.0, 600.0, 601.0, 1440.0, 5000.0})
        EXPECT_DOUBLE_EQ(p.GetValorEnTiempo(minuto), 0.8) << minuto;
    EXPECT_NEAR(p.GetIntegral(), 0.8 * 1440, 1e-9);
}

TEST(PatronSinCeroTest, MultiplicadoresALas0YALas24NoDividenPorCero) {
    TPatron p("4", Fabrica(), "BORDES");
    p.AddMultiplicador("1", 0, 1);
    p.AddMultiplicador("2", 1440, 3);
    EXPECT_NEAR(p.GetValorEnTiempo(720), 2, 1e-12);
    // Minutes 0 and 1440 are the same instant of the day but carry different multipliers, and the
    // interval between them across midnight has no length. Just finiteness is required there, not
    // a particular value.
    for (double minuto : {0.0, 1440.0}) EXPECT_TRUE(std::isfinite(p.GetValorEnTiempo(minuto)));
    EXPECT_NEAR(p.GetIntegral(), 2880, 1e-9);
}

TEST(PatronVacioTest, SeRechazaDondeDividiriaPorCero) {
    TPatron p("7", Fabrica(), "VACIO");
    const std::string mensaje = "El patrón 7 no tiene multiplicadores";
    // The lambdas hold p by reference and run in the loop below, while it is still alive. The text
    // is searched for inside the message because what surrounds it is not part of the check.
    const std::vector<std::function<void()>> operaciones = {
        [&] { p.GetValorEnTiempo(10); }, [&] { p.GetIntegral(); },
        [&] { p.Normalizar(); },         [&] { p.GetTiempo(1); },
        [&] { p.GetMultiplicador(1); },  [&] { p.GetIndiceEnTiempo(0); },
        [&] { p.GetTiempoMinimo(); },    [&] { p.GetValorEnHora("01:00"); },
    };
    for (const auto& op : operaciones) {
        const std::string m = Mensaje(op);
        EXPECT_NE(m.find(mensaje), std::string::npos) << m;
    }
}

TEST(PatronVacioTest, UnaIntegralNulaNoSeNormaliza) {
    TPatron p("8", Fabrica(), "CERO");
    p.AddMultiplicador("1", 0, 0);
    p.AddMultiplicador("2", 720, 0);
    EXPECT_EQ(Mensaje([&] { p.Normalizar(); }),
              "[TPatron.Normalizar]: El patrón 8 tiene integral 0 y no se puede normalizar");
    // The refusal comes before any scaling, so the multipliers keep their values.
    EXPECT_EQ(p.GetMultiplicador(1), 0);
}

TEST_F(PatronTest, ClearYCopia) {
    std::unique_ptr<TItem> copia(patron.Clone());
    auto* otro = dynamic_cast<TPatron*>(copia.get());
    ASSERT_NE(otro, nullptr);
    // Emptying the original after cloning shows that the clone owns its points.
    patron.Clear();
    EXPECT_EQ(patron.GetCount(), 0);
    EXPECT_EQ(otro->GetCount(), 3);
    EXPECT_EQ(otro->GetNombre(), "DIARIO");
    EXPECT_EQ(otro->GetTexto(), "DIARIO");
    EXPECT_NEAR(otro->GetValorEnTiempo(720), 1.25, 1e-12);
}

// Runs in a temporary folder (SavePatron writes "Patrones.txt" in the current one).
class ArchivoPatronTest : public PatronTest {
protected:
    void SetUp() override {
        // The previous folder has to be saved before changing to the new one. The process number
        // and the test name in the path keep tests running at the same time from sharing files.
        anterior_ = fs::current_path();
        carpeta_ = fs::temp_directory_path() /
                   ("patrones_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(carpeta_);
        fs::current_path(carpeta_);
    }
    void TearDown() override {
        // The working folder is left before it is deleted, since the process would otherwise stay
        // in a folder that no longer exists.
        fs::current_path(anterior_);
        fs::remove_all(carpeta_);
    }
    fs::path anterior_, carpeta_;
};

TEST_F(ArchivoPatronTest, GuardarYCargarAnadeTrasLosPresentes) {
    patron.SaveToFile("p.txt");
    EXPECT_EQ(CarpetaPrivada::Leer("p.txt"), "00:00\t0.5\n06:00\t1.5\n18:00\t1\n");
    TPatron cargado("9", Fabrica(), "CARGADO");
    cargado.AddMultiplicador("1", 0, 7);
    // Loading appends and does not merge equal times: the point already at 0:00 stays first and
    // the loaded 0:00 comes second, which puts 6:00 at index 3. New IDs continue from the count.
    cargado.LoadFromFile("p.txt");
    ASSERT_EQ(cargado.GetCount(), 4);
    EXPECT_EQ(cargado.GetIDMultiplicador(4), "4");
    EXPECT_DOUBLE_EQ(cargado.GetTiempo(3), 360);
    EXPECT_DOUBLE_EQ(cargado.GetMultiplicador(4), 1);
}

TEST_F(ArchivoPatronTest, UnaLineaMalaNoAnadeNadaYNombraArchivoYLinea) {
    std::ofstream("malo.txt") << "01:00\t2\r\n02:75\t3\r\n03:00\t4\r\n";
    TPatron p("5", Fabrica(), "MALO");
    p.AddMultiplicador("1", 0, 7);
    const std::string m = Mensaje([&] { p.LoadFromFile("malo.txt"); });
    EXPECT_EQ(m.rfind("malo.txt, línea 2: [StringUtils/GetTimeStringAsInteger]", 0), 0u) << m;
    EXPECT_NE(m.find("Los minutos deben ser menores a 60"), std::string::npos) << m;
    // The valid first line was not kept either: a load adds all of its lines or none.
    EXPECT_EQ(p.GetCount(), 1);

    std::ofstream("valor.txt") << "01:00\t1\n02:00\t1\n03:00\tdos\n";
    EXPECT_EQ(Mensaje([&] { p.LoadFromFile("valor.txt"); }),
              "valor.txt, línea 3: 'dos' is not a valid floating point value");
    EXPECT_EQ(p.GetCount(), 1);
}

TEST_F(ArchivoPatronTest, SavePatronEscribeSiempreLaListaDePatrones) {
    TPatrones patrones(Fabrica());
    patrones.AddPatron("A", "MANANA");
    patrones.AddMultiplicador("1", "A", 0, 2);
    // Index 1 is the constant pattern "0", so "A" is at 2. Besides the chosen file, the IDs of the
    // whole list are written to Patrones.txt.
    patrones.SavePatron(2, "a.txt");
    EXPECT_EQ(CarpetaPrivada::Leer("Patrones.txt"), "0\r\nA\r\n");
    EXPECT_EQ(CarpetaPrivada::Leer("a.txt"), "00:00\t2\n");
    patrones.AddPatron("B", "TARDE");
    // The list is written before the index is checked, so the failed call still records "B" but
    // creates no b.txt.
    EXPECT_THROW(patrones.SavePatron(7, "b.txt"), NalvoError);
    EXPECT_EQ(CarpetaPrivada::Leer("Patrones.txt"), "0\r\nA\r\nB\r\n");
    EXPECT_FALSE(fs::exists("b.txt"));

    patrones.LoadPatron(3, "a.txt");
    EXPECT_DOUBLE_EQ(patrones.GetPatron("B").GetMultiplicador(1), 2);
}

TEST(PatronesTest, EmpiezaConElPatronConstante) {
    TPatrones patrones(Fabrica());
    ASSERT_EQ(patrones.GetCount(), 1);
    TPatron& constante = patrones.GetPatronPorIndice(1);
    EXPECT_EQ(constante.GetID(), "0");
    EXPECT_EQ(constante.GetNombre(), "CONSTANTE");
    EXPECT_EQ(constante.GetCount(), 1);
    EXPECT_EQ(constante.GetIDMultiplicador(1), "0");
    // Even a negative minute gives 1.
    for (double minuto : {0.0, 1.0, 720.0, 1439.0, 1440.0, 1441.0, 10000.0, -30.0})
        EXPECT_DOUBLE_EQ(constante.GetValorEnTiempo(minuto), 1) << minuto;
    EXPECT_DOUBLE_EQ(patrones.GetIntegral(1), 1440);
}

TEST(PatronesTest, AltasBusquedasYBajas) {
    TPatrones patrones(Fabrica());
    // A repeated ID is ignored without an error, and the pattern already present keeps its name.
    patrones.AddPatron("0", "OTRO");
    EXPECT_EQ(patrones.GetCount(), 1);
    EXPECT_EQ(patrones.GetPatron("0").GetNombre(), "CONSTANTE");

    EXPECT_EQ(patrones.AddPatronNuevo("RESIDENCIAL").GetID(), "2");
    patrones.AddMultiplicadorHora("1", "2", "06:30", 1.2);
    patrones.AddMultiplicador("2", "2", 1200, 0.9);
    EXPECT_DOUBLE_EQ(patrones.GetPatron("2").GetTiempo(1), 390);
    EXPECT_EQ(patrones.GetIDPorNombre("RESIDENCIAL"), "2");
    EXPECT_EQ(patrones.GetIDPorNombre("INDUSTRIAL"), "");
    EXPECT_TRUE(patrones.ExisteNombre("CONSTANTE"));
    EXPECT_FALSE(patrones.ExisteNombre("constante"));
    EXPECT_EQ(patrones.GetMinNumMultiplicadores(), 1);

    auto nombres = patrones.GetListaNombres();
    ASSERT_EQ(nombres->Count(), 2);
    // In the list of names, the name itself is stored as the ID of the items.
    EXPECT_EQ(nombres->MoveTo(1)->GetID(), "CONSTANTE");
    EXPECT_EQ(nombres->MoveTo(2)->GetID(), "RESIDENCIAL");

    EXPECT_EQ(Mensaje([&] { patrones.GetPatron("9"); }), "El Item con ID = 9 NO está en la Lista");
    EXPECT_EQ(Mensaje([&] { patrones.AddMultiplicador("1", "9", 0, 1); }),
              "El Item con ID = 9 NO está en la Lista");
    EXPECT_THROW(patrones.GetPatronPorIndice(3), NalvoError);
    // The hour is parsed before anything is added, so the bad minutes leave pattern "2" with its
    // two multipliers.
    EXPECT_THROW(patrones.AddMultiplicadorHora("3", "2", "1:60", 1), NalvoError);
    EXPECT_EQ(patrones.GetPatron("2").GetCount(), 2);

    // Deletion goes by position and the rest move down, so index 1 is the constant pattern first
    // and "2" afterwards. With no patterns left the minimum stays at INT_MAX, which callers must
    // not take for a real count.
    patrones.DeletePatron(1);
    EXPECT_EQ(patrones.GetCount(), 1);
    EXPECT_EQ(patrones.GetMinNumMultiplicadores(), 2);
    patrones.DeletePatron(1);
    EXPECT_EQ(patrones.GetMinNumMultiplicadores(), INT_MAX);
}

// After a deletion the next number may still be taken: the new pattern never repeats an ID.
TEST(PatronesTest, UnPatronNuevoNoRepiteUnIDPresente) {
    TPatrones patrones(Fabrica());
    patrones.AddPatronNuevo("A");  // "2"
    patrones.DeletePatron(1);      // leaves only "2"
    // One pattern remains, so numbering from the count would give "2" again. That ID is taken and
    // the number moves on to "3".
    TPatron& nuevo = patrones.AddPatronNuevo("B");
    EXPECT_EQ(nuevo.GetID(), "3");
    EXPECT_EQ(patrones.GetPatron("2").GetNombre(), "A");
    EXPECT_EQ(patrones.GetPatron("3").GetNombre(), "B");
}

}  // namespace
