/*
 * Lets the user set one tank's shape and dimensions, reading and writing them through TControlGUI.
 * SetIdTanque must come before the window is shown, because FormShow reads the tank at that
 * moment. A click on a shape goes to the tank at once through AplicarForma, while units and
 * dimensions wait for Aceptar. formaInicial_ keeps the shape that reject puts back.
 */
#include "interfaz/editor/FormEditarGeometria.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UnidadConverter.h"

namespace {

// These names serve twice: as the tank's shape value and as the type under which the units of that
// shape's dimensions are stored.
const std::string Prisma = "PRISMA_PLANO";
const std::string Cilindro = "CILINDRO";

QString Texto(double valor) { return QString::fromStdString(FormatearReal(valor)); }

}  // namespace

TFormEditarGeometria::TFormEditarGeometria(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      RadioBtnPrisma(Nombrado(new QRadioButton("Prismático"), "RadioBtnPrisma")),
      RadioBtnCilindro(Nombrado(new QRadioButton("Cilíndrico"), "RadioBtnCilindro")),
      LabelAncho(new QLabel("Ancho")),
      LabelLargo(new QLabel("Largo")),
      LabelDiametro(new QLabel("Diámetro")),
      EditPrismaAncho(Nombrado(new QLineEdit, "EditPrismaAncho")),
      EditPrismaLargo(Nombrado(new QLineEdit, "EditPrismaLargo")),
      EditCilindroDiametro(Nombrado(new QLineEdit, "EditCilindroDiametro")),
      ComboBoxAnchoPrisma(Nombrado(new QComboBox, "ComboBoxAnchoPrisma")),
      ComboBoxLargoPrisma(Nombrado(new QComboBox, "ComboBoxLargoPrisma")),
      ComboBoxDiametroCilindro(Nombrado(new QComboBox, "ComboBoxDiametroCilindro")),
      BtnAceptar(Nombrado(new QPushButton("Aceptar"), "BtnAceptar")),
      BtnCancelar(Nombrado(new QPushButton("Cancelar"), "BtnCancelar")) {
    setObjectName("FormEditarGeometria");
    setWindowTitle("Geometría");
    auto* tipo = new QGroupBox("Tipo de geometría");
    auto* radios = new QHBoxLayout(tipo);
    radios->addWidget(RadioBtnPrisma);
    radios->addWidget(RadioBtnCilindro);
    auto* panel = new QGridLayout;
    QWidget* const filas[3][3] = {{LabelAncho, EditPrismaAncho, ComboBoxAnchoPrisma},
                                  {LabelLargo, EditPrismaLargo, ComboBoxLargoPrisma},
                                  {LabelDiametro, EditCilindroDiametro, ComboBoxDiametroCilindro}};
    // The controls were created without a parent; they become the dialog's children when this
    // panel joins the dialog's own layout below.
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) panel->addWidget(filas[f][c], f, c);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(tipo);
    todo->addLayout(panel);
    todo->addLayout(botones);

    // Turns a handler into a slot run under EjecutarSeguro, since Qt does not support exceptions
    // leaving a slot. The member pointer is captured by value because the slot outlives this
    // constructor.
    const auto seguro = [this](void (TFormEditarGeometria::*manejador)()) {
        return [this, manejador] { EjecutarSeguro(servicios_.mensajes, [&] { (this->*manejador)(); }); };
    };
    connect(RadioBtnPrisma, &QRadioButton::clicked, this, seguro(&TFormEditarGeometria::AplicarForma));
    connect(RadioBtnCilindro, &QRadioButton::clicked, this, seguro(&TFormEditarGeometria::AplicarForma));
    connect(BtnAceptar, &QPushButton::clicked, this, seguro(&TFormEditarGeometria::BtnAceptarClick));
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormEditarGeometria::reject);
}

void TFormEditarGeometria::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Loads the tank when the program opens the window, not when the window system shows it again,
    // which would overwrite numbers typed but not yet accepted.
    if (!evento->spontaneous()) EjecutarSeguro(servicios_.mensajes, [this] { FormShow(); });
}

void TFormEditarGeometria::FormShow() {
    // Cleared first so that, if reading the shape fails, reject finds it empty and does not
    // restore a shape left from an earlier opening.
    formaInicial_.clear();
    formaInicial_ = gui_.GetFormaTanque(idTanque_);
    // All three dimensions are loaded whatever the shape, so the fields of the other shape are
    // already filled when the user switches to it.
    EditCilindroDiametro->setText(Texto(EnUnidadDe(Cilindro, "DIAMETRO", gui_.GetDiametroTanque(idTanque_))));
    EditPrismaAncho->setText(Texto(EnUnidadDe(Prisma, "ANCHO", gui_.GetAnchoTanque(idTanque_))));
    EditPrismaLargo->setText(Texto(EnUnidadDe(Prisma, "LARGO", gui_.GetLargoTanque(idTanque_))));
    (formaInicial_ == Cilindro ? RadioBtnCilindro : RadioBtnPrisma)->setChecked(true);
    gui_.LlenarComboUnidades(*ComboBoxAnchoPrisma, Prisma, "ANCHO");
    gui_.LlenarComboUnidades(*ComboBoxLargoPrisma, Prisma, "LARGO");
    gui_.LlenarComboUnidades(*ComboBoxDiametroCilindro, Cilindro, "DIAMETRO");
    // setChecked sends no clicked signal, so the visible fields are brought into line here. The
    // call also sets the checked shape on the tank.
    AplicarForma();
}

double TFormEditarGeometria::EnUnidadDe(const std::string& tipo, const std::string& variable, double valor) const {
    // The tank and each shape keep separate units for the same variable. With the tank's width in
    // m and the prism's in cm, 2.5 becomes 250.
    return TUnidadConverter::GetInstance().ConvertirPorNombre(gui_.GetUnidadVariable("TANQUE", variable),
                                                              gui_.GetUnidadVariable(tipo, variable), valor);
}

void TFormEditarGeometria::AplicarForma() {
    // The two radio buttons share a parent and exclude each other, so testing one settles both
    // which fields are visible and which shape is set.
    const bool prisma = RadioBtnPrisma->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LabelAncho, LabelLargo, EditPrismaAncho, EditPrismaLargo,
                                                            ComboBoxAnchoPrisma, ComboBoxLargoPrisma})
        control->setVisible(prisma);
    for (QWidget* control : std::initializer_list<QWidget*>{LabelDiametro, EditCilindroDiametro, ComboBoxDiametroCilindro})
        control->setVisible(!prisma);
    gui_.SetFormaTanque(idTanque_, prisma ? Prisma : Cilindro);
}

double TFormEditarGeometria::Dimension(const QLineEdit& edit, const std::string& mensaje) {
    double valor = 0;
    // Written as !(valor > 0) so that NaN is refused along with zero and negatives; valor <= 0
    // would let NaN through.
    if (!IntentarLeerReal(edit.text().toStdString(), valor) || !(valor > 0)) throw NalvoError(mensaje);
    return valor;
}

void TFormEditarGeometria::BtnAceptarClick() {
    if (RadioBtnPrisma->isChecked()) {
        // The chosen units are stored before the numbers are handed over, so the current units
        // already match what the user typed.
        gui_.SetUnidadVariable(Prisma, "ANCHO", ComboBoxAnchoPrisma->currentText().toStdString());
        gui_.SetUnidadVariable(Prisma, "LARGO", ComboBoxLargoPrisma->currentText().toStdString());
        // Both numbers are checked before either is set: an invalid length leaves the tank's width
        // untouched as well.
        const double ancho = Dimension(*EditPrismaAncho, "El valor del ancho del prisma no es válido");
        const double largo = Dimension(*EditPrismaLargo, "El valor del largo del prisma no es válido");
        gui_.SetDimensionesTanque(idTanque_, ancho, largo);
    } else {
        gui_.SetUnidadVariable(Cilindro, "DIAMETRO", ComboBoxDiametroCilindro->currentText().toStdString());
        gui_.SetDiametroTanque(idTanque_, Dimension(*EditCilindroDiametro, "El valor del diámetro del cilindro no es válido"));
    }
    // An invalid number throws before this point, so the window stays open for correction.
    accept();
}

// QDialog also comes here for Escape, so that way out restores the shape like the others. The tank
// is written only if its shape differs from the saved one.
void TFormEditarGeometria::reject() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        if (!formaInicial_.empty() && gui_.GetFormaTanque(idTanque_) != formaInicial_) gui_.SetFormaTanque(idTanque_, formaInicial_);
    });
    QDialog::reject();
}
