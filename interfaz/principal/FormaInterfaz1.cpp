// The main window's layout and its creation steps.
#include "interfaz/principal/FormaInterfaz1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "interfaz/ControlGUI.h"
#include "interfaz/graficos/Chart3D.h"
#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/principal/Log.h"
#include "interfaz/principal/PanelPropiedades.h"
#include "interfaz/principal/ProgramaPrincipal.h"
#include "interfaz/principal/Rotacion.h"
#include "interfaz/utilidades/Poligono.h"
#include "interfaz/utilidades/SerieGrafica.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

// The starting size of the window, also returned by sizeHint.
constexpr int kAnchoDiseno = 1009, kAltoDiseno = 646;
constexpr int kAnchoPanel = 225;
// Tool buttons and the tool tabs: a tab bar, a row of buttons and room for its scroll bar.
constexpr int kAltoBoton = 40;
constexpr int kAltoHerramientas = 100;
// Pixels free around the network when the map is fitted: room for the edge symbols' labels.
constexpr double kMargenMapa = 30;
constexpr int kAnchoEscalas = 100;
// Height of one row in the scale tables; two rows make a table 52 pixels high.
constexpr int kAltoFilaEscala = 26;
// The selectors name PageControlHerramientas, so the colours reach the tool tabs and not those of
// PageControlVisual. Renaming that widget would drop the style.
const char* const kEstiloPestanas =
    "QTabWidget#PageControlHerramientas > QTabBar::tab { background: #1f4e79; color: white; padding: 4px 10px; }"
    "QTabWidget#PageControlHerramientas > QTabBar::tab:selected { background: #2e75b6; }";

}  // namespace

// Builds the widgets first, then the log, and last the state that needs both. serviciosFormas_ is
// built from servicios_, so servicios_ has to be declared before it in the class, because members
// are initialised in declaration order.
TFormaInterfaz1::TFormaInterfaz1(const TServiciosPrincipal& Servicios, const std::filesystem::path& CarpetaLog,
                                 QWidget* Padre)
    : QMainWindow(Padre),
      servicios_(Servicios),
      serviciosFormas_(servicios_.Interfaz()),
      gui_(TControlGUI::GetInstance()) {
    setObjectName("FormaInterfaz1");
    setWindowTitle("Nalvo 2019");
    setMinimumSize(640, 480);
    resize(kAnchoDiseno, kAltoDiseno);
    auto* central = new QWidget(this);
    auto* disposicion = new QVBoxLayout(central);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    // The strip adds itself to the layout of central, so disposicion must already be installed
    // there.
    CrearTiraImagenes(*central);
    CrearHerramientas();
    disposicion->addWidget(PageControlHerramientas);
    // Creates PageControlVisual and BtnMostrarHerramientas, which the body row below places beside
    // the tool panel.
    CrearVistas();
    ConectarMapa();
    CrearPanelHerramientas();
    auto* cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(0);
    cuerpo->addWidget(PanelHerramientas);
    cuerpo->addWidget(BtnMostrarHerramientas, 0, Qt::AlignTop);
    cuerpo->addWidget(PageControlVisual, 1);
    disposicion->addLayout(cuerpo, 1);
    setCentralWidget(central);
    CrearBarraEstado();
    RegistrarFormas(*this);
    // There may be no primary screen, hence the test. The slot passes the height first and the
    // width second, the order CambioResolucion is called with.
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        connect(pantalla, &QScreen::geometryChanged, this,
                [this](const QRect& r) { Ejecutar("", false, [&] { CambioResolucion(r.height(), r.width()); }); });
    // A log that cannot be created does not stop the window: the error is shown and log_ stays
    // empty, so code that uses log_ has to allow for that.
    try {
        log_ = std::make_unique<TLog>(CarpetaLog, servicios_.reloj.Ahora());
    } catch (const std::exception& e) {
        servicios_.mensajes.MostrarError(e.what());
    }
    // Runs once all widgets exist, because it moves sliders and looks up buttons by name.
    Ejecutar("", false, [this] { Inicializacion(); });
    HabilitarFormas();
}

// gui_ is a reference to a shared object that does not end with this window, so its zone polygon
// is cleared here; otherwise it could go on pointing at a polygon that is gone.
TFormaInterfaz1::~TFormaInterfaz1() {
    if (poligonoZona_) gui_.SetPoligonoZona(nullptr);
    VaciarPuntos();
}

QSize TFormaInterfaz1::sizeHint() const { return QSize(kAnchoDiseno, kAltoDiseno); }

// ---- Layout ---------------------------------------------------------------------------------

void TFormaInterfaz1::CrearTiraImagenes(QWidget& Padre) {
    auto* tira = new QFrame(&Padre);
    tira->setObjectName("Image8");
    tira->setStyleSheet("QFrame#Image8 { background: #1f4e79; }");
    auto* fila = new QHBoxLayout(tira);
    fila->setContentsMargins(4, 2, 4, 2);
    // Builds one icon button that starts a program. The slot keeps the bare pointer Programa, so
    // callers must pass text that lives as long as the window, as the literals below do.
    const auto imagen = [&](const char* Nombre, const char* Programa, const char* Ayuda, QStyle::StandardPixmap Icono) {
        auto* boton = new QToolButton(tira);
        boton->setObjectName(Nombre);
        boton->setToolTip(Ayuda);
        boton->setIcon(style()->standardIcon(Icono));
        boton->setAutoRaise(true);
        connect(boton, &QToolButton::clicked, this,
                [this, Programa] { Ejecutar("", false, [&] { IniciarPrograma(Programa); }); });
        fila->addWidget(boton);
    };
    imagen("Image11", "vururedu", "Vururedu", QStyle::SP_FileDialogContentsView);
    imagen("Image10", "pelmar2b", "Pelmar2b", QStyle::SP_DirIcon);
    fila->addStretch();
    // The cast is unchecked: Padre must have a QVBoxLayout.
    static_cast<QVBoxLayout*>(Padre.layout())->addWidget(tira);
}

// A tool tab: its buttons in one row at their captions' width, the row scrolled sideways when
// the window is narrower than the row.
QWidget* TFormaInterfaz1::CrearPestana(const char* Nombre, const char* Titulo) {
    auto* pestana = new QWidget(PageControlHerramientas);
    pestana->setObjectName(Nombre);
    auto* enPestana = new QVBoxLayout(pestana);
    enPestana->setContentsMargins(0, 0, 0, 0);
    auto* desplazable = new QScrollArea(pestana);
    desplazable->setObjectName(QString(Nombre) + "Tira");
    desplazable->setFrameShape(QFrame::NoFrame);
    // Lets the strip grow to the width of the scroll area, while a strip wider than the area keeps
    // its size and scrolls.
    desplazable->setWidgetResizable(true);
    desplazable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* tira = new QWidget(desplazable);
    auto* fila = new QHBoxLayout(tira);
    fila->setContentsMargins(4, 2, 4, 2);
    // This stretch must stay the last item of the row: it keeps the buttons to the left, and
    // CrearBoton inserts just before it.
    fila->addStretch();
    desplazable->setWidget(tira);
    enPestana->addWidget(desplazable);
    PageControlHerramientas->addTab(pestana, QString::fromUtf8(Titulo));
    return pestana;
}

// Adds a button to a page made by CrearPestana and returns it unconnected; the callers attach the
// action.
QToolButton* TFormaInterfaz1::CrearBoton(QWidget& Pestana, const char* Nombre, const char* Titulo) {
    // Finds the strip through the page's scroll area, so a page built in another way would give a
    // null pointer here.
    QWidget* tira = Pestana.findChild<QScrollArea*>()->widget();
    auto* boton = new QToolButton(tira);
    boton->setObjectName(Nombre);
    boton->setText(QString::fromUtf8(Titulo));
    boton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    boton->setMinimumHeight(kAltoBoton);
    boton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* fila = static_cast<QHBoxLayout*>(tira->layout());
    // The last position belongs to the stretch. With three buttons the row has four items, so the
    // new one goes in at index 3 and the stretch moves to 4.
    fila->insertWidget(fila->count() - 1, boton);
    return boton;
}

void TFormaInterfaz1::CrearBotones(QWidget& Pestana, const std::vector<TBotonComando>& Botones) {
    for (const TBotonComando& b : Botones) {
        QToolButton* boton = CrearBoton(Pestana, b.nombre, b.titulo);
        // b is captured by value because the vector is a temporary of the caller and is gone
        // before the first click.
        connect(boton, &QToolButton::clicked, this, [this, b] { Ejecutar(b.nombre, b.registrar, b.comando); });
    }
}

// Makes buttons whose caption and action come from the form catalogue. Each name must have an
// entry, since the result is used without a test, and the slot keeps the pointer, so the entries
// must outlive the window.
void TFormaInterfaz1::CrearBotonesFormas(QWidget& Pestana, const std::vector<const char*>& Controles) {
    for (const char* control : Controles) {
        const TEntradaForma* entrada = TCatalogoFormas::Entrada(control);
        QToolButton* boton = CrearBoton(Pestana, control, entrada->entrada.texto.c_str());
        connect(boton, &QToolButton::clicked, this, [this, entrada] { EjecutarForma(*entrada); });
    }
}

// Creates the tool tabs from left to right. Buttons appear in the order of the calls, which is why
// some pages alternate between CrearBotones and CrearBotonesFormas.
void TFormaInterfaz1::CrearHerramientas() {
    PageControlHerramientas = new QTabWidget(this);
    PageControlHerramientas->setObjectName("PageControlHerramientas");
    PageControlHerramientas->setStyleSheet(kEstiloPestanas);
    PageControlHerramientas->setFixedHeight(kAltoHerramientas);
    // Turns a method pointer into a callable for TBotonComando. Metodo is captured by value, as
    // the parameter ends with this call. It takes void methods without parameters; others need a
    // lambda of their own.
    const auto comando = [this](void (TFormaInterfaz1::*Metodo)()) { return [this, Metodo] { (this->*Metodo)(); }; };
    using F = TFormaInterfaz1;

    QWidget* archivo = CrearPestana("TabSheetArchivo", "Archivar");
    CrearBotones(*archivo, {{"ButtonAbrir", "Abrir", true, comando(&F::BotonAbrir)},
                            {"ButtonGuardar", "Guardar", true, [this] { GuardarRed(); }},
                            {"ButtonGuardarComo", "Guardar Como", true, [this] { GuardarRedComo(); }},
                            {"ButtonNuevo", "Nuevo", true, comando(&F::BotonNuevo)},
                            {"ButtonImportar", "Importar", true, comando(&F::BotonImportar)},
                            {"ButtonExportar", "Exportar", true, comando(&F::ExportarRed)}});
    CrearBotonesFormas(*archivo, {"ButtonNalvo"});

    QWidget* ver = CrearPestana("TabSheetVer", "Ver");
    CrearBotones(*ver, {{"ButtonEjes", "Ejes", true, comando(&F::BotonEjes)},
                        {"ButtonCurvas", "Curvas", true, comando(&F::BotonCurvas)},
                        {"ButtonVerMarcas", "Ver Marcas", true, comando(&F::BotonVerMarcas)},
                        {"ButtonProporcion", "Proporción", false, comando(&F::BotonProporcion)},
                        {"ButtonConfigurarVisualizacion", "Configurar Visualización", true,
                         comando(&F::BotonConfigurarVisualizacion)},
                        {"ButtonDefinirCoordenadas", "Definir Coordenadas", true, comando(&F::DefinirCoordenadas)},
                        {"ButtonHoraVisualizacion", "Hora de la Visualización", true,
                         comando(&F::BotonHoraVisualizacion)}});
    CrearBotonesFormas(*ver, {"ButtonPropiedadesVisuales"});
    CrearBotones(*ver, {{"ButtonZoomIn", "+", true, comando(&F::BotonZoomIn)},
                        {"ButtonZoomOut", "-", true, comando(&F::BotonZoomOut)},
                        {"ButtonMoreDecimals", ".0+", true, comando(&F::BotonMasDecimales)},
                        {"ButtonLessDecimals", ".0-", true, comando(&F::BotonMenosDecimales)}});

    TabSheetCalculos = CrearPestana("TabSheetCalculos", "Calcular");
    CrearBotones(*TabSheetCalculos,
                 {{"ButtonCalcularEstable", "Calcular Estable", true, comando(&F::CalcularHidraulicaEstable)},
                  {"ButtonCalcularExtendido", "Periodo Extendido", true, comando(&F::BotonCalcularExtendido)},
                  {"ButtonCalidadAgua", "Calidad de Agua", true, comando(&F::BotonCalidadAgua)},
                  {"ButtonEdadAguaEstable", "Edad Agua Estable", true, comando(&F::BotonEdadAguaEstable)},
                  {"ButtonConcetracionEstable", "Concetración Estable", true,
                   comando(&F::BotonConcentracionEstable)},
                  {"ButtonCalcularLongitudes", "Calcular Longitudes", true, comando(&F::BotonCalcularLongitudes)}});
    CrearBotonesFormas(*TabSheetCalculos,
                       {"ButtonCosto", "ButtonVerTablas", "ButtonGuardarResultados", "ButtonCalculadorHidrau"});
    CrearBotones(*TabSheetCalculos,
                 {{"ButtonCambiarEcuaHidra", "Ecuación\nHidráulica", false, comando(&F::BotonCambiarEcuacion)}});

    QWidget* editar = CrearPestana("TabSheetDiseno", "Editar");
    CrearBotones(*editar, {{"BtnEditarRed", "Editar Red", true, comando(&F::BotonEditarRed)}});
    CrearBotonesFormas(*editar, {"BtnEditarPatrones", "BtnEditarCurvas", "BtnEditarVertices", "BtnEditarGrupos",
                                 "BtnBuscarElemento", "BtnPropiedadesInsercion"});
    CrearHerramientasMapa(*editar);

    QWidget* disenar = CrearPestana("TabSheetDisOptimizado", "Diseñar");
    CrearBotonesFormas(*disenar, {"ButtonOpus", "ButtonDisenoRapido", "ButtonAlgoritmosGeneticos", "ButtonSOGH",
                                  "ButtonBusquedaArmonia", "ButtonAYDD", "ButtonDibujarArbol"});

    QWidget* avanzado = CrearPestana("TabSheetCalcularAvanzado", "Calcular (Avanzado)");
    CrearBotonesFormas(*avanzado, {"ButtonFractality", "ButtonTrasienteInverso", "ButtonSectorizar",
                                   "ButtonRehabilitacion", "ButtonCalibrar"});
    CrearBoton(*avanzado, "ButtonCriticality", "Criticalidad")->setVisible(false);

    TabSheetBtn3D = CrearPestana("TabSheetBtn3D", "3D");
    CrearBotones(*TabSheetBtn3D, {{"ButtonRotarIzq", "<<", true, comando(&F::BotonRotarIzq)},
                                  {"ButtonRotarDer", ">>", true, comando(&F::BotonRotarDer)},
                                  {"ButtonIluminacion", "Iluminación", false, comando(&F::BotonIluminacion)},
                                  {"ButtonColorFondo", "Fondo", true, comando(&F::BotonColorFondo)},
                                  {"ButtonColorTubos", "Color Tubos", true, comando(&F::BotonColorTubos)},
                                  {"ButtonSuperficie", "Superficie", true, comando(&F::BotonSuperficie)},
                                  {"ButtonTerreno", "Terreno", true, comando(&F::BotonTerreno)},
                                  {"ButtonRotacionAuto", "Rotación", true, comando(&F::BotonRotacionAuto)},
                                  {"BtnPortapapeles", "Copiar", false, comando(&F::BotonPortapapeles3D)}});
    // The 3D tools start hidden; the tab is looked up by widget, so its position can change
    // freely.
    PageControlHerramientas->setTabVisible(PageControlHerramientas->indexOf(TabSheetBtn3D), false);
    // Connected after the pages are added. The first page added to an empty QTabWidget becomes
    // current and emits currentChanged, which would otherwise reach Ejecutar while the window is
    // still being built.
    connect(PageControlHerramientas, &QTabWidget::currentChanged, this, [this] {
        const std::string pagina = PageControlHerramientas->currentWidget()->objectName().toStdString();
        // The action is empty: the call is made for the name of the page alone.
        Ejecutar("PageControlHerramientas: " + pagina, true, [] {});
    });
}

// The map tools of the "Editar" tab: one exclusive group, the select tool pressed at start.
void TFormaInterfaz1::CrearHerramientasMapa(QWidget& Pestana) {
    // registrar tells whether a click on the tool is passed to Ejecutar.
    struct THerramienta {
        const char* nombre;
        const char* titulo;
        bool registrar;
    };
    static const THerramienta herramientas[] = {
        {"BtnNodo", "Nudo", true},
        {"BtnEmbalse", "Embalse", true},
        {"BtnTanque", "Tanque", false},
        {"BtnInsTubo", "Tubo", true},
        {"BtnValvula", "Válvula", false},
        {"BtnBomba", "Bomba", false},
        {"BtnSeleccionar", "Seleccionar", false},
        {"BtnEliminarElemento", "Eliminar", false},
        {"BtnInsMarcas", "Insertar Marcas", false},
        {"BtnDefinirGrupo", "Definir Grupos", false},
        {"BtnMoverNodo", "Mover", false},
    };
    auto* grupo = new QButtonGroup(&Pestana);
    grupo->setExclusive(true);
    // Kept in a member so that the pressed tool can be found later; the buttons carry no action of
    // their own here.
    herramientas_ = grupo;
    for (const THerramienta& h : herramientas) {
        QToolButton* boton = CrearBoton(Pestana, h.nombre, h.titulo);
        boton->setCheckable(true);
        grupo->addButton(boton);
        if (h.registrar) {
            // The slot has an empty action, so choosing a tool changes nothing but the checked
            // button. Tools with registrar false get no slot in this loop.
            const std::string nombre = h.nombre;
            connect(boton, &QToolButton::clicked, this, [this, nombre] { Ejecutar(nombre, true, [] {}); });
        }
    }
}

// Builds the map page, the 3D page, the map's context menu and the buttons that bring the tool
// panel back.
void TFormaInterfaz1::CrearVistas() {
    PageControlVisual = new QTabWidget(this);
    PageControlVisual->setObjectName("PageControlVisual");
    auto* mapa = new QWidget(PageControlVisual);
    mapa->setObjectName("TabSheetVisualizacion");
    ChartVisualizacion_ = new ChartVisualizacion(mapa);
    ChartVisualizacion_->setObjectName("ChartVisualizacion");
    ChartVisualizacion_->Escena().margenAjuste = kMargenMapa;
    // With this policy a right click emits customContextMenuRequested, which opens the menu
    // connected below; the default policy would not emit it.
    ChartVisualizacion_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* enMapa = new QVBoxLayout(mapa);
    enMapa->setContentsMargins(0, 0, 0, 0);
    enMapa->addWidget(ChartVisualizacion_);
    TabSheet3D = new QWidget(PageControlVisual);
    TabSheet3D->setObjectName("TabSheet3D");
    Chart3D_ = new Chart3D(TabSheet3D);
    Chart3D_->setObjectName("Chart3D");
    // A click on the chart gives it the keyboard focus.
    Chart3D_->setFocusPolicy(Qt::ClickFocus);
    auto* en3D = new QVBoxLayout(TabSheet3D);
    en3D->setContentsMargins(0, 0, 0, 0);
    en3D->addWidget(Chart3D_);
    PageControlVisual->addTab(mapa, "Mapa");
    PageControlVisual->addTab(TabSheet3D, "3D");
    // Connected after both pages are in place, so the first page becoming current during
    // construction does not call CambiarPaginaVisual.
    connect(PageControlVisual, &QTabWidget::currentChanged, this,
            [this] { Ejecutar("", false, [this] { CambiarPaginaVisual(); }); });

    auto* menu = new QMenu(this);
    menu->setObjectName("PopupMenuRed");
    QAction* copiar = menu->addAction("Copiar a Portapapeles");
    copiar->setObjectName("MenuItemCopiarRed");
    menu->addSeparator();
    QAction* propiedades = menu->addAction("Propiedades");
    propiedades->setObjectName("MenuItemPopUpRed");
    connect(copiar, &QAction::triggered, this,
            [this] { Ejecutar("MenuItemCopiarRed", true, [this] { CopiarMapa(); }); });
    connect(propiedades, &QAction::triggered, this,
            [this] { Ejecutar("MenuItemPopUpRed", true, [this] { BotonEditarRed(); }); });
    // The point arrives in the chart's own coordinates, but popup expects screen coordinates.
    connect(ChartVisualizacion_, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(ChartVisualizacion_->mapToGlobal(p)); });

    ButtonMostrarHerramientas = new QToolButton(PageControlVisual);
    ButtonMostrarHerramientas->setObjectName("ButtonMostrarHerramientas");
    ButtonMostrarHerramientas->setText(">");
    PageControlVisual->setCornerWidget(ButtonMostrarHerramientas, Qt::TopLeftCorner);
    BtnMostrarHerramientas = new QToolButton(this);
    BtnMostrarHerramientas->setObjectName("BtnMostrarHerramientas");
    BtnMostrarHerramientas->setText(">");
    // Two buttons do the same job, one in the corner of the view tabs and one beside the panel.
    // Each passes its own object name to Ejecutar, so the two can be told apart.
    for (QToolButton* b : {ButtonMostrarHerramientas, BtnMostrarHerramientas}) {
        const std::string nombre = b->objectName().toStdString();
        connect(b, &QToolButton::clicked, this,
                [this, nombre] { Ejecutar(nombre, true, [this] { MostrarHerramientas(); }); });
    }
}

// Adds an empty group to the side panel, whose layout must already exist, and records it in
// grupos_. The groups appear from top to bottom in the order they are created.
QGroupBox* TFormaInterfaz1::CrearGrupo(const char* Nombre, const char* Titulo) {
    auto* grupo = new QGroupBox(QString::fromUtf8(Titulo), PanelHerramientas);
    grupo->setObjectName(Nombre);
    // The constructor installs the layout on the group, so no pointer is kept; callers reach it
    // through layout() and some cast it back to QVBoxLayout.
    new QVBoxLayout(grupo);
    PanelHerramientas->layout()->addWidget(grupo);
    grupos_.push_back(grupo);
    return grupo;
}

// Adds a label and a slider from 0 to Maximo that calls AlCambiar with each new value, whether the
// user or the code moved it.
QSlider* TFormaInterfaz1::CrearBarra(QWidget& Grupo, const char* Nombre, const char* Etiqueta, int Maximo,
                                     std::function<void(int)> AlCambiar) {
    auto* etiqueta = new QLabel(QString::fromUtf8(Etiqueta), &Grupo);
    auto* barra = new QSlider(Qt::Horizontal, &Grupo);
    barra->setObjectName(Nombre);
    barra->setRange(0, Maximo);
    // Set before the connection below, so building a slider never runs AlCambiar.
    barra->setValue(0);
    Grupo.layout()->addWidget(etiqueta);
    Grupo.layout()->addWidget(barra);
    const std::string nombre = Nombre;
    // AlCambiar is copied into the slot and outlives this call. The inner lambda refers to it and
    // to Valor by reference, so Ejecutar has to run it before returning.
    connect(barra, &QSlider::valueChanged, this,
            [this, nombre, AlCambiar](int Valor) { Ejecutar(nombre, true, [&] { AlCambiar(Valor); }); });
    return barra;
}

// Builds the left column: the hide button, the view groups, then the groups of the property panel.
void TFormaInterfaz1::CrearPanelHerramientas() {
    PanelHerramientas = new QWidget(this);
    PanelHerramientas->setObjectName("PanelHerramientas");
    PanelHerramientas->setFixedWidth(kAnchoPanel);
    auto* columna = new QVBoxLayout(PanelHerramientas);
    columna->setContentsMargins(2, 2, 2, 2);
    auto* ocultar = new QToolButton(PanelHerramientas);
    ocultar->setObjectName("BtnOcultarHerramientas");
    ocultar->setText("<");
    columna->addWidget(ocultar, 0, Qt::AlignRight);
    // MostrarHerramientas is also what the two ">" buttons of CrearVistas call.
    connect(ocultar, &QToolButton::clicked, this,
            [this] { Ejecutar("BtnOcultarHerramientas", true, [this] { MostrarHerramientas(); }); });
    CrearGruposVista();
    panel_ = new TPanelPropiedades(*this, *PanelHerramientas, servicios_);
    // The property panel makes its own groups, and they join grupos_ here. The two iterators come
    // from separate calls, so Grupos must return a reference to one container, not a copy.
    grupos_.insert(grupos_.end(), panel_->Grupos().begin(), panel_->Grupos().end());
    // Added last so that the visible groups stay at the top when the column is taller than they
    // are.
    columna->addStretch();
}

// Creates the groups for rotation, light, surface, terrain, background and map appearance. The
// slider handlers use rotacion_ and Chart3D_; rotacion_ does not exist until InicializarControles,
// so the speed slider must not move before then.
void TFormaInterfaz1::CrearGruposVista() {
    GroupBoxRotacionAuto = CrearGrupo("GroupBoxRotacionAuto", "Rotación Automática");
    auto* direccion = new QGroupBox(QString::fromUtf8("Dirección"), GroupBoxRotacionAuto);
    direccion->setObjectName("RadioGroupDireccion");
    auto* botonesDireccion = new QButtonGroup(direccion);
    auto* filaDireccion = new QVBoxLayout(direccion);
    // The ids follow the list: 0 is "Izquierda" and 1 is "Derecha". The slot below tests for 0, so
    // the order matters.
    int id = 0;
    for (const char* texto : {"Izquierda", "Derecha"}) {
        auto* radio = new QRadioButton(texto, direccion);
        botonesDireccion->addButton(radio, id++);
        filaDireccion->addWidget(radio);
    }
    GroupBoxRotacionAuto->layout()->addWidget(direccion);
    // idClicked answers user clicks and not setChecked from code.
    connect(botonesDireccion, &QButtonGroup::idClicked, this, [this](int Id) {
        Ejecutar("RadioGroupDireccion", false, [&] {
            izquierda_ = Id == 0;
            // With no rotation running, the choice is just remembered in izquierda_.
            if (rotacion_->GetActiva()) ConfigurarRotacion();
        });
    });
    TrackBarVelRotacion =
        CrearBarra(*GroupBoxRotacionAuto, "TrackBarVelRotacion", "Velocidad Rotación:", 10, [this](int V) {
            velocidad_ = V;
            // The sign carries the direction: a speed of 4 gives a step of 4 to the left and -4 to
            // the right.
            rotacion_->SetPaso(izquierda_ ? V : -V);
        });

    GroupBoxIluminacion = CrearGrupo("GroupBoxIluminacion", "Iluminación");
    TrackBarIntensidad = CrearBarra(*GroupBoxIluminacion, "TrackBarIntensidad", "Intensidad:", 10, [this](int V) {
        // The same slider feeds two scales: position 7 stores 70 in gui_ and 0.7 in the scene.
        // Dividing by 10.0 avoids integer division, which would give 0 for positions below 10.
        gui_.SetIntensidadLuz(V * 10);
        Chart3D_->Escena().luzAmbiente = V / 10.0;
        Chart3D_->update();
    });

    // Builds the options box shared by surface and terrain. Child names start with the group's
    // name, as in "GroupBoxTerrenoTransparencia", so both boxes can hold the same controls without
    // a clash. The lambda connects nothing; ConectarOpciones3D is called after both boxes are
    // built.
    const auto caja3D = [this](const char* Nombre, const char* Titulo, const char* Escalas, const char* Fila0) {
        QGroupBox* grupo = CrearGrupo(Nombre, Titulo);
        auto* transparencia = new QSlider(Qt::Horizontal, grupo);
        transparencia->setObjectName(QString(Nombre) + "Transparencia");
        grupo->layout()->addWidget(new QLabel("Transparencia", grupo));
        grupo->layout()->addWidget(transparencia);
        grupo->layout()->addWidget(new QLabel("Escalas", grupo));
        auto* escalas = new QTableWidget(2, 1, grupo);
        escalas->setObjectName(Escalas);
        // Exactly two rows of kAltoFilaEscala, so both fit without the scroll bars that are turned
        // off below.
        escalas->setFixedSize(kAnchoEscalas, 2 * kAltoFilaEscala);
        escalas->horizontalHeader()->hide();
        escalas->verticalHeader()->hide();
        escalas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        escalas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        escalas->setFrameStyle(QFrame::NoFrame);
        escalas->setShowGrid(false);
        escalas->verticalHeader()->setMinimumSectionSize(1);
        escalas->verticalHeader()->setDefaultSectionSize(kAltoFilaEscala);
        escalas->horizontalHeader()->setMinimumSectionSize(1);
        // Columns are one pixel wide, which makes each row a strip drawn pixel by pixel. The
        // minimum is lowered first, as a header's usual minimum is far wider. InicializarControles
        // sets the number of columns.
        escalas->horizontalHeader()->setDefaultSectionSize(1);
        auto* filas = new QGridLayout;
        filas->setVerticalSpacing(0);
        filas->addWidget(new QLabel(Fila0, grupo), 0, 0);
        filas->addWidget(new QLabel("Curvas Nivel", grupo), 1, 0);
        // The table spans both grid rows, so its two rows sit beside their two labels.
        filas->addWidget(escalas, 0, 1, 2, 1);
        static_cast<QVBoxLayout*>(grupo->layout())->addLayout(filas);
        for (const auto& [texto, nombre] :
             {std::pair{"Curvas de Nivel", "CurvasNivel"}, std::pair{"Cuadrículas", "Cuadriculas"}}) {
            auto* casilla = new QCheckBox(QString::fromUtf8(texto), grupo);
            casilla->setObjectName(QString(Nombre) + nombre);
            grupo->layout()->addWidget(casilla);
        }
        auto* estilo = new QComboBox(grupo);
        estilo->setObjectName(QString(Nombre) + "Estilo");
        // The first entry is the title of the box, so the line styles start at index 1 with
        // "Continua".
        for (const char* texto :
             {"Estilo Cuadrícula", "Continua", "Discontinua", "Puntos", "Raya-Punto", "Limpia", "Marco"})
            estilo->addItem(QString::fromUtf8(texto));
        grupo->layout()->addWidget(estilo);
        return grupo;
    };
    GroupBoxSuperficie =
        caja3D("GroupBoxSuperficie", "Propiedades Superficie", "StrGrEscalasSuperficie", "Superficie");
    GroupBoxTerreno = caja3D("GroupBoxTerreno", "Propiedades Terreno", "StrGrEscalasTerreno", "Terreno");
    // The lambda returns only the group, so the tables are fetched by the names given to it just
    // above; the texts must match.
    StrGrEscalasSuperficie = GroupBoxSuperficie->findChild<QTableWidget*>("StrGrEscalasSuperficie");
    StrGrEscalasTerreno = GroupBoxTerreno->findChild<QTableWidget*>("StrGrEscalasTerreno");
    GroupBoxSuperficie->layout()->addWidget(new QLabel(QString::fromUtf8("Resolución"), GroupBoxSuperficie));
    for (const char* texto : {"Horizontal", "Vertical", "Curvas Nivel"}) {
        auto* caja = new QLineEdit(GroupBoxSuperficie);
        // Spaces are dropped from the name: "Curvas Nivel" gives "EditResolucionCurvasNivel".
        caja->setObjectName(QString("EditResolucion") + QString(texto).remove(' '));
        GroupBoxSuperficie->layout()->addWidget(new QLabel(texto, GroupBoxSuperficie));
        GroupBoxSuperficie->layout()->addWidget(caja);
    }
    // Called here because the resolution boxes, which only the surface group has, now exist as
    // well.
    ConectarOpciones3D();

    GroupBoxFondo = CrearGrupo("GroupBoxFondo", "Fondo");
    // Adds a "Cambiar" button with a colour sample beside it. Mapa is true for the map's
    // background and false for the 3D one, and goes to ElegirColorFondo together with the sample.
    const auto filaColor = [this](QGroupBox& Grupo, const char* Boton, const char* Panel, bool Mapa) {
        auto* fila = new QHBoxLayout;
        auto* cambiar = new QToolButton(&Grupo);
        cambiar->setObjectName(Boton);
        cambiar->setText("Cambiar");
        auto* panel = new QFrame(&Grupo);
        panel->setObjectName(Panel);
        panel->setFixedSize(40, 20);
        // Without this the frame would not paint the background colour of its palette.
        panel->setAutoFillBackground(true);
        fila->addWidget(cambiar);
        fila->addWidget(panel);
        static_cast<QVBoxLayout*>(Grupo.layout())->addLayout(fila);
        connect(cambiar, &QToolButton::clicked, this,
                [this, panel, Mapa] { Ejecutar("", false, [&] { ElegirColorFondo(*panel, Mapa); }); });
    };
    filaColor(*GroupBoxFondo, "BtnColorFondo3D", "PanelFondo3D", false);

    GroupBoxPropVisuales = CrearGrupo("GroupBoxPropVisuales", "Propiedades Visuales");
    // Sizes grow in steps of 5, so position 3 gives 15, while the pipe thickness below takes the
    // position as it is. Inicializacion later raises the minimum of these four sliders to 1, so a
    // size cannot become 0.
    TrackBarNodos = CrearBarra(*GroupBoxPropVisuales, "TrackBarNodos", "Tamaño Nudos", 10, [this](int V) {
        gui_.SetTamanoNodos(V * 5);
        Redibujar();
    });
    TrackBarTuberias = CrearBarra(*GroupBoxPropVisuales, "TrackBarTuberias", "Grosor Tuberías", 10, [this](int V) {
        gui_.SetGrosorTuberias(V);
        Redibujar();
    });
    TrackBarAnchoFlechas =
        CrearBarra(*GroupBoxPropVisuales, "TrackBarAnchoFlechas", "Ancho Flechas", 10, [this](int V) {
            gui_.SetAnchoFlechas(V * 5);
            Redibujar();
        });
    TrackBarAltoFlechas = CrearBarra(*GroupBoxPropVisuales, "TrackBarAltoFlechas", "Alto Flechas", 10, [this](int V) {
        gui_.SetAltoFlechas(V * 5);
        Redibujar();
    });
    GroupBoxPropVisuales->layout()->addWidget(new QLabel("Fondo:", GroupBoxPropVisuales));
    filaColor(*GroupBoxPropVisuales, "BtnFondoVisual", "PanelFondoVisual", true);
}

// Creates five sunken labels of fixed width. panelesEstado_ keeps them from left to right, so its
// index is the panel's position.
void TFormaInterfaz1::CrearBarraEstado() {
    auto* barra = new QStatusBar(this);
    barra->setObjectName("StatusBarNalvo");
    barra->setSizeGripEnabled(false);
    for (int ancho : {150, 550, 50, 120, 150}) {
        auto* panel = new QLabel(barra);
        panel->setFixedWidth(ancho);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        barra->addWidget(panel);
        panelesEstado_.push_back(panel);
    }
    setStatusBar(barra);
}

// ---- Creation steps ---------------------------------------------------------------------------

void TFormaInterfaz1::Inicializacion() {
    // Comes first so that later steps that read or write numbers already use the point.
    SetSeparadorDecimal('.');
    OcultarPaneles();
    // The series are set up in the map's scene before the new network is created and drawn.
    gui_.InicializarSeries(ChartVisualizacion_->Escena());
    gui_.NuevaRed();
    Redibujar();
    mantenerProporcion_ = true;
    InicializarControles();
    // Found by object name, which must match the table in CrearHerramientasMapa. The group is
    // exclusive, so this releases the other tools.
    findChild<QToolButton*>("BtnSeleccionar")->setChecked(true);
    // Raising the minimum moves a slider that is still at 0 to 1. That emits valueChanged, so its
    // handler passes the starting size to gui_ and redraws.
    for (QSlider* barra : {TrackBarNodos, TrackBarTuberias, TrackBarAnchoFlechas, TrackBarAltoFlechas})
        barra->setMinimum(1);
    TrackBarNodos->setValue(1);
    // setValue emits nothing when the value is already 1, so the signal is sent by hand to make
    // sure the node size is applied and the map redrawn.
    emit TrackBarNodos->valueChanged(TrackBarNodos->value());
    MostrarOpciones3D();
    DeshabilitarResultados();
    MostrarHerramientas();
}

// Brings the controls and the 3D scene to their starting state. The scene's angles and colour and
// the rotation are set before Dibujar3D draws for the first time.
void TFormaInterfaz1::InicializarControles() {
    // Converts the stored intensity to a slider position: 47 becomes 4.7 and then 5, and the
    // handler writes 50 back to gui_. A result of 0 equals the slider's current value, so no
    // signal is sent.
    TrackBarIntensidad->setValue(static_cast<int>(std::nearbyint(gui_.GetIntensidadLuz() / 10.0)));
    ActualizarEstado();
    AjustarPantalla();
    Chart3D_->Escena().rotacion = 330;
    Chart3D_->Escena().elevacion = 345;
    Chart3D_->Escena().colorFondo = gui_.GetColorFondo3D();
    // Must exist before the speed slider moves, because its handler calls SetPaso on it.
    rotacion_ = new TRotacion("Rotación", this);
    rotacion_->SetChart(Chart3D_);
    rotacion_->SetIntervalo(20);
    rotacion_->SetPaso(velocidad_);
    // If velocidad_ is not 0 the handler runs and sets the step again, this time with the sign
    // given by izquierda_.
    TrackBarVelRotacion->setValue(velocidad_);
    // Both tables have the same fixed width of 100, so each gets 96 columns of one pixel. The loop
    // variable is a plain QWidget pointer, hence the cast.
    for (QWidget* grid : {StrGrEscalasSuperficie, StrGrEscalasTerreno})
        static_cast<QTableWidget*>(grid)->setColumnCount(StrGrEscalasSuperficie->width() - 4);
    Dibujar3D();
}
