/*
 * Shows the series of a chosen kind, variable and, if wanted, a single element as a check list,
 * and creates, imports, exports or deletes them through TControlGUI. The combos and the check list
 * hold the whole selection; the getters read it from them on demand. Changing a combo other than
 * the unit reloads the list by way of RefrescarSeries, which depends on what the combos show at
 * that moment, so they must be filled before it. SeleccionCambiada and SeriesAgregadas tell the
 * owner when to read the selection again.
 */
#include "interfaz/calibracion/FrameElegirSeries.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "interfaz/ControlGUI.h"
#include "interfaz/calibracion/FormCrearSerie.h"
#include "interfaz/calibracion/FormOpcionesExportacionSPP.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/FrameListaChequeoGenerica.h"
#include "interfaz/servicios/GuardiaEventos.h"

namespace {

// The position of each description and pattern pair gives its index, counted from 1: ser is 1, dat
// 2 and spp 3. TFormatoSeries repeats that order, so a pair moved or inserted here needs the same
// change there.
constexpr char FiltroSeries[] =
    "Archivos de series|*.ser|Archivos de series compatibles con epanet|*.dat|Archivos de series por columnas|*.spp";
// Used both to build the first entry of the element combo and to recognise it in RefrescarSeries,
// so the two cannot drift apart.
constexpr char Todos[] = "Todos";

// Filter indexes of the series chooser.
enum TFormatoSeries { Almacen = 1, Dat = 2, Columnas = 3 };

}  // namespace

// ItemEliminar comes from the menu, so PopupMenuEliminarSerie has to be declared before it in the
// class.
TFrameElegirSeries::TFrameElegirSeries(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      ComboBoxTipoElemento(Combo("ComboBoxTipoElemento", this)),
      ComboBoxVariable(Combo("ComboBoxVariable", this)),
      ComboBoxUnidades(Combo("ComboBoxUnidades", this)),
      ComboBoxIdElemento(Combo("ComboBoxIdElemento", this)),
      FrameListaChequeoSeries(new TFrameListaChequeoGenerica(this)),
      BtnCrearSerie(Boton("BtnCrearSerie", "Crear serie", this)),
      BtnImportar(Boton("BtnImportar", "Importar series", this)),
      BtnExportarSeries(Boton("BtnExportarSeries", "Exportar series", this)),
      BtnEliminarSeries(Boton("BtnEliminarSeries", "Eliminar series", this)),
      PopupMenuEliminarSerie(new QMenu(this)),
      ItemEliminar(PopupMenuEliminarSerie->addAction("Eliminar")) {
    setObjectName("FrameElegirSeries");
    FrameListaChequeoSeries->setObjectName("FrameListaChequeoSeries");
    FrameListaChequeoSeries->CargarStrings("Series", {});
    PopupMenuEliminarSerie->setObjectName("PopupMenuEliminarSerie");
    ItemEliminar->setObjectName("ItemEliminar");
    auto* disposicion = new QGridLayout(this);
    const std::pair<const char*, QComboBox*> listas[] = {{"Tipo de elemento", ComboBoxTipoElemento},
                                                          {"Variable", ComboBoxVariable},
                                                          {"Unidades", ComboBoxUnidades},
                                                          {"Elemento", ComboBoxIdElemento}};
    // The combos take rows 0 to 3, the list row 4 across both columns, and the buttons rows 5 and
    // 6, two in each.
    int fila = 0;
    for (const auto& [etiqueta, combo] : listas) {
        disposicion->addWidget(new QLabel(etiqueta, this), fila, 0);
        disposicion->addWidget(combo, fila++, 1);
    }
    disposicion->addWidget(FrameListaChequeoSeries, fila++, 0, 1, 2);
    disposicion->addWidget(BtnCrearSerie, fila, 0);
    disposicion->addWidget(BtnImportar, fila++, 1);
    disposicion->addWidget(BtnExportarSeries, fila, 0);
    disposicion->addWidget(BtnEliminarSeries, fila, 1);
    // Mouse presses in a list widget arrive at its viewport, so a filter on the list itself would
    // not see them.
    FrameListaChequeoSeries->Lista().viewport()->installEventFilter(this);

    connect(ComboBoxTipoElemento, &QComboBox::activated, this, &TFrameElegirSeries::ComboBoxTipoElementoChange);
    connect(ComboBoxVariable, &QComboBox::activated, this, &TFrameElegirSeries::ComboBoxVariableChange);
    connect(ComboBoxIdElemento, &QComboBox::activated, this, &TFrameElegirSeries::ComboBoxIdElementoChange);
    connect(ComboBoxUnidades, &QComboBox::activated, this, &TFrameElegirSeries::ComboBoxUnidadesChange);
    connect(BtnCrearSerie, &QPushButton::clicked, this, &TFrameElegirSeries::BtnCrearSerieClick);
    connect(BtnImportar, &QPushButton::clicked, this, &TFrameElegirSeries::BtnImportarClick);
    connect(BtnExportarSeries, &QPushButton::clicked, this, &TFrameElegirSeries::BtnExportarSeriesClick);
    connect(BtnEliminarSeries, &QPushButton::clicked, this, &TFrameElegirSeries::BtnEliminarSeriesClick);
    connect(ItemEliminar, &QAction::triggered, this, &TFrameElegirSeries::ItemEliminarClick);
    // Signal joined to signal: ticking an entry is passed on to the owner with no slot in between.
    connect(&FrameListaChequeoSeries->Lista(), &QListWidget::itemChanged, this, &TFrameElegirSeries::SeleccionCambiada);
    // The boxes are found by object name, which must match the names set in
    // TFrameListaChequeoGenerica; with no match findChild gives null and no connection is made.
    for (const char* casilla : {"CheckBoxSeleccionarTodos", "CheckBoxSoltarTodos"})
        connect(FrameListaChequeoSeries->findChild<QCheckBox*>(casilla), &QCheckBox::clicked, this,
                &TFrameElegirSeries::SeleccionCambiada);
}

std::string TFrameElegirSeries::GetTipo() const { return ComboBoxTipoElemento->currentText().toStdString(); }

std::string TFrameElegirSeries::GetVariable() const { return ComboBoxVariable->currentText().toStdString(); }

std::string TFrameElegirSeries::GetUnidad() const { return ComboBoxUnidades->currentText().toStdString(); }

std::vector<std::string> TFrameElegirSeries::GetSeriesMarcadas() const { return FrameListaChequeoSeries->GetMarcados(); }

// Goes from the kinds down, since the variables need the kind and the elements need both.
// LlenarVariables already refreshes the list, but with the element combo not yet refilled, so the
// last refresh is the one that counts.
void TFrameElegirSeries::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.LlenarComboBoxStrings(*ComboBoxTipoElemento, gui.GetTiposElementoSeries());
    LlenarVariables();
    LlenarElementos();
    RefrescarSeries();
}

void TFrameElegirSeries::LlenarVariables() {
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.LlenarComboBoxStrings(*ComboBoxVariable, gui.GetVariablesSeries(GetTipo()));
    RefrescarSeries();
}

void TFrameElegirSeries::LlenarElementos() {
    std::vector<std::string> elementos{Todos};
    for (const std::string& id : TControlGUI::GetInstance().GetSeriesMedidas(GetTipo(), GetVariable()))
        elementos.push_back(id);
    TControlGUI::GetInstance().LlenarComboBoxStrings(*ComboBoxIdElemento, elementos);
}

// Reloads the units and the series from the current kind, variable and element. The list ends with
// its entries selected, so ticks removed by the user do not survive a refresh.
void TFrameElegirSeries::RefrescarSeries() {
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.LlenarComboUnidades(*ComboBoxUnidades, GetTipo(), GetVariable());
    const std::string elemento = ComboBoxIdElemento->currentText().toStdString();
    FrameListaChequeoSeries->CargarStrings("Series", elemento == Todos || elemento.empty()
                                                         ? gui.GetSeriesEscenario(GetTipo(), GetVariable())
                                                         : gui.GetSeriesElemento(GetTipo(), GetVariable(), elemento));
    FrameListaChequeoSeries->SeleccionarTodos();
}

// The filter picked in the dialog, not the extension typed, decides the format. Cancelling writes
// nothing.
void TFrameElegirSeries::Exportar(std::vector<std::string> series) {
    TPeticionArchivo peticion;
    peticion.filtro = FiltroSeries;
    const auto elegido = servicios_.dialogos.GuardarArchivo(peticion);
    if (!elegido) return;
    TControlGUI& gui = TControlGUI::GetInstance();
    switch (elegido->indiceFiltro) {
    case Almacen:
        // This format takes only the names; the other two also need the variable and unit shown in
        // the combos.
        return gui.GuardarSeries(TControlGUI::AgregarExtension(elegido->ruta, "ser"), series);
    case Dat:
        return gui.ExportarSeriesDat(TControlGUI::AgregarExtension(elegido->ruta, "dat"), GetVariable(), GetUnidad(), series);
    // The options are asked for after the file name, and rejecting them ends the export with
    // nothing written. The braces give the dialog a scope of its own inside the switch.
    case Columnas: {
        TFormOpcionesExportacionSPP opciones(this);
        servicios_.ventanas.MostrarModal(opciones);
        if (!opciones.GetRespuesta()) return;
        const std::string archivo = TControlGUI::AgregarExtension(elegido->ruta, "spp");
        // Keeping the series together goes to the comparison export, the only one that uses the
        // choice of common hours.
        if (opciones.GetMantenerJuntas())
            return gui.ExportarComparacionSpp(archivo, GetTipo(), GetVariable(), GetUnidad(), series,
                                              opciones.GetHorasComunes());
        return gui.ExportarSeriesSpp(archivo, GetTipo(), GetVariable(), GetUnidad(), series);
    }
    }
}

// One filter choice applies to the whole group of files. The dat and spp imports file their values
// under the kind, variable and unit shown in the combos, so these must be right beforehand; a ser
// file is loaded by path alone.
void TFrameElegirSeries::Importar() {
    TPeticionArchivo peticion;
    peticion.filtro = FiltroSeries;
    const auto elegidos = servicios_.dialogos.AbrirArchivos(peticion);
    if (!elegidos) return;
    TControlGUI& gui = TControlGUI::GetInstance();
    for (const std::string& archivo : elegidos->rutas) {
        if (elegidos->indiceFiltro == Almacen)
            gui.CargarSeries(archivo);
        else if (elegidos->indiceFiltro == Dat)
            gui.ImportarSeriesDat(archivo, GetTipo(), GetVariable(), GetUnidad());
        else if (elegidos->indiceFiltro == Columnas)
            gui.ImportarSeriesSpp(archivo, GetTipo(), GetVariable(), GetUnidad());
    }
    RefrescarSeries();
}

// Same order as Inicializar below the kinds. The signal goes last so that listeners calling the
// getters find the new selection in place.
void TFrameElegirSeries::ComboBoxTipoElementoChange() {
    Atender([this] {
        LlenarVariables();
        LlenarElementos();
        RefrescarSeries();
        emit SeleccionCambiada();
    });
}

void TFrameElegirSeries::ComboBoxVariableChange() {
    Atender([this] {
        RefrescarSeries();
        emit SeleccionCambiada();
    });
}

// RefrescarSeries reads the element combo by itself, so a change of element needs the same steps
// as a change of variable.
void TFrameElegirSeries::ComboBoxIdElementoChange() { ComboBoxVariableChange(); }

// Stores the unit for this kind and variable. The list is not reloaded because the names of the
// series do not depend on the unit, and a refresh would refill the unit combo just used.
void TFrameElegirSeries::ComboBoxUnidadesChange() {
    Atender([this] {
        TControlGUI::GetInstance().SetUnidadVariable(GetTipo(), GetVariable(), GetUnidad());
        emit SeleccionCambiada();
    });
}

void TFrameElegirSeries::BtnCrearSerieClick() {
    Atender([this] {
        TFormCrearSerie crear(servicios_, this);
        servicios_.ventanas.MostrarModal(crear);
        RefrescarSeries();
        // Emitted after a cancelled dialog too, as in BtnImportarClick, so listeners should take
        // it as a possible addition.
        emit SeriesAgregadas();
    });
}

void TFrameElegirSeries::BtnImportarClick() {
    Atender([this] {
        Importar();
        emit SeriesAgregadas();
    });
}

void TFrameElegirSeries::BtnExportarSeriesClick() {
    // The ticked names are copied before any dialog opens, so the export works on the selection as
    // it was at the click.
    Atender([this] { Exportar(GetSeriesMarcadas()); });
}

void TFrameElegirSeries::BtnEliminarSeriesClick() {
    Atender([this] {
        // The ticks must be read before the list is reloaded. The elements are refilled next,
        // since one may have lost its last series, and the refresh then filters by the updated
        // combo.
        TControlGUI::GetInstance().EliminarSeries(GetSeriesMarcadas());
        LlenarElementos();
        RefrescarSeries();
    });
}

// Deletes the highlighted series, whatever is ticked. Taking out just its row, with no refresh,
// keeps the ticks on the others.
void TFrameElegirSeries::ItemEliminarClick() {
    Atender([this] {
        QListWidget& lista = FrameListaChequeoSeries->Lista();
        QListWidgetItem* entrada = lista.currentItem();
        // A list can have a current item that is not selected, so both are checked before
        // deleting.
        if (entrada == nullptr || !entrada->isSelected()) return;
        TControlGUI::GetInstance().EliminarSerie(entrada->text().toStdString());
        // takeItem hands ownership to the caller, hence the delete. The text had to be read before
        // this.
        delete lista.takeItem(lista.row(entrada));
    });
}

// Opens the delete menu on a right press over the list; other events go on to the base class.
bool TFrameElegirSeries::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == FrameListaChequeoSeries->Lista().viewport() && evento->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        if (raton->button() == Qt::RightButton) {
            QListWidget& lista = FrameListaChequeoSeries->Lista();
            // Makes the row under the pointer current first, because ItemEliminarClick acts on the
            // current item. Over empty space the earlier row stays current.
            if (QListWidgetItem* entrada = lista.itemAt(raton->position().toPoint())) lista.setCurrentItem(entrada);
            // popup returns at once; the deletion comes later, when the action is triggered.
            // Returning true keeps the press from the list itself.
            PopupMenuEliminarSerie->popup(raton->globalPosition().toPoint());
            return true;
        }
    }
    return QFrame::eventFilter(objeto, evento);
}

// Shared by the slots so that they report through the same message service.
void TFrameElegirSeries::Atender(const std::function<void()>& accion) { EjecutarSeguro(servicios_.mensajes, accion); }
