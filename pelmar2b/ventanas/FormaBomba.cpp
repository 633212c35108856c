/*
 * Compares the project's present pump with the one its design needs and offers to change over.
 * FormShow fills two groups of read-only fields from the project each time the dialog is shown and
 * decides whether the question and its buttons apply. The answer closes the dialog with a Si or No
 * result for the caller.
 */
#include "pelmar2b/ventanas/FormaBomba.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "pelmar2b/ResumenBomba.h"
#include "pelmar2b/ventanas/CamposForma.h"

namespace pelmar2b {

TFormaBomba::TFormaBomba(IServicioMensajes& mensajes, Riego& proyecto, QWidget* padre)
    : QDialog(padre), mensajes_(mensajes), proyecto_(proyecto) {
    setObjectName("TFormaBomba");
    setWindowTitle("Bomba");
    auto* disposicion = new QVBoxLayout(this);
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(Grupo("Bomba Actual:", "Edit1", "Edit2", "Edit3", "Edit4"));
    grupos->addWidget(Grupo("Bomba Óptima:", "Edit5", "Edit6", "Edit7", "Edit8"));
    disposicion->addLayout(grupos);
    auto* textos = new QGridLayout;
    Label19 = new QLabel("Desea optimizar la bomba?", this);
    Label19->setObjectName("Label19");
    Label20 = new QLabel("El sistema de riego puede Funcionar por gravedad!", this);
    Label20->setObjectName("Label20");
    textos->addWidget(Label19, 0, 0, Qt::AlignCenter);
    // Both labels share one grid cell; FormShow makes exactly one of them visible.
    textos->addWidget(Label20, 0, 0, Qt::AlignCenter);
    disposicion->addLayout(textos);
    auto* botones = new QHBoxLayout;
    BitBtn1 = new QPushButton("&Si", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton("&No", this);
    BitBtn2->setObjectName("BitBtn2");
    connect(BitBtn1, &QPushButton::clicked, this, &TFormaBomba::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(static_cast<int>(TResultadoModal::No)); });
    botones->addWidget(BitBtn1);
    botones->addWidget(BitBtn2);
    disposicion->addLayout(botones);
}

// Makes one group of four rows; the caller gives the object names, which must differ between
// groups because FormShow finds the edits by name.
QWidget* TFormaBomba::Grupo(const QString& titulo, const char* presion, const char* potencia, const char* requerida,
                            const char* eficiencia) {
    auto* grupo = new QGroupBox(titulo, this);
    auto* grid = new QGridLayout(grupo);
    const TFilaCampo filas[] = {AgregarCampo(*grid, 0, "Presión", presion, "m.c.a"),
                                AgregarCampo(*grid, 1, "Potencia Hidráulica Requerida", potencia, "kW"),
                                AgregarCampo(*grid, 2, "Potencia Requerida", requerida, "kW"),
                                AgregarCampo(*grid, 3, "Eficiencia:", eficiencia, "%", "70")};
    for (const TFilaCampo& f : filas) f.edit->setReadOnly(true);
    // The last two rows are created but hidden, so their edits can still be found by name.
    filas[2].SetVisible(false);
    filas[3].SetVisible(false);
    return grupo;
}

void TFormaBomba::showEvent(QShowEvent* evento) {
    FormShow();
    QDialog::showEvent(evento);
}

void TFormaBomba::FormShow() {
    const auto [necesaria, actual, caudal] = proyecto_.DatosBomba();
    // DatosBomba gives the needed head, the present head and the flow, while ResumirBomba takes
    // them in the reverse order.
    const TResumenBomba r = ResumirBomba(caudal, actual, necesaria);
    findChild<QLineEdit*>("Edit5")->setText(TextoReal(r.cabezaNecesaria));
    findChild<QLineEdit*>("Edit1")->setText(TextoReal(r.cabezaActual));
    findChild<QLineEdit*>("Edit2")->setText(TextoReal(r.potenciaActual));
    findChild<QLineEdit*>("Edit6")->setText(TextoReal(r.potenciaNecesaria));
    Label19->setVisible(r.optimizable);
    Label20->setVisible(!r.optimizable);
    // When there is nothing to optimize both answers are disabled, as the question is hidden too.
    BitBtn1->setEnabled(r.optimizable);
    BitBtn2->setEnabled(r.optimizable);
}

void TFormaBomba::BitBtn1Click() {
    try {
        // Element 0 is the needed head, read again from the project at the click. It is set before
        // ComprobarDiseno so that the check sees the new value.
        proyecto_.FijarCabezaBomba(std::get<0>(proyecto_.DatosBomba()));
        proyecto_.ComprobarDiseno();
    } catch (const std::exception& e) {
        mensajes_.MostrarError(e.what());
    }
    // Reached after a failure too: the message is shown first and the dialog then closes with Si.
    done(static_cast<int>(TResultadoModal::Si));
}

}  // namespace pelmar2b
