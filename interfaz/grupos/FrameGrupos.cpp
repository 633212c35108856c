/*
 * Joins the viewing and creating of groups as two tabs. Inicializar loads both pages, and each tab
 * change refreshes them so that a group made on one shows on the other.
 */
#include "interfaz/grupos/FrameGrupos.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/grupos/FrameCrearGrupo.h"
#include "interfaz/grupos/FrameCrearGrupoOperacionConjuntos.h"
#include "interfaz/grupos/FrameMostrarGrupo.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFrameGrupos::TFrameGrupos(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      PageControlGrupos(new QTabWidget(this)),
      FrameMostrarGrupo(new TFrameMostrarGrupo(servicios)),
      FrameCrearGrupo(new TFrameCrearGrupo(servicios)) {
    setObjectName("FrameGrupos");
    PageControlGrupos->setObjectName("PageControlGrupos");
    // The pages are created without a parent; addTab hands them to the tab widget.
    PageControlGrupos->addTab(FrameMostrarGrupo, "Ver Grupos");
    PageControlGrupos->addTab(FrameCrearGrupo, "Crear Grupos");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(PageControlGrupos);
    // Connected after the tabs are added, since inserting the first one already emits
    // currentChanged.
    connect(PageControlGrupos, &QTabWidget::currentChanged, this,
            [this, &servicios] { EjecutarSeguro(servicios.mensajes, [this] { Refrescar(); }); });
}

void TFrameGrupos::Inicializar() {
    FrameMostrarGrupo->Inicializar();
    FrameCrearGrupo->Inicializar();
}

void TFrameGrupos::Refrescar() {
    FrameMostrarGrupo->Refrescar();
    FrameCrearGrupo->Conjuntos().Refrescar();
}
