// The property panel on the main window: each kind's group box filled from the model, and the
// boxes, combos and state groups writing back as a user leaves, picks or clicks them.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "interfaz/principal/PanelPropiedades.h"
#include "logica/control/Controladora.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/interfaz/principal/PruebaPrincipal.h"

namespace {

// Fixture that drives the main window over a small network with an element of every panel kind. A
// test loads an element through Panel(), acts on the named controls as a user would, and compares
// what they show (Texto, Mostrado) with what the model holds (Valor, LeerValores). Messages to the
// user are read from Textos(), and Testigo() tells whether the map was redrawn. The network is
// built in the constructor, so each test starts from the same values.
class PanelPrueba : public PruebaPrincipal {
protected:
    // Reservoir E1, junctions N1-N4, tank K1, pipe T1 E1-N1, check valve V1 N1-N4, pump B1 E1-N4
    // and one valve of every other kind between N2 and N3 (length 100, position 30, Z 2).
    PanelPrueba() {
        Crear();
        gui.AddEmbalse("E1", false, 0, 0, 90, 100);
        gui.AddNodo("N1", false, 100, 0, 10, 1);
        gui.AddNodo("N2", false, 200, 0, 20, 1);
        gui.AddNodo("N3", false, 200, 100, 30, 1);
        gui.AddNodo("N4", false, 0, 100, 10, 1);
        gui.AddTanque("K1", "COMPENSACION", 300, 0, 40, false);
        gui.AddTubo("T1", "E1", "N1", 0.3, 100, 0.0001, 0, false);
        gui.AddValvulaNueva("CHEQUE", "V1", "N1", "N4", 0.2, 100, 0.0001, 0, false);
        gui.AddBombaTubo("B1", "E1", "N4", 30, 25, 15, 5, 10, 15, 0.2, 10, 0.0001, 0);
        // The kind is also the name: "VRP" gives WVRP. The five valves run in parallel between the
        // same two nodes, which lets the tests treat them alike.
        for (const char* tipo : {"VRP", "VCC", "VBP", "VPG", "VRC"})
            gui.AddValvulaNueva(tipo, std::string("W") + tipo, "N2", "N3", 0.2, 100, 0.0001, 0, false);
        // Creation takes no position, so each kind's own update sets 30 and Z 2 here. V1 gets none
        // at this point; the test that needs one sets it.
        gui.UpdateValvulaVRP("WVRP", 30, 2, 20);
        gui.UpdateValvulaVCC("WVCC", 30, 2, 5);
        gui.UpdateValvulaVBPPosicion("WVBP", 30, 2, 3);
        gui.UpdateVPG("WVPG", 30, 2, 1, 2, 3);
        gui.UpdateValvulaVRC("WVRC", "CONSTANTE", 30, 2, 40);
        // Qt gives keyboard focus only inside an active window. Without this wait, entering and
        // leaving a box would raise no focus events and hasFocus() would stay false, so the writes
        // made on leaving would not happen.
        ventana->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }

    TPanelPropiedades& Panel() { return ventana->Panel(); }
    // Finds a control by type and object name, at any depth. It returns a reference, so it cannot
    // use a fatal assertion; a wrong name or type throws instead, and the test fails with the name
    // in the message.
    template <class T = QLineEdit>
    T& C(const char* Nombre) {
        T* c = ventana->findChild<T*>(Nombre);
        if (!c) throw std::runtime_error(std::string("sin control ") + Nombre);
        return *c;
    }
    std::string Texto(const char* Caja) { return C(Caja).text().toStdString(); }
    // Enters the box, replaces its text key by key and leaves it for its group box's ID label.
    void Escribir(const char* Caja, const std::string& Texto) {
        QLineEdit& caja = C(Caja);
        caja.setFocus(Qt::MouseFocusReason);
        // With everything selected, one Delete empties the box, so "abc" arrives alone instead of
        // being joined to the old number, and an empty Texto leaves an empty box.
        caja.selectAll();
        QTest::keyClick(&caja, Qt::Key_Delete);
        QTest::keyClicks(&caja, QString::fromStdString(Texto));
        Salir(caja);
    }
    void Salir(QLineEdit& Caja) {
        // Leaving means giving the focus to a sibling: the first combo under the box's parent or,
        // for kinds without combos, the first button. The parent must hold one of the two.
        QWidget* otra = Caja.parentWidget()->findChildren<QComboBox*>().value(0);
        if (!otra) otra = Caja.parentWidget()->findChildren<QPushButton*>().value(0);
        otra->setFocus(Qt::TabFocusReason);
        // The check and the write happen when focus is lost, so a box that kept it would make the
        // later expectations meaningless.
        ASSERT_FALSE(Caja.hasFocus());
    }
    void Elegir(const char* Combo, const std::string& Texto) {
        QComboBox& combo = C<QComboBox>(Combo);
        // findText gives -1 for a missing entry, and the assertion stops there; index -1 would
        // otherwise clear the combo's selection.
        const int i = combo.findText(QString::fromStdString(Texto));
        ASSERT_GE(i, 0) << Texto;
        combo.setCurrentIndex(i);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand after the index has changed.
        emit combo.activated(i);
    }
    double Valor(const char* Clave, const char* Variable, const char* ID) {
        return gui.GetValorVariable(Clave, Variable, ID);
    }
    bool Rojo(const char* Caja) { return C(Caja).palette().color(QPalette::Base) == QColor(Qt::red); }
    // What the kind's group box shows: box texts, combo choices and the state item.
    std::vector<std::string> Mostrado(TTipoPanel Tipo) {
        // The kind's own table decides what is read, in a fixed order: boxes, combos, then one "x"
        // or "-" per radio button if the kind has a state group. Two results can be compared only
        // when they come from the same kind.
        const TTipoElementoPanel& t = TipoPanel(Tipo);
        std::vector<std::string> v;
        for (const TCajaPanel& c : t.cajas) v.push_back(Texto(c.caja));
        for (const TComboPanel& c : t.combos) v.push_back(C<QComboBox>(c.combo).currentText().toStdString());
        if (t.estado)
            for (QRadioButton* r : C<QGroupBox>(t.estado).findChildren<QRadioButton*>())
                v.push_back(r->isChecked() ? "x" : "-");
        return v;
    }
    // Item counts from zero in the group's child order: 0 is the open state and 1 the closed one,
    // as the state tests confirm.
    QRadioButton& Radio(const char* Grupo, int Item) {
        return *C<QGroupBox>(Grupo).findChildren<QRadioButton*>()[Item];
    }
    // Sets a number of the element as the model holds it, behind the panel.
    static void FijarDetras(const char* Clave, const char* ID, const char* Variable, double Valor) {
        // Goes straight to the controller instead of through a kind's update. That is how a test
        // can store a combination the update refuses, such as a length of 10 under a valve
        // position of 30.
        TControladora::GetInstance().SetValorVariable(Clave, Variable, ID, Valor);
    }
    // isHidden() reads the group box's own flag. isVisible() would also be false whenever the
    // surrounding tools panel is hidden, which is the case for some kinds.
    bool Visible(const char* Grupo) { return !C<QGroupBox>(Grupo).isHidden(); }
};

// Group boxes that take turns in the tools panel, those without an element included. The
// visibility test walks this list, so a new group box is checked only once it is added here.
const char* const kGrupos[] = {"GroupBoxTubos", "GroupBoxNodos", "GroupBoxEmbalses", "GroupBoxTanques",
                               "GroupBoxValvulaCheque", "GroupBoxVRP", "GroupBoxVCC", "GroupBoxVBP",
                               "GroupBoxVPG", "GroupBoxVRC", "GroupBoxBomba", "GroupBoxRotacionAuto",
                               "GroupBoxIluminacion", "GroupBoxSuperficie", "GroupBoxTerreno", "GroupBoxFondo",
                               "GroupBoxPropVisuales"};

// One element of the fixture per kind; abre tells whether showing it opens a hidden tools panel.
struct CasoTipo {
    TTipoPanel tipo;
    const char* id;
    bool abre;
};
// Pipes, junctions, reservoirs, tanks, check valves and the VCC open the panel. The other four
// valves and the pump fill their group box but leave a hidden panel hidden.
const CasoTipo kTipos[] = {{TTipoPanel::Tubo, "T1", true},     {TTipoPanel::Nodo, "N1", true},
                           {TTipoPanel::Embalse, "E1", true},  {TTipoPanel::Tanque, "K1", true},
                           {TTipoPanel::Cheque, "V1", true},   {TTipoPanel::VRP, "WVRP", false},
                           {TTipoPanel::VCC, "WVCC", true},    {TTipoPanel::VBP, "WVBP", false},
                           {TTipoPanel::VPG, "WVPG", false},   {TTipoPanel::VRC, "WVRC", false},
                           {TTipoPanel::Bomba, "B1", false}};

// ---- Showing ------------------------------------------------------------------------------------

TEST_F(PanelPrueba, SoloSeisTiposAbrenElPanelOcultoYQuedaUnGrupoVisible) {
    QWidget& herramientas = C<QWidget>("PanelHerramientas");
    for (const CasoTipo& c : kTipos) {
        // MostrarHerramientas works as a toggle and here closes the panel. Each round must start
        // hidden, or the panel opened for T1 would still be open at WVRP and look as if that valve
        // had opened it.
        if (!herramientas.isHidden()) ventana->MostrarHerramientas();
        // Two group boxes that belong to no element are shown first, so the check below proves
        // that MostrarPanel hides them and not that they were hidden already.
        for (const char* grupo : {"GroupBoxRotacionAuto", "GroupBoxSuperficie"}) C<QGroupBox>(grupo).setVisible(true);
        Panel().MostrarPanel(c.tipo, c.id);
        const TTipoElementoPanel& t = TipoPanel(c.tipo);
        EXPECT_EQ(!herramientas.isHidden(), c.abre) << c.id;
        EXPECT_EQ(C<QLabel>(t.etiquetaId).text().toStdString(), c.id);
        for (const char* grupo : kGrupos) EXPECT_EQ(Visible(grupo), grupo == std::string(t.grupo)) << c.id << grupo;
    }
}

// Filling writes nothing back: no element changes and the map is not redrawn, whatever the state.
TEST_F(PanelPrueba, LlenarNoEscribeNada) {
    // A closed valve makes filling select the second radio button. That programmatic selection
    // must not be taken for a click and written back.
    gui.UpdateValvulaVRPCompleta("WVRP", 30, "N2", "N3", false, 0.2, 100, 0.0001, 0, 2, 20, "CERRADO");
    for (const CasoTipo& c : kTipos) {
        const TTipoElementoPanel& t = TipoPanel(c.tipo);
        const TValoresElemento antes = LeerValores(gui, t, c.id);
        // The witness expires when the map is redrawn. It is taken just before the calls under
        // test, so it judges those calls and nothing earlier.
        const auto testigo = Testigo();
        Panel().MostrarPanel(c.tipo, c.id);
        Panel().CargarPanel(c.tipo, c.id);
        const TValoresElemento despues = LeerValores(gui, t, c.id);
        EXPECT_EQ(despues.numeros, antes.numeros) << c.id;
        EXPECT_EQ(despues.estado, antes.estado) << c.id;
        EXPECT_FALSE(testigo.expired()) << c.id;
    }
    EXPECT_TRUE(Textos().empty());
}

TEST_F(PanelPrueba, NumerosEnFormatoGeneralSinDecimalesFijos) {
    // The three coordinates cover the cases of the format: 0.25 keeps its decimals, 0.000001 turns
    // into 1E-6, and 150 gets no decimal point. The pattern id "0" is the one the combo shows as
    // CONSTANTE.
    gui.UpDateNodoCompleto("N1", "0", 0.25, 0.000001, 150, 1, 0, 0, 0.5);
    Panel().CargarPanel(TTipoPanel::Nodo, "N1");
    EXPECT_EQ(Texto("TextBoxXNodos"), "0.25");
    EXPECT_EQ(Texto("TextBoxYNodos"), "1E-6");
    EXPECT_EQ(Texto("TextBoxZNodos"), "150");
    EXPECT_EQ(C<QComboBox>("ComboBoxNodoPatron").currentText().toStdString(), "CONSTANTE");
}

TEST_F(PanelPrueba, EstadoCerradoYCombosDeNodos) {
    // The state is set to closed so that the panel has to move to the second radio button. The
    // pump loaded afterwards has its own state group, which must show open whatever the valve
    // showed.
    gui.UpdateValvulaVRPCompleta("WVRP", 30, "N2", "N3", false, 0.2, 100, 0.0001, 0, 2, 20, "CERRADO");
    Panel().CargarPanel(TTipoPanel::VRP, "WVRP");
    auto radios = C<QGroupBox>("RadioGroupEstadoVRP").findChildren<QRadioButton*>();
    EXPECT_TRUE(radios[1]->isChecked());
    EXPECT_EQ(radios[1]->text().toStdString(), "Cerrado");
    EXPECT_EQ(C<QComboBox>("ComboBoxVRPNodo1").currentText().toStdString(), "N2");
    EXPECT_EQ(C<QComboBox>("ComboBoxVRPNodo2").currentText().toStdString(), "N3");
    EXPECT_EQ(C<QComboBox>("ComboBoxVRPNodo1").count(), 6);  // E1, N1-N4, K1
    Panel().CargarPanel(TTipoPanel::Bomba, "B1");
    EXPECT_TRUE(C<QGroupBox>("RadioGroupEstadoBomba").findChildren<QRadioButton*>()[0]->isChecked());
}

TEST_F(PanelPrueba, PatronPorNombreYTipoDeTanque) {
    gui.AddPatron("Diario");
    const std::string id = gui.GetIDPatron("Diario");
    // Name and id have to differ here; if they were equal, finding "Diario" in the combo would not
    // prove that the id was translated into its name.
    ASSERT_NE(id, "Diario");
    // The update takes the whole tank, so the levels and base flow are read from the model and
    // passed back unchanged; only the type and the pattern are meant to move.
    gui.UpdateTanque("K1", "SALIDA", 300, 0, 40, 0, Valor("TANQUE", "NIVEL_MAX", "K1"),
                     Valor("TANQUE", "NIVEL_MIN", "K1"), Valor("TANQUE", "NIVEL_INI", "K1"),
                     Valor("TANQUE", "CAUDAL_BASE", "K1"), id);
    Panel().CargarPanel(TTipoPanel::Tanque, "K1");
    EXPECT_EQ(C<QComboBox>("ComboBoxPatronTanque").currentText().toStdString(), "Diario");
    EXPECT_EQ(C<QComboBox>("ComboBoxTipoTanque").currentText().toStdString(), "SALIDA");
    EXPECT_EQ(C<QComboBox>("ComboBoxTipoTanque").count(), 3);
}

TEST_F(PanelPrueba, OtraUnidadDeDiametroCambiaNumeroYEtiqueta) {
    Panel().CargarPanel(TTipoPanel::Tubo, "T1");
    const std::string antes = Texto("TextBoxDiametros");
    const std::string unidad = C<QLabel>("LabelUnidadDiametroTubos").text().toStdString();
    // A combo of the test's own, filled with the units the model offers, so the test depends on no
    // particular unit name.
    QComboBox unidades;
    gui.LlenarComboUnidades(unidades, "TUBO", "DIAMETRO");
    ASSERT_GT(unidades.count(), 1);
    // Takes the first unit, or the second when the first is the one already in use. This is why at
    // least two are required above.
    const std::string otra = unidades.itemText(unidades.itemText(0).toStdString() == unidad ? 1 : 0).toStdString();
    gui.SetUnidadVariable("TUBO", "DIAMETRO", otra);
    Panel().CargarPanel(TTipoPanel::Tubo, "T1");
    EXPECT_EQ(C<QLabel>("LabelUnidadDiametroTubos").text().toStdString(), otra);
    EXPECT_NE(Texto("TextBoxDiametros"), antes);
}

// ---- Checking and writing -----------------------------------------------------------------------

TEST_F(PanelPrueba, TextoNoNumericoSeRechazaEnRojoConElNumeroAnterior) {
    Panel().CargarPanel(TTipoPanel::Tubo, "T1");
    const std::string antes = Texto("TextBoxDiametros");
    const double modelo = Valor("TUBO", "DIAMETRO", "T1");
    Escribir("TextBoxDiametros", "abc");
    EXPECT_EQ(Textos().back(), "El valor de la celda debe ser numérico.");
    EXPECT_TRUE(Rojo("TextBoxDiametros"));
    // A refusal restores the number at once but keeps the red, so the user sees a valid number in
    // a marked box.
    EXPECT_EQ(Texto("TextBoxDiametros"), antes);
    EXPECT_EQ(Valor("TUBO", "DIAMETRO", "T1"), modelo);
    // Entering the box again is what clears the mark; nothing has to be typed.
    C("TextBoxDiametros").setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(Rojo("TextBoxDiametros"));
}

TEST_F(PanelPrueba, NegativosSoloDondeSeAdmitenYCeroEnRugosidad) {
    Panel().CargarPanel(TTipoPanel::Nodo, "N1");
    // The demand box refuses -1 and the model keeps 1, while the X box takes the same -1, because
    // a coordinate may be negative. Zero passes the check for positive numbers, as the roughness
    // shows.
    Escribir("TextBoxDemBase", "-1");
    EXPECT_EQ(Textos().back(), "El valor de la celda debe ser positivo.");
    EXPECT_EQ(Valor("NODO", "DEMANDA_BASE", "N1"), 1);
    Escribir("TextBoxXNodos", "-1");
    EXPECT_EQ(Valor("NODO", "X", "N1"), -1);
    EXPECT_FALSE(Rojo("TextBoxXNodos"));
    Panel().CargarPanel(TTipoPanel::Tubo, "T1");
    Escribir("TextBoxRugosidad", "0");
    EXPECT_EQ(Valor("TUBO", "RUGOSIDAD", "T1"), 0);
}

TEST_F(PanelPrueba, PosicionDeValvulaEntreCeroYLaLongitud) {
    Panel().CargarPanel(TTipoPanel::VRP, "WVRP");
    const std::string longitud = Texto("TextBoxLongitudVRP");
    // The range excludes 0 and includes the length. With a length of 100, a position of 0 is
    // refused and 30 comes back, 100 itself is accepted, and 101 is refused, leaving 100 in the
    // model.
    Escribir("TextBoxPosVRP", "0");
    EXPECT_EQ(Textos().back(), "El valor de la celda debe ser mayor a 0.");
    EXPECT_TRUE(Rojo("TextBoxPosVRP"));
    EXPECT_EQ(Texto("TextBoxPosVRP"), "30");
    Escribir("TextBoxPosVRP", longitud);
    EXPECT_EQ(FormatearReal(Valor("VRP", "POS_VALVULA", "WVRP")), longitud);
    // The list still ends with the message of the first refusal, so the last text alone would not
    // show that a new one arrived; the count does.
    const size_t mensajes = Textos().size();
    Escribir("TextBoxPosVRP", FormatearReal(LeerReal(longitud) + 1));
    ASSERT_EQ(Textos().size(), mensajes + 1);
    EXPECT_EQ(Textos().back(), "El valor de la celda debe ser menor a la longitud.");
    EXPECT_EQ(FormatearReal(Valor("VRP", "POS_VALVULA", "WVRP")), longitud);
}

// The model changed behind the panel: leaving an unchanged box writes the panel's number back for
// pipes, nothing for valves and pumps.
TEST_F(PanelPrueba, CajaSinCambiosEscribeEnTubosYNoEnValvulas) {
    Panel().CargarPanel(TTipoPanel::Tubo, "T1");
    // The box still shows the 0.3 loaded before, while the model now holds 0.5. Leaving it
    // untouched puts 0.3 back. Focus is moved by hand because Escribir would type.
    gui.UpDateTubo("T1", false, "E1", "N1", 0.5, 100, 0.0001, 0, 0, 0, "ABIERTO");
    C("TextBoxDiametros").setFocus(Qt::MouseFocusReason);
    Salir(C("TextBoxDiametros"));
    EXPECT_DOUBLE_EQ(Valor("TUBO", "DIAMETRO", "T1"), 0.3);

    for (const auto& [tipo, id, caja] : {std::tuple{TTipoPanel::Bomba, "B1", "TextBoxLongitudBomba"},
                                         std::tuple{TTipoPanel::VBP, "WVBP", "TextBoxLongitudVBP"}}) {
        Panel().CargarPanel(tipo, id);
        const TTipoElementoPanel& t = TipoPanel(tipo);
        TValoresElemento v = LeerValores(gui, t, id);
        // The new length goes in through the kind's own update, so it has to be acceptable: 77 is
        // above the valve's position of 30. The panel keeps showing the old length, and the model
        // must still hold 77 after the box is left.
        v.numeros["LONGITUD"] = 77;
        t.actualizar(gui, v);
        C(caja).setFocus(Qt::MouseFocusReason);
        Salir(C(caja));
        EXPECT_EQ(Valor(t.clave, "LONGITUD", id), 77) << id;
    }
}

TEST_F(PanelPrueba, DiametroVBPTecleadoSeEscribeUnaVezAlSalir) {
    Panel().CargarPanel(TTipoPanel::VBP, "WVBP");
    // The steps of Escribir are spelled out here so that the model can be read between the last
    // key and the loss of focus.
    QLineEdit& caja = C("TextBoxDiametroVBP");
    caja.setFocus(Qt::MouseFocusReason);
    caja.selectAll();
    QTest::keyClick(&caja, Qt::Key_Delete);
    QTest::keyClicks(&caja, "0.15");
    EXPECT_DOUBLE_EQ(Valor("VBP", "DIAMETRO", "WVBP"), LeerReal(FormatearReal(Valor("VBP", "DIAMETRO", "WVBP"))));
    // Read while the box still has the focus. If typing alone had stored the number, this would
    // already be 0.15 and the comparison after leaving would find no change.
    const double antes = Valor("VBP", "DIAMETRO", "WVBP");
    Salir(caja);
    EXPECT_NE(antes, Valor("VBP", "DIAMETRO", "WVBP"));
    EXPECT_EQ(FormatearReal(Valor("VBP", "DIAMETRO", "WVBP")), "0.15");
}

TEST_F(PanelPrueba, CombosReconectanYElPatronDelNodoNoCambia) {
    Panel().CargarPanel(TTipoPanel::Cheque, "V1");
    // V1 runs from N1 to N4. Choosing another end must move that end alone, so the start is
    // checked as well.
    Elegir("ComboBoxChequeNodo2", "N3");
    EXPECT_EQ(gui.GetNodoFinal("V1"), "N3");
    EXPECT_EQ(gui.GetNodoInicial("V1"), "N1");
    Panel().CargarPanel(TTipoPanel::Nodo, "N2");
    Escribir("TextBoxXNodos", "250");
    // An edited coordinate must not disturb the pattern, which stays at the constant one, id "0".
    EXPECT_EQ(gui.GetPatronNodo("N2"), "0");
    Panel().CargarPanel(TTipoPanel::Tanque, "K1");
    Elegir("ComboBoxTipoTanque", "ENTRADA");
    EXPECT_EQ(gui.GetTipoTanque("K1"), "ENTRADA");
}

TEST_F(PanelPrueba, EstadoAbiertoCerrado) {
    Panel().CargarPanel(TTipoPanel::VCC, "WVCC");
    auto radios = C<QGroupBox>("RadioGroupEstadoVCC").findChildren<QRadioButton*>();
    // Closing and then opening passes through both states, so the final ABIERTO cannot be a
    // leftover of the state the valve began with.
    QTest::mouseClick(radios[1], Qt::LeftButton);
    EXPECT_EQ(gui.GetEstadoTubo("WVCC"), "CERRADO");
    QTest::mouseClick(radios[0], Qt::LeftButton);
    EXPECT_EQ(gui.GetEstadoTubo("WVCC"), "ABIERTO");
}

// A refused write is reported by kind and every kind's panel shows the model again.
TEST_F(PanelPrueba, EscrituraRechazadaSeAvisaYRellena) {
    Panel().CargarPanel(TTipoPanel::Bomba, "B1");
    // The pump runs from E1 to N4, so choosing N4 as its start would join N4 to itself. The model
    // refuses, and the combo must go back to E1 instead of keeping the choice.
    Elegir("ComboBoxBombaNodo1", "N4");
    ASSERT_FALSE(Textos().empty());
    // rfind with position 0 tests for a prefix. Only the kind's lead-in is fixed here; the reason
    // that follows it is free to change.
    EXPECT_EQ(Textos().back().rfind("Error al editar la bomba: ", 0), 0u) << Textos().back();
    EXPECT_EQ(C<QComboBox>("ComboBoxBombaNodo1").currentText().toStdString(), "E1");

    Panel().CargarPanel(TTipoPanel::Cheque, "V1");
    Elegir("ComboBoxChequeNodo1", "N4");
    EXPECT_EQ(Textos().back().rfind("Error al editar la válvula: ", 0), 0u) << Textos().back();
    EXPECT_EQ(C<QComboBox>("ComboBoxChequeNodo1").currentText().toStdString(), "N1");

    Panel().CargarPanel(TTipoPanel::Tubo, "T1");
    const size_t errores = Errores().size();
    gui.UpDateTubo("T1", false, "E1", "N1", 0.5, 100, 0.0001, 0, 0, 0, "ABIERTO");
    C("TextBoxDiametros").setFocus(Qt::MouseFocusReason);
    Salir(C("TextBoxDiametros"));  // writes 0.3 back: accepted
    EXPECT_EQ(Errores().size(), errores);
}

// An unchanged box: pipes, junctions, reservoirs and tanks write the panel's number back and redraw;
// valves and pumps write nothing and leave the map as it is.
TEST_F(PanelPrueba, CajaSinCambiosEscribeYRedibujaSoloFueraDeValvulasYBombas) {
    // One flag serves two expectations, since a kind that writes an unchanged box also redraws the
    // map.
    struct Caso {
        TTipoPanel tipo;
        const char* id;
        const char* caja;
        bool escribe;
    };
    for (const Caso& c : {Caso{TTipoPanel::Tubo, "T1", "TextBoxKb", true},
                          Caso{TTipoPanel::Nodo, "N1", "TextBoxZNodos", true},
                          Caso{TTipoPanel::Embalse, "E1", "TextBoxLGH", true},
                          Caso{TTipoPanel::Tanque, "K1", "TextBoxZTanque", true},
                          Caso{TTipoPanel::Cheque, "V1", "TextBoxRugosidadCheque", false},
                          Caso{TTipoPanel::VRC, "WVRC", "TextBoxDiametroVRC", false},
                          Caso{TTipoPanel::Bomba, "B1", "TextBoxCoefsBomba", false}}) {
        SCOPED_TRACE(c.caja);
        const TTipoElementoPanel& t = TipoPanel(c.tipo);
        const char* variable = nullptr;
        // Looks up which variable the box edits in the kind's table. The box must be listed there,
        // or there would be no variable to change below.
        for (const TCajaPanel& caja : t.cajas)
            if (std::string(caja.caja) == c.caja) variable = caja.variable;
        Panel().CargarPanel(c.tipo, c.id);
        const std::string mostrado = Texto(c.caja);
        TValoresElemento v = LeerValores(gui, t, c.id);
        // Moves the model one unit away from the box. For N1 the box shows Z 10 and the model goes
        // to 11; leaving the box brings back 10. For a valve or pump the increased number has to
        // survive.
        v.numeros[variable] += 1;
        t.actualizar(gui, v);
        // Taken after the change made behind the panel, so that only leaving the box can make it
        // expire.
        const auto testigo = Testigo();
        C(c.caja).setFocus(Qt::MouseFocusReason);
        Salir(C(c.caja));
        // Compared as formatted text, because the box holds only the digits the format shows.
        EXPECT_EQ(FormatearReal(Valor(t.clave, variable, c.id)),
                  c.escribe ? mostrado : FormatearReal(v.numeros[variable]));
        EXPECT_EQ(testigo.expired(), c.escribe);
    }
    EXPECT_TRUE(Textos().empty());
}

// A write the model refuses: the kind's message, nothing written, the group box refilled from the
// model, and the map redrawn except for tanks, the check valve's Z box, ends and state.
TEST_F(PanelPrueba, EscrituraRechazadaPorTipoConRellenoYRedibujo) {
    // Each case spoils the model, loads the panel and makes a single edit. The edit may be valid
    // in itself, since an update is refused for any wrong value of the element, not just for the
    // one edited.
    struct Caso {
        const char* nombre;
        TTipoPanel tipo;
        const char* id;
        std::function<void()> estropear;  // leaves the model with values its update refuses
        std::function<void()> editar;
        const char* mensaje;
        bool redibuja;
    };
    // A valve shorter than its position.
    const auto posicionFuera = [](const char* ID) { return [ID] { FijarDetras("TUBO", ID, "LONGITUD", 10); }; };
    // A minimum level of 1000 leaves the tank's levels out of order, so even moving X to 310 or
    // choosing another type is refused.
    const auto nivelesCruzados = [] { FijarDetras("TANQUE", "K1", "NIVEL_MIN", 1000); };
    // For cases that need no further damage: the pump's edit is wrong by itself, and V1 is already
    // spoiled before the loop.
    const auto nada = [] {};
    const Caso casos[] = {
        {"tanque X", TTipoPanel::Tanque, "K1", nivelesCruzados,
         [this] { Escribir("TextBoxXTanque", "310"); }, "Error al editar el tanque: ", false},
        {"tanque tipo", TTipoPanel::Tanque, "K1", nivelesCruzados,
         [this] { Elegir("ComboBoxTipoTanque", "SALIDA"); }, "Error al editar el tanque: ", false},
        {"VPG estado", TTipoPanel::VPG, "WVPG", posicionFuera("WVPG"),
         [this] { QTest::mouseClick(&Radio("RadioGroupEstadoVPG", 1), Qt::LeftButton); },
         "Error al editar la válvula: ", true},
        {"VRP Z", TTipoPanel::VRP, "WVRP", posicionFuera("WVRP"),
         [this] { Escribir("TextBoxZVRP", "3"); }, "Error al editar la válvula: ", true},
        {"cheque diámetro", TTipoPanel::Cheque, "V1", posicionFuera("V1"),
         [this] { Escribir("TextBoxDiametroCheque", "0.25"); }, "Error al editar la válvula: ", true},
        {"cheque Z", TTipoPanel::Cheque, "V1", nada, [this] { Escribir("TextBoxZCheque", "3"); },
         "Error al editar la válvula: ", false},
        {"cheque estado", TTipoPanel::Cheque, "V1", nada,
         [this] { QTest::mouseClick(&Radio("RadioGroupEstado", 1), Qt::LeftButton); }, "Error al editar la válvula: ",
         false},
        {"bomba nodo", TTipoPanel::Bomba, "B1", nada, [this] { Elegir("ComboBoxBombaNodo1", "N4"); },
         "Error al editar la bomba: ", true},
    };
    // The order matters. The update stores position 30 while the length is a valid 100, and only
    // then is the length cut to 10 behind it. The other way round, the update would put 100 back
    // and the check valve's edits would be accepted.
    gui.UpdateValvulaCompleta("V1", false, "N1", "N4", 0.2, 100, 0.0001, 0, 30, 2, "ABIERTO");
    posicionFuera("V1")();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.estropear();
        // Loading comes after the damage, so the panel starts out equal to the spoiled model and
        // any difference found later comes from the edit.
        Panel().CargarPanel(c.tipo, c.id);
        const TTipoElementoPanel& t = TipoPanel(c.tipo);
        const TValoresElemento antes = LeerValores(gui, t, c.id);
        const auto testigo = Testigo();
        const size_t mensajes = Textos().size();
        c.editar();
        ASSERT_EQ(Textos().size(), mensajes + 1);
        EXPECT_EQ(Textos().back().rfind(c.mensaje, 0), 0u) << Textos().back();
        const TValoresElemento despues = LeerValores(gui, t, c.id);
        EXPECT_EQ(despues.numeros, antes.numeros);
        // The texts are joined to compare ends, state and tank type in one step; the numbers are
        // compared separately above.
        EXPECT_EQ(despues.inicio + despues.fin + despues.estado + despues.tipoTanque,
                  antes.inicio + antes.fin + antes.estado + antes.tipoTanque);
        // Captured before the panel is loaded again. If the refused edit had left its own text in
        // a box, this copy would differ from the one taken after the reload.
        const std::vector<std::string> mostrado = Mostrado(c.tipo);
        Panel().CargarPanel(c.tipo, c.id);
        EXPECT_EQ(mostrado, Mostrado(c.tipo));
        EXPECT_EQ(testigo.expired(), c.redibuja);
    }
    // A refusal reaches the user as a message in Textos() and leaves nothing in Errores().
    EXPECT_TRUE(Errores().empty());
}

// The pattern combos: the junction's writes without a redraw, the tank's redraws.
TEST_F(PanelPrueba, CombosDePatronEscribenElIdDelNombreElegido) {
    gui.AddPatron("Diario");
    const std::string id = gui.GetIDPatron("Diario");
    // The tank starts on pattern "0", so choosing "Diario" is a real change; its current levels
    // and base flow are passed back as they are.
    gui.UpdateTanque("K1", "SALIDA", 300, 0, 40, 0, Valor("TANQUE", "NIVEL_MAX", "K1"), Valor("TANQUE", "NIVEL_MIN", "K1"),
                     Valor("TANQUE", "NIVEL_INI", "K1"), Valor("TANQUE", "CAUDAL_BASE", "K1"), "0");
    struct Caso {
        TTipoPanel tipo;
        const char* elemento;
        const char* combo;
        // The reader differs by kind, so each case carries a pointer to it and std::invoke calls
        // it on gui.
        std::string (TControlGUI::*patron)(const std::string&);
        bool redibuja;
    };
    for (const Caso& c : {Caso{TTipoPanel::Nodo, "N1", "ComboBoxNodoPatron", &TControlGUI::GetPatronNodo, false},
                          Caso{TTipoPanel::Tanque, "K1", "ComboBoxPatronTanque", &TControlGUI::GetPatronTanque, true}}) {
        SCOPED_TRACE(c.combo);
        Panel().CargarPanel(c.tipo, c.elemento);
        const TValoresElemento antes = LeerValores(gui, TipoPanel(c.tipo), c.elemento);
        const auto testigo = Testigo();
        Elegir(c.combo, "Diario");
        EXPECT_EQ(std::invoke(c.patron, gui, c.elemento), id);
        // Choosing a pattern must leave every number of the element as it was.
        EXPECT_EQ(LeerValores(gui, TipoPanel(c.tipo), c.elemento).numeros, antes.numeros);
        EXPECT_EQ(testigo.expired(), c.redibuja);
    }
    EXPECT_TRUE(Textos().empty());
}

// The one check of every panel box and of the whole-number boxes of the 3D surface.
TEST_F(PanelPrueba, ComprobacionDeCajasPorClase) {
    using T = TPanelPropiedades;
    struct Caso {
        T::TTipoValidacion tipo;
        const char* texto;
        const char* mostrado;  // the box afterwards
        const char* mensaje;   // null: accepted
    };
    // Accepted text is rewritten in the standard form: spaces, a plus sign and leading zeros go,
    // so " -2.50 " becomes -2.5 and "007" becomes 7. A comma is no decimal mark. A whole-number
    // box refuses "1e3" although its value is whole, and 99999999999 because it exceeds a 32-bit
    // integer.
    const Caso casos[] = {
        {T::tvReal, " -2.50 ", "-2.5", nullptr},
        {T::tvReal, "1e-6", "1E-6", nullptr},
        {T::tvReal, "1,5", "7.5", "El valor de la celda debe ser numérico."},
        {T::tvReal, "", "7.5", "El valor de la celda debe ser numérico."},
        {T::tvRealPositivo, "0", "0", nullptr},
        {T::tvRealPositivo, "+3", "3", nullptr},
        {T::tvRealPositivo, "-0.1", "7.5", "El valor de la celda debe ser positivo."},
        {T::tvRealPositivo, "abc", "7.5", "El valor de la celda debe ser numérico."},
        {T::tvEnteroPositivo, "007", "7", nullptr},
        {T::tvEnteroPositivo, " 12 ", "12", nullptr},
        {T::tvEnteroPositivo, "0", "0", nullptr},
        {T::tvEnteroPositivo, "2.5", "9", "El valor de la celda debe ser numérico."},
        {T::tvEnteroPositivo, "1e3", "9", "El valor de la celda debe ser numérico."},
        {T::tvEnteroPositivo, "99999999999", "9", "El valor de la celda debe ser numérico."},
        {T::tvEnteroPositivo, "-4", "9", "El valor de la celda debe ser positivo."},
    };
    // A free-standing box with no connection to the panel, so only the direct call below checks
    // it.
    QLineEdit caja;
    // Refused text is replaced by the first of these in real boxes and by the second in
    // whole-number boxes. They differ so that the table shows which one was used.
    Panel().ValorAnterior = 7.5;
    Panel().ValorEnteroAnterior = 9;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        caja.setText(c.texto);
        const size_t mensajes = Textos().size();
        EXPECT_EQ(Panel().ValidarValorPanel(&caja, c.tipo), c.mensaje == nullptr);
        EXPECT_EQ(caja.text().toStdString(), c.mostrado);
        // The same box serves every row without gaining focus, so an accepted row after a refused
        // one, such as "0" after the empty text, also proves that acceptance removes the red.
        EXPECT_EQ(caja.palette().color(QPalette::Base) == QColor(Qt::red), c.mensaje != nullptr);
        ASSERT_EQ(Textos().size(), mensajes + (c.mensaje ? 1 : 0));
        if (c.mensaje) {
            EXPECT_EQ(Textos().back(), c.mensaje);
        }
    }
    // The label's text is a valid number, yet the check fails because the control is not an edit
    // box.
    QLabel etiqueta("1");
    EXPECT_FALSE(Panel().ValidarValorPanel(&etiqueta, T::tvReal));
}

// ---- Every box writes its own variable only ------------------------------------------------------

TEST_F(PanelPrueba, CadaCajaEscribeSuVariableYNadaMas) {
    for (const CasoTipo& c : kTipos) {
        const TTipoElementoPanel& t = TipoPanel(c.tipo);
        for (const TCajaPanel& caja : t.cajas) {
            // Reloaded for each box, since the previous round has changed the element and the next
            // number is built on what is shown now.
            Panel().CargarPanel(c.tipo, c.id);
            const TValoresElemento antes = LeerValores(gui, t, c.id);
            // Half a unit more than shown is always a change and stays positive for positive
            // numbers.
            double nuevo = LeerReal(Texto(caja.caja)) + 0.5;
            // A position box names its length box and gets half that length, which always lies
            // inside the allowed range: a length of 100 gives 50.
            if (caja.longitud) nuevo = LeerReal(Texto(caja.longitud)) / 2;
            Escribir(caja.caja, FormatearReal(nuevo));
            SCOPED_TRACE(std::string(c.id) + " " + caja.caja);
            EXPECT_FALSE(Rojo(caja.caja));
            // The tank's tracer box reads the source's tracer it writes, not its TRAZADOR (a result).
            EXPECT_NEAR(caja.leer ? std::invoke(caja.leer, gui, c.id) : Valor(t.clave, caja.variable, c.id), nuevo, 1e-9);
            TValoresElemento despues = LeerValores(gui, t, c.id);
            EXPECT_EQ(despues.inicio, antes.inicio);
            EXPECT_EQ(despues.fin, antes.fin);
            EXPECT_EQ(despues.estado, antes.estado);
            EXPECT_EQ(despues.patron, antes.patron);
            EXPECT_EQ(despues.tipoTanque, antes.tipoTanque);
            EXPECT_EQ(despues.curva, antes.curva);
            // Every other number has to come through the write unchanged. The tolerance absorbs
            // rounding in the conversion, and at() throws if a variable has vanished.
            for (const auto& [variable, valor] : antes.numeros)
                if (variable != caja.variable) {
                    EXPECT_NEAR(despues.numeros.at(variable), valor, 1e-9) << variable;
                }
        }
    }
}

// Each button opens its dialog modally for the element shown; the tank buttons write no log line.
TEST_F(PanelPrueba, BotonesAbrenSusDialogos) {
    struct Caso {
        TTipoPanel tipo;
        const char* id;
        const char* boton;
        const char* clase;
        bool registra;
    };
    for (const Caso& c : {Caso{TTipoPanel::Tubo, "T1", "BtnEditarNodosEstadoTubos", "TDialogoModifTubos", true},
                          Caso{TTipoPanel::VRC, "WVRC", "BtnVRC", "TDialogoVRC", true},
                          Caso{TTipoPanel::VPG, "WVPG", "BtnVPG", "TDialogoVPG", true},
                          Caso{TTipoPanel::Bomba, "B1", "BtnAdicionalesBomba", "TDialogoBomba", true},
                          Caso{TTipoPanel::Tanque, "K1", "BtnNivelesCaudalTanque", "TDialogoEdicionTanques", false},
                          Caso{TTipoPanel::Tanque, "K1", "BtnGeometriaTanque", "TFormEditarGeometria", false}}) {
        Panel().CargarPanel(c.tipo, c.id);
        // The record of shown windows grows through the loop, so each click is judged by the
        // increase of one.
        const size_t mostradas = ventanas.Mostradas().size();
        C<QPushButton>(c.boton).click();
        ASSERT_EQ(ventanas.Mostradas().size(), mostradas + 1) << c.boton;
        EXPECT_TRUE(ventanas.Mostradas().back().modal);
        // The class name comes from Qt's run-time type data, so the dialog is recognised without
        // including its header.
        EXPECT_STREQ(ventanas.Mostradas().back().ventana->metaObject()->className(), c.clase);
        // The log is searched whole. That works because each case has a different button name, so
        // an earlier case's line cannot match a later one.
        EXPECT_EQ(LeerLog().find(c.boton) != std::string::npos, c.registra) << c.boton;
    }
    EXPECT_TRUE(Errores().empty()) << Errores().front();
}

TEST_F(PanelPrueba, PantallasDeCadaTipo) {
    gui.AjustarEjes();
    ventana->Redibujar();
    for (const CasoTipo& c : kTipos) {
        // Five of the kinds do not open a hidden panel themselves, so it is opened here before the
        // picture is taken.
        if (C<QWidget>("PanelHerramientas").isHidden()) ventana->MostrarHerramientas();
        Panel().MostrarPanel(c.tipo, c.id);
        Pantalla(std::string("Panel") + TipoPanel(c.tipo).grupo);
    }
}

}  // namespace

namespace {

// E1 -T1- N1 -T2- N2 -T3- N3 -T4- tank K1 -T5- N4, computed: E1 feeds N1 to N3 and fills K1, which
// feeds N4.
class TrazadorPrueba : public PanelPrueba {
protected:
    TrazadorPrueba() {
        // The base fixture has already built its own network; it is discarded first because E1, N1
        // and the other names are used again.
        gui.NuevaRed();
        Cadena(3, 10);
        gui.AddTanque("K1", "COMPENSACION", 400, 0, 40, false);
        gui.AddNodo("N4", false, 500, 0, 10, 0.001);
        gui.AddTubo("T4", "N3", "K1", 0.3, 100, 0.0001, 0, false);
        gui.AddTubo("T5", "K1", "N4", 0.3, 100, 0.0001, 0, false);
        // Comes last because the tracer follows the direction of flow, which exists only after the
        // computation. The demand at N4 is what draws water out of the tank through T5.
        gui.CalcularHidraulica();
    }
};

// A tracer typed in a box reads back when the element is shown again.
TEST_F(TrazadorPrueba, ElTrazadorEscritoSeVuelveALeer) {
    // Object names are matched case by case, so the tank's box needs its lower-case first letter.
    const std::tuple<TTipoPanel, const char*, const char*> casos[] = {
        {TTipoPanel::Nodo, "N2", "TextBoxTrazador"},
        {TTipoPanel::Embalse, "E1", "TextBoxTrazadorEmbalse"},
        {TTipoPanel::Tanque, "K1", "textBoxTrazadorTanque"},
    };
    for (const auto& [tipo, id, caja] : casos) {
        SCOPED_TRACE(caja);
        Panel().MostrarPanel(tipo, id);
        Escribir(caja, "35");
        // Showing the element again refills the box from the model; without it the test would just
        // read back the typed 35.
        Panel().MostrarPanel(tipo, id);
        EXPECT_EQ(Texto(caja), "35");
    }
    EXPECT_TRUE(Errores().empty());
}

// The tracer buttons run from the element shown, whose tracer box gives the seed's value; each logs
// its name and redraws the map with the tracer as the labels.
TEST_F(TrazadorPrueba, BotonesDeTrazadorYRuta) {
    using TValores = std::vector<std::tuple<const char*, const char*, double>>;
    // trazador lists the value expected at chosen nodes after the run, and propiedad reads which
    // property labels the kind concerned.
    struct Caso {
        TTipoPanel tipo;
        const char* id;
        const char* caja;  // typed 100 first
        const char* boton;
        std::string (TControlGUI::*propiedad)();
        TValores trazador;
    };
    // Downstream nodes get 100 and the others 0: from N2 it reaches N3 and, through the tank, N4,
    // but not N1 or E1. The inverse run from N2 goes up to E1 and leaves N3 at 0. N3 drops from
    // 100 to 0 between the reservoir and tank cases, so each run also clears the one before.
    const Caso casos[] = {
        {TTipoPanel::Nodo, "N2", "TextBoxTrazador", "BtnNodoTrazador", &TControlGUI::GetNodoProp,
         {{"EMBALSE", "E1", 0}, {"NODO", "N1", 0}, {"NODO", "N2", 100}, {"NODO", "N3", 100}, {"NODO", "N4", 100}}},
        {TTipoPanel::Embalse, "E1", "TextBoxTrazadorEmbalse", "BtnTrazadorEmbalse", &TControlGUI::GetEmbalseProp,
         {{"EMBALSE", "E1", 100}, {"NODO", "N1", 100}, {"NODO", "N3", 100}}},
        {TTipoPanel::Tanque, "K1", "textBoxTrazadorTanque", "BtnTrazadorTanque", &TControlGUI::GetTanqueProp,
         {{"NODO", "N3", 0}, {"NODO", "N4", 100}}},
        {TTipoPanel::Nodo, "N2", "TextBoxTrazador", "BtnTrazadorInverso", &TControlGUI::GetEmbalseProp,
         {{"EMBALSE", "E1", 100}, {"NODO", "N1", 100}, {"NODO", "N2", 100}, {"NODO", "N3", 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        Panel().MostrarPanel(c.tipo, c.id);
        Escribir(c.caja, "100");
        // Taken after typing, because writing the tracer box may redraw the map by itself; only
        // the button is judged.
        const auto testigo = Testigo();
        C<QPushButton>(c.boton).click();
        for (const auto& [clave, id, valor] : c.trazador) EXPECT_DOUBLE_EQ(Valor(clave, "TRAZADOR", id), valor) << id;
        EXPECT_EQ(std::invoke(c.propiedad, gui), "TRAZADOR");
        EXPECT_EQ(gui.GetNodoProp(), "TRAZADOR");
        EXPECT_FALSE(gui.GetMostrarIdNodos());
        EXPECT_TRUE(testigo.expired());
        // The colon before and the line break after pin the whole name, so a longer name
        // containing this one would not match.
        EXPECT_NE(LeerLog().find(std::string(": ") + c.boton + "\r\n"), std::string::npos);
    }
    // After a run the panel shows the model again.
    Panel().MostrarPanel(TTipoPanel::Nodo, "N1");
    TValoresElemento n1 = LeerValores(gui, TipoPanel(TTipoPanel::Nodo), "N1");
    // The model gets 40 while the box still shows N1's former tracer. click() moves no focus, so
    // that old text is not written back: the run starts from 40, N3 receives it downstream, and
    // the box is refilled with it.
    n1.numeros["TRAZADOR"] = 40;
    TipoPanel(TTipoPanel::Nodo).actualizar(gui, n1);
    C<QPushButton>("BtnNodoTrazador").click();
    EXPECT_EQ(Texto("TextBoxTrazador"), "40");
    EXPECT_DOUBLE_EQ(Valor("NODO", "TRAZADOR", "N3"), 40);

    Panel().MostrarPanel(TTipoPanel::Nodo, "N3");
    const auto testigo = Testigo();
    C<QPushButton>("BtnNodoRuta").click();
    // The route climbs from N3 against the flow to the reservoir and is listed from the source
    // down; the 4 counts both ends.
    EXPECT_EQ(Textos().back(), "Num = 4\n\nE1\nN1\nN2\nN3");
    EXPECT_TRUE(testigo.expired());
    EXPECT_NE(LeerLog().find(": BtnNodoRuta\r\n"), std::string::npos);
    EXPECT_TRUE(Errores().empty());
}

}  // namespace
