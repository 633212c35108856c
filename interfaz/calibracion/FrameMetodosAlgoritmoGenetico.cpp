/*
 * Provides the panels where the user picks the initial generation, mutation, reproduction and
 * selection methods of a genetic algorithm and enters their parameters. TFrameMetodoAG supplies
 * the combo box, the panel and the swapping of the subframe that holds a method's own fields.
 * Inicializar fills the combo from the controller and, where a method has fields, shows its
 * subframe; CrearMetodo later turns the form into a new method object owned by the caller. It
 * throws NalvoError for an unknown name, and the variants that read a subframe return null when
 * that is not of the expected class.
 */
#include "interfaz/calibracion/FrameMetodosAlgoritmoGenetico.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "interfaz/ControlGUI.h"
#include "interfaz/calibracion/LecturaCampos.h"
#include "interfaz/calibracion/MetodosEntregadosAG.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/diseno/CalculoAdaptabilidadCalibracion.h"
#include "logica/diseno/MetodoGeneracionInicial.h"
#include "logica/diseno/MetodoMutacion.h"
#include "logica/diseno/MetodoReproduccion.h"
#include "logica/diseno/MetodoSeleccion.h"
#include "logica/utilidades/UnidadConverter.h"

TFrameMetodoAG::TFrameMetodoAG(TServiciosInterfaz& servicios, const char* titulo, const char* nombreCombo,
                               const char* nombrePanel, QWidget* padre)
    : QGroupBox(titulo, padre), servicios_(servicios), Combo(new QComboBox(this)), Panel(new QWidget(this)) {
    Combo->setObjectName(nombreCombo);
    Panel->setObjectName(nombrePanel);
    // The layout installs itself on Panel, which owns it; CambiarSubframe finds it again through
    // Panel->layout().
    new QVBoxLayout(Panel);
    Panel->layout()->setContentsMargins(0, 0, 0, 0);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(Combo);
    disposicion->addWidget(Panel);
    disposicion->addStretch();
}

std::string TFrameMetodoAG::GetNombre() const { return Combo->currentText().toStdString(); }

// Deletes the subframe shown so far and takes the new one; null just empties the panel. The
// subframe already shown must not be passed, since it would be deleted and then added. Pointers to
// the old fields are invalid after the call.
void TFrameMetodoAG::CambiarSubframe(QWidget* subframe) {
    delete subframe_;
    subframe_ = subframe;
    if (subframe_) Panel->layout()->addWidget(subframe_);
}

// Runs crear and replaces a std::exception with a NalvoError carrying mensaje, so the error names
// the part of the form that failed instead of the inner cause. The outer EjecutarSeguro receives
// that error, and callers get no result telling them whether crear succeeded.
void TFrameMetodoAG::MostrarSeguro(const std::string& mensaje, const std::function<void()>& crear) {
    EjecutarSeguro(servicios_.mensajes, [&] {
        try {
            crear();
        } catch (const std::exception&) {
            throw NalvoError(mensaje);
        }
    });
}

TFrameMetodoGeneracionInicialActual::TFrameMetodoGeneracionInicialActual(QWidget* padre)
    : QFrame(padre), LabelTipoActual(Etiqueta("LabelTipoActual", this)),
      LabelVariableActual(Etiqueta("LabelVariableActual", this)) {
    setObjectName("FrameMetodoGeneracionInicialActual");
    auto* disposicion = new QFormLayout(this);
    disposicion->addRow("Tipo de elemento:", LabelTipoActual);
    disposicion->addRow("Variable:", LabelVariableActual);
}

TFrameMetodoGeneracionInicialAleatoria::TFrameMetodoGeneracionInicialAleatoria(QWidget* padre)
    : QFrame(padre), EditValorMinimo(Edit("EditValorMinimo", this)), EditValorMaximo(Edit("EditValorMaximo", this)),
      ComboBoxUnidades(new QComboBox(this)) {
    setObjectName("FrameMetodoGeneracionInicialAleatoria");
    ComboBoxUnidades->setObjectName("ComboBoxUnidades");
    auto* disposicion = new QFormLayout(this);
    disposicion->addRow("Valor mínimo", EditValorMinimo);
    disposicion->addRow("Valor máximo", EditValorMaximo);
    disposicion->addRow("", ComboBoxUnidades);
}

TFrameMetodoGeneracionInicial::TFrameMetodoGeneracionInicial(TServiciosInterfaz& servicios, QWidget* padre)
    : TFrameMetodoAG(servicios, "Generación inicial", "ComboBoxMetodoGeneracionInicial",
                     "PanelMetodoGeneracionEspecifico", padre) {
    setObjectName("FrameMetodoGeneracionInicial");
    connect(Combo, &QComboBox::activated, this, &TFrameMetodoGeneracionInicial::ComboBoxMetodoGeneracionInicialChange);
}

void TFrameMetodoGeneracionInicial::Inicializar() {
    TUtilidadesInterfaz::LlenarComboStrings(*Combo, TControlGUI::GetInstance().GetMetodosGeneracionInicialAG());
    TUtilidadesInterfaz::SeleccionarEnCombo(*Combo, TMetodoGeneracionInicialActual::kNombre);
    // Selecting from code does not emit activated, so the subframe has to be shown explicitly.
    MostrarSubframe();
}

void TFrameMetodoGeneracionInicial::ComboBoxMetodoGeneracionInicialChange() { MostrarSubframe(); }

void TFrameMetodoGeneracionInicial::MostrarSubframe() {
    MostrarSeguro("No se pueden mostrar los datos del método de generación inicial", [this] {
        // Emptied before the controller is asked for anything, so a failure does not leave fields
        // of the previous method under the new name.
        CambiarSubframe(nullptr);
        TControlGUI& gui = TControlGUI::GetInstance();
        const std::string variable = gui.GetVariableCalibracionAG();
        const std::string tipo = gui.GetTipoElementoCalibracionAG();
        if (GetNombre() == TMetodoGeneracionInicialAleatorio::kNombre) {
            auto* subframe = new TFrameMetodoGeneracionInicialAleatoria(Panel);
            gui.LlenarComboBox(*subframe->ComboBoxUnidades, gui.GetUnidadesVariable(tipo, variable));
            // Starting texts only; they are taken in whichever unit is selected when CrearMetodo
            // runs, and changing the unit does not convert them.
            subframe->EditValorMinimo->setText("50");
            subframe->EditValorMaximo->setText("1800");
            CambiarSubframe(subframe);
        } else {
            auto* subframe = new TFrameMetodoGeneracionInicialActual(Panel);
            subframe->LabelTipoActual->setText(QString::fromStdString(tipo));
            subframe->LabelVariableActual->setText(QString::fromStdString(variable));
            CambiarSubframe(subframe);
        }
    });
}

std::unique_ptr<TMetodoGeneracionInicial> TFrameMetodoGeneracionInicial::CrearMetodo() const {
    const std::string nombre = GetNombre();
    if (nombre == TMetodoGeneracionInicialAleatorio::kNombre) {
        const auto* subframe = dynamic_cast<TFrameMetodoGeneracionInicialAleatoria*>(GetSubframe());
        // Null here means the combo and the subframe disagree, for instance after MostrarSubframe
        // failed and left the panel empty.
        if (subframe == nullptr) return nullptr;
        const std::string unidad = subframe->ComboBoxUnidades->currentText().toStdString();
        const double minimo = LeerRealCampo(*subframe->EditValorMinimo, "El valor mínimodebe ser numérico");
        const double maximo = LeerRealCampo(*subframe->EditValorMaximo, "El valor máximo debe ser numérico");
        const TUnidadConverter& conversor = TUnidadConverter::GetInstance();
        // Both limits are converted from the same chosen unit to the internal one, so the method
        // does not receive display units.
        return std::make_unique<TMetodoGeneracionInicialAleatorio>(conversor.ConvertirAInterna(unidad, minimo),
                                                                   conversor.ConvertirAInterna(unidad, maximo));
    }
    if (nombre == TMetodoGeneracionInicialActual::kNombre) {
        const auto* subframe = dynamic_cast<TFrameMetodoGeneracionInicialActual*>(GetSubframe());
        if (subframe == nullptr) return nullptr;
        // The kind and variable come from the labels, so they are the ones the controller had when
        // the subframe was shown, not at this call.
        return std::make_unique<TMetodoGeneracionInicialActual>(subframe->LabelTipoActual->text().toStdString(),
                                                                subframe->LabelVariableActual->text().toStdString());
    }
    throw NalvoError("No existe el método de generación inicial: " + nombre);
}

TFrameMetodoMutacionAleatoria::TFrameMetodoMutacionAleatoria(QWidget* padre)
    : QFrame(padre), EditAmplitud(Edit("EditAmplitud", this)) {
    setObjectName("FrameMetodoMutacionAleatoria");
    auto* disposicion = new QFormLayout(this);
    disposicion->addRow("Amplitud", EditAmplitud);
}

TFramMetodoMutacion::TFramMetodoMutacion(TServiciosInterfaz& servicios, QWidget* padre)
    : TFrameMetodoAG(servicios, "Mutación", "ComboBoxMutacion", "PanelMetodoMutacionEspecifico", padre),
      EditProbabilidadMutacion(Edit("EditProbabilidadMutacion", this)) {
    setObjectName("FrameMetodoMutacion");
    auto* fila = new QFormLayout;
    fila->addRow("Probabilidad de mutación", EditProbabilidadMutacion);
    // The base constructor added the combo at index 0, the panel at 1 and a stretch at 2;
    // inserting at 1 puts the probability between combo and panel. The cast holds because that
    // constructor installs a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, fila);
    connect(Combo, &QComboBox::activated, this, &TFramMetodoMutacion::ComboBoxMutacionChange);
}

void TFramMetodoMutacion::Inicializar() {
    TUtilidadesInterfaz::LlenarComboStrings(*Combo, TControlGUI::GetInstance().GetMetodosMutacionAG());
    Mostrar();
}

void TFramMetodoMutacion::ComboBoxMutacionChange() { Mostrar(); }

// Works in two guarded steps. First the controller's probability is written to the field,
// replacing what was typed, and read back to check that it lies in 0 to 1; then the subframe is
// rebuilt. A stored 1.2 would raise the upper-limit message and leave the previous subframe in
// place.
void TFramMetodoMutacion::Mostrar() {
    bool probabilidadValida = false;
    EjecutarSeguro(servicios_.mensajes, [&] {
        const TMetodoMutacion& actual = TControlGUI::GetInstance().GetMetodoMutacionAG();
        MostrarReal(*EditProbabilidadMutacion, actual.GetProbabilidad());
        LeerRealEntre(*EditProbabilidadMutacion, 0, 1, "La probabilidad de mutación debe ser un valor numérico",
                      "La probabilidad de mutación debe ser mayor o igual a 0",
                      "La probabilidad de mutación debe ser menor o igual a 1");
        probabilidadValida = true;
    });
    // A failure above does not propagate out of EjecutarSeguro, so the flag, set on the last line
    // of the lambda, is the sign that the check passed.
    if (!probabilidadValida) return;
    MostrarSeguro("No se pueden mostrar los datos del método de mutación", [this] {
        CambiarSubframe(nullptr);
        if (GetNombre() != "Mutación aleatoria") return;
        auto* subframe = new TFrameMetodoMutacionAleatoria(Panel);
        const auto* actual = dynamic_cast<const TMetodoMutacionAleatoria*>(&TControlGUI::GetInstance().GetMetodoMutacionAG());
        // The pointer cast gives null when the controller's current method is of another class;
        // the amplitude then starts at 1.
        MostrarReal(*subframe->EditAmplitud, actual ? actual->GetAmplitud() : 1);
        CambiarSubframe(subframe);
    });
}

std::unique_ptr<TMetodoMutacion> TFramMetodoMutacion::CrearMetodo() const {
    const std::string nombre = GetNombre();
    if (nombre != "Mutación aleatoria") throw NalvoError("No existe el método de mutación: " + nombre);
    // The probability is checked before the subframe, so a bad value raises its error even when
    // the subframe is absent.
    const double probabilidad =
        LeerRealEntre(*EditProbabilidadMutacion, 0, 1, "La probabilidad debe ser numérica, entre 0 y 1",
                      "La probabilidad debe ser mayor o igual a 0", "La probabilidad debe ser menor o igual a 1");
    const auto* subframe = dynamic_cast<TFrameMetodoMutacionAleatoria*>(GetSubframe());
    if (subframe == nullptr) return nullptr;
    const double amplitud = LeerRealCampo(*subframe->EditAmplitud, "La amplitud debe ser un valor numérico");
    // Amplitude goes first and probability second; both are doubles, so a swap would compile.
    auto metodo = std::make_unique<TMetodoMutacionAleatoria>(amplitud, probabilidad);
    // The form has no field for this minimum, so each method built here gets the same value.
    metodo->SetValorMinimo(0.000001);
    return metodo;
}

TFrameMetodoReproduccionNPuntos::TFrameMetodoReproduccionNPuntos(QWidget* padre)
    : QFrame(padre), EditPorcentaje(Edit("EditPorcentaje", this)) {
    setObjectName("FrameMetodoReproduccionNPuntos");
    auto* disposicion = new QFormLayout(this);
    disposicion->addRow("Porcentaje de genes del padre (%)", EditPorcentaje);
}

TFrameMetodoReproduccion::TFrameMetodoReproduccion(TServiciosInterfaz& servicios, QWidget* padre)
    : TFrameMetodoAG(servicios, "Reproducción", "ComboBoxMetodoReproduccion", "PanelMetodoReproduccionEspecifico",
                     padre) {
    setObjectName("FrameMetodoReproduccion");
    connect(Combo, &QComboBox::activated, this, &TFrameMetodoReproduccion::ComboBoxMetodoReproduccionChange);
}

void TFrameMetodoReproduccion::Inicializar() {
    std::vector<std::string> nombres = TControlGUI::GetInstance().GetMetodosReproduccionAG();
    // Sorts a local copy, so the controller's own order stays; the comparison is by character
    // code, not by Spanish alphabetical rules.
    std::sort(nombres.begin(), nombres.end());
    TUtilidadesInterfaz::LlenarComboStrings(*Combo, nombres);
    TUtilidadesInterfaz::SeleccionarEnCombo(*Combo, TControlGUI::GetInstance().GetMetodoReproduccionAG().GetNombre());
    MostrarSubframe();
}

void TFrameMetodoReproduccion::ComboBoxMetodoReproduccionChange() { MostrarSubframe(); }

void TFrameMetodoReproduccion::MostrarSubframe() {
    MostrarSeguro("No se pueden mostrar los datos del método de reproducción", [this] {
        CambiarSubframe(nullptr);
        if (GetNombre() != TMetodoReproduccionNPuntos::kNombre) return;
        auto* subframe = new TFrameMetodoReproduccionNPuntos(Panel);
        const auto* actual =
            dynamic_cast<const TMetodoReproduccionNPuntos*>(&TControlGUI::GetInstance().GetMetodoReproduccionAG());
        MostrarReal(*subframe->EditPorcentaje, actual ? actual->GetPorcentaje() : 0.5);
        CambiarSubframe(subframe);
    });
}

std::unique_ptr<TMetodoReproduccion> TFrameMetodoReproduccion::CrearMetodo() const {
    const std::string nombre = GetNombre();
    // The mutation comes from the controller and not from the mutation frame, so a newly created
    // mutation must be set there before this call to be used.
    TMetodoMutacion& mutacion = TControlGUI::GetInstance().GetMetodoMutacionAG();
    if (nombre == TMetodoReproduccionNPuntos::kNombre) {
        const auto* subframe = dynamic_cast<TFrameMetodoReproduccionNPuntos*>(GetSubframe());
        if (subframe == nullptr) return nullptr;
        const double porcentaje = LeerRealEntre(*subframe->EditPorcentaje, 0, 100, "El porcentaje debe ser un valor numérico",
                                                "El porcentaje debe ser mayor o igual a 0",
                                                "El porcentaje debe ser menor o igual a 100");
        return std::make_unique<TMetodoReproduccionNPuntos>(mutacion, porcentaje);
    }
    // Needs no subframe, so this branch never returns null.
    if (nombre == TMetodoReproduccionUniforme::kNombre) return std::make_unique<TMetodoReproduccionUniforme>(mutacion);
    throw NalvoError("No existe el método de reproducción" + nombre);
}

// No handler is connected to the combo and no subframe is created, so the panel stays empty for
// this step.
TFrameMetodoSeleccion::TFrameMetodoSeleccion(TServiciosInterfaz& servicios, QWidget* padre)
    : TFrameMetodoAG(servicios, "Selección", "ComboBoxMetodoSeleccion", "PanelMetodoSeleccionEspecifico", padre) {
    setObjectName("FrameMetodoSeleccion");
}

void TFrameMetodoSeleccion::Inicializar() {
    TUtilidadesInterfaz::LlenarComboStrings(*Combo, TControlGUI::GetInstance().GetMetodosSeleccionAG());
}

// Unlike the other CrearMetodo variants it has no null result: it returns a method or throws.
// Kind, variable, adaptability list and population size are read from the controller now, so they
// must be set before the call.
std::unique_ptr<TMetodoSeleccion> TFrameMetodoSeleccion::CrearMetodo() const {
    const std::string nombre = GetNombre();
    if (nombre != TMetodoSeleccionRangoMinimosCuadrados::kNombre)
        throw NalvoError("El método de selección " + nombre + " no está definido");
    TControlGUI& gui = TControlGUI::GetInstance();
    // Guardar takes ownership of the calculation and returns a reference to it, so the object does
    // not end with this function, as a local one would, while the returned method is in use.
    auto& calculo = TMetodosEntregadosAG::GetInstance().Guardar(std::make_unique<TCalculoAdaptabilidadCalibracion>(
        gui.GetTipoElementoCalibracionAG(), gui.GetListaCalculosAdaptabilidad(), gui.GetVariableCalibracionAG()));
    return std::make_unique<TMetodoSeleccionRangoMinimosCuadrados>(gui.GetTamanoPoblacionAG(), calculo);
}
