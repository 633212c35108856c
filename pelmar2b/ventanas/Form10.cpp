/*
 * Draws one sub-module of the project at a time in isometric view and lets the user step between
 * sub-modules, pick a preset view or turn it. Two values carry the state: s_, the zero-based
 * sub-module, and vista_, the view angles. The handlers change one of them at most and then call
 * Dibujar, which clears the scene and rebuilds it from the project. Button1Click is the exception:
 * it puts the reference cube in the scene, until the next Dibujar replaces it.
 */
#include "pelmar2b/ventanas/Form10.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <numbers>

#include "interfaz/servicios/GuardiaEventos.h"
#include "pelmar2b/PerfilesRiego.h"

namespace pelmar2b {

namespace {

// In radians: pi / 36 is 180 / 36 = 5 degrees, so 72 clicks the same way make a full turn.
constexpr double kGiro = std::numbers::pi / 36;

// A legend entry: a coloured dot and its text.
QWidget* Convencion(QWidget* padre, const char* color, const QString& texto) {
    auto* fila = new QWidget(padre);
    auto* disposicion = new QHBoxLayout(fila);
    disposicion->setContentsMargins(0, 0, 0, 0);
    auto* punto = new QLabel(fila);
    punto->setFixedSize(10, 10);
    punto->setStyleSheet(QString("background:%1; border-radius:5px").arg(color));
    disposicion->addWidget(punto);
    disposicion->addWidget(new QLabel(texto, fila));
    return fila;
}

QPushButton* Boton(QWidget* padre, QBoxLayout& fila, const char* nombre, const char* texto) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    fila.addWidget(boton);
    return boton;
}

}  // namespace

TForm10::TForm10(IServicioMensajes& mensajes, const Riego& proyecto, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), proyecto_(proyecto), chart_(new ChartVisualizacion(this)) {
    setObjectName("TForm10");
    setWindowTitle("Grafica 3D de los Submódulos");
    chart_->setObjectName("Chart1");
    chart_->Escena().ejesVisibles = false;
    chart_->Escena().colorFondo = ColorRGB(255, 255, 224);
    chart_->setMinimumSize(600, 420);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel("Submódulo No", this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    Edit1->setMaximumWidth(50);
    arriba->addWidget(Edit1);
    arriba->addWidget(Convencion(this, "red", "Entrada al submódulo"));
    arriba->addWidget(Convencion(this, "aqua", "Emisor de menor presión"));
    arriba->addStretch();

    auto* abajo = new QHBoxLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    // The entries follow kPresetsVista in order, so the index that ComboBox1 reports can go
    // straight to AplicarPreset.
    for (const TPresetVista& p : kPresetsVista) ComboBox1->addItem(p.nombre);
    abajo->addWidget(ComboBox1);
    QPushButton* izquierda = Boton(this, *abajo, "BitBtn3", "Izquierda");
    QPushButton* derecha = Boton(this, *abajo, "BitBtn4", "Derecha");
    abajo->addStretch();
    QPushButton* anterior = Boton(this, *abajo, "BitBtn1", "Anterior");
    QPushButton* siguiente = Boton(this, *abajo, "BitBtn2", "Siguiente");
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->addItems({"Eje X", "Eje Y", "Eje Z"});
    ComboBox2->setPlaceholderText("Eje Z");
    // No axis is chosen at first, and Girar takes -1 as the Z axis, which is what the placeholder
    // shows.
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->hide();
    abajo->addWidget(ComboBox2);
    Button1 = Boton(this, *abajo, "Button1", "Cubo");
    Button1->hide();

    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(arriba);
    disposicion->addWidget(chart_, 1);
    disposicion->addLayout(abajo);

    connect(anterior, &QPushButton::clicked, this, [this] { Atrapar([this] { BitBtn1Click(); }); });
    connect(siguiente, &QPushButton::clicked, this, [this] { Atrapar([this] { BitBtn2Click(); }); });
    connect(izquierda, &QPushButton::clicked, this, [this] { Atrapar([this] { BitBtn3Click(); }); });
    connect(derecha, &QPushButton::clicked, this, [this] { Atrapar([this] { BitBtn4Click(); }); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { Atrapar([this, i] { ComboBox1Change(i); }); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { Atrapar([this] { ComboBox2Change(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Atrapar([this] { Button1Click(); }); });
}

template <class F>
void TForm10::Atrapar(F&& f) {
    EjecutarSeguro(mensajes_, f);
}

void TForm10::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Atrapar([this] {
        // s_ outlives each showing and the project may have changed since the last one, so the
        // index is checked against the present count before drawing.
        s_ = IndiceVigente(s_, proyecto_.NumeroSubModulos());
        Dibujar();
    });
}

void TForm10::Dibujar() {
    chart_->Escena().LimpiarSeries();
    Edit1->setText(QString::number(s_ + 1));
    // Without sub-modules both s_ and the count are 0, so the test fails and the chart stays empty
    // instead of reading sub-module 0.
    if (s_ < proyecto_.NumeroSubModulos()) TDibujoSubModulo(proyecto_).Dibujar(chart_->Escena(), vista_, s_);
    chart_->update();
}

void TForm10::BitBtn1Click() {
    if (s_ == 0)
        mensajes_.Mostrar("Este es el primer submódulo!");
    else
        --s_;
    Dibujar();
}

void TForm10::BitBtn2Click() {
    // The last index is the count less one: with 3 sub-modules the steps stop at s_ = 2. With
    // none, 0 >= -1 also holds, so s_ stays at 0.
    if (s_ >= proyecto_.NumeroSubModulos() - 1)
        mensajes_.Mostrar("Este es el último submódulo!");
    else
        ++s_;
    Dibujar();
}

void TForm10::ComboBox1Change(int indice) {
    vista_.AplicarPreset(indice);
    Dibujar();
}

void TForm10::Girar(int sentido) {
    const int eje = ComboBox2->currentIndex();
    // A reference, so the sum below changes the angle inside vista_ and the turns add up from
    // click to click.
    double& gama = eje == 0 ? vista_.gamaX : eje == 1 ? vista_.gamaY : vista_.gamaZ;
    gama += sentido * kGiro;
    // A turned view no longer matches the preset. Clearing the choice from code does not emit
    // activated, so ComboBox1Change does not run and undo the turn.
    ComboBox1->setCurrentIndex(-1);
    Dibujar();
}

void TForm10::Button1Click() {
    chart_->Escena().LimpiarSeries();
    TDibujoSubModulo::DibujarCubo(chart_->Escena(), vista_, cubo_);
    chart_->update();
}

}  // namespace pelmar2b
