/*
 * Lays out the window shared by the curve forms and wires the buttons that behave alike in both.
 * "+" and "-" only change the grid; nothing reaches the model from here. The derived form supplies
 * the name control and its own button, and connects that button itself.
 */
#include "interfaz/dialogos/FormPuntosCurva.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/dialogos/Controles.h"
#include "interfaz/dialogos/GridPuntosCurva.h"

TFormPuntosCurva::TFormPuntosCurva(IServicioMensajes& Mensajes, QWidget* Duenio, const QString& Titulo,
                                   QWidget& Nombre, QPushButton& Boton)
    : QDialog(Duenio),
      gui_(TControlGUI::GetInstance()),
      mensajes_(Mensajes),
      SGRPuntos(NuevoControl<TStringGrid>("SGRPuntos")),
      BTNAgregarFila(NuevoBoton("BTNAgregarFila", "+")),
      BTNRemoverFila(NuevoBoton("BTNRemoverFila", "-")) {
    setWindowTitle(Titulo);
    // The grid gets its titles and one empty row here, so a form that loads nothing can be filled
    // in at once.
    ReiniciarGridCurva(*SGRPuntos);
    QPushButton* cerrar = NuevoBoton("BTNCerrar", "Cerrar");
    connect(BTNAgregarFila, &QPushButton::clicked, this, [this] { AgregarFilaCurva(*SGRPuntos); });
    connect(BTNRemoverFila, &QPushButton::clicked, this, [this] { QuitarFilaCurva(*SGRPuntos); });
    connect(cerrar, &QPushButton::clicked, this, &QDialog::close);
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(new QLabel("Nombre"));
    nombre->addWidget(&Nombre, 1);
    auto* filas = new QVBoxLayout;
    filas->addWidget(BTNAgregarFila);
    filas->addWidget(BTNRemoverFila);
    filas->addStretch();
    auto* centro = new QHBoxLayout;
    centro->addWidget(SGRPuntos);
    centro->addLayout(filas);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(&Boton);
    botones->addWidget(cerrar);
    // Installing this layout on the dialog makes the nested controls its children, including the
    // two received by reference, so the dialog deletes them and derived forms must not.
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(nombre);
    principal->addLayout(centro);
    principal->addLayout(botones);
}
