/*
 * Puts the two group-creation forms in tabs and keeps the second one, which combines existing
 * groups, current by refreshing it on a tab change. Inicializar prepares both forms and returns to
 * the first tab.
 */
#include "interfaz/grupos/FrameCrearGrupo.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/grupos/FrameCrearGrupoBase.h"
#include "interfaz/grupos/FrameCrearGrupoOperacionConjuntos.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFrameCrearGrupo::TFrameCrearGrupo(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      PageControlContenedor(new QTabWidget(this)),
      FrameCrearGrupoBase(new TFrameCrearGrupoBase(servicios)),
      FrameCrearGrupoOperacionConjuntos(new TFrameCrearGrupoOperacionConjuntos(servicios)) {
    setObjectName("FrameCrearGrupo");
    PageControlContenedor->setObjectName("PageControlContenedor");
    PageControlContenedor->addTab(FrameCrearGrupoBase, "Crear Grupo Base");
    PageControlContenedor->addTab(FrameCrearGrupoOperacionConjuntos, "Crear Grupo por Operación");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(PageControlContenedor);
    // Groups made on the first page appear on the second.
    connect(PageControlContenedor, &QTabWidget::currentChanged, this, [this, &servicios] {
        // Runs on a switch in either direction, since the index is not examined. An error while
        // refreshing is handled by EjecutarSeguro and does not escape into Qt's signal code.
        EjecutarSeguro(servicios.mensajes, [this] { FrameCrearGrupoOperacionConjuntos->Refrescar(); });
    });
}

void TFrameCrearGrupo::Inicializar() {
    FrameCrearGrupoOperacionConjuntos->Refrescar();
    FrameCrearGrupoBase->Inicializar();
    // When the second tab was open, this changes the index and so fires the refresh above once
    // more. A caller that wants the second tab must select it after this method.
    PageControlContenedor->setCurrentIndex(0);
}
