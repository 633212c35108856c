/*
 * Asks for a clock time in a small modal popup with a masked edit. PedirHora builds it, places it,
 * runs it through the window service and turns the outcome into an optional text. "Listo" is the
 * accepting path, and it closes the popup only after the time has been checked.
 */
#include "interfaz/controles/FormHora.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "interfaz/controles/ValoresCelda.h"

namespace {
// Optional hour digit, required hour digit, ':', two required minute digits; '_' marks a blank.
constexpr char MascaraHora[] = "09:99;_";
}  // namespace

TFormHora::TFormHora(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio, Qt::Dialog | Qt::FramelessWindowHint),
      servicios_(servicios),
      txtHora(new QLineEdit(this)),
      BitBtn1(new QPushButton("Listo", this)) {
    setObjectName("FormHora");
    setWindowTitle("Hora:");
    setModal(true);
    txtHora->setObjectName("txtHora");
    txtHora->setInputMask(MascaraHora);
    txtHora->setMaxLength(5);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    auto* disposicion = new QHBoxLayout(this);
    disposicion->setContentsMargins(2, 2, 2, 2);
    disposicion->addWidget(txtHora);
    disposicion->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormHora::BitBtn1Click);
}

std::optional<std::string> TFormHora::PedirHora(TServiciosInterfaz& servicios, QWidget* duenio, const std::string& inicial,
                                 int izquierda, int arriba) {
    // The popup lives on the stack for this call only, so the time is returned as a copied string.
    TFormHora popup(servicios, duenio);
    popup.move(izquierda, arriba);
    popup.txtHora->setText(QString::fromStdString(inicial));
    popup.txtHora->setFocus();
    // Typing in a masked edit overwrites from the caret on, so it starts at the first hour
    // position.
    popup.txtHora->home(false);
    if (servicios.ventanas.MostrarModal(popup) != QDialog::Accepted) return std::nullopt;
    return popup.GetHora();
}

std::string TFormHora::GetHora() const {
    // With a mask set, QLineEdit::text() leaves out the blanks: a field showing "_7:30" reads
    // "7:30", so the hour may come as one digit.
    return TextoHoraDesdeMascara(txtHora->text().toStdString());
}

void TFormHora::BitBtn1Click() {
    // Checks the same text that PedirHora returns, so an accepted popup hands over a time that
    // passed.
    if (EsHoraValida(GetHora()))
        accept();
    else
        servicios_.mensajes.Mostrar("Hora no válida");
}
