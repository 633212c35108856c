/*
 * Covers the six kinds of valve created by keyword between two unions: their variables, creation
 * errors, loss calculations and copies. A valve is also a pipe, so a keyword may belong to its
 * kind, to valves in general or to the pipe, and an unknown one ends in the pipe's error.
 * CalcularAlpha, CalcularBeta and CalcularGamma give the coefficients of a loss alpha x Q² + beta
 * x Q + gamma, and some of them also update the valve's stored loss or extra loss. Flow, target
 * and opening must therefore be set before these calls, and CalcularPerdidas called before its
 * result is read.
 */
#include "logica/red/Valvula.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

#include "logica/red/ControlValvula.h"
#include "logica/red/Curva.h"
#include "tests/logica/red/RedPrueba.h"

namespace {

// Supplies the two ends. B stands at elevation 20, which the pressure valves take as their own,
// while A stands at 0, so using the wrong end would show.
class ValvulaTest : public RedPrueba {
protected:
    ValvulaTest() {
        Nodo("A", 0);
        Nodo("B", 20);
    }
};

// Valid values of the kinds' own keywords.
double ValorPropio(const std::string& nombre) { return nombre == "% APERTURA" ? 40 : 0.25; }

TEST_F(ValvulaTest, CadaTipoLeeYEscribeSusVariablesSegunSusTablas) {
    int n = 0;
    for (const auto& tipo : TControlValvula::GetTipos()) {
        SCOPED_TRACE(tipo.Tipo);
        TValvula* valvula = Valvula(tipo.Tipo, "V" + std::to_string(++n), "A", "B");
        EXPECT_EQ(valvula->GetTipo(), tipo.Tipo);
        for (const auto& v : TValvula::GetVariables()) {
            valvula->SetValor(v.Nombre, 3.5);
            EXPECT_EQ(valvula->GetValor(v.Nombre), 3.5) << v.Nombre;
            // Variables common to all valves can be read by step too, unlike those of a single
            // kind checked next.
            EXPECT_EQ(valvula->GetValorEnPaso(v.Nombre, 0), 3.5) << v.Nombre;
        }
        for (const auto& v : valvula->GetVariablesTipo()) {
            const std::string nombre = v.Nombre;
            const double valor = ValorPropio(nombre);
            valvula->SetValor(nombre, valor);
            EXPECT_EQ(valvula->GetValor(nombre), valor) << nombre;
            // The kind's own keywords are read at the current step only.
            if (v.Leer) {
                // Refused by step, the name falls through to the pipe, which is why the message
                // speaks of TTubo.
                EXPECT_TRUE(EmpiezaCon(Mensaje([&] { valvula->GetValorEnPaso(nombre, 0); }),
                                   "La variable " + nombre + " NO esta definida  en TTubo"));
            }
        }
        // The pipe's keywords, refusals and group operations.
        valvula->SetValor("DIAMETRO", 0.3);
        // acos(-1) is pi and 0.09 is 0.3 squared: writing the diameter through a valve must
        // refresh the pipe's area.
        EXPECT_DOUBLE_EQ(valvula->GetArea(), std::acos(-1.0) / 4 * 0.09);
        valvula->AplicarSuma("LONGITUD", 2);
        // The helper builds valves of length 10, so adding 2 gives 12.
        EXPECT_EQ(valvula->GetValor("LONGITUD"), 12);
        // One letter longer than the real keyword P_OBJETIVO, so a comparison by prefix would
        // wrongly accept it.
        EXPECT_TRUE(EmpiezaCon(Mensaje([&] { valvula->GetValor("P_OBJETIVOS"); }),
                               "La variable P_OBJETIVOS NO esta definida  en TTubo"));
        EXPECT_TRUE(EmpiezaCon(Mensaje([&] { valvula->SetValor("P_OBJETIVOS", 1); }),
                               "La variable P_OBJETIVOS NO esta definida en TTubo"));
    }
    // Guards against a loop over an empty or shortened table passing unnoticed; a new kind has to
    // be counted here.
    EXPECT_EQ(n, 6);
}

TEST_F(ValvulaTest, LosTiposSeCreanPorSuPalabraClave) {
    EXPECT_EQ(Mensaje([&] { Valvula("VRP", "V1", "A", "A"); }),
              "[TControLValvula.CrearValvula]\nLos ID deben ser diferentes");
    EXPECT_EQ(Mensaje([&] { Valvula("XYZ", "V1", "A", "B"); }),
              "[TControLValvula.CrearValvula]\nEl tipo de válvula XYZ no está definido");
    // Neither refusal may leave a half-made valve in the graph.
    EXPECT_EQ(grafo.GetCountArcos(), 0);
    EXPECT_EQ(Mensaje([&] { Valvula("VCC", "V1", "A", "B", 11); }),
              "[TValvula.Init] La posición de la válvula debe estar entre 0 y 10");
    EXPECT_EQ(Mensaje([&] { Valvula("VCC", "V1", "A", "B", -0.5); }),
              "[TValvula.Init] La posición de la válvula debe estar entre 0 y 10");
    EXPECT_EQ(grafo.GetUnion("A")->CountArcos(), 0);  // a refused valve leaves its ends
    // The limits are inclusive: 10 is accepted where 11 was refused.
    TValvula* valvula = Valvula("VCC", "V1", "A", "B", 10, 7);
    EXPECT_EQ(valvula->GetPosicion(), 10);
    EXPECT_EQ(valvula->GetZValvula(), 7);
    EXPECT_EQ(valvula->GetNumPasos(), 1);
}

TEST_F(ValvulaTest, ReductoraDePresion) {
    // The static_cast relies on the keyword alone to fix the class created, here and in the tests
    // below.
    auto* vrp = static_cast<TValvulaReductoraPresion*>(Valvula("VRP", "V1", "A", "B", 5, 99));
    EXPECT_EQ(vrp->GetValor("P_OBJETIVO"), 0);
    EXPECT_EQ(vrp->GetValor("Z_VALVULA"), 20);  // the end union's elevation, whatever Z was given
    grafo.GetUnion("A")->SetValor("LGH", 50);
    // 98060 Pa / 9806 is 10 m of pressure head to be kept after the valve.
    vrp->SetPObjetivo(98060);
    EXPECT_DOUBLE_EQ(vrp->CalcularGamma(0, 2), 19);  // (50 - 2 / 10 x 5) - (20 + 10)
    EXPECT_DOUBLE_EQ(vrp->GetPerdidasValvula(), 19);
    // Now the target is about 30.6 m, which with elevation 20 exceeds the 49 m arriving. The valve
    // has nothing to reduce, so gamma is held at 0 instead of going negative.
    vrp->SetPObjetivo(300000);
    EXPECT_EQ(vrp->CalcularGamma(0, 2), 0);
    EXPECT_EQ(vrp->GetPerdidasValvula(), 0);
    // This 4 is a marker: with the sense reversed, gamma becomes a fixed 100 and the stored loss
    // must stay as it was.
    vrp->SetPerdidasValvula(0, 4);
    vrp->SetSentido(false);
    EXPECT_EQ(vrp->CalcularGamma(0, 2), 100);
    EXPECT_EQ(vrp->GetPerdidasValvula(), 4);
    vrp->SetSentido(true);
    vrp->SetCaudal(0, 0.02);
    // Loss / Q²: 2 / 0.02² = 5000.
    EXPECT_DOUBLE_EQ(vrp->CalcularAlpha(0, 2), 2 / 0.0004);
    EXPECT_EQ(vrp->CalcularBeta(0, 2), 0);
    // Upstream a reservoir, then a tank.
    Embalse("E", 60);
    auto* desdeEmbalse = static_cast<TValvulaReductoraPresion*>(Valvula("VRP", "V2", "E", "B", 0));
    // A reservoir supplies its level, 60, as upstream head. Position 0 takes off no pipe loss and
    // the target is still 0, so 40 remains.
    EXPECT_DOUBLE_EQ(desdeEmbalse->CalcularGamma(0, 2), 60 - 20);
    Tanque("T");
    TValvula* desdeTanque = Valvula("VRP", "V3", "T", "B", 0);
    // A tank upstream is accepted at creation and refused only when the coefficient is calculated.
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { desdeTanque->CalcularGamma(0, 2); }),
                           "[TValvulaReductoraPresion.CalcularAlpha] "));
}

TEST_F(ValvulaTest, ControlDeCaudal) {
    auto* vcc = static_cast<TValvulaControlCaudal*>(Valvula("VCC", "V1", "A", "B"));
    const double x = 0.8;
    vcc->SetQObjetivo(0.01);
    vcc->SetCaudal(0, 0.02);
    // Above the target, alpha is chosen so that the loss x is reached at the target flow: 0.8 /
    // 0.01² = 8000.
    EXPECT_DOUBLE_EQ(vcc->CalcularAlpha(0, x), x / 0.0001);
    // At the actual flow that alpha gives 8000 x 0.02² = 3.2. Taking away the 0.8 of the pipe
    // leaves 2.4, which is 3x.
    EXPECT_DOUBLE_EQ(vcc->GetPerdidaExtra(), 3 * x);
    vcc->CalcularPerdidas();
    EXPECT_DOUBLE_EQ(vcc->GetPerdidasValvula(), 3 * x);
    vcc->SetCaudal(0, 0.005);
    vcc->CalcularAlpha(0, x);
    // Below the target the valve does not throttle, so the extra loss returns to 0 instead of
    // keeping the previous 2.4.
    EXPECT_NEAR(vcc->GetPerdidaExtra(), 0, 1e-12);
    vcc->SetQObjetivo(0);
    vcc->CalcularAlpha(0, x);
    // Alpha divides by the target squared, so a target of 0 is replaced by a tiny positive one.
    EXPECT_EQ(vcc->GetQObjetivo(), 1e-10);
}

TEST_F(ValvulaTest, RegulacionPorCurvaDeApertura) {
    auto* vrc = static_cast<TValvulaRegulacion*>(Valvula("VRC", "V1", "A", "B"));
    EXPECT_EQ(vrc->GetCurva(), "CONSTANTE");
    EXPECT_EQ(vrc->GetCoeficienteTotal(), 0.5);
    vrc->SetValor("% APERTURA", 30);
    vrc->CalcularCoeficiente();
    EXPECT_EQ(vrc->GetCoeficienteTotal(), 0.5);  // the curve "CONSTANTE" changes nothing
    vrc->SetValor("COEF_MENORES", 0.7);
    EXPECT_EQ(vrc->GetCoefMenores(), 0.7);
    // Writing the minor coefficient resets the total at once, without CalcularCoeficiente.
    EXPECT_EQ(vrc->GetCoeficienteTotal(), 0.7);
    TCurva curva("C1");
    curva.AddPunto("1", 0, 10);
    curva.AddPunto("2", 100, 0);
    vrc->SetCurva(&curva);
    vrc->CalcularCoeficiente();
    // The curve falls in a line from 10 at 0 % to 0 at 100 %, so 30 % gives 7, added to the minor
    // coefficient.
    EXPECT_DOUBLE_EQ(vrc->GetCoeficienteTotal(), 0.7 + 7);
    vrc->SetCaudal(0, 0.0314159);
    vrc->CalcularPerdidas();
    const double V = 0.0314159 / vrc->GetArea();
    // Only the curve's 7 counts as valve loss; the 0.7 is left out. The flow nearly equals the
    // section, so V is about 1 and the loss about 0.357.
    EXPECT_DOUBLE_EQ(vrc->GetPerdidasValvula(), V * V * 7 / 19.612);
    vrc->SetPorcentajeApertura(0);
    vrc->CalcularCoeficiente();
    // An opening of 0 % closes the valve and leaves the total at 7.7, rather than moving it to the
    // 10.7 the curve would give.
    EXPECT_FALSE(vrc->GetAbierto());
    EXPECT_DOUBLE_EQ(vrc->GetCoeficienteTotal(), 7.7);
}

TEST_F(ValvulaTest, UnaAperturaRefusadaConservaLaAnterior) {
    auto* vrc = static_cast<TValvulaRegulacion*>(Valvula("VRC", "V1", "A", "B"));
    vrc->SetPorcentajeApertura(60);
    EXPECT_EQ(Mensaje([&] { vrc->SetValor("% APERTURA", 101); }),
              "[TValvulaRegulacion.SetPorcentajeApertura] No se puede tener un porcentaje de apertura superior al "
              "100 %");
    EXPECT_EQ(vrc->GetApertura(), 60);
    EXPECT_EQ(Mensaje([&] { vrc->SetPorcentajeApertura(-1); }),
              "[TValvulaRegulacion.SetPorcentajeApertura] No se puede tener un porcentaje de apertura inferior al 0 %");
    // NaN is neither below 0 nor above 100, so two plain range comparisons would let it through.
    EXPECT_THROW(vrc->SetPorcentajeApertura(std::numeric_limits<double>::quiet_NaN()), NalvoError);
    EXPECT_EQ(vrc->GetApertura(), 60);
    vrc->SetPorcentajeApertura(100);
    EXPECT_EQ(vrc->GetApertura(), 100);
}

TEST_F(ValvulaTest, PropositoGeneralChequeYRompePresion) {
    auto* vpg = static_cast<TValvulaPropositoGeneral*>(Valvula("VPG", "V1", "A", "B"));
    vpg->SetValor("ALPHA", 100);
    vpg->SetValor("BETA", 2);
    vpg->SetValor("GAMMA", 1);
    vpg->SetCaudal(0, 0.1);
    // The 9 is a pipe loss that this kind must ignore: its coefficients are returned just as
    // written.
    EXPECT_EQ(vpg->CalcularAlpha(0, 9), 100);
    EXPECT_EQ(vpg->CalcularBeta(0, 9), 2);
    EXPECT_EQ(vpg->CalcularGamma(0, 9), 1);
    vpg->CalcularPerdidas();
    // 100 x 0.1² + 2 x 0.1 + 1 = 2.2.
    EXPECT_DOUBLE_EQ(vpg->GetPerdidasValvula(), 100 * 0.01 + 0.2 + 1);

    TValvula* cheque = Valvula("CHEQUE", "V2", "A", "B");
    cheque->CalcularPerdidas();
    EXPECT_EQ(cheque->GetPerdidasValvula(), 0);
    cheque->Cerrar();
    cheque->CalcularPerdidas();
    // Closed, the check valve is an infinite loss; open, it adds none.
    EXPECT_EQ(cheque->GetPerdidasValvula(), std::numeric_limits<double>::infinity());

    auto* vbp = static_cast<TValvulaReguladoraPresion*>(Valvula("VBP", "V3", "A", "B", 0, 3));
    // The 3 given at creation gives way to the elevation of end union B.
    EXPECT_EQ(vbp->GetZValvula(), 20);
    TControlVariable& variables = TControlVariable::GetInstance();
    // The unit is kept in a shared registry and not in the valve. It decides how the drop is read:
    // 2 x 9806 Pa becomes a gamma of 2 m.
    variables.SetUnidad("VBP", "CAIDA_PRESION", "Pascales");
    vbp->SetValor("CAIDA_PRESION", 2 * 9806.0);
    EXPECT_DOUBLE_EQ(vbp->CalcularGamma(0, 1), 2);
    EXPECT_EQ(variables.GetUnidad("VBP", "CAIDA_PRESION"), "Pascales");
    vbp->SetCaidaEnPaso(0, 0.6);
    vbp->CalcularPerdidas();
    // The loss comes from the drop stored for the step, 0.6, and not from the 2 m of the general
    // setting.
    EXPECT_EQ(vbp->GetPerdidasValvula(), 0.6);
    Reloj(5, 0);
    vbp->SetNumPasos(5);
    // Five steps allow indexes 0 to 4, and the steps added start with a drop of 0.
    EXPECT_EQ(vbp->GetCaidaEnPaso(4), 0);
    EXPECT_THROW(vbp->GetCaidaEnPaso(5), NalvoError);
}

TEST_F(ValvulaTest, CloneDaValvulasIndependientesDelMismoTipo) {
    TGrafo otro(TListaOrdenadaFabrica::GetInstance());
    otro.AddUnion(new TNodo("A", &otro, 0, 0, 0));
    otro.AddUnion(new TNodo("B", &otro, 0, 0, 0));
    TCurva curva("C1");
    curva.AddPunto("1", 0, 10);
    curva.AddPunto("2", 100, 0);
    int n = 0;
    for (const auto& tipo : TControlValvula::GetTipos()) {
        SCOPED_TRACE(tipo.Tipo);
        TValvula* valvula = Valvula(tipo.Tipo, "V" + std::to_string(++n), "A", "B", 4);
        for (const auto& v : valvula->GetVariablesTipo()) valvula->SetValor(v.Nombre, ValorPropio(v.Nombre));
        // Only the regulating kind holds a curve, and the cast yields null for the others.
        if (auto* vrc = dynamic_cast<TValvulaRegulacion*>(valvula)) vrc->SetCurva(&curva);
        valvula->SetCaudal(0, 0.04);
        valvula->SetPerdidasValvula(0, 1.5);
        valvula->SetZValvula(8);

        // Two ways of copying are compared: under a new ID into another graph, and a loose clone
        // that the test owns. Both must keep the exact class and the state written after creation.
        TValvula* copia = valvula->Clone("C" + std::to_string(n), &otro);
        otro.AddArco(copia);
        std::unique_ptr<TValvula> clon(valvula->Clone());
        for (TValvula* c : {copia, clon.get()}) {
            EXPECT_EQ(typeid(*c), typeid(*valvula));
            EXPECT_EQ(c->GetPosicion(), 4);
            EXPECT_EQ(c->GetZValvula(), 8);
            EXPECT_EQ(c->GetDiametro(), 0.2);
            EXPECT_DOUBLE_EQ(c->GetValor("CAUDAL"), 0.04);
            EXPECT_EQ(c->GetPerdidasValvula(), 1.5);
            for (const auto& v : valvula->GetVariablesTipo())
                if (v.Leer) { EXPECT_EQ(c->GetValor(v.Nombre), ValorPropio(v.Nombre)) << v.Nombre; }
        }
        EXPECT_EQ(copia->GetUnionIni(), otro.GetUnion("A"));
        // Changed after copying, so any data still shared with the original would alter the copy.
        valvula->SetValor("DIAMETRO", 0.5);
        valvula->SetPerdidasValvula(0, 9);
        EXPECT_EQ(copia->GetDiametro(), 0.2);
        EXPECT_EQ(copia->GetPerdidasValvula(), 1.5);
        // The pipe's copy of a valve is a plain pipe.
        std::unique_ptr<TTubo> tubo(valvula->CopiarEnGrafo("P" + std::to_string(n), &otro));
        EXPECT_EQ(typeid(*tubo), typeid(TTubo));
    }
    // V4 and C4 are regulating valves only because that kind comes fourth in GetTipos; reordering
    // the table breaks these casts.
    auto* vrc = static_cast<TValvulaRegulacion*>(grafo.GetArco("V4"));
    auto* copiaVrc = static_cast<TValvulaRegulacion*>(otro.GetArco("C4"));
    EXPECT_EQ(copiaVrc->GetCurva(), "C1");
    curva.Clear();  // the copy keeps a curve of its own
    copiaVrc->CalcularCoeficiente();
    // At 40 % the curve gives 10 - 4 = 6, still available although the original curve has been
    // emptied.
    EXPECT_DOUBLE_EQ(copiaVrc->GetCoeficienteTotal(), 0.25 + 6);  // COEF_MENORES was written as 0.25
    // The qualified call skips the virtual dispatch and reaches the base version, which refuses to
    // copy a valve without a concrete kind.
    EXPECT_EQ(Mensaje([&] { vrc->TValvula::Clone("X", &otro); }), "Clone solo debe ser usado en subclases");
}

}  // namespace
