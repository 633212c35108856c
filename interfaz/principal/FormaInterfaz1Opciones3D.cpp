// The main window's 3D option boxes: contour, grid and transparency settings of the surface and
// the terrain, their scale grids and the resolution boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <climits>
#include <cmath>

#include "interfaz/ControlGUI.h"
#include "interfaz/graficos/GraficoEscena.h"
#include "interfaz/principal/FormaInterfaz1.h"
#include "interfaz/principal/PanelPropiedades.h"
#include "interfaz/propiedades/FormConfiguracionColor.h"
#include "interfaz/servicios/FiltroFoco.h"
#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/SerieGrafica.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

// Pen style of each entry of the grid-style lists, in their order.
constexpr TEstiloPluma kEstilosCuadricula[] = {TEstiloPluma::Solido, TEstiloPluma::Solido,     TEstiloPluma::Guiones,
                                               TEstiloPluma::Puntos, TEstiloPluma::GuionPunto, TEstiloPluma::Ninguno,
                                               TEstiloPluma::Marco};

// The limits 5 and 100 in this text are the ones ConectarOpciones3D passes for the two resolution
// boxes, so the text and the arguments have to change together.
const char* const kMensajeResolucion = "La Resolución Debe estar entre 5 y 100 Polígonos";
const char* const kMensajeCurvas = "El número de curvas debe ser mayor a 0";

// Fills each cell of a scale grid with its column's colour of the strip of its row's scale.
class TDelegadoEscala : public QStyledItemDelegate {
public:
    TDelegadoEscala(QObject* Padre, std::function<const TIntegerList&(int)> ColoresFila)
        : QStyledItemDelegate(Padre), coloresFila_(std::move(ColoresFila)) {}

    void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) const override {
        // The strip is worked out again for each painted cell and asked for as many colours as the
        // grid has columns, so that the column number can index it. Nothing is cached, so a newly
        // assigned scale shows at the next repaint.
        const std::vector<TColor> franja =
            TFormaInterfaz1::CalcularColoresEscala(coloresFila_(Indice.row()), Indice.model()->columnCount());
        Pintor->fillRect(Opcion.rect, ColorQt(franja[Indice.column()]));
    }

private:
    std::function<const TIntegerList&(int)> coloresFila_;
};

}  // namespace

std::vector<TColor> TFormaInterfaz1::CalcularColoresEscala(const TIntegerList& Colores, int N) {
    return CalcularColoresFranja(Colores, N);
}

// The surface and the terrain share one wiring routine and differ only in the controller members
// and scale targets handed over. The braces fill TCaja3D by position, so their order must follow
// its fields. The place of a target in the last pair is its row in the scale grid.
void TFormaInterfaz1::ConectarOpciones3D() {
    using G = TControlGUI;
    ConectarCaja3D(*GroupBoxSuperficie, *static_cast<QTableWidget*>(StrGrEscalasSuperficie),
                   {&G::GetNivelesSuperficie,
                    &G::SetNivelesSuperficie,
                    &G::GetCuadriculasSuperficie,
                    &G::SetCuadriculasSuperficie,
                    &G::SetEstiloCuadriculasSuperficie,
                    &G::GetTransparenciaSuperficie,
                    &G::SetTransparenciaSuperficie,
                    {"Superficie", "Curvas de nivel"}});
    ConectarCaja3D(*GroupBoxTerreno, *static_cast<QTableWidget*>(StrGrEscalasTerreno),
                   {&G::GetNivelesTerreno,
                    &G::SetNivelesTerreno,
                    &G::GetCuadriculasTerreno,
                    &G::SetCuadriculasTerreno,
                    &G::SetEstiloCuadriculasTerreno,
                    &G::GetTransparenciaTerreno,
                    &G::SetTransparenciaTerreno,
                    {"Terreno", "Curvas terreno"}});
    ConectarResolucion("EditResolucionHorizontal", 5, 100, kMensajeResolucion, &G::GetResolucionHorizontal,
                       &G::SetResolucionHorizontal);
    ConectarResolucion("EditResolucionVertical", 5, 100, kMensajeResolucion, &G::GetResolucionVertical,
                       &G::SetResolucionVertical);
    // With INT_MAX as the maximum the upper test can never refuse a value, so only the lower limit
    // of 1 counts.
    ConectarResolucion("EditResolucionCurvasNivel", 1, INT_MAX, kMensajeCurvas, &G::GetNumCurvasNivel,
                       &G::SetNumCurvasNivel);
}

// Each ConectarCaja3D and ConectarResolucion adds one closure that copies the controller's values
// into its widgets; run before them, the loop finds nothing to do.
void TFormaInterfaz1::MostrarOpciones3D() {
    for (const auto& mostrar : mostrarOpciones3D_) mostrar();
}

// Member pointers are called on the controller through std::invoke: in the sanitizer build GCC 12
// miscompiles (ref.*pointer)(...) on a reference member, reading the object from outside the frame.
void TFormaInterfaz1::ConectarCaja3D(QGroupBox& Grupo, QTableWidget& Escalas, const TCaja3D& Caja) {
    // The child widgets are looked up by the group's object name plus a fixed suffix. findChild
    // gives null for an unknown name and the pointers are used directly, so renaming a group or a
    // child in the form means changing it here too.
    const QString nombre = Grupo.objectName();
    auto* niveles = Grupo.findChild<QCheckBox*>(nombre + "CurvasNivel");
    // The signal clicked comes from the user and not from setChecked, so the refresh below can set
    // the box without calling the setter. Caja is captured by copy because the argument is a
    // temporary of ConectarOpciones3D.
    connect(niveles, &QCheckBox::clicked, this, [this, Caja](bool Marcada) {
        Ejecutar("", false, [&] {
            std::invoke(Caja.setNiveles, gui_, Marcada);
            Dibujar3D();
        });
    });
    auto* cuadriculas = Grupo.findChild<QCheckBox*>(nombre + "Cuadriculas");
    connect(cuadriculas, &QCheckBox::clicked, this, [this, Caja, cuadriculas](bool Marcada) {
        Ejecutar(cuadriculas->objectName().toStdString(), true, [&] {
            std::invoke(Caja.setCuadriculas, gui_, Marcada);
            Dibujar3D();
        });
    });
    auto* estilo = Grupo.findChild<QComboBox*>(nombre + "Estilo");
    connect(estilo, &QComboBox::currentIndexChanged, this, [this, Caja, estilo](int Indice) {
        // The index is -1 when the list is emptied or its selection cleared, which must not reach
        // the style table.
        if (Indice < 0) return;
        Ejecutar(estilo->objectName().toStdString(), true, [&] {
            // The list position picks the style: entry 2 sends Guiones and entry 6, the last,
            // Marco. A list with more than seven entries would read past the table.
            std::invoke(Caja.setEstilo, gui_, static_cast<int>(kEstilosCuadricula[Indice]));
            Dibujar3D();
        });
    });
    auto* transparencia = Grupo.findChild<QSlider*>(nombre + "Transparencia");
    // Eleven positions stand for 0 to 100 in steps of ten: position 3 is stored as 30.
    transparencia->setRange(0, 10);
    mostrarOpciones3D_.push_back([this, Caja, niveles, cuadriculas, transparencia] {
        niveles->setChecked(std::invoke(Caja.getNiveles, gui_));
        cuadriculas->setChecked(std::invoke(Caja.getCuadriculas, gui_));
        // setValue emits valueChanged, unlike setChecked with clicked. Without the blocker a
        // stored 45, shown at position 4, would be written back as 40 and the chart redrawn by a
        // mere refresh.
        const QSignalBlocker bloqueo(transparencia);
        transparencia->setValue(std::invoke(Caja.getTransparencia, gui_) / 10);
    });
    // Run once before the slider is connected, so the widgets start with the controller's values
    // and no setter is called.
    mostrarOpciones3D_.back()();
    connect(transparencia, &QSlider::valueChanged, this, [this, Caja, transparencia](int Posicion) {
        Ejecutar(transparencia->objectName().toStdString(), true, [&] {
            std::invoke(Caja.setTransparencia, gui_, Posicion * 10);
            Dibujar3D();
        });
    });

    Escalas.setSelectionMode(QAbstractItemView::NoSelection);
    Escalas.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of a delegate, so the table is made its parent. The return
    // type is spelled out because a lambda would otherwise return a copy, and the reference kept
    // by the std::function would dangle.
    Escalas.setItemDelegate(new TDelegadoEscala(&Escalas, [this, Caja](int Fila) -> const TIntegerList& {
        return gui_.GetColoresDestino(Caja.destinos[Fila]);
    }));
    connect(&Escalas, &QTableWidget::cellClicked, this, [this, Caja, &Escalas](int Fila, int) {
        Ejecutar("", false, [&] { ElegirEscala3D(Escalas, Caja.destinos[Fila]); });
    });
}

// "Configuración de Propiedades Gráficas" with the target of the clicked row; the grid shows the
// scale assigned afterwards.
void TFormaInterfaz1::ElegirEscala3D(QTableWidget& Grid, const char* Destino) {
    // Declared before the form, so the services are destroyed after the form that was made with
    // them.
    TServiciosInterfaz servicios = servicios_.Interfaz();
    TFormConfiguracionColor forma(servicios, this);
    forma.SeleccionarElemento(Destino);
    servicios_.ventanas.MostrarModal(forma);
    // The cells hold no colours of their own, so the table has no change to notice and must be
    // told to repaint.
    Grid.viewport()->update();
    MostrarOpciones3D();
}

// Entering the box remembers its value; leaving it checks the value, refuses one outside
// Minimo..Maximo with the message, and otherwise stores it and redraws.
void TFormaInterfaz1::ConectarResolucion(const char* Nombre, int Minimo, int Maximo, const char* Mensaje,
                                         int (TControlGUI::*Leer)() const, void (TControlGUI::*Fijar)(int)) {
    auto* caja = GroupBoxSuperficie->findChild<QLineEdit*>(Nombre);
    mostrarOpciones3D_.push_back([this, caja, Leer] { caja->setText(QString::number(std::invoke(Leer, gui_))); });
    const auto entrar = [this, caja] {
        Ejecutar("", false, [&] {
            int32_t valor = 0;
            // Text that is not an integer leaves the remembered value as it was.
            if (IntentarLeerEntero(caja->text().toStdString(), valor)) Panel().ValorEnteroAnterior = valor;
            // Clears the red that an earlier refusal left on the box.
            PintarCaja(*caja, Qt::white);
        });
    };
    const auto salir = [this, caja, Minimo, Maximo, Mensaje, Fijar] {
        Ejecutar("", false, [&] {
            if (!Panel().ValidarValorPanel(caja, TPanelPropiedades::tvEnteroPositivo)) return;
            // toInt gives 0 for text it cannot convert, and 0 lies below the minimum of each box
            // connected here, so such text ends in the refusal.
            const int valor = caja->text().toInt();
            // Both limits are accepted: with 5 and 100, a 4 or a 101 is refused and a 5 or a 100
            // stored.
            if (valor < Minimo || valor > Maximo) {
                servicios_.mensajes.Mostrar(Mensaje);
                caja->setText(QString::number(Panel().ValorEnteroAnterior));
                PintarCaja(*caja, Qt::red);
                return;
            }
            // Reached on leaving with any accepted value, even an unchanged one, so the chart is
            // redrawn then too.
            std::invoke(Fijar, gui_, valor);
            Dibujar3D();
        });
    };
    // A box whose window is going away checks nothing.
    const auto enVentana = [caja](std::function<void()> Manejador) {
        // While the window is being destroyed its TFormaInterfaz1 part is already gone, so the
        // cast gives null and the handler, which would use that part, is not run.
        return [caja, Manejador = std::move(Manejador)] {
            if (qobject_cast<TFormaInterfaz1*>(caja->window())) Manejador();
        };
    };
    new TFiltroFoco(*caja, enVentana(entrar), enVentana(salir));
}

void TFormaInterfaz1::PintarCaja(QLineEdit& Caja, const QColor& Color) {
    QPalette paleta = Caja.palette();
    paleta.setColor(QPalette::Base, Color);
    Caja.setPalette(paleta);
}

