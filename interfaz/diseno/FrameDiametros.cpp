/*
 * Shows the saved diameter sets and takes in new ones through one shared grid. The radio buttons
 * switch between typing a set and viewing a saved one: RadioButtonClick empties the grid, has it
 * sized or filled, and ModoEntrada then locks or unlocks the controls. The count box drives the
 * number of grid rows in both modes. BtnAgregarClick reads the grid back, stores the set through
 * TControlGUI and refills the saved list. Inicializar must run first, because it loads the units
 * and the sets.
 */
#include "interfaz/diseno/FrameDiametros.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/diseno/EntradaDiametros.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

TFrameDiametros::TFrameDiametros(IServicioMensajes& Mensajes, QWidget* Padre)
    : QFrame(Padre),
      mensajes_(Mensajes),
      RadioButtonDiamUsuario(new QRadioButton("Especificar diámetros", this)),
      RadioButtonCargarDiametros(new QRadioButton("Diámetros guardados", this)),
      SpinEditNumDiametros(new QSpinBox(this)),
      ComboBoxUnidadesDiametros(new QComboBox(this)),
      EditNombreConjunto(new QLineEdit(this)),
      BtnAgregar(new QPushButton("Agregar", this)),
      ListBoxDiametrosGuardados(new QListWidget(this)),
      StringGridDiametros(new TStringGrid(this)) {
    setObjectName("FrameDiametros");
    RadioButtonDiamUsuario->setObjectName("RadioButtonDiamUsuario");
    RadioButtonCargarDiametros->setObjectName("RadioButtonCargarDiametros");
    SpinEditNumDiametros->setObjectName("SpinEditNumDiametros");
    // Zero can be entered here, but BtnAgregarClick refuses it.
    SpinEditNumDiametros->setRange(0, 100);
    ComboBoxUnidadesDiametros->setObjectName("ComboBoxUnidadesDiametros");
    EditNombreConjunto->setObjectName("EditNombreConjunto");
    BtnAgregar->setObjectName("BtnAgregar");
    ListBoxDiametrosGuardados->setObjectName("ListBoxDiametrosGuardados");
    StringGridDiametros->setObjectName("StringGridDiametros");
    PrepararGridDiametros(*StringGridDiametros);
    auto* grupo = new QGroupBox("Especificar los diámetros", this);
    auto* campos = new QFormLayout(grupo);
    campos->addRow(RadioButtonDiamUsuario);
    campos->addRow(RadioButtonCargarDiametros);
    campos->addRow("Número de diámetros", SpinEditNumDiametros);
    campos->addRow("Unidades", ComboBoxUnidadesDiametros);
    campos->addRow("Nombre:", EditNombreConjunto);
    campos->addRow(BtnAgregar);
    campos->addRow(ListBoxDiametrosGuardados);
    auto* capa = new QHBoxLayout(this);
    capa->addWidget(grupo);
    capa->addWidget(StringGridDiametros);
    // QRadioButton emits clicked for a user's click and not for setChecked, so Inicializar has to
    // call RadioButtonClick itself.
    ConectarSeguro(RadioButtonDiamUsuario, &QRadioButton::clicked, this, mensajes_, &TFrameDiametros::RadioButtonClick);
    ConectarSeguro(RadioButtonCargarDiametros, &QRadioButton::clicked, this, mensajes_,
                   &TFrameDiametros::RadioButtonClick);
    ConectarSeguro(ListBoxDiametrosGuardados, &QListWidget::itemClicked, this, mensajes_,
                   &TFrameDiametros::ListBoxDiametrosGuardadosClick);
    // textChanged also fires when the box is emptied, which is why the handler tests for an empty
    // text.
    ConectarSeguro(SpinEditNumDiametros, &QSpinBox::textChanged, this, mensajes_,
                   &TFrameDiametros::SpinEditNumDiametrosChange);
    ConectarSeguro(BtnAgregar, &QPushButton::clicked, this, mensajes_, &TFrameDiametros::BtnAgregarClick);
}

void TFrameDiametros::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    LimpiarGridDiametros(*StringGridDiametros);
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxUnidadesDiametros, gui.GetUnidadesVariable("TUBO", "DIAMETRO"));
    // A starting unit, for when no saved set is selected; otherwise MostrarConjunto replaces it
    // with the unit of the set. The combo must be filled before either selection.
    TUtilidadesInterfaz::SeleccionarEnCombo(*ComboBoxUnidadesDiametros, "Milimetros");
    LlenarGuardados();
    RadioButtonCargarDiametros->setChecked(true);
    RadioButtonClick();
}

void TFrameDiametros::LlenarGuardados() {
    TControlGUI& gui = TControlGUI::GetInstance();
    // The list is rebuilt from nothing, so calling this again after an addition does not duplicate
    // entries.
    ListBoxDiametrosGuardados->clear();
    TUtilidadesInterfaz::AgregarALista(*ListBoxDiametrosGuardados, gui.GetConjuntosDiametros());
    TUtilidadesInterfaz::SeleccionarEnLista(*ListBoxDiametrosGuardados, gui.GetConjuntoDiametrosActual());
}

void TFrameDiametros::RadioButtonClick() {
    LimpiarGridDiametros(*StringGridDiametros);
    if (RadioButtonDiamUsuario->isChecked()) {
        // The count left by the last set shown is reused: after viewing a set of 12 diameters,
        // entry starts with 13 empty rows.
        DimensionarGrid();
        ModoEntrada(true);
    } else {
        MostrarConjunto();
        ModoEntrada(false);
    }
}

void TFrameDiametros::ListBoxDiametrosGuardadosClick() {
    // The radio buttons need no test, since ModoEntrada disables the list while a set is being
    // typed.
    MostrarConjunto();
    ModoEntrada(false);
}

void TFrameDiametros::SpinEditNumDiametrosChange() {
    // The box is briefly empty while a number is being retyped; the grid keeps its rows and
    // contents until there is a count.
    if (SpinEditNumDiametros->cleanText().isEmpty()) return;
    DimensionarGrid();
    LimpiarGridDiametros(*StringGridDiametros);
}

void TFrameDiametros::DimensionarGrid() {
    StringGridDiametros->SetRowCount(LeerNumeroTubos(SpinEditNumDiametros->cleanText().toStdString()) + 1);
}

void TFrameDiametros::ModoEntrada(bool Entrada) {
    // The name field and BtnAgregar are left alone, so they work the same in both modes.
    ComboBoxUnidadesDiametros->setEnabled(Entrada);
    SpinEditNumDiametros->setReadOnly(!Entrada);
    ListBoxDiametrosGuardados->setEnabled(!Entrada);
    StringGridDiametros->setEditTriggers(Entrada ? QAbstractItemView::AllEditTriggers
                                                 : QAbstractItemView::NoEditTriggers);
}

void TFrameDiametros::MostrarConjunto() {
    // With nothing selected the grid stays as the caller left it, which after RadioButtonClick
    // means empty.
    if (ListBoxDiametrosGuardados->selectedItems().isEmpty()) return;
    TControlGUI& gui = TControlGUI::GetInstance();
    std::string nombre;
    TUtilidadesInterfaz::GetSeleccionado(*ListBoxDiametrosGuardados, nombre);
    TUtilidadesInterfaz::SeleccionarEnCombo(*ComboBoxUnidadesDiametros, gui.GetUnidadConjunto(nombre));
    std::vector<double> diametros;
    gui.GetDiametrosConjunto(nombre, diametros);
    {
        // Keeps setValue from triggering SpinEditNumDiametrosChange, so the grid is sized once, by
        // the call below. The text of the box still changes, and DimensionarGrid reads it. The
        // braces end the blocking before the grid is written.
        const QSignalBlocker sinReaccion(SpinEditNumDiametros);
        SpinEditNumDiametros->setValue(static_cast<int>(diametros.size()));
    }
    DimensionarGrid();
    EscribirDiametros(*StringGridDiametros, diametros);
}

void TFrameDiametros::BtnAgregarClick() {
    // The name, the count and the grid are read before TControlGUI is touched, so an error raised
    // on the way leaves the saved sets and the set in use as they were.
    const std::string nombre = EditNombreConjunto->text().toStdString();
    ValidarNombreConjunto(nombre);
    int32_t cuenta = 0;
    if (!IntentarLeerEntero(SpinEditNumDiametros->cleanText().toStdString(), cuenta))
        throw NalvoError("El número de diámetros debe ser un entero");
    // A set without diameters would leave the design nothing to choose from.
    if (cuenta < 1) throw NalvoError("El número de tubos debe ser mayor a 0");
    const std::vector<double> diametros = LeerDiametros(*StringGridDiametros, cuenta);
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.AddConjuntoDiametros(nombre, ComboBoxUnidadesDiametros->currentText().toStdString(), diametros);
    // Must precede LlenarGuardados, which selects whatever set is in use at that moment; in the
    // other order the former set would stay highlighted.
    gui.SetConjuntoDiametros(nombre);
    LlenarGuardados();
}
