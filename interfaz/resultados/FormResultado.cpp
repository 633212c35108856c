/*
 * Drives all the tabs from one constant table of names and member pointers, so the same code
 * serves each element kind. Handlers change the mode or a controller setting and then call
 * Refrescar, which has the controller write its table into the grid, adds the headings and passes
 * the grid's contents on to the chart. Variable, unit, hour and decimals live in the controller
 * and are read back on each refresh; the window itself holds only the mode, in the radio buttons,
 * and the chosen element, in the ID combos.
 */
#include "interfaz/resultados/FormResultado.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/FormComboBox.h"
#include "interfaz/controles/GridMatrix.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/red/ListaIDs.h"

namespace {

// Position of an element for its time table, from its ID.
using TIndicePorID = int (*)(TControlGUI&, const std::string&);

// Wraps a TControlGUI member function, given as a template argument, in a plain function, so that
// its address fits the indicePorID column of the table.
template <auto Indice>
int PorID(TControlGUI& Gui, const std::string& ID) {
    return (Gui.*Indice)(ID);
}

}  // namespace

// What one tab shows and where its tables come from. Without an ID list the kind has no time
// series; without an index by ID the element's place in the ID list is its position.
struct TTipoPestanaResultado {
    const char* titulo;
    // Key under which the controller is asked for this kind's current variable and unit, and told
    // of new ones.
    const char* tipo;
    const char* comboVariables;
    const char* etiquetaID;
    const char* comboIDs;
    const char* grid;
    TListaGenerica& (TControlGUI::*variables)();
    // Null for VBP; CambiarModo and LlenarCombos test it and leave that tab's ID combo unfilled.
    TListaIDs (TControlGUI::*ids)();
    void (TControlGUI::*tablaHora)(TMatrizGenerica&);
    // Also null for VBP, so Refrescar must test it before the call. The int is the position that
    // IndiceElemento returns.
    void (TControlGUI::*tablaTiempo)(TMatrizGenerica&, int);
    TIndicePorID indicePorID;
};

namespace {

using G = TControlGUI;

// Row i describes tab i and pestanas_[i], so the current tab's index serves for both arrays. A new
// kind needs a row here and a larger NumPestanas; raising the constant alone would add a row of
// null pointers.
const TTipoPestanaResultado Pestanas[TFormResultado::NumPestanas] = {
    {"NODOS", "NODO", "CmbBoxNodos", "ID Nudo", "CmbBoxIDNodo", "SGrNodos", &G::GetVariablesNodo, &G::GetListaNodos,
     &G::GetTablaResultadosNodos, &G::GetTablaTiempoNodo, nullptr},
    {"TUBOS", "TUBO", "CmbBoxTubos", "ID Tubo", "CmbBoxIDTubo", "SGrTubos", &G::GetVariablesTubo, &G::GetListaTubos,
     &G::GetTablaResultadosTubos, &G::GetTablaTiempoTubo, nullptr},
    {"VRP", "VRP", "CmbBoxVRP", "ID VRP", "CmbBoxIDVRP", "SGrVRP", &G::GetVariablesVRP, &G::GetListaIDVRP,
     &G::GetTablaResultadosVRP, &G::GetTablaTiempoVRP, PorID<&G::GetIndiceVRP>},
    {"VCC", "VCC", "CmbBoxVCC", "ID VCC", "CmbBoxIdVCC", "SGrVCC", &G::GetVariablesVCC, &G::GetListaIDVCC,
     &G::GetTablaResultadosVCC, &G::GetTablaTiempoVCC, PorID<&G::GetIndiceVCC>},
    {"VPG", "VPG", "CmbBoxVPG", "ID VPG", "CmbBoxIdVPG", "SGrVPG", &G::GetVariablesVPG, &G::GetListaIDVPG,
     &G::GetTablaResultadosVPG, &G::GetTablaTiempoVPG, PorID<&G::GetIndiceVPG>},
    {"VRC", "VRC", "CmbBoxVRC", "ID VRC", "CmbBoxIdVRC", "SGrVRC", &G::GetVariablesVRC, &G::GetListaIDVRC,
     &G::GetTablaResultadosVRC, &G::GetTablaTiempoVRC, PorID<&G::GetIndiceVRC>},
    {"VBP", "VBP", "CmbBoxVBP", "ID VBP", "CmbBoxIDVBP", "SGrVBP", &G::GetVariablesVBP, nullptr,
     &G::GetTablaResultadosVBP, nullptr, nullptr},
    {"CHEQUES", "CHEQUE", "CmbBoxCheque", "ID Cheque", "CmbBoxIdCheque", "SGrCheque", &G::GetVariablesCheque,
     &G::GetListaIDCheque, &G::GetTablaResultadosCheque, &G::GetTablaTiempoCheque, PorID<&G::GetIndiceCheque>},
    // The pump list is in ID order and the pump table in insertion order: the index comes by ID.
    {"BOMBAS", "BOMBA", "CmbBoxVarBomba", "ID Bomba", "CmbBoxIdBomba", "SGrBomba", &G::GetVarBomba,
     &G::GetListaIDBombas, &G::GetTablaResultadosBombas, &G::GetTablaTiempoBomba, PorID<&G::GetIndiceBomba>},
    {"TANQUES", "TANQUE", "CmbBoxVariableTanque", "ID Tanque", "CmbBoxIdTanque", "SGrTanques", &G::GetVariablesTanque,
     &G::GetListaIDTanquesFuentes, &G::GetTablaResultadosTanques, &G::GetTablaTiempoTanque,
     PorID<&G::GetIndiceTanque>},
};

QToolButton* Boton(const char* nombre, const char* texto, const char* ayuda, QWidget* padre) {
    auto* boton = new QToolButton(padre);
    boton->setObjectName(nombre);
    boton->setText(texto);
    boton->setToolTip(ayuda);
    return boton;
}

// Acts on the axes that exist now. DibujarResultados deletes and recreates them, so the titles
// have to be set again after each drawing.
void TituloEje(QChart& Chart, Qt::Orientation Orientacion, const QString& Titulo) {
    for (QAbstractAxis* eje : Chart.axes(Orientacion)) {
        QFont fuente = eje->titleFont();
        fuente.setBold(true);
        eje->setTitleFont(fuente);
        eje->setTitleText(Titulo);
    }
}

}  // namespace

TFormResultado::TFormResultado(TServiciosInterfaz& servicios, IServicioPortapapeles& portapapeles, QWidget* duenio)
    : QDialog(duenio),
      servicios_(servicios),
      portapapeles_(portapapeles),
      gui_(TControlGUI::GetInstance()),
      BtnCopiar(Boton("BtnCopiar", "Copiar", "Copiar al Portapapeles", this)),
      BtnMenosDecimales(Boton("BtnMenosDecimales", ".0", "Disminuir Decimales", this)),
      BtnMasDecimales(Boton("BtnMasDecimales", ".00", "Aumentar Decimales", this)),
      LabelAnalisis(new QLabel("Análisis", this)),
      RadioBtnEstatico(new QRadioButton("Hora Fija", this)),
      RadioBtnDinamico(new QRadioButton("Serie de Tiempo", this)),
      LabelHora(new QLabel("Hora:", this)),
      CmbBoxHora(new QComboBox(this)),
      PgcEditar(new QTabWidget(this)),
      ChartResultados(new QChart) {
    setObjectName("FormResultado");
    setWindowTitle("Resultados");
    LabelAnalisis->setObjectName("LabelAnalisis");
    RadioBtnEstatico->setObjectName("RadioBtnEstatico");
    RadioBtnDinamico->setObjectName("RadioBtnDinamico");
    RadioBtnEstatico->setChecked(true);
    LabelHora->setObjectName("LabelHora");
    CmbBoxHora->setObjectName("CmbBoxHora");
    PgcEditar->setObjectName("PgcEditar");
    // Adding the first tab makes QTabWidget emit currentChanged; the signal is connected further
    // down, so no refresh runs while later tabs still have null controls.
    for (int i = 0; i < NumPestanas; ++i) PgcEditar->addTab(CrearPestana(i), Pestanas[i].titulo);
    ChartResultados->setTitle("Resultados");
    auto* vista = new QChartView(ChartResultados, this);
    vista->setObjectName("ChartResultados");
    vista->setMinimumSize(420, 380);
    // Asks for the full width of the tab bar, so the row of titles need not be scrolled.
    PgcEditar->setMinimumWidth(PgcEditar->tabBar()->sizeHint().width() + 8);

    auto* herramientas = new QHBoxLayout;
    for (QToolButton* boton : {BtnCopiar, BtnMenosDecimales, BtnMasDecimales}) herramientas->addWidget(boton);
    herramientas->addStretch();
    auto* analisis = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{LabelAnalisis, RadioBtnEstatico, RadioBtnDinamico,
                                                            LabelHora, CmbBoxHora})
        analisis->addWidget(control);
    analisis->addStretch();
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(PgcEditar);
    cuerpo->addWidget(vista, 1);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(herramientas);
    disposicion->addLayout(analisis);
    disposicion->addLayout(cuerpo, 1);

    // clicked comes from the user's action and not from setChecked, so Inicializar can set the
    // button without starting another CambiarModo.
    connect(RadioBtnEstatico, &QRadioButton::clicked, this, [this] { Atender([this] { CambiarModo(false); }); });
    connect(RadioBtnDinamico, &QRadioButton::clicked, this, [this] { Atender([this] { CambiarModo(true); }); });
    connect(CmbBoxHora, &QComboBox::activated, this, [this](int indice) {
        Atender([this, indice] {
            // The combo's row is used directly as the time index, so the list has to keep the
            // order of GetListaTiempos.
            gui_.SetTimeIndex(indice);
            RefrescarActiva();
        });
    });
    // Refrescar fills a single tab, so the others keep an older hour, mode or number of decimals
    // until they are shown; this brings them up to date.
    connect(PgcEditar, &QTabWidget::currentChanged, this, [this] { Atender([this] { RefrescarActiva(); }); });
    connect(BtnMenosDecimales, &QToolButton::clicked, this, [this] {
        Atender([this] {
            gui_.DisminuirDecimales();
            RefrescarActiva();
        });
    });
    connect(BtnMasDecimales, &QToolButton::clicked, this, [this] {
        Atender([this] {
            gui_.AumentarDecimales();
            RefrescarActiva();
        });
    });
    connect(BtnCopiar, &QToolButton::clicked, this, [this] {
        Atender([this] {
            TUtilidadesInterfaz::CopiarGridPortapapeles(*pestanas_[PgcEditar->currentIndex()].grid, portapapeles_);
        });
    });
    // Comes last because it fills the combos, writes a grid and draws the chart, which must all
    // exist by then.
    Inicializar();
}

// Records the controls in pestanas_[indice], where the refresh and the event filter find them. The
// page has no parent until addTab takes it over.
QWidget* TFormResultado::CrearPestana(int indice) {
    const TTipoPestanaResultado& tipo = Pestanas[indice];
    TPestana& p = pestanas_[indice];
    auto* hoja = new QWidget;
    p.variables = new QComboBox(hoja);
    p.variables->setObjectName(tipo.comboVariables);
    p.etiquetaID = new QLabel(tipo.etiquetaID, hoja);
    p.ids = new QComboBox(hoja);
    p.ids->setObjectName(tipo.comboIDs);
    p.grid = new TStringGrid(hoja);
    p.grid->setObjectName(tipo.grid);
    p.grid->SetColCount(2);
    p.grid->SetRowCount(2);
    p.grid->SetFixedCols(1);
    // Both rows are headings: row 0 names the columns and row 1 holds the unit in column 1. Cells
    // are addressed as column, row.
    p.grid->SetFixedRows(2);
    p.grid->setColumnWidth(1, 120);
    p.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse presses in a scrolling view arrive at its viewport, not at the view itself, so the
    // filter must sit there for eventFilter to see them.
    p.grid->viewport()->installEventFilter(this);
    auto* disposicion = new QGridLayout(hoja);
    disposicion->addWidget(new QLabel("Variable", hoja), 0, 0);
    disposicion->addWidget(p.variables, 0, 1);
    disposicion->addWidget(p.etiquetaID, 1, 0);
    disposicion->addWidget(p.ids, 1, 1);
    disposicion->addWidget(p.grid, 2, 0, 1, 2);
    disposicion->setColumnStretch(1, 1);

    connect(p.variables, &QComboBox::activated, this, [this, indice] {
        Atender([this, indice] {
            // The choice goes to the controller first, since Refrescar takes the variable from
            // there and puts the combo back on it.
            gui_.SetObjetoCurrentUnidad(Pestanas[indice].tipo, pestanas_[indice].variables->currentText().toStdString());
            Refrescar(indice);
        });
    });
    connect(p.ids, &QComboBox::activated, this, [this, indice] { Atender([this, indice] { Refrescar(indice); }); });
    return hoja;
}

void TFormResultado::Inicializar() {
    RadioBtnDinamico->setEnabled(gui_.GetPeriodoExtendido());
    // CambiarModo does not touch the radio buttons, yet the refresh reads the mode from them
    // through EnSerie, so the button must be set before the call.
    RadioBtnEstatico->setChecked(true);
    CambiarModo(false);
}

bool TFormResultado::EnSerie() const { return RadioBtnDinamico->isChecked(); }

// serie has to agree with the radio buttons: here it only decides which lists are enabled, while
// the table shown depends on EnSerie.
void TFormResultado::CambiarModo(bool serie) {
    LabelHora->setEnabled(!serie);
    CmbBoxHora->setEnabled(!serie);
    for (int i = 0; i < NumPestanas; ++i)
        if (Pestanas[i].ids) {
            pestanas_[i].etiquetaID->setEnabled(serie);
            pestanas_[i].ids->setEnabled(serie);
        }
    // The lists are filled before the refresh, which in series mode takes the element from the ID
    // combo.
    LlenarCombos();
    RefrescarActiva();
}

void TFormResultado::LlenarCombos() {
    const TListaIDs tiempos(gui_.GetListaTiempos());
    gui_.LlenarComboBox(*CmbBoxHora, *tiempos);
    for (int i = 0; i < NumPestanas; ++i) {
        const TTipoPestanaResultado& tipo = Pestanas[i];
        if (tipo.ids) {
            const TListaIDs ids = std::invoke(tipo.ids, gui_);
            gui_.LlenarComboBox(*pestanas_[i].ids, *ids);
        }
        gui_.LlenarComboVariables(*pestanas_[i].variables, tipo.tipo);
    }
}

void TFormResultado::RefrescarActiva() { Refrescar(PgcEditar->currentIndex()); }

// Without a lookup function positions count from 1, so the third ID, row 2, gives 3. With one, the
// ID's text is looked up and the order of the combo does not matter. An empty combo has row -1 and
// would give 0; Refrescar rules that out by testing for empty text first.
int TFormResultado::IndiceElemento(int indice) {
    const TTipoPestanaResultado& tipo = Pestanas[indice];
    const QComboBox& ids = *pestanas_[indice].ids;
    if (tipo.indicePorID) return tipo.indicePorID(gui_, ids.currentText().toStdString());
    return ids.currentIndex() + 1;
}

void TFormResultado::Refrescar(int indice) {
    const TTipoPestanaResultado& tipo = Pestanas[indice];
    TPestana& p = pestanas_[indice];
    // Presents the grid as a TMatrizGenerica, so the controller's table functions write into it
    // directly.
    TGridMatrix matriz(*p.grid);
    // Three cases: a table of all elements at the current hour; the series of the chosen element;
    // or, when the kind has no series or no ID is selected, no rows, so that an earlier table does
    // not stay under the HORA heading.
    if (!EnSerie())
        std::invoke(tipo.tablaHora, gui_, matriz);
    else if (tipo.tablaTiempo && !p.ids->currentText().isEmpty())
        std::invoke(tipo.tablaTiempo, gui_, matriz, IndiceElemento(indice));
    else
        matriz.SetNumFilas(0);
    std::string unidad;
    gui_.GetUnidadVariableActual(tipo.tipo, unidad);
    p.grid->SetCelda(0, 0, EnSerie() ? "HORA" : "ID");
    p.grid->SetCelda(1, 0, gui_.GetCurrentVariable(tipo.tipo));
    p.grid->SetCelda(1, 1, unidad);
    // LlenarCombos may have refilled this combo, so it is put back on the controller's variable.
    // This precedes Graficar, which uses the combo's text as the vertical axis title.
    gui_.SeleccionarItemEnCombo(*p.variables, std::invoke(tipo.variables, gui_), gui_.GetVariableActual(tipo.tipo));
    // Draws the current tab, whatever indice is. The two agree because the combos and grids that
    // pass an index are used on the visible tab.
    Graficar();
}

void TFormResultado::Graficar() {
    const TPestana& p = pestanas_[PgcEditar->currentIndex()];
    // The mode is passed along because column 0 holds hours in a series, while the chart's
    // horizontal axis is then in minutes.
    const auto tabla = gui_.GridAMatrizTiempo(*p.grid, EnSerie());
    // IDs that are not numbers, such as N1, cannot be plotted and make DibujarResultados throw.
    // Catching it here shows the message and still lets the new, empty axes get their titles.
    try {
        gui_.DibujarResultados(*tabla, *ChartResultados);
    } catch (const std::exception& e) {
        servicios_.mensajes.Mostrar(e.what());
    }
    TituloEje(*ChartResultados, Qt::Vertical, p.variables->currentText());
    TituloEje(*ChartResultados, Qt::Horizontal, EnSerie() ? "Minutos" : "ID");
}

void TFormResultado::ElegirUnidad(int indice, const QPoint& punto) {
    TPestana& p = pestanas_[indice];
    const QModelIndex celda = p.grid->indexAt(punto);
    // Away from the cells indexAt gives an invalid index, with row and column -1, so this test
    // turns away clicks on empty space too.
    if (celda.row() != 1 || celda.column() != 1) return;
    const std::string tipo = Pestanas[indice].tipo;
    TFormComboBox popup(servicios_, this);
    popup.Mostrar(gui_.GetUnidadesVariableActual(tipo), p.grid->Celda(1, 1), p.grid->LugarCelda(1, 1));
    const std::string unidad = popup.GetTexto();
    p.grid->SetCelda(1, 1, unidad);
    // Only stores the unit for this variable; the values on screen are converted by the Refrescar
    // that eventFilter calls next.
    gui_.SetUnidadVariable(tipo, p.variables->currentText().toStdString(), unidad);
}

bool TFormResultado::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < NumPestanas; ++i)
            if (objeto == pestanas_[i].grid->viewport()) {
                const QPoint punto = static_cast<QMouseEvent*>(evento)->position().toPoint();
                // A press anywhere on the grid refreshes its tab, and on the unit cell the popup
                // comes first. The event is then passed on, so the grid still handles the press.
                Atender([this, i, punto] {
                    ElegirUnidad(i, punto);
                    Refrescar(i);
                });
            }
    return QDialog::eventFilter(objeto, evento);
}

void TFormResultado::Atender(const std::function<void()>& accion) { EjecutarSeguro(servicios_.mensajes, accion); }
