/*
 * Exercises the general parameter form, the wizard step between a method's option form and its
 * value form. Abrir picks the equation in the option form and then initialises the general form
 * for the same key, since that choice decides which roughness field is active and checked. Tests
 * then edit fields or click diameter sets, press the next or previous button, and read the outcome
 * from the controller, the design object and TControlVersion, whose state carries over between the
 * steps of a test. The scripted window list shows which form a step led to; forms that a test
 * opens directly with show aren't in it.
 */
#include <QGroupBox>
#include <QLabel>

#include "PruebaDiseno.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/diseno/FormDisenoParaGeneral.h"
#include "interfaz/diseno/FormListaDiametros.h"
#include "interfaz/diseno/FormOpcionesDiseno.h"
#include "interfaz/diseno/OpcionesDiseno.h"
#include "logica/control/ControlVersion.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

class ParametrosGenerales : public PruebaDiseno {
protected:
    TAsistenteDiseno asistente{servicios, nullptr};
    // Must be declared after asistente, because members are initialised in declaration order and
    // this reference comes from it. One form object serves the different keys, so Abrir
    // initialises it anew.
    TFormDisenoParaGeneral& general = asistente.FormParaGeneral();

    // The general form of a method, reached as from its option form with the equation chosen.
    void Abrir(const std::string& Clave, bool HazenWilliams) {
        // Clave must be a known key: FormOpciones gives null for others and this dereferences it.
        // Tests with an unknown key call Inicializar on the general form directly.
        TFormOpcionesDiseno& opciones = *asistente.FormOpciones(Clave);
        Elegir(opciones, "RgEcuacionHidraulica", HazenWilliams ? "Hazen-Williams" : "Darcy-Weisbach");
        general.Inicializar(Clave);
        general.show();
    }
    QListWidget& Lista() { return Control<QListWidget>(general, "ListBoxDiametrosGuardados"); }
    // isEnabled is also false when a parent widget is disabled, so this tells whether the user can
    // edit the field, not just its own flag.
    bool Activo(const char* Nombre) { return Control<QWidget>(general, Nombre).isEnabled(); }
};

// The settings are stored before Abrir because the form reads them when initialised. The numbers
// set here all differ, so two swapped fields would show. The suffixes don't match:
// EditCoeficienteK holds the first coefficient, K1 the second and K2 the constant.
TEST_F(ParametrosGenerales, FieldsComeFromTheDesignSettings) {
    gui.SetPresionMinimaDiseno(22.5);
    gui.SetCoeficiente1Costo(0.25);
    gui.SetCoeficiente2Costo(3);
    gui.SetConstanteCosto(4.5);
    gui.SetExponente1Costo(1.5);
    gui.SetExponente2Costo(0.75);
    TControlVersion::GetInstance().SetCoeficienteHWPorDefecto(120);
    // Choosing the set in the controller rather than by a click applies no preset: the coefficient
    // stays 0.25 below, where a click on this set would give 1.9482.
    gui.SetConjuntoDiametros("Benchmarck Taichung");
    Abrir(kClaveRapido, false);
    EXPECT_EQ(Texto(general, "TxtPMinima"), "22.5");
    EXPECT_EQ(Texto(general, "EditCoeficienteK"), "0.25");
    EXPECT_EQ(Texto(general, "EditCoeficienteK1"), "3");
    EXPECT_EQ(Texto(general, "EditCoeficienteK2"), "4.5");
    EXPECT_EQ(Texto(general, "EditExponenteX"), "1.5");
    EXPECT_EQ(Texto(general, "EditExponenteX1"), "0.75");
    EXPECT_EQ(Texto(general, "EditCoeficiente"), "120");
    EXPECT_EQ(Texto(general, "EditKs"), FormatearReal(gui.GetRugosidadDiseno()));
    EXPECT_EQ(Control<QLabel>(general, "LbUnidadesKs").text().toStdString(), gui.GetUnidadVariable("TUBO", "RUGOSIDAD"));
    std::vector<std::string> esperadas = gui.GetConjuntosDiametros();
    esperadas.push_back("Agregar Nueva Lista...");
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(Lista()), esperadas);
    EXPECT_EQ(TUtilidadesInterfaz::GetSeleccionados(Lista()), std::vector<std::string>{"Benchmarck Taichung"});
    EXPECT_EQ(general.windowTitle().toStdString(), "Parámetros Generales");
    GuardarPantalla(general, "FormDisenoParaGeneral");
}

TEST_F(ParametrosGenerales, RoughnessFieldsFollowTheModeAndTheEquation) {
    struct Caso {
        bool hazenWilliams;
        const char* modo;
        bool grupo, coeficiente, ks;
        const char* nota;
    };
    // The table keeps pointers into this string, so it must outlive casos.
    const std::string nota = "*Se asigna la rugosidad específica del archivo de la red montada para DW y 130 para HW.";
    // In the specify mode just one field is active, the coefficient for Hazen-Williams and ks for
    // Darcy-Weisbach. The import mode disables the whole group and shows the note, whichever
    // equation is chosen.
    const Caso casos[] = {
        {false, "Especificar la Rugosidad", true, false, true, ""},
        {true, "Especificar la Rugosidad", true, true, false, ""},
        {false, "Importarla del Archivo .red", false, false, false, nota.c_str()},
        {true, "Importarla del Archivo .red", false, false, false, nota.c_str()},
    };
    for (const Caso& c : casos) {
        Abrir(kClaveSOGH, c.hazenWilliams);
        Elegir(general, "RGRugosidad", c.modo);
        EXPECT_EQ(Activo("GbRugosidadPersonali"), c.grupo) << c.modo << c.hazenWilliams;
        EXPECT_EQ(Activo("EditCoeficiente"), c.coeficiente) << c.modo << c.hazenWilliams;
        EXPECT_EQ(Activo("EditKs"), c.ks) << c.modo << c.hazenWilliams;
        EXPECT_EQ(Activo("LbUnidadesKs"), c.ks) << c.modo << c.hazenWilliams;
        EXPECT_EQ(Control<QLabel>(general, "LabelAnotacionRugosidad").text().toStdString(), c.nota);
    }
}

TEST_F(ParametrosGenerales, BenchmarkSetsPresetTheFieldsAndShowTheirDiameters) {
    Abrir(kClaveOPUS, true);
    Escribir(general, "EditCoeficienteK1", "7");
    ClickEnLista(Lista(), "Benchmarck Hanoi");
    EXPECT_EQ(gui.GetConjuntoDiametrosActual(), "Benchmarck Hanoi");
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "DIAMETRO"), "Pulgadas");
    EXPECT_EQ(Texto(general, "EditCoeficienteK"), "0.008592947");
    EXPECT_EQ(Texto(general, "EditExponenteX"), "1.5");
    EXPECT_EQ(Texto(general, "TxtPMinima"), "30");
    EXPECT_EQ(Texto(general, "EditCoeficiente"), "130");
    EXPECT_EQ(Texto(general, "EditCoeficienteK1"), "7") << "no preset changes K1";
    ASSERT_NE(general.FormListaDiametros(), nullptr);
    // This reference is used again after the later clicks, so the general form has to refill the
    // same list window instead of making a new one.
    TFormListaDiametros& lista = *general.FormListaDiametros();
    EXPECT_EQ(lista.Grupo().title().toStdString(), "Lista de Benchmarck Hanoi");
    // One header row and six diameters. In Celda the second argument is the row, so row 1 holds
    // the first diameter and row 6 the last.
    EXPECT_EQ(lista.Grid().RowCount(), 7);
    EXPECT_EQ(lista.Grid().Celda(0, 0), "Diámetros (Pulgadas) ");
    EXPECT_EQ(lista.Grid().Celda(0, 1), "12");
    EXPECT_EQ(lista.Grid().Celda(0, 6), "40");
    EXPECT_EQ(lista.Grid().editTriggers(), QAbstractItemView::NoEditTriggers);
    GuardarPantalla(lista, "FormListaDiametros");

    // This set switches the mode to import, which disables the roughness group. The 130 still
    // shown in the coefficient is left from the previous click.
    ClickEnLista(Lista(), "Benchmarck Balerma");
    EXPECT_EQ(Control<TGrupoRadio>(general, "RGRugosidad").Texto(), "Importarla del Archivo .red");
    EXPECT_FALSE(Activo("GbRugosidadPersonali"));
    EXPECT_EQ(Texto(general, "EditCoeficienteK"), "0.00041245");
    EXPECT_EQ(Texto(general, "EditExponenteX"), "2.0618");
    EXPECT_EQ(Texto(general, "TxtPMinima"), "20");
    EXPECT_EQ(Texto(general, "EditCoeficiente"), "130") << "Balerma leaves the coefficient";
    EXPECT_EQ(lista.Grid().RowCount(), 11) << "ten diameters";
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "DIAMETRO"), "Milimetros");

    ClickEnLista(Lista(), "Benchmarck Taichung");
    EXPECT_EQ(Control<TGrupoRadio>(general, "RGRugosidad").Texto(), "Especificar la Rugosidad");
    EXPECT_TRUE(Activo("EditCoeficiente"));
    EXPECT_EQ(Texto(general, "EditCoeficiente"), "100");
    ClickEnLista(Lista(), "Diámetros por Defecto");
    EXPECT_EQ(gui.GetConjuntoDiametrosActual(), "Diámetros por Defecto");
    EXPECT_EQ(Texto(general, "EditCoeficienteK"), "1.9482") << "another set keeps the preset";
    EXPECT_EQ(Texto(general, "EditExponenteX"), "1.2571");
    EXPECT_EQ(Texto(general, "TxtPMinima"), "15");
    EXPECT_EQ(Texto(general, "EditCoeficiente"), "100");
    EXPECT_EQ(Mostradas(), std::vector<std::string>(4, "FormListaDiametros modal"));

    ClickEnLista(Lista(), "Agregar Nueva Lista...");
    EXPECT_EQ(Mostradas().back(), "FormDiametros modal");
}

TEST_F(ParametrosGenerales, NextRefusesNonNumbersAndNonPositiveRoughness) {
    struct Caso {
        bool hazenWilliams;
        const char* modo;
        const char* campo;
        const char* texto;
        const char* mensaje;
    };
    const char* numerico = "Todos los valores deben ser valores numéricos";
    const char* rugosidad = "El valor de la rugosidad debe ser mayor a 0";
    // What decides the numeric check is the equation, not the mode: a non-numeric ks is refused
    // for Darcy-Weisbach even in import mode, where its field is disabled, and ignored for
    // Hazen-Williams. EditCoeficiente works the other way round. A decimal comma, as in 1,5, isn't
    // a number here.
    const Caso casos[] = {
        {false, "Especificar la Rugosidad", "EditCoeficienteK", "a", numerico},
        {false, "Especificar la Rugosidad", "EditExponenteX", "", numerico},
        {false, "Especificar la Rugosidad", "EditCoeficienteK1", "1,5", numerico},
        {false, "Especificar la Rugosidad", "EditExponenteX1", "x", numerico},
        {false, "Especificar la Rugosidad", "EditCoeficienteK2", "x", numerico},
        {false, "Especificar la Rugosidad", "TxtPMinima", "x", numerico},
        {false, "Especificar la Rugosidad", "EditKs", "0", rugosidad},
        {false, "Especificar la Rugosidad", "EditKs", "-0.1", rugosidad},
        {false, "Importarla del Archivo .red", "EditKs", "x", numerico},
        {true, "Especificar la Rugosidad", "EditCoeficiente", "x", numerico},
        {true, "Importarla del Archivo .red", "EditCoeficiente", "x", numerico},
        {true, "Especificar la Rugosidad", "EditKs", "x", nullptr},
        {false, "Especificar la Rugosidad", "EditCoeficiente", "x", nullptr},
    };
    for (const Caso& c : casos) {
        mensajes.Limpiar();
        // Accepted cases write to the design settings, so each case starts from reset ones.
        ReiniciarDiseno();
        Abrir(kClaveSOGH, c.hazenWilliams);
        Elegir(general, "RGRugosidad", c.modo);
        const double antes = gui.GetPresionMinimaDiseno();
        // Has to come before the next line: in the case that tests TxtPMinima itself, the bad text
        // must replace the 33, otherwise the input would be valid. setText also reaches disabled
        // fields, which ignore typed keys.
        Control<QLineEdit>(general, "TxtPMinima").setText("33");
        Control<QLineEdit>(general, c.campo).setText(c.texto);
        Pulsar(general, "BitBtnSiguiente");
        const bool falla = c.mensaje != nullptr;
        EXPECT_EQ(mensajes.Textos(), falla ? std::vector<std::string>{c.mensaje} : std::vector<std::string>{})
            << c.campo << " " << c.texto;
        EXPECT_EQ(general.isVisible(), falla) << c.campo;
        // The valid 33 serves as a probe: it may reach the controller only after the other fields
        // have been checked too.
        EXPECT_EQ(gui.GetPresionMinimaDiseno(), falla ? antes : 33) << "nothing passed on when a check fails";
    }
}

TEST_F(ParametrosGenerales, NextPassesTheSettingsOn) {
    Abrir(kClaveGenetico, false);
    for (const auto& [campo, texto] : std::vector<std::pair<const char*, const char*>>{
             {"EditCoeficienteK", "2"}, {"EditExponenteX", "1.1"}, {"EditCoeficienteK1", "3"},
             {"EditExponenteX1", "0.5"}, {"EditCoeficienteK2", "7"}, {"TxtPMinima", "25"}, {"EditKs", "0.5"}})
        Escribir(general, campo, texto);
    Pulsar(general, "BitBtnSiguiente");
    EXPECT_FALSE(general.isVisible());
    EXPECT_EQ(Mostradas(), std::vector<std::string>{"FormValoresAlgoritmosGene"}) << "the method's next step";
    EXPECT_EQ(gui.GetCoeficiente1Costo(), 2);
    EXPECT_EQ(gui.GetExponente1Costo(), 1.1);
    EXPECT_EQ(gui.GetCoeficiente2Costo(), 3);
    EXPECT_EQ(gui.GetExponente2Costo(), 0.5);
    EXPECT_EQ(gui.GetConstanteCosto(), 7);
    EXPECT_EQ(gui.GetPresionMinimaDiseno(), 25);
    EXPECT_FALSE(diseno.GetRugosidadDeArchivo());
    EXPECT_DOUBLE_EQ(gui.GetRugosidadDiseno(), 0.5);
    EXPECT_EQ(TControlVersion::GetInstance().GetCoeficienteHWPorDefecto(), 130);

    // With Hazen-Williams the coefficient becomes the program-wide default; ks stays.
    Abrir(kClaveGenetico, true);
    Escribir(general, "EditCoeficiente", "110");
    // The ks field is disabled with this equation, so what it holds is neither checked nor stored.
    Escribir(general, "EditKs", "0.9");
    Pulsar(general, "BitBtnSiguiente");
    EXPECT_EQ(TControlVersion::GetInstance().GetCoeficienteHWPorDefecto(), 110);
    EXPECT_DOUBLE_EQ(gui.GetRugosidadDiseno(), 0.5);

    // The import mode keeps the file's roughness and sets nothing else of it.
    Abrir(kClaveGenetico, true);
    Elegir(general, "RGRugosidad", "Importarla del Archivo .red");
    // The field is disabled in import mode and wouldn't take typed keys. 90 is a valid number, so
    // Next succeeds, yet the 110 from the step before must survive.
    Control<QLineEdit>(general, "EditCoeficiente").setText("90");
    Pulsar(general, "BitBtnSiguiente");
    EXPECT_TRUE(diseno.GetRugosidadDeArchivo());
    EXPECT_EQ(TControlVersion::GetInstance().GetCoeficienteHWPorDefecto(), 110);
}

TEST_F(ParametrosGenerales, PreviousShowsTheOptionFormAgain) {
    Abrir(kClaveAYDD, false);
    Pulsar(general, "BitBtnAnterior");
    EXPECT_FALSE(general.isVisible());
    EXPECT_EQ(Mostradas(), std::vector<std::string>{"FormAYDD"}) << "without modality";
    EXPECT_TRUE(asistente.FormOpciones(kClaveAYDD)->isVisible());
    // An unknown key is set directly, since Abrir would dereference null. There is no option form
    // to return to, so the form just closes and the list still has only FormAYDD.
    general.Inicializar("otro");
    general.show();
    Pulsar(general, "BitBtnAnterior");
    EXPECT_FALSE(general.isVisible());
    EXPECT_EQ(Mostradas().size(), 1u);
}

}  // namespace

namespace {

TEST_F(ParametrosGenerales, NextOpensTheValueFormOfTheMethodAndItsPreviousComesBack) {
    const std::pair<const char*, const char*> casos[] = {{kClaveOPUS, "FormValoresOPUS"},
                                                         {kClaveSOGH, "FormValoresSOGH"},
                                                         {kClaveGenetico, "FormValoresAlgoritmosGene"},
                                                         {kClaveArmonia, "FormValoresBusArmonica"}};
    for (const auto& [clave, valores] : casos) {
        Abrir(clave, false);
        Escribir(general, "EditCoeficienteK2", "3.25");
        Pulsar(general, "BitBtnSiguiente");
        // Must stop the test on a mismatch, because Ultima is dereferenced next and the button
        // press expects the method's value form.
        ASSERT_EQ(Mostradas().back(), valores) << clave;
        QWidget& forma = *ventanas.Ultima();
        EXPECT_TRUE(forma.isVisible());
        Pulsar(forma, "BitBtnAnterior");
        EXPECT_FALSE(forma.isVisible());
        EXPECT_EQ(Mostradas().back(), "FormDisenoParaGeneral");
        EXPECT_TRUE(general.isVisible());
        EXPECT_EQ(Texto(general, "EditCoeficienteK2"), "3.25") << "as the user left it";
    }
    general.Inicializar("otro");
    general.show();
    // The loop above has already filled the list, so the count is compared before and after
    // instead of with zero.
    const std::size_t mostradas = Mostradas().size();
    Pulsar(general, "BitBtnSiguiente");
    EXPECT_EQ(Mostradas().size(), mostradas) << "an unknown key opens nothing";
}

}  // namespace
