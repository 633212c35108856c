/*
 * Collects the data for a new group: the constructor builds the form, Inicializar loads the
 * element kinds and marks the dialog cancelled, and Crear checks the ID and stores the answers.
 * Inicializar has to run before a showing, since the constructor leaves the kind box empty. The
 * stored answers count only while cancelado_ is false, which Crear alone sets.
 */
#include "interfaz/principal/FormGrupoZona.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "interfaz/ControlGUI.h"
#include "interfaz/servicios/ServicioMensajes.h"
#include "logica/red/ListaIDs.h"
#include "logica/utilidades/NalvoError.h"

TFormGrupoZona::TFormGrupoZona(IServicioMensajes& Mensajes, QWidget* Duenio) : QDialog(Duenio), mensajes_(Mensajes) {
    setObjectName("FormGrupoZona");
    setWindowTitle("Definir Grupo por Zona");
    EditId = new QLineEdit(this);
    EditId->setObjectName("EditId");
    EditDescripcion = new QLineEdit(this);
    EditDescripcion->setObjectName("EditDescripcion");
    CmbTipo = new QComboBox(this);
    CmbTipo->setObjectName("CmbTipo");
    auto* crear = new QPushButton("Crear", this);
    crear->setObjectName("BtnCrear");
    auto* cancelar = new QPushButton("Cancelar", this);
    cancelar->setObjectName("BtnCancelar");
    auto* campos = new QFormLayout(this);
    campos->addRow("ID", EditId);
    campos->addRow(QString::fromUtf8("Descripción"), EditDescripcion);
    campos->addRow("Tipo", CmbTipo);
    auto* botones = new QHBoxLayout;
    botones->addWidget(crear);
    botones->addWidget(cancelar);
    campos->addRow(botones);
    // Crear throws on an empty ID. The exception is caught here because it must not travel through
    // Qt's signal dispatch; the dialog stays open for another try.
    connect(crear, &QPushButton::clicked, this, [this] {
        try {
            Crear();
        } catch (const std::exception& e) {
            mensajes_.MostrarError(e.what());
        }
    });
    connect(cancelar, &QPushButton::clicked, this, [this] {
        cancelado_ = true;
        reject();
    });
}

void TFormGrupoZona::Inicializar() {
    CmbTipo->clear();
    TListaIDs tipos = TControlGUI::GetInstance().GetTiposElemento();
    for (tipos->First(); !tipos->Eof(); tipos->Next())
        CmbTipo->addItem(QString::fromStdString(tipos->GetActual()->GetID()));
    // With no kinds the index is -1, so currentText, and later tipo_, is empty.
    CmbTipo->setCurrentIndex(CmbTipo->count() > 0 ? 0 : -1);
    cancelado_ = true;
}

void TFormGrupoZona::Crear() {
    const std::string id = EditId->text().toStdString();
    if (id.empty()) throw NalvoError("No ingreso ninguna ID");
    descripcion_ = EditDescripcion->text().toStdString();
    // A taken ID returns without accept, so the dialog stays open. descripcion_ has already been
    // overwritten by then, while id_ and tipo_ keep their earlier values.
    if (TControlGUI::GetInstance().ExisteGrupo(id)) {
        mensajes_.Mostrar("El ID que ingreso ya existe");
        return;
    }
    id_ = id;
    cancelado_ = false;
    tipo_ = CmbTipo->currentText().toStdString();
    accept();
}
