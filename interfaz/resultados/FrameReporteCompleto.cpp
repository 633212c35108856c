/*
 * Three dependent combos make up the choice: a new kind refills the variables and then the units,
 * a new variable refills only the units, and a new unit is handed to TControlGUI. The combos stay
 * empty until Inicializar fills them. Their current texts are the whole state of the choice, read
 * again through Tipo and Variable each time, so the frame has no copy to keep in step. The slots
 * run their work through Atender, which turns an exception into an error message.
 */
#include "interfaz/resultados/FrameReporteCompleto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "interfaz/ControlGUI.h"
#include "interfaz/servicios/GuardiaEventos.h"

namespace {

QComboBox* Lista(const char* nombre, QWidget* padre) {
    auto* combo = new QComboBox(padre);
    combo->setObjectName(nombre);
    combo->setMinimumWidth(180);
    return combo;
}

}  // namespace

TFrameReporteCompleto::TFrameReporteCompleto(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      ComboBoxTipoElemento(Lista("ComboBoxTipoElemento", this)),
      ComboBoxVariable(Lista("ComboBoxVariable", this)),
      ComboBoxUnidades(Lista("ComboBoxUnidades", this)),
      BtnExportarSeries(new QPushButton("Exportar series", this)) {
    setObjectName("FrameReporteCompleto");
    BtnExportarSeries->setObjectName("BtnExportarSeries");
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(new QLabel("Tipo de elemento", this), 0, 0);
    disposicion->addWidget(ComboBoxTipoElemento, 0, 1);
    disposicion->addWidget(new QLabel("Variable", this), 1, 0);
    disposicion->addWidget(ComboBoxVariable, 1, 1);
    disposicion->addWidget(new QLabel("Unidades", this), 2, 0);
    disposicion->addWidget(ComboBoxUnidades, 2, 1);
    disposicion->addWidget(BtnExportarSeries, 3, 1, Qt::AlignRight);
    // The activated signal comes from a user's choice only, not from code that refills a combo. A
    // refill therefore starts no slot, and each level has to refill the one below it by itself.
    connect(ComboBoxTipoElemento, &QComboBox::activated, this, &TFrameReporteCompleto::ComboBoxTipoElementoChange);
    connect(ComboBoxVariable, &QComboBox::activated, this, &TFrameReporteCompleto::ComboBoxVariableChange);
    connect(ComboBoxUnidades, &QComboBox::activated, this, &TFrameReporteCompleto::ComboBoxUnidadesChange);
    connect(BtnExportarSeries, &QPushButton::clicked, this, &TFrameReporteCompleto::BtnExportarSeriesClick);
}

std::string TFrameReporteCompleto::Tipo() const { return ComboBoxTipoElemento->currentText().toStdString(); }

std::string TFrameReporteCompleto::Variable() const { return ComboBoxVariable->currentText().toStdString(); }

// Runs outside Atender, so an exception from here reaches the caller.
void TFrameReporteCompleto::Inicializar() {
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.LlenarComboBox(*ComboBoxTipoElemento, gui.GetListaTiposElemento());
    LlenarVariables();
}

// The units come last because LlenarUnidades reads the variable that this refill has just left
// selected.
void TFrameReporteCompleto::LlenarVariables() {
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.LlenarComboBox(*ComboBoxVariable, gui.GetListaVariablesVisibles(Tipo()));
    LlenarUnidades();
}

void TFrameReporteCompleto::LlenarUnidades() {
    TControlGUI::GetInstance().LlenarComboUnidades(*ComboBoxUnidades, Tipo(), Variable());
}

void TFrameReporteCompleto::Exportar() {
    TPeticionArchivo peticion;
    peticion.filtro = "Archivos de Texto| *.txt";
    const auto elegido = servicios_.dialogos.GuardarArchivo(peticion);
    if (!elegido) return;
    const std::string archivo = TControlGUI::AgregarExtension(elegido->ruta, "txt");
    // The unit goes along as the text on show, so the export also has one when the user never
    // touched the units combo and SetUnidadVariable has not run.
    TControlGUI::GetInstance().ExportarResultadosTiempo(archivo, Tipo(), Variable(),
                                                        ComboBoxUnidades->currentText().toStdString());
}

void TFrameReporteCompleto::ComboBoxTipoElementoChange() {
    Atender([this] { LlenarVariables(); });
}

void TFrameReporteCompleto::ComboBoxVariableChange() {
    Atender([this] { LlenarUnidades(); });
}

// The unit is stored under the kind and variable selected at that moment; the other two combos are
// left as they are.
void TFrameReporteCompleto::ComboBoxUnidadesChange() {
    Atender([this] {
        TControlGUI::GetInstance().SetUnidadVariable(Tipo(), Variable(), ComboBoxUnidades->currentText().toStdString());
    });
}

void TFrameReporteCompleto::BtnExportarSeriesClick() {
    Atender([this] { Exportar(); });
}

void TFrameReporteCompleto::Atender(const std::function<void()>& accion) { EjecutarSeguro(servicios_.mensajes, accion); }
