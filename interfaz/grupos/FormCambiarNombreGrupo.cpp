/*
 * Builds a frame showing the current and the new name of a group, and the dialog that hosts it.
 * The frame just lays out its widgets; the dialog fills in the current name, relabels the accept
 * button and connects both buttons. Accepting sends the two names to the controller, tells the
 * user and closes the dialog, while cancelling closes it without calling the controller.
 */
#include "interfaz/grupos/FormCambiarNombreGrupo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFrameCambiarNombreGrupo::TFrameCambiarNombreGrupo(QWidget* padre)
    : QFrame(padre),
      EditNombreActual(new QLineEdit(this)),
      EditNombreNuevo(new QLineEdit(this)),
      BtnCambiar(new QToolButton(this)),
      BtnCancelar(new QToolButton(this)) {
    setObjectName("FrameCambiarNombreGrupo");
    EditNombreActual->setObjectName("EditNombreActual");
    // Read-only because BtnCambiarClick reads the group to rename back from this field, so its
    // text must stay the ID given to the dialog.
    EditNombreActual->setReadOnly(true);
    EditNombreNuevo->setObjectName("EditNombreNuevo");
    BtnCambiar->setObjectName("BtnCambiar");
    BtnCambiar->setText("Cambiar");
    BtnCancelar->setObjectName("BtnCancelar");
    BtnCancelar->setText("Cancelar");
    auto* nombres = new QFormLayout;
    nombres->addRow("Nombre actual", EditNombreActual);
    nombres->addRow("Nombre nuevo", EditNombreNuevo);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnCambiar);
    botones->addWidget(BtnCancelar);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(nombres);
    disposicion->addLayout(botones);
}

TFormCambiarNombreGrupo::TFormCambiarNombreGrupo(TServiciosInterfaz& servicios, QWidget* duenio,
                                                 const std::string& ID)
    : QDialog(duenio), servicios_(servicios), FrameCambiarNombreGrupo(new TFrameCambiarNombreGrupo(this)) {
    setObjectName("FormCambiarNombreGrupo");
    setWindowTitle("Cambiar nombre de grupo");
    FrameCambiarNombreGrupo->BtnCambiar->setText("Aceptar");
    FrameCambiarNombreGrupo->EditNombreActual->setText(QString::fromStdString(ID));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FrameCambiarNombreGrupo);
    connect(FrameCambiarNombreGrupo->BtnCambiar, &QToolButton::clicked, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { BtnCambiarClick(); }); });
    connect(FrameCambiarNombreGrupo->BtnCancelar, &QToolButton::clicked, this, &QDialog::reject);
}

void TFormCambiarNombreGrupo::BtnCambiarClick() {
    // The new name is sent just as it stands in the field, even when it is empty.
    TControlGUI::GetInstance().CambiarNombreGrupo(FrameCambiarNombreGrupo->EditNombreActual->text().toStdString(),
                                                 FrameCambiarNombreGrupo->EditNombreNuevo->text().toStdString());
    // Reached only if the renaming did not throw; otherwise neither this message nor accept()
    // runs, and the dialog is not closed as accepted.
    servicios_.mensajes.Mostrar("El nombre del grupo se ha cambiado");
    accept();
}
