/*
 * Builds the layer panel once, in the constructor, and holds no behaviour of its own: the grid
 * starts with five columns and two fixed title rows, and the owner reaches the grid, the button
 * and the memo through the public pointers. Qt's parent links own the widgets, so nothing is
 * deleted here.
 */
#include "interfaz/dxf/FrameListaLayers.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/controles/StringGrid.h"

namespace {
constexpr int kAltoFila = 24;
}

TFrameListaLayers::TFrameListaLayers(QWidget* padre) : QWidget(padre) {
    setObjectName("FrameListaLayers");
    auto* capas = new QGroupBox("Capas", this);
    StringGridLayers = new TStringGrid(capas);
    StringGridLayers->setObjectName("StringGridLayers");
    StringGridLayers->setToolTip("Lista de capas disponibles");
    // Neither clicks nor keys open a cell editor by themselves; an edit starts only when code asks
    // for it.
    StringGridLayers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridLayers->SetColCount(5);
    StringGridLayers->SetRowCount(2);
    StringGridLayers->SetFixedCols(1);
    StringGridLayers->SetFixedRows(2);
    StringGridLayers->verticalHeader()->setDefaultSectionSize(kAltoFila);
    StringGridLayers->setColumnWidth(0, 160);
    for (int c = 1; c < 5; ++c) StringGridLayers->setColumnWidth(c, 100);
    StringGridLayers->setMinimumWidth(590);
    BtnActDes = new QPushButton("Desactivar Todas", capas);
    BtnActDes->setObjectName("BtnActDes");
    BtnActDes->setToolTip("Desactiva todas las capas");
    // Inside a dialog a push button is auto-default, so Enter could press it and switch the
    // layers.
    BtnActDes->setAutoDefault(false);
    Memo = new QPlainTextEdit(capas);
    Memo->setObjectName("Memo");
    Memo->setReadOnly(true);
    Memo->setMaximumHeight(60);
    auto* disposicion = new QVBoxLayout(capas);
    disposicion->addWidget(StringGridLayers, 1);
    disposicion->addWidget(BtnActDes, 0, Qt::AlignLeft);
    disposicion->addWidget(Memo);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(capas);
}
