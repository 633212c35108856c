/*
 * Builds and drives a three-page window for open-network calculations, leaving the calculation and
 * the example data to derived classes. The constructor creates the pages in index order, which
 * ties the labels in estados_ to page numbers. The node count and node grid determine the pipe
 * rows: entering the pipe page runs tabTubosShow, which leads to ConstruirFilasTubos. Grillas
 * gathers texts and units for a derived Calcular, and MostrarResultados writes what comes back and
 * turns to the result page. Inicializar sets the start state on each showing and on btnOtraClick,
 * so it must also work on grids already filled.
 */
#include "vururedu/ventanas/FormRedAbierta.h"

#include <QHeaderView>
#include <QPushButton>
#include <algorithm>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/CalculoException.h"
#include "vururedu/ventanas/InterfaceUtils.h"

namespace vururedu {

namespace {

// Preparar fills column 0 with row numbers, so typed data begin at column 1.
const std::vector<std::string> kEncabezadoNodos{"Nodo", "No. Embalses", "Caudal lateral", "Altura supuesta"};
const std::vector<std::string> kEncabezadoCotas{"Nodo", "Altura"};
constexpr int kMaximoNodos = 100;
// These must match the order of the NuevaPagina calls in the constructor; the node page is index
// 0.
constexpr int kPaginaTubos = 1, kPaginaResultados = 2;

// Wide enough for its columns and a scroll bar.
void AnchoColumnas(TGrillaCadenas& grilla, std::size_t columnas) {
    // With the 96 px sections set by the grid's constructor, four columns give 4 * 96 + 24 = 408
    // px.
    grilla.setMinimumWidth(static_cast<int>(columnas) * grilla.horizontalHeader()->defaultSectionSize() + 24);
}

// Puts the texts in consecutive columns from `desde` on; FijarCelda enlarges the grid if the row
// does not fit.
void EscribirFila(TGrillaCadenas& grilla, int fila, int desde, const std::vector<std::string>& textos) {
    for (std::size_t c = 0; c < textos.size(); ++c) grilla.FijarCelda(fila, desde + static_cast<int>(c), textos[c]);
}

}  // namespace

TFormRedAbierta::TFormRedAbierta(TServiciosInterfaz& servicios, QWidget* padre, const char* clase,
                                 const QString& titulo, TDescripcionRedAbierta descripcion)
    : TFormCalculadora(servicios, padre, clase, titulo), descripcion_(std::move(descripcion)),
      paginas_(new QTabWidget(this)) {
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(paginas_);
    CrearNodos(NuevaPagina(*paginas_, "tabNodos", "Nodos"));
    CrearTubos(NuevaPagina(*paginas_, "tabTubos", "Tuberías"));
    CrearResultados(NuevaPagina(*paginas_, descripcion_.paginaResultados, "Resultados"));

    auto* botones = new QHBoxLayout;
    disposicion->addLayout(botones);
    botones->addStretch();
    QPushButton* cerrar = NuevoBoton(*this, "Cerrar", "btnCancelar");
    QPushButton* otra = NuevoBoton(*this, "Nueva Comprobación", "btnOtra");
    QPushButton* calcular = NuevoBoton(*this, "Calcular", "btnCalcular");
    for (QPushButton* b : {cerrar, otra, calcular}) botones->addWidget(b);
    connect(cerrar, &QPushButton::clicked, this, &TFormRedAbierta::btnCancelarClick);
    connect(otra, &QPushButton::clicked, this, &TFormRedAbierta::btnOtraClick);
    connect(calcular, &QPushButton::clicked, this, &TFormRedAbierta::btnCalcularClick);
    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFormRedAbierta::cmbFluidoSelect);
    // numero_ is null until CrearNodos has run, so this connection has to follow the building of
    // the pages.
    connect(numero_, &QSpinBox::valueChanged, this, &TFormRedAbierta::speNumNodosChange);
    // The pipe rows depend on the node page, so they are brought up to date on each entry to the
    // pipe page.
    connect(paginas_, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == kPaginaTubos) tabTubosShow();
    });
}

// Estado(i) finds the label of page i because each page adds exactly one label, in page order.
QLabel& TFormRedAbierta::NuevoEstado(QWidget& pagina, QVBoxLayout& disposicion, const char* nombre) {
    auto* estado = new QLabel(&pagina);
    estado->setObjectName(nombre);
    estado->setFrameShape(QFrame::Panel);
    estado->setFrameShadow(QFrame::Sunken);
    disposicion.addWidget(estado);
    estados_.push_back(estado);
    return *estado;
}

// Moves the grid from its provisional parent into a new titled group, which then owns it. Using
// rowCount() as the row index places the caption and the grid below whatever the layout already
// holds.
TGrillaCadenas& TFormRedAbierta::GrupoGrilla(QWidget& pagina, QVBoxLayout& columna, const QString& titulo,
                                              const QString& unidad, TGrillaCadenas* grilla) {
    QGroupBox* grupo = nullptr;
    QGridLayout& rejilla = NuevoGrupo(pagina, titulo, &grupo);
    if (!unidad.isEmpty()) rejilla.addWidget(new QLabel(unidad, grupo), rejilla.rowCount(), 0);
    grilla->setParent(grupo);
    rejilla.addWidget(grilla, rejilla.rowCount(), 0, 1, 3);
    columna.addWidget(grupo);
    return *grilla;
}

void TFormRedAbierta::CrearNodos(QWidget& pagina) {
    const auto [izquierda, derecha, botones] = DosColumnas(pagina);
    QGroupBox* grupo = nullptr;
    QGridLayout& datos = NuevoGrupo(pagina, "Datos de los nodos", &grupo);
    datos.addWidget(new QLabel("Número de Nodos", grupo), 0, 0);
    numero_ = new QSpinBox(grupo);
    numero_->setObjectName("speNumNodos");
    numero_->setRange(1, kMaximoNodos);
    datos.addWidget(numero_, 0, 1);
    nodos_ = new TGrillaCadenas("stgDatosNodos", grupo, true);
    AnchoColumnas(*nodos_, kEncabezadoNodos.size());
    datos.addWidget(nodos_, 1, 0, 1, 3);
    izquierda.addWidget(grupo);
    QGridLayout& unidades = NuevoGrupo(pagina, "Unidades", &grupo);
    AgregarUnidad(unidades, "Altura de los nodos", "cmbCotaNodo", "Altura");
    AgregarUnidad(unidades, "Caudal lateral", "cmbQlat", "Caudal");
    izquierda.addWidget(grupo);
    izquierda.addStretch();
    columnaNodos_ = &izquierda;

    QGridLayout& fluido = NuevoGrupo(pagina, "Datos del Fluido", &grupo);
    AgregarFluido(fluido, "cmbDensidad", "cmbViscosidad");
    derecha.addWidget(grupo);
    columnaFluido_ = &derecha;
    AgregarMuestra(derecha, "Muestra de los datos solicitados", TEsquemaTuberia::TTipo::RedAbierta);
    QPushButton* ejemplo = NuevoBoton(pagina, descripcion_.ejemplo, "btnEjemplo");
    derecha.addWidget(ejemplo, 0, Qt::AlignLeft);
    derecha.addStretch();
    connect(ejemplo, &QPushButton::clicked, this, &TFormRedAbierta::btnEjemploClick);
    // DosColumnas must have given the page a QVBoxLayout as its top layout, since the cast result
    // is dereferenced at once.
    NuevoEstado(pagina, *qobject_cast<QVBoxLayout*>(pagina.layout()), "stbNodos");
    botones.addStretch();
}

void TFormRedAbierta::CrearTubos(QWidget& pagina) {
    auto* disposicion = new QVBoxLayout(&pagina);
    QGroupBox* grupo = nullptr;
    unidadesTubos_ = &NuevoGrupo(pagina, "Unidades", &grupo);
    disposicion->addWidget(grupo);
    // Two fixed columns: ConstruirFilasTubos writes a pair of numbers there, and the user types
    // from column 2 on.
    embalses_ = &GrupoGrilla(pagina, *disposicion, "Tuberías de nodo a embalse", {},
                             new TGrillaCadenas(descripcion_.grillaEmbalses, &pagina, true, 1, 2));
    AnchoColumnas(*embalses_, descripcion_.encabezadoEmbalses.size());
    // No fixed column: the user types every cell below the header, and Preparar does not number
    // the rows.
    nodoANodo_ = &GrupoGrilla(pagina, *disposicion, "Tuberías de nodo a nodo", {},
                              new TGrillaCadenas(descripcion_.grillaNodoANodo, &pagina, true, 1, 0));
    AnchoColumnas(*nodoANodo_, descripcion_.encabezadoNodoANodo.size());
    disposicion->addStretch();
    NuevoEstado(pagina, *disposicion, "stbTubos");
}

void TFormRedAbierta::CrearResultados(QWidget& pagina) {
    auto* disposicion = new QVBoxLayout(&pagina);
    auto* columnas = new QHBoxLayout;
    disposicion->addLayout(columnas);
    auto* izquierda = new QVBoxLayout;
    columnas->addLayout(izquierda);
    cotas_ = &GrupoGrilla(pagina, *izquierda, descripcion_.tituloCotas, descripcion_.unidadCotas,
                          new TGrillaCadenas(descripcion_.grillaCotas, &pagina, false, 1, 1));
    AnchoColumnas(*cotas_, kEncabezadoCotas.size());
    izquierda->addStretch();
    columnaResultados_ = new QVBoxLayout;
    columnas->addLayout(columnaResultados_);
    // Read-only for the user; FijarCelda still writes, because the edit triggers do not affect
    // calls from code.
    tramos_ = &GrupoGrilla(pagina, *columnaResultados_, descripcion_.tituloTramos, descripcion_.unidadTramos,
                           new TGrillaCadenas(descripcion_.grillaTramos, &pagina, false, 1, 2));
    AnchoColumnas(*tramos_, descripcion_.encabezadoTramos.size());
    disposicion->addStretch();
    NuevoEstado(pagina, *disposicion, "stbResultados");
}

void TFormRedAbierta::showEvent(QShowEvent* evento) {
    TFormCalculadora::showEvent(evento);
    EjecutarSeguro(servicios_.mensajes, [&] {
        ConPrefijo<TCalculoException>(descripcion_.errorMostrar, [&] {
            ColorearResultado(*cotas_);
            ColorearResultado(*tramos_);
            paginas_->setCurrentIndex(0);
            Inicializar();
        });
    });
}

// Each typed grid is sized first and blanked afterwards, because Preparar keeps the texts of the
// rows that remain.
void TFormRedAbierta::Inicializar() {
    numero_->setValue(1);
    // Called directly because setValue emits nothing when the box already stands at 1, as on the
    // first showing.
    nodos_->Preparar(kEncabezadoNodos, 1);
    LimpiarGrilla(*nodos_, 1, 1);
    Estado(0).setText(descripcion_.bienvenida);
    embalses_->Preparar(descripcion_.encabezadoEmbalses, 1);
    LimpiarGrilla(*embalses_, 1, 1);
    nodoANodo_->Preparar(descripcion_.encabezadoNodoANodo, 1);
    // Blanked from column 0, unlike the grids above, whose column 0 holds the row number just
    // written.
    LimpiarGrilla(*nodoANodo_, 1, 0);
    PrepararControles();
    Estado(1).setText("El embalse alimentador es el Embalse 1 del nodo 1");
    // Guarantees the header and one row; a grid that is already larger keeps its rows until
    // MostrarResultados resizes it.
    cotas_->setRowCount(std::max(cotas_->rowCount(), 2));
    EscribirFila(*cotas_, 0, 0, kEncabezadoCotas);
    cotas_->FijarCelda(1, 0, "1");
    tramos_->setColumnCount(static_cast<int>(descripcion_.encabezadoTramos.size()));
    tramos_->setRowCount(std::max(tramos_->rowCount(), 1));
    EscribirFila(*tramos_, 0, 0, descripcion_.encabezadoTramos);
}

// Rows that remain keep their texts, but going from 5 nodes to 3 and back to 5 brings rows 4 and 5
// back empty.
void TFormRedAbierta::speNumNodosChange() {
    EjecutarSeguro(servicios_.mensajes, [&] { nodos_->Preparar(kEncabezadoNodos, numero_->value()); });
}

void TFormRedAbierta::tabTubosShow() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        if (AbrirPaginaTubos()) ConstruirFilasTubos();
    });
}

// Derives the pipe rows from the node page: n nodes give n - 1 node-to-node rows, and the pairs
// from FilasEmbalses give the reservoir rows. With 4 nodes there are 3 node-to-node rows; with 1
// node there are none and that grid is disabled. The node-to-node grid is sized first, so it is up
// to date even when reading the reservoir counts fails.
void TFormRedAbierta::ConstruirFilasTubos() {
    const int n = numero_->value();
    nodoANodo_->Preparar(descripcion_.encabezadoNodoANodo, n - 1);
    nodoANodo_->setEnabled(n > 1);
    const auto filas = ConPrefijo<TCalculoException>(descripcion_.errorEmbalses,
                                                     [&] { return FilasEmbalses(nodos_->Filas(n)); });
    if (filas.empty()) return;  // the grid stays as it was
    // Preparar numbers column 0, and the loop then overwrites columns 0 and 1 with the pairs.
    // Texts from column 2 on stay with their row position, not with their pair.
    embalses_->Preparar(descripcion_.encabezadoEmbalses, static_cast<int>(filas.size()));
    for (std::size_t r = 0; r < filas.size(); ++r)
        EscribirFila(*embalses_, static_cast<int>(r) + 1, 0,
                     {std::to_string(filas[r].first), std::to_string(filas[r].second)});
}

TGrillasRedAbierta TFormRedAbierta::Grillas() const {
    TGrillasRedAbierta g;
    g.nodos = nodos_->Filas(numero_->value());
    // Starting at column 0 includes the two fixed cells, which the one-argument Filas would leave
    // out. The header is not counted, so a grid with 6 rows yields 5.
    g.embalses = embalses_->Filas(embalses_->rowCount() - 1, 0);
    g.nodoANodo = nodoANodo_->Filas(nodoANodo_->rowCount() - 1, 0);
    g.unidadCotaNodo = Unidad("cmbCotaNodo");
    g.unidadCaudalLateral = Unidad("cmbQlat");
    g.unidadLongitud = Unidad("cmbLongitud");
    g.unidadCotaEmbalse = Unidad("cmbCotaEmbalse");
    g.densidad = Campo("txtDensidad", "cmbDensidad");
    g.viscosidad = Campo("txtViscosidad", "cmbViscosidad");
    return g;
}

void TFormRedAbierta::btnCalcularClick() {
    // Calcular finishes before anything is shown, so an exception from it leaves the previous
    // results and the current page in place.
    EjecutarSeguro(servicios_.mensajes, [&] { MostrarResultados(Calcular()); });
}

// Grid row i takes element i - 1, because row 0 is the header: three heights make four rows, with
// cotas[0] in row 1.
void TFormRedAbierta::MostrarResultados(const TResultadosRedAbierta& r) {
    const int n = static_cast<int>(r.cotas.size());
    cotas_->Preparar(kEncabezadoCotas, n);
    for (int i = 1; i <= n; ++i) cotas_->FijarCelda(i, 1, r.cotas[i - 1]);
    const int m = static_cast<int>(r.tramos.size());
    tramos_->Preparar(descripcion_.encabezadoTramos, m);
    // Written from column 0, so the texts of the result replace the row numbers that Preparar put
    // there.
    for (int i = 1; i <= m; ++i) EscribirFila(*tramos_, i, 0, r.tramos[i - 1]);
    paginas_->setCurrentIndex(kPaginaResultados);
    Estado(kPaginaResultados).setText(QString::fromStdString(descripcion_.iteraciones + std::to_string(r.pasos)));
}

void TFormRedAbierta::btnOtraClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        ConPrefijo<TCalculoException>(descripcion_.errorOtra, [&] { Inicializar(); });
        // Reached only if Inicializar succeeds; after a failure the current page stays.
        paginas_->setCurrentIndex(0);
    });
}

// The order matters: the node rows must be written before ConstruirFilasTubos reads them, and the
// pipe rows must exist before their example values go in.
void TFormRedAbierta::btnEjemploClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        const TEjemploRedAbierta& e = Ejemplo();
        const int n = static_cast<int>(e.nodos.size());
        numero_->setValue(n);
        // Repeats what the value change does, for the case where the box already held n and
        // emitted no signal.
        nodos_->Preparar(kEncabezadoNodos, n);
        for (int i = 1; i <= n; ++i) EscribirFila(*nodos_, i, 1, e.nodos[i - 1]);
        CargarEjemplo(e.datos);
        ConstruirFilasTubos();
        // Columns 0 and 1 were just filled by ConstruirFilasTubos, so the example supplies the
        // texts from column 2 on.
        for (std::size_t r = 0; r < e.embalses.size(); ++r)
            EscribirFila(*embalses_, static_cast<int>(r) + 1, 2, e.embalses[r]);
        for (std::size_t r = 0; r < e.nodoANodo.size(); ++r)
            EscribirFila(*nodoANodo_, static_cast<int>(r) + 1, 0, e.nodoANodo[r]);
        // Passing through the pipe page triggers tabTubosShow and its AbrirPaginaTubos check. The
        // rebuild keeps the example texts, since Preparar leaves existing cells alone.
        paginas_->setCurrentIndex(kPaginaTubos);
        paginas_->setCurrentIndex(0);
    });
}

}  // namespace vururedu
