/*
 * Builds and drives a tab page that takes its pipe diameters from one of three sources, with the
 * checked radio button as the page's state. Clicks and the public source slots go through Elegir
 * to ActualizarPaginaDiametros, which sets what is visible, editable and enabled for that source.
 * The typed or built-in list lives in one grid, while saved groups are picked in a list box and
 * loaded side by side into a second grid. Preparar has to run before the page is used, since it
 * fills the unit list and the built-in table. ObtenerDiametrosDiseno then reads whichever source
 * is checked.
 */
#include "vururedu/ventanas/PaginaDiametros.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/NotificadorMensajes.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/HydraulicUtils.h"
#include "vururedu/ventanas/InterfaceUtils.h"
#include "vururedu/ventanas/NumericUtilsControles.h"
#include "vururedu/ventanas/StringUtils.h"

namespace vururedu {

namespace {

constexpr int kMaximoDiametros = 100;
constexpr int kFilasSinBarra = 14;  // beyond them the grid widens for its scroll bar
const std::vector<std::string> kEncabezado{"DIÁMETROS"};

}  // namespace

// The dialog returns nothing itself: the save handler looks up the edit by its object name and
// reads the text once the dialog has closed.
TFORNombreGrupoDiametros::TFORNombreGrupoDiametros(QWidget* padre) : QDialog(padre) {
    setObjectName("TFORNombreGrupoDiametros");
    setWindowTitle("Nombre del grupo");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(new QLabel("Nombre del grupo", this));
    auto* nombre = new QLineEdit(this);
    // btnGuardarDiametrosClick finds the edit by this exact name and uses the pointer unchecked,
    // so both places must change together.
    nombre->setObjectName("txtNombreGrupo");
    disposicion->addWidget(nombre);
    QPushButton* aceptar = NuevoBoton(*this, "Aceptar", "btnAceptar");
    disposicion->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TFORNombreGrupoDiametros::btnAceptarClick);
}

// Keeps a reference to `servicios`, which must therefore outlive the page. Child widgets are owned
// through their Qt parent, so the raw pointer members need no deletion.
TPaginaDiametros::TPaginaDiametros(TServiciosInterfaz& servicios, QWidget* padre)
    : QWidget(padre), servicios_(servicios), fuentes_(new QButtonGroup(this)) {
    setObjectName("PaginaDiametros");
    auto* columnas = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    columnas->addLayout(izquierda);

    auto* especifica = new QGroupBox("Especificar los diámetros", this);
    especifica->setObjectName("gpbxEspecificaDiametros");
    auto* radios = new QVBoxLayout(especifica);
    // The position in this array becomes the button id, and Fuente() and Elegir() cast ids to and
    // from TFuenteDiametros, so the order must follow the values of that enum.
    const std::pair<const char*, const char*> botones[] = {{"rdbtnDiamPrograma", "Diámetros del programa"},
                                                           {"rdbtnCargarDiametros", "Diámetros guardados"},
                                                           {"rdbtnDiamUsuario", "Especificar diámetros"}};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(botones[i].second, especifica);
        radio->setObjectName(botones[i].first);
        fuentes_->addButton(radio, i);
        radios->addWidget(radio);
    }
    // With a button checked from the start in an exclusive group, checkedId() does not answer -1
    // and Fuente() has a valid source to cast.
    fuentes_->button(0)->setChecked(true);
    izquierda->addWidget(especifica);

    guardados_ = new QListWidget(this);
    guardados_->setObjectName("listbxDiametrosGuardados");
    // Several groups can be selected at once, to be loaded in neighbouring columns or deleted
    // together.
    guardados_->setSelectionMode(QAbstractItemView::MultiSelection);
    izquierda->addWidget(guardados_);
    auto* grupos = new QHBoxLayout;
    cargar_ = NuevoBoton(*this, "Cargar", "btnCargar");
    eliminar_ = NuevoBoton(*this, "Eliminar", "btnEliminarGrupos");
    grupos->addWidget(cargar_);
    grupos->addWidget(eliminar_);
    izquierda->addLayout(grupos);

    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel("Número de diámetros", this), 0, 0);
    numero_ = new QSpinBox(this);
    numero_->setObjectName("speNumDiametros");
    // Raising the minimum to 1 moves the spin box from its initial 0 and emits valueChanged. The
    // signal is connected further down, after diametros_ exists, because its slot uses that grid.
    numero_->setRange(1, kMaximoDiametros);
    datos->addWidget(numero_, 0, 1);
    datos->addWidget(new QLabel("Unidades", this), 1, 0);
    unidades_ = new QComboBox(this);
    unidades_->setObjectName("cmbUnidadesDiametros");
    datos->addWidget(unidades_, 1, 1);
    guardar_ = NuevoBoton(*this, "Guardar", "btnGuardarDiametros");
    datos->addWidget(guardar_, 2, 1);
    izquierda->addLayout(datos);
    izquierda->addStretch();

    diametros_ = new TGrillaCadenas("stgDiametros", this, true, 1, 0);
    diametros_->setFixedWidth(140);
    columnas->addWidget(diametros_, 0, Qt::AlignTop);
    cargados_ = new TGrillaCadenas("stgDiametrosCargados", this, false, 2, 0);
    cargados_->hide();
    columnas->addWidget(cargados_, 0, Qt::AlignTop);
    columnas->addStretch();

    // idClicked answers the user's clicks but not setChecked(), so the call to setChecked() in
    // Elegir does not come back here.
    connect(fuentes_, &QButtonGroup::idClicked, this, [this](int id) { Elegir(static_cast<TFuenteDiametros>(id)); });
    connect(numero_, &QSpinBox::valueChanged, this, &TPaginaDiametros::speNumDiametrosChange);
    connect(guardar_, &QPushButton::clicked, this, &TPaginaDiametros::btnGuardarDiametrosClick);
    connect(cargar_, &QPushButton::clicked, this, &TPaginaDiametros::btnCargarClick);
    connect(eliminar_, &QPushButton::clicked, this, &TPaginaDiametros::btnEliminarGruposClick);
    connect(guardados_, &QListWidget::itemDoubleClicked, this, &TPaginaDiametros::listbxDiametrosGuardadosDblClick);
}

TFuenteDiametros TPaginaDiametros::Fuente() const { return static_cast<TFuenteDiametros>(fuentes_->checkedId()); }

// The order matters: ActualizarPaginaDiametros selects "Milímetros" in the unit list and copies
// programa_ into the grid, so both must be filled first.
void TPaginaDiametros::Preparar() {
    LlenarComboUnidades(*unidades_, "Diámetro");
    programa_ = CargarDiametrosPrograma();
    ActualizarPaginaDiametros();
}

// After a click the button is already checked; setting it again serves the public slots, which
// choose a source without a click and must leave the radio buttons in step with the page.
void TPaginaDiametros::Elegir(TFuenteDiametros fuente) {
    EjecutarSeguro(servicios_.mensajes, [&] {
        fuentes_->button(static_cast<int>(fuente))->setChecked(true);
        ActualizarPaginaDiametros();
    });
}

// Brings each control in line with the checked source, then fills the part of the page that source
// uses. It also discards work: switching to the typed source empties the grid, and listing the
// saved groups again drops their selection.
void TPaginaDiametros::ActualizarPaginaDiametros() {
    diametros_->Preparar(kEncabezado, numero_->value());
    // Loaded groups stay out of sight after a refresh until CargarGruposGuardados shows them
    // again.
    cargados_->hide();
    const TFuenteDiametros fuente = Fuente();
    const bool usuario = fuente == TFuenteDiametros::Usuario, guardados = fuente == TFuenteDiametros::Guardados;
    numero_->setReadOnly(fuente == TFuenteDiametros::Programa);
    diametros_->setVisible(!guardados);
    diametros_->PermitirEdicion(usuario);
    // Goes back to the default palette before the branches, since only the built-in list calls
    // ColorearResultado afterwards.
    diametros_->setPalette(QPalette());
    unidades_->setEnabled(fuente != TFuenteDiametros::Programa);
    guardar_->setEnabled(!guardados);
    cargar_->setEnabled(guardados);
    guardados_->setVisible(guardados);
    if (usuario) {
        LimpiarGrilla(*diametros_, 1, 0);
        numero_->setValue(1);
        // setValue(1) emits valueChanged only when the number really changes. If it was already 1
        // no slot runs, so the rows and the width are adjusted explicitly here.
        AjustarFilasDiametros();
    } else if (fuente == TFuenteDiametros::Programa) {
        // Without the blocker, setValue() would run speNumDiametrosChange and prepare the grid
        // again in the middle of this refresh. The blocker lasts until the end of the branch.
        const QSignalBlocker silencio(numero_);
        numero_->setValue(static_cast<int>(programa_.size()));
        LlenarGrillaVector(programa_, *diametros_);
        ColorearResultado(*diametros_);
        SeleccionarItemCombo(*unidades_, "Milímetros");
    } else {
        // The names are read from the file again, so the old items must go first or they would
        // appear twice.
        guardados_->clear();
        TNotificadorMensajes avisos(servicios_.mensajes);
        AgregarItems(*guardados_, GruposGuardados(kArchivoDiametros, &avisos));
    }
}

void TPaginaDiametros::speNumDiametrosChange() {
    EjecutarSeguro(servicios_.mensajes, [&] { AjustarFilasDiametros(); });
}

// The spin box decides both the rows and the width: 14 diameters keep the grid at 140 pixels, 15
// widen it to 160.
void TPaginaDiametros::AjustarFilasDiametros() {
    diametros_->Preparar(kEncabezado, numero_->value());
    diametros_->setFixedWidth(numero_->value() > kFilasSinBarra ? 160 : 140);
}

// Asks the grid for one row fewer than rowCount() and keeps the first cell of each as text. Saving
// and designing both read the grid through here, so they see the same values. front() needs each
// row to have at least one cell.
std::vector<std::string> TPaginaDiametros::CeldasDiametros() const {
    std::vector<std::string> celdas;
    for (const auto& fila : diametros_->Filas(diametros_->rowCount() - 1)) celdas.push_back(fila.front());
    return celdas;
}

void TPaginaDiametros::btnGuardarDiametrosClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // The name is passed as a callback, so the dialog opens only if and when
        // GuardarDiametrosUsuario asks for it.
        GuardarDiametrosUsuario(kArchivoDiametros, CeldasDiametros(), unidades_->currentText().toStdString(), [&] {
            auto* dialogo = new TFORNombreGrupoDiametros(this);
            servicios_.ventanas.MostrarModal(*dialogo);
            const std::string nombre = dialogo->findChild<QLineEdit*>("txtNombreGrupo")->text().toStdString();
            // The text has already been copied into a std::string, so the dialog can go.
            // deleteLater() leaves the deletion to the event loop, and without it each save would
            // leave one more hidden child on the page.
            dialogo->deleteLater();
            return nombre;
        });
    });
}

void TPaginaDiametros::btnCargarClick() {
    EjecutarSeguro(servicios_.mensajes, [&] { CargarGruposGuardados(); });
}

// Lays the selected groups out one per column: name in row 0, units in row 1, values from row 2
// on. ObtenerDiametrosDiseno relies on the name being in row 0.
void TPaginaDiametros::CargarGruposGuardados() {
    const std::vector<std::string> nombres = ItemsSeleccionados(*guardados_);
    // The qualification is needed because the member function of the same name hides the free one.
    const GruposDiametros grupos = vururedu::CargarGruposGuardados(kArchivoDiametros, nombres);
    std::size_t filas = 0;
    // The tallest group sets the height, with 2 rows added for name and units: groups of 3 and 5
    // diameters need max(5, 7) = 7 rows, and the last two cells of the shorter one stay blank.
    for (const DiametrosDiseno& g : grupos) filas = std::max(filas, g.valores.size() + 2);
    cargados_->setColumnCount(static_cast<int>(grupos.size()));
    cargados_->setRowCount(static_cast<int>(std::max<std::size_t>(filas, 1)));
    // Resizing keeps the texts of cells that survive, so values of an earlier, longer group would
    // otherwise show below a shorter one.
    cargados_->clearContents();
    for (std::size_t c = 0; c < grupos.size(); ++c) {
        const int columna = static_cast<int>(c);
        cargados_->FijarCelda(0, columna, grupos[c].grupo);
        cargados_->FijarCelda(1, columna, grupos[c].unidades);
        for (std::size_t k = 0; k < grupos[c].valores.size(); ++k)
            cargados_->FijarCelda(static_cast<int>(k) + 2, columna, FormatearReal(grupos[c].valores[k]));
    }
    // Leaves no current cell, so currentColumn() answers -1 until the user picks a column, and
    // ObtenerDiametrosDiseno then takes the first group.
    cargados_->setCurrentCell(-1, -1);
    // Allows 3 extra pixels a column and 20 for the whole grid: two columns with 80-pixel sections
    // give 2 * 83 + 20 = 186.
    cargados_->setFixedWidth(cargados_->columnCount() * (cargados_->horizontalHeader()->defaultSectionSize() + 3) + 20);
    VerificarGruposVisibles(static_cast<int>(nombres.size()));
    cargados_->show();
}

void TPaginaDiametros::btnEliminarGruposClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // The selection is read before the refresh, which clears the list box and fills it again
        // from the file without the deleted groups.
        EliminarGruposDiametros(ItemsSeleccionados(*guardados_), kArchivoDiametros);
        ActualizarPaginaDiametros();
    });
}

// The built-in and typed sources both read the visible grid with the unit in the combo box. For
// saved groups the grid only supplies the name, and the values come from the file again rather
// than from the formatted cells.
TListaDiametros TPaginaDiametros::ObtenerDiametrosDiseno() const {
    if (Fuente() != TFuenteDiametros::Guardados)
        return {unidades_->currentText().toStdString(), LeerDiametrosTecleados(CeldasDiametros())};
    if (cargados_->columnCount() == 0) return {};
    // A current column of -1, as left by a load, becomes 0, the first group.
    const int columna = std::max(cargados_->currentColumn(), 0);
    return DiametrosGrupo(kArchivoDiametros, cargados_->Celda(0, columna));
}

// The tab widget owns the page, so the returned reference is valid only while that widget keeps
// it.
TPaginaDiametros& AgregarPaginaDiametros(TServiciosInterfaz& servicios, QTabWidget& paginas, const char* nombre) {
    auto* pagina = new TPaginaDiametros(servicios, &paginas);
    pagina->setObjectName(nombre);
    paginas.addTab(pagina, "Diámetros para el diseño");
    return *pagina;
}

}  // namespace vururedu
