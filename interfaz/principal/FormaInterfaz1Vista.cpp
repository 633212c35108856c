// The main window's views: fitting and zooming the map and the 3D chart, switching between them,
// turning the 3D view by keys, buttons and the automatic driver, and the display change.
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "interfaz/ControlGUI.h"
#include "interfaz/graficos/Chart3D.h"
#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/principal/FormaInterfaz1.h"
#include "interfaz/principal/Rotacion.h"

namespace {

// One step in multiplies by 1.1 and one step out by 2 - 1.1 = 0.9, so a step in and a step out
// leave 0.99 of the zoom, not the exact start.
constexpr double kPasoZoom = 1.1;
// The 3D fit leaves the data box a tenth of the chart free; zooming in stops at ten fits or so.
constexpr double kOcupacion3D = 0.9;
constexpr double kZoomMaximo3D = 1000;
constexpr int kGiroTecla = 5;

}  // namespace

// In 3D only the zoom is recomputed. On the map the axes are fitted first and then, if proportions
// are kept, corrected and the network drawn again, since the correction starts from the fitted
// axes.
void TFormaInterfaz1::AjustarPantalla() {
    if (En3D()) {
        const double z = Chart3D_->Escena().ZoomAjustado(kOcupacion3D);
        gui_.SetZoom(z);
        // The controller keeps the exact zoom and the scene gets its whole part. Stepping from the
        // truncated value would stick at small zooms: 9 x 1.1 = 9.9 would be cut to 9 each time.
        Chart3D_->Escena().zoom = std::trunc(z);
        Chart3D_->update();
        return;
    }
    gui_.AjustarEjes();
    if (mantenerProporcion_) {
        gui_.AjustarProporcionEjes();
        gui_.DibujarRed();
    }
    ChartVisualizacion_->update();
    ActualizarTitulo();
}

// Rebuilding the scene ends with a fit, so after any option change that comes through here the
// zoom the user had chosen is replaced by the fitted one.
void TFormaInterfaz1::Dibujar3D() {
    gui_.Dibujar3D(Chart3D_->Escena());
    AjustarPantalla();
}

void TFormaInterfaz1::AcercarZoom() {
    if (!En3D()) {
        // The map's zoom takes a percentage: 110 here and 90 in AlejarZoom.
        ChartVisualizacion_->Escena().Zoom(100 * kPasoZoom);
        ChartVisualizacion_->update();
        return;
    }
    // At the ceiling only the scene is set. From 950 the next step would be 1045, so the scene
    // shows 1000 while the controller stays at 950, and a step out then goes to 855.
    if (gui_.GetZoom() * kPasoZoom >= kZoomMaximo3D) {
        Chart3D_->Escena().zoom = kZoomMaximo3D;
    } else {
        gui_.SetZoom(gui_.GetZoom() * kPasoZoom);
        Chart3D_->Escena().zoom = std::trunc(gui_.GetZoom());
    }
    Chart3D_->update();
}

void TFormaInterfaz1::AlejarZoom() {
    if (!En3D()) {
        ChartVisualizacion_->Escena().Zoom(100 * (2 - kPasoZoom));
        ChartVisualizacion_->update();
        return;
    }
    gui_.SetZoom(gui_.GetZoom() * (2 - kPasoZoom));
    Chart3D_->Escena().zoom = std::trunc(gui_.GetZoom());
    Chart3D_->update();
}

void TFormaInterfaz1::BotonZoomIn() {
    // The flag belongs to the map's scene and is set whichever view is showing.
    ChartVisualizacion_->Escena().zoomRectanguloActivo = true;
    AcercarZoom();
}

void TFormaInterfaz1::BotonZoomOut() {
    ChartVisualizacion_->Escena().zoomRectanguloActivo = true;
    AlejarZoom();
}

void TFormaInterfaz1::Rotar3D(int Paso) {
    Chart3D_->Escena().rotacion += Paso;
    Chart3D_->update();
}

void TFormaInterfaz1::keyPressEvent(QKeyEvent* Evento) {
    // The arrows turn the view only in 3D. In either case the event goes on to the base class, so
    // other keys keep their usual handling.
    if (En3D() && Evento->key() == Qt::Key_Left) Ejecutar("", false, [this] { Rotar3D(-kGiroTecla); });
    if (En3D() && Evento->key() == Qt::Key_Right) Ejecutar("", false, [this] { Rotar3D(kGiroTecla); });
    QMainWindow::keyPressEvent(Evento);
}

// One notch, one step, wherever the pointer is.
void TFormaInterfaz1::wheelEvent(QWheelEvent* Evento) {
    // Only the sign is used, so a larger turn reported in one event is still a single step; a
    // purely horizontal movement gives 0 and zooms nothing.
    const int delta = Evento->angleDelta().y();
    if (delta > 0) Ejecutar("", false, [this] { AcercarZoom(); });
    if (delta < 0) Ejecutar("", false, [this] { AlejarZoom(); });
    Evento->accept();
}

void TFormaInterfaz1::CambiarPaginaVisual() {
    RegistrarAccion("PageControlVisual: " + PageControlVisual->currentWidget()->objectName().toStdString());
    // Showing, hiding and selecting tool tabs changes the current tab, and the blocker keeps the
    // tab widget from announcing that as if the user had switched tools.
    const QSignalBlocker bloqueo(PageControlHerramientas);
    // Looked up by widget, so the tabs can be reordered without touching this code.
    const int indice3D = PageControlHerramientas->indexOf(TabSheetBtn3D);
    if (En3D()) {
        PageControlHerramientas->setTabVisible(indice3D, true);
        PageControlHerramientas->setCurrentWidget(TabSheetBtn3D);
        Dibujar3D();
    } else {
        PageControlHerramientas->setTabVisible(indice3D, false);
        PageControlHerramientas->setCurrentWidget(TabSheetCalculos);
        Redibujar();
    }
}

void TFormaInterfaz1::CambioResolucion(int Alto, int Ancho) {
    servicios_.mensajes.Mostrar("Resolución Cambiada: " + std::to_string(Alto) + " x " + std::to_string(Ancho));
    // The height comes first, in the parameters and the text alike. The products are taken before
    // the integer division, as 815 / 1044 alone would be 0: a width of 1200 becomes 978000 / 1044
    // = 936.
    if (Alto >= height() && Ancho >= width() && Alto >= 1024 && Ancho >= 1280)
        resize(width() * 815 / 1044, height() * 815 / 1044);
}

// ---- "3D" tab ---------------------------------------------------------------------------------

void TFormaInterfaz1::BotonRotarIzq() {
    OcultarPaneles();
    Rotar3D(-kGiroTecla);
}

void TFormaInterfaz1::BotonRotarDer() {
    OcultarPaneles();
    Rotar3D(kGiroTecla);
}

void TFormaInterfaz1::BotonIluminacion() {
    OcultarPaneles();
    GroupBoxIluminacion->setVisible(true);
}

void TFormaInterfaz1::BotonColorFondo() { AbrirGrupo(GroupBoxFondo); }

void TFormaInterfaz1::BotonColorTubos() {
    gui_.SetColorearTubos3D(!gui_.GetColorearTubos3D());
    Dibujar3D();
}

// Shown becomes not shown; with nothing to show (not shown, not filled, no contours) the view is
// shown filled.
void TFormaInterfaz1::Alternar3D(const TOpciones3D& Opciones) {
    const bool mostrada = std::invoke(Opciones.mostrada, gui_);
    // If any of the three is on, only the shown flag flips: a hidden view with contours comes back
    // with its filling untouched.
    if (mostrada || std::invoke(Opciones.rellena, gui_) || std::invoke(Opciones.niveles, gui_)) {
        std::invoke(Opciones.mostrar, gui_, !mostrada);
    } else {
        std::invoke(Opciones.mostrar, gui_, true);
        std::invoke(Opciones.rellenar, gui_, true);
    }
    Dibujar3D();
}

void TFormaInterfaz1::AlternarSuperficie() {
    Alternar3D({&TControlGUI::GetMostrarSuperficie, &TControlGUI::GetSuperficieRellena,
                &TControlGUI::GetNivelesSuperficie, &TControlGUI::SetMostrarSuperficie,
                &TControlGUI::SetSuperficieRellena});
}

void TFormaInterfaz1::AlternarTerreno() {
    Alternar3D({&TControlGUI::GetMostrarTerreno, &TControlGUI::GetTerrenoRelleno, &TControlGUI::GetNivelesTerreno,
                &TControlGUI::SetMostrarTerreno, &TControlGUI::SetTerrenoRelleno});
}

// The button does two things on each press: it opens the option group and toggles the surface.
// BotonTerreno does the same for the terrain.
void TFormaInterfaz1::BotonSuperficie() {
    AbrirGrupo(GroupBoxSuperficie);
    AlternarSuperficie();
}

void TFormaInterfaz1::BotonTerreno() {
    AbrirGrupo(GroupBoxTerreno);
    AlternarTerreno();
}

void TFormaInterfaz1::BotonRotacionAuto() {
    AbrirGrupo(GroupBoxRotacionAuto);
    // Flipped before ConfigurarRotacion, which reads the flag to decide between starting and
    // stopping.
    girando_ = !girando_;
    ConfigurarRotacion();
}

void TFormaInterfaz1::ConfigurarRotacion() {
    if (!girando_) {
        rotacion_->Detener();
        return;
    }
    rotacion_->SetIntervalo(20);
    // The sign carries the direction: a velocidad_ of 3 gives a step of 3 when izquierda_ is set
    // and of -3 otherwise. Interval and step are set before the start.
    rotacion_->SetPaso(izquierda_ ? velocidad_ : -velocidad_);
    rotacion_->Iniciar();
}

void TFormaInterfaz1::BotonPortapapeles3D() { Chart3D_->CopiarImagen(servicios_.portapapeles); }
