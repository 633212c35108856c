/*
 * Holds the list of actions and the form that creates them in two tabs, and refreshes the list
 * whenever its tab becomes current, so that coming back from the form reloads it. Inicializar has
 * to be called after construction to prepare both pages.
 */
#include "interfaz/grupos/FrameAcciones.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/grupos/FrameCrearAccion.h"
#include "interfaz/grupos/FrameMostrarAcciones.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFrameAcciones::TFrameAcciones(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      PageControlAcciones(new QTabWidget(this)),
      FrameMostrarAcciones(new TFrameMostrarAcciones(servicios)),
      FrameCrearAccion(new TFrameCrearAccion(servicios)) {
    setObjectName("FrameAcciones");
    PageControlAcciones->setObjectName("PageControlAcciones");
    PageControlAcciones->addTab(FrameMostrarAcciones, "Mostrar Acciones");
    PageControlAcciones->addTab(FrameCrearAccion, "Crear Acciones");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(PageControlAcciones);
    // Connected after both addTab calls, so building the tabs triggers no refresh. Index 0 is the
    // list, the first tab added.
    connect(PageControlAcciones, &QTabWidget::currentChanged, this, [this, &servicios](int pagina) {
        if (pagina == 0) EjecutarSeguro(servicios.mensajes, [this] { FrameMostrarAcciones->Refrescar(); });
    });
}

void TFrameAcciones::Inicializar() {
    FrameCrearAccion->Inicializar();
    FrameMostrarAcciones->Inicializar();
}
