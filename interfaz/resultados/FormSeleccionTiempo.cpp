/*
 * Lets the user pick a result time from a combo, with arrows or with first and last buttons, and
 * makes it the program's time. The handlers bring combo and arrows to the same entry and then call
 * AplicarTiempo, which sets the time index and redraws the view named in vista_. CargarTiempos has
 * to fill the combo first, and SetVista, with SetChart3D for the 3D view, has to choose what is
 * redrawn.
 */
#include "interfaz/resultados/FormSeleccionTiempo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <algorithm>

#include "interfaz/ControlGUI.h"
#include "interfaz/graficos/Chart3D.h"
#include "interfaz/servicios/GuardiaEventos.h"

namespace {

QToolButton* Flecha(const char* nombre, Qt::ArrowType flecha, QWidget* padre) {
    auto* boton = new QToolButton(padre);
    boton->setObjectName(nombre);
    boton->setArrowType(flecha);
    return boton;
}

QToolButton* BotonTexto(const char* nombre, const char* texto, QWidget* padre) {
    auto* boton = new QToolButton(padre);
    boton->setObjectName(nombre);
    boton->setText(texto);
    return boton;
}

}  // namespace

TUpDown::TUpDown(QWidget* padre) : QWidget(padre) {
    QToolButton* atras = Flecha("BtnAtras", Qt::LeftArrow, this);
    QToolButton* adelante = Flecha("BtnAdelante", Qt::RightArrow, this);
    auto* disposicion = new QHBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(atras);
    disposicion->addWidget(adelante);
    connect(atras, &QToolButton::clicked, this, [this] { Avanzar(-1); });
    connect(adelante, &QToolButton::clicked, this, [this] { Avanzar(1); });
}

// std::clamp needs its lower bound not to exceed the upper one. An empty list gives the range 0 to
// -1, and std::max turns that into 0 to 0.
void TUpDown::SetPosicion(int posicion) { posicion_ = std::clamp(posicion, minimo_, std::max(minimo_, maximo_)); }

void TUpDown::SetRango(int minimo, int maximo) {
    minimo_ = minimo;
    maximo_ = maximo;
    // Clamps the old position to the new limits: 9 in a new range of 0 to 4 becomes 4.
    SetPosicion(posicion_);
}

void TUpDown::Avanzar(int paso) {
    SetPosicion(posicion_ + paso);
    // Only the arrows emit this; SetPosicion is silent, so the window can move the position
    // without setting off its own handler.
    emit Pulsado();
}

TFormSeleccionTiempo& TFormSeleccionTiempo::GetInstance(TServiciosInterfaz& servicios, QWidget* duenio) {
    static QPointer<TFormSeleccionTiempo> instancia;
    if (instancia.isNull()) instancia = new TFormSeleccionTiempo(servicios, duenio);
    return *instancia;
}

TFormSeleccionTiempo::TFormSeleccionTiempo(TServiciosInterfaz& servicios, QWidget* duenio)
    : QWidget(duenio, Qt::Tool | Qt::WindowStaysOnTopHint),
      servicios_(servicios),
      CmbTimes(new QComboBox(this)),
      UpDown1(new TUpDown(this)),
      BtnRetrocederTodo(BotonTexto("BtnRetrocederTodo", "|<", this)),
      BtnAdelantarTodo(BotonTexto("BtnAdelantarTodo", ">|", this)) {
    setObjectName("FormSeleccionTiempo");
    setWindowTitle("Hora");
    CmbTimes->setObjectName("CmbTimes");
    UpDown1->setObjectName("UpDown1");
    auto* disposicion = new QHBoxLayout(this);
    disposicion->setContentsMargins(4, 4, 4, 4);
    disposicion->addWidget(BtnRetrocederTodo);
    disposicion->addWidget(CmbTimes);
    disposicion->addWidget(UpDown1);
    disposicion->addWidget(BtnAdelantarTodo);
    // The window takes its size from the layout and cannot be resized by hand.
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
    connect(CmbTimes, &QComboBox::activated, this, [this](int indice) {
        Atender([this, indice] {
            UpDown1->SetPosicion(indice);
            AplicarTiempo();
        });
    });
    connect(BtnRetrocederTodo, &QToolButton::clicked, this, [this] { Atender([this] { Seleccionar(0); }); });
    connect(BtnAdelantarTodo, &QToolButton::clicked, this,
            [this] { Atender([this] { Seleccionar(CmbTimes->count() - 1); }); });
    connect(UpDown1, &TUpDown::Pulsado, this, [this] { Atender([this] { UpDown1Click(); }); });
}

void TFormSeleccionTiempo::CargarTiempos(TListaGenerica& tiempos) {
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.LlenarComboBox(*CmbTimes, tiempos);
    CmbTimes->setCurrentIndex(gui.GetIndiceTiempo());
    gui.DibujarRed();
}

void TFormSeleccionTiempo::AplicarTiempo() {
    if (CmbTimes->currentIndex() < 0) return;  // no times loaded
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.SetTimeIndex(CmbTimes->currentIndex());
    if (vista_ == "2D") {
        gui.DibujarRed();
    } else if (vista_ == "3D" && chart3D_ != nullptr) {
        // The scene is rebuilt before update() asks for a repaint. Without a chart the time is
        // still set, but nothing is drawn.
        gui.Dibujar3D(chart3D_->Escena());
        chart3D_->update();
    }
}

void TFormSeleccionTiempo::Seleccionar(int indice) {
    CmbTimes->setCurrentIndex(indice);
    // Reads the row back instead of trusting indice: in an empty combo it stays at -1, the
    // position is clamped to the minimum and AplicarTiempo returns at once.
    UpDown1->SetPosicion(CmbTimes->currentIndex());
    AplicarTiempo();
}

void TFormSeleccionTiempo::UpDown1Click() {
    // The arrow has already moved within the previous range, so the range is matched to the list
    // before the position is used. With 5 times and the initial limit of 100, going forward from 4
    // gives 5, which this brings back to 4.
    UpDown1->SetRango(0, CmbTimes->count() - 1);
    CmbTimes->setCurrentIndex(UpDown1->Posicion());
    AplicarTiempo();
}

void TFormSeleccionTiempo::Atender(const std::function<void()>& accion) { EjecutarSeguro(servicios_.mensajes, accion); }
