/*
 * Exercises the option forms of the design wizard, from the texts on their controls to the
 * settings they hand on. A test gets a form by its key, picks radio items by clicking on their
 * text and calls GetOpciones, which fills the flag record and also writes to the shared design
 * objects that the assertions read. Tests of the whole path register an action with
 * ventanas.Actuar and then call Iniciar, because the action has to be in place before the modal
 * dialog appears. Choices that open further dialogs go through the same scripted window service,
 * whose list shows what opened and in which order.
 */
#include <QDialog>

#include "PruebaDiseno.h"
#include "interfaz/diseno/FormAYDD.h"
#include "interfaz/diseno/FormDOCI.h"
#include "interfaz/diseno/FormDisenoOPUS.h"
#include "interfaz/diseno/FormDisenoParaGeneral.h"
#include "interfaz/diseno/FormRedondeo.h"
#include "interfaz/diseno/OpcionesDiseno.h"
#include "logica/diseno/Ecuacion2DFactory.h"

namespace {

// The wizard takes servicios from the base class, which is built before it and destroyed after it,
// so the scripted services last for the wizard's whole life.
class OpcionesDiseno : public PruebaDiseno {
protected:
    TAsistenteDiseno asistente{servicios, nullptr};

    // Unknown keys make FormOpciones return null, so this turns them into an exception naming the
    // key instead of a null dereference in the test.
    TFormOpcionesDiseno& Forma(const std::string& Clave) {
        TFormOpcionesDiseno* forma = asistente.FormOpciones(Clave);
        if (forma == nullptr) throw std::runtime_error("sin forma " + Clave);
        return *forma;
    }
};

// Comparing the sum with 1 needs a tolerance: 0.7 + 0.1 + 0.1 + 0.1 added in doubles gives
// 0.9999999999999999 and must pass, while 1 + 1e-8 must not. A negative weight is accepted as long
// as the sum fits, as in 0.5 + 0.5 + 0.5 - 0.5 = 1. An empty text counts as not numeric, not as 0.
TEST_F(OpcionesDiseno, GreedyWeightsSumToOneWithinRoundingAndAreNotSignChecked) {
    struct Caso {
        std::array<std::string, 4> pesos;
        std::string mensaje;
    };
    const std::string suma = "La suma de los parámetros no es igual a 1";
    const std::string numerico = "El valor de los parametros debe ser un valor numérico";
    const Caso casos[] = {
        {{"1", "0", "0", "0"}, "(sin error)"},        {{"0.25", "0.25", "0.25", "0.25"}, "(sin error)"},
        {{"0.5", "0.5", "0.5", "-0.5"}, "(sin error)"}, {{"0.7", "0.1", "0.1", "0.1"}, "(sin error)"},
        {{"0.5", "0.6", "0", "0"}, suma},             {{"1", "0", "0", "1e-8"}, suma},
        {{"x", "0", "0", "0"}, numerico},             {{"1", "0", "0", ""}, numerico},
    };
    for (const Caso& c : casos) EXPECT_EQ(Mensaje([&] { LeerPesosRedondeo(c.pesos); }), c.mensaje) << c.pesos[0];
}

// Each method's radio choices give the record's flags; "-" positions are false, except for quick
// design and increase/decrease, which keep what the record had.
TEST_F(OpcionesDiseno, FlagsFollowTheChosenRadioTextsPerMethod) {
    using TEleccion = std::pair<const char*, const char*>;
    struct Caso {
        const char* clave;
        std::vector<TEleccion> elecciones;
        // Expected flags by position. Index 1 follows the hydraulic equation: for kClaveRapido,
        // choosing Hazen-Williams is what turns it from false to true. What the other positions
        // stand for depends on the method.
        std::array<bool, 4> esperado;
    };
    const Caso casos[] = {
        {kClaveOPUS, {}, {false, false, false, false}},
        {kClaveOPUS,
         {{"RgPresion", "Presión Mayor"}, {"RgEcuacionHidraulica", "Hazen-Williams"}, {"RgDiametros", "Discretos"}},
         {true, true, true, false}},
        {kClaveSOGH, {}, {true, false, false, false}},
        {kClaveGenetico, {}, {true, false, false, true}},
        {kClaveGenetico,
         {{"RgVectorInicial", "Configuración Actual"}, {"RgProbabilidades", "Sin Escalar"},
          {"RgRecombinacion", "Hiperplanar"}, {"RgEcuacionHidraulica", "Hazen-Williams"}},
         {false, true, true, false}},
        {kClaveArmonia, {}, {false, false, false, false}},
        {kClaveArmonia, {{"RgEnjambeParticulas", "Si"}}, {true, false, false, false}},
        {kClaveRapido, {{"RgEcuacionHidraulica", "Hazen-Williams"}}, {true, true, true, true}},
        {kClaveRapido, {}, {true, false, true, true}},
        {kClaveAYDD, {{"RgEcuacionHidraulica", "Hazen-Williams"}}, {true, true, true, true}},
        {kClaveAYDD, {}, {true, false, true, true}},
    };
    for (const Caso& c : casos) {
        TFormOpcionesDiseno& forma = Forma(c.clave);
        forma.Inicializar();
        for (const auto& [grupo, item] : c.elecciones) Elegir(forma, grupo, item);
        TOpcionesDiseno opciones;
        // Starting from all true makes a false in the result proof that the form wrote it. With
        // kClaveAYDD and no choice the result is {true, false, true, true}, so just index 1 was
        // changed.
        opciones.posiciones = {true, true, true, true};
        forma.GetOpciones(opciones);
        EXPECT_EQ(opciones.posiciones, c.esperado) << c.clave << " " << c.elecciones.size();
        // Keys repeat in the table, so the form is destroyed to keep one case's choices out of the
        // next. This relies on the wizard giving a new form after the deletion rather than the old
        // pointer.
        delete asistente.FormOpciones(c.clave);
    }
}

TEST_F(OpcionesDiseno, OptionFormsPassTheirMethodSettings) {
    auto& opus = static_cast<TFormDisenoOPUS&>(Forma(kClaveOPUS));
    opus.Inicializar();
    TOpcionesDiseno opciones;
    opus.GetOpciones(opciones);
    EXPECT_FALSE(diseno.GetPresionMayor());
    EXPECT_FALSE(diseno.GetDiametrosDiscretos());
    EXPECT_EQ(diseno.GetCriterioDOC(), "Relación Uniforme B/C");
    // The criterion number is the combo's index plus one, so the default entry at index 4 gives 5.
    EXPECT_EQ(diseno.GetCriterioAumento(), 5) << "Por Delta de Pendiente (H/L)";
    Elegir(opus, "RgPresion", "Presión Mayor");
    Elegir(opus, "RgDiametros", "Discretos");
    // The item text ends in a blank and Elegir compares whole texts, so dropping the blank makes
    // it throw. Picking it also opens the DOC dialog; with no action registered the dialog's
    // default stays, hence the false below.
    Elegir(opus, "RgDOC", "Mayor Relación B/C ");
    opus.GetOpciones(opciones);
    EXPECT_TRUE(diseno.GetPresionMayor());
    EXPECT_TRUE(diseno.GetDiametrosDiscretos());
    EXPECT_EQ(diseno.GetCriterioDOC(), "Mayor Relación B/C ") << "the text with its trailing blank";
    EXPECT_FALSE(diseno.GetDOCMinimo()) << "Normal";
    // The order makes both false results follow a true one, so a value left over from the previous
    // pass can't satisfy them.
    for (const auto& [doc, minimo] : {std::pair{"Invertido", true}, std::pair{"Otro...", false},
                                      std::pair{"Invertido", true}, std::pair{"Normal", false}}) {
        // Registered before the click that opens the dialog. The lambda holds its own string copy
        // of doc, so it doesn't depend on the loop's binding.
        ventanas.Actuar([doc = std::string(doc)](QDialog& d) {
            Elegir(d, "RgDOC", doc);
            Control<QPushButton>(d, "BtnAceptar").click();
        });
        // The item is already selected from the pick before, and clicking it again must still open
        // the dialog for the action to run.
        Elegir(opus, "RgDOC", "Mayor Relación B/C ");
        opus.GetOpciones(opciones);
        EXPECT_EQ(diseno.GetDOCMinimo(), minimo) << doc;
    }

    // Criteria 1 to 8 from either form; the last form to hand on wins.
    TFormOpcionesDiseno& aydd = Forma(kClaveAYDD);
    // Both forms write to the same design object, but each has its own combo: after the first pass
    // ends at 8, the second form still shows the default entry.
    for (TFormOpcionesDiseno* forma : {static_cast<TFormOpcionesDiseno*>(&opus), &aydd}) {
        auto& combo = Control<QComboBox>(*forma, "CbBoxPotenciaU");
        ASSERT_EQ(combo.count(), 8);
        EXPECT_EQ(combo.currentText().toStdString(), "Por Delta de Pendiente (H/L)");
        for (int n = 1; n <= 8; ++n) {
            combo.setCurrentIndex(n - 1);
            forma->GetOpciones(opciones);
            EXPECT_EQ(diseno.GetCriterioAumento(), n) << combo.currentText().toStdString();
        }
    }

    TFormOpcionesDiseno& sogh = Forma(kClaveSOGH);
    auto& superficie = Control<QComboBox>(sogh, "CbTipoSuperficie");
    superficie.setCurrentText("Lineal");
    sogh.Inicializar();
    EXPECT_EQ(superficie.currentText().toStdString(), "Cuadrática");
    superficie.setCurrentText("Gaussiana");
    sogh.GetOpciones(opciones);
    EXPECT_EQ(diseno.GetNombreEcuacion2D(), "Gaussiana");
    // The earlier OPUS choices left this flag true and the increase/decrease form keeps it, so the
    // false comes from choosing Gaussiana; the initial Cuadrática gives true.
    EXPECT_FALSE(opciones[0]);

    THarmonySearch& armonia = gui.GetHarmonySearch();
    TFormOpcionesDiseno& busqueda = Forma(kClaveArmonia);
    Elegir(busqueda, "RgVectorInicial", "Configuración Aleatoria");
    Elegir(busqueda, "RgEnjambeParticulas", "Si");
    busqueda.GetOpciones(opciones);
    EXPECT_TRUE(armonia.GetMemoriaInicialAleatoria());
    EXPECT_TRUE(armonia.GetEnjambreParticulas());
    Elegir(busqueda, "RgVectorInicial", "Configuración Actual");
    Elegir(busqueda, "RgEnjambeParticulas", "No");
    busqueda.GetOpciones(opciones);
    EXPECT_FALSE(armonia.GetMemoriaInicialAleatoria());
    EXPECT_FALSE(armonia.GetEnjambreParticulas());
}

TEST_F(OpcionesDiseno, FormsShowTheirCaptionsItemsAndButtons) {
    struct Caso {
        const char* clave;
        const char* titulo;
        const char* siguiente;
        const char* cancelar;
    };
    const Caso casos[] = {
        {kClaveOPUS, "OPUS", "Siguiente", "Cancelar"},
        {kClaveSOGH, "SOGH", "Aceptar", "Cancelar"},
        {kClaveGenetico, "Algoritmos Genéticos", "Aceptar", "Cancelar"},
        {kClaveArmonia, "Búsqueda de Armonía", "Aceptar", "Cancelar"},
        {kClaveRapido, "Diseño Rápido", "Aceptar", "Cancelar"},
        {kClaveAYDD, "Aumentar y Disminuir Diametros", "Siguiente", "Cancel"},
    };
    for (const Caso& c : casos) {
        TFormOpcionesDiseno& forma = Forma(c.clave);
        forma.Inicializar();
        EXPECT_EQ(forma.windowTitle().toStdString(), c.titulo);
        EXPECT_EQ(Control<QPushButton>(forma, "BtnSiguiente").text().toStdString(), c.siguiente);
        EXPECT_EQ(Control<QPushButton>(forma, "BtnCancelar").text().toStdString(), c.cancelar);
        auto& ecuacion = Control<TGrupoRadio>(forma, "RgEcuacionHidraulica");
        EXPECT_EQ(ecuacion.title().toStdString(), "Ecuación Hidráulica");
        EXPECT_EQ(ecuacion.Texto(), "Darcy-Weisbach");
        forma.show();
        GuardarPantalla(forma, forma.objectName().toStdString());
    }
    auto& opus = static_cast<TFormDisenoOPUS&>(Forma(kClaveOPUS));
    EXPECT_EQ(Control<TGrupoRadio>(opus, "RgPresion").title().toStdString(), "Ecuación de Recálculo de la  Flecha");
    EXPECT_EQ(Control<TGrupoRadio>(opus, "RgDOC").Boton(0)->text().toStdString(), "Mayor Relación B/C ");
    EXPECT_EQ(opus.FormDOCI().GetDOC(), "Normal");
    EXPECT_EQ(opus.FormDOCI().windowTitle().toStdString(), "DOC Mayor B/C");
    EXPECT_EQ(opus.FormRedondeo().windowTitle().toStdString(), "Método de Redondeo");
}

// Six picks give four windows: Continuos and Relación Proporcional B/C open nothing, while the
// repeated pick of the largest ratio opens its dialog again. So the form has to react to the
// click, not to a change of selection.
TEST_F(OpcionesDiseno, DiscreteAndLargestRatioChoicesOpenTheirDialogsEachTime) {
    auto& opus = static_cast<TFormDisenoOPUS&>(Forma(kClaveOPUS));
    opus.Inicializar();
    Elegir(opus, "RgDiametros", "Discretos");
    Elegir(opus, "RgDiametros", "Continuos");
    Elegir(opus, "RgDiametros", "Discretos");
    Elegir(opus, "RgDOC", "Relación Proporcional B/C");
    Elegir(opus, "RgDOC", "Mayor Relación B/C ");
    Elegir(opus, "RgDOC", "Mayor Relación B/C ");
    EXPECT_EQ(Mostradas(), (std::vector<std::string>{"FormRedondeo modal", "FormRedondeo modal", "FormDOCI modal",
                                                     "FormDOCI modal"}));
}

TEST_F(OpcionesDiseno, RoundingDialogIsTallOnlyForGreedy) {
    auto& opus = static_cast<TFormDisenoOPUS&>(Forma(kClaveOPUS));
    TFormRedondeo& redondeo = opus.FormRedondeo();
    redondeo.show();
    EXPECT_EQ(redondeo.height(), TFormRedondeo::kAltoSimple);
    EXPECT_FALSE(Control<QWidget>(redondeo, "GbGreedy").isVisible());
    // GetMetodoRedondeo does more than return the name: it checks the four weights and stores them
    // in the design object, even for a method other than Greedy.
    EXPECT_EQ(redondeo.GetMetodoRedondeo(), "Redondeo Potencial") << "default weights 1, 0, 0, 0 pass";
    ASSERT_TRUE(diseno.GetPesosRedondeo());
    EXPECT_EQ(*diseno.GetPesosRedondeo(), (std::array<double, 4>{1, 0, 0, 0}));
    Elegir(redondeo, "RgRedondeo", "Algoritmo Greedy");
    EXPECT_EQ(redondeo.height(), 548);
    EXPECT_TRUE(Control<QWidget>(redondeo, "GbGreedy").isVisible());
    GuardarPantalla(redondeo, "FormRedondeo");
    Escribir(redondeo, "EditMc", "0.7");
    Escribir(redondeo, "EditMp", "0.1");
    Escribir(redondeo, "EditMir", "0.1");
    Escribir(redondeo, "EditMputi", "0.1");
    EXPECT_EQ(redondeo.GetMetodoRedondeo(), "Algoritmo Greedy");
    EXPECT_EQ(*diseno.GetPesosRedondeo(), (std::array<double, 4>{0.7, 0.1, 0.1, 0.1})) << "in the order Mc, Mp, Mir, Mputi";
    Elegir(redondeo, "RgRedondeo", "Aproximar al Anterior Diámetro Comercial");
    EXPECT_EQ(redondeo.height(), 266);
    EXPECT_FALSE(Control<QWidget>(redondeo, "GbGreedy").isVisible());
}

// A weight check failing while the general form is being opened leaves it closed; the OPUS
// form has already closed.
TEST_F(OpcionesDiseno, BadWeightsStopTheWizardBeforeTheGeneralForm) {
    struct Caso {
        std::array<const char*, 4> pesos;
        const char* mensaje;
    };
    const Caso casos[] = {{{"0.5", "0.6", "0", "0"}, "La suma de los parámetros no es igual a 1"},
                          {{"x", "0", "0", "0"}, "El valor de los parametros debe ser un valor numérico"}};
    for (const Caso& c : casos) {
        mensajes.Limpiar();
        ventanas.Actuar([&](QDialog& v) {
            // The rounding form is filled through the OPUS form without being opened. Mir and
            // Mputi aren't typed and keep their starting 0, so the first case adds up to 0.5 + 0.6
            // = 1.1.
            Escribir(static_cast<TFormDisenoOPUS&>(v).FormRedondeo(), "EditMc", c.pesos[0]);
            Escribir(static_cast<TFormDisenoOPUS&>(v).FormRedondeo(), "EditMp", c.pesos[1]);
            Pulsar(v, "BtnSiguiente");
        });
        asistente.Iniciar(kClaveOPUS);
        EXPECT_FALSE(asistente.FormOPUS().isVisible());
        EXPECT_FALSE(asistente.FormParaGeneral().isVisible());
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{c.mensaje});
    }
}

TEST_F(OpcionesDiseno, ForwardLeadsToTheGeneralFormWithTheMethodsOptions) {
    struct Caso {
        const char* clave;
        bool hazenWilliams;
    };
    for (const Caso c : {Caso{kClaveOPUS, true}, Caso{kClaveGenetico, false}, Caso{kClaveAYDD, true}}) {
        ventanas.Actuar([&](QDialog& v) {
            if (c.hazenWilliams) Elegir(v, "RgEcuacionHidraulica", "Hazen-Williams");
            Pulsar(v, "BtnSiguiente");
        });
        asistente.Iniciar(c.clave);
        TFormDisenoParaGeneral& general = asistente.FormParaGeneral();
        EXPECT_TRUE(general.isVisible()) << c.clave;
        EXPECT_FALSE(asistente.FormOpciones(c.clave)->isVisible());
        EXPECT_EQ(general.GetClave(), c.clave);
        EXPECT_EQ(general.GetOpciones()[kPosicionHazenWilliams], c.hazenWilliams);
        // The controller spells the equation names its own way, in capitals and with a double S,
        // so the radio text can't be compared directly.
        EXPECT_EQ(gui.GetEcuacionFriccion(), c.hazenWilliams ? "HAZEN-WILLIAMS" : "DARCY-WEISSBACH");
        // Closed so that the visibility check of the next case can pass only if the wizard shows
        // the form again.
        general.close();
    }
    EXPECT_EQ(asistente.FormParaGeneral().GetMetodoRedondeo(), "Redondeo Potencial");
    // Option forms run modally, while the general form doesn't, so it is still open when Iniciar
    // returns.
    EXPECT_EQ(Mostradas(), (std::vector<std::string>{"FormDisenoOPUS modal", "FormDisenoParaGeneral",
                                                     "FormDisenoAlgoritmosGeneticos modal", "FormDisenoParaGeneral",
                                                     "FormAYDD modal", "FormDisenoParaGeneral"}));
}

TEST_F(OpcionesDiseno, CancelOnlyClosesTheOptionForm) {
    ventanas.Actuar([&](QDialog& v) { Pulsar(v, "BtnCancelar"); });
    asistente.Iniciar(kClaveSOGH);
    EXPECT_FALSE(asistente.FormOpciones(kClaveSOGH)->isVisible());
    EXPECT_EQ(Mostradas(), std::vector<std::string>{"FormDisenoSOGH modal"});
    EXPECT_EQ(asistente.FormOpciones("otro"), nullptr);
}

}  // namespace
