/*
 * Edits the pipes of the network one at a time. Llenar fills the lists from the project,
 * ComboBox1Change copies the chosen pipe into the edits, and the add and accept buttons send the
 * edits back through Datos. The two end lists merely write a position into Edit2 or Edit3; those
 * edits are what gets stored. Pipes are addressed by the zero-based list index but nodes by
 * positions from 1, so the two must not be mixed. FormShow reloads the lists after a change, since
 * a pipe's number is just its place in the list.
 */
#include "pelmar2b/ventanas/Form12.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "pelmar2b/ventanas/CamposForma.h"

namespace pelmar2b {

TForm12::TForm12(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), proyecto_(proyecto) {
    setObjectName("TForm12");
    setWindowTitle("Tuberías");
    auto* disposicion = new QVBoxLayout(this);
    auto* campos = new QWidget(this);
    auto* grid = new QGridLayout(campos);
    AgregarCampo(*grid, 0, "Número total de Tubos:", "Edit8").edit->setReadOnly(true);
    const auto combo = [&](const char* nombre, int fila) {
        auto* c = new QComboBox(campos);
        c->setObjectName(nombre);
        grid->addWidget(c, fila, 3);
        return c;
    };
    ComboBox1 = combo("ComboBox1", 0);
    ComboBox1->setPlaceholderText("< Tubos >");
    AgregarCampo(*grid, 1, "Tubo No", "Edit1").edit->setReadOnly(true);
    AgregarCampo(*grid, 2, "Nodo Id 1:", "Edit2");
    ComboBox2 = combo("ComboBox2", 2);
    AgregarCampo(*grid, 3, "Nodo Id 2:", "Edit3");
    ComboBox3 = combo("ComboBox3", 3);
    AgregarCampo(*grid, 4, "Diámetro", "Edit4", "pulg");
    AgregarCampo(*grid, 5, "Rugosidad", "Edit5", "mm");
    AgregarCampo(*grid, 6, "Coef Km", "Edit7");
    AgregarCampo(*grid, 7, "Caudal", "Edit6", "litros/s").edit->setReadOnly(true);
    disposicion->addWidget(campos);
    auto* botones = new QHBoxLayout;
    const auto boton = [&](const char* nombre, const char* texto, void (TForm12::*accion)()) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        connect(b, &QPushButton::clicked, this, accion);
        botones->addWidget(b);
    };
    boton("BitBtn3", "&Agregar Tubo", &TForm12::BitBtn3Click);
    boton("BitBtn4", "Eliminar Tubo", &TForm12::BitBtn4Click);
    boton("BitBtn1", "Aceptar", &TForm12::BitBtn1Click);
    boton("BitBtn2", "&Cerrar", &TForm12::reject);
    disposicion->addLayout(botones);
    connect(ComboBox1, &QComboBox::activated, this, &TForm12::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm12::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TForm12::ComboBox3Change);
    // Needs Edit8 and the three lists, so it runs after they are built.
    Llenar();
}

QLineEdit& TForm12::Edit(const char* nombre) const { return *findChild<QLineEdit*>(nombre); }

// The pipe count and the three lists: pipes; start ends by node id; end ends by position.
void TForm12::Llenar() {
    Edit("Edit8").setText(QString::number(proyecto_.NumeroTubos()));
    ComboBox1->clear();
    for (int k = 1; k <= proyecto_.NumeroTubos(); ++k) ComboBox1->addItem("Tubo  " + QString::number(k));
    ComboBox2->clear();
    ComboBox3->clear();
    for (int p = 1; p <= proyecto_.NumeroNodos(); ++p) {
        // The text shows the ID, but the index still gives the position: choosing a node with ID
        // 40 in position 2 puts 2 in Edit2.
        ComboBox2->addItem("Nodo  " + QString::number(proyecto_.IdNodo(p)));
        ComboBox3->addItem("Nodo  " + QString::number(p));
    }
    // Sub-module inlets take the positions after the nodes. With 4 nodes, the first sub-module has
    // index 4 and stands for position 5.
    for (int k = 1; k <= proyecto_.NumeroSubModulos(); ++k)
        for (QComboBox* c : {ComboBox2, ComboBox3}) c->addItem("Submódulo " + QString::number(k));
    // Filling an empty list can select its first entry, so the choice is cleared; the accept and
    // delete handlers read -1 as no pipe chosen.
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3}) c->setCurrentIndex(-1);
}

void TForm12::showEvent(QShowEvent* evento) {
    FormShow();
    QDialog::showEvent(evento);
}

void TForm12::FormShow() {
    Llenar();
    // Edit8 is left out because Llenar has just written the pipe count there.
    for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}) Edit(e).clear();
}

void TForm12::ComboBox1Change(int indice) {
    const auto [inicio, fin, D, ks, Km] = proyecto_.DatosTubo(indice);
    Edit("Edit1").setText(QString::number(indice + 1));
    Edit("Edit2").setText(QString::number(inicio));
    Edit("Edit3").setText(QString::number(fin));
    // Positions start at 1 and list indexes at 0. Setting an index from code does not emit
    // activated, so Edit2 and Edit3 keep the values just written.
    ComboBox2->setCurrentIndex(inicio - 1);
    ComboBox3->setCurrentIndex(fin - 1);
    Edit("Edit4").setText(TextoReal(D));
    Edit("Edit5").setText(TextoReal(ks));
    Edit("Edit7").setText(TextoReal(Km));
    // Emptied first, so that the flow of the pipe chosen before does not remain when there is no
    // correct design to read from.
    Edit("Edit6").clear();
    // The factor 1000 turns cubic metres per second into the litres per second of the label: 0.012
    // is shown as 12.
    if (proyecto_.DisenoCorrecto()) Edit("Edit6").setText(TextoReal(proyecto_.CaudalTubo(indice) * 1000));
}

void TForm12::ComboBox2Change(int indice) { Edit("Edit2").setText(QString::number(indice + 1)); }
void TForm12::ComboBox3Change(int indice) { Edit("Edit3").setText(QString::number(indice + 1)); }

std::tuple<int, int, double, double, double> TForm12::Datos() const {
    return {EnteroDe(Edit("Edit2")), EnteroDe(Edit("Edit3")), RealDe(Edit("Edit4")), RealDe(Edit("Edit5")),
            RealDe(Edit("Edit7"))};
}

void TForm12::BitBtn3Click() {
    Atrapar(mensajes_, kPrefijoError, [&] {
        const auto [inicio, fin, D, ks, Km] = Datos();
        proyecto_.AgregarTuboRed(inicio, fin, D, ks, Km);
        FormShow();
    });
}

void TForm12::BitBtn1Click() {
    const int i = ComboBox1->currentIndex();
    if (i < 0) {
        mensajes_.Mostrar("Seleccione un Tubo");
        return;
    }
    Atrapar(mensajes_, kPrefijoError, [&] {
        // Reading comes before storing, so a field that fails to convert leaves pipe i as it was.
        const auto [inicio, fin, D, ks, Km] = Datos();
        proyecto_.SetDatosTuboRed(i, inicio, fin, D, ks, Km);
        FormShow();
    });
}

void TForm12::BitBtn4Click() {
    const int i = ComboBox1->currentIndex();
    // With no pipes the index is -1 too, so the count is tested first to give the more exact
    // message.
    if (proyecto_.NumeroTubos() == 0) mensajes_.Mostrar("No hay Tubos para eliminar!");
    else if (i < 0) mensajes_.Mostrar("Seleccione un Tubo para eliminar!");
    else proyecto_.BorrarTuboRed(i);
    FormShow();
}

}  // namespace pelmar2b
