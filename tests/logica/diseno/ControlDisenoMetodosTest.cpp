// The design methods besides OPUS: SOGH, quick design, the single passes, raising and
// lowering, the nearest commercial size, the optimal plane in random order, the random design
// and the suggested sag.
#include <cmath>
#include <filesystem>
#include <functional>

#include "tests/logica/diseno/ControlDisenoPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// Lists the base demands in index order, from 1, so that two calls on one network can be compared
// directly to see whether a design gave the demands back.
std::vector<double> Demandas(const RedDiseno& R) {
    std::vector<double> q;
    for (int i = 1; i <= R.red->GetListaNodos().Count(); ++i) q.push_back(R.red->GetNodoPorIndice(i)->GetDemandaBase());
    return q;
}

TEST_F(ControlDisenoPrueba, SOGHConElSolverPropio) {
    RedDiseno r = RedLazo();
    const auto demandas = Demandas(r);
    // The runs are checked as a range, not as an exact number. The demands are compared afterwards
    // because the design must leave them as it found them.
    const int corridas = diseno.DisenoSOGH(*r.red);
    EXPECT_GE(corridas, 4);
    EXPECT_LE(corridas, 8);
    EXPECT_EQ(Demandas(r), demandas);
    EXPECT_TRUE(std::filesystem::exists("SumiderosSOGH.txt"));
    int redondeados = 0;
    for (int i = 1; i <= 5; ++i) {
        const TTubo& t = *r.red->GetTuboPorIndice(i);
        // Pipes that lose no more than their ideal head are skipped. The others must have a
        // diameter that is a whole multiple of 0.0001, so 0.1234 passes and 0.12345 does not.
        if (t.GetPerdidaIdeal() - t.GetPerdidaReal() >= 0) continue;
        ++redondeados;
        EXPECT_NEAR(t.GetDiametro() * 10000, std::round(t.GetDiametro() * 10000), 1e-6) << i;
    }
    // Without this check the test would pass if the loop had skipped all five pipes.
    EXPECT_GT(redondeados, 0);
}

// One pipe sized by a first SOGH already loses its ideal head: a second one makes one pass and
// its four runs.
TEST_F(ControlDisenoPrueba, SOGHSinRedimensionar) {
    RedDiseno r;
    r.Embalse("R", 60).Nodo("A", 10, 0.02);
    r.Tubo("T1", "R", "A", 1000, 0.2);
    // The first call resizes T1 and needs five runs. The second finds nothing to resize and saves
    // one. The pressure ends at 15, the minimum other tests ask for, with no excess left in a
    // single pipe.
    EXPECT_EQ(diseno.DisenoSOGH(*r.red), 5);
    EXPECT_EQ(diseno.DisenoSOGH(*r.red), 4);
    EXPECT_NEAR(PresionMinima(r), 15, 0.01);
}

TEST_F(ControlDisenoPrueba, FallaEnLaSuperficieDevuelveDiametrosYDemandas) {
    RedDiseno r = RedLazo();
    const auto diametros = Diametros(r);
    const auto demandas = Demandas(r);
    // The copies are taken before the failure is armed. The injected error interrupts the design
    // early, and both diameters and demands must then equal those copies exactly.
    FallarEnCalculo(1);
    EXPECT_EQ(Mensaje([&] { diseno.DisenoSOGH(*r.red); }), "Falla inyectada");
    EXPECT_EQ(Diametros(r), diametros);
    EXPECT_EQ(Demandas(r), demandas);
}

TEST_F(ControlDisenoPrueba, LasBombasSeRechazanSinCambiarNada) {
    // The methods are wrapped in one function type so that a single loop can try them. DisenoAYDD
    // reports the pump with a different message from the other four, hence the message in each
    // row.
    const struct {
        std::function<int(TRed&)> metodo;
        const char* mensaje;
    } casos[] = {
        {[&](TRed& R) { return diseno.DisenoSOGH(R); }, TControlDiseno::kMensajeBombasComa},
        {[&](TRed& R) { return diseno.DisenoRapido(R); }, TControlDiseno::kMensajeBombasComa},
        {[&](TRed& R) { return diseno.DisenoPrAumentar(R); }, TControlDiseno::kMensajeBombasComa},
        {[&](TRed& R) { return diseno.DisenoPrDisminuir(R); }, TControlDiseno::kMensajeBombasComa},
        {[&](TRed& R) { return diseno.DisenoAYDD(R); }, TControlDiseno::kMensajeBombas},
    };
    for (const auto& c : casos) {
        // A new network for each case keeps one method from affecting the next. A diameter of
        // 0.175 is not a commercial size, since DisenoAproximarComercial turns it into 0.15, so
        // even a mere rounding before the rejection would show.
        RedDiseno r = RedLazo(0.175);
        r.red->AddBombaCompleta("B1", "R", "A", 50, 45, 30, 0, 0.05, 0.1, 0.3, 1, 0.0001, 0);
        const auto diametros = Diametros(r);
        EXPECT_EQ(Mensaje([&] { c.metodo(*r.red); }), c.mensaje);
        EXPECT_EQ(Diametros(r), diametros);
    }
}

// Repeats the quick design by hand on a second, equal network: SOGH, rounding up to the next size,
// raising and lowering. Both the run count and the diameters must agree, which fixes the order of
// the parts as well as their sum.
TEST_F(ControlDisenoPrueba, DisenoRapidoSumaSusTresPartes) {
    RedDiseno r = RedLazo();
    const int rapido = diseno.DisenoRapido(*r.red);
    RedDiseno otra = RedLazo();
    const int sogh = diseno.DisenoSOGH(*otra.red);
    // AproximarTodosAlSiguiente takes no network, so the current one has to be set first. Its
    // rounding adds nothing to the count of runs.
    diseno.SetRed(*otra.red);
    ap.AproximarTodosAlSiguiente();
    const int aumento = diseno.DisenoPrAumentar(*otra.red);
    const int disminucion = diseno.DisenoPrDisminuir(*otra.red);
    EXPECT_EQ(rapido, sogh + aumento + disminucion);
    EXPECT_EQ(Diametros(r), Diametros(otra));
    EXPECT_TRUE(TodosComerciales(r));
    EXPECT_GE(PresionMinima(r), 15);
}

TEST_F(ControlDisenoPrueba, PasadasDeAumentoYDisminucion) {
    // Starts with pipes that are too narrow, so that raising has work to do; the second network
    // starts at 0.5 so that lowering has.
    RedDiseno r = RedLazo(0.05);
    EXPECT_GT(diseno.DisenoPrAumentar(*r.red), 2);
    // This must be checked before DisenoAYDD runs below, because with criterion 2 that method does
    // write the file.
    EXPECT_FALSE(std::filesystem::exists("TubosAumento.txt"));
    EXPECT_GE(PresionMinima(r), 15);

    RedDiseno holgada = RedLazo(0.5);
    EXPECT_GT(diseno.DisenoPrDisminuir(*holgada.red), 2);
    EXPECT_GE(PresionMinima(holgada), 15);
    EXPECT_LT(Diametros(holgada)[4], 0.5);

    RedDiseno ayd = RedLazo(0.05);
    diseno.SetCriterioAumento(2);
    EXPECT_GT(diseno.DisenoAYDD(*ayd.red), 2);
    EXPECT_TRUE(Leer("TubosAumento.txt").starts_with("T"));
    EXPECT_GE(PresionMinima(ayd), 15);
}

TEST_F(ControlDisenoPrueba, AproximarAlComercialMasCercano) {
    RedDiseno r = RedLazo(0.175);
    r.T("T2").SetDiametro(0.3);
    r.T("T3").SetDiametro(0.26);
    EXPECT_EQ(diseno.DisenoAproximarComercial(*r.red), 0);
    // T1, T4 and T5 go from 0.175 down to 0.15, T2 is already at 0.3 and stays, and T3 goes from
    // 0.26 to 0.25. The 0 returned above means that no hydraulic run was counted.
    EXPECT_EQ(Diametros(r), (std::vector<double>{0.15, 0.3, 0.25, 0.15, 0.15}));
}

TEST_F(ControlDisenoPrueba, PlanoOptimoEnOrdenAleatorio) {
    std::vector<double> primera;
    for (int vez = 0; vez < 2; ++vez) {
        // The seed is set again inside the loop, so both passes draw the same random order and the
        // second must repeat the first's diameters exactly.
        TAleatorio::GetInstance().SetSemilla(11);
        RedDiseno r = RedLazo(0.175);
        EXPECT_GT(diseno.DisenoPlanoOptimo(*r.red), 2);
        EXPECT_TRUE(TodosComerciales(r));
        EXPECT_GE(PresionMinima(r), 15);
        if (vez == 0)
            primera = Diametros(r);
        else
            EXPECT_EQ(Diametros(r), primera);
    }
}

TEST_F(ControlDisenoPrueba, Barajar) {
    std::vector<int> uno{0};
    TControlDiseno::Barajar(uno);
    EXPECT_EQ(uno, std::vector<int>{0});
    std::vector<int> indices{0, 1, 2, 3, 4, 5};
    TControlDiseno::Barajar(indices);
    // Compares sorted contents, not order: a shuffle may leave the indices as they were, but must
    // not lose or repeat one. The single element above covers the case with nothing to swap.
    std::vector<int> ordenados = indices;
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(ordenados, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ControlDisenoPrueba, DisenoAleatorioDevuelveElCosto) {
    RedDiseno r = RedLazo();
    const double costo = diseno.DisenoAleatorio(*r.red);
    // The cost returned must be that of the network as the method leaves it, not that of some
    // other design tried on the way.
    EXPECT_DOUBLE_EQ(costo, diseno.GetCostoRed(*r.red));
    EXPECT_TRUE(TodosComerciales(r));
    EXPECT_GE(PresionMinima(r), 15);
}

// R - A - B - C in series, 300, 200 and 500 m, demands 10, 20 and 30 L/s.
TEST_F(ControlDisenoPrueba, FlechaSugerida) {
    RedDiseno r;
    r.Embalse("R", 80).Nodo("A", 0, 0.01).Nodo("B", 0, 0.02).Nodo("C", 0, 0.03);
    r.Tubo("T1", "R", "A", 300, 0.3).Tubo("T2", "A", "B", 200, 0.25).Tubo("T3", "B", "C", 500, 0.2);
    const auto diametros = Diametros(r);
    diseno.SetRed(*r.red);
    // Works on the network given to SetRed. It leaves distances and flows in the nodes and pipes,
    // which the checks below read, but must not change the diameters.
    const double flecha = diseno.CalcularFlechaSugerida();
    EXPECT_EQ(Diametros(r), diametros);

    // The distances are 300, 500 and 1000 m; the mean distance weighted by demand is 2300/3.
    EXPECT_DOUBLE_EQ(r.N("C").GetValor("DISTANCIA"), 1000);
    // The products are 3, 10 and 30, so gm = 43 / 0.06, about 716.67, and A is about 0.7167.
    const double dmax = 1000, gm = (300 * 0.01 + 500 * 0.02 + 1000 * 0.03) / 0.06;
    const double A = gm / dmax;
    // Nodes nearer than gm and nodes beyond it are averaged apart, weighted by demand. A and B
    // give (4.1667 + 4.3333) / 0.03 = 283.33, and C alone also gives 283.33, so B comes to about
    // 0.2833.
    const double menos = ((gm - 300) * 0.01 + (gm - 500) * 0.02) / 0.03;
    const double mas = (1000 - gm) * 0.03 / 0.03;
    const double B = (gm / dmax) * (menos / dmax) + (dmax - gm) * (mas / dmax) / dmax;
    const double g = 0.435521465 - 0.176612805 * A - 0.977366227 * B + 0.906254447 * B * B;
    const double e = 1.45;
    const double h = (-0.1134 * g + 0.0032) * e * e + (0.6443 * g - 0.0043) * e + (0.2835 * g - 0.0111);
    // Adds the flows of the pipes, not the demands: T1 feeds all three nodes, T2 feeds B and C,
    // and T3 feeds C, which makes 0.14.
    const double Q = 0.06 + 0.05 + 0.03;
    EXPECT_NEAR(r.T("T1").GetCaudal() + r.T("T2").GetCaudal() + r.T("T3").GetCaudal(), Q, 1e-9);
    EXPECT_NEAR(flecha, (0.00868 * h + 0.00066) * std::log(Q * Q / 1e9) + (1.18069 * h + 0.01345), 1e-9);

    // The weighted mean distance divides by the total demand, so a total of 0 has no result and
    // must end in a message. The network is still the current one, and its diameters must survive
    // the failure too.
    for (const char* n : {"A", "B", "C"}) r.N(n).SetDemandaBase(0);
    EXPECT_EQ(Mensaje([&] { diseno.CalcularFlechaSugerida(); }),
              "No se puede calcular la flecha sugerida: la suma de las demandas es 0");
    EXPECT_EQ(Diametros(r), diametros);
}

}  // namespace
