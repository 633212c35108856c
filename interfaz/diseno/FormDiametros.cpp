/*
 * Collects a name, a unit and a column of diameters, and registers them with TControlGUI as a new
 * set. The spin box drives the number of grid rows, and adding reads the grid back through the
 * helpers shared with the diameter frame. Inicializar must run before each use, as it fills the
 * units and remembers which list to refresh.
 */
#include "interfaz/diseno/FormDiametros.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/diseno/EntradaDiametros.h"
#include "interfaz/diseno/ConexionSegura.h"

TFormDiametros::TFormDiametros(IServicioMensajes& Mensajes, QWidget* Duenio)
    : QDialog(Duenio),
      mensajes_(Mensajes),
      SpinEditNumDiametros(new QSpinBox(this)),
      EditNombreConjunto(new QLineEdit(this)),
      ComboBoxUnidadesDiametros(new QComboBox(this)),
      StringGridDiametros(new TStringGrid(this)) {
    setObjectName("FormDiametros");
    setWindowTitle("Diámetros de Diseño");
    SpinEditNumDiametros->setObjectName("SpinEditNumDiametros");
    // The 0 is only the starting value of an empty form; LeerNumeroTubos refuses it when the set
    // is added.
    SpinEditNumDiametros->setRange(0, 100);
    EditNombreConjunto->setObjectName("EditNombreConjunto");
    ComboBoxUnidadesDiametros->setObjectName("ComboBoxUnidadesDiametros");
    StringGridDiametros->setObjectName("StringGridDiametros");
    PrepararGridDiametros(*StringGridDiametros);
    auto* agregar = new QPushButton("Agregar", this);
    agregar->setObjectName("BtnAgregar");
    auto* grupo = new QGroupBox("Especificaciones de los Diámetros", this);
    auto* campos = new QFormLayout(grupo);
    campos->addRow("Número de Diámetros", SpinEditNumDiametros);
    campos->addRow("Nombre:", EditNombreConjunto);
    campos->addRow("Unidades", ComboBoxUnidadesDiametros);
    campos->addRow(agregar);
    auto* capa = new QHBoxLayout(this);
    capa->addWidget(grupo);
    capa->addWidget(StringGridDiametros);
    // Listening to the text makes the grid follow the count while it is being typed.
    ConectarSeguro(SpinEditNumDiametros, &QSpinBox::textChanged, this, mensajes_,
                   &TFormDiametros::SpinEditNumDiametrosChange);
    ConectarSeguro(agregar, &QPushButton::clicked, this, mensajes_, &TFormDiametros::BtnAgregarClick);
}

void TFormDiametros::Inicializar(QListWidget& Lista) {
    lista_ = &Lista;
    EditNombreConjunto->clear();
    StringGridDiametros->SetRowCount(1);
    LimpiarGridDiametros(*StringGridDiametros);
    {
        // Without the blocker, returning to 0 would fire the change handler, which refuses 0 and
        // would show an error while the form is merely being reset. The inner scope ends the
        // blocking straight after.
        const QSignalBlocker sinReaccion(SpinEditNumDiametros);
        SpinEditNumDiametros->setValue(0);
    }
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxUnidadesDiametros,
                                          TControlGUI::GetInstance().GetUnidadesVariable("TUBO", "DIAMETRO"));
    // The selection has to follow the filling, because it looks among the entries just loaded.
    TUtilidadesInterfaz::SeleccionarEnCombo(*ComboBoxUnidadesDiametros, "Milimetros");
    StringGridDiametros->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

void TFormDiametros::SpinEditNumDiametrosChange() {
    // The count is checked before the resize, so a refused one leaves the grid as it was. A count
    // of 5 gives 6 rows, the title included.
    StringGridDiametros->SetRowCount(LeerNumeroTubos(SpinEditNumDiametros->cleanText().toStdString()) + 1);
}

void TFormDiametros::BtnAgregarClick() {
    const std::string nombre = EditNombreConjunto->text().toStdString();
    ValidarNombreConjunto(nombre);
    const std::string unidad = ComboBoxUnidadesDiametros->currentText().toStdString();
    // Run again so that the grid matches the count even if the last change was refused; an invalid
    // count stops the addition here.
    SpinEditNumDiametrosChange();
    const int cuenta = StringGridDiametros->RowCount() - 1;
    TControlGUI& gui = TControlGUI::GetInstance();
    // The argument is evaluated before the call, so a bad cell raises its error before anything is
    // registered. Selecting the set comes after, once its name exists.
    gui.AddConjuntoDiametros(nombre, unidad, LeerDiametros(*StringGridDiametros, cuenta));
    gui.SetConjuntoDiametros(nombre);
    // The QPointer is null if the list was destroyed in the meantime; the set is still added and
    // only the refresh is skipped.
    if (lista_) LlenarListaConjuntos(*lista_);
    accept();
}
