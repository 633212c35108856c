// Fuzzy sets of the calibration: memberships of the input families, firing levels and the
// centre of gravity of the output families.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/ControlConjuntos.h"

namespace {

using TMembresias = std::vector<std::pair<std::string, double>>;

TMembresias Activos(TControlConjuntosEntrada& Control, double x) {
    TMembresias activos;
    for (const TGenericConjEnt* c : Control.Fuzzificar(x)) activos.emplace_back(c->GetID(), c->DarPertenencia());
    return activos;
}

double Pertenencia(TControlConjuntosEntrada& Control, const std::string& ID, double x) {
    Control.Fuzzificar(x);
    for (const auto& c : Control.GetConjuntos())
        if (c->GetID() == ID) return c->DarPertenencia();
    ADD_FAILURE() << ID;
    return -1;
}

TEST(ConjuntosEntrada, MembresiasEnLosBordes) {
    auto& velocidad = TControlVelocidad::GetInstance();
    auto& deltaQ = TControlDeltaQ::GetInstance();
    EXPECT_DOUBLE_EQ(Pertenencia(velocidad, "VELBAJAN", 0), 1);
    EXPECT_DOUBLE_EQ(Pertenencia(velocidad, "VELBAJAP", 0), 0);
    EXPECT_EQ(Activos(velocidad, 0.5), (TMembresias{{"VELBAJAP", 1}}));
    const auto dq = Activos(deltaQ, 0.015);
    ASSERT_EQ(dq.size(), 2u);
    EXPECT_EQ(dq[0].first, "DQ_BAJA");
    EXPECT_NEAR(dq[0].second, 0.5, 1e-12);
    EXPECT_EQ(dq[1].first, "DQ_REGULARP");
    EXPECT_NEAR(dq[1].second, 0.5, 1e-12);
    EXPECT_EQ(Activos(deltaQ, 0.01), (TMembresias{{"DQ_BAJA", 1}}));
    EXPECT_TRUE(Activos(TControlPresion::GetInstance(), 100.5).empty());
    // A set open to the left gives 0 at its foot and 1 just above it.
    EXPECT_DOUBLE_EQ(Pertenencia(TControlDeltaP::GetInstance(), "DP_GRANN", -100), 0);
    EXPECT_DOUBLE_EQ(Pertenencia(TControlDeltaP::GetInstance(), "DP_GRANN", -99.99), 1);
}

class ConjuntosSalida : public ::testing::Test {
protected:
    ConjuntosSalida() { ks.Reiniciar(); }
    ~ConjuntosSalida() override { ks.Reiniciar(); }
    TControlDKs& ks = TControlDKs::GetInstance();
};

TEST_F(ConjuntosSalida, DispararGuardaElNivelMasAlto) {
    for (const auto& [primero, segundo] : {std::pair{0.3, 0.7}, std::pair{0.7, 0.3}}) {
        ks.Reiniciar();
        ks.Disparar("DKSNULA", primero);
        ks.Disparar("DKSNULA", segundo);
        EXPECT_DOUBLE_EQ(ks.GetConjunto("DKSNULA").DarPertenencia(), 0.7);
    }
    EXPECT_THROW(ks.Disparar("DKMNULA", 1), std::exception);
}

TEST_F(ConjuntosSalida, UnSoloConjuntoDaSuCentroDeGravedad) {
    const std::vector<std::pair<std::string, double>> casos = {
        {"DKSFUERTEN", -0.7213}, {"DKSMUYFUERTEP", 0.93}, {"DKSNULA", 0}};
    for (const auto& [id, centro] : casos) {
        ks.Reiniciar();
        ks.Disparar(id, 1);
        EXPECT_NEAR(ks.Defuzzificar(), centro, 1e-4) << id;
    }
    ks.Reiniciar();
    EXPECT_EQ(ks.Defuzzificar(), 0);
}

TEST_F(ConjuntosSalida, DosVecinosAMediaAltura) {
    // The union rises from -0.01 to 0.5, stays at 0.5 up to the falling edge of "DKSBAJAP" and
    // falls to 0 at 0.2; its centre of gravity, integrated numerically, is 0.0809594.
    ks.Disparar("DKSNULA", 0.5);
    ks.Disparar("DKSBAJAP", 0.5);
    EXPECT_NEAR(ks.Defuzzificar(), 0.0809594, 1e-6);
}

}  // namespace
