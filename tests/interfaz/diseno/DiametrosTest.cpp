/*
 * Tests two editors for sets of pipe diameters: a form that adds a set, and a frame that shows
 * saved sets or takes a new one. In both, a spin box gives the number of diameters and sizes a
 * one-column grid under a heading row. Pressing "BtnAgregar" checks the name, the count and the
 * cells, then stores the set in the controller and makes it the one in use. The form refills a
 * list handed to it by its caller, while the frame has its own list and switches between viewing
 * and entry.
 */
#include <QRadioButton>
#include <QSpinBox>

#include "PruebaDiseno.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/diseno/FormDiametros.h"
#include "interfaz/diseno/FrameDiametros.h"

namespace {

class Diametros : public PruebaDiseno {
protected:
    static TStringGrid& Grid(const QWidget& V) { return Control<TStringGrid>(V, "StringGridDiametros"); }
    static QSpinBox& Cuenta(const QWidget& V) { return Control<QSpinBox>(V, "SpinEditNumDiametros"); }
    // Empties the editor inside the spin box, as a user does before typing a new count. setValue
    // cannot produce this state, since it writes a number.
    static void VaciarCuenta(const QWidget& V) { Cuenta(V).findChild<QLineEdit*>()->clear(); }
    static void Llenar(const QWidget& V, const std::vector<std::string>& Celdas) {
        // The count goes first because it sizes the grid, and in the frame a change of count also
        // empties it, so cells written earlier would be lost. Cell i goes to row i + 1, below the
        // heading.
        Cuenta(V).setValue(static_cast<int>(Celdas.size()));
        for (std::size_t i = 0; i < Celdas.size(); ++i) Grid(V).SetCelda(0, static_cast<int>(i) + 1, Celdas[i]);
    }
    // The heading is part of the result, so an empty grid gives one entry.
    static std::vector<std::string> Columna(const TStringGrid& G) {
        std::vector<std::string> celdas;
        for (int f = 0; f < G.RowCount(); ++f) celdas.push_back(G.Celda(0, f));
        return celdas;
    }
};

class FormDiametros : public Diametros {
protected:
    // Declared before the form, and so destroyed after it, because the form refills this list when
    // a set is added.
    QListWidget lista;
    TFormDiametros forma{mensajes, nullptr};

    FormDiametros() {
        // A marker entry: while it is still there, the form has not refilled the list.
        lista.addItem("viejo");
        forma.Inicializar(lista);
        forma.show();
    }
};

TEST_F(FormDiametros, StartsEmptyInMillimetres) {
    EXPECT_EQ(Texto(forma, "EditNombreConjunto"), "");
    EXPECT_EQ(Cuenta(forma).value(), 0);
    EXPECT_EQ(Columna(Grid(forma)), std::vector<std::string>{"Diámetros"});
    EXPECT_EQ(Control<QComboBox>(forma, "ComboBoxUnidadesDiametros").currentText().toStdString(), "Milimetros");
    EXPECT_TRUE(mensajes.Textos().empty()) << "writing 0 into the count shows nothing";
    Cuenta(forma).setValue(3);
    EXPECT_EQ(Grid(forma).RowCount(), 4);
    GuardarPantalla(forma, "FormDiametros");
    // A count being typed is read again by "Agregar".
    Escribir(forma, "EditNombreConjunto", "Mio");
    VaciarCuenta(forma);
    Pulsar(forma, "BtnAgregar");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El número de tubos debe ser entero"});
}

TEST_F(FormDiametros, AddRefusesBadEntriesAndKeepsTheFormOpen) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> celdas;
        const char* mensaje;
    };
    // The cases cover the name, the count and then the cells. The number in a cell message leaves
    // out the heading, so {"100", "200", "0"} reports cell 3. Zero is refused just like a negative
    // value, and text that is no number has its own message.
    const Caso casos[] = {
        {"", {"100"}, "Debe establecer un nombre para el conjunto"},
        {"Mio", {}, "El número de tubos debe ser mayor a 0"},
        {"Mio", {"100", "x"}, "El valor de la celda 2 debe ser numérico"},
        {"Mio", {"100", "200", "0"}, "El valor de la celda 3 debe ser mayor a 0"},
        {"Mio", {"-5"}, "El valor de la celda 1 debe ser mayor a 0"},
    };
    for (const Caso& c : casos) {
        forma.Inicializar(lista);
        Escribir(forma, "EditNombreConjunto", c.nombre);
        Llenar(forma, c.celdas);
        mensajes.Limpiar();
        Pulsar(forma, "BtnAgregar");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{c.mensaje});
        EXPECT_TRUE(forma.isVisible());
    }
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(lista), std::vector<std::string>{"viejo"});
    // Four sets exist before any is added, so none of the refused entries was stored.
    EXPECT_EQ(gui.GetConjuntosDiametros().size(), 4u);
}

TEST_F(FormDiametros, AddedSetIsStoredInRowOrderAndBecomesTheSetInUse) {
    Escribir(forma, "EditNombreConjunto", "Mio");
    Control<QComboBox>(forma, "ComboBoxUnidadesDiametros").setCurrentText("Pulgadas");
    // Deliberately unsorted: the set must come back as 8, 4, 6 and not in order of size.
    Llenar(forma, {"8", "4", "6"});
    Pulsar(forma, "BtnAgregar");
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_FALSE(forma.isVisible());
    std::vector<double> diametros;
    gui.GetDiametrosConjunto("Mio", diametros);
    EXPECT_EQ(diametros, (std::vector<double>{8, 4, 6}));
    EXPECT_EQ(gui.GetUnidadConjunto("Mio"), "Pulgadas");
    EXPECT_EQ(gui.GetConjuntoDiametrosActual(), "Mio");
    std::vector<std::string> esperadas = gui.GetConjuntosDiametros();
    // The list is rebuilt from the controller's sets plus this closing entry, so the marker
    // "viejo" is gone.
    esperadas.push_back("Agregar Nueva Lista...");
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(lista), esperadas);

    // An existing name adds nothing and becomes the set in use.
    forma.Inicializar(lista);
    Escribir(forma, "EditNombreConjunto", "Benchmarck Hanoi");
    Llenar(forma, {"5"});
    Pulsar(forma, "BtnAgregar");
    // The vector still holds 8, 4, 6 from above, so this also relies on the call replacing its
    // contents and not appending to them.
    gui.GetDiametrosConjunto("Benchmarck Hanoi", diametros);
    EXPECT_EQ(diametros, (std::vector<double>{12, 16, 20, 24, 30, 40}));
    EXPECT_EQ(gui.GetConjuntoDiametrosActual(), "Benchmarck Hanoi");
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(lista).size(), esperadas.size());
}

class FrameDiametros : public Diametros {
protected:
    TFrameDiametros frame{mensajes, nullptr};

    FrameDiametros() {
        // Chosen before Inicializar, which marks the set in use in the frame's list and loads its
        // diameters.
        gui.SetConjuntoDiametros("Benchmarck Balerma");
        frame.Inicializar();
        frame.show();
    }
    QListWidget& Guardados() { return Control<QListWidget>(frame, "ListBoxDiametrosGuardados"); }
    // Checks all the controls that change with the mode. With Entrada true the units, the count
    // and the grid can be edited and the saved list is disabled; with false it is the reverse.
    void Modo(bool Entrada) {
        EXPECT_EQ(Control<QComboBox>(frame, "ComboBoxUnidadesDiametros").isEnabled(), Entrada);
        EXPECT_EQ(Cuenta(frame).isReadOnly(), !Entrada);
        EXPECT_EQ(Guardados().isEnabled(), !Entrada);
        EXPECT_EQ(Grid(frame).editTriggers() == QAbstractItemView::NoEditTriggers, !Entrada);
    }
};

TEST_F(FrameDiametros, ShowsTheSetInUseAndSavedSetsWithoutChoosingThem) {
    EXPECT_TRUE(Control<QRadioButton>(frame, "RadioButtonCargarDiametros").isChecked());
    EXPECT_EQ(TUtilidadesInterfaz::GetSeleccionados(Guardados()), std::vector<std::string>{"Benchmarck Balerma"});
    EXPECT_EQ(Cuenta(frame).value(), 10);
    // Ten diameters and the heading. Row 2 is therefore the second diameter of the set.
    EXPECT_EQ(Grid(frame).RowCount(), 11);
    EXPECT_EQ(Grid(frame).Celda(0, 0), "Diámetros");
    EXPECT_EQ(Grid(frame).Celda(0, 2), "126.6");
    Modo(false);
    GuardarPantalla(frame, "FrameDiametros");

    ClickEnLista(Guardados(), "Benchmarck Hanoi");
    EXPECT_EQ(Columna(Grid(frame)), (std::vector<std::string>{"Diámetros", "12", "16", "20", "24", "30", "40"}));
    EXPECT_EQ(Control<QComboBox>(frame, "ComboBoxUnidadesDiametros").currentText().toStdString(), "Pulgadas");
    EXPECT_EQ(gui.GetConjuntoDiametrosActual(), "Benchmarck Balerma") << "showing a set does not choose it";

    // A saved set without diameters cannot be shown; the grid stays.
    gui.AddConjuntoDiametros("Vacio", "Milimetros", {});
    // Called again so that the set just added appears in the list.
    frame.Inicializar();
    // Puts known diameters in the grid first, so that the failed attempt to show the empty set can
    // be seen to leave them there.
    ClickEnLista(Guardados(), "Benchmarck Hanoi");
    ClickEnLista(Guardados(), "Vacio");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El número de tubos debe ser mayor a 0"});
    EXPECT_EQ(Columna(Grid(frame)), (std::vector<std::string>{"Diámetros", "12", "16", "20", "24", "30", "40"}));
}

TEST_F(FrameDiametros, EntryModeSizesAndEmptiesTheGridOnEachCountChange) {
    // The click is aimed near the button's left edge. A radio button reacts only over its mark and
    // text, and the default click at the centre can miss them when the widget is wide.
    QTest::mouseClick(&Control<QRadioButton>(frame, "RadioButtonDiamUsuario"), Qt::LeftButton, {}, QPoint(6, 6));
    Modo(true);
    // The count is still 10 from the set that was on show, so the grid keeps 11 rows but loses
    // their contents.
    EXPECT_EQ(Grid(frame).RowCount(), 11) << "sized from the count";
    EXPECT_EQ(Grid(frame).Celda(0, 1), "") << "emptied";
    Llenar(frame, {"100", "200"});
    // Going from 2 to 3 discards the 100 and 200 just entered as well as adding a row.
    Cuenta(frame).setValue(3);
    EXPECT_EQ(Columna(Grid(frame)), (std::vector<std::string>{"Diámetros", "", "", ""}));
    Cuenta(frame).setValue(0);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El número de tubos debe ser mayor a 0"});
    QTest::mouseClick(&Control<QRadioButton>(frame, "RadioButtonCargarDiametros"), Qt::LeftButton, {}, QPoint(6, 6));
    Modo(false);
    // Back in viewing mode the set in use is loaded again, although the count had been taken down
    // to 0: row 10 holds the last of its ten diameters.
    EXPECT_EQ(Grid(frame).Celda(0, 10), "581.8");
}

TEST_F(FrameDiametros, AddChecksTheEntriesAndChoosesTheSet) {
    QTest::mouseClick(&Control<QRadioButton>(frame, "RadioButtonDiamUsuario"), Qt::LeftButton, {}, QPoint(6, 6));
    struct Caso {
        const char* nombre;
        std::vector<std::string> celdas;
        bool vaciarCuenta;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"", {"100"}, false, "Debe establecer un nombre para el conjunto"},
        {"Mio", {"100"}, true, "El número de diámetros debe ser un entero"},
        {"Mio", {"100", "abc"}, false, "El valor de la celda 2 debe ser numérico"},
        {"Mio", {"0"}, false, "El valor de la celda 1 debe ser mayor a 0"},
    };
    for (const Caso& c : casos) {
        Escribir(frame, "EditNombreConjunto", c.nombre);
        Llenar(frame, c.celdas);
        // Must follow Llenar, which writes a number into the count and would undo the emptying.
        if (c.vaciarCuenta) VaciarCuenta(frame);
        mensajes.Limpiar();
        Pulsar(frame, "BtnAgregar");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{c.mensaje});
    }
    // Still the four initial sets, so no refused entry was stored under "Mio".
    EXPECT_EQ(gui.GetConjuntosDiametros().size(), 4u);

    Escribir(frame, "EditNombreConjunto", "Mio");
    Llenar(frame, {"300", "100"});
    Pulsar(frame, "BtnAgregar");
    std::vector<double> diametros;
    gui.GetDiametrosConjunto("Mio", diametros);
    EXPECT_EQ(diametros, (std::vector<double>{300, 100}));
    EXPECT_EQ(gui.GetConjuntoDiametrosActual(), "Mio");
    // The frame also moves the mark in its own list to the new set, so the list and the controller
    // agree.
    EXPECT_EQ(TUtilidadesInterfaz::GetSeleccionados(Guardados()), std::vector<std::string>{"Mio"});

    Escribir(frame, "EditNombreConjunto", "Benchmarck Taichung");
    // The typed diameter is dropped because the name is taken: the set keeps its own 13 diameters
    // and only becomes the one in use.
    Llenar(frame, {"1"});
    Pulsar(frame, "BtnAgregar");
    EXPECT_EQ(gui.GetConjuntoDiametrosActual(), "Benchmarck Taichung");
    EXPECT_EQ(TUtilidadesInterfaz::GetSeleccionados(Guardados()), std::vector<std::string>{"Benchmarck Taichung"});
    gui.GetDiametrosConjunto("Benchmarck Taichung", diametros);
    EXPECT_EQ(diametros.size(), 13u) << "an existing set is not added again";
}

}  // namespace
