/*
 * Builds the rehabilitation dialog in code, runs the study and shows its tables. The constructor
 * creates the pages first and then calls Inicializar, which fills them from the TControlGUI
 * singleton. A click on the obtain button gathers the edits as text through LeerParametros, passes
 * the parsed parameters to the controller and copies the two result tables into the grids. Only
 * then can a result row be assigned to the network. Tab positions, option positions and grid rows
 * carry meaning here, so reordering them changes behaviour.
 */
#include "interfaz/ariete/FormRehabilitacion.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/ariete/FrameResilienciaYPotencia.h"
#include "interfaz/ariete/TitulosGrid.h"
#include "interfaz/controles/FormRugosidad.h"
#include "interfaz/controles/GridMatrix.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/controles/UtilidadesStringGrid.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/diseno/FrameDiametros.h"
#include "interfaz/diseno/GrupoRadio.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "interfaz/servicios/ServicioMensajes.h"
#include "interfaz/servicios/ServicioReloj.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

std::string Texto(const QLineEdit* Edit) { return Edit->text().toStdString(); }

// A row of the form "caption [edit] unit".
void AgregarFila(QFormLayout& Campos, const QString& Titulo, QLineEdit* Edit, const QString& Unidad = {}) {
    // The row layout has no parent until addRow takes it over; the unit label gets the edit's own
    // parent, so both belong to the same group box.
    auto* fila = new QHBoxLayout;
    fila->addWidget(Edit);
    if (!Unidad.isEmpty()) fila->addWidget(new QLabel(Unidad, Edit->parentWidget()));
    Campos.addRow(Titulo, fila);
}

// Two rows with one fixed give a title row and a single body row, the smallest grid before any
// results arrive. The fixed column is where the click handler later writes the step numbers.
TStringGrid* CrearGrid(QWidget* Padre, const char* Nombre) {
    auto* grid = new TStringGrid(Padre);
    grid->setObjectName(Nombre);
    grid->SetRowCount(2);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    return grid;
}

// Fifteen columns, each with its title and width. The function-local static is built on first use
// and lives until the program ends, so the returned reference stays valid.
const std::vector<TColumnaTitulo>& TitulosResultados() {
    static const std::vector<TColumnaTitulo> titulos = {
        {"No.", 40},         {"Tubo", 40},         {"$ Rehab.", 70},          {"Ahorro", 70},
        {"Rentabilidad (%)", 70}, {"$ Agua Anual", 90}, {"Resiliencia", 70},   {"Uniformidad", 80},
        {"Desviación (mca)", 70}, {"Rango (mca)", 90},  {"IANC (%)", 70},      {"Pot Dis", 60},
        {"Pot Dis Norm", 90},     {"Hemb (m)", 70},     {"Pmin (mca)", 70}};
    return titulos;
}

const std::vector<TColumnaTitulo>& TitulosCambios() {
    static const std::vector<TColumnaTitulo> titulos = {
        {"No", 40}, {"ID TUBO", 80}, {"NUM CAMBIOS", 90}, {"DIAM INI (m)", 90}, {"DIAM FIN (m)", 90}};
    return titulos;
}

}  // namespace

// The page functions must all run before Inicializar, because they assign the control pointers
// that it dereferences. The three services are held by reference and have to outlive the dialog.
TFormRehabilitacion::TFormRehabilitacion(TServiciosInterfaz& Servicios, IServicioReloj& Reloj,
                                         IServicioPortapapeles& Portapapeles, QWidget* Duenio)
    : QDialog(Duenio), servicios_(Servicios), reloj_(Reloj), portapapeles_(Portapapeles) {
    setObjectName("FormRehabilitacion");
    setWindowTitle("Cálculo de Índice de Resiliencia y Rehabilitación");
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    frameResiliencia_ = new TFrameResilienciaYPotencia(servicios_, this);
    PageControl->addTab(frameResiliencia_, "Índice de Resiliencia y Potencia");
    PageControlRehabilitacion = new QTabWidget(this);
    PageControlRehabilitacion->setObjectName("PageControlRehabilitacion");
    PageControlRehabilitacion->addTab(CrearParametros(), "Parámetros");
    PageControlRehabilitacion->addTab(CrearCostos(), "Costos");
    PageControlRehabilitacion->addTab(CrearDiametros(), "Diámetros");
    // Has to stay the fourth page: the calculation handler jumps to it by index 3.
    PageControlRehabilitacion->addTab(CrearResultados(), "Resultados");
    PageControl->addTab(PageControlRehabilitacion, "Rehabilitación");
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(PageControl);
    resize(900, 560);
    Inicializar();
}

// Defined here and not in the header because unique_ptr needs the complete TFormRugosidad to
// delete it, and the header only declares that class.
TFormRehabilitacion::~TFormRehabilitacion() = default;

// Inicial is read as UTF-8. The parent widget owns the new edit, so callers keep a plain pointer
// and never delete it.
QLineEdit* TFormRehabilitacion::Edit(const char* Nombre, const char* Inicial, QWidget* Padre) {
    auto* edit = new QLineEdit(QString::fromUtf8(Inicial), Padre);
    edit->setObjectName(Nombre);
    return edit;
}

// Each edit is created and stored in its member inside the AgregarFila call, so a row that is
// removed also leaves its pointer unset for LeerParametros. The initial texts are the study's
// defaults, for instance 50 iterations and 10 % of the pipes.
QWidget* TFormRehabilitacion::CrearParametros() {
    auto* pagina = new QWidget(this);
    auto* restricciones = new QGroupBox("Restricciones de Modelación", pagina);
    auto* camposRestricciones = new QFormLayout(restricciones);
    AgregarFila(*camposRestricciones, "Presión Objetivo", txtPresionObjetivo = Edit("txtPresionObjetivo", "15", restricciones), "mca");
    AgregarFila(*camposRestricciones, "Diámetro Máximo", txtDmaxPer = Edit("txtDmaxPer", "0.508", restricciones), "m");
    AgregarFila(*camposRestricciones, QString::fromUtf8("\u03bb"), txtLamda = Edit("txtLamda", "1", restricciones));
    AgregarFila(*camposRestricciones, "Margen Presión Objetivo", EditMargen = Edit("EditMargen", "0", restricciones), "%");
    AgregarFila(*camposRestricciones, "Iteraciones", EditItera = Edit("EditItera", "50", restricciones));
    AgregarFila(*camposRestricciones, "Tubos", EditPorc = Edit("EditPorc", "10", restricciones), "%");
    auto* parametrosIANC = new QGroupBox("Parámetros de IANC", pagina);
    auto* camposIANC = new QFormLayout(parametrosIANC);
    AgregarFila(*camposIANC, "Costo", txtCostoIANC = Edit("txtCostoIANC", "0.15", parametrosIANC), "$ / m³");
    AgregarFila(*camposIANC, "IANC", txtIANC = Edit("txtIANC", "50", parametrosIANC), "%");
    AgregarFila(*camposIANC, "Exponente del Emisor", txtExponente = Edit("txtExponente", "0.5", parametrosIANC));
    // The position of an option is the value that LeerParametros sends as metodo: 0 for "Índice
    // Resiliencia", 4 for "Potencia Disipada". Inserting or moving an option therefore changes
    // which number the study receives. The same holds for the leakage group below.
    RadioGroupMetodo = new TGrupoRadio("RadioGroupMetodo", "Metodo de Selección",
                                       {"Índice Resiliencia", "Desviación de Presiones", "Potencia del Tubo",
                                        "Potencia - Resiliencia", "Potencia Disipada"},
                                       0, pagina);
    RadioGroupIANC = new TGrupoRadio("RadioGroupIANC", "Agua No Contabilizada",
                                     {"Modelar IANC", "No Modelar IANC", "No Modificar IANC"}, 0, pagina);
    auto* obtener = new QPushButton("Obtener Tuberías", pagina);
    obtener->setObjectName("BitBtnObtenerTuberias");
    ConectarSeguro(obtener, &QPushButton::clicked, this, servicios_.mensajes,
                   &TFormRehabilitacion::BitBtnObtenerTuberiasClick);
    ProgBarDisGen = new QProgressBar(pagina);
    ProgBarDisGen->setObjectName("ProgBarDisGen");
    ProgBarDisGen->setValue(0);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(restricciones);
    izquierda->addWidget(parametrosIANC);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(RadioGroupMetodo);
    derecha->addWidget(RadioGroupIANC);
    derecha->addWidget(obtener);
    derecha->addStretch(1);
    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda);
    columnas->addLayout(derecha);
    auto* caja = new QVBoxLayout(pagina);
    caja->addLayout(columnas);
    caja->addWidget(ProgBarDisGen);
    return pagina;
}

// The formula label is only text; X and K travel to the study as exponenteCosto and
// coeficienteCosto. With the defaults, L = 100 and D = 1 give 0.05 · 100 · 1^1.46 = 5.
QWidget* TFormRehabilitacion::CrearCostos() {
    auto* pagina = new QFrame(this);
    pagina->setObjectName("FrameCostoResiliencia");
    auto* formula = new QLabel("Costo = K · L · D^X", pagina);
    auto* rehabilitacion = new QGroupBox("Costo de Rehabilitación de la Tubería", pagina);
    auto* camposRehabilitacion = new QFormLayout(rehabilitacion);
    AgregarFila(*camposRehabilitacion, "X", Edit_X = Edit("Edit_X", "1.46", rehabilitacion));
    AgregarFila(*camposRehabilitacion, "K", Edit_K = Edit("Edit_K", "0.05", rehabilitacion));
    auto* financiacion = new QGroupBox("Financiación", pagina);
    auto* camposFinanciacion = new QFormLayout(financiacion);
    AgregarFila(*camposFinanciacion, "Número de Períodos", EditNumPeriodos = Edit("EditNumPeriodos", "15", financiacion), "Años");
    AgregarFila(*camposFinanciacion, "Rentabilidad", EditRentabilidad = Edit("EditRentabilidad", "12", financiacion), "%");
    AgregarFila(*camposFinanciacion, "Inflación", EditInflacion = Edit("EditInflacion", "6", financiacion), "%");
    RadioGroupFinalizacion = new TGrupoRadio(
        "RadioGroupFinalizacion", "Finalización de Cambios",
        {"Número de Iteraciones", "No Rentabilidad de los Cambios", "Alguna de las Anteriores"}, 0, pagina);
    // Only the profitability option, index 1, changes the iteration count. Choosing option 0 or 2
    // afterwards does not bring the earlier count back.
    connect(RadioGroupFinalizacion, &TGrupoRadio::Click, this, [this] {
        if (RadioGroupFinalizacion->ItemIndex() == 1) FrameCostoResilienciaRdBtnRentabilidadClick();
    });
    auto* caja = new QVBoxLayout(pagina);
    caja->addWidget(formula);
    caja->addWidget(rehabilitacion);
    caja->addWidget(financiacion);
    caja->addWidget(RadioGroupFinalizacion);
    caja->addStretch(1);
    return pagina;
}

QWidget* TFormRehabilitacion::CrearDiametros() {
    auto* pagina = new QWidget(this);
    EditRugosidad = Edit("EditRugosidad", "", pagina);
    EditRugosidad->setReadOnly(true);
    // A read-only edit has no click signal, so the form watches its events and opens the roughness
    // chooser on a mouse press.
    EditRugosidad->installEventFilter(this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel("Rugosidad:", pagina));
    fila->addWidget(EditRugosidad);
    fila->addWidget(new QLabel("Unidad", pagina));
    fila->addStretch(1);
    FrameDiametros = new TFrameDiametros(servicios_.mensajes, pagina);
    auto* caja = new QVBoxLayout(pagina);
    caja->addLayout(fila);
    caja->addWidget(FrameDiametros, 1);
    return pagina;
}

// Returns the inner tab control itself as the page, with the general results first and the changes
// by diameter second.
QWidget* TFormRehabilitacion::CrearResultados() {
    PageControlResultados = new QTabWidget(this);
    PageControlResultados->setObjectName("PageControlResultados");
    auto* generales = new QWidget(this);
    StringGridResultados = CrearGrid(generales, "StringGridResultados");
    // Whole rows are selected because assignment works on a row, whichever cell was clicked.
    StringGridResultados->setSelectionBehavior(QAbstractItemView::SelectRows);
    SpeedButtonAsignar = new QPushButton("Asignar", generales);
    SpeedButtonAsignar->setObjectName("SpeedButtonAsignar");
    // Stays disabled until a calculation has finished, since before that there is no step to
    // assign.
    SpeedButtonAsignar->setEnabled(false);
    auto* copiar = new QPushButton("Copiar", generales);
    copiar->setObjectName("BtnCopiar");
    copiar->setToolTip("Copiar al Portapapeles");
    auto* botones = new QHBoxLayout;
    botones->addWidget(SpeedButtonAsignar);
    botones->addWidget(copiar);
    botones->addStretch(1);
    auto* cajaGenerales = new QVBoxLayout(generales);
    cajaGenerales->addWidget(StringGridResultados, 1);
    cajaGenerales->addLayout(botones);

    auto* cambios = new QWidget(this);
    StrGridCambios = CrearGrid(cambios, "StrGridCambios");
    auto* copiarCambios = new QPushButton("Copiar", cambios);
    copiarCambios->setObjectName("BitBtnCambios");
    copiarCambios->setToolTip("Copiar al Portapapeles");
    auto* cajaCambios = new QVBoxLayout(cambios);
    cajaCambios->addWidget(StrGridCambios, 1);
    cajaCambios->addWidget(copiarCambios, 0, Qt::AlignLeft);

    ConectarSeguro(SpeedButtonAsignar, &QPushButton::clicked, this, servicios_.mensajes,
                   &TFormRehabilitacion::SpeedButtonAsignarClick);
    ConectarSeguro(copiar, &QPushButton::clicked, this, servicios_.mensajes, &TFormRehabilitacion::BtnCopiarClick);
    ConectarSeguro(copiarCambios, &QPushButton::clicked, this, servicios_.mensajes,
                   &TFormRehabilitacion::BitBtnCambiosClick);
    PageControlResultados->addTab(generales, "Resultados Generales");
    PageControlResultados->addTab(cambios, "Resultados por Diámetros");
    return PageControlResultados;
}

// May be called again on a form already in use. It rewrites the titles, roughness, file name,
// leakage option, first tab, resilience frame and diameters; the other edits, the selection method
// and the end criterion keep what the user left there.
void TFormRehabilitacion::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    EscribirTitulos(*StringGridResultados, TitulosResultados());
    EscribirTitulos(*StrGridCambios, TitulosCambios());
    EditRugosidad->setText(QString::fromStdString(FormatearReal(gui.GetRugosidadRehabilitacion())));
    PageControl->setCurrentIndex(0);
    RadioGroupIANC->SetItemIndex(0);
    // Replaces any name given earlier through SetNombreArchivo.
    nombreArchivo_ = gui.GetNombreArchivo();
    frameResiliencia_->Inicializar(gui);
    frameResiliencia_->SetDesplazarPopup(true);
    FrameDiametros->Inicializar();
}

// Passes every edit on as raw text, so "0.508" is still a string here; turning it into numbers is
// left to LeerParametrosRehabilitacion. AjustarFugas is injected, which keeps this method free of
// the controller. Option groups go as zero-based positions.
TResilienciaVO TFormRehabilitacion::LeerParametros(const std::function<void(TVO_IANC&)>& AjustarFugas) const {
    TTextosRehabilitacion t;
    t.archivo = nombreArchivo_;
    t.presionObjetivo = Texto(txtPresionObjetivo);
    t.diametroMaximo = Texto(txtDmaxPer);
    t.lambda = Texto(txtLamda);
    t.margen = Texto(EditMargen);
    t.iteraciones = Texto(EditItera);
    t.porcentajeTubos = Texto(EditPorc);
    t.costoIANC = Texto(txtCostoIANC);
    t.ianc = Texto(txtIANC);
    t.exponenteEmisor = Texto(txtExponente);
    t.exponenteCosto = Texto(Edit_X);
    t.coeficienteCosto = Texto(Edit_K);
    t.periodos = Texto(EditNumPeriodos);
    t.rentabilidad = Texto(EditRentabilidad);
    t.inflacion = Texto(EditInflacion);
    t.rugosidad = Texto(EditRugosidad);
    t.metodo = RadioGroupMetodo->ItemIndex();
    t.opcionIANC = RadioGroupIANC->ItemIndex();
    t.criterioFin = RadioGroupFinalizacion->ItemIndex();
    return LeerParametrosRehabilitacion(t, AjustarFugas);
}

// Reads the parameters, runs the study, refills both grids and reports the time. An exception at
// any step skips the rest, so the assign button and the visible tab then stay as they were.
void TFormRehabilitacion::BitBtnObtenerTuberiasClick() {
    TControlGUI& gui = TControlGUI::GetInstance();
    // Taken before the parameters are read, so the reported time includes the leakage fit and the
    // filling of the grids.
    const double inicio = reloj_.Segundos();
    TModeloProgresoProgressBar progreso(ProgBarDisGen);
    progreso.Reiniciar();
    TResilienciaVO parametros = LeerParametros([&gui](TVO_IANC& Fugas) { gui.CalcularCoeficientesFugas(Fugas); });
    // The iteration count is known only after parsing, so the bar gets its range here, before the
    // calculation starts to report progress.
    ProgBarDisGen->setMaximum(parametros.NumIteraciones);
    gui.CalcularResiliencia(parametros, progreso);

    EscribirTitulos(*StringGridResultados, TitulosResultados());
    EscribirTitulos(*StrGridCambios, TitulosCambios());
    TGridMatrix resultados(*StringGridResultados);
    gui.GetTablaRehabilitacion(resultados);
    TGridMatrix cambios(*StrGridCambios);
    gui.GetTablaTuberiasRehabilitadas(cambios);
    // Numbers the steps from 0 in the first column, one row lower because row 0 holds the titles.
    // With 50 iterations, labels 0 to 50 go to rows 1 to 51. The RowCount test ends the numbering
    // earlier when a table has fewer rows: a grid of 4 rows gets only 0, 1 and 2.
    for (TStringGrid* grid : {StringGridResultados, StrGridCambios})
        for (int k = 0; k <= parametros.NumIteraciones && k + 1 < grid->RowCount(); ++k)
            grid->SetCelda(0, k + 1, std::to_string(k));
    servicios_.mensajes.Mostrar("TUBERIAS ENCONTRADAS\nTiempo de Cálculo = \n" +
                                FormatearReal(reloj_.Segundos() - inicio) + " seg");
    // Reached only when the calculation and both tables went through.
    SpeedButtonAsignar->setEnabled(true);
    PageControlRehabilitacion->setCurrentIndex(3);
}

void TFormRehabilitacion::SpeedButtonAsignarClick() {
    // Row 0 holds the titles, so subtracting one gives the step number shown in the first column:
    // selecting row 4 applies step 3.
    const int fila = UtilidadesStringGrid::GetFilaSeleccionada(*StringGridResultados);
    TControlGUI::GetInstance().AplicarRehabilitacion(fila - 1);
}

void TFormRehabilitacion::BtnCopiarClick() {
    TUtilidadesInterfaz::CopiarGridPortapapeles(*StringGridResultados, portapapeles_);
}

void TFormRehabilitacion::BitBtnCambiosClick() {
    TUtilidadesInterfaz::CopiarGridPortapapeles(*StrGridCambios, portapapeles_);
}

// Overwrites whatever was typed, for example the default 50, so the study gets up to 200
// iterations.
void TFormRehabilitacion::FrameCostoResilienciaRdBtnRentabilidadClick() { EditItera->setText("200"); }

// Handles only a mouse press on the roughness edit and returns true, so the edit itself never sees
// that press. Every other event goes on to QDialog; dropping that call would lose the base class's
// own filtering.
bool TFormRehabilitacion::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == EditRugosidad && Evento->type() == QEvent::MouseButtonPress) {
        EjecutarSeguro(servicios_.mensajes, [this] { EditRugosidadMouseDown(); });
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

void TFormRehabilitacion::EditRugosidadMouseDown() {
    // The chooser is created on the first press and reused afterwards.
    if (!formRugosidad_) formRugosidad_ = std::make_unique<TFormRugosidad>(servicios_, this);
    // The edit's top-left corner in screen coordinates, which with its width and height tells the
    // chooser where the cell lies. An edit at (10, 20) in a window whose content starts at (100,
    // 200) gives (110, 220).
    const QPoint esquina = EditRugosidad->mapToGlobal(QPoint(0, 0));
    formRugosidad_->Mostrar(Texto(EditRugosidad),
                            TLugarCelda{esquina.x(), esquina.y(), EditRugosidad->width(), EditRugosidad->height()});
    // Read as soon as Mostrar returns; the new text is what the next LeerParametros sends as
    // rugosidad.
    EditRugosidad->setText(QString::fromStdString(formRugosidad_->GetRugosidad()));
}
