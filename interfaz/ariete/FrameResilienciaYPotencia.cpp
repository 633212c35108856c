/*
 * Calculates the resilience index, the powers and the unaccounted-for water percentage of the
 * network, either for the steady state or for a chosen hour. Inicializar supplies the control that
 * does the computing and must be called before the first calculation. The two radio buttons decide
 * the branch taken by each of the three calculations, and the hour text is passed along when the
 * second is checked. Results go through TextoResultado into read-only fields. The hour itself is
 * changed through a popup opened by an event filter on its field.
 */
#include "interfaz/ariete/FrameResilienciaYPotencia.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/FormHora.h"
#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

// Values below one millionth in size become exactly zero, then the rest is rounded to three
// decimals by scaling: 0.12345 becomes 123.45, then 123, then 0.123.
std::string TextoResultado(double Valor) {
    if (std::fabs(Valor) < 0.000001) Valor = 0;
    return FormatearReal(std::round(Valor * 1000) / 1000);
}

namespace {

QString Resultado(double Valor) { return QString::fromStdString(TextoResultado(Valor)); }

// Unlike a plain edit row, the field is always placed in a nested layout, with or without a unit.
// The unit label gets a name derived from the field's, for example UnidadEditIANC.
QLineEdit* AgregarResultado(QFormLayout& Campos, QWidget* Padre, const char* Nombre, const QString& Titulo,
                            const QString& Unidad = {}) {
    auto* edit = new QLineEdit(Padre);
    edit->setObjectName(Nombre);
    edit->setReadOnly(true);
    auto* fila = new QHBoxLayout;
    fila->addWidget(edit);
    if (!Unidad.isEmpty()) {
        auto* unidad = new QLabel(Unidad, Padre);
        unidad->setObjectName(QString("Unidad") + Nombre);
        fila->addWidget(unidad);
    }
    Campos.addRow(Titulo, fila);
    return edit;
}

}  // namespace

// Builds the widgets with starting texts only; the target pressure is replaced by the control's
// value in Inicializar. Servicios is kept by reference and must outlive the frame.
TFrameResilienciaYPotencia::TFrameResilienciaYPotencia(TServiciosInterfaz& Servicios, QWidget* Padre)
    : QFrame(Padre), servicios_(Servicios) {
    setObjectName("FrameResilienciaYPotencia");
    auto* datos = new QFormLayout;
    EditPresion = new QLineEdit("15", this);
    EditPresion->setObjectName("EditPresion");
    auto* presion = new QHBoxLayout;
    presion->addWidget(EditPresion);
    presion->addWidget(new QLabel("mca", this));
    datos->addRow("Presion Objetivo:", presion);
    RadioButtonEstatico = new QRadioButton("Estado Estable", this);
    RadioButtonEstatico->setObjectName("RadioButtonEstatico");
    // Both radio buttons have the frame as parent, so Qt keeps them exclusive, and starting with
    // one checked means a mode is selected from the outset.
    RadioButtonEstatico->setChecked(true);
    RadioButtonHoraSimulacion = new QRadioButton("Hora determinada", this);
    RadioButtonHoraSimulacion->setObjectName("RadioButtonHoraSimulacion");
    datos->addRow(RadioButtonEstatico);
    datos->addRow(RadioButtonHoraSimulacion);
    LabelHoraSimulacion = new QLabel("Hora de la simulación", this);
    LabelHoraSimulacion->setObjectName("LabelHoraSimulacion");
    EditHoraSimulacion = new QLineEdit("10:15", this);
    EditHoraSimulacion->setObjectName("EditHoraSimulacion");
    EditHoraSimulacion->setReadOnly(true);
    // The field is read-only, so the frame watches its events and opens the hour popup in place of
    // typing.
    EditHoraSimulacion->installEventFilter(this);
    datos->addRow(LabelHoraSimulacion, EditHoraSimulacion);
    BtnCalcular = new QPushButton("Calcular", this);
    BtnCalcular->setObjectName("BtnCalcular");
    datos->addRow(BtnCalcular);

    auto* resiliencia = new QGroupBox("Resultados Resiliencia", this);
    auto* camposResiliencia = new QFormLayout(resiliencia);
    EditResiliencia = AgregarResultado(*camposResiliencia, resiliencia, "EditResiliencia", "Índice Resiliencia:");
    auto* ianc = new QGroupBox("Indice Agua No Contabilizada", this);
    auto* camposIANC = new QFormLayout(ianc);
    EditIANC = AgregarResultado(*camposIANC, ianc, "EditIANC", "IANC:", "%");
    auto* potencia = new QGroupBox("Resultados Potencia", this);
    auto* camposPotencia = new QFormLayout(potencia);
    // Powers are head times flow (m and m³/s); the last box is their ratio.
    const QString unidadPotencia = "m<sup>4</sup>/s";
    // QLabel detects the markup in the unit text and shows the tags as superscripts and
    // subscripts.
    EditPotEnt = AgregarResultado(*camposPotencia, potencia, "EditPotEnt", "Potencia de Entrada:", unidadPotencia);
    EditPotCon = AgregarResultado(*camposPotencia, potencia, "EditPotCon", "Potencia Consumida:", unidadPotencia);
    EditPotDis = AgregarResultado(*camposPotencia, potencia, "EditPotDis", "Potencia Disipada:",
                                  "P<sub>con</sub> / P<sub>ent</sub>");

    auto* resultados = new QVBoxLayout;
    resultados->addWidget(resiliencia);
    resultados->addWidget(ianc);
    resultados->addWidget(potencia);
    auto* caja = new QHBoxLayout(this);
    caja->addLayout(datos);
    caja->addLayout(resultados, 1);

    ConectarSeguro(BtnCalcular, &QPushButton::clicked, this, servicios_.mensajes,
                   &TFrameResilienciaYPotencia::BtnCalcularClick);
    // Only user clicks arrive here, so the initial visibility of the hour field is set by
    // Inicializar.
    for (QRadioButton* radio : {RadioButtonEstatico, RadioButtonHoraSimulacion})
        ConectarSeguro(radio, &QRadioButton::clicked, this, servicios_.mensajes,
                       &TFrameResilienciaYPotencia::ActualizarHora);
}

// Keeps a pointer to Gui without owning it, so the control must live as long as the frame uses it.
// It can be called again to refresh the target pressure; the mode and hour stay as the user left
// them.
void TFrameResilienciaYPotencia::Inicializar(TControlGUI& Gui) {
    gui_ = &Gui;
    EditPresion->setText(QString::fromStdString(FormatearReal(Gui.GetPresionObjetivo())));
    ActualizarHora();
    desplazarPopup_ = false;
}

void TFrameResilienciaYPotencia::ActualizarHora() {
    const bool hora = RadioButtonHoraSimulacion->isChecked();
    LabelHoraSimulacion->setVisible(hora);
    EditHoraSimulacion->setVisible(hora);
}

// A mouse or key press on the hour field opens the popup and is then consumed by returning true,
// so the field does not react to it. Other events and other objects take the normal path.
bool TFrameResilienciaYPotencia::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == EditHoraSimulacion &&
        (Evento->type() == QEvent::MouseButtonPress || Evento->type() == QEvent::KeyPress)) {
        EjecutarSeguro(servicios_.mensajes, [this] { PedirHora(); });
        return true;
    }
    return QFrame::eventFilter(Objeto, Evento);
}

void TFrameResilienciaYPotencia::PedirHora() {
    // The position is taken in screen coordinates before the field is hidden, so the popup opens
    // where the field was.
    QPoint lugar = EditHoraSimulacion->mapToGlobal(QPoint(0, 0));
    if (desplazarPopup_) lugar += QPoint(10, 16);
    EditHoraSimulacion->hide();
    const auto hora = TFormHora::PedirHora(servicios_, this, EditHoraSimulacion->text().toStdString(), lugar.x(),
                                           lugar.y());
    // Without a returned hour the field keeps its previous text.
    if (hora) EditHoraSimulacion->setText(QString::fromStdString(*hora));
    EditHoraSimulacion->show();
}

bool TFrameResilienciaYPotencia::Estatico() const { return RadioButtonEstatico->isChecked(); }
std::string TFrameResilienciaYPotencia::Hora() const { return EditHoraSimulacion->text().toStdString(); }

// The three calculations run in sequence and an exception in one stops the rest. For a given hour,
// CalcularResiliencia passes true to the control and the two that follow pass false for that same
// hour, so their order should be kept.
void TFrameResilienciaYPotencia::BtnCalcularClick() {
    CalcularResiliencia();
    CalcularPotencias();
    CalcularIANC();
}

// The only one of the three that uses the target pressure, which it reads from the field at the
// moment of the click, so an edited value applies without being stored in the control.
void TFrameResilienciaYPotencia::CalcularResiliencia() {
    const double presion = LeerReal(EditPresion->text().toStdString());
    double indice = 0;
    if (Estatico())
        indice = Gui().CalcularIndiceResiliencia(presion);
    else if (RadioButtonHoraSimulacion->isChecked())
        indice = Gui().CalcularIndiceResilienciaHora(Hora(), true, presion);
    else
        throw NalvoError("Debe escoger un tipo de simulación");
    EditResiliencia->setText(Resultado(indice));
}

void TFrameResilienciaYPotencia::CalcularPotencias() {
    double entrada = 0, disipada = 0;
    // The steady state reads its powers through getters, while an hour makes the control compute
    // them for the text in the hour field.
    if (Estatico()) {
        entrada = Gui().GetPotenciaEntrada();
        disipada = Gui().GetPotenciaDisipada();
    } else if (RadioButtonHoraSimulacion->isChecked()) {
        entrada = Gui().CalcularPotenciaEntradaHora(Hora(), false);
        disipada = Gui().CalcularPotenciaDisipadaHora(Hora(), false);
    } else {
        throw NalvoError("Debe escoger un tipo de simulación");
    }
    EditPotEnt->setText(Resultado(entrada));
    EditPotCon->setText(Resultado(disipada));
    EditPotDis->setText(Resultado(disipada / entrada));
}

void TFrameResilienciaYPotencia::CalcularIANC() {
    double ianc = 0;
    if (Estatico())
        ianc = Gui().GetIANC();
    else if (RadioButtonHoraSimulacion->isChecked())
        ianc = Gui().CalcularIANCHora(Hora(), false);
    else
        throw NalvoError("Debe seleccionar un tipo de simulación");
    // The control gives a fraction and the field shows a percentage, so 0.2537 appears as 25.37.
    // Scaling before the rounding keeps three decimals of the percentage.
    EditIANC->setText(Resultado(ianc * 100));
}
