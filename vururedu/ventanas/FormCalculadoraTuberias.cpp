/*
 * Builds the three-page window shared by the calculators of several pipes and keeps its pipe grid
 * in step with the number of pipes. The constructor creates pages, spin box, grid and buttons;
 * derived windows then add their data groups and results, and supply the calculation and the
 * example. Page positions 0, 1 and 2 stand for data, pipes and results throughout, so the order in
 * which the pages are created matters. An answer is shown by choosing the page, filling its
 * controls and only then raising the messages.
 */
#include "vururedu/ventanas/FormCalculadoraTuberias.h"

#include <QLineEdit>
#include <QPushButton>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/InterfaceUtils.h"

namespace vururedu {

namespace {

constexpr int kMaximoTuberias = 999;

QVBoxLayout& NuevaPaginaVertical(QTabWidget& paginas, const char* nombre, const QString& titulo) {
    return *new QVBoxLayout(&NuevaPagina(paginas, nombre, titulo));
}

}  // namespace

// The description is moved into the member, so the body reads descripcion_ and not the emptied
// parameter.
TFormCalculadoraTuberias::TFormCalculadoraTuberias(TServiciosInterfaz& servicios, QWidget* padre, const char* clase,
                                                   const QString& titulo, TDescripcionTuberias descripcion)
    : TFormCalculadora(servicios, padre, clase, titulo), descripcion_(std::move(descripcion)),
      paginas_(new QTabWidget(this)) {
    auto* disposicion = new QVBoxLayout(this);
    paginas_->setObjectName("pgcPaginas");
    disposicion->addWidget(paginas_);
    datos_ = &NuevaPaginaVertical(*paginas_, "tbsPagina1", "Datos Generales");
    QVBoxLayout& vururedu = NuevaPaginaVertical(*paginas_, "tbsPagina2", "Tuberías");
    // This layout and the grid unidades_ below share their names with private lists of the base
    // class, which are separate members that the base's own methods keep using.
    resultados_ = &NuevaPaginaVertical(*paginas_, "tbsPagina3", "Resultados");

    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel("# de Tuberías", this));
    numero_ = new QSpinBox(this);
    numero_->setObjectName(descripcion_.spin);
    // Raising the minimum to 1 also lifts the spin box's initial 0 to 1, so the grid prepared
    // below starts with one pipe.
    numero_->setRange(1, kMaximoTuberias);
    numero_->findChild<QLineEdit*>()->setReadOnly(true);  // changed by its arrows only
    fila->addWidget(numero_);
    fila->addStretch();
    datos_->addLayout(fila);

    QGroupBox* grupo = nullptr;
    unidades_ = &NuevoGrupo(*paginas_->widget(1), "Unidades", &grupo);
    vururedu.addWidget(grupo);
    tubos_ = new TGrillaCadenas(descripcion_.grilla, paginas_->widget(1), true);
    tubos_->Preparar(descripcion_.encabezado, NumeroTuberias());
    vururedu.addWidget(tubos_);
    estadoTuberias_ = new QLabel(paginas_->widget(1));
    estadoTuberias_->setObjectName("lblEstado2");
    vururedu.addWidget(estadoTuberias_);
    vururedu.addStretch();

    botones_ = new QHBoxLayout;
    disposicion->addLayout(botones_);
    botones_->addStretch();
    auto* calcular = new QPushButton("Calcular", this);
    calcular->setObjectName("btnCalcular");
    calcular->setToolTip("Oprima para resolver");
    auto* cerrar = new QPushButton("Cerrar", this);
    cerrar->setObjectName(descripcion_.cerrar);
    botones_->addWidget(calcular);
    botones_->addWidget(cerrar);
    // The slot is pure virtual here; the click is dispatched to the derived window's override.
    connect(calcular, &QPushButton::clicked, this, &TFormCalculadoraTuberias::btnCalcularClick);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    // currentChanged comes from setCurrentIndex as well as from a click on a tab, so the grid is
    // also resized when an answer brings the pipe page forward. The spin box sits on page 0, so a
    // number changed there takes effect on the way to page 1.
    connect(paginas_, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1) tbsPagina2Show();
    });
}

// The columns go below the row with the number of pipes, which the constructor has already put in
// datos_.
QVBoxLayout& TFormCalculadoraTuberias::ColumnaDatos(TEsquemaTuberia::TTipo esquema, const QString& ejemplo) {
    QWidget& pagina = *paginas_->widget(0);
    auto* columnas = new QHBoxLayout;
    datos_->addLayout(columnas);
    auto* izquierda = new QVBoxLayout;
    columnas->addLayout(izquierda);
    auto* derecha = new QVBoxLayout;
    columnas->addLayout(derecha);
    derecha->addWidget(new TEsquemaTuberia(esquema, &pagina));
    auto* boton = new QPushButton(ejemplo, &pagina);
    boton->setObjectName("btnEjemplo");
    derecha->addWidget(boton);
    derecha->addStretch();
    connect(boton, &QPushButton::clicked, this, &TFormCalculadoraTuberias::btnEjemploClick);
    return *izquierda;
}

void TFormCalculadoraTuberias::AgregarDatosComprobacion(QVBoxLayout& columna, const TControlesEnergia& energia) {
    QWidget& pagina = *paginas_->widget(0);
    QGroupBox* grupo = nullptr;
    QGridLayout& disponible = NuevoGrupo(pagina, "Datos Energía Disponible", &grupo);
    AgregarDato(disponible, "Total", energia.total, energia.unidadTotal, "Altura")
        .setToolTip("Cabeza de Energía total disponible;  Altura de la lámina de agua con respecto al dátum");
    AgregarDato(disponible, energia.tituloLlegada, energia.llegada, energia.unidadLlegada, "Altura")
        .setToolTip("Altura de llegada o energía mínima de llegada si tiene sumada la presión requerida al final del "
                    "sistema");
    // The group must be placed before the next NuevoGrupo, which overwrites the pointer.
    columna.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(pagina, "Datos del fluido", &grupo);
    AgregarFluido(fluido);
    // activated is emitted for the user's choices only, so refilling the list at a showing does
    // not trigger it. The connection has to follow AgregarFluido, which creates the combo.
    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFormCalculadoraTuberias::cmbFluidoSelect);
    columna.addWidget(grupo);
    AgregarEstado(columna);
    columna.addStretch();
}

// The header is stored because each answer prepares the grid again with its own number of rows.
// Windows that skip this call leave caudales_ null and show result fields only.
void TFormCalculadoraTuberias::AgregarGrillaCaudales(const QString& titulo, const std::string& columna) {
    encabezadoCaudales_ = {"ID", columna};
    resultados_->addWidget(new QLabel(titulo, paginas_->widget(2)));
    caudales_ = new TGrillaCadenas("stgResultados", paginas_->widget(2), false);
    caudales_->Preparar(encabezadoCaudales_, 0);
    ColorearResultado(*caudales_);
    resultados_->addWidget(caudales_);
}

void TFormCalculadoraTuberias::tbsPagina2Show() {
    EjecutarSeguro(servicios_.mensajes, [&] { tubos_->Preparar(descripcion_.encabezado, NumeroTuberias()); });
}

// The base fills the lists and applies the fluid first. Without abrirEnDatos the window comes back
// on the page it was left on.
void TFormCalculadoraTuberias::showEvent(QShowEvent* evento) {
    TFormCalculadora::showEvent(evento);
    LimpiarEstados();
    if (descripcion_.abrirEnDatos) paginas_->setCurrentIndex(0);
}

void TFormCalculadoraTuberias::LimpiarEstados() {
    // estado_ exists only if the derived window called AgregarEstado, while the pipe page's label
    // is created in the constructor.
    if (estado_) estado_->clear();
    estadoTuberias_->clear();
}

void TFormCalculadoraTuberias::btnEjemploClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        LimpiarEstados();
        CargarEjemploTuberias(Ejemplo());
    });
}

void TFormCalculadoraTuberias::CargarEjemploTuberias(const TEjemploTuberias& ejemplo) {
    CargarEjemplo(ejemplo.datos);
    const int n = static_cast<int>(ejemplo.tuberias.size());
    // The spin box clamps to 1..999 but the grid below takes n as it is, so an example needs a
    // pipe count in that range for the two to agree.
    numero_->setValue(n);
    tubos_->Preparar(descripcion_.encabezado, n);
    for (int i = 1; i <= n; ++i) {
        const std::vector<std::string>& fila = ejemplo.tuberias[i - 1];
        // Row 0 holds the header and column 0 the ID, so both indexes shift by one: the third text
        // of the second pipe goes to cell (2, 3).
        for (std::size_t c = 0; c < fila.size(); ++c) tubos_->FijarCelda(i, static_cast<int>(c) + 1, fila[c]);
    }
}

void TFormCalculadoraTuberias::MostrarRespuestaTuberias(const TRespuestaTuberias& respuesta) {
    if (respuesta.paginaTuberias) paginas_->setCurrentIndex(1);
    // An answer with flows or results ends on page 2 even if it also asked for the pipe page. With
    // neither, the page stays as chosen above and earlier results are left untouched.
    if (!respuesta.caudales.empty() || !respuesta.resultados.empty()) {
        paginas_->setCurrentIndex(2);
        if (caudales_) {
            const int n = static_cast<int>(respuesta.caudales.size());
            caudales_->Preparar(encabezadoCaudales_, n);
            for (int i = 1; i <= n; ++i) caudales_->FijarCelda(i, 1, respuesta.caudales[i - 1]);
        }
        EscribirResultados(respuesta.resultados);
    }
    for (const std::string& m : respuesta.mensajes) servicios_.mensajes.Mostrar(m);
    if (!respuesta.error.empty()) servicios_.mensajes.MostrarError(respuesta.error);
}

}  // namespace vururedu
