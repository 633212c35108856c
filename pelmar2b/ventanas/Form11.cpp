/*
 * Edits the nodes of the network through a single set of fields. Choosing a list entry copies that
 * node into them, and the add and accept buttons read them back through Datos and pass the values
 * to the project. Nodes are addressed by their position from 1, not by their ID, so list index 0
 * is node 1. FormShow empties the fields and rebuilds the list on showing and after a change,
 * which keeps list indexes and positions in step.
 */
#include "pelmar2b/ventanas/Form11.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "pelmar2b/ventanas/CamposForma.h"

namespace pelmar2b {

TForm11::TForm11(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), proyecto_(proyecto) {
    setObjectName("TForm11");
    setWindowTitle("Nodos");
    auto* disposicion = new QVBoxLayout(this);
    auto* arriba = new QWidget(this);
    auto* grid = new QGridLayout(arriba);
    AgregarCampo(*grid, 0, "Número total de nodos:", "Edit1").edit->setReadOnly(true);
    ComboBox1 = new QComboBox(arriba);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setPlaceholderText("<Nodos>");
    grid->addWidget(ComboBox1, 1, 0, 1, 3);
    AgregarCampo(*grid, 2, "ID", "Edit2");
    disposicion->addWidget(arriba);
    auto* coordenadas = new QGroupBox("Coordenadas ", this);
    auto* gridXYZ = new QGridLayout(coordenadas);
    AgregarCampo(*gridXYZ, 0, "X", "Edit3");
    AgregarCampo(*gridXYZ, 1, "Y", "Edit4");
    AgregarCampo(*gridXYZ, 2, "Z", "Edit5");
    disposicion->addWidget(coordenadas);
    auto* abajo = new QWidget(this);
    AgregarCampo(*new QGridLayout(abajo), 0, "Presión:", "Edit6", "metros").edit->setReadOnly(true);
    disposicion->addWidget(abajo);
    auto* botones = new QHBoxLayout;
    const auto boton = [&](const char* nombre, const char* texto, void (TForm11::*accion)()) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        connect(b, &QPushButton::clicked, this, accion);
        botones->addWidget(b);
    };
    boton("BitBtn3", "&Agregar Nodo", &TForm11::BitBtn3Click);
    boton("BitBtn4", "Eliminar Nodo", &TForm11::BitBtn4Click);
    boton("BitBtn1", "Aceptar", &TForm11::BitBtn1Click);
    boton("BitBtn2", "Cerrar", &TForm11::reject);
    disposicion->addLayout(botones);
    connect(ComboBox1, &QComboBox::activated, this, &TForm11::ComboBox1Change);
    // Comes last because it looks up by name the edits created above.
    Vaciar();
}

// Searches the child widgets by object name at each call. The name must be one given in the
// constructor, because the result is dereferenced without a test.
QLineEdit& TForm11::Edit(const char* nombre) const { return *findChild<QLineEdit*>(nombre); }

void TForm11::Vaciar() {
    Edit("Edit1").setText(QString::number(proyecto_.NumeroNodos()));
    for (const char* e : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) Edit(e).clear();
}

void TForm11::showEvent(QShowEvent* evento) {
    FormShow();
    QDialog::showEvent(evento);
}

void TForm11::FormShow() {
    Vaciar();
    ComboBox1->clear();
    // Entries go in by position but show the ID: a node with ID 40 in position 2 appears as 40 and
    // has index 1.
    for (int p = 1; p <= proyecto_.NumeroNodos(); ++p) ComboBox1->addItem("Nodo  " + QString::number(proyecto_.IdNodo(p)));
    ComboBox1->setCurrentIndex(-1);
}

void TForm11::ComboBox1Change(int indice) {
    const auto [id, x, y, z] = proyecto_.DatosNodo(indice + 1);
    Edit("Edit2").setText(QString::number(id));
    Edit("Edit3").setText(TextoReal(x));
    Edit("Edit4").setText(TextoReal(y));
    Edit("Edit5").setText(TextoReal(z));
}

std::optional<int> TForm11::Elegido() {
    if (ComboBox1->currentIndex() < 0) {
        mensajes_.Mostrar("Seleccione un Nodo");
        return std::nullopt;
    }
    return ComboBox1->currentIndex() + 1;
}

// Id, x, y, z read in the order of the edits.
std::tuple<int, double, double, double> TForm11::Datos() const {
    // The braces fix the evaluation from left to right, so the ID is converted first and Z last.
    return {EnteroDe(Edit("Edit2")), RealDe(Edit("Edit3")), RealDe(Edit("Edit4")), RealDe(Edit("Edit5"))};
}

void TForm11::BitBtn3Click() {
    Atrapar(mensajes_, kPrefijoError, [&] {
        // The fields are all read before the project is touched. An exception here skips both the
        // addition and FormShow, so the typed text stays in place.
        const auto [id, x, y, z] = Datos();
        proyecto_.AgregarNodoRed(id, 0, x, y, z);
        FormShow();
    });
}

void TForm11::BitBtn1Click() {
    const auto p = Elegido();
    if (!p) return;
    Atrapar(mensajes_, kPrefijoError, [&] {
        const auto [id, x, y, z] = Datos();
        proyecto_.SetDatosNodoRed(*p, id, x, y, z);
        FormShow();
    });
}

void TForm11::BitBtn4Click() {
    // Tested before Elegido, so that an empty network gets its own message rather than a request
    // to choose a node.
    if (proyecto_.NumeroNodos() == 0) {
        mensajes_.Mostrar("No hay Nodos para eliminar!");
        return;
    }
    const auto p = Elegido();
    if (!p) return;
    // Pipes name their ends by node position, so a node still joined to one is kept until its
    // pipes are deleted.
    if (proyecto_.NumeroTubosNodo(*p) > 0) mensajes_.Mostrar("Primero debe eliminar los tubos conectados!");
    else proyecto_.BorrarNodoRed(*p);
    FormShow();
}

}  // namespace pelmar2b
