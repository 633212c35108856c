/*
 * Builds one group box per row of the panel table and connects its controls to a small set of
 * handlers that take the row as their argument. CargarPanel puts an element's ID in the group's
 * label and its values in the controls; a later edit reads the ID back from that label. Text boxes
 * write when they lose the focus, combos and state buttons when the user picks something, and all
 * three go through Escribir, which redraws or reports and refills. ValorAnterior, set on entering
 * a box, is shared by validation, the test for an unchanged value and the restoring of a refused
 * text.
 */
#include "interfaz/principal/PanelPropiedades.h"

#include <cmath>

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/dialogos/DialogoBomba.h"
#include "interfaz/dialogos/DialogoEdicionTanques.h"
#include "interfaz/dialogos/DialogoModifTubos.h"
#include "interfaz/dialogos/DialogoVPG.h"
#include "interfaz/dialogos/DialogoVRC.h"
#include "interfaz/editor/FormEditarGeometria.h"
#include "interfaz/principal/FormaInterfaz1.h"
#include "interfaz/servicios/FiltroFoco.h"
#include "logica/red/ListaIDs.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

QString Q(const char* Texto) { return QString::fromUtf8(Texto); }

void Colorear(QLineEdit& Caja, Qt::GlobalColor Color) {
    QPalette paleta = Caja.palette();
    paleta.setColor(QPalette::Base, Color);
    Caja.setPalette(paleta);
}

}  // namespace

TPanelPropiedades::TPanelPropiedades(TFormaInterfaz1& Ventana, QWidget& Herramientas,
                                     const TServiciosPrincipal& Servicios)
    : QObject(&Ventana), ventana_(Ventana), gui_(TControlGUI::GetInstance()), servicios_(Servicios),
      interfaz_(Servicios.Interfaz()) {
    // The row is passed on by reference and kept in the connections and in cajas_, which works
    // because TablaPanel returns one static table and not a copy.
    for (const TTipoElementoPanel& tipo : TablaPanel()) CrearGrupo(Herramientas, tipo);
}

void TPanelPropiedades::CrearGrupo(QWidget& Herramientas, const TTipoElementoPanel& Tipo) {
    auto* grupo = new QGroupBox(Q(Tipo.titulo), &Herramientas);
    grupo->setObjectName(Tipo.grupo);
    grupo->setVisible(false);
    auto* rejilla = new QGridLayout(grupo);
    rejilla->setContentsMargins(4, 4, 4, 4);
    rejilla->setVerticalSpacing(2);
    rejilla->setColumnStretch(2, 1);
    // Column 0 holds captions, column 1 the control and column 2 the unit; fila grows as parts are
    // added, so optional parts leave no gap.
    int fila = 0;
    rejilla->addWidget(new QLabel(Q(Tipo.textoId), grupo), fila, 0);
    auto* id = new QLabel(grupo);
    id->setObjectName(Tipo.etiquetaId);
    rejilla->addWidget(id, fila++, 1, 1, 2);
    for (const TCajaPanel& c : Tipo.cajas) {
        auto* marco = new QLabel(Q(c.marco), grupo);
        marco->setWordWrap(true);
        rejilla->addWidget(marco, fila, 0);
        auto* caja = new QLineEdit(grupo);
        caja->setFixedWidth(58);
        caja->setObjectName(c.caja);
        caja->installEventFilter(this);
        // The filter receives just a QObject, so this map leads from the box back to its row and
        // column. A box that gets the filter must also be entered here, because eventFilter looks
        // it up with at().
        cajas_[caja] = {&Tipo, &c};
        rejilla->addWidget(caja, fila, 1);
        if (c.unidad) {
            auto* unidad = new QLabel(grupo);
            unidad->setObjectName(c.unidad);
            rejilla->addWidget(unidad, fila, 2);
        }
        ++fila;
    }
    // The heading is for kinds whose first combo is the start node; a tank, whose first combo is
    // the pattern, gets none.
    if (!Tipo.combos.empty() && Tipo.combos.front().campo == TCampoCombo::Inicio)
        rejilla->addWidget(new QLabel(Q("Nodos"), grupo), fila++, 0, 1, 3);
    for (const TComboPanel& c : Tipo.combos) {
        rejilla->addWidget(new QLabel(Q(c.marco), grupo), fila, 0);
        auto* combo = new QComboBox(grupo);
        combo->setObjectName(c.combo);
        rejilla->addWidget(combo, fila++, 1, 1, 2);
        // activated is emitted for a choice by the user, not when code changes the selection, so
        // filling the combo in CargarPanel does not write the element back.
        connect(combo, &QComboBox::activated, this, [this, &Tipo, &c] { CambiarCombo(Tipo, c); });
    }
    if (Tipo.estado) {
        auto* estado = new QGroupBox(Q("Estado"), grupo);
        estado->setObjectName(Tipo.estado);
        auto* botones = new QButtonGroup(estado);
        auto* fila_estado = new QHBoxLayout(estado);
        // Abierto gets id 0 and Cerrado id 1. CambiarEstado decodes these numbers and CargarPanel
        // indexes the radios in the same order, so the three places must change together.
        int item = 0;
        for (const char* texto : {"Abierto", "Cerrado"}) {
            auto* radio = new QRadioButton(Q(texto), estado);
            botones->addButton(radio, item++);
            fila_estado->addWidget(radio);
        }
        connect(botones, &QButtonGroup::idClicked, this, [this, &Tipo](int Item) { CambiarEstado(Tipo, Item); });
        rejilla->addWidget(estado, fila++, 0, 1, 3);
    }
    for (const TBotonPanel& b : Tipo.botones) {
        auto* boton = new QPushButton(Q(b.titulo), grupo);
        boton->setObjectName(b.boton);
        connect(boton, &QPushButton::clicked, this, [this, &Tipo, &b] { PulsarBoton(Tipo, b); });
        rejilla->addWidget(boton, fila++, 0, 1, 3);
    }
    Herramientas.layout()->addWidget(grupo);
    grupos_.push_back(grupo);
}

// Finds a control by its object name anywhere below the main window. The result is dereferenced at
// once, so the name must belong to an existing control of type T, and names must be unique across
// the window.
template <class T>
T& TPanelPropiedades::Control(const char* Nombre) const {
    return *ventana_.findChild<T*>(Nombre);
}

// The label is the panel's only record of which element it shows, which is why CargarPanel must
// set it before any edit can be written.
std::string TPanelPropiedades::IdMostrado(const TTipoElementoPanel& Tipo) const {
    return Control<QLabel>(Tipo.etiquetaId).text().toStdString();
}

// ---- Showing ------------------------------------------------------------------------------------

void TPanelPropiedades::MostrarPanel(TTipoPanel Tipo, const std::string& ID) {
    QWidget& herramientas = *ventana_.findChild<QWidget*>("PanelHerramientas");
    // isHidden is about the tool panel's own hidden flag; a kind without abreHerramientas is
    // filled even while the tool panel stays closed.
    if (TipoPanel(Tipo).abreHerramientas && herramientas.isHidden()) ventana_.MostrarHerramientas();
    CargarPanel(Tipo, ID);
}

void TPanelPropiedades::CargarPanel(TTipoPanel Tipo, const std::string& ID) {
    const TTipoElementoPanel& t = TipoPanel(Tipo);
    ventana_.OcultarPaneles();
    Control<QGroupBox>(t.grupo).setVisible(true);
    Control<QLabel>(t.etiquetaId).setText(QString::fromStdString(ID));
    for (const TCajaPanel& c : t.cajas) {
        if (c.unidad) Control<QLabel>(c.unidad).setText(QString::fromStdString(gui_.GetUnidadVariable(t.clave, c.variable)));
        // A column with its own reader uses it; the others are read by kind and variable name, the
        // same call LeerValores makes, so what is shown and what is written back share their
        // units.
        const double valor = c.leer ? std::invoke(c.leer, gui_, ID) : gui_.GetValorVariable(t.clave, c.variable, ID);
        Control<QLineEdit>(c.caja).setText(QString::fromStdString(FormatearReal(valor)));
    }
    std::unique_ptr<TListaGenerica> uniones;
    for (const TComboPanel& c : t.combos) {
        QComboBox& combo = Control<QComboBox>(c.combo);
        switch (c.campo) {
        case TCampoCombo::Inicio:
        case TCampoCombo::Fin:
            // The junction list is fetched at the first end combo and used again for the second;
            // kinds without end combos never ask for it.
            if (!uniones) uniones = gui_.GetListaUniones();
            TUtilidadesInterfaz::LlenarComboLista(combo, *uniones);
            TUtilidadesInterfaz::SeleccionarEnCombo(
                combo, c.campo == TCampoCombo::Inicio ? gui_.GetNodoInicial(ID) : gui_.GetNodoFinal(ID));
            break;
        case TCampoCombo::Patron: {
            TUtilidadesInterfaz::LlenarComboLista(combo, *gui_.GetListaPatrones());
            std::string nombre;
            // The model holds the pattern's ID while the combo lists names, so the ID is turned
            // into a name before selecting; CambiarCombo goes the other way.
            gui_.GetNombrePatron(Tipo == TTipoPanel::Nodo ? gui_.GetPatronNodo(ID) : gui_.GetPatronTanque(ID), nombre);
            TUtilidadesInterfaz::SeleccionarEnCombo(combo, nombre);
            break;
        }
        case TCampoCombo::TipoTanque:
            TUtilidadesInterfaz::LlenarComboLista(combo, *gui_.GetListaTiposTanque());
            TUtilidadesInterfaz::SeleccionarEnCombo(combo, gui_.GetTipoTanque(ID));
            break;
        }
    }
    if (t.estado) {
        const auto& radios = Control<QGroupBox>(t.estado).findChildren<QRadioButton*>();
        // Any state other than "ABIERTO" checks Cerrado. setChecked does not raise idClicked, so
        // showing the state writes nothing.
        radios[gui_.GetEstadoTubo(ID) == "ABIERTO" ? 0 : 1]->setChecked(true);
    }
}

// ---- Checking a box -----------------------------------------------------------------------------

bool TPanelPropiedades::eventFilter(QObject* Objeto, QEvent* Evento) {
    // Focus changes that EsFocoDelUsuario turns down neither renew ValorAnterior nor write the
    // box.
    if (Evento->type() == QEvent::FocusIn && EsFocoDelUsuario(*Evento)) TextBoxFloatValOnEnter(Objeto);
    if (Evento->type() == QEvent::FocusOut && EsFocoDelUsuario(*Evento)) {
        const auto& [tipo, caja] = cajas_.at(Objeto);
        // An exception must not leave a Qt event handler, so the write on leaving runs inside
        // Proteger.
        Proteger([&] { SalirCaja(*tipo, *caja); });
    }
    return QObject::eventFilter(Objeto, Evento);
}

void TPanelPropiedades::TextBoxFloatValOnEnter(QObject* Sender) {
    auto* caja = qobject_cast<QLineEdit*>(Sender);
    if (!caja) return;
    double valor = 0;
    // ValorAnterior changes only when the text reads as a number; otherwise the earlier value
    // stays as the one to restore.
    if (IntentarLeerReal(caja->text().toStdString(), valor)) ValorAnterior = valor;
    Colorear(*caja, Qt::white);
}

void TPanelPropiedades::Rechazar(QLineEdit& Caja, const std::string& Mensaje, const std::string& Anterior) {
    servicios_.mensajes.Mostrar(Mensaje);
    Colorear(Caja, Qt::red);
    Caja.setText(QString::fromStdString(Anterior));
}

// Accepts the text, rewriting it in standard form on white, or hands it to Rechazar and returns
// false. With "-3", tvRealPositivo refuses and tvReal accepts; zero passes in all modes.
bool TPanelPropiedades::ValidarValorPanel(QObject* Control, TTipoValidacion Tipo) {
    auto* caja = qobject_cast<QLineEdit*>(Control);
    if (!caja) return false;
    const std::string texto = caja->text().toStdString();
    const std::string anterior =
        Tipo == tvEnteroPositivo ? std::to_string(ValorEnteroAnterior) : FormatearReal(ValorAnterior);
    double valor = 0;
    std::int32_t entero = 0;
    // Just one of the two variables is filled and the other stays 0, so the finite and sign tests
    // below serve both modes without a branch.
    const bool numero = Tipo == tvEnteroPositivo ? IntentarLeerEntero(texto, entero) : IntentarLeerReal(texto, valor);
    if (!numero || !std::isfinite(valor)) {
        Rechazar(*caja, "El valor de la celda debe ser numérico.", anterior);
        return false;
    }
    if (Tipo != tvReal && (valor < 0 || entero < 0)) {
        Rechazar(*caja, "El valor de la celda debe ser positivo.", anterior);
        return false;
    }
    // SalirCaja reads the box again after this, so the number that reaches the model is the one in
    // the rewritten text.
    caja->setText(QString::fromStdString(Tipo == tvEnteroPositivo ? std::to_string(entero) : FormatearReal(valor)));
    Colorear(*caja, Qt::white);
    return true;
}

// ---- Writing back -------------------------------------------------------------------------------

void TPanelPropiedades::Proteger(const std::function<void()>& Accion) {
    // Outermost catch for the slots and the focus handler; errors thrown by a model write inside
    // Escribir are already dealt with there and do not get this far.
    try {
        Accion();
    } catch (const std::exception& e) {
        servicios_.mensajes.MostrarError(e.what());
    }
}

// Common frame of every edit: run the write, then redraw on success or report and refill on an
// exception. Escribir returning false ends it quietly, with no redraw and no refill.
void TPanelPropiedades::Escribir(const TTipoElementoPanel& Tipo, bool RedibujaTrasError,
                                 const std::function<bool()>& Escribir) {
    // Taken before the write, so the refill after an error goes to the element that was shown when
    // the edit began.
    const std::string id = IdMostrado(Tipo);
    try {
        if (!Escribir()) return;
    } catch (const std::exception& e) {
        // Kinds with an error text of their own put it before the exception's message in a plain
        // message; the others use the error box.
        if (Tipo.error)
            servicios_.mensajes.Mostrar(Tipo.error + std::string(e.what()));
        else
            servicios_.mensajes.MostrarError(e.what());
        // Filling again from the model replaces the refused entry with the stored value.
        CargarPanel(Tipo.tipo, id);
        // Both the kind and the edited control must allow the redraw; either one set to false
        // suppresses it.
        if (Tipo.redibujaTrasError && RedibujaTrasError) ventana_.Redibujar();
        return;
    }
    ventana_.Redibujar();
}

// Runs when a box loses the focus: validate, skip an unchanged value where the kind asks for that,
// check a position against the length, then write.
void TPanelPropiedades::SalirCaja(const TTipoElementoPanel& Tipo, const TCajaPanel& Caja) {
    QLineEdit& caja = Control<QLineEdit>(Caja.caja);
    if (!ValidarValorPanel(&caja, Caja.positivo ? tvRealPositivo : tvReal)) return;
    const double valor = LeerReal(caja.text().toStdString());
    // Compares with the number read on entering. Kinds without pruebaIgual write and redraw each
    // time a box is left, even if nothing was typed.
    if (Tipo.pruebaIgual && valor == ValorAnterior) return;
    Escribir(Tipo, Caja.redibujaTrasError, [&] {
        // longitud names the box holding the length that bounds this one. With a length of 100,
        // both 0 and 120 are refused and 80 goes on. The refusals return false, so Escribir leaves
        // the red box and the restored text as they are.
        if (Caja.longitud) {
            const std::string anterior = FormatearReal(ValorAnterior);
            if (valor == 0) {
                Rechazar(caja, "El valor de la celda debe ser mayor a 0.", anterior);
                return false;
            }
            if (LeerReal(Control<QLineEdit>(Caja.longitud).text().toStdString()) < valor) {
                Rechazar(caja, "El valor de la celda debe ser menor a la longitud.", anterior);
                return false;
            }
        }
        const std::string id = IdMostrado(Tipo);
        if (Caja.fijar) {
            std::invoke(Caja.fijar, gui_, id, valor);
        } else {
            // The update call takes the whole element, so all its values are read and one is
            // replaced. Changing a pipe's diameter from 100 to 150 sends 150 together with the
            // length, roughness and the rest as the model gave them.
            TValoresElemento v = LeerValores(gui_, Tipo, id);
            v.numeros[Caja.variable] = valor;
            Tipo.actualizar(gui_, v);
        }
        return true;
    });
}

void TPanelPropiedades::CambiarCombo(const TTipoElementoPanel& Tipo, const TComboPanel& Combo) {
    Proteger([&] {
        const std::string texto = Control<QComboBox>(Combo.combo).currentText().toStdString();
        const bool enlace = Combo.campo == TCampoCombo::Inicio || Combo.campo == TCampoCombo::Fin;
        // For an end node the kind decides whether a failed write redraws; pattern and tank type
        // leave that to redibujaTrasError alone.
        Escribir(Tipo, enlace ? Tipo.enlaceRedibujaTrasError : true, [&] {
            TValoresElemento v = LeerValores(gui_, Tipo, IdMostrado(Tipo));
            switch (Combo.campo) {
            case TCampoCombo::Inicio: v.inicio = texto; break;
            case TCampoCombo::Fin: v.fin = texto; break;
            case TCampoCombo::Patron: v.patron = gui_.GetIDPatron(texto); break;
            case TCampoCombo::TipoTanque: v.tipoTanque = texto; break;
            }
            Tipo.actualizar(gui_, v);
            // False here does not mean that nothing was written: the update has already run, and
            // the value only keeps Escribir from redrawing.
            return Combo.redibuja;
        });
    });
}

void TPanelPropiedades::CambiarEstado(const TTipoElementoPanel& Tipo, int Item) {
    Proteger([&] {
        Escribir(Tipo, Tipo.enlaceRedibujaTrasError, [&] {
            TValoresElemento v = LeerValores(gui_, Tipo, IdMostrado(Tipo));
            // Turns the button id into the model's word: 0 gives "ABIERTO" and 1 gives "CERRADO".
            v.estado = Item == 0 ? "ABIERTO" : Item == 1 ? "CERRADO" : "";
            Tipo.actualizar(gui_, v);
            return true;
        });
    });
}

// ---- Buttons ------------------------------------------------------------------------------------

int TPanelPropiedades::MostrarDialogo(QDialog& Dialogo) {
    const int resultado = servicios_.ventanas.MostrarModal(Dialogo);
    // deleteLater puts off the destruction until control is back in the event loop, so events
    // still pending for the dialog do not meet a deleted object.
    Dialogo.deleteLater();
    return resultado;
}

void TPanelPropiedades::PulsarBoton(const TTipoElementoPanel& Tipo, const TBotonPanel& Boton) {
    Proteger([&] {
        // The ID is copied first because the actions below can reload panels and so change the
        // label it comes from.
        const std::string id = IdMostrado(Tipo);
        const bool tanque = Boton.accion == TAccionBoton::NivelesTanque || Boton.accion == TAccionBoton::GeometriaTanque;
        // The levels and geometry buttons of a tank are the two actions that are not recorded.
        if (!tanque) ventana_.RegistrarAccion(Boton.boton);
        auto& mensajes = servicios_.mensajes;
        switch (Boton.accion) {
        case TAccionBoton::Trazador:
            ventana_.CalcularTrazador(Tipo.clave, id);
            // Brings the panel back with fresh values for the same element once the run ends.
            CargarPanel(Tipo.tipo, id);
            break;
        case TAccionBoton::TrazadorInverso: ventana_.CalcularTrazadorInverso(id); break;
        case TAccionBoton::Ruta: ventana_.MostrarCaminoMaximoCaudal(id); break;
        case TAccionBoton::DialogoTubos:
            MostrarDialogo(*new TDialogoModifTubos(mensajes, &ventana_, id));
            // The map is redrawn however the dialog was closed, as its result is not looked at;
            // the pump and tank dialogs below return without a redraw.
            ventana_.Redibujar();
            break;
        case TAccionBoton::DialogoVRC:
            MostrarDialogo(*new TDialogoVRC(mensajes, &ventana_, id));
            ventana_.Redibujar();
            break;
        case TAccionBoton::DialogoVPG:
            MostrarDialogo(*new TDialogoVPG(mensajes, &ventana_, id));
            ventana_.Redibujar();
            break;
        case TAccionBoton::DialogoBomba: MostrarDialogo(*new TDialogoBomba(mensajes, &ventana_, id)); break;
        case TAccionBoton::NivelesTanque: MostrarDialogo(*new TDialogoEdicionTanques(mensajes, &ventana_, id)); break;
        case TAccionBoton::GeometriaTanque:
            // One geometry form for the window's life, owned by it.
            if (!geometria_) geometria_ = new TFormEditarGeometria(interfaz_, &ventana_);
            // The form is reused between tanks, so it must be given the ID before each showing.
            geometria_->SetIdTanque(id);
            servicios_.ventanas.MostrarModal(*geometria_);
            break;
        }
    });
}
