// Warning lines of the report file: wording, order, times past a day, the limit on listed
// junctions and the blank line that closes a step.
#include "toolkit/InformeAvisos.h"

#include <gtest/gtest.h>

namespace nalvoend {
namespace {

// Node index j gets the name J(j+1). The links take indices 0 to 3 as P1, V1, V2 and U1, which is
// how the warnings below refer to them.
TProyecto RedConNombres(int nUniones)
{
    TProyecto p;
    for (int i = 1; i <= nUniones; ++i) {
        p.nodos.emplace_back();
        p.nodos.back().id = "J" + std::to_string(i);
    }
    const std::pair<const char*, TTipoLinea> lineas[] = {
        {"P1", TTipoLinea::Tubo}, {"V1", TTipoLinea::PRV}, {"V2", TTipoLinea::FCV}, {"U1", TTipoLinea::Bomba}};
    for (const auto& [id, tipo] : lineas) {
        p.lineas.emplace_back();
        p.lineas.back().id = id;
        p.lineas.back().tipo = tipo;
    }
    return p;
}

TEST(InformeAvisos, LineasDeUnPaso)
{
    const TProyecto p = RedConNombres(12);
    TAvisosPaso a;
    a.inestable = a.presionNegativa = a.desequilibrio = true;
    for (int j = 0; j < 12; ++j) a.desconectados.push_back(j);
    a.lineaCorte = 0;
    a.valvulas = {1, 2};
    // Both entries name link 3, the pump U1: false yields the closed message and true the one
    // about exceeding maximum flow.
    a.bombas = {{3, false}, {3, true}};
    // The time is 90425 s. Hours keep counting past 24, so it prints as 25:07:05 and not 1:07:05.
    const std::vector<std::string> lineas = LineasInforme(a, p, 25 * 3600 + 7 * 60 + 5);
    const std::string t = " at 25:07:05 hrs";
    std::vector<std::string> esperadas = {
        "  WARNING: Maximum trials exceeded" + t + ". System may be unstable.",
        "  WARNING: Negative pressures" + t + "."};
    // Indices 0 to 9 print as J1 to J10; the other 12 - 10 = 2 are summed up in one line. These
    // lines carry no final period, unlike most of the others.
    for (int j = 1; j <= 10; ++j) esperadas.push_back("  WARNING: Node J" + std::to_string(j) + " disconnected" + t);
    esperadas.insert(esperadas.end(), {
        "  WARNING: 2 additional nodes disconnected" + t,
        "  WARNING: System disconnected because of Link P1",
        "  WARNING: PRV V1 open but cannot deliver pressure" + t + ".",
        "  WARNING: FCV V2 open but cannot deliver flow" + t + ".",
        "  WARNING: Pump U1 closed because cannot deliver head" + t + ".",
        "  WARNING: Pump U1 open but exceeds maximum flow" + t + ".",
        "  WARNING: System unbalanced" + t + ".",
        "   "});
    EXPECT_EQ(lineas, esperadas);
}

TEST(InformeAvisos, PasoSinAvisosNoEscribeNada)
{
    // Without warnings even the closing blank line is left out.
    EXPECT_TRUE(LineasInforme(TAvisosPaso{}, RedConNombres(1), 0).empty());
    EXPECT_EQ(HoraInforme(0), "0:00:00");
    // 14368 s: minutes and seconds take two digits, the hour is not padded.
    EXPECT_EQ(HoraInforme(3 * 3600 + 59 * 60 + 28), "3:59:28");
}

}  // namespace
}  // namespace nalvoend
