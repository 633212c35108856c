/*
 * Edits the laterals of the project's current sub-module and the points along each one. Showing
 * the dialog fills the list; picking a lateral loads its pipe data into the edits and its plants
 * into the grid. Point 0 of a lateral is its junction with the manifold and the plants start at 1,
 * so grid row 0 is free for the titles and row r matches point r. Adding or deleting goes to the
 * project at once, while edits to fields and cells wait for BitBtn3Click.
 */
#include "pelmar2b/ventanas/Form6.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "pelmar2b/ventanas/CamposForma.h"

namespace pelmar2b {

namespace {

// Roughness of a lateral by material (mm); "Otro" is typed by the user.
constexpr std::pair<const char*, const char*> kMateriales[] = {
    {"Polietileno", "0.0020"}, {"P V C", "0.0015"}, {"Otro", ""}};
// One title for each of the grid's four columns; the loops over columns rely on that count and
// order.
constexpr const char* kTitulos[] = {"Emisores", "X", "Y", "Z"};

QLabel* Rotulo(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    return l;
}

// A cell that was never given an item returns null from the table, which is read here as empty
// text.
QString Celda(const QTableWidget& grilla, int fila, int columna) {
    const QTableWidgetItem* item = grilla.item(fila, columna);
    return item ? item->text() : QString();
}

}  // namespace

// Builds the widgets, connects the slots and writes the grid's title row once. The two combo boxes
// are filled differently: the materials here for good, the laterals by Refrescar.
TForm6::TForm6(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), proyecto_(proyecto) {
    setObjectName("TForm6");
    setWindowTitle("Informacion de los Laterales");
    auto* disposicion = new QVBoxLayout(this);
    auto* numeros = new QHBoxLayout;
    Label11 = Rotulo(this, "Label11");
    Label16 = Rotulo(this, "Label16");
    Label18 = Rotulo(this, "Label18");
    numeros->addWidget(new QLabel("Submódulo No", this));
    numeros->addWidget(Label11);
    numeros->addWidget(new QLabel("Lateral No", this));
    numeros->addWidget(Label16);
    numeros->addWidget(new QLabel("de", this));
    numeros->addWidget(Label18);
    numeros->addStretch();
    disposicion->addLayout(numeros);

    auto* datos = new QWidget(this);
    auto* grid = new QGridLayout(datos);
    grid->addWidget(new QLabel("Seleccione un Lateral", datos), 0, 0);
    ComboBox1 = new QComboBox(datos);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setPlaceholderText("<Seleccione un Lateral>");
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    AgregarCampo(*grid, 1, "Diámetro", "Edit1", "mm");
    grid->addWidget(new QLabel("Material del Lateral", datos), 2, 0);
    ComboBox2 = new QComboBox(datos);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setPlaceholderText("<Seleccione un material>");
    for (const auto& [material, rugosidad] : kMateriales) ComboBox2->addItem(material);
    grid->addWidget(ComboBox2, 2, 1, 1, 2);
    AgregarCampo(*grid, 3, "Rugosidad", "Edit2", "mm").edit->setReadOnly(true);
    disposicion->addWidget(datos);

    auto* union_ = new QGroupBox("Coordenadas de la Unión Múltiple-Lateral", this);
    auto* gridUnion = new QGridLayout(union_);
    AgregarCampo(*gridUnion, 0, "X", "Edit5", "m");
    AgregarCampo(*gridUnion, 1, "Y", "Edit6", "m");
    AgregarCampo(*gridUnion, 2, "Z", "Edit7", "m");
    disposicion->addWidget(union_);

    auto* emisores = new QGroupBox("Lista de Emisores", this);
    auto* gridEmisores = new QGridLayout(emisores);
    AgregarCampo(*gridEmisores, 0, "Numero de Emisores:", "Edit3").edit->setReadOnly(true);
    // Two rows to begin with, the titles and one data row; LlenarGrilla changes the number for
    // each lateral.
    StringGrid1 = new QTableWidget(2, 4, emisores);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    gridEmisores->addWidget(StringGrid1, 1, 0, 1, 3);
    disposicion->addWidget(emisores);

    auto* botones = new QHBoxLayout;
    connect(Boton(this, botones, "BitBtn1", "Agregar Lateral"), &QPushButton::clicked, this, &TForm6::BitBtn1Click);
    BitBtn2 = Boton(this, botones, "BitBtn2", "Eliminar Lateral");
    BitBtn5 = Boton(this, botones, "BitBtn5", "Agregar Emisor");
    BitBtn6 = Boton(this, botones, "BitBtn6", "Eliminar Emisor");
    BitBtn3 = Boton(this, botones, "BitBtn3", "Aceptar");
    connect(Boton(this, botones, "BitBtn4", "Cerrar"), &QPushButton::clicked, this, &TForm6::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm6::BitBtn2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm6::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm6::BitBtn6Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm6::BitBtn3Click);
    // No lateral is chosen yet, and these four act on one. ComboBox1Change enables them, the plant
    // deletion only if there is a plant.
    for (QPushButton* b : {BitBtn2, BitBtn5, BitBtn6, BitBtn3}) b->setEnabled(false);
    disposicion->addLayout(botones);
    // As activated reports only the user's choices, the index -1 set by Refrescar does not reach
    // these slots.
    connect(ComboBox1, &QComboBox::activated, this, &TForm6::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm6::ComboBox2Change);
    // FormCreate
    for (int c = 0; c < 4; ++c) {
        auto* titulo = new QTableWidgetItem(kTitulos[c]);
        // Leaving out the editable flag keeps the user from typing over the titles, which are
        // ordinary cells because both table headers are hidden.
        titulo->setFlags(Qt::ItemIsEnabled);
        titulo->setBackground(palette().button());
        StringGrid1->setItem(0, c, titulo);
    }
}

// The name must belong to a line edit made in the constructor, since the search result is
// dereferenced unchecked.
QLineEdit& TForm6::Edit(const char* nombre) const { return *findChild<QLineEdit*>(nombre); }

void TForm6::showEvent(QShowEvent* evento) {
    FormActivate();
    QDialog::showEvent(evento);
}

// The current sub-module is read here each time, so whoever opens the dialog must set it in the
// project first. Index 0 is shown as 1.
void TForm6::FormActivate() {
    Label11->setText(QString::number(SubModulo() + 1));
    Refrescar();
}

void TForm6::Refrescar() {
    // A negative index means no current sub-module; the project is then not asked and the list
    // stays empty.
    const int laterales = SubModulo() >= 0 ? proyecto_.NumeroLaterales(SubModulo()) : 0;
    Label18->setText(QString::number(laterales));
    for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit5", "Edit6", "Edit7"}) Edit(e).clear();
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    // The grid belongs to one lateral, so it stays hidden until LlenarGrilla shows it again.
    StringGrid1->hide();
    Label16->clear();
    ComboBox1->clear();
    for (int k = 1; k <= laterales; ++k) ComboBox1->addItem("Lateral No " + QString::number(k));
    ComboBox1->setCurrentIndex(-1);
}

// The index is the row of kMateriales, since the items were added in that order. The edit is
// read-only exactly when the row has a roughness text.
void TForm6::ComboBox2Change(int indice) {
    const auto& [material, rugosidad] = kMateriales[indice];
    Edit("Edit2").setText(rugosidad);
    Edit("Edit2").setReadOnly(*rugosidad != '\0');
}

void TForm6::ComboBox1Change(int j) {
    const auto [x, y, z, D, ks] = proyecto_.DatosLateral(SubModulo(), j);
    Edit("Edit1").setText(TextoReal(D));
    Edit("Edit2").setText(TextoReal(ks));
    Edit("Edit5").setText(TextoReal(x));
    Edit("Edit6").setText(TextoReal(y));
    Edit("Edit7").setText(TextoReal(z));
    BitBtn2->setEnabled(true);
    BitBtn3->setEnabled(true);
    BitBtn5->setEnabled(true);
    // The count includes the junction, so a count of 1 means there is no plant to delete.
    BitBtn6->setEnabled(proyecto_.NumeroNodosLateral(SubModulo(), j) > 1);
    Label16->setText(QString::number(j + 1));
    LlenarGrilla(j);
}

// Row r holds plant r; a lateral with its junction only shows one empty row.
void TForm6::LlenarGrilla(int lateral) {
    StringGrid1->show();
    const int n = proyecto_.NumeroNodosLateral(SubModulo(), lateral);
    // With n = 4 there are four rows, the titles and plants 1 to 3. With n = 1 a second row is
    // kept so that the grid does not show titles alone.
    StringGrid1->setRowCount(n == 1 ? 2 : n);
    // Blanks row 1 in case it still holds a plant of the lateral shown before. The table owns its
    // items and deletes the one replaced, here and in the loop below.
    for (int c = 0; c < 4; ++c) StringGrid1->setItem(1, c, new QTableWidgetItem());
    Edit("Edit3").setText(QString::number(n - 1));
    for (int r = 1; r < n; ++r) {
        const auto [x, y, z] = proyecto_.DatosEmisor(SubModulo(), lateral, r);
        const QString textos[] = {QString::number(r), TextoReal(x), TextoReal(y), TextoReal(z)};
        for (int c = 0; c < 4; ++c) StringGrid1->setItem(r, c, new QTableWidgetItem(textos[c]));
    }
}

std::array<double, 5> TForm6::DatosLateral() const {
    std::array<double, 5> v{};
    // The junction's coordinates come first, then diameter and roughness, although their edits
    // have the lower numbers. Callers unpack the array by position.
    const char* edits[] = {"Edit5", "Edit6", "Edit7", "Edit1", "Edit2"};
    for (int k = 0; k < 5; ++k) v[k] = RealDe(Edit(edits[k]));
    return v;
}

// Gives no message, unlike the function of the same name in TForm4, so a slot called without a
// choice ends quietly.
std::optional<int> TForm6::Elegido() const {
    if (ComboBox1->currentIndex() < 0) return std::nullopt;
    return ComboBox1->currentIndex();
}

// Refrescar is outside the try block, so the edits are cleared and the list rebuilt after a
// failure as well.
void TForm6::BitBtn1Click() {
    try {
        const auto [x, y, z, D, ks] = DatosLateral();
        proyecto_.AgregarLateral(SubModulo(), x, y, z, D, ks);
    } catch (const std::exception& e) {
        mensajes_.MostrarError(e.what());
    }
    Refrescar();
}

void TForm6::BitBtn3Click() {
    const auto j = Elegido();
    if (!j) return;
    try {
        const auto [x, y, z, D, ks] = DatosLateral();
        proyecto_.SetDatosLateral(SubModulo(), *j, x, y, z, D, ks);
        // The junction is kept both in the lateral's data and as its point 0, so both are written
        // to keep them equal.
        proyecto_.SetDatosEmisor(SubModulo(), *j, 0, x, y, z);
        // Row r goes back to point r. Counting down to 1 leaves out the title row, and column 0 is
        // not read because it only repeats the plant number.
        for (int r = proyecto_.NumeroNodosLateral(SubModulo(), *j) - 1; r >= 1; --r) {
            const double px = RealDe(Celda(*StringGrid1, r, 1)), py = RealDe(Celda(*StringGrid1, r, 2)),
                         pz = RealDe(Celda(*StringGrid1, r, 3));
            proyecto_.SetDatosEmisor(SubModulo(), *j, r, px, py, pz);
        }
    } catch (const std::exception& e) {
        mensajes_.Mostrar(MensajeErrorForma("Error:\n", e));
    }
}

// The list is rebuilt after the deletion because the laterals behind the deleted one take new
// numbers.
void TForm6::BitBtn2Click() {
    if (const auto j = Elegido()) proyecto_.BorrarLateral(SubModulo(), *j);
    Refrescar();
}

// The new plant starts at 0, 0, 0 and gets its position through the grid and BitBtn3Click.
// LlenarGrilla reads the project again, so cell edits not yet stored are replaced.
void TForm6::BitBtn5Click() {
    const auto j = Elegido();
    if (!j) return;
    proyecto_.AgregarEmisor(SubModulo(), *j, 0, 0, 0);
    BitBtn6->setEnabled(true);
    LlenarGrilla(*j);
}

void TForm6::BitBtn6Click() {
    const auto j = Elegido();
    if (!j) return;
    proyecto_.BorrarUltimoEmisor(SubModulo(), *j);
    // The count is read after the deletion: going from 2 points to 1 leaves just the junction, and
    // the button goes off.
    BitBtn6->setEnabled(proyecto_.NumeroNodosLateral(SubModulo(), *j) > 1);
    LlenarGrilla(*j);
}

}  // namespace pelmar2b
