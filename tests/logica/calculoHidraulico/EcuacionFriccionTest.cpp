/*
 * Checks what the friction equations give for pipes, pumps and valves. An equation yields the head
 * loss of an element and three coefficients r, b and c of the law r Q |Q|^(n-1) + b Q + c, with n
 * the exponent of the equation; the tests compare those coefficients with losses computed directly
 * by THidraulica or with known curves. The equations are singletons reached through their common
 * base type. The current equation and the Hazen-Williams coefficient are global state, so the
 * order of changes and reads within a test matters.
 */
#include <cmath>
#include <string>

#include "logica/calculoHidraulico/EcuacionDarcy_Weissbach.h"
#include "logica/calculoHidraulico/EcuacionFriccionActual.h"
#include "logica/calculoHidraulico/EcuacionHazen_Williams.h"
#include "logica/calculoHidraulico/EcuacionSJ.h"
#include "tests/logica/red/RedPrueba.h"

namespace {

// Gives each test one pipe between two junctions with its flow already set, since both the losses
// and the coefficients are taken at the flow of the element.
class EcuacionFriccionTest : public RedPrueba {
protected:
    EcuacionFriccionTest() {
        Nodo("A");
        Nodo("B");
        // The same 0.2, 100, 0.0001 and 2 are passed to THidraulica below, in its own argument
        // order, to get the expected losses.
        tubo = Tubo("T1", "A", "B", 0.2, 100, 0.0001, 2);
        tubo->SetCaudal(0, 0.03);
    }
    TEcuacionFriccionGenerica& darcy = TEcuacionDarcy_Weissbach::GetInstance();
    TEcuacionFriccionGenerica& sj = TEcuacionSJ::GetInstance();
    TEcuacionFriccionGenerica& hw = TEcuacionHazen_Williams::GetInstance();
    TTubo* tubo;
};

TEST_F(EcuacionFriccionTest, IdentificadoresExponentesYNombresCortos) {
    struct Caso {
        TEcuacionFriccionGenerica* ecuacion;
        const char* id;
        double exponente;
        const char* corto;
    };
    // S-J has its own ID but shares the short name D-W with Darcy-Weisbach, so the short name
    // cannot tell the two apart.
    const Caso casos[] = {
        {&darcy, "DARCY-WEISSBACH", 2.0, "D-W"},
        {&sj, "S-J", 2.0, "D-W"},
        {&hw, "HAZEN-WILLIAMS", 1.851, "H-W"},
    };
    for (const auto& caso : casos) {
        std::string corto;
        caso.ecuacion->GetNombreCorto(corto);
        EXPECT_EQ(caso.ecuacion->GetID(), caso.id);
        EXPECT_EQ(caso.ecuacion->GetExponente(), caso.exponente);
        EXPECT_EQ(corto, caso.corto);
    }
}

TEST_F(EcuacionFriccionTest, LaEcuacionActualEmpiezaEnDarcyYSeCambia) {
    EXPECT_EQ(&TEcuacionFriccionActual::Get(), &darcy);
    TEcuacionFriccionActual::Set(sj);
    EXPECT_EQ(&TEcuacionFriccionActual::Get(), &sj);
    // PERDIDAS_TOTALES follows whichever equation is current, so a Set changes what existing pipes
    // report without touching them.
    EXPECT_DOUBLE_EQ(tubo->GetValor("PERDIDAS_TOTALES"), sj.CalcularPerdida(*tubo));
    // The current equation is shared by the whole program; putting Darcy back keeps this test's
    // choice out of later ones.
    TEcuacionFriccionActual::Reiniciar();
    EXPECT_EQ(&TEcuacionFriccionActual::Get(), &darcy);
}

TEST_F(EcuacionFriccionTest, UnTuboSoloTieneTerminoCuadratico) {
    THidraulica& h = THidraulica::GetInstance();
    const double perdidaDW = h.CalcularPerdidaDarcyWeisbach(0.2, 0.03, 2, 0.0001, 100);
    const double perdidaSJ = h.CalcularPerdidaSwameeJain(0.2, 0.03, 2, 0.0001, 100);
    EXPECT_DOUBLE_EQ(darcy.CalcularPerdida(*tubo), perdidaDW);
    EXPECT_DOUBLE_EQ(sj.CalcularPerdida(*tubo), perdidaSJ);
    // The coefficient is the loss divided by the flow squared, here 0.0009, so r Q |Q| gives the
    // loss back.
    EXPECT_DOUBLE_EQ(darcy.GetCoeficienteCuadratico(*tubo, 0), perdidaDW / (0.03 * 0.03));
    EXPECT_DOUBLE_EQ(sj.GetCoeficienteCuadratico(*tubo, 0), perdidaSJ / (0.03 * 0.03));
    for (auto* e : {&darcy, &sj, &hw}) {
        EXPECT_EQ(e->GetCoeficienteLineal(*tubo, 0), 0);
        EXPECT_EQ(e->GetCoeficienteConstante(*tubo, 0), 0);
    }
    // Against the flow the loss changes sign; the coefficient does not.
    tubo->SetCaudal(0, -0.03);
    EXPECT_DOUBLE_EQ(darcy.CalcularPerdida(*tubo), -perdidaDW);
    // The coefficient stays positive for a reversed flow because the factor Q |Q| of the law
    // carries the sign.
    EXPECT_DOUBLE_EQ(darcy.GetCoeficienteCuadratico(*tubo, 0), perdidaDW / (0.03 * 0.03));
}

TEST_F(EcuacionFriccionTest, HazenWilliamsUsaElCoeficienteDelProgramaYNoLaRugosidad) {
    const double perdida = hw.CalcularPerdida(*tubo);
    // The 130 stands where the Darcy call takes the pipe's 0.0001: it is the program-wide default,
    // not a property of the pipe.
    EXPECT_DOUBLE_EQ(perdida,
                     THidraulica::GetInstance().CalcularPerdidaHazenWilliams(0.2, 0.03, 2, 130, 100));
    tubo->SetValor("RUGOSIDAD", 0.01);
    EXPECT_EQ(hw.CalcularPerdida(*tubo), perdida);
    TControlVersion::GetInstance().SetCoeficienteHWPorDefecto(100);
    // A lower Hazen-Williams coefficient means a rougher pipe, so going from 130 to 100 must raise
    // the loss.
    EXPECT_GT(hw.CalcularPerdida(*tubo), perdida);
    // The divisor uses the exponent of this equation, 1.851, and not 2, although the method is
    // named for the quadratic term.
    EXPECT_DOUBLE_EQ(hw.GetCoeficienteCuadratico(*tubo, 0),
                     hw.CalcularPerdida(*tubo) / std::pow(0.03, 1.851));
}

TEST_F(EcuacionFriccionTest, UnaBombaRestaSuCurvaConCualquierEcuacion) {
    // The curve passes through (0, 50), (0.05, 45) and (0.1, 30), which is 50 - 2000 Q^2: 2000 x
    // 0.0025 = 5 and 2000 x 0.01 = 20.
    TBomba* bomba = Bomba("B1", "A", "B", 50, 45, 30, 0, 0.05, 0.1);
    bomba->CalcularCoeficientes();
    bomba->SetCaudal(0, 0.04);
    const double Q = 0.04;
    // At this flow the pump adds 50 - 3.2 = 46.8.
    const double curva = -2000 * Q * Q + 50;
    for (auto* e : {&darcy, &sj, &hw}) {
        SCOPED_TRACE(e->GetID());
        const double r = e->GetCoeficienteCuadratico(*bomba, 0);
        const double b = e->GetCoeficienteLineal(*bomba, 0);
        const double c = e->GetCoeficienteConstante(*bomba, 0);
        EXPECT_NEAR(b, 0, 1e-9);
        // The constant is the shutoff head with its sign turned, because a pump adds head where
        // the law counts losses.
        EXPECT_NEAR(c, -50, 1e-9);
        // The law at the pump's flow: its pipe loss minus the head of its curve.
        const double ley = r * Q * std::pow(std::abs(Q), e->GetExponente() - 1) + b * Q + c;
        EXPECT_NEAR(ley, e->CalcularPerdida(*bomba) - curva, 1e-9);
    }
    // With exponent 2 the two parts simply add up: the pipe's own r plus the 2000 of the curve.
    EXPECT_NEAR(darcy.GetCoeficienteCuadratico(*bomba, 0),
                std::abs(darcy.CalcularPerdida(*bomba) / (Q * Q)) + 2000, 1e-9);
}

TEST_F(EcuacionFriccionTest, LasValvulasDanSuLeySalvoConHazenWilliams) {
    auto* vpg = static_cast<TValvulaPropositoGeneral*>(Valvula("VPG", "V1", "A", "B"));
    vpg->SetAlpha(100);
    vpg->SetBeta(2);
    vpg->SetGamma(1);
    vpg->SetCaudal(0, 0.03);
    // Both equations hand over alpha, beta and gamma unchanged as the three coefficients.
    for (auto* e : {&darcy, &sj}) {
        EXPECT_EQ(e->GetCoeficienteCuadratico(*vpg, 0), 100);
        EXPECT_EQ(e->GetCoeficienteLineal(*vpg, 0), 2);
        EXPECT_EQ(e->GetCoeficienteConstante(*vpg, 0), 1);
    }
    // Hazen-Williams ignores the valve's law and treats it like a pipe: loss over Q^1.851, with no
    // linear or constant term.
    EXPECT_DOUBLE_EQ(hw.GetCoeficienteCuadratico(*vpg, 0), std::abs(hw.CalcularPerdida(*vpg) / std::pow(0.03, 1.851)));
    EXPECT_EQ(hw.GetCoeficienteLineal(*vpg, 0), 0);
    EXPECT_EQ(hw.GetCoeficienteConstante(*vpg, 0), 0);

    // A regulating valve's total coefficient counts under Darcy-Weisbach only.
    auto* vrc = static_cast<TValvulaRegulacion*>(Valvula("VRC", "V2", "A", "B"));
    vrc->SetCaudal(0, 0.03);
    const double antesDW = darcy.CalcularPerdida(*vrc);
    const double antesSJ = sj.CalcularPerdida(*vrc);
    vrc->SetCoeficienteTotal(20);
    EXPECT_GT(darcy.CalcularPerdida(*vrc), antesDW);
    EXPECT_EQ(sj.CalcularPerdida(*vrc), antesSJ);
    // The 20 takes the place of the minor loss coefficient; the last argument is the valve's
    // length of 10.
    EXPECT_DOUBLE_EQ(darcy.CalcularPerdida(*vrc),
                     THidraulica::GetInstance().CalcularPerdidaDarcyWeisbach(0.2, 0.03, 20, 0.0001, 10));
}

}  // namespace
