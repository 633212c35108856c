/*
 * Shows one group at a time: its description, its members in a grid and the details of the current
 * member, with buttons to delete or rename the group. MostrarGrupo loads the group named in the
 * combo and stores its kind in tipo_, which DescribirElemento needs later whenever the current
 * cell changes. Without a group, Vaciar restores the blank state. Deleting and renaming both end
 * in Refrescar, which rebuilds the combo and everything that depends on it.
 */
#include "interfaz/grupos/FrameMostrarGrupo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/grupos/DescripcionElemento.h"
#include "interfaz/grupos/FormCambiarNombreGrupo.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/grupos/Grupo.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace {
// Row count of the grid while there is no group to show.
constexpr int FilasVacias = 10;
}  // namespace

// GroupBoxDescripcion has to be initialised before MemoDescripcionElemento, which takes it as its
// parent.
TFrameMostrarGrupo::TFrameMostrarGrupo(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      ComboBoxGrupo(new QComboBox(this)),
      LabelDescripcionGrupoActual(new QLabel(this)),
      LabelElementos(new QLabel("Elementos del grupo", this)),
      StringGridElementos(new TStringGrid(this)),
      GroupBoxDescripcion(new QGroupBox("Descripción", this)),
      MemoDescripcionElemento(new QPlainTextEdit(GroupBoxDescripcion)),
      BitBtnEliminar(new QPushButton("Borrar Grupo", this)),
      BitBtnCambiarNombreGrupo(new QPushButton("Cambiar nombre al grupo", this)) {
    setObjectName("FrameMostrarGrupo");
    ComboBoxGrupo->setObjectName("ComboBoxGrupo");
    LabelDescripcionGrupoActual->setObjectName("LabelDescripcionGrupoActual");
    LabelElementos->setObjectName("LabelElementos");
    StringGridElementos->setObjectName("StringGridElementos");
    StringGridElementos->SetColCount(2);
    StringGridElementos->SetRowCount(FilasVacias);
    StringGridElementos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GroupBoxDescripcion->setObjectName("GroupBoxDescripcion");
    MemoDescripcionElemento->setObjectName("MemoDescripcionElemento");
    MemoDescripcionElemento->setReadOnly(true);
    BitBtnEliminar->setObjectName("BitBtnEliminar");
    BitBtnEliminar->setToolTip("Borrar el grupo seleccionado.");
    BitBtnCambiarNombreGrupo->setObjectName("BitBtnCambiarNombreGrupo");

    auto* memo = new QVBoxLayout(GroupBoxDescripcion);
    memo->addWidget(MemoDescripcionElemento);
    auto* grupos = new QGroupBox("Grupos", this);
    auto* rejilla = new QGridLayout(grupos);
    rejilla->addWidget(new QLabel("Nombre del grupo:", grupos), 0, 0);
    rejilla->addWidget(ComboBoxGrupo, 0, 1);
    rejilla->addWidget(new QLabel("Descripción:", grupos), 1, 0);
    rejilla->addWidget(LabelDescripcionGrupoActual, 1, 1);
    rejilla->addWidget(LabelElementos, 2, 0, 1, 2);
    rejilla->addWidget(StringGridElementos, 3, 0);
    rejilla->addWidget(GroupBoxDescripcion, 3, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BitBtnEliminar);
    botones->addWidget(BitBtnCambiarNombreGrupo);
    botones->addStretch();
    rejilla->addLayout(botones, 4, 0, 1, 2);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(grupos);

    auto seguro = [this](auto metodo) {
        return [this, metodo] { EjecutarSeguro(servicios_.mensajes, [&] { (this->*metodo)(); }); };
    };
    connect(ComboBoxGrupo, &QComboBox::activated, this, seguro(&TFrameMostrarGrupo::MostrarGrupo));
    // The signal carries four numbers, and the handler takes the first two, the new row and
    // column. DescribirElemento expects the column first, hence the swapped arguments.
    connect(StringGridElementos, &QTableWidget::currentCellChanged, this, [this](int fila, int columna) {
        EjecutarSeguro(servicios_.mensajes, [&] { DescribirElemento(columna, fila); });
    });
    connect(BitBtnEliminar, &QPushButton::clicked, this, seguro(&TFrameMostrarGrupo::BitBtnEliminarClick));
    connect(BitBtnCambiarNombreGrupo, &QPushButton::clicked, this,
            seguro(&TFrameMostrarGrupo::BitBtnCambiarNombreGrupoClick));
}

void TFrameMostrarGrupo::Inicializar() {
    TUtilidadesInterfaz::LlenarComboLista(*ComboBoxGrupo, gui_.GetListaGrupos());
    MostrarGrupo();
}

void TFrameMostrarGrupo::Refrescar() {
    ComboBoxGrupo->clear();
    Inicializar();
}

void TFrameMostrarGrupo::MostrarGrupo() {
    // An empty combo has index -1. Returning here keeps an empty name from reaching the group
    // lookups.
    if (ComboBoxGrupo->currentIndex() < 0) return Vaciar();
    const std::string id = ComboBoxGrupo->currentText().toStdString();
    LabelDescripcionGrupoActual->setText(QString::fromStdString(gui_.GetDescripcionGrupo(id)));
    if (gui_.GetNumGrupos() > 0) {
        const TGrupo& grupo = gui_.GetGrupo(id);
        // Stored before any member is described, and kept for later cell changes, which deliver
        // only a position.
        tipo_ = grupo.GetTipo();
        const auto miembros = grupo.GetLista(gui_.GetFabrica());
        // Filling the grid can move the current cell, which would trigger descriptions from
        // half-loaded contents. The blocker lasts until the end of this block, so cell changes are
        // reported again afterwards.
        const QSignalBlocker sinDescribir(StringGridElementos);
        // miembros keeps ownership of the list; the grid loader only receives a pointer that is
        // valid within this block.
        TUtilidadesInterfaz::LoadToGrid(miembros.get(), *StringGridElementos);
        LabelElementos->setText(QString::number(grupo.GetCount()) + " elementos:");
    }
    // Called directly because the signals were blocked during loading. Row 1 is the first one that
    // DescribirElemento accepts, so this describes the first member.
    DescribirElemento(1, 1);
}

// Signals are blocked for the whole reset, so clearing and resizing the grid does not call
// DescribirElemento. The description box is therefore emptied by hand.
void TFrameMostrarGrupo::Vaciar() {
    LabelDescripcionGrupoActual->clear();
    const QSignalBlocker sinDescribir(StringGridElementos);
    TUtilidadesInterfaz::LimpiarGrid(*StringGridElementos);
    StringGridElementos->SetColCount(2);
    StringGridElementos->SetRowCount(FilasVacias);
    MemoDescripcionElemento->clear();
    GroupBoxDescripcion->setTitle("Descripción");
}

// Describes the member in the given row, whichever column was chosen: a click on column 0, row 3
// still reads the identifier from column 1, row 3. The old description is removed first, so a
// position without a member leaves the box blank.
void TFrameMostrarGrupo::DescribirElemento(int columna, int fila) {
    MemoDescripcionElemento->clear();
    GroupBoxDescripcion->setTitle("Descripción");
    // Qt reports -1 for row and column when there is no current cell, and row 0 is not treated as
    // a member. Both are rejected here before the grid is read.
    const bool dentro = columna >= 0 && columna < StringGridElementos->ColCount() && fila >= 1 &&
                        fila < StringGridElementos->RowCount();
    const std::string id = dentro ? StringGridElementos->Celda(1, fila) : "";
    // Covers positions outside the range as well as unused rows, such as those of the blank grid.
    if (id.empty()) return;
    // The leading :: selects the free function; without it the name would resolve to this
    // three-line-shorter namesake's scope, the member function, whose parameters do not match.
    const TDescripcionElemento d = ::DescribirElemento(gui_, tipo_, id);
    for (const std::string& linea : d.lineas) MemoDescripcionElemento->appendPlainText(QString::fromStdString(linea));
    GroupBoxDescripcion->setTitle(QString::fromStdString(d.tipo + " " + id));
}

void TFrameMostrarGrupo::BitBtnEliminarClick() {
    if (ComboBoxGrupo->currentIndex() < 0) return;
    gui_.EliminarGrupo(ComboBoxGrupo->currentText().toStdString());
    // If the deleted group was the last one, the refill leaves no current entry and MostrarGrupo
    // ends in Vaciar.
    Refrescar();
}

void TFrameMostrarGrupo::BitBtnCambiarNombreGrupoClick() {
    TFormCambiarNombreGrupo renombrar(servicios_, this, ComboBoxGrupo->currentText().toStdString());
    servicios_.ventanas.MostrarModal(renombrar);
    // Runs whether or not the name was changed, since the dialog's outcome is not examined here.
    Refrescar();
}
