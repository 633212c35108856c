/*
 * Edits one colour scale as a name and an ordered row of panels. The panels themselves hold the
 * colours: adding, loading and removing work on paneles_, and GetColores reads them back when
 * GuardarEscala runs. Nothing is written to the controller before that call. Inicializar has to
 * come before CargarEscala and GuardarEscala, since it sets the gui_ pointer both dereference.
 */
#include "interfaz/propiedades/FrameCrearEscalaColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/NalvoError.h"

TFrameCrearEscalaColor::TFrameCrearEscalaColor(TServiciosInterfaz& servicios, QWidget* padre)
    : QWidget(padre),
      servicios_(servicios),
      EditNombreEscala(new QLineEdit(this)),
      BtnAgregarColor(new QPushButton("Agregar color", this)),
      BtnEliminarColor(new QPushButton("Eliminar Color", this)),
      BtnGuardarEscala(new QPushButton("Crear", this)) {
    setObjectName("FrameCrearEscalaColor");
    EditNombreEscala->setObjectName("EditNombreEscala");
    BtnAgregarColor->setObjectName("BtnAgregarColor");
    BtnEliminarColor->setObjectName("BtnEliminarColor");
    BtnGuardarEscala->setObjectName("BtnGuardarEscala");
    auto* etiqueta = new QLabel("Nombre:");
    etiqueta->setObjectName("LabelNombreEscala");

    // The name in the strip above the row of panels, the buttons below it.
    auto* nombre = new QWidget(this);
    nombre->setFixedHeight(kArribaPanel);
    auto* filaNombre = new QHBoxLayout(nombre);
    filaNombre->setContentsMargins(0, 2, 0, 2);
    filaNombre->addWidget(etiqueta);
    filaNombre->addWidget(EditNombreEscala, 1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {BtnAgregarColor, BtnEliminarColor, BtnGuardarEscala}) botones->addWidget(b);
    botones->addStretch();
    auto* columna = new QVBoxLayout(this);
    columna->setSpacing(0);
    columna->setContentsMargins(kIzquierdaPanel, 0, kIzquierdaPanel, 4);
    columna->addWidget(nombre);
    // The panels are placed by setGeometry, outside the layout, so this gap keeps their row free:
    // the name strip ends at y = 30, the panels fill 30 to 60 and the buttons start at 30 + 38 =
    // 68.
    columna->addSpacing(kLadoPanel + 8);
    columna->addLayout(botones);
    columna->addStretch();
    // Wide enough for twelve panels: 10 + 12 * 32 = 394, and the twelfth (k = 11) spans x = 362 to
    // 392.
    setMinimumSize(kIzquierdaPanel + 12 * kPasoPanel, kArribaPanel + kLadoPanel + 48);

    connect(BtnAgregarColor, &QPushButton::clicked, this, [this] { ElegirColor(); });
    connect(BtnEliminarColor, &QPushButton::clicked, this, [this] {
        if (!paneles_.empty()) QuitarUltimoColor();
    });
}

void TFrameCrearEscalaColor::Inicializar() {
    gui_ = &TControlGUI::GetInstance();
    QuitarTodos();
}

void TFrameCrearEscalaColor::ElegirColor() {
    const std::optional<TColor> color = servicios_.dialogos.ElegirColor(ultimoColor_);
    // A cancelled dialog leaves both the row and the remembered colour as they were.
    if (!color) return;
    ultimoColor_ = *color;
    AgregarPanelColor(*color);
}

void TFrameCrearEscalaColor::AgregarPanelColor(TColor Color) {
    // The count before insertion is the new panel's index: the third panel gets k = 2 and x = 10 +
    // 32 * 2 = 74.
    const int k = GetNumPaneles();
    auto* panel = new TPanelColor(servicios_.dialogos, this);
    panel->setObjectName(QString("FramePanelColor%1").arg(k));
    panel->setGeometry(kIzquierdaPanel + kPasoPanel * k, kArribaPanel, kLadoPanel, kLadoPanel);
    panel->SetColor(Color);
    // A child created once its parent is already visible stays hidden until it is shown
    // explicitly.
    panel->show();
    paneles_.push_back(panel);
}

// Needs at least one panel, because back() on an empty vector is undefined; both callers test for
// that first. Deleting the widget also detaches it from this frame.
void TFrameCrearEscalaColor::QuitarUltimoColor() {
    delete paneles_.back();
    paneles_.pop_back();
}

void TFrameCrearEscalaColor::QuitarTodos() {
    while (!paneles_.empty()) QuitarUltimoColor();
}

void TFrameCrearEscalaColor::Limpiar() {
    QuitarTodos();
    EditNombreEscala->clear();
}

void TFrameCrearEscalaColor::ModoCrear() {
    Limpiar();
    BtnGuardarEscala->setText("Crear");
}

// Changes the caption alone; unlike ModoCrear it keeps the name and the panels.
void TFrameCrearEscalaColor::ModoActualizar() { BtnGuardarEscala->setText("Actualizar"); }

void TFrameCrearEscalaColor::CargarEscala(const std::string& Nombre) {
    Limpiar();
    EditNombreEscala->setText(QString::fromStdString(Nombre));
    const TIntegerList& colores = gui_->GetColoresEscala(Nombre);
    for (int i = 0; i < colores.Count(); ++i) AgregarPanelColor(colores.Get(i));
}

std::string TFrameCrearEscalaColor::GetNombreEscala() const {
    const std::string nombre = EditNombreEscala->text().toStdString();
    if (nombre.empty()) throw NalvoError("Debe escribir un nombre para la escala");
    return nombre;
}

TIntegerList TFrameCrearEscalaColor::GetColores() const {
    if (paneles_.empty()) throw NalvoError("Debe elegir al menos un color");
    TIntegerList colores;
    for (const TPanelColor* panel : paneles_) colores.Add(panel->GetColor());
    return colores;
}

// Both getters can throw, and they run before the controller is changed; a missing name is
// reported ahead of missing colours. The text in the box, not the button's caption, decides
// between changing and adding: load a scale, type an unused name, and a new scale is added.
void TFrameCrearEscalaColor::GuardarEscala() {
    const std::string nombre = GetNombreEscala();
    const TIntegerList colores = GetColores();
    if (gui_->ExisteEscala(nombre))
        gui_->SetColoresEscala(nombre, colores);
    else
        gui_->AddEscala(nombre, colores);
}
