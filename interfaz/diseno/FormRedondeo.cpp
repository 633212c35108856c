/*
 * Lets the user choose how continuous diameters are rounded and, for the greedy choice, edit four
 * weights. The constructor builds the radio group and the weight fields, and each click on the
 * group runs RgRedondeoClick, which shows or hides the weights. Accepting the dialog reads
 * nothing: the weights are parsed and passed to the control when a caller asks GetMetodoRedondeo
 * for the choice.
 */
#include "interfaz/diseno/FormRedondeo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/diseno/GrupoRadio.h"
#include "interfaz/diseno/OpcionesDiseno.h"

namespace {
// Both the radio option's caption and the text RgRedondeoClick compares with; a caption written
// apart from it could stop the weights from appearing.
constexpr const char* kGreedy = "Algoritmo Greedy";

struct TPeso {
    const char* nombre;
    const char* etiqueta;
    const char* inicial;
};
// This order is also that of pesos_ and of the arguments of SetPesosRedondeo, so a row cannot be
// moved alone. The initial texts add up to 1 + 0 + 0 + 0 = 1, as the note under the fields asks.
constexpr std::array<TPeso, 4> kPesos = {{{"EditMc", "Costo (Mc)", "1"},
                                          {"EditMp", "Presión (Mp)", "0"},
                                          {"EditMir", "Índice de Resiliencia (Mir)", "0"},
                                          {"EditMputi", "Potencia Unitaria (Mputi)", "0"}}};
}  // namespace

TFormRedondeo::TFormRedondeo(QWidget* Duenio) : QDialog(Duenio) {
    setObjectName("FormRedondeo");
    setWindowTitle("Método de Redondeo");
    RgRedondeo = new TGrupoRadio("RgRedondeo", "Redondeo",
                                 {"Aproximar al Siguiente Diámetro Comercial", "Aproximar al Anterior Diámetro Comercial",
                                  "Redondeo Potencial", kGreedy},
                                 2, this);
    GbGreedy = new QGroupBox("Greedy Algorithm", this);
    GbGreedy->setObjectName("GbGreedy");
    auto* campos = new QFormLayout(GbGreedy);
    for (std::size_t i = 0; i < kPesos.size(); ++i) {
        pesos_[i] = new QLineEdit(kPesos[i].inicial, GbGreedy);
        pesos_[i]->setObjectName(kPesos[i].nombre);
        campos->addRow(kPesos[i].etiqueta, pesos_[i]);
    }
    campos->addRow(new QLabel("*La suma de los parámetros debe ser igual a 1.", GbGreedy));
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BtnAceptar");
    aceptar->setDefault(true);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(RgRedondeo);
    capa->addWidget(GbGreedy);
    capa->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(RgRedondeo, &TGrupoRadio::Click, this, &TFormRedondeo::RgRedondeoClick);
    // No click has happened yet, so the group's visibility and the dialog's height are set by hand
    // for the initial choice.
    RgRedondeoClick();
}

void TFormRedondeo::RgRedondeoClick() {
    const bool greedy = RgRedondeo->Texto() == kGreedy;
    GbGreedy->setVisible(greedy);
    setFixedHeight(greedy ? kAltoGreedy : kAltoSimple);
}

std::string TFormRedondeo::GetMetodoRedondeo() {
    std::array<std::string, 4> textos;
    for (std::size_t i = 0; i < pesos_.size(); ++i) textos[i] = pesos_[i]->text().toStdString();
    const std::array<double, 4> w = LeerPesosRedondeo(textos);
    TControlGUI::GetInstance().SetPesosRedondeo(w[0], w[1], w[2], w[3]);
    return RgRedondeo->Texto();
}
