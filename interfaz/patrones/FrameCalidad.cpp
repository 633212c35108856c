/*
 * Builds one tab for each page definition plus a fixed modelling tab, and moves values between
 * their controls and the network. A TPagina pairs a page's logic with its grid: Refrescar loads
 * the grids, Rellenar overwrites one column, and Actualizar passes a grid to the logic to be
 * stored. Grid edits reach the network only through the page's own "Actualizar" button; accepting
 * runs the ticked calculations without storing any grid. The frame does not close itself but emits
 * Cerrado and leaves that to its owner.
 */
#include "interfaz/patrones/FrameCalidad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesForma.h"
#include "interfaz/controles/FormComboBox.h"
#include "interfaz/controles/FormValor.h"
#include "interfaz/controles/GridMatrix.h"
#include "interfaz/controles/ListaTextos.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "interfaz/servicios/ServicioReloj.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

using namespace ControlesForma;

namespace {

// Row 0 holds the titles and row 1 the units, so the first element is in row 2.
constexpr int kFilasFijas = 2;

// The popup's place over a widget.
TLugarCelda LugarDe(const QWidget& control) {
    // The place is given in screen coordinates, not relative to the frame.
    const QPoint esquina = control.mapToGlobal(QPoint(0, 0));
    return {esquina.x(), esquina.y(), control.width(), control.height()};
}

// Shows the choice popup over the place and answers the chosen text.
std::string Elegir(TServiciosInterfaz& servicios, QWidget* duenio, TListaGenerica& lista, const std::string& texto,
                   const TLugarCelda& lugar) {
    TFormComboBox popup(servicios, duenio);
    // The text is read right after this call, so Mostrar must return only once the choice has been
    // made.
    popup.Mostrar(lista, texto, lugar);
    return popup.GetTexto();
}

}  // namespace

TFrameCalidad::TFrameCalidad(TServiciosInterfaz& servicios, IServicioReloj& reloj, QWidget* padre)
    : QWidget(padre), servicios_(servicios), reloj_(reloj), gui_(TControlGUI::GetInstance()) {
    setObjectName("FrameCalidad");
    PgControlCalidad = new QTabWidget(this);
    PgControlCalidad->setObjectName("PgControlCalidad");
    for (const auto& definicion : TPaginaCalidad::Definiciones()) {
        // Each page is allocated on its own because the slots made in CrearPagina keep a reference
        // to it; pages stored by value would move when the vector grows. The grid is null until
        // CrearPagina sets it.
        paginas_.push_back(std::make_unique<TPagina>(TPagina{TPaginaCalidad(definicion), nullptr}));
        PgControlCalidad->addTab(CrearPagina(*paginas_.back()), QString::fromUtf8(definicion.pagina));
    }
    PgControlCalidad->addTab(CrearModelacion(), QString::fromUtf8("Modelación"));

    auto* BtnAceptar = Boton(this, "BtnAceptar", "Aceptar");
    BtnAceptar->setDefault(true);
    auto* BtnReset = Boton(this, "BtnReset", "Reiniciar");
    BtnReset->setToolTip(QString::fromUtf8("Características del Cloro Residual"));
    auto* BtnCancelar = Boton(this, "BtnCancelar", "Cancelar");
    // Not wrapped like the reset button: BtnAceptarClick guards its own work and emits Cerrado
    // after it.
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { BtnAceptarClick(); });
    connect(BtnReset, &QPushButton::clicked, this, [this] { EjecutarSeguro(servicios_.mensajes, [&] { Refrescar(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { emit Cerrado(false); });
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {BtnAceptar, BtnReset, BtnCancelar}) botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(PgControlCalidad, 1);
    todo->addLayout(botones);

    for (auto& pagina : paginas_) {
        const int columnas = static_cast<int>(pagina->logica.Definicion().titulos.size());
        pagina->grid->SetFixedCols(1);
        pagina->grid->SetColCount(columnas);
        for (int c = 1; c < columnas; ++c) pagina->grid->setColumnWidth(c, 90);
        // Has to follow the loop, which would set this column back to 90.
        pagina->grid->setColumnWidth(TPaginaCalidad::kColumnaMezcla, 180);
        // Five columns ask for 560 pixels; six would ask for 650 and are held at 640.
        pagina->grid->setMinimumWidth(std::min(columnas * 90 + 110, 640));
    }
    // Comes last because it writes to the grids of all pages and to the edits of the modelling
    // tab.
    Refrescar();
}

QWidget* TFrameCalidad::CrearPagina(TPagina& pagina) {
    const auto& def = pagina.logica.Definicion();
    auto* hoja = new QWidget;
    pagina.grid = new TStringGrid(hoja);
    pagina.grid->setObjectName(def.grid);
    pagina.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(pagina.grid, &QTableWidget::cellPressed, this, [this, &pagina](int fila, int columna) {
        EjecutarSeguro(servicios_.mensajes, [&] { GridMouseDown(pagina, fila, columna); });
    });

    auto* quimico = new QGroupBox(QString::fromUtf8("Características del Químico"), hoja);
    auto* rejilla = new QGridLayout(quimico);
    auto* sustancia = new QComboBox(quimico);
    sustancia->setEnabled(false);
    rejilla->addWidget(Etiqueta(quimico, "Sustancia:"), 0, 0);
    rejilla->addWidget(sustancia, 0, 1);
    int fila = 1;
    for (const auto& relleno : def.rellenos) {
        const std::string edit = relleno.edit;
        // The label's name is the edit's name with its first four characters replaced, so
        // "EditTuboKw" gives "LblTuboKw". A name in the definitions shorter than four characters
        // would make substr throw.
        rejilla->addWidget(Etiqueta(quimico, relleno.etiqueta, "Lbl" + edit.substr(4)), fila, 0);
        auto* valor = Edit(quimico, relleno.edit);
        auto* boton = Boton(quimico, relleno.boton, "...");
        rejilla->addWidget(valor, fila, 1);
        rejilla->addWidget(boton, fila, 2);
        // Both references are used long after this method returns, so the page and its definition
        // must live as long as the button.
        connect(boton, &QPushButton::clicked, this, [this, &pagina, &relleno] {
            EjecutarSeguro(servicios_.mensajes, [&] { Rellenar(pagina, relleno); });
        });
        // This edit and its button are remembered because eventFilter turns certain keys in the
        // edit into a click on the button.
        if (edit == "EditTuboKw") {
            EditTuboKw = valor;
            BtnTuboKw = boton;
            valor->installEventFilter(this);
        }
        if (edit == "EditTanqueKb") valor->setToolTip(QString::fromUtf8("El signo indica si es decaimiento o crecimiento"));
        ++fila;
    }
    auto* actualizar = Boton(quimico, def.actualizar, "Actualizar");
    connect(actualizar, &QPushButton::clicked, this, [this, &pagina] {
        EjecutarSeguro(servicios_.mensajes, [&] { Actualizar(pagina); });
    });
    rejilla->addWidget(actualizar, fila, 0, 1, 3);
    // The empty row below takes the spare height, which keeps the fields together at the top.
    rejilla->setRowStretch(fila + 1, 1);

    auto* disposicion = new QHBoxLayout(hoja);
    disposicion->addWidget(pagina.grid, 1);
    disposicion->addWidget(quimico);
    return hoja;
}

QWidget* TFrameCalidad::CrearModelacion() {
    auto* hoja = new QWidget;
    const auto grupo = [hoja](const char* titulo) {
        auto* g = new QGroupBox(QString::fromUtf8(titulo), hoja);
        // Constructing the layout with the group as parent installs it there; fila fetches it
        // again through layout(). Its static_cast depends on this being a QGridLayout.
        new QGridLayout(g);
        return g;
    };
    const auto fila = [](QGroupBox* g, const char* etiqueta, QLineEdit* edit, const char* unidad) {
        auto* rejilla = static_cast<QGridLayout*>(g->layout());
        // rowCount lies past the last row in use, so each call appends a row and the order of the
        // calls is the order on screen.
        const int n = rejilla->rowCount();
        rejilla->addWidget(Etiqueta(g, etiqueta), n, 0);
        rejilla->addWidget(edit, n, 1);
        if (unidad) rejilla->addWidget(Etiqueta(g, unidad), n, 2);
    };
    auto* tiempos = grupo("Tiempos");
    EditTiempo = Edit(tiempos, "EditTiempo");
    fila(tiempos, "Tiempo Calidad Agua (min)", EditTiempo, nullptr);
    auto* agua = grupo("Propiedades del Agua");
    EditGravedad = Edit(agua, "EditGravedad", true);
    EditTemperatura = Edit(agua, "EditTemperatura");
    EditViscosidadCinematica = Edit(agua, "EditViscosidadCinematica", true);
    EditDifusidad = Edit(agua, "EditDifusidad", true);
    fila(agua, "Gravedad", EditGravedad, "m/s²");
    fila(agua, "Temperatura", EditTemperatura, "°C");
    fila(agua, "Viscosidad Cinemática", EditViscosidadCinematica, "m²/s");
    fila(agua, "Difusidad Molecular", EditDifusidad, "m²/s");
    auto* trazador = grupo("Trazador");
    EditUnion = Edit(trazador, "EditUnion");
    // A mouse press here opens the list of unions, through eventFilter.
    EditUnion->installEventFilter(this);
    fila(trazador, "ID Unión", EditUnion, nullptr);
    auto* calidad = grupo("Modelación de Calidad de Agua");
    CheckCloro = new QCheckBox("Cloro", calidad);
    CheckCloro->setObjectName("CheckCloro");
    CheckCloro->setChecked(true);
    CheckEdad = new QCheckBox("Edad", calidad);
    CheckEdad->setObjectName("CheckEdad");
    CheckTrazador = new QCheckBox("Trazador", calidad);
    CheckTrazador->setObjectName("CheckTrazador");
    for (QCheckBox* c : {CheckCloro, CheckEdad, CheckTrazador}) calidad->layout()->addWidget(c);
    auto* BtnModelacion = Boton(hoja, "BtnModelacion", "Actualizar");
    connect(BtnModelacion, &QPushButton::clicked, this, [this] {
        EjecutarSeguro(servicios_.mensajes, [&] { BtnModelacionClick(); });
    });

    auto* rejilla = new QGridLayout(hoja);
    rejilla->addWidget(tiempos, 0, 0);
    rejilla->addWidget(agua, 0, 1, 2, 1);
    rejilla->addWidget(trazador, 1, 0);
    rejilla->addWidget(calidad, 2, 0);
    rejilla->addWidget(BtnModelacion, 2, 1, Qt::AlignBottom | Qt::AlignRight);
    return hoja;
}

void TFrameCalidad::EscribirTitulos(TPagina& pagina) {
    const auto& def = pagina.logica.Definicion();
    for (int c = 0; c < static_cast<int>(def.titulos.size()); ++c) pagina.grid->SetCelda(c, 0, def.titulos[c]);
    const auto unidades = pagina.logica.Unidades(gui_);
    // Column 0 has no unit, so column c takes entry c - 1. The logic must return at least
    // columnasUnidad units.
    for (int c = 1; c <= def.columnasUnidad; ++c) pagina.grid->SetCelda(c, 1, unidades[c - 1]);
}

// Takes the units from the grid's own unit row rather than from the controller, so Guardar learns
// which units the displayed numbers are in even if the current units have changed since they were
// loaded.
std::vector<std::string> TFrameCalidad::UnidadesGrid(const TPagina& pagina) const {
    std::vector<std::string> unidades;
    for (int c = 1; c <= pagina.logica.Definicion().columnasUnidad; ++c) unidades.push_back(pagina.grid->Celda(c, 1));
    return unidades;
}

// Discards whatever was edited but not stored. The tracer's union and the three check boxes are
// left as they are.
void TFrameCalidad::Refrescar() {
    for (auto& pagina : paginas_) {
        // A page without elements still keeps its two heading rows.
        pagina->grid->SetRowCount(pagina->logica.NumeroElementos(gui_) + kFilasFijas);
        pagina->grid->SetFixedRows(kFilasFijas);
        // Values are shown in the current units, so the unit row is written with them.
        EscribirTitulos(*pagina);
        TGridMatrix matriz(*pagina->grid);
        pagina->logica.Cargar(gui_, matriz);
    }
    EditGravedad->setText(QString::fromStdString(FormatearReal(gui_.GetGravedad())));
    EditTemperatura->setText(QString::fromStdString(FormatearReal(gui_.GetTemperatura())));
    EditViscosidadCinematica->setText(QString::fromStdString(FormatearReal(gui_.GetViscosidad())));
    EditDifusidad->setText(QString::fromStdString(FormatearReal(gui_.GetDifusividad())));
    EditTiempo->setText(QString::fromStdString(FormatearReal(gui_.GetPasoCalidad())));
}

void TFrameCalidad::Rellenar(TPagina& pagina, const TPaginaCalidad::TRelleno& relleno) {
    // The edit is looked up by object name in the whole frame, so the names in the definitions
    // must be unique across pages.
    auto* edit = findChild<QLineEdit*>(relleno.edit);
    // Worked out once before the loop: if the text is refused with an exception, no cell has
    // changed yet.
    const std::string valor = pagina.logica.ValorRelleno(gui_, relleno, edit->text().toStdString());
    for (int f = kFilasFijas; f < pagina.grid->RowCount(); ++f) pagina.grid->SetCelda(relleno.columna, f, valor);
}

void TFrameCalidad::Actualizar(TPagina& pagina) {
    TGridMatrix matriz(*pagina.grid);
    pagina.logica.Guardar(gui_, matriz, UnidadesGrid(pagina));
}

void TFrameCalidad::GridMouseDown(TPagina& pagina, int fila, int columna) {
    // Titles, units and the fixed first column do not open a popup.
    if (fila < kFilasFijas || columna < 1) return;
    const TLugarCelda lugar = pagina.grid->LugarCelda(columna, fila);
    const std::string texto = pagina.grid->Celda(columna, fila);
    // The mixing model is a text picked from a list; the other columns hold numbers and use the
    // value popup below.
    if (columna == TPaginaCalidad::kColumnaMezcla) {
        TListaTextos modelos(TPaginaCalidad::ModelosMezcla());
        pagina.grid->SetCelda(columna, fila, Elegir(servicios_, this, modelos.Lista(), texto, lugar));
        return;
    }
    TFormValor popup(servicios_, this);
    popup.Mostrar(texto, lugar);
    pagina.grid->SetCelda(columna, fila, FormatearReal(popup.GetValor()));
}

// Accepting does not read EditTiempo, so a new time step counts only after this has stored it.
void TFrameCalidad::BtnModelacionClick() { gui_.SetPasoCalidad(LeerReal(EditTiempo->text().toStdString())); }

void TFrameCalidad::EditUnionClick() {
    const auto uniones = gui_.GetListaUniones();
    EditUnion->setText(QString::fromStdString(
        Elegir(servicios_, this, *uniones, EditUnion->text().toStdString(), LugarDe(*EditUnion))));
}

void TFrameCalidad::BtnAceptarClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        const double inicio = reloj_.Segundos();
        if (CheckCloro->isChecked()) gui_.CalcularCalidad("CLORO", "");
        if (CheckEdad->isChecked()) gui_.CalcularCalidad("EDAD", "");
        if (CheckTrazador->isChecked()) {
            const std::string unionID = EditUnion->text().toStdString();
            // Checked only when the tracer's turn comes: chlorine and age, if ticked, have already
            // been calculated by then, and the throw skips the timing message.
            if (unionID.empty()) throw NalvoError("No eligio una union para calcular el trazado");
            gui_.CalcularCalidad("TRAZADOR", unionID);
        }
        // Whole milliseconds, rounded down: 1.2345 seconds are shown as 1234.
        const double milisegundos = std::floor((reloj_.Segundos() - inicio) * 1000);
        servicios_.mensajes.Mostrar("Tiempo (ms): " + FormatearReal(milisegundos));
    });
    emit Cerrado(true);
}

bool TFrameCalidad::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditUnion && evento->type() == QEvent::MouseButtonPress) {
        EjecutarSeguro(servicios_.mensajes, [&] { EditUnionClick(); });
        // Consuming the press keeps it from the edit, so the click only opens the list.
        return true;
    }
    // Left alone, these keys would go on to the surrounding dialog, where Enter presses the
    // default button "Aceptar" and Escape closes the window. Here they click the edit's fill
    // button instead, and returning true stops them.
    if (objeto == EditTuboKw && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape) {
            BtnTuboKw->click();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
