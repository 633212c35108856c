/*
 * Sets up the application's controller and clears what belonged to a network once another takes
 * its place. The constructor binds references to the shared controllers and builds the genetic
 * calibration, which it owns. NuevaRed and CrearRedDesdeDXF replace the network first and then
 * call OlvidarRedYEscenarios, which drops the scenarios and, through OlvidarRedAnterior, the
 * result flags, series and studies.
 */
#include "logica/control/Controladora.h"

#include <filesystem>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/Resiliencia.h"
#include "logica/control/ControlDinamico.h"
#include "logica/control/ControlEstado.h"
#include "logica/control/ControlMaterial.h"
#include "logica/diseno/AG_Fugas.h"
#include "logica/diseno/CalibracionAlgoritmoGenetico.h"
#include "logica/diseno/ControlCalibraLD.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/diseno/Control_AG_Fugas.h"
#include "logica/diseno/ControlDisenoGenetico.h"
#include "logica/diseno/HarmonySearch.h"
#include "logica/grupos/Calibra.h"
#include "logica/grupos/ControlSeries.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "persistencia/DAONalvo.h"

namespace {

// Called from the member initialisers, so that the network controller is initialised before the
// controllers declared after it are fetched.
TControlRed& ControlRedInicializado() {
    TControlRed& control = TControlRed::GetInstance();
    control.Inicializar();
    return control;
}

TCalibra& CalibraConEscenarioBase() {
    TCalibra& calibra = TCalibra::GetInstance();
    calibra.AddEscenarioDescripcion("Escenario_Base", "Este es el escenario Base (Predefinido)");
    return calibra;
}

// The genetic calibration with its settings and strategies of creation.
std::unique_ptr<TCalibracionAlgoritmoGenetico> CalibracionAGInicial() {
    return std::make_unique<TCalibracionAlgoritmoGenetico>(6, 12, 8, "DIAMETRO");
}

}  // namespace

TControladora& TControladora::GetInstance() {
    static TControladora instancia;
    return instancia;
}

// Members are initialised in the order the class declares them, whatever the order written here,
// so the two lists have to be kept alike.
TControladora::TControladora()
    : carpetaPrograma_(std::filesystem::current_path().string()),
      controlRed_(ControlRedInicializado()),
      almacen_(TDAONalvo::GetInstance()),
      calibraLD_(TControlCalibraLD::GetInstance()),
      estado_(TControlEstado::GetInstance()),
      calibra_(CalibraConEscenarioBase()),
      diseno_(TControlDiseno::GetInstance()),
      disenoGenetico_(TControlDisenoGenetico::GetInstance()),
      calculadoras_(TControlCalculoHidraulico::GetInstance()),
      dinamico_(TControlDinamico::GetInstance()),
      variables_(TControlVariable::GetInstance()),
      agFugas_(TAG_Fugas::GetInstance()),
      controlAGFugas_(TControl_AG_Fugas::GetInstance()),
      calibracionAG_(CalibracionAGInicial()),
      resiliencia_(TResiliencia::GetInstance()),
      harmony_(THarmonySearch::GetInstance()) {
    // GetRugosidadMaterial reads variables_, so this has to wait until that reference is bound.
    resiliencia_.SetRugosidadRehabilitacion(GetRugosidadMaterial("PVC"));
}

TControladora::~TControladora() = default;

void TControladora::NuevaRed() {
    controlRed_.NuevaRed();
    OlvidarRedYEscenarios();
}

void TControladora::CrearRedDesdeDXF(const std::string& ArchivoCotas) {
    // The import and the node count run inside the callback, so a failure in either, including a
    // drawing that yields no nodes, is raised before OlvidarRedYEscenarios and the old scenarios
    // and results remain.
    controlRed_.CargarRed([&] {
        ImportarEntidadesDXF(ArchivoCotas);
        if (controlRed_.GetNumNodos() == 0) throw NalvoError("El archivo DXF no tiene líneas que importar");
    });
    OlvidarRedYEscenarios();
}

// The assignment destroys the previous calibration object, so no pointer or reference to it may be
// kept across this call.
void TControladora::ReiniciarCalibracionAG() { calibracionAG_ = CalibracionAGInicial(); }

void TControladora::OlvidarRedYEscenarios() {
    calibra_.DeleteEscenarios();
    OlvidarRedAnterior();
}

void TControladora::OlvidarRedAnterior() {
    estado_.Reiniciar();
    controlRed_.GetControlSeries().Vaciar();
    // The list names series, and those were emptied just above, so it is cleared with them.
    calibracionAG_->SetListaCalculosAdaptabilidad({});
    calibraLD_.Vaciar();
    // The study forgets the network left behind and starts from its default roughness.
    resiliencia_.SetRed(nullptr);
    resiliencia_.SetRugosidadRehabilitacion(GetRugosidadMaterial("PVC"));
}

bool TControladora::GetHidraulicaCalculada() const { return estado_.GetHidraulicaCalculada(); }

bool TControladora::GetPeriodoExtendido() const { return estado_.GetPeriodoExtendido(); }

void TControladora::SetCalculator(const std::string& Nombre) { calculadoras_.SetCalculator(Nombre); }

void TControladora::GetNombreCalculadora(std::string& Nombre) const { calculadoras_.GetNombreCalculadora(Nombre); }

// Both receivers get the same name so that runs and designs share one equation. If the first call
// throws, the design controller keeps its previous one.
void TControladora::SetEcuacionFriccion(const std::string& Nombre) {
    calculadoras_.SetEcuacion(Nombre);
    diseno_.SetEcuacionFriccion(Nombre);
}

double TControladora::GetRugosidadMaterial(const std::string& Nombre) const {
    // The table holds millimetres, so the division gives metres before the conversion to the
    // display unit: PVC goes from 0.0015 mm to 0.0000015 m. An unknown name raises the error of
    // TControlMaterial.
    return variables_.ConvertirDesdeSI("TUBO", "RUGOSIDAD", TControlMaterial::GetInstance().GetRugosidad(Nombre) / 1000);
}
