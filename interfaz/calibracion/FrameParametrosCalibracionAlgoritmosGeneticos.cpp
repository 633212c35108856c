/*
 * Lets the user choose the element type and variable to calibrate, and drives the run of the
 * genetic algorithm. A choice flows from the type to the variables listed, then to the variable
 * set in the GUI controller, and last to the parameter frame, which is initialised again after
 * each change. Correr takes the settings from that frame, hands them to the controller one at a
 * time and starts the calibration at the end.
 */
#include "interfaz/calibracion/FrameParametrosCalibracionAlgoritmosGeneticos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/calibracion/FrameAlgoritmoGenetico.h"
#include "interfaz/calibracion/MetodosEntregadosAG.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/diseno/MetodoGeneracionInicial.h"
#include "logica/diseno/MetodoMutacion.h"
#include "logica/diseno/MetodoReproduccion.h"
#include "logica/diseno/MetodoSeleccion.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Keeps the strategy for the calibration, which refers to it without owning it.
template <class T>
T& Entregar(std::unique_ptr<T> metodo, const char* queFalta) {
    // A null strategy throws before anything is stored, and the setter whose argument this call
    // computes is then not reached.
    if (!metodo) throw NalvoError(queFalta);
    // The reference stays valid after later additions: when the keeper's vector grows it moves its
    // pointers, not the strategies they point to.
    return TMetodosEntregadosAG::GetInstance().Guardar(std::move(metodo));
}

}  // namespace

TFrameParametrosCalibracionAlgoritmosGeneticos::TFrameParametrosCalibracionAlgoritmosGeneticos(
    TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      FrameAlgoritmoGenetico(new TFrameAlgoritmoGenetico(servicios, this)),
      servicios_(servicios),
      ComboBoxTipoElemento(Combo("ComboBoxTipoElemento", this)),
      ComboBoxVariable(Combo("ComboBoxVariable", this)),
      LabelUnidades(new QLabel("()", this)) {
    setObjectName("FrameParametrosCalibracionAlgoritmosGeneticos");
    LabelUnidades->setObjectName("LabelUnidades");
    auto* variable = new QHBoxLayout;
    variable->addWidget(ComboBoxVariable);
    variable->addWidget(LabelUnidades);
    auto* eleccion = new QFormLayout;
    eleccion->addRow("Tipo de elemento a calibrar", ComboBoxTipoElemento);
    eleccion->addRow("Variable a calibrar", variable);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(eleccion);
    disposicion->addWidget(FrameAlgoritmoGenetico);
    // The activated signal comes from user choices alone, so filling the combos or selecting in
    // them from code does not run these slots.
    connect(ComboBoxTipoElemento, &QComboBox::activated, this,
            &TFrameParametrosCalibracionAlgoritmosGeneticos::ComboBoxTipoElementoChange);
    connect(ComboBoxVariable, &QComboBox::activated, this,
            &TFrameParametrosCalibracionAlgoritmosGeneticos::ComboBoxVariableChange);
}

void TFrameParametrosCalibracionAlgoritmosGeneticos::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    TUtilidadesInterfaz::LlenarComboStrings(*ComboBoxTipoElemento, gui.GetTiposElementoSeries());
    TUtilidadesInterfaz::SeleccionarEnCombo(*ComboBoxTipoElemento, gui.GetTipoElementoCalibracionAG());
    // Needs the type selected just above, because the variables are looked up by the type combo's
    // current text.
    LlenarVariables();
    // Comes after LlenarVariables so that the parameter frame is initialised with the chosen
    // variable already set in the controller.
    FrameAlgoritmoGenetico->Inicializar();
}

void TFrameParametrosCalibracionAlgoritmosGeneticos::LlenarVariables() {
    TControlGUI& gui = TControlGUI::GetInstance();
    TUtilidadesInterfaz::LlenarComboStrings(*ComboBoxVariable,
                                            gui.GetVariablesCalibrables(ComboBoxTipoElemento->currentText().toStdString()));
    TUtilidadesInterfaz::SeleccionarEnCombo(*ComboBoxVariable, gui.GetVariableCalibracionAG());
    AplicarVariable();
}

void TFrameParametrosCalibracionAlgoritmosGeneticos::AplicarVariable() {
    TControlGUI& gui = TControlGUI::GetInstance();
    const std::string tipo = ComboBoxTipoElemento->currentText().toStdString();
    const std::string variable = ComboBoxVariable->currentText().toStdString();
    const std::vector<std::string> calibrables = gui.GetVariablesCalibrables(tipo);
    // A text that is not calibrable for this type, such as the empty text of a combo without
    // items, leaves the controller's variable as it was. The unit label is rewritten either way.
    if (std::find(calibrables.begin(), calibrables.end(), variable) != calibrables.end())
        gui.SetVariableCalibracionAG(variable);
    LabelUnidades->setText(QString::fromStdString("(" + gui.GetUnidadVariable(tipo, variable) + ")"));
}

void TFrameParametrosCalibracionAlgoritmosGeneticos::ComboBoxTipoElementoChange() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        LlenarVariables();
        FrameAlgoritmoGenetico->Inicializar();
    });
}

void TFrameParametrosCalibracionAlgoritmosGeneticos::ComboBoxVariableChange() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        AplicarVariable();
        FrameAlgoritmoGenetico->Inicializar();
    });
}

void TFrameParametrosCalibracionAlgoritmosGeneticos::Correr() {
    TControlGUI& gui = TControlGUI::GetInstance();
    // Runs before any setting is handed over, so an exception here leaves the controller's
    // settings untouched.
    FrameAlgoritmoGenetico->BtnCorrerAlgoritmoGeneticoClick();
    AplicarVariable();
    gui.SetNumeroGeneracionesAG(FrameAlgoritmoGenetico->GetNumGeneraciones());
    gui.SetTamanoPoblacionAG(FrameAlgoritmoGenetico->GetPoblacion());
    gui.SetMetodoGeneracionInicialAG(
        Entregar(FrameAlgoritmoGenetico->GetMetodoGeneracionInicial(), "No hay un método de generación inicial"));
    gui.SetMetodoMutacionAG(Entregar(FrameAlgoritmoGenetico->GetMetodoMutacion(), "No hay un método de mutación"));
    // The reproduction method is built over the mutation method the calibration holds at that
    // moment, so the mutation setter has to come first. In the opposite order it would be built
    // over whichever mutation method was held before.
    gui.SetMetodoReproduccionAG(
        Entregar(FrameAlgoritmoGenetico->GetMetodoReproduccion(), "No hay un método de reproducción"));
    // The selection method is built with the population and fitness series the calibration holds
    // at that moment, so it is requested after the population size and the other strategies are
    // set.
    gui.SetMetodoSeleccionAG(Entregar(FrameAlgoritmoGenetico->GetMetodoSeleccion(), "No hay un método de selección"));
    gui.SetNumeroResultadosAG(FrameAlgoritmoGenetico->GetNumResultados());
    // Must stay last: the calibration works with the settings handed over above.
    gui.CalibrarAG(FrameAlgoritmoGenetico->GetProgreso());
}
