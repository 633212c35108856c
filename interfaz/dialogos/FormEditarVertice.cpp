/*
 * Edits the vertices of one pipe at a time, writing straight to the model through the GUI
 * controller. Choosing a pipe fills the vertex list, and MostrarVertice makes one row current and
 * shows its coordinates. EscribirVertice later writes the boxes to the row kept in actual_, so the
 * list and actual_ must be kept in step. Inicializar has to run before the window is of use, since
 * the constructor leaves the lists empty.
 */
#include "interfaz/dialogos/FormEditarVertice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "interfaz/ControlGUI.h"
#include "interfaz/dialogos/Controles.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"

TFormEditarVertice::TFormEditarVertice(IServicioMensajes& Mensajes, QWidget* Duenio)
    : QDialog(Duenio),
      gui_(TControlGUI::GetInstance()),
      mensajes_(Mensajes),
      CmbBoxTuboIDs(NuevoControl<QComboBox>("CmbBoxTuboIDs")),
      LstBoxVertices(NuevoControl<QListWidget>("LstBoxVertices")),
      EditX(NuevoControl<QLineEdit>("EditX")),
      EditY(NuevoControl<QLineEdit>("EditY")),
      EditZ(NuevoControl<QLineEdit>("EditZ")) {
    setWindowTitle("Editar Vertices");
    QPushButton* guardar = NuevoBoton("SpdBtnGuardar", "Guardar");
    QPushButton* agregar = NuevoBoton("BtnAgregarVertice", "+");
    QPushButton* quitar = NuevoBoton("BtnQuitarVertice", "-");
    QPushButton* aceptar = NuevoBoton("BtnAceptar", "Aceptar");
    QPushButton* cancelar = NuevoBoton("BtnCancelar", "Cancelar");
    auto* rejilla = new QGridLayout(this);
    auto* tubo = new QHBoxLayout;
    tubo->addWidget(new QLabel("Tubo"));
    tubo->addWidget(CmbBoxTuboIDs, 1);
    rejilla->addLayout(tubo, 0, 0, 1, 3);
    rejilla->addWidget(LstBoxVertices, 1, 0, 5, 1);
    const std::pair<const char*, QLineEdit*> coordenadas[] = {{"X:", EditX}, {"Y:", EditY}, {"Z:", EditZ}};
    // The three coordinates take rows 1 to 3, "Guardar" row 4 and "+"/"-" row 5, beside the list
    // that spans rows 1 to 5. That leaves fila at 6 for the bottom buttons, so another coordinate
    // would also need a longer list span.
    int fila = 1;
    for (const auto& [etiqueta, edit] : coordenadas) {
        rejilla->addWidget(new QLabel(etiqueta), fila, 1);
        rejilla->addWidget(edit, fila++, 2);
    }
    rejilla->addWidget(guardar, fila++, 2);
    auto* masMenos = new QHBoxLayout;
    masMenos->addWidget(agregar);
    masMenos->addWidget(quitar);
    rejilla->addLayout(masMenos, fila++, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    rejilla->addLayout(botones, fila, 0, 1, 3);
    const auto atender = [this](void (TFormEditarVertice::*Manejador)()) {
        return Atendido(mensajes_, *this, Manejador);
    };
    connect(CmbBoxTuboIDs, &QComboBox::activated, this, atender(&TFormEditarVertice::MostrarTubo));
    // itemClicked fires on the user's clicks only, so the setCurrentRow inside MostrarVertice does
    // not call this handler again.
    connect(LstBoxVertices, &QListWidget::itemClicked, this,
            [this] { Atender(mensajes_, [this] { MostrarVertice(LstBoxVertices->currentRow()); }); });
    connect(guardar, &QPushButton::clicked, this, atender(&TFormEditarVertice::EscribirVertice));
    connect(agregar, &QPushButton::clicked, this, atender(&TFormEditarVertice::BtnAgregarVerticeClick));
    connect(quitar, &QPushButton::clicked, this, atender(&TFormEditarVertice::BtnQuitarVerticeClick));
    connect(aceptar, &QPushButton::clicked, this, [this] {
        Atender(mensajes_, [this] {
            EscribirVertice();
            // Not reached when EscribirVertice throws, so a refused coordinate keeps the window
            // open.
            accept();
        });
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Both accept and reject end here, so "Cancelar" redraws too: it drops only what is typed in the
// boxes, while vertices already saved, added or removed stay changed.
void TFormEditarVertice::done(int Resultado) {
    QDialog::done(Resultado);
    Atender(mensajes_, [this] { gui_.DibujarRed(); });
}

void TFormEditarVertice::Inicializar() {
    TListaGenerica& tubos = gui_.GetListaGrafoVertices();
    if (tubos.Count() == 0) {
        // Closing comes first because the throw leaves the method.
        close();
        throw NalvoError("No hay tubos con vértices.");
    }
    gui_.LlenarComboBox(*CmbBoxTuboIDs, tubos);
    MostrarTubo();
}

std::string TFormEditarVertice::TuboActual() const { return CmbBoxTuboIDs->currentText().toStdString(); }

void TFormEditarVertice::LlenarVertices() { gui_.LlenarListaIDs(*LstBoxVertices, gui_.GetVerticesTubo(TuboActual())); }

void TFormEditarVertice::MostrarTubo() {
    LlenarVertices();
    MostrarVertice(0);
}

// A pipe with an empty list fails here even for row 0, and the check precedes any change, so
// actual_ keeps its former value.
void TFormEditarVertice::MostrarVertice(int Fila) {
    if (Fila < 0 || Fila >= LstBoxVertices->count()) throw NalvoError(MensajeIndiceLista(Fila));
    LstBoxVertices->setCurrentRow(Fila);
    actual_ = Fila;
    const std::string id = LstBoxVertices->item(Fila)->text().toStdString();
    for (const auto& [edit, variable] : {std::pair{EditX, "X"}, std::pair{EditY, "Y"}, std::pair{EditZ, "Z"}})
        edit->setText(QString::fromStdString(FormatearReal(gui_.GetValorVariable("VERTICE", variable, id))));
}

void TFormEditarVertice::EscribirVertice() {
    if (actual_ < 0 || actual_ >= LstBoxVertices->count()) throw NalvoError(MensajeIndiceLista(actual_));
    // All three texts are read before the model is touched, so a failure in Z does not leave X and
    // Y half stored.
    const double x = LeerReal(EditX->text().toStdString()), y = LeerReal(EditY->text().toStdString()),
                 z = LeerReal(EditZ->text().toStdString());
    gui_.UpDateVertice(LstBoxVertices->item(actual_)->text().toStdString(), x, y, z);
}

// The new vertex starts at 0, 0, 0 and is made current, ready for its real coordinates to be typed
// and saved.
void TFormEditarVertice::BtnAgregarVerticeClick() {
    const std::string id = gui_.GenerarIdVertice();
    gui_.AddVertice(id, TuboActual(), 0, 0, 0);
    LlenarVertices();
    // The list is searched by the whole text, because the new vertex need not be at the end; the
    // refilled list must contain the ID, as front() needs a result.
    const QList<QListWidgetItem*> nuevo = LstBoxVertices->findItems(QString::fromStdString(id), Qt::MatchExactly);
    MostrarVertice(LstBoxVertices->row(nuevo.front()));
}

void TFormEditarVertice::BtnQuitarVerticeClick() {
    const int fila = LstBoxVertices->currentRow();
    if (fila < 0) throw NalvoError(MensajeIndiceLista(fila));
    // Removing a pipe's only vertex takes it out of the pipes with vertices, so Inicializar
    // rebuilds the pipe list, or closes the window if none is left. Otherwise the last remaining
    // vertex is shown: from 3 vertices, 2 remain and row 1 becomes current.
    const bool unico = LstBoxVertices->count() == 1;
    gui_.DelVertice(LstBoxVertices->item(fila)->text().toStdString());
    if (unico) return Inicializar();
    LlenarVertices();
    MostrarVertice(LstBoxVertices->count() - 1);
}
