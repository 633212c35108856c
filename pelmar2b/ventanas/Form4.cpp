/*
 * Edits the sub-modules of a shared Riego project in a dialog whose widgets are built in code and
 * later found by object name. Each show event rebuilds the list with nothing chosen; picking an
 * entry loads its data into the edits and enables the buttons that need a choice. The button slots
 * turn the edits back into numbers and hand them to the project, and those that add, delete or
 * generate then rebuild the list. Indices are zero-based towards the project and one-based on
 * screen.
 */
#include "pelmar2b/ventanas/Form4.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/ventanas/CamposForma.h"

namespace pelmar2b {

namespace {

constexpr const char* kPrefijoErrorSubModulo = "Error:\n";

// Roughness of the manifold by material (mm); "Otro" is typed by the user.
constexpr std::pair<const char*, const char*> kMaterialesMultiple[] = {
    {"P V C", "0.0015"}, {"Polietileno", "0.0020"}, {"Hierro Dúctil", "0.25"}, {"Aluminio", "0.2"}, {"Otro", ""}};

// The order matters: Refrescar and FormActivate walk the first five rows only, which are the
// inputs. Edit13 and Edit14, the flow and head, must stay after them or they would be cleared and
// reset with the inputs.
constexpr TCampo kSubModulo[] = {{"Edit1", "Rugosidad", "mm", "0.0015"}, {"Edit2", "Diámetro", "mm", "25.4"},
                                 {"Edit3", "X", "m", "0"},              {"Edit4", "Y", "m", "0"},
                                 {"Edit5", "Z", "m", "0"},              {"Edit13", "Q[lts/s]", "", ""},
                                 {"Edit14", "H[m]", "", ""}};
// These seven rows fill grid rows 0 to 6 of the group, which is why the constructor puts the
// generation buttons in row 7. A new entry here means moving that row too.
constexpr TCampo kGeneracion[] = {{"Edit6", "Separación entre Laterales", "m", "5"},
                                  {"Edit7", "Separación entre plantas", "m", "5"},
                                  {"Edit8", "Número de Laterales", "", "16"},
                                  {"Edit9", "Número de Plantas", "", "400"},
                                  {"Edit11", "Diámetro del los Laterales", "mm", "25.4"},
                                  {"Edit12", "Rugosidad Laterales", "mm", "0.0015"},
                                  {"Edit10", "Angulo Múltiple - eje X:", "°", "0"}};

// N is deduced from the table, so the loop follows its length. The first field goes to grid row
// desde: kSubModulo has seven entries and starts at 3, so it takes rows 3 to 9, below the two
// lists and the number labels.
template <size_t N>
void Campos(QGridLayout& grid, int desde, const TCampo (&campos)[N]) {
    for (size_t i = 0; i < N; ++i)
        AgregarCampo(grid, desde + static_cast<int>(i), campos[i].titulo, campos[i].edit, campos[i].unidad,
                     campos[i].inicial);
}

}  // namespace

// Builds the whole widget tree before any slot can run. Every widget hangs from the dialog
// directly or through datos and generacion, so Qt deletes them with it and Edit can find the
// fields by name.
TForm4::TForm4(IServicioMensajes& mensajes, IServicioVentanas& ventanas, Riego& proyecto, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), ventanas_(ventanas), proyecto_(proyecto) {
    setObjectName("TForm4");
    setWindowTitle("Datos del SubModulo");
    auto* disposicion = new QVBoxLayout(this);
    auto* datos = new QWidget(this);
    auto* grid = new QGridLayout(datos);
    grid->addWidget(new QLabel("Seleccione un Submódulo", datos), 0, 0);
    ComboBox1 = new QComboBox(datos);
    ComboBox1->setObjectName("ComboBox1");
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    auto* numero = new QHBoxLayout;
    Label16 = new QLabel(datos);
    Label16->setObjectName("Label16");
    Label18 = new QLabel(datos);
    Label18->setObjectName("Label18");
    numero->addWidget(new QLabel("Submódulo No", datos));
    numero->addWidget(Label16);
    numero->addWidget(new QLabel("de", datos));
    numero->addWidget(Label18);
    numero->addStretch();
    grid->addLayout(numero, 1, 0, 1, 3);
    ComboBox2 = new QComboBox(datos);
    ComboBox2->setObjectName("ComboBox2");
    for (const auto& [material, rugosidad] : kMaterialesMultiple) ComboBox2->addItem(material);
    grid->addWidget(ComboBox2, 2, 1, 1, 2);
    Campos(*grid, 3, kSubModulo);
    // Has to follow the Campos call that creates Edit1. The roughness starts locked and is opened
    // by ComboBox2Change.
    Edit("Edit1").setReadOnly(true);
    disposicion->addWidget(datos);

    auto* generacion = new QGroupBox("Generación Automática (Opcional)", this);
    auto* gridGen = new QGridLayout(generacion);
    Campos(*gridGen, 0, kGeneracion);
    auto* botonesGen = new QHBoxLayout;
    connect(Boton(generacion, botonesGen, "BitBtn6", "Generar y Agregar"), &QPushButton::clicked, this,
            &TForm4::BitBtn6Click);
    connect(Boton(generacion, botonesGen, "BitBtn7", "Generar y Reemplazar "), &QPushButton::clicked, this,
            &TForm4::BitBtn7Click);
    gridGen->addLayout(botonesGen, 7, 0, 1, 3);
    disposicion->addWidget(generacion);

    auto* botones = new QHBoxLayout;
    connect(Boton(this, botones, "BitBtn1", "Agregar SubModulo"), &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    BitBtn2 = Boton(this, botones, "BitBtn2", "Eliminar SubModulo");
    BitBtn3 = Boton(this, botones, "BitBtn3", "Aceptar");
    BitBtn5 = Boton(this, botones, "BitBtn5", "Laterales");
    connect(Boton(this, botones, "BitBtn4", "Cerrar"), &QPushButton::clicked, this, &TForm4::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm4::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm4::BitBtn3Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm4::BitBtn5Click);
    disposicion->addLayout(botones);
    // The activated signal comes only from a user's choice, not from code that changes the index.
    // Refrescar can therefore clear, refill and set -1 without the change slots being called with
    // an index that fits no sub-module or material.
    connect(ComboBox1, &QComboBox::activated, this, &TForm4::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm4::ComboBox2Change);
    Label18->clear();  // FormCreate
}

// Searches the child tree by object name and dereferences the result unchecked, so the name must
// be one given to a line edit in the constructor.
QLineEdit& TForm4::Edit(const char* nombre) const { return *findChild<QLineEdit*>(nombre); }

// Refreshing before the base handler means that a dialog shown again starts from the project's
// present state instead of the last choice.
void TForm4::showEvent(QShowEvent* evento) {
    FormActivate();
    QDialog::showEvent(evento);
}

// On opening, the sub-module edits take the form's first values, ready for a new sub-module.
void TForm4::FormActivate() {
    Refrescar();
    for (int i = 0; i < 5; ++i) Edit(kSubModulo[i].edit).setText(kSubModulo[i].inicial);
}

// The count and the list are read from the project again, so this must run after a change to the
// number of sub-modules.
void TForm4::Refrescar() {
    Label18->setText(QString::number(proyecto_.NumeroSubModulos()));
    for (int i = 0; i < 5; ++i) Edit(kSubModulo[i].edit).clear();
    ComboBox1->clear();
    ComboBox1->setPlaceholderText("<Seleccione un Submódulo>");
    for (int k = 1; k <= proyecto_.NumeroSubModulos(); ++k) ComboBox1->addItem("Submódulo No " + QString::number(k));
    // Filling an empty combo box can select its first entry; -1 undoes that, and Elegido reads it
    // as no choice.
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setPlaceholderText("<Seleccione un Material>");
    ComboBox2->setCurrentIndex(-1);
    // These three act on a chosen sub-module and stay off until ComboBox1Change turns them on.
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn5}) b->setEnabled(false);
    Label16->clear();
}

// The items were added in table order, so the list index is also the row of kMaterialesMultiple. A
// row with a roughness, such as "P V C" with 0.0015, fills and locks the edit; one with empty text
// clears it and lets the user type.
void TForm4::ComboBox2Change(int indice) {
    const auto& [material, rugosidad] = kMaterialesMultiple[indice];
    Edit("Edit1").setText(rugosidad);
    Edit("Edit1").setReadOnly(*rugosidad != '\0');
}

void TForm4::ComboBox1Change(int indice) {
    const auto [x, y, z, D, ks] = proyecto_.DatosSubModulo(indice);
    Edit("Edit1").setText(TextoReal(ks));
    Edit("Edit2").setText(TextoReal(D));
    Edit("Edit3").setText(TextoReal(x));
    Edit("Edit4").setText(TextoReal(y));
    Edit("Edit5").setText(TextoReal(z));
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn5}) b->setEnabled(true);
    Label16->setText(QString::number(indice + 1));
    // The project's flow times 1000 gives the lts/s shown, so 0.0025 appears as 2.5. BitBtn3Click
    // divides by the same factor.
    Edit("Edit13").setText(TextoReal(proyecto_.CaudalSubModulo(indice) * 1000));
    Edit("Edit14").setText(TextoReal(proyecto_.CabezaSubModulo(indice)));
}

// Shows the prompt itself, so callers just return on an empty result. Otherwise the list index is
// the project's index, because Refrescar adds the entries in project order.
std::optional<int> TForm4::Elegido() {
    if (ComboBox1->currentIndex() < 0) {
        mensajes_.Mostrar("Seleccione un Submódulo");
        return std::nullopt;
    }
    return ComboBox1->currentIndex();
}

// x, y, z, D, ks of the sub-module, read in this order.
std::array<double, 5> TForm4::DatosSubModulo() const {
    std::array<double, 5> v{};
    // The edit numbers do not follow the order of the result: diameter is Edit2 and roughness
    // Edit1, so v[3] is D and v[4] is ks, as the callers unpack them.
    const char* edits[] = {"Edit3", "Edit4", "Edit5", "Edit2", "Edit1"};
    for (int k = 0; k < 5; ++k) v[k] = RealDe(Edit(edits[k]));
    return v;
}

// Plants, laterals, then x, y, z, D, ks, lateral D and ks, spacings and angle, read in this order.
TForm4::TGeneracion TForm4::DatosGeneracion() const {
    TGeneracion g;
    g.plantas = EnteroDe(Edit("Edit9"));
    g.laterales = EnteroDe(Edit("Edit8"));
    g.s = DatosSubModulo();
    // Fills l as lateral diameter, lateral roughness, lateral spacing, plant spacing and angle,
    // the order in which both generation slots pass it on. The angle goes on in degrees as typed.
    const char* edits[] = {"Edit11", "Edit12", "Edit6", "Edit7", "Edit10"};
    for (int k = 0; k < 5; ++k) g.l[k] = RealDe(Edit(edits[k]));
    return g;
}

// Everything is read before the project is touched, and an exception skips Refrescar, so the typed
// values stay in the edits.
void TForm4::BitBtn1Click() {
    Atrapar(mensajes_, kPrefijoErrorSubModulo, [&] {
        const auto [x, y, z, D, ks] = DatosSubModulo();
        proyecto_.AgregarSubModulo(x, y, z, D, ks);
        Refrescar();
    });
}

// Stores the inputs first and then the head and flow from Edit14 and Edit13. There is no
// Refrescar, so the sub-module stays chosen.
void TForm4::BitBtn3Click() {
    const auto i = Elegido();
    if (!i) return;
    Atrapar(mensajes_, kPrefijoErrorSubModulo, [&] {
        const auto [x, y, z, D, ks] = DatosSubModulo();
        proyecto_.SetDatosSubModulo(*i, x, y, z, D, ks);
        const double caudal = RealDe(Edit("Edit13")) / 1000;
        proyecto_.SetResultadoSubModulo(*i, RealDe(Edit("Edit14")), caudal);
    });
}

// Does nothing until SetFormaLaterales has supplied the dialog. The current sub-module is set
// before the dialog opens because TForm6 reads it from the project while being shown.
void TForm4::BitBtn5Click() {
    const auto i = Elegido();
    if (!i || !laterales_) return;
    proyecto_.SetSubModuloActual(*i);
    ventanas_.MostrarModal(*laterales_);
}

// Refrescar runs whether the deletion succeeded or was refused with TRedException, so the choice
// is dropped in both cases.
void TForm4::BitBtn2Click() {
    const auto i = Elegido();
    if (!i) return;
    try {
        proyecto_.BorrarSubModulo(*i);
    } catch (const TRedException& e) {
        mensajes_.Mostrar(e.what());  // pipes still end at its inlet
    }
    Refrescar();
}

// Needs no chosen sub-module: the position and pipe data come from the edits, as in BitBtn1Click.
void TForm4::BitBtn6Click() {
    Atrapar(mensajes_, kPrefijoErrorSubModulo, [&] {
        const TGeneracion g = DatosGeneracion();
        proyecto_.GenerarLaterales(g.plantas, g.laterales, g.s[0], g.s[1], g.s[2], g.s[3], g.s[4], g.l[0], g.l[1],
                                   g.l[2], g.l[3], g.l[4]);
        Refrescar();
    });
}

// Unlike BitBtn6Click, this passes the index of the chosen sub-module. Its button is not among
// those Refrescar disables, so Elegido is what stops a click without a choice.
void TForm4::BitBtn7Click() {
    const auto i = Elegido();
    if (!i) return;
    Atrapar(mensajes_, kPrefijoErrorSubModulo, [&] {
        const TGeneracion g = DatosGeneracion();
        proyecto_.RegenerarLaterales(g.plantas, g.laterales, *i, g.s[0], g.s[1], g.s[2], g.s[3], g.s[4], g.l[0],
                                     g.l[1], g.l[2], g.l[3], g.l[4]);
        Refrescar();
    });
}

}  // namespace pelmar2b
