/*
 * Moves display options between the GUI controller and one frame per family. Each family is
 * described by a TFamiliaVisual, whose member pointers name the controller's getters and setters,
 * so a single Cargar and a single Aplicar serve all three. Inicializar sets gui_ and loads the
 * frames, and must come before any other call that uses the controller. In between, a new variable
 * only reloads that frame's units; the controller's options are written by Aplicar.
 */
#include "interfaz/propiedades/FrameVisualizacionPropiedades.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/utilidades/FamiliaVisual.h"
#include "interfaz/propiedades/FrameVisualizacionPropiedad.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"

namespace {

// The object name tells apart three frames of the same class, and the parent passed in owns the
// result.
TFrameVisualizacionPropiedad* Familia(QWidget* padre, const char* nombre, const char* titulo) {
    auto* frame = new TFrameVisualizacionPropiedad(padre);
    frame->setObjectName(nombre);
    frame->setTitle(titulo);
    return frame;
}

}  // namespace

TFrameVisualizacionPropiedades::TFrameVisualizacionPropiedades(TServiciosInterfaz& servicios, QWidget* padre)
    : QWidget(padre),
      servicios_(servicios),
      sinUnidades_(TListaAgregacionFabrica::GetInstance()->CrearLista()),
      nodo_(Familia(this, "FrameVisPropNodo", "Propiedad de los nodos")),
      embalse_(Familia(this, "FrameVisPropEmbalse", "Propiedad de los embalses")),
      tubo_(Familia(this, "FrameVisPropTubo", "Propiedad de los tubos")),
      BtnAceptar(new QPushButton("Aceptar", this)),
      BtnCancelar(new QPushButton("Cancelar", this)) {
    setObjectName("FrameVisualizacionPropiedades");
    BtnAceptar->setObjectName("BtnAceptar");
    BtnCancelar->setObjectName("BtnCancelar");
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto* columna = new QVBoxLayout(this);
    for (QWidget* w : {nodo_, embalse_, tubo_}) columna->addWidget(w);
    columna->addLayout(botones);

    const std::pair<const char*, TFrameVisualizacionPropiedad*> familias[] = {
        {"NODO", nodo_}, {"EMBALSE", embalse_}, {"TUBO", tubo_}};
    // The handlers outlive this array, so they copy the two pointers: tipo points to a string
    // literal and frame to a child of this widget, and both stay valid.
    for (const auto& [tipo, frame] : familias)
        connect(frame, &TFrameVisualizacionPropiedad::variableElegida, this, [this, tipo, frame] {
            EjecutarSeguro(servicios_.mensajes, [&] { ActualizarUnidades(tipo, *frame); });
        });
}

// Defined here because the header only forward-declares TListaGenerica, and unique_ptr needs the
// complete type to delete it.
TFrameVisualizacionPropiedades::~TFrameVisualizacionPropiedades() = default;

void TFrameVisualizacionPropiedades::Inicializar() {
    gui_ = &TControlGUI::GetInstance();
    CargarTubo();
    CargarNodo();
    CargarEmbalse();
}

void TFrameVisualizacionPropiedades::CargarNodo() { Cargar(FamiliaVisual("NODO"), *nodo_); }
void TFrameVisualizacionPropiedades::CargarEmbalse() { Cargar(FamiliaVisual("EMBALSE"), *embalse_); }
void TFrameVisualizacionPropiedades::CargarTubo() { Cargar(FamiliaVisual("TUBO"), *tubo_); }

// Configurar goes first because it refills both boxes; only then can the stored variable and its
// unit be selected among the new entries. The unit list is fetched for the stored variable, not
// for the first one in the box.
void TFrameVisualizacionPropiedades::Cargar(const TFamiliaVisual& Familia, TFrameVisualizacionPropiedad& Frame) {
    TControlGUI& g = *gui_;
    const std::string variable = (g.*Familia.getVariable)();
    Frame.Configurar(g.GetVariablesEditablesVisibles(Familia.tipo), GetUnidades(Familia.tipo, variable),
                     (g.*Familia.getMostrarId)(), (g.*Familia.getEscala)(), (g.*Familia.getColores)(),
                     (g.*Familia.getEtiqueta)());
    Frame.SetVariable(variable);
    Frame.SetUnidad(g.GetUnidadVariable(Familia.tipo, variable));
}

// The result is a reference, so the empty case needs a list that outlives the call; sinUnidades_
// is owned by this frame for that purpose.
TListaGenerica& TFrameVisualizacionPropiedades::GetUnidades(const std::string& Tipo, const std::string& Variable) {
    if (gui_->GetListaVariablesVisibles(Tipo).Existe(Variable)) return gui_->GetUnidadesVariable(Tipo, Variable);
    return *sinUnidades_;
}

// Runs after the user picks a variable. The unit selected is the one the controller holds for it,
// so a unit picked earlier in the box but not yet applied is dropped.
void TFrameVisualizacionPropiedades::ActualizarUnidades(const std::string& Tipo, TFrameVisualizacionPropiedad& Frame) {
    const std::string variable = Frame.GetVariable();
    Frame.CargarUnidades(GetUnidades(Tipo, variable));
    Frame.SetUnidad(gui_->GetUnidadVariable(Tipo, variable));
}

void TFrameVisualizacionPropiedades::Aplicar() {
    AplicarEmbalse();
    AplicarNodo();
    AplicarTubo();
}

void TFrameVisualizacionPropiedades::AplicarNodo() { Aplicar(FamiliaVisual("NODO"), *nodo_); }
void TFrameVisualizacionPropiedades::AplicarEmbalse() { Aplicar(FamiliaVisual("EMBALSE"), *embalse_); }
void TFrameVisualizacionPropiedades::AplicarTubo() { Aplicar(FamiliaVisual("TUBO"), *tubo_); }

// The reverse of Cargar for one family. The unit is stored under the variable chosen in the frame,
// so the units of the family's other variables are not passed on: choosing a second variable
// before "Aceptar" stores a unit for that second one alone.
void TFrameVisualizacionPropiedades::Aplicar(const TFamiliaVisual& Familia, const TFrameVisualizacionPropiedad& Frame) {
    TControlGUI& g = *gui_;
    const std::string variable = Frame.GetVariable();
    g.SetUnidadVariable(Familia.tipo, variable, Frame.GetUnidad());
    (g.*Familia.setVariable)(variable);
    (g.*Familia.setEtiqueta)(Frame.GetEtiqueta());
    (g.*Familia.setColores)(Frame.GetColores());
    (g.*Familia.setEscala)(Frame.GetEscala());
    (g.*Familia.setMostrarId)(Frame.GetMostrarId());
}
