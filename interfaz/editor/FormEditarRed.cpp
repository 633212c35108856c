/*
 * Edits the network as tables, with one tab and one grid for each entry of Paginas(), which
 * supplies the columns, units and the load and save functions. FormShow fills the grids in
 * OrdenCarga; typing and the popups opened by CeldaSeleccionada then change cells, and Aceptar
 * saves them row by row in OrdenGrabado. Unit changes and tank shapes reach TControlGUI at once,
 * without waiting for Aceptar. Row 0 holds titles, row 1 units and data start at row 2, where a
 * one-pixel filler row stands for an empty table.
 */
#include "interfaz/editor/FormEditarRed.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/FormComboBox.h"
#include "interfaz/controles/FormLongitud.h"
#include "interfaz/controles/FormRugosidad.h"
#include "interfaz/controles/GridMatrix.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "interfaz/editor/FormCrearAccesorio.h"
#include "interfaz/editor/FormEditarGeometria.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"

using namespace PaginasEditarRed;

namespace {

QPushButton* Boton(const char* texto, const char* nombre) {
    auto* boton = new QPushButton(texto);
    boton->setObjectName(nombre);
    return boton;
}

// Titles bold and centred, IDs centred.
void DarAspecto(TStringGrid& grid) {
    QFont negrita = grid.font();
    negrita.setBold(true);
    // item() is null for a cell that was never written, so such cells are passed over.
    for (int c = 0; c < grid.ColCount(); ++c)
        if (QTableWidgetItem* celda = grid.item(0, c)) {
            celda->setFont(negrita);
            celda->setTextAlignment(Qt::AlignCenter);
        }
    for (int f = 1; f < grid.RowCount(); ++f)
        if (QTableWidgetItem* celda = grid.item(f, 0)) celda->setTextAlignment(Qt::AlignCenter);
}

}  // namespace

TFormEditarRed::TFormEditarRed(TServiciosInterfaz& servicios, IServicioPortapapeles& portapapeles, QWidget* duenio)
    : QDialog(duenio),
      servicios_(servicios),
      portapapeles_(portapapeles),
      gui_(TControlGUI::GetInstance()),
      PgcEditar(new QTabWidget),
      BtnCancelar(Boton("Cancelar", "BtnCancelar")),
      BtnAceptar(Boton("Aceptar", "BtnAceptar")),
      BtnAgregarElemento(Boton("Agregar Elemento", "BtnAgregarElemento")),
      BtnEliminarElemento(Boton("Eliminar Elemento", "BtnEliminarElemento")),
      BtnCopiar(Boton("Copiar", "BtnCopiar")),
      unionesAgregadas_(gui_.GetFabrica().CrearLista()) {
    setObjectName("FormEditarRed");
    setWindowTitle("Editar Red");
    PgcEditar->setObjectName("PgcEditar");
    BtnCopiar->setToolTip("Copiar al Portapapeles");
    // grillas_ grows in step with Paginas(), so its size before the push is the index of the page
    // being built. That number serves as TPagina value, tab index and position in both lists; the
    // order of Paginas() therefore has to follow the enum.
    for (const TPaginaEditarRed& pagina : Paginas()) {
        const auto indice = static_cast<TPagina>(grillas_.size());
        auto* grid = new TStringGrid;
        grid->setObjectName(QString::fromStdString(pagina.grilla));
        grid->installEventFilter(this);
        grid->SetEdicionCelda([this, indice](int c, int f, const std::string& texto) {
            Seguro([&] { ComprobarNumero(indice, c, f, texto); });
        });
        // Qt's signals give row before column, while the grid and this class take column first.
        // Either is -1 when no cell is current. Fixed cells are left to the press handler below;
        // serving them in both would open a unit popup twice for one click.
        connect(grid, &QTableWidget::currentCellChanged, this, [this, indice, grid](int fila, int columna) {
            if (fila >= 0 && columna >= 0 && !grid->EsFija(columna, fila))
                Seguro([&] { CeldaSeleccionada(indice, columna, fila); });
        });
        // A press is reported even on the cell that is already current, which currentCellChanged
        // would miss, so a unit popup can be opened twice in a row.
        connect(grid, &QTableWidget::cellPressed, this, [this, indice, grid](int fila, int columna) {
            if (grid->EsFija(columna, fila)) Seguro([&] { CeldaSeleccionada(indice, columna, fila); });
        });
        grillas_.push_back(grid);
        PgcEditar->addTab(grid, QString::fromStdString(pagina.titulo));
    }
    PgcEditar->setCurrentIndex(Tubos);
    // Connected after the tabs are added and the first page is chosen, so that building the window
    // does not trigger it. A page of -1 means there is no tab.
    connect(PgcEditar, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina >= 0) AjustarFilasFijas(Grilla(static_cast<TPagina>(pagina)));
    });

    auto* botones = new QHBoxLayout;
    for (QPushButton* boton : {BtnCancelar, BtnAceptar, BtnAgregarElemento, BtnEliminarElemento, BtnCopiar})
        botones->addWidget(boton);
    botones->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(PgcEditar);
    todo->addLayout(botones);
    setMinimumSize(900, 480);

    const auto boton = [this](QPushButton* b, void (TFormEditarRed::*manejador)()) {
        connect(b, &QPushButton::clicked, this, [this, manejador] { Seguro([&] { (this->*manejador)(); }); });
    };
    boton(BtnAceptar, &TFormEditarRed::BtnAceptarClick);
    boton(BtnCancelar, &TFormEditarRed::BtnCancelarClick);
    boton(BtnCopiar, &TFormEditarRed::BtnCopiarClick);
    boton(BtnAgregarElemento, &TFormEditarRed::BtnAgregarElementoClick);
    boton(BtnEliminarElemento, &TFormEditarRed::BtnEliminarElementoClick);
}

TFormEditarRed::~TFormEditarRed() = default;

TFormEditarRed& TFormEditarRed::GetInstance(TServiciosInterfaz& servicios, IServicioPortapapeles& portapapeles,
                                            QWidget* duenio, int pagina) {
    // QPointer turns null when the dialog is destroyed, for example along with its owner, and the
    // next call then builds a new one. The arguments, the page included, count only when the
    // dialog is built; for an existing one the page changes through SetPagina.
    static QPointer<TFormEditarRed> instancia;
    if (instancia.isNull()) {
        instancia = new TFormEditarRed(servicios, portapapeles, duenio);
        instancia->SetPagina(pagina);
    }
    return *instancia;
}

void TFormEditarRed::SetPagina(int pagina) {
    // A number outside Embalses to Tubos is ignored and the current tab stays.
    if (pagina >= Embalses && pagina <= Tubos) PgcEditar->setCurrentIndex(pagina);
}

TFormEditarRed::TPagina TFormEditarRed::PaginaActual() const { return static_cast<TPagina>(PgcEditar->currentIndex()); }

void TFormEditarRed::Seguro(const std::function<void()>& accion) { EjecutarSeguro(servicios_.mensajes, accion); }

void TFormEditarRed::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Restoring a minimised window sends a spontaneous show; reloading then would wipe out cells
    // edited but not yet saved.
    if (!evento->spontaneous()) Seguro([this] { FormShow(); });
}

bool TFormEditarRed::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const auto grid = std::find(grillas_.begin(), grillas_.end(), objeto);
        // Enter opens the current cell's popup and goes no further: the dialog would take it
        // for its default button.
        if (grid != grillas_.end() && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            // The grid's position in grillas_ is its page number.
            const auto pagina = static_cast<TPagina>(grid - grillas_.begin());
            Seguro([&] { CeldaSeleccionada(pagina, (*grid)->Col(), (*grid)->Row()); });
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---- Loading ----------------------------------------------------------------------------------

void TFormEditarRed::FormShow() {
    // The same dialog is opened again and again, so whatever both lists held from an earlier
    // opening is dropped before loading.
    unionesAgregadas_ = gui_.GetFabrica().CrearLista();
    itemsAgregados_.clear();
    for (TPagina pagina : OrdenCarga()) CargarGrilla(pagina);
    AjustarFilasFijas(Grilla(Embalses));
}

void TFormEditarRed::CargarGrilla(TPagina pagina) {
    const TPaginaEditarRed& datos = Paginas().at(pagina);
    TStringGrid& grid = Grilla(pagina);
    // Filling cells can move the current cell; without the block that would call CeldaSeleccionada
    // and open popups during loading.
    const QSignalBlocker bloqueo(grid);
    UtilidadesStringGrid::SetDimensiones(grid, static_cast<int>(datos.columnas.size()), 2);
    TGridMatrix matriz(grid);
    UtilidadesStringGrid::LimpiarGrilla(grid);
    grid.SetFixedCols(1);
    for (std::size_t c = 0; c < datos.columnas.size(); ++c) grid.SetCelda(static_cast<int>(c), 0, datos.columnas[c]);
    EscribirUnidades(pagina);
    // At this point the grid has just titles and units, so this call adds the filler row and fixes
    // the first two. The call after loading decides again: if the first data row now has an ID, it
    // gets its normal height back.
    AjustarFilasFijas(grid);
    datos.cargar(gui_, matriz);
    AjustarFilasFijas(grid);
    grid.resizeColumnsToContents();
}

void TFormEditarRed::EscribirUnidades(TPagina pagina) {
    const TPaginaEditarRed& datos = Paginas().at(pagina);
    const auto escribir = [&] {
        // The column title doubles as the name of the variable, so renaming a column in Paginas()
        // also changes which unit is looked up.
        for (int c : datos.conUnidad) Grilla(pagina).SetCelda(c, 1, gui_.GetUnidadVariable(datos.tipo, datos.columnas.at(c)));
    };
    // On the tank page a unit that cannot be read costs a message and loading goes on. On the
    // other pages the exception leaves FormShow, and the pages that follow in OrdenCarga are not
    // loaded.
    if (pagina != Tanques) return escribir();
    try {
        escribir();
    } catch (const std::exception& e) {
        servicios_.mensajes.Mostrar(std::string("No se pudieron cargar las unidades del tanque ") + e.what());
    }
}

void TFormEditarRed::AjustarFilasFijas(TStringGrid& grid) {
    const QSignalBlocker bloqueo(grid);
    if (grid.RowCount() < 2) grid.SetRowCount(2);
    // An empty ID in row 2 marks the table as empty: it is cut to three rows and row 2 is blanked
    // and squeezed to one pixel. A grid of 2 rows thus grows to 3, while one of 5 rows with an ID
    // in row 2 keeps all 5. Either way a row remains below the two fixed ones.
    if (grid.RowCount() == 2 || grid.Celda(0, 2).empty()) {
        grid.SetRowCount(3);
        for (int c = 0; c < grid.ColCount(); ++c) grid.SetCelda(c, 2, "");
        grid.setRowHeight(2, 1);
    } else {
        grid.setRowHeight(2, grid.verticalHeader()->defaultSectionSize());
    }
    grid.SetFixedRows(2);
    DarAspecto(grid);
}

bool TFormEditarRed::EsPlaceholder(const TStringGrid& grid, int fila) const {
    // Height is the only mark of the filler row, and saving skips rows so marked. Data rows must
    // therefore keep the default height.
    return grid.rowHeight(fila) != grid.verticalHeader()->defaultSectionSize();
}

// ---- Typing and the cells' popups -------------------------------------------------------------

void TFormEditarRed::ComprobarNumero(TPagina pagina, int columna, int fila, const std::string& texto) {
    double valor = 0;
    // Empty text passes, as do the title and unit rows and the columns outside numericas. The
    // parsed number itself is not used.
    if (fila >= 2 && !texto.empty() && Paginas().at(pagina).numericas.count(columna) != 0 && !IntentarLeerReal(texto, valor))
        throw NalvoError("El valor de la celda debe ser numérico");
}

void TFormEditarRed::CeldaSeleccionada(TPagina pagina, int columna, int fila) {
    // A blank cell in row 1 means the column has no unit to choose, and column 0 holds the IDs.
    // Row 0 matches neither test, so a press on a title does nothing.
    if (fila == 1 && columna != 0 && !Grilla(pagina).Celda(columna, 1).empty()) PasoUnidad(pagina, columna);
    if (fila >= 2) PasoColumna(pagina, columna, fila);
}

void TFormEditarRed::PasoUnidad(TPagina pagina, int columna) {
    const TPaginaEditarRed& datos = Paginas().at(pagina);
    TStringGrid& grid = Grilla(pagina);
    const std::string& variable = datos.columnas.at(columna);
    const std::string anterior = grid.Celda(columna, 1);
    TFormComboBox popup(servicios_, this);
    popup.Mostrar(gui_.GetUnidadesVariable(datos.tipo, variable), anterior, grid.LugarCelda(columna, 1));
    const std::string elegida = popup.GetTexto();
    std::vector<std::string> textos;
    for (int f = 2; f < grid.RowCount(); ++f) textos.push_back(grid.Celda(columna, f));
    // The texts are converted before anything is written: if the conversion throws, the stored
    // unit, the unit cell and the column all stay as they were. Choosing the same unit again
    // leaves the texts exactly as typed, with no rounding.
    if (elegida != anterior) textos = ConvertirTextos(textos, anterior, elegida);
    gui_.SetUnidadVariable(datos.tipo, variable, elegida);
    grid.SetCelda(columna, 1, elegida);
    // textos starts at the first data row, so textos[0] goes back to row 2.
    for (std::size_t i = 0; i < textos.size(); ++i) grid.SetCelda(columna, static_cast<int>(i) + 2, textos[i]);
}

void TFormEditarRed::ElegirDeLista(TStringGrid& grid, int columna, int fila, TListaGenerica& lista) {
    TFormComboBox popup(servicios_, this);
    popup.Mostrar(lista, grid.Celda(columna, fila), grid.LugarCelda(columna, fila));
    // The choice goes to the cell alone; the network receives it when the row is saved.
    grid.SetCelda(columna, fila, popup.GetTexto());
}

void TFormEditarRed::PasoColumna(TPagina pagina, int columna, int fila) {
    TStringGrid& grid = Grilla(pagina);
    // The popup is chosen by page and column title. A column matching no branch has no popup, and
    // a title changed in Paginas() loses its popup here without any error.
    const std::string& titulo = Paginas().at(pagina).columnas.at(columna);
    const std::string id = grid.Celda(0, fila);
    const std::string texto = grid.Celda(columna, fila);
    const TLugarCelda lugar = grid.LugarCelda(columna, fila);
    // The pattern names come with their items (the other list of names leaves its items behind).
    if ((pagina == Nudos || pagina == Tanques) && titulo == "PATRON") {
        ElegirDeLista(grid, columna, fila, *gui_.GetNombresPatrones());
    } else if (pagina == Tubos && (titulo == "NODO1" || titulo == "NODO2")) {
        ElegirDeLista(grid, columna, fila, *gui_.GetListaUniones());
    } else if (pagina == Tubos && titulo == "LONGITUD" && !id.empty()) {
        // The length is calculated for the pipe with this ID, which is why the branch requires
        // one; on the filler row, whose ID is empty, a click opens nothing.
        TFormLongitud popup(servicios_, this);
        popup.Mostrar(texto, gui_.CalcularLongitudTubo(id), lugar);
        grid.SetCelda(columna, fila, popup.GetLongitud());
    } else if (pagina == Tubos && titulo == "RUGOSIDAD") {
        TFormRugosidad popup(servicios_, this);
        popup.Mostrar(texto, lugar);
        grid.SetCelda(columna, fila, popup.GetRugosidad());
    } else if (pagina == Tubos && titulo == "ESTADO") {
        ElegirDeLista(grid, columna, fila, gui_.GetListaEstadosTubo());
    } else if (pagina == VRC && titulo == "Id_Curva") {
        ElegirDeLista(grid, columna, fila, *gui_.GetListaCurvas());
    } else if (pagina == Tanques && titulo == "TIPO") {
        ElegirDeLista(grid, columna, fila, *gui_.GetListaTiposTanque());
    } else if (pagina == Tanques && titulo == "GEOMETRIA") {
        TFormEditarGeometria geometria(servicios_, this);
        geometria.SetIdTanque(id);
        servicios_.ventanas.MostrarModal(geometria);
        // The geometry window writes to the tank itself, so the cell is refreshed from the tank
        // whether that window was accepted or cancelled.
        grid.SetCelda(columna, fila, gui_.GetFormaTanque(id));
    }
}

// ---- Buttons and saving -----------------------------------------------------------------------

void TFormEditarRed::BtnAceptarClick() {
    // When a page stops the saving, the window stays open with its cells intact, so the failing
    // row can be corrected and Aceptar pressed again.
    if (!Grabar()) return;
    gui_.DibujarRed();
    accept();
}

void TFormEditarRed::BtnCancelarClick() {
    // Units and tank shapes may have changed already without any row being saved, so the network
    // is redrawn on this way out too.
    gui_.DibujarRed();
    reject();
}

void TFormEditarRed::BtnCopiarClick() { UtilidadesStringGrid::CopiarAlPortapapeles(Grilla(PaginaActual()), portapapeles_); }

bool TFormEditarRed::Grabar() {
    // Stops at the first page that returns false. Pages saved before it stay saved, and those
    // after it are not attempted.
    for (TPagina pagina : OrdenGrabado())
        if (!GrabarGrilla(pagina)) return false;
    return true;
}

TFilaGrilla TFormEditarRed::Fila(TPagina pagina, int fila) const {
    const TStringGrid& grid = Grilla(pagina);
    std::vector<std::string> celdas;
    for (int c = 0; c < grid.ColCount(); ++c) celdas.push_back(grid.Celda(c, fila));
    // Titles and cells correspond by position; their counts agree because CargarGrilla sizes the
    // grid from the same columnas.
    return {Paginas().at(pagina).columnas, std::move(celdas)};
}

bool TFormEditarRed::GrabarGrilla(TPagina pagina) {
    const TPaginaEditarRed& datos = Paginas().at(pagina);
    const TStringGrid& grid = Grilla(pagina);
    for (int fila = 2; fila < grid.RowCount(); ++fila) {
        if (EsPlaceholder(grid, fila)) continue;
        try {
            datos.grabar(gui_, Fila(pagina, fila));
        } catch (const std::exception& e) {
            // Suppose rows 2 to 4 hold data and row 3 fails. Detener ends the whole save with row
            // 2 already stored. SaltarFila reports it and goes on to row 4, since its break leaves
            // just the switch. SaltarGrilla gives up row 4 but returns true, so the next pages are
            // still saved.
            switch (datos.alFallar) {
                case TAlFallar::Detener:
                    servicios_.mensajes.MostrarError(datos.prefijoFallo + e.what());
                    return false;
                case TAlFallar::SaltarFila:
                    servicios_.mensajes.Mostrar(datos.prefijoFallo + e.what());
                    break;
                case TAlFallar::SaltarGrilla:
                    servicios_.mensajes.Mostrar(datos.prefijoFallo + e.what());
                    return true;
            }
        }
    }
    // Skipped rows still count as success; false is returned only under Detener.
    return true;
}
