// Editing the network with the mouse on the map: the tools of the "Editar" tab, the preview of a
// link or zone being drawn and the status bar that follows the cursor.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>

#include "interfaz/ControlGUI.h"
#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/principal/FormEliminarAccesorioTubo.h"
#include "interfaz/principal/FormGrupoZona.h"
#include "interfaz/principal/FormInsertarTanque.h"
#include "interfaz/principal/FormInsertarValvula.h"
#include "interfaz/principal/FormValorMarca.h"
#include "interfaz/principal/FormaInterfaz1.h"
#include "interfaz/principal/PanelPropiedades.h"
#include "interfaz/utilidades/ListaSingleton.h"
#include "interfaz/utilidades/Poligono.h"
#include "interfaz/utilidades/SerieGrafica.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

// Search radius handed to the Buscar...EnPunto calls together with pixel coordinates.
// SeleccionarElemento treats it as a minimum and widens it for large nodes.
constexpr double kTolerancia = 5;
constexpr TColor kRojo = ColorRGB(255, 0, 0);
// A zone closes when the click is closer than this to its first vertex (model units).
constexpr double kCierreZona = 10;

// Runs Paso and raises Mensaje instead of any error.
template <class F>
auto ConMensaje(const std::string& Mensaje, F Paso) {
    // The text of the original error is dropped. When calls are nested, as with
    // AgregarVerticeEnlace inside InsertarEnlace, the outermost Mensaje is the one that reaches
    // the user.
    try {
        return Paso();
    } catch (const std::exception&) {
        throw NalvoError(Mensaje);
    }
}

// The I-th point, from 0 (the list counts from 1).
const TVO_Vertice& Punto(TListaGenerica& Lista, int I) {
    // The cast is unchecked, so the list may hold nothing but TVO_Vertice objects while a link or
    // zone is being drawn.
    return static_cast<const TVO_Vertice&>(*Lista.MoveTo(I + 1));
}

}  // namespace

// ---- Mouse events -----------------------------------------------------------------------------

void TFormaInterfaz1::ConectarMapa() {
    // Without tracking, Qt sends move events only while a button is held, and the status bar and
    // guide line would stand still between clicks.
    ChartVisualizacion_->setMouseTracking(true);
    connect(ChartVisualizacion_, &TGraficoEscena::ratonPresionado, this, [this](QMouseEvent* e) {
        // Called without Ejecutar because ProcesarClicMapa catches the tool's errors itself: it
        // has to give up a half-drawn zone before showing the message.
        if (e->button() == Qt::LeftButton) ProcesarClicMapa(e->position());
    });
    connect(ChartVisualizacion_, &TGraficoEscena::ratonMovido, this,
            [this](QMouseEvent* e) { Ejecutar("", false, [&] { DibujarLineaGuia(e->position()); }); });
    connect(ChartVisualizacion_, &TGraficoEscena::ratonSoltado, this, [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton) Ejecutar("", false, [&] { ProcesarSoltarMapa(e->position()); });
    });
    // Another tool forgets the link or zone being drawn.
    connect(herramientas_, &QButtonGroup::buttonClicked, this, [this] { OlvidarDibujo(); });
}

bool TFormaInterfaz1::Herramienta(const char* Nombre) const {
    // With no button checked every tool tests false, which leads EjecutarHerramienta to its final
    // error.
    const QAbstractButton* boton = herramientas_->checkedButton();
    return boton && boton->objectName() == Nombre;
}

void TFormaInterfaz1::PulsarHerramienta(const char* Nombre) {
    // Nombre must be an existing button, since the result of findChild is used unchecked.
    // setChecked does not emit buttonClicked, so changing tool from code does not run
    // OlvidarDibujo; a caller that needs the drawing dropped must do it itself, as OlvidarZona
    // does.
    findChild<QToolButton*>(Nombre)->setChecked(true);
}

void TFormaInterfaz1::ProcesarClicMapa(QPointF Pixel) {
    // The click runs in two stages: first the tool, whose failure ends in the catch block, then
    // the redraw and any group left pending by a closed zone.
    bool redibujar = true;
    try {
        double x = 0, y = 0;
        ActualizarBarraEstado(Pixel, x, y);
        redibujar = EjecutarHerramienta(Pixel, x, y);
    } catch (const std::exception& e) {
        // The zone state is dropped before the redraw, so the map behind the error message no
        // longer shows the abandoned outline.
        OlvidarZona();
        Ejecutar("", false, [this] { Redibujar(); });
        servicios_.mensajes.MostrarError(e.what());
        return;
    }
    Ejecutar("", false, [&] {
        // A false result also skips the group creation below. That loses nothing, because
        // DefinirGrupoZona returns true on the click that closes a zone.
        if (!redibujar) return;
        Redibujar();
        if (!grupoListo_) return;
        // Cleared before the group is created, so that an error in CrearGrupoPorZona cannot make
        // the next click try the same group again.
        grupoListo_ = false;
        PulsarHerramienta("BtnSeleccionar");
        gui_.CrearGrupoPorZona(grupoId_, grupoDescripcion_, grupoTipo_);
    });
}

bool TFormaInterfaz1::EjecutarHerramienta(QPointF Pixel, double X, double Y) {
    // The result tells ProcesarClicMapa whether to redraw the network. Tools that take several
    // clicks return false while the drawing is still going on. Pixel serves to find what lies
    // under the cursor, X and Y to place new elements.
    if (Herramienta("BtnNodo")) {
        ConMensaje("No se pudo crear el nodo", [&] { gui_.AddNodo(gui_.GenerarIdNodo(), true, X, Y, 0, 0); });
        return true;
    }
    if (Herramienta("BtnEmbalse")) {
        ConMensaje("No se pudo crear el nodo", [&] { gui_.AddEmbalse(gui_.GenerarIdNodo(), true, X, Y, 0, 0); });
        return true;
    }
    if (Herramienta("BtnTanque")) {
        ConMensaje("No se pudo crear el nodo", [&] { InsertarTanque(X, Y); });
        return true;
    }
    if (Herramienta("BtnInsTubo")) return InsertarEnlace("TUBO", Pixel, X, Y);
    if (Herramienta("BtnValvula")) return InsertarEnlace("VALVULA", Pixel, X, Y);
    if (Herramienta("BtnBomba")) return InsertarEnlace("BOMBA", Pixel, X, Y);
    if (Herramienta("BtnSeleccionar")) return SeleccionarElemento(Pixel);
    if (Herramienta("BtnEliminarElemento")) {
        ConMensaje("No se pudo eliminar el elemento", [&] { EliminarElemento(Pixel); });
        return true;
    }
    if (Herramienta("BtnInsMarcas")) {
        InsertarMarca(Pixel, X, Y);
        return true;
    }
    if (Herramienta("BtnDefinirGrupo")) return DefinirGrupoZona(Pixel);
    // The press only picks the junction up; its coordinates change on release, in SoltarNodo.
    if (Herramienta("BtnMoverNodo")) {
        TomarNodo(Pixel);
        return true;
    }
    throw NalvoError("[TFormMenu.DrawNetMouseDown]\nEstado No Definido.");
}

void TFormaInterfaz1::ProcesarSoltarMapa(QPointF Pixel) {
    // The order of the test matters: SoltarNodo also resets the zoom flag and the held junction,
    // so it must not run for other tools.
    if (Herramienta("BtnMoverNodo") && SoltarNodo(Pixel)) Redibujar();
}

// ---- Status bar and guide line ----------------------------------------------------------------

bool TFormaInterfaz1::ActualizarBarraEstado(QPointF Pixel, double& X, double& Y) {
    const TEscenaMapa& escena = ChartVisualizacion_->Escena();
    // With no series there is no scale to convert pixels with. X and Y are then left untouched,
    // which is why callers start them at 0.
    if (escena.Series().empty()) return false;
    const TTransformacion2D t = escena.Transformacion();
    // Rounding here means that the status bar, new elements, bends and moved junctions share the
    // same coordinates.
    X = TUtilidadesNumericas::Redondear(2, t.PixelAValorX(Pixel.x()));
    Y = TUtilidadesNumericas::Redondear(2, t.PixelAValorY(Pixel.y()));
    std::string estado, calculadora;
    gui_.GetTextoEstado(estado);
    gui_.GetNombreCalculadora(calculadora);
    // The order of the texts is the order of the panels: cursor position, state, time, calculator
    // and friction equation. A new text also needs a panel and a higher loop limit.
    const std::string textos[] = {"[X = " + FormatearReal(X) + ", Y = " + FormatearReal(Y) + "]", estado, gui_.GetHoraActual(), calculadora,
                                  gui_.GetEcuacionFriccion()};
    for (int i = 0; i < 5; ++i) panelesEstado_[i]->setText(QString::fromStdString(textos[i]));
    return true;
}

void TFormaInterfaz1::DibujarLineaGuia(QPointF Pixel) {
    double x = 0, y = 0;
    // The status bar follows the cursor with any tool; only the part below depends on a link or
    // zone being under way.
    if (!ActualizarBarraEstado(Pixel, x, y)) return;
    const bool conGuia = Herramienta("BtnInsTubo") || Herramienta("BtnValvula") || Herramienta("BtnBomba") ||
                         Herramienta("BtnDefinirGrupo");
    if (!conGuia || !dibujando_) return;
    TEscenaMapa& escena = ChartVisualizacion_->Escena();
    // The previous guide is removed at each move, otherwise the lines would pile up behind the
    // cursor. The pointer is weak, so a guide already discarded with its scene series simply
    // yields null.
    if (auto guia = serieGuia_.lock()) escena.QuitarSerie(guia.get());
    auto guia = escena.AgregarSerie<TSerieVectores>();
    // The line runs from the last fixed point, which each accepted click updates, to the cursor.
    guia->AddVector(ultimoX_, ultimoY_, 0, x, y, 0, "", kRojo);
    serieGuia_ = guia;
    ChartVisualizacion_->update();
}

// ---- Links ------------------------------------------------------------------------------------

TListaGenerica& TFormaInterfaz1::Puntos() {
    // Links and zones share this one singleton list, so it has to be emptied between drawings or
    // the points of one would end up in the next.
    TListaGenerica& lista = TListaSingleton::GetInstance().GetLista();
    lista.SetOrdenada(false);  // the points stay in the order clicked
    return lista;
}

void TFormaInterfaz1::VaciarPuntos() {
    TListaGenerica& lista = Puntos();
    while (lista.Count() > 0) {
        // Going back to the first element before each Delete gives it a valid current element
        // until the list is empty.
        lista.First();
        lista.Delete();
    }
}

void TFormaInterfaz1::OlvidarDibujo() {
    // Resets everything a drawing in progress leaves behind: the flag, the starting node, the
    // points and the preview lines. The polygon of a finished zone is not touched.
    dibujando_ = false;
    unionIni_.clear();
    VaciarPuntos();
    TEscenaMapa& escena = ChartVisualizacion_->Escena();
    for (const auto& trazo : trazos_)
        if (auto serie = trazo.lock()) escena.QuitarSerie(serie.get());
    trazos_.clear();
    if (auto guia = serieGuia_.lock()) escena.QuitarSerie(guia.get());
    serieGuia_.reset();
    ChartVisualizacion_->update();
}

void TFormaInterfaz1::InsertarTanque(double X, double Y) {
    std::string tipo;
    {
        // The inner block destroys the dialog before the tank is added; only the chosen type
        // outlives it.
        TFormInsertarTanque forma(this);
        servicios_.ventanas.MostrarModal(forma);
        tipo = forma.GetTipoTanque();
    }
    gui_.AddTanque(gui_.GenerarIdNodo(), tipo, X, Y, 0, true);
    // Rectangle zoom comes back on with a selection click that hits nothing or when the move tool
    // is released.
    ChartVisualizacion_->Escena().zoomRectanguloActivo = false;
}

bool TFormaInterfaz1::InsertarEnlace(const std::string& Tipo, QPointF Pixel, double X, double Y) {
    return ConMensaje("No se pudo crear la válvula", [&] {
        const int nodo = gui_.BuscarNodoEnPunto(Pixel.x(), Pixel.y(), kTolerancia);
        const int fuente = gui_.BuscarFuenteEnPunto(Pixel.x(), Pixel.y(), kTolerancia);
        const int tubo = gui_.BuscarTuboEnPunto(Pixel.x(), Pixel.y(), kTolerancia);
        // A pipe hit is handled before a node hit. With the pipe tool the conversion changes
        // nothing and returns false, so a link being drawn stays open.
        if (tubo >= 0) return ConvertirTuboEnAccesorio(gui_.GetIDTubo(tubo), Tipo);
        if (nodo >= 0 || fuente >= 0) {
            const std::string id = nodo >= 0 ? gui_.GetIDNodo(nodo) : gui_.GetIDFuente(fuente);
            // The first node only opens the drawing: its ID is kept as the start and the click
            // position anchors the guide line. The link is created when a second, different node
            // is clicked.
            if (!dibujando_) {
                unionIni_ = id;
                dibujando_ = true;
                ultimoX_ = X;
                ultimoY_ = Y;
                return false;
            }
            const std::string inicio = unionIni_;
            if (id == inicio) {
                // The same node twice gives the link up.
                OlvidarDibujo();
                return false;
            }
            // Cleared before the link is created, so an error there does not leave the guide line
            // following the cursor.
            dibujando_ = false;
            CrearEnlaceNuevo(gui_.GenerarIdTubo(), Tipo, inicio, id);
            return true;
        }
        // A click on empty map adds a bend, but only after a starting node was chosen; before that
        // it does nothing.
        if (dibujando_) AgregarVerticeEnlace(Pixel);
        return false;
    });
}

void TFormaInterfaz1::CrearEnlaceNuevo(const std::string& ID, const std::string& Tipo, const std::string& Inicio,
                                        const std::string& Fin) {
    if (Tipo == "TUBO") {
        gui_.AddTubo(ID, Inicio, Fin, 0, 0, 0, 0, true);
    } else if (Tipo == "VALVULA") {
        gui_.AddValvulaNueva(PedirTipoValvula(), ID, Inicio, Fin, 0, 0, 0, 0, true);
    } else if (Tipo == "BOMBA") {
        gui_.AddBombaTubo(ID, Inicio, Fin, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    // The link has to exist first because the bends are attached to it by ID. The length comes
    // last so that it can take them into account.
    AgregarVerticesTubo(ID);
    if (gui_.GetLongitudAutomatica()) gui_.ActualizarLongitudTubo(ID);
}

std::string TFormaInterfaz1::PedirTipoValvula() {
    // The dialog is created at first use and then reused. Being a child of the window, it is
    // destroyed by Qt along with it.
    if (!formInsertarValvula_) formInsertarValvula_ = new TFormInsertarValvula(this);
    servicios_.ventanas.MostrarModal(*formInsertarValvula_);
    tipoValvula_ = formInsertarValvula_->GetTipoValvula();
    return tipoValvula_;
}

void TFormaInterfaz1::AgregarVerticesTubo(const std::string& ID) {
    TListaGenerica& puntos = Puntos();
    // Each bend enters the network with the ID it received when clicked, in click order from
    // Inicio to Fin. The list is then emptied for the next link.
    for (int i = 0; i < puntos.Count(); ++i) {
        const TVO_Vertice& p = Punto(puntos, i);
        gui_.AddVertice(p.GetID(), ID, p.GetX(), p.GetY(), p.GetZ());
    }
    VaciarPuntos();
}

bool TFormaInterfaz1::ConvertirTuboEnAccesorio(const std::string& ID, const std::string& Tipo) {
    // A pipe carries at most one accessory, so one that is already a valve or a pump is refused
    // before any dialog opens.
    if (gui_.EsValvula(ID) || gui_.EsBomba(ID)) throw NalvoError("El tubo " + ID + " ya tiene un accesorio");
    if (Tipo == "VALVULA") {
        gui_.AddValvulaEnTubo(PedirTipoValvula(), ID);
        return true;
    }
    if (Tipo == "BOMBA") {
        gui_.AddBomba(ID, 0, 0, 0, 0, 0, 0);
        return true;
    }
    return false;
}

void TFormaInterfaz1::AgregarVerticeEnlace(QPointF Pixel) {
    ConMensaje("No se pudo agregar el vértice", [&] {
        double x = 0, y = 0;
        if (!ActualizarBarraEstado(Pixel, x, y)) return;
        Puntos().Add(new TVO_Vertice(gui_.GenerarIdVertice(), x, y, 0));
        // The guide line now continues from the new bend instead of the starting node.
        ultimoX_ = x;
        ultimoY_ = y;
        DibujarTrazo();
    });
}

void TFormaInterfaz1::DibujarTrazo() {
    // The path starts at the stored coordinates of the node, not at the click, which may be a few
    // pixels off.
    double x = gui_.GetValorVariable("UNION", "X", unionIni_);
    double y = gui_.GetValorVariable("UNION", "Y", unionIni_);
    double z = gui_.GetValorVariable("UNION", "Z", unionIni_);
    TListaGenerica& puntos = Puntos();
    // The path is drawn again from its start at each new bend. Three bends add 1 + 2 + 3 = 6
    // series, and OlvidarDibujo can remove them because each is recorded in trazos_.
    for (int i = 0; i < puntos.Count(); ++i) {
        const TVO_Vertice& p = Punto(puntos, i);
        CrearSerieTrazo().AddVector(x, y, z, p.GetX(), p.GetY(), p.GetZ(), "", kRojo);
        x = p.GetX();
        y = p.GetY();
        z = p.GetZ();
    }
    ChartVisualizacion_->update();
}

TSerieVectores& TFormaInterfaz1::CrearSerieTrazo() {
    auto serie = ChartVisualizacion_->Escena().AgregarSerie<TSerieVectores>();
    serie->altoFlecha = 0;
    serie->anchoFlecha = 1;
    serie->anchoPluma = 1;
    // Only a weak reference is kept here; the scene keeps the series alive, and the returned
    // reference relies on that.
    trazos_.push_back(serie);
    return *serie;
}

// ---- Select, delete, marks ---------------------------------------------------------------------

bool TFormaInterfaz1::SeleccionarElemento(QPointF Pixel) {
    const std::string mensaje = "No se pueden ver las propiedades del elemento";
    try {
        // The tolerance grows with the drawn node size: size 8 gives 8, and 16 for tanks and
        // reservoirs; size 3 gives 5 and 10.
        const double t = std::max<double>(gui_.GetTamanoNodos(), kTolerancia);
        const double px = Pixel.x(), py = Pixel.y();
        TEscenaMapa& escena = ChartVisualizacion_->Escena();
        escena.zoomRectanguloActivo = false;
        // The first hit wins, so the order is a priority. Pumps and valves must come before pipes,
        // because an accessory shares the ID and the place of its pipe and would otherwise never
        // be reached.
        if (int i = gui_.BuscarFuenteEnPunto(px, py, 2 * t); i >= 0) {
            MostrarPanel(gui_.EsTanque(i) ? "TANQUE" : "EMBALSE", gui_.GetIDFuente(i));
            return true;
        }
        if (int i = gui_.BuscarNodoEnPunto(px, py, t); i >= 0) {
            MostrarPanel("NODO", gui_.GetIDNodo(i));
            return true;
        }
        if (int i = gui_.BuscarBombaEnPunto(px, py, t); i >= 0) {
            MostrarPanel("BOMBA", gui_.GetIDBomba(i));
            return true;
        }
        using TBuscar = int (TControlGUI::*)(double, double, double);
        // Each valve type has its own search and panel, but the positions found all go to
        // GetIDValvula. A new type needs a row here and an entry in kTipos.
        const std::pair<TBuscar, const char*> valvulas[] = {
            {&TControlGUI::BuscarVRPEnPunto, "VRP"}, {&TControlGUI::BuscarVBPEnPunto, "VBP"},
            {&TControlGUI::BuscarVCCEnPunto, "VCC"}, {&TControlGUI::BuscarVPGEnPunto, "VPG"},
            {&TControlGUI::BuscarVRCEnPunto, "VRC"}, {&TControlGUI::BuscarChequeEnPunto, "CHEQUE"}};
        for (const auto& [buscar, panel] : valvulas) {
            if (int i = std::invoke(buscar, gui_, px, py, t); i >= 0) {
                MostrarPanel(panel, gui_.GetIDValvula(i));
                return true;
            }
        }
        if (int i = gui_.BuscarTuboEnPunto(px, py, t); i >= 0) {
            MostrarPanel("TUBO", gui_.GetIDTubo(i));
            return true;
        }
        if (int i = gui_.BuscarMarcaEnPunto(px, py, t); i >= 0) {
            EditarMarca(i, Pixel);
            return true;
        }
        // Nothing was hit, so dragging from here may draw a zoom rectangle, and no redraw is
        // needed.
        escena.zoomRectanguloActivo = true;
        return false;
    } catch (const std::exception& e) {
        // Unlike ConMensaje, this keeps the original cause after the general text.
        throw NalvoError(mensaje + e.what());
    }
}

void TFormaInterfaz1::MostrarPanel(const char* Panel, const std::string& ID) {
    static const std::map<std::string, TTipoPanel> kTipos = {
        {"TUBO", TTipoPanel::Tubo}, {"NODO", TTipoPanel::Nodo},   {"EMBALSE", TTipoPanel::Embalse},
        {"TANQUE", TTipoPanel::Tanque}, {"CHEQUE", TTipoPanel::Cheque}, {"VRP", TTipoPanel::VRP},
        {"VCC", TTipoPanel::VCC},   {"VBP", TTipoPanel::VBP},     {"VPG", TTipoPanel::VPG},
        {"VRC", TTipoPanel::VRC},   {"BOMBA", TTipoPanel::Bomba}};
    // The parameter Panel hides the method of the same name, hence this->. An unknown name makes
    // at() throw instead of opening a wrong panel.
    this->Panel().MostrarPanel(kTipos.at(Panel), ID);
    emit elementoSeleccionado(QString::fromUtf8(Panel), QString::fromStdString(ID));
}

QPoint TFormaInterfaz1::PuntoPantalla(QPointF Pixel) const {
    return ChartVisualizacion_->mapToGlobal(Pixel.toPoint());
}

void TFormaInterfaz1::EditarMarca(int Posicion, QPointF Pixel) {
    TMarca* marca = gui_.GetMarca(Posicion);
    // PedirValor works on texto in place: it goes in with the current label and its content
    // afterwards becomes the new one.
    std::string texto = marca->GetEtiqueta();
    const QPoint p = PuntoPantalla(Pixel);
    TFormValorMarca::PedirValor(servicios_.ventanas, this, texto, p.x(), p.y());
    marca->SetEtiqueta(texto);
}

void TFormaInterfaz1::InsertarMarca(QPointF Pixel, double X, double Y) {
    std::string texto;
    const QPoint p = PuntoPantalla(Pixel);
    TFormValorMarca::PedirValor(servicios_.ventanas, this, texto, p.x(), p.y());
    // An empty text means no mark is added.
    if (!texto.empty()) gui_.AddMarca(gui_.GenerarIdMarca(), texto, X, Y);
}

void TFormaInterfaz1::EliminarElemento(QPointF Pixel) {
    const double px = Pixel.x(), py = Pixel.y();
    const auto accesorio = [&](const std::string& ID, void (TControlGUI::*Borrar)(const std::string&)) {
        // The dialog decides whether the pipe goes along with its accessory. If it does, the
        // vertices go first, then the accessory and finally the pipe, all through the one ID they
        // share. Otherwise the pipe and its bends stay.
        bool conTubo = false;
        {
            TFormEliminarAccesorioTubo forma(this);
            servicios_.ventanas.MostrarModal(forma);
            conTubo = forma.GetEliminar();
        }
        if (conTubo && gui_.TieneVertices(ID)) gui_.DelVerticesTubo(ID);
        std::invoke(Borrar, gui_, ID);
        if (conTubo) gui_.DelTubo(ID);
    };
    // Accessories are tried before pipes, as in SeleccionarElemento, so that a click on a valve
    // does not delete the pipe beneath it without asking. A click on nothing deletes nothing.
    if (int i = gui_.BuscarValvulaEnPunto(px, py, kTolerancia); i >= 0)
        return accesorio(gui_.GetIDValvula(i), &TControlGUI::DeleteValvula);
    if (int i = gui_.BuscarBombaEnPunto(px, py, kTolerancia); i >= 0)
        return accesorio(gui_.GetIDBomba(i), &TControlGUI::DeleteBomba);
    if (int i = gui_.BuscarTuboEnPunto(px, py, kTolerancia); i >= 0) {
        const std::string id = gui_.GetIDTubo(i);
        // The vertices are removed by pipe ID, so this happens while the pipe still exists.
        if (gui_.TieneVertices(id)) gui_.DelVerticesTubo(id);
        return gui_.DeleteObjeto(i, "TUBO");
    }
    if (int i = gui_.BuscarNodoEnPunto(px, py, kTolerancia); i >= 0) return gui_.DeleteObjeto(i, "NODO");
    if (int i = gui_.BuscarFuenteEnPunto(px, py, kTolerancia); i >= 0)
        return gui_.DeleteObjeto(i, gui_.EsTanque(i) ? "TANQUE" : "EMBALSE");
    if (int i = gui_.BuscarMarcaEnPunto(px, py, kTolerancia); i >= 0) gui_.DelMarca(i);
}

// ---- Zone groups ------------------------------------------------------------------------------

bool TFormaInterfaz1::DefinirGrupoZona(QPointF Pixel) {
    double x = 0, y = 0;
    ActualizarBarraEstado(Pixel, x, y);
    ultimoX_ = x;
    ultimoY_ = y;
    AgregarVerticeZona(x, y);
    TListaGenerica& puntos = Puntos();
    // The click just made is already in the list, so more than 3 means at least three earlier
    // vertices plus the closing one. With (0, 0), (100, 0) and (100, 80), a fourth click at (6, 5)
    // is about 7.8 from the start and closes the zone.
    if (puntos.Count() > 3) {
        const TVO_Vertice& primero = Punto(puntos, 0);
        const double x0 = primero.GetX(), y0 = primero.GetY();
        if (std::hypot(x - x0, y - y0) < kCierreZona) {
            // An exact copy of the first vertex makes the outline end where it began instead of at
            // the nearby click.
            puntos.Add(new TVO_Vertice(gui_.GenerarIdVertice(), x0, y0, 0));
            CerrarZona();
            AgregarVerticeZona(x0, y0);
            // Only the answers are stored here. After a cancel grupoListo_ stays false and
            // ProcesarClicMapa creates no group.
            PedirDatosGrupoZona();
            // The polygon keeps the vertices: they move from the shared list to the window.
            for (int i = 0; i < puntos.Count(); ++i) verticesZona_.emplace_back(puntos.MoveTo(i + 1));
            // Clear empties the list without VaciarPuntos, because the vertices now belong to
            // verticesZona_ and must outlive their stay in the list.
            puntos.Clear();
            // The interface receives a bare pointer while poligonoZona_ remains the owner, so it
            // must be set to null before the polygon is replaced or destroyed.
            gui_.SetPoligonoZona(poligonoZona_.get());
            if (auto trazo = trazos_.empty() ? nullptr : trazos_.back().lock())
                ChartVisualizacion_->Escena().QuitarSerie(trazo.get());
            dibujando_ = false;
            return true;
        }
    }
    // The first vertex starts the drawing, and from then on the guide line follows the cursor.
    if (puntos.Count() == 1) dibujando_ = true;
    return false;
}

// After an error nothing is made of the remembered answers, and a zone being drawn is given up
// for the select tool, as after a zone made.
void TFormaInterfaz1::OlvidarZona() {
    grupoListo_ = false;
    grupoId_.clear();
    grupoDescripcion_.clear();
    grupoTipo_.clear();
    // With any other tool only the remembered answers are cleared; a link being drawn is kept.
    if (!Herramienta("BtnDefinirGrupo")) return;
    PulsarHerramienta("BtnSeleccionar");
    OlvidarDibujo();
    // The order matters: the interface lets go of the polygon, then the polygon is destroyed, and
    // last the vertices it was using.
    gui_.SetPoligonoZona(nullptr);
    poligonoZona_.reset();
    verticesZona_.clear();
}

void TFormaInterfaz1::CerrarZona() {
    // Same order as in OlvidarZona: the old polygon is detached and replaced before its vertices
    // are released.
    gui_.SetPoligonoZona(nullptr);
    poligonoZona_ = std::make_unique<TPoligono>(Puntos());
    verticesZona_.clear();
}

void TFormaInterfaz1::AgregarVerticeZona(double X, double Y) {
    ConMensaje("No se pudo agregar el vértice", [&] {
        Puntos().Add(new TVO_Vertice(gui_.GenerarIdVertice(), X, Y, 0));
        DibujarZona();
    });
}

void TFormaInterfaz1::DibujarZona() {
    TListaGenerica& puntos = Puntos();
    // A single vertex has no side to draw yet.
    if (puntos.Count() < 2) return;
    for (int i = 1; i < puntos.Count(); ++i) {
        const TVO_Vertice& a = Punto(puntos, i - 1);
        const TVO_Vertice& b = Punto(puntos, i);
        CrearSerieTrazo().AddVector(a.GetX(), a.GetY(), 0, b.GetX(), b.GetY(), 0, "", kRojo);
    }
    ChartVisualizacion_->update();
}

void TFormaInterfaz1::PedirDatosGrupoZona() {
    TFormGrupoZona forma(servicios_.mensajes, this);
    forma.Inicializar();
    servicios_.ventanas.MostrarModal(forma);
    if (forma.GetCancelado()) {
        PulsarHerramienta("BtnSeleccionar");
        // The flag alone prevents the group; the ID and description of an earlier zone may remain,
        // but they are not read without it.
        grupoTipo_.clear();
        grupoListo_ = false;
        return;
    }
    grupoId_ = forma.GetId();
    grupoDescripcion_ = forma.GetDescripcion();
    grupoTipo_ = forma.GetTipo();
    // The answers wait in the members until ProcesarClicMapa has redrawn the map and creates the
    // group.
    grupoListo_ = true;
}

// ---- Moving junctions -------------------------------------------------------------------------

void TFormaInterfaz1::TomarNodo(QPointF Pixel) {
    nodoMovido_ = gui_.BuscarNodoEnPunto(Pixel.x(), Pixel.y(), kTolerancia);
    // With a junction held, the drag must move it and not draw a zoom rectangle. SoltarNodo turns
    // the zoom back on.
    if (nodoMovido_ >= 0) ChartVisualizacion_->Escena().zoomRectanguloActivo = false;
}

bool TFormaInterfaz1::SoltarNodo(QPointF Pixel) {
    double x = 0, y = 0;
    // The conversion stands first so that x and y are filled before they are used and the status
    // bar is refreshed even when no junction is held.
    const bool movido = ActualizarBarraEstado(Pixel, x, y) && nodoMovido_ >= 0;
    if (movido) {
        gui_.SetXNodo(nodoMovido_, x);
        gui_.SetYNodo(nodoMovido_, y);
    }
    // Forgetting the junction keeps a later release from moving it again.
    nodoMovido_ = -1;
    ChartVisualizacion_->Escena().zoomRectanguloActivo = true;
    return movido;
}
