/*
 * Lets the user run a water hammer calculation or a genetic leak search from one dialog, with
 * TControlGUI holding the data and doing the computing. The constructor builds the tabs with empty
 * fields, and each showing fills them from the control, so the control's values win over text left
 * in the fields. A button handler works the other way: it reads the fields, stores them in the
 * control, starts the calculation and has the result written into a grid. PasosAriete links the
 * two halves, because both take their time step from the water hammer values stored in the
 * control. Assigning a configuration is possible once a search has finished.
 */
#include "interfaz/ariete/FormTransiente.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>

#include "interfaz/ControlGUI.h"
#include "interfaz/ariete/TitulosGrid.h"
#include "interfaz/controles/GridMatrix.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "interfaz/servicios/ServicioDialogos.h"
#include "interfaz/servicios/ServicioMensajes.h"
#include "interfaz/servicios/ServicioReloj.h"
#include "logica/diseno/ParamCalibracionGenetica.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

QString Texto(const std::string& Texto) { return QString::fromStdString(Texto); }
// Goes through LeerReal, the counterpart of the FormatearReal used to fill these fields, so text
// written by the form is read back by the same family of routines.
double Real(const QLineEdit& Edit) { return LeerReal(Edit.text().toStdString()); }
int Entero(const QLineEdit& Edit) { return LeerEntero(Edit.text().toStdString()); }
std::string Seleccion(const QComboBox& Combo) { return Combo.currentText().toStdString(); }
// Turns a failed input check into a NalvoError, which abandons the calling handler at that point;
// statements placed after the check can rely on the condition.
void Exigir(bool Condicion, const std::string& Mensaje) {
    if (!Condicion) throw NalvoError(Mensaje);
}

// Builds the edit as a child of Padre, so Qt deletes it with the page and the returned pointer is
// only borrowed. The object name lets the widget be found with findChild.
QLineEdit* AgregarEdit(QFormLayout& Campos, QWidget* Padre, const char* Nombre, const QString& Titulo,
                       const QString& Unidad = {}) {
    auto* edit = new QLineEdit(Padre);
    edit->setObjectName(Nombre);
    // Without a unit the edit itself is the field of the row; with one, edit and unit label have
    // to share a nested layout, since a form row takes a single field.
    if (Unidad.isEmpty()) {
        Campos.addRow(Titulo, edit);
        return edit;
    }
    auto* fila = new QHBoxLayout;
    fila->addWidget(edit);
    fila->addWidget(new QLabel(Unidad, Padre));
    Campos.addRow(Titulo, fila);
    return edit;
}

// The combo starts empty; LlenarNodos puts the node names in when the form is shown.
QComboBox* AgregarCombo(QFormLayout& Campos, QWidget* Padre, const char* Nombre, const QString& Titulo) {
    auto* combo = new QComboBox(Padre);
    combo->setObjectName(Nombre);
    Campos.addRow(Titulo, combo);
    return combo;
}

// The button's parent matters beyond ownership: Qt makes radio buttons with the same parent
// exclusive by default, so Padre decides which buttons switch each other off.
QRadioButton* AgregarRadio(QLayout& Caja, QWidget* Padre, const char* Nombre, const QString& Titulo) {
    auto* radio = new QRadioButton(Titulo, Padre);
    radio->setObjectName(Nombre);
    Caja.addWidget(radio);
    return radio;
}

// A captioned group of two radio buttons side by side, kept mutually exclusive.
QGroupBox* GrupoPar(QWidget* Padre, const QString& Titulo, QRadioButton*& Primero, const char* NombrePrimero,
                    const QString& TituloPrimero, QRadioButton*& Segundo, const char* NombreSegundo,
                    const QString& TituloSegundo) {
    // The group box is the parent of both buttons, which keeps this pair independent from the
    // other pairs on the page. The two pointers are handed back through the reference parameters,
    // so members can be passed in directly.
    auto* grupo = new QGroupBox(Titulo, Padre);
    auto* caja = new QHBoxLayout(grupo);
    Primero = AgregarRadio(*caja, grupo, NombrePrimero, TituloPrimero);
    Segundo = AgregarRadio(*caja, grupo, NombreSegundo, TituloSegundo);
    return grupo;
}

// Reloads the list from the control before choosing, because Elegido can only be selected among
// entries that are already there. Filling on each showing also picks up changes in the network's
// nodes.
void LlenarNodos(QComboBox& Combo, const std::string& Elegido) {
    TUtilidadesInterfaz::LlenarComboLista(Combo, *TControlGUI::GetInstance().GetListaNodos());
    TUtilidadesInterfaz::SeleccionarEnCombo(Combo, Elegido);
}

// Starts with row 0 fixed for the titles and row 1 as the first data row. The handlers depend on
// this layout: they read data from row 1 and subtract one to turn a grid row into an index.
TStringGrid* CrearGrid(QWidget* Padre, const char* Nombre, int Columnas) {
    auto* grid = new TStringGrid(Padre);
    grid->setObjectName(Nombre);
    grid->SetColCount(Columnas);
    grid->SetRowCount(2);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    return grid;
}

}  // namespace

// Servicios and Reloj are kept as references, so both must outlive the dialog. No model value is
// read here; that waits for FormShow. The pages must be built before the tabs are added because
// each builder also sets the member pointers that FormShow and the handlers use.
TFormTransiente::TFormTransiente(TServiciosInterfaz& Servicios, IServicioReloj& Reloj, QWidget* Duenio)
    : QDialog(Duenio), servicios_(Servicios), reloj_(Reloj) {
    setObjectName("FormTransiente");
    setWindowTitle("Cálculo del Transiente");
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    PageControl->addTab(CrearPaginaTransiente(), "Parámetros Transiente");
    PageControlAG = new QTabWidget(this);
    PageControlAG->setObjectName("PageControlAG");
    PageControlAG->addTab(CrearPaginaDatosAG(), "Datos de Entrada");
    PageControlAG->addTab(CrearPaginaResultadosAG(), "Resultados");
    // The genetic algorithm tab is itself a tab control, so input data and results sit one level
    // below the main tabs.
    PageControl->addTab(PageControlAG, "Algoritmos Genéticos");
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(PageControl);
    resize(760, 560);
}

// Builds the input fields, the result grid and the chart, and returns the page for the constructor
// to add. The chart stays empty until BtnCalculoTransienteClick gives points to serie_.
QWidget* TFormTransiente::CrearPaginaTransiente() {
    auto* pagina = new QWidget(this);
    pagina->setObjectName("TabSheetParametrosTransiente");
    auto* campos = new QFormLayout;
    EditCeleridad = AgregarEdit(*campos, pagina, "EditCeleridad", "Celeridad", "m/s");
    EditTiempoAnalisis = AgregarEdit(*campos, pagina, "EditTiempoAnalisis", "Tiempo de Análisis", "s");
    EditTiempoCierre = AgregarEdit(*campos, pagina, "EditTiempoCierre", "Tiempo de Cierre", "s");
    EditDeltaX = AgregarEdit(*campos, pagina, "EditDeltaX", QString::fromUtf8("\u0394X de Cálculo"), "m");
    ComboBoxNodoValvula = AgregarCombo(*campos, pagina, "ComboBoxNodoValvula", "Nodo Válvula");
    ComboBoxNodoRespuesta = AgregarCombo(*campos, pagina, "ComboBoxNodoRespuesta", "Nodo Respuesta");
    auto* calcular = new QPushButton("Calcular", pagina);
    calcular->setObjectName("BtnCalculoTransiente");
    // The click is connected together with the message service rather than with a plain connect,
    // as the handler can throw NalvoError through Exigir.
    ConectarSeguro(calcular, &QPushButton::clicked, this, servicios_.mensajes,
                   &TFormTransiente::BtnCalculoTransienteClick);
    StringGridResultadosTransiente = CrearGrid(pagina, "StringGridResultadosTransiente", 2);

    // The chart is created without a parent because the QChartView made below takes ownership of
    // it; the series and axes belong to the chart.
    auto* grafico = new QChart;
    grafico->setTitle("TRANSITORIO EN EL NUDO");
    grafico->legend()->hide();
    serie_ = new QLineSeries(grafico);
    serie_->setName("Cabeza del Nodo");
    serie_->setColor(Qt::red);
    serie_->setPointsVisible(true);
    // The series has to be in the chart, and the axes too, before attachAxis can link them.
    grafico->addSeries(serie_);
    auto* ejeX = new QValueAxis(grafico);
    ejeX->setTitleText("TIEMPO (s)");
    auto* ejeY = new QValueAxis(grafico);
    ejeY->setTitleText("PRESIÓN (mca)");
    ejeY->setLabelFormat("%.2f");
    grafico->addAxis(ejeX, Qt::AlignBottom);
    grafico->addAxis(ejeY, Qt::AlignLeft);
    // The order of these two calls is relied on later: BtnCalculoTransienteClick takes attached
    // axis 0 as time and axis 1 as pressure. Swapping them would exchange the two ranges.
    serie_->attachAxis(ejeX);
    serie_->attachAxis(ejeY);
    auto* vista = new QChartView(grafico, pagina);
    vista->setObjectName("ChartCabezas");
    vista->setMinimumWidth(400);

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(campos);
    izquierda->addWidget(calcular);
    izquierda->addWidget(StringGridResultadosTransiente, 1);
    auto* caja = new QHBoxLayout(pagina);
    caja->addLayout(izquierda);
    caja->addWidget(vista, 1);
    return pagina;
}

// Builds the search inputs. Each exclusive choice gets its own group box, and the initial values
// come later from LlenarParametrosAG, so nothing is checked here.
QWidget* TFormTransiente::CrearPaginaDatosAG() {
    auto* pagina = new QWidget(this);
    pagina->setObjectName("TabSheetDatosEntradaAG");
    auto* campos = new QFormLayout;
    EditTamanyoPoblacion = AgregarEdit(*campos, pagina, "EditTamanyoPoblacion", "Tamaño de Población: ");
    EditNumeroGeneraciones = AgregarEdit(*campos, pagina, "EditNumeroGeneraciones", "Número de Generaciones:");
    EditProbabilidadMutacion = AgregarEdit(*campos, pagina, "EditProbabilidadMutacion", "Probabilidad de Mutación:");
    EditConstanteReproduccion =
        AgregarEdit(*campos, pagina, "EditConstanteReproduccion", "Constante de Reproducción: ");
    ComboBoxIdNodoCalibracion = AgregarCombo(*campos, pagina, "ComboBoxIdNodoCalibracion", "ID Nudo Calibración");

    auto* zonaFugas = GrupoPar(pagina, "Zona de Modelación de Fugas", RadioButtonGenotipoZona,
                               "RadioButtonGenotipoZona", "Zona", RadioButtonNodosRed, "RadioButtonNodosRed",
                               "Nodos Red");
    auto* zona = new QGroupBox(" Zona de Modelacion ", pagina);
    auto* camposZona = new QFormLayout(zona);
    ComboBoxIdNodoZona = AgregarCombo(*camposZona, zona, "ComboBoxIdNodoZona", "ID Nudo Zona");
    EditNumFugas = AgregarEdit(*camposZona, zona, "EditNumFugas", "No. Nudos Emisor");
    // The count is for display: it is filled from GetTamanoZona and is not read back when the
    // algorithm runs.
    EditNumFugas->setReadOnly(true);
    auto* generacion = GrupoPar(pagina, "Generacion Inicial", RadioButtonAleatoria, "RadioButtonAleatoria",
                                "Aleatoria", RadioButtonBasada, "RadioButtonBasada", "Basada ");
    auto* probabilidades = GrupoPar(pagina, "Probabilidades", RadioButtonProbSinEscalar, "RadioButtonProbSinEscalar",
                                    "Sin Escalar", RadioButtonProbEscalar, "RadioButtonProbEscalar", "Escalada");
    auto* recombinacion = new QGroupBox("Método de Recombinación", pagina);
    auto* cajaRecombinacion = new QHBoxLayout(recombinacion);
    RadioButtonRecombinacionStd =
        AgregarRadio(*cajaRecombinacion, recombinacion, "RadioButtonRecombinacionStd", "Estándar");
    // With exclusivity off, this single button works as an on/off switch: a click can set or clear
    // it, and LlenarParametrosAG can show either state.
    RadioButtonRecombinacionStd->setAutoExclusive(false);
    auto* coeficientes = new QGroupBox("Coeficientes de Descarga", pagina);
    auto* camposCoeficientes = new QFormLayout(coeficientes);
    EditCoeficienteMinimo =
        AgregarEdit(*camposCoeficientes, coeficientes, "EditCoeficienteMinimo", "Mínimo", "(m³/s)/m^0.5");
    EditCoeficienteMaximo =
        AgregarEdit(*camposCoeficientes, coeficientes, "EditCoeficienteMaximo", "Máximo", "(m³/s)/m^0.5");
    auto* series = new QGroupBox("Series Medidas para la Calibración", pagina);
    auto* cajaSeries = new QHBoxLayout(series);
    EditSerieCalibracion = new QLineEdit(series);
    EditSerieCalibracion->setObjectName("EditSerieCalibracion");
    // Read-only so that the path comes from the file dialog; the run handler still checks that the
    // file exists, as it may be gone by then.
    EditSerieCalibracion->setReadOnly(true);
    auto* elegirSerie = new QPushButton("...", series);
    elegirSerie->setObjectName("BtnSeriesCalibracion");
    cajaSeries->addWidget(EditSerieCalibracion, 1);
    cajaSeries->addWidget(elegirSerie);

    auto* defecto = new QPushButton("Valores por Defecto", pagina);
    defecto->setObjectName("BtnParametrosDefecto");
    auto* correr = new QPushButton("Correr Algoritmo", pagina);
    correr->setObjectName("BtnCorrerAlgoritmoGenetico");
    ProgressBarAGFugas = new QProgressBar(pagina);
    ProgressBarAGFugas->setObjectName("ProgressBarAGFugas");
    ProgressBarAGFugas->setValue(0);

    ConectarSeguro(elegirSerie, &QPushButton::clicked, this, servicios_.mensajes,
                   &TFormTransiente::BtnSeriesCalibracionClick);
    ConectarSeguro(defecto, &QPushButton::clicked, this, servicios_.mensajes,
                   &TFormTransiente::BtnParametrosDefectoClick);
    ConectarSeguro(correr, &QPushButton::clicked, this, servicios_.mensajes,
                   &TFormTransiente::BtnCorrerAlgoritmoGeneticoClick);
    // The signal is clicked, which Qt emits for user action but not for setChecked. Code that
    // checks these buttons must therefore call ActualizarZona itself.
    for (QRadioButton* radio : {RadioButtonGenotipoZona, RadioButtonNodosRed})
        ConectarSeguro(radio, &QRadioButton::clicked, this, servicios_.mensajes, &TFormTransiente::ActualizarZona);

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(campos);
    izquierda->addWidget(zonaFugas);
    izquierda->addWidget(zona);
    izquierda->addWidget(series);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(generacion);
    derecha->addWidget(probabilidades);
    derecha->addWidget(recombinacion);
    derecha->addWidget(coeficientes);
    derecha->addWidget(defecto);
    derecha->addWidget(correr);
    derecha->addStretch(1);
    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda);
    columnas->addLayout(derecha);
    auto* caja = new QVBoxLayout(pagina);
    caja->addLayout(columnas);
    caja->addWidget(ProgressBarAGFugas);
    return pagina;
}

// Builds the results grid, which stays without data until a search has run.
QWidget* TFormTransiente::CrearPaginaResultadosAG() {
    auto* pagina = new QWidget(this);
    pagina->setObjectName("TabSheetResultadosAG");
    StringGridMejoresConfiguraciones = CrearGrid(pagina, "StringGridMejoresConfiguraciones", 3);
    // Selecting whole rows makes a click on any column pick the configuration, since
    // BtnAsignarCoeficientesClick looks only at the row.
    StringGridMejoresConfiguraciones->setSelectionBehavior(QAbstractItemView::SelectRows);
    BtnAsignarCoeficientes = new QPushButton("Asignar Configuración", pagina);
    BtnAsignarCoeficientes->setObjectName("BtnAsignarCoeficientes");
    // There is no configuration to assign yet; BtnCorrerAlgoritmoGeneticoClick enables the button
    // at the end of a completed run.
    BtnAsignarCoeficientes->setEnabled(false);
    ConectarSeguro(BtnAsignarCoeficientes, &QPushButton::clicked, this, servicios_.mensajes,
                   &TFormTransiente::BtnAsignarCoeficientesClick);
    auto* caja = new QVBoxLayout(pagina);
    caja->addWidget(new QLabel("Mejores Configuraciones:", pagina));
    caja->addWidget(StringGridMejoresConfiguraciones, 1);
    caja->addWidget(BtnAsignarCoeficientes);
    return pagina;
}

// The base class handles the event first. FormShow then runs inside EjecutarSeguro with the
// message service, because Qt does not support exceptions escaping from an event handler.
void TFormTransiente::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    EjecutarSeguro(servicios_.mensajes, [this] { FormShow(); });
}

// Copies the control's current values into both tabs, replacing any text typed but not stored by a
// calculation. It can be called repeatedly, since every field is overwritten.
void TFormTransiente::FormShow() {
    TControlGUI& gui = TControlGUI::GetInstance();
    EditCeleridad->setText(Texto(FormatearReal(gui.GetCeleridad())));
    EditTiempoAnalisis->setText(Texto(FormatearReal(gui.GetTiempoSimulacionAriete())));
    EditTiempoCierre->setText(Texto(FormatearReal(gui.GetTiempoCierre())));
    EditDeltaX->setText(Texto(FormatearReal(gui.GetIntervaloAriete())));
    LlenarNodos(*ComboBoxNodoValvula, gui.GetNodoValvulaAriete());
    LlenarNodos(*ComboBoxNodoRespuesta, gui.GetNodoSenal());
    LlenarParametrosAG();
    // Titles are written here as well as after a run, so the results tab has its headings before
    // the first search.
    EscribirTitulos(*StringGridMejoresConfiguraciones,
                    {{"Número", 120}, {"Generación", 150}, {"Valor Función Objetivo", 180}});
}

// Serves both the showing of the form and the return to default values. In each radio pair only
// the chosen button is checked; exclusivity clears its partner, so one of the two ends up checked
// whatever the previous state was.
void TFormTransiente::LlenarParametrosAG() {
    TControlGUI& gui = TControlGUI::GetInstance();
    const TParamCalibracionGenetica& p = gui.GetParametrosAGFugas();
    EditTamanyoPoblacion->setText(QString::number(p.GetTamanoPoblacion()));
    EditNumeroGeneraciones->setText(QString::number(p.GetNumeroGeneraciones()));
    EditProbabilidadMutacion->setText(Texto(FormatearReal(p.GetProbabilidadMutacion())));
    EditConstanteReproduccion->setText(Texto(FormatearReal(p.GetConstanteReproduccion())));
    LlenarNodos(*ComboBoxIdNodoCalibracion, p.GetNodoCalibracion());
    LlenarNodos(*ComboBoxIdNodoZona, p.GetNodoZona());
    EditNumFugas->setText(QString::number(p.GetTamanoZona()));
    EditCoeficienteMinimo->setText(Texto(FormatearReal(gui.GetMinimoCoeficienteFugas())));
    EditCoeficienteMaximo->setText(Texto(FormatearReal(gui.GetMaximoCoeficienteFugas())));
    (p.GetGenotipoZona() ? RadioButtonGenotipoZona : RadioButtonNodosRed)->setChecked(true);
    (p.GetProbabilidadesEscaladas() ? RadioButtonProbEscalar : RadioButtonProbSinEscalar)->setChecked(true);
    (p.GetGeneracionAleatoria() ? RadioButtonAleatoria : RadioButtonBasada)->setChecked(true);
    RadioButtonRecombinacionStd->setChecked(p.GetRecombinacionEstandar());
    // Checking the zone buttons from code does not emit clicked, so the enabled state of the zone
    // fields has to be brought into line here.
    ActualizarZona();
}

// Derives the state from one button alone, which is enough because the pair is exclusive. Disabled
// fields keep their content, and the zone node is still stored when a search is run.
void TFormTransiente::ActualizarZona() {
    const bool zona = RadioButtonGenotipoZona->isChecked();
    ComboBoxIdNodoZona->setEnabled(zona);
    EditNumFugas->setEnabled(zona);
}

// Reads the values stored in the control, not the text in the fields, so the setters must have run
// first. The division needs a celerity and an interval above zero, which BtnCalculoTransienteClick
// checks before storing.
void TFormTransiente::PasosAriete(double& Dt, int& Pasos) const {
    TControlGUI& gui = TControlGUI::GetInstance();
    Dt = gui.GetIntervaloAriete() / gui.GetCeleridad();
    // Rounding guards against quotients just below a whole number. With Δx = 100 and celerity
    // 1000, dt is 0.1; for T = 0.3 the division gives 2.9999999999999996, which rounds to 3 and
    // yields 4 steps, where truncation would yield 3. The added one counts both ends of the
    // interval.
    Pasos = static_cast<int>(std::lround(gui.GetTiempoSimulacionAriete() / Dt)) + 1;
}

// Works in four stages: read and check the fields, store them, calculate, then show the result in
// the grid and from there in the chart.
void TFormTransiente::BtnCalculoTransienteClick() {
    TControlGUI& gui = TControlGUI::GetInstance();
    const std::string valvula = Seleccion(*ComboBoxNodoValvula);
    const std::string respuesta = Seleccion(*ComboBoxNodoRespuesta);
    const double cierre = Real(*EditTiempoCierre);
    const double analisis = Real(*EditTiempoAnalisis);
    const double celeridad = Real(*EditCeleridad);
    const double deltaX = Real(*EditDeltaX);
    // All four checks come before the first setter, so a rejected value leaves the control with
    // its previous settings instead of a mix of old and new ones.
    Exigir(cierre > 0, "El tiempo de cierre debe ser positivo");
    Exigir(analisis > 0, "El tiempo de análisis debe ser positivo");
    Exigir(celeridad > 0, "La celeridad debe ser positiva");
    Exigir(deltaX > 0, "El delta X debe ser positivo");
    gui.SetTiempoCierre(cierre);
    gui.SetTiempoSimulacionAriete(analisis);
    gui.SetNodoValvulaAriete(valvula);
    gui.SetCeleridad(celeridad);
    gui.SetIntervaloAriete(deltaX);
    gui.SetNodoSenal(respuesta);

    // The clock is read again only for the final message, so the reported seconds include filling
    // the grid and drawing the chart as well as the calculation.
    const double inicio = reloj_.Segundos();
    gui.CalcularGolpeAriete();
    double dt = 0;
    int pasos = 0;
    // Must follow the setters above, as it takes interval, celerity and analysis time from the
    // control.
    PasosAriete(dt, pasos);
    EscribirTitulos(*StringGridResultadosTransiente, {{"Tiempo (s)", 70}, {"Presión (M.C.A)", 110}});
    // Wraps the grid as a matrix, so the control can write its table straight into the visible
    // cells.
    TGridMatrix matriz(*StringGridResultadosTransiente);
    gui.GetTablaGolpeArieteNodo(matriz, respuesta, dt, pasos);

    // Every data row is drawn, the last included.
    QList<QPointF> puntos;
    // Row 0 holds the titles, so data starts at 1. The points are read back from the cell text,
    // which means the curve shows the same values as the grid, with whatever rounding the text
    // has.
    for (int f = 1; f < StringGridResultadosTransiente->RowCount(); ++f)
        puntos.append(QPointF(LeerReal(StringGridResultadosTransiente->Celda(0, f)),
                              LeerReal(StringGridResultadosTransiente->Celda(1, f))));
    // Replaces the whole curve in one step, so a new calculation does not add to the previous one
    // and the chart is not updated point by point.
    serie_->replace(puntos);
    // The first and last points are used below, and neither exists in an empty list; in that case
    // the axes keep their earlier range.
    if (!puntos.isEmpty()) {
        double minimo = puntos.front().y(), maximo = minimo;
        for (const QPointF& p : puntos) {
            minimo = std::min(minimo, p.y());
            maximo = std::max(maximo, p.y());
        }
        // Takes the time range from the first and last points, which holds as long as the table
        // lists its rows in ascending time.
        serie_->attachedAxes().at(0)->setRange(puntos.front().x(), puntos.back().x());
        // A constant pressure would give a range of zero height, so the top is raised by one: a
        // flat line at 35.2 is drawn between 35.2 and 36.2.
        serie_->attachedAxes().at(1)->setRange(minimo, maximo > minimo ? maximo : minimo + 1);
    }
    servicios_.mensajes.Mostrar("Transiente Calculado Tiempo de Cálculo = " +
                                FormatearReal(reloj_.Segundos() - inicio) + "seg");
}

// The path shown changes only when the dialog returns a file; otherwise the earlier choice stays.
// The file is not opened until the search is run.
void TFormTransiente::BtnSeriesCalibracionClick() {
    TPeticionArchivo peticion;
    peticion.filtro = "Series Medidas de Presión Calibracion a,Tc (*.txt)|*.txt|";
    if (const auto elegido = servicios_.dialogos.AbrirArchivo(peticion))
        EditSerieCalibracion->setText(Texto(elegido->ruta));
}

// Stores the search parameters, checks the measured series, reads it, runs the calibration and
// then opens the results. The parameter object is the control's own, held by reference, so the
// setters change shared state and the values remain for the next showing.
void TFormTransiente::BtnCorrerAlgoritmoGeneticoClick() {
    TControlGUI& gui = TControlGUI::GetInstance();
    // Adapts the progress bar to the progress model that the calibration receives. It lives on the
    // stack, so it is valid only for the duration of this handler.
    TModeloProgresoProgressBar progreso(ProgressBarAGFugas);
    progreso.Reiniciar();
    TParamCalibracionGenetica& p = gui.GetParametrosAGFugas();
    // The numeric fields are all converted before the first setter, so a conversion that throws
    // leaves the stored parameters unchanged.
    const int poblacion = Entero(*EditTamanyoPoblacion);
    const int generaciones = Entero(*EditNumeroGeneraciones);
    const double mutacion = Real(*EditProbabilidadMutacion);
    const double reproduccion = Real(*EditConstanteReproduccion);
    const double minimo = Real(*EditCoeficienteMinimo);
    const double maximo = Real(*EditCoeficienteMaximo);
    p.SetTamanoPoblacion(poblacion);
    p.SetNumeroGeneraciones(generaciones);
    p.SetProbabilidadMutacion(mutacion);
    p.SetConstanteReproduccion(reproduccion);
    p.SetNodoCalibracion(Seleccion(*ComboBoxIdNodoCalibracion));
    gui.SetRangoCoeficienteFugas(minimo, maximo);
    // Each exclusive choice is stored as two flags, one per button. Both must be written every
    // time, otherwise a flag from the previous run could remain set beside the new one.
    p.SetGenotipoZona(RadioButtonGenotipoZona->isChecked());
    p.SetGenotipoNodosRed(RadioButtonNodosRed->isChecked());
    p.SetNodoZona(Seleccion(*ComboBoxIdNodoZona));
    p.SetRecombinacionEstandar(RadioButtonRecombinacionStd->isChecked());
    p.SetProbabilidadesEscaladas(RadioButtonProbEscalar->isChecked());
    p.SetProbabilidadesSinEscalar(RadioButtonProbSinEscalar->isChecked());
    p.SetGeneracionAleatoria(RadioButtonAleatoria->isChecked());
    p.SetGeneracionBasada(RadioButtonBasada->isChecked());
    // One unit per individual and generation: 50 generations of 100 individuals give a maximum of
    // 5000.
    ProgressBarAGFugas->setMaximum(generaciones * poblacion);

    const std::string archivo = EditSerieCalibracion->text().toStdString();
    std::error_code error;
    // The path text is UTF-8, hence u8path. Passing error selects the overload of exists that does
    // not throw, so an unreadable location counts as missing and gives the same message. The
    // parameters have already been stored when this check fails.
    Exigir(!archivo.empty() && std::filesystem::exists(std::filesystem::u8path(archivo), error),
              "El archivo de calbración no existe\r" + archivo);
    double dt = 0;
    int pasos = 0;
    // The time step comes from the last stored water hammer settings; values typed on the first
    // tab count only after a calculation has stored them.
    PasosAriete(dt, pasos);
    // The signal is loaded with the step and count just derived, and before the calibration that
    // compares against it.
    gui.LeerSenalAGFugas(archivo, pasos, dt);
    gui.CalibrarAGFugas(p, progreso);

    EscribirTitulos(*StringGridMejoresConfiguraciones,
                    {{"Número", 120}, {"Generación", 150}, {"Valor Función Objetivo", 180}});
    TGridMatrix matriz(*StringGridMejoresConfiguraciones);
    gui.GetTablaEstadisticasAGFugas(matriz);
    // Index 1 is the results page, following the order in which the constructor adds the tabs;
    // reordering them requires changing this number.
    PageControlAG->setCurrentIndex(1);
    // Reached only if nothing above threw. The button stays enabled afterwards, also when a later
    // run fails.
    BtnAsignarCoeficientes->setEnabled(true);
}

// Grid rows count the title row as 0, while the control counts individuals from 0. Selecting row 3
// therefore applies individual 2, and the message says 3, the row position the user sees.
void TFormTransiente::BtnAsignarCoeficientesClick() {
    const int fila = StringGridMejoresConfiguraciones->Row();
    TControlGUI::GetInstance().AplicarIndividuoAGFugas(fila - 1);
    servicios_.mensajes.Mostrar("Individuo " + std::to_string(fila) + " asignado");
}

// The defaults are set in the control first and then copied to the fields by the same routine used
// on showing, so the form holds no default values of its own. Unsaved edits on that tab are
// replaced.
void TFormTransiente::BtnParametrosDefectoClick() {
    TControlGUI::GetInstance().ReiniciarParametrosAGFugas();
    LlenarParametrosAG();
}
