/*
 * Drives the program from its main window: menu actions open the modal forms, read and write
 * project files, start the calculations and redraw the chart. All of them work on one shared
 * Riego, whose contents are replaced when a file is read or a new project is begun. Menu entries
 * and chart controls run inside Atrapar, which turns exceptions into messages. SetFormas must be
 * called before the actions that open forms, and calculation goes in steps: submodules first, then
 * the network design, then its check and the pump.
 */
#include "pelmar2b/ventanas/ForPrincipal.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"
#include "pelmar2b/ventanas/CamposForma.h"
#include "pelmar2b/ventanas/DisRed.h"
#include "pelmar2b/ventanas/ForCreador.h"
#include "pelmar2b/ventanas/ForSplashScreen.h"
#include "pelmar2b/ventanas/Form10.h"
#include "pelmar2b/ventanas/Form11.h"
#include "pelmar2b/ventanas/Form12.h"
#include "pelmar2b/ventanas/Form14.h"
#include "pelmar2b/ventanas/Form3.h"
#include "pelmar2b/ventanas/Form4.h"
#include "pelmar2b/ventanas/Form8.h"
#include "pelmar2b/ventanas/Form9.h"
#include "pelmar2b/ventanas/Form7.h"
#include "pelmar2b/ventanas/FormaBomba.h"

namespace pelmar2b {

namespace {

constexpr const char* kTitulo = "PELMAR 2.01";
constexpr const char* kTituloAbierto = "PELMAR 2 - VASTELIA";
// Filters alternate a description and its pattern, separated by bars; this one offers four such
// pairs.
constexpr const char* kFiltroAbrir =
    "Archivos de Pelmar 2|*.pmq|Archivos Calculados de Pelmar 2 |*.pm2|Archivos de Texto|*.txt|Todos los Archivos|*.*|";
constexpr const char* kFiltroGuardar = "Archivos de Pelmar 2|*.pmq|Archivos de Texto|*.txt|Todos los Archivos|*.*|";
constexpr const char* kFiltroPelmar1 = "Archivos de Pelmar 1|*.txt|Todos los archivos|*.*|";
constexpr const char* kFiltroNalvo = "Archivos de Nalvo|*.red|Archivos de Texto|*.txt|Todos los Archivos|*.*|";
// Field separator for the program's own files; the Pelmar 1 and Nalvo formats are read and written
// with a space instead.
constexpr char kTab = '\t';
constexpr double kRadioClic = 3;  // pixels

// The "Nodo" and "Tubo" items of the "Ver" menu, in the order of their label kinds.
const std::vector<std::pair<const char*, QString>> kItemsNodo = {{"NodoID1", "ID"},
                                                                 {"NodoLGH1", "LGH (m)"},
                                                                 {"NodoPresin1", "Presión (m.c.a.)"},
                                                                 {"Elevacinm1", "Elevación (m)"},
                                                                 {"Demandasltss1", "Demandas (lts/s)"}};
// Positions matter: Marcado's result is cast straight to TEtiquetaTubo, so moving an entry changes
// which label the map draws.
const std::vector<std::pair<const char*, QString>> kItemsTubo = {
    {"TuboID1", "ID"}, {"TuboD1", "Diametro (Pulg)"}, {"Longitud1", "Longitud (M)"}, {"Caudal1", "Caudal (lts/s)"}};

// 1 + the index of the checked item of the group; 0 when none is checked.
int Marcado(const QActionGroup* grupo) {
    const QList<QAction*> items = grupo->actions();
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return i + 1;
    return 0;
}

QLabel* Muestra(QWidget* padre, const char* color, int ancho, int alto) {
    auto* muestra = new QLabel(padre);
    muestra->setFixedSize(ancho, alto);
    muestra->setStyleSheet(QString("background-color: %1; border: 1px solid black;").arg(color));
    return muestra;
}

}  // namespace

TForPrincipal::TForPrincipal(TServiciosInterfaz& servicios, IServicioImpresion& impresion, Riego& proyecto)
    : servicios_(servicios),
      impresion_(impresion),
      proyecto_(proyecto),
      notificador_(servicios.mensajes),
      vista_(VistaInicial()) {
    setObjectName("TForPrincipal");
    setWindowTitle(kTitulo);
    CrearMenus();
    CrearControles();
    // Attaches the notifier to the shared project. The forms arrive later through SetFormas, so no
    // progress window is connected here.
    Reemplazar(Riego());
    resize(900, 650);
}

void TForPrincipal::SetFormas(const TFormasPrincipal& formas) {
    formas_ = formas;
    // The project set up by the constructor had no progress window yet, so it is connected here;
    // later projects get it in Reemplazar.
    proyecto_.SetAvance(formas_.avance);
}

QAction* TForPrincipal::Item(QMenu* menu, const char* nombre, const QString& texto, void (TForPrincipal::*accion)()) {
    QAction* item = menu->addAction(texto);
    if (nombre) item->setObjectName(nombre);
    // An entry without an action stays inert. The handler runs inside Atrapar because an exception
    // must not escape into Qt's event loop.
    if (accion) connect(item, &QAction::triggered, this, [this, accion] { Atrapar([&] { (this->*accion)(); }); });
    return item;
}

QActionGroup* TForPrincipal::GrupoEtiquetas(QMenu* menu, const std::vector<std::pair<const char*, QString>>& items) {
    auto* grupo = new QActionGroup(this);
    // The optional policy lets the user uncheck the current item, which is how Marcado comes to
    // return 0 and the labels are turned off.
    grupo->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto& [nombre, texto] : items) {
        // Qt updates the check mark before it emits triggered, so the redraw already sees the new
        // choice.
        QAction* item = Item(menu, nombre, texto, &TForPrincipal::DibujarMapa2D);
        item->setCheckable(true);
        grupo->addAction(item);
    }
    return grupo;
}

// The object names given here are the keys Accion looks up at run time; renaming one without its
// callers compiles but breaks those handlers.
void TForPrincipal::CrearMenus() {
    QMenuBar* barra = menuBar();
    Item(barra->addMenu("@"), "Aceracde1", "Acerca de...", &TForPrincipal::Aceracde1Click);

    QMenu* archivo = barra->addMenu("Archivo");
    Item(archivo, "Nuevo1", "Nuevo", &TForPrincipal::Nuevo1Click);
    Item(archivo, "Abrir1", "Abrir", &TForPrincipal::Abrir1Click);
    QAction* guardar = Item(archivo, "Guardar1", "Guardar", &TForPrincipal::Guardar1Click);
    guardar->setEnabled(false);
    guardar->setVisible(false);
    Item(archivo, "Guardarcomo1", "Guardar como...", &TForPrincipal::Guardarcomo1Click);
    QAction* reporte = Item(archivo, nullptr, "Salvar Reporte");
    reporte->setEnabled(false);
    reporte->setVisible(false);
    QMenu* importar = archivo->addMenu("Importar");
    importar->menuAction()->setVisible(false);
    Item(importar, "ImportardePelmar11", "archivo de Pelmar 1", &TForPrincipal::ImportardePelmar11Click);
    Item(importar, "deNalvo1", "archivo de Nalvo", &TForPrincipal::deNalvo1Click);
    QMenu* exportar = archivo->addMenu("Exportar");
    Item(exportar, nullptr, "a Pelmar 1");
    Item(exportar, "aNalvo1", "a Nalvo", &TForPrincipal::aNalvo1Click);
    Item(archivo, "Salir1", "Salir", &TForPrincipal::Salir1Click);

    datos_ = barra->addMenu("Datos");
    Item(datos_, "Uniformidad1", "Uniformidad", &TForPrincipal::Uniformidad1Click);
    Item(datos_, "Submodulos1", "Submódulos", &TForPrincipal::Submodulos1Click);
    QMenu* red = datos_->addMenu("Redes");
    Item(red, "Nodos1", "Nodos", &TForPrincipal::Nodos1Click);
    Item(red, "Tubos1", "Tuberías", &TForPrincipal::Tubos1Click);
    QAction* bomba = Item(datos_, nullptr, "Bomba");
    bomba->setEnabled(false);
    bomba->setVisible(false);

    QMenu* resultados = barra->addMenu("Resultados");
    resultados->menuAction()->setVisible(false);
    Item(resultados, nullptr, "Por Submodulos");
    Item(resultados, nullptr, "General")->setEnabled(false);

    calculos_ = barra->addMenu("Cálculos");
    Item(calculos_, "Submodulos2", "Submódulos", &TForPrincipal::Submodulos2Click);
    // This entry and the next two start disabled. Submodulos2Click enables the design, and
    // DiseodeNalvo1Click enables the check and the pump calculation.
    Item(calculos_, "DiseodeNalvo1", "Diseño de Red", &TForPrincipal::DiseodeNalvo1Click)->setEnabled(false);
    Item(calculos_, "CalculodeRed1", "Comprobación de Diseño", &TForPrincipal::CalculodeRed1Click)->setEnabled(false);
    Item(calculos_, "CalcularBomba1", "Calcular Cabeza Bomba", &TForPrincipal::CalcularBomba1Click)->setEnabled(false);

    QMenu* graficas = barra->addMenu("Gráficas");
    Item(graficas, "Laterales1", "Laterales", &TForPrincipal::Laterales1Click);
    Item(graficas, "Mltiples1", "Múltiples", &TForPrincipal::Mltiples1Click);
    Item(graficas, "Grfica3D1", "Gráfica 3D", &TForPrincipal::Grfica3D1Click);
    Item(graficas, nullptr, "Opciones")->setEnabled(false);

    QMenu* ver = barra->addMenu("Ver");
    Item(ver, "Ver3D1", "3D", &TForPrincipal::Ver3D1Click)->setCheckable(true);
    Item(ver, "VerCoordenadas1", "Coordenadas", &TForPrincipal::VerCoordenadas1Click)->setCheckable(true);
    Item(ver, "Convenciones1", "Convenciones", &TForPrincipal::Convenciones1Click)->setCheckable(true);
    tubos_ = GrupoEtiquetas(ver->addMenu("Tubo"), kItemsTubo);
    nodos_ = GrupoEtiquetas(ver->addMenu("Nodo"), kItemsNodo);

    Item(barra->addMenu("Imprimir"), "Red1", "Red", &TForPrincipal::Red1Click);
    barra->addMenu("Ayuda")->setEnabled(false);
}

void TForPrincipal::CrearControles() {
    auto* central = new QWidget(this);
    auto* disposicion = new QVBoxLayout(central);
    auto* arriba = new QHBoxLayout;
    edit1_ = new QLineEdit(central);
    edit1_->setObjectName("Edit1");
    edit1_->setReadOnly(true);
    arriba->addWidget(edit1_, 1);
    // Makes a small hidden button. The click handler copies accion, as it outlives this function
    // and its local variables.
    const auto boton = [&](const char* nombre, const char* texto, void (TForPrincipal::*accion)()) {
        auto* b = new QPushButton(texto, central);
        b->setObjectName(nombre);
        b->setFixedWidth(32);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, accion] { Atrapar([&] { (this->*accion)(); }); });
        arriba->addWidget(b);
        return b;
    };
    button3_ = boton("Button3", "X", &TForPrincipal::Button3Click);
    button4_ = boton("Button4", "Y", &TForPrincipal::Button4Click);
    button5_ = boton("Button5", "Z", &TForPrincipal::Button5Click);
    comboBox1_ = new QComboBox(central);
    comboBox1_->setObjectName("ComboBox1");
    comboBox1_->setPlaceholderText("Vista 3D");
    for (const TPresetVista& p : kPresetsVista) comboBox1_->addItem(p.nombre);
    // Leaves no preset selected, so the placeholder text is shown until the user picks a view.
    comboBox1_->setCurrentIndex(-1);
    comboBox1_->hide();
    // The activated signal also fires when the current preset is picked again, so a view turned by
    // hand can be brought back to it.
    connect(comboBox1_, &QComboBox::activated, this, [this](int i) { Atrapar([&] { ComboBox1Change(i); }); });
    arriba->addWidget(comboBox1_);
    disposicion->addLayout(arriba);

    panel1_ = new QFrame(central);
    panel1_->setObjectName("Panel1");
    panel1_->setFrameShape(QFrame::StyledPanel);
    auto* leyenda = new QHBoxLayout(panel1_);
    leyenda->addWidget(Muestra(panel1_, "red", 8, 8));
    leyenda->addWidget(new QLabel("Estación de Bombeo", panel1_));
    leyenda->addWidget(Muestra(panel1_, "yellow", 6, 6));
    leyenda->addWidget(new QLabel("Nodos", panel1_));
    leyenda->addWidget(Muestra(panel1_, "blue", 12, 6));
    leyenda->addWidget(new QLabel("Submódulos", panel1_));
    leyenda->addStretch();
    panel1_->hide();
    disposicion->addWidget(panel1_);

    chart_ = new ChartVisualizacion(central);
    chart_->setObjectName("Chart1");
    chart_->setCursor(Qt::CrossCursor);
    chart_->Escena().ejesVisibles = false;
    chart_->setMinimumSize(760, 480);
    connect(chart_, &TGraficoEscena::ratonPresionado, this, [this](QMouseEvent* e) { Atrapar([&] { Chart1MouseDown(e); }); });
    disposicion->addWidget(chart_, 1);
    setCentralWidget(central);
}

QAction& TForPrincipal::Accion(const char* nombre) const {
    // The search is recursive, which is needed because the actions belong to menus nested below
    // the window.
    auto* accion = findChild<QAction*>(nombre);
    Verificar(accion != nullptr, std::string("Falta el menú ") + nombre);
    return *accion;
}

// An exception ends the action at the point where it was thrown: the remaining steps are skipped
// and what was already changed stays changed. Only types derived from std::exception are caught.
template <class F>
void TForPrincipal::Atrapar(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        servicios_.mensajes.MostrarError(e.what());
    }
}

void TForPrincipal::Reemplazar(Riego&& nuevo) {
    // Assigns into the existing object instead of swapping a pointer, so the references held by
    // the other forms stay valid and see the new data. The incoming project was never given the
    // notifier or the progress window, hence the two calls that follow.
    proyecto_ = std::move(nuevo);
    proyecto_.SetNotificador(&notificador_);
    if (formas_.avance) proyecto_.SetAvance(formas_.avance);
}

bool TForPrincipal::Leer(const std::function<void(Riego&)>& lector) {
    // Reading goes into a separate project, so a file that fails halfway leaves the current one as
    // it was. The false result tells the caller that the error has already been shown.
    Riego nuevo;
    try {
        lector(nuevo);
    } catch (const std::exception& e) {
        servicios_.mensajes.MostrarError(e.what());
        return false;
    }
    Reemplazar(std::move(nuevo));
    return true;
}

// ---- Drawing ----

TEtiquetaNodo TForPrincipal::EtiquetaNodo() const { return static_cast<TEtiquetaNodo>(Marcado(nodos_)); }
// With the third item, "Longitud (M)", checked, Marcado returns 3 and that number becomes the
// label kind; with nothing checked it is 0.
TEtiquetaTubo TForPrincipal::EtiquetaTubo() const { return static_cast<TEtiquetaTubo>(Marcado(tubos_)); }

void TForPrincipal::DibujarMapa2D() {
    // Without this the new drawing would be added on top of the previous one.
    chart_->Escena().LimpiarSeries();
    TDibujoRed(proyecto_).Dibujar2D(chart_->Escena(), EtiquetaNodo(), EtiquetaTubo());
    // Turning and presets only act on the 3D view, so the map hides their controls and
    // DibujarVista3D brings them back.
    button3_->hide();
    button4_->hide();
    comboBox1_->hide();
    chart_->update();
}

void TForPrincipal::DibujarVista3D() {
    chart_->Escena().LimpiarSeries();
    TDibujoRed(proyecto_).Dibujar3D(chart_->Escena(), vista_, disenoMostrado_);
    button3_->show();
    button4_->show();
    comboBox1_->show();
    chart_->update();
}

void TForPrincipal::Ver3D1Click() {
    // The mark has already changed when this runs, so an unchecked item means the user has just
    // left the 3D view.
    if (!Accion("Ver3D1").isChecked()) {
        DibujarMapa2D();
        return;
    }
    // setChecked does not emit triggered, so VerCoordenadas1Click is not run and the axes have to
    // be switched off by hand on the next line.
    Accion("VerCoordenadas1").setChecked(false);
    chart_->Escena().ejesVisibles = false;
    DibujarVista3D();
}

void TForPrincipal::VerCoordenadas1Click() {
    // The flag is set before the redraw so that the map comes out with the axes as just chosen.
    chart_->Escena().ejesVisibles = Accion("VerCoordenadas1").isChecked();
    DibujarMapa2D();
}

void TForPrincipal::Convenciones1Click() { panel1_->setVisible(Accion("Convenciones1").isChecked()); }

void TForPrincipal::GirarVista(double dAlfa, double dBeta) {
    // Turns add up from the current angles, including those left by a preset. With a step of 5,
    // the "Z" button adds 5 to alfa and takes 5 from beta.
    vista_.alfa += dAlfa;
    vista_.beta += dBeta;
    DibujarVista3D();
}

void TForPrincipal::Button3Click() { GirarVista(PasoVista(), 0); }
void TForPrincipal::Button4Click() { GirarVista(0, PasoVista()); }
void TForPrincipal::Button5Click() { GirarVista(PasoVista(), -PasoVista()); }

void TForPrincipal::ComboBox1Change(int indice) {
    // The list was filled in the order of kPresetsVista, so the row chosen is also the index of
    // the preset.
    vista_.AplicarPreset(indice);
    DibujarVista3D();
}

// The last series with a point under the mouse names its element; a named element keeps the
// click from starting a zoom.
void TForPrincipal::Chart1MouseDown(QMouseEvent* evento) {
    TEscenaMapa& escena = chart_->Escena();
    const QPointF p = evento->position();
    std::optional<TElementoRed> elemento;
    // Either step can come out empty: no series within the radius, or a series that stands for no
    // network element. Both leave elemento unset and the click free to zoom.
    if (const auto serie = escena.SerieEn({p.x(), p.y()}, kRadioClic))
        elemento = ElementoDeSerie(*escena.Series()[*serie]);
    // Written on every press, since the false left by a click on an element would otherwise block
    // later zooms.
    escena.zoomRectanguloActivo = !elemento;
    if (elemento) servicios_.mensajes.Mostrar(TDibujoRed(proyecto_).Mensaje(*elemento));
}

// ---- Start and end ----

void TForPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (mostrada_) return;
    // Set before the splash opens, so another show event arriving while it is up does not start a
    // second one.
    mostrada_ = true;
    TForSplashScreen splash(this);
    servicios_.ventanas.MostrarModal(splash);
    Atrapar([&] { DibujarMapa2D(); });
}

void TForPrincipal::closeEvent(QCloseEvent* evento) {
    TForCreador creadores(this);
    // The modal dialog holds the close back until it is dismissed; only then is the event
    // accepted.
    servicios_.ventanas.MostrarModal(creadores);
    evento->accept();
}

// ---- File menu ----

void TForPrincipal::Nuevo1Click() {
    Reemplazar(Riego());
    // The design drawn so far belonged to the replaced project, so the 3D view must stop showing
    // it.
    disenoMostrado_ = false;
    datos_->menuAction()->setEnabled(true);
    Accion("Guardarcomo1").setEnabled(true);
    // Guardar1Click writes to the project's own file name, so it is disabled for a project that
    // has not been read from or saved to a file.
    Accion("Guardar1").setEnabled(false);
    chart_->Escena().LimpiarSeries();
    chart_->update();
}

void TForPrincipal::Abrir1Click() {
    TPeticionArchivo peticion;
    peticion.filtro = kFiltroAbrir;
    if (const auto elegido = servicios_.dialogos.AbrirArchivo(peticion)) {
        const std::string& ruta = elegido->ruta;
        // The extension picks the reading mode: riego.pm2 gives 2, the calculated files of the
        // filter, while riego.pmq or a text file gives 1.
        const int modo = StringUtils::GetCampo(ruta, ".", 2) == "pm2" ? 2 : 1;
        // On failure Leer has shown the error and kept the old project, so title, path and menus
        // stay as they are.
        if (!Leer([&](Riego& r) { r.LeerArchivo(ruta, kTab, modo); })) return;
        Accion("Guardar1").setEnabled(true);
        Accion("Guardarcomo1").setEnabled(true);
        datos_->menuAction()->setEnabled(true);
        calculos_->menuAction()->setEnabled(true);
        setWindowTitle(kTituloAbierto);
        edit1_->setText(QString::fromStdString(ruta));
    }
    // Also reached when the dialog is cancelled, in which case the current project is prepared and
    // drawn again.
    proyecto_.PrepararRed();
    DibujarMapa2D();
    calculos_->menuAction()->setEnabled(true);
}

void TForPrincipal::Guardar1Click() { proyecto_.GuardarArchivo(proyecto_.NombreArchivo(), kTab); }

void TForPrincipal::Guardarcomo1Click() {
    TPeticionArchivo peticion;
    peticion.filtro = kFiltroGuardar;
    const auto elegido = servicios_.dialogos.GuardarArchivo(peticion);
    if (!elegido) return;
    proyecto_.GuardarArchivo(elegido->ruta, kTab);
    // Enabled only once the file has been written; if writing throws, Atrapar shows the error and
    // this line is not run.
    Accion("Guardar1").setEnabled(true);
}

void TForPrincipal::ImportardePelmar11Click() {
    TPeticionArchivo peticion;
    peticion.filtro = kFiltroPelmar1;
    const auto elegido = servicios_.dialogos.AbrirArchivo(peticion);
    // The order of the tests matters: the path is used only when a file was chosen, and the
    // project is replaced only when reading succeeds.
    if (!elegido || !Leer([&](Riego& r) { r.LeerArchivo(elegido->ruta, ' ', 1); })) return;
    Accion("Guardarcomo1").setEnabled(true);
    datos_->menuAction()->setEnabled(true);
    calculos_->menuAction()->setEnabled(true);
    DibujarMapa2D();
}

void TForPrincipal::deNalvo1Click() {
    TPeticionArchivo peticion;
    peticion.filtro = kFiltroNalvo;
    if (const auto elegido = servicios_.dialogos.AbrirArchivo(peticion))
        Leer([&](Riego& r) { r.ImportarRed(elegido->ruta, ' '); });
}

void TForPrincipal::aNalvo1Click() {
    // The export is refused until the submodules have been calculated, and this is tested before
    // asking for a file name.
    if (!proyecto_.SubModulosCalculados()) {
        servicios_.mensajes.Mostrar("Debe calcular la RED primero.");
        return;
    }
    TPeticionArchivo peticion;
    peticion.filtro = kFiltroNalvo;
    const auto elegido = servicios_.dialogos.GuardarArchivo(peticion);
    if (!elegido) return;
    proyecto_.ExportarRed(elegido->ruta, ' ');
    Accion("Guardar1").setEnabled(true);
}

// ---- Data menu ----

void TForPrincipal::Uniformidad1Click() { servicios_.ventanas.MostrarModal(*formas_.rlaf); }
void TForPrincipal::Submodulos1Click() { servicios_.ventanas.MostrarModal(*formas_.submodulos); }
void TForPrincipal::Nodos1Click() { servicios_.ventanas.MostrarModal(*formas_.nodos); }
void TForPrincipal::Tubos1Click() { servicios_.ventanas.MostrarModal(*formas_.tubos); }

// ---- Calculations ----

void TForPrincipal::Submodulos2Click() {
    if (proyecto_.NumeroSubModulos() == 0) {
        servicios_.mensajes.Mostrar("No hay submódulos disponibles! ");
        Accion("Submodulos2").setChecked(false);
        return;
    }
    proyecto_.CalcularSubModulos();
    // Not reached when the calculation throws, so the design stays locked until a run has
    // finished.
    Accion("DiseodeNalvo1").setEnabled(true);
    servicios_.mensajes.Mostrar("Proceso de Cálculo Exitoso.");
}

void TForPrincipal::DiseodeNalvo1Click() {
    try {
        servicios_.ventanas.MostrarModal(*formas_.disenoRed);
    } catch (const std::exception& e) {
        servicios_.mensajes.Mostrar(MensajeErrorForma("Error:   \n", e));
    }
    // Runs however the dialog was closed, so the check and the pump calculation become available
    // even without a successful design.
    Accion("CalculodeRed1").setEnabled(true);
    Accion("CalcularBomba1").setEnabled(true);
    // Asks the project whether its design holds, and Dibujar3D receives the answer; it has to be
    // updated before the view is drawn.
    disenoMostrado_ = proyecto_.DisenoCorrecto();
    DibujarVista3D();
    // Only brings the menu mark into line with the view already on screen; setting it from code
    // does not draw again.
    Accion("Ver3D1").setChecked(true);
}

void TForPrincipal::CalculodeRed1Click() {
    proyecto_.ComprobarDiseno();
    DibujarMapa2D();
}

void TForPrincipal::CalcularBomba1Click() {
    const double caudal = proyecto_.CaudalBomba();
    const double necesaria = proyecto_.SubModuloCritico();
    // Head above the ground at node 1, the total head less the elevation: an LGH of 140 at
    // elevation 100 gives 40.
    const double actual = proyecto_.LGHNodo(1) - proyecto_.ZNodo(1);
    // Stored before the form opens, because the pump form works on the project and not on values
    // passed to it.
    proyecto_.SetDatosBomba(necesaria, actual, caudal);
    servicios_.ventanas.MostrarModal(*formas_.bomba);
    DibujarVista3D();
    Accion("Ver3D1").setChecked(true);
}

// ---- Charts and others ----

// The profile charts need the calculated sub-modules.
void TForPrincipal::MostrarGraficaPerfil(QDialog& forma) {
    if (!proyecto_.SubModulosCalculados()) return servicios_.mensajes.Mostrar("Primero debe calcular los Submódulos!");
    servicios_.ventanas.MostrarModal(forma);
}

void TForPrincipal::Laterales1Click() { MostrarGraficaPerfil(*formas_.laterales); }

void TForPrincipal::Mltiples1Click() { MostrarGraficaPerfil(*formas_.multiples); }

void TForPrincipal::Grfica3D1Click() {
    // Unlike the profile charts, this one only requires that submodules exist, not that they have
    // been calculated.
    if (proyecto_.NumeroSubModulos() == 0) return servicios_.mensajes.Mostrar("No hay Submódulos disponibles!");
    servicios_.ventanas.MostrarModal(*formas_.grafica3D);
}

void TForPrincipal::Aceracde1Click() { servicios_.ventanas.MostrarModal(*formas_.acercaDe); }

// Prints the chart as it currently stands, so the user chooses between map and 3D view by what is
// on screen.
void TForPrincipal::Red1Click() { impresion_.Imprimir(chart_->Imagen(true)); }

}  // namespace pelmar2b
