/*
 * Builds a dialog around three tabs and brings a tab's contents up to date each time the user
 * switches to it. The frame creates the pages and sends the tab widget's currentChanged signal
 * through EjecutarSeguro to PaginaMostrada. The dialog fills the pages with Inicializar, then
 * picks the starting tabs, and lastly centres itself over its owner.
 */
#include "interfaz/grupos/FormGruposAccionesOperaciones.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/grupos/FrameAcciones.h"
#include "interfaz/grupos/FrameCrearGrupo.h"
#include "interfaz/grupos/FrameCrearOperacion.h"
#include "interfaz/grupos/FrameGrupos.h"
#include "interfaz/grupos/FrameMostrarAcciones.h"
#include "interfaz/servicios/GuardiaEventos.h"

namespace {
// The values double as tab indexes 0, 1 and 2, so they must follow the order of the addTab calls.
enum Pagina { PaginaGrupos, PaginaAcciones, PaginaOperaciones };
}  // namespace

TFrameGruposAccionesOperaciones::TFrameGruposAccionesOperaciones(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      PageControlTodas(new QTabWidget(this)),
      FrameGrupos(new TFrameGrupos(servicios)),
      FrameAcciones(new TFrameAcciones(servicios)),
      FrameCrearOperacion(new TFrameCrearOperacion(servicios)) {
    setObjectName("FrameGruposAccionesOperaciones");
    PageControlTodas->setObjectName("PageControlTodas");
    PageControlTodas->addTab(FrameGrupos, "Grupos");
    PageControlTodas->addTab(FrameAcciones, "Acciones");
    PageControlTodas->addTab(FrameCrearOperacion, "Operaciones");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(PageControlTodas);
    // Connected after the tabs are added: the first addTab moves the current index from -1 to 0,
    // and an earlier connection would refresh the groups page before Inicializar. The lambda keeps
    // a reference to servicios, which must outlive this frame.
    connect(PageControlTodas, &QTabWidget::currentChanged, this, [this, &servicios](int pagina) {
        EjecutarSeguro(servicios.mensajes, [&] { PaginaMostrada(pagina); });
    });
}

void TFrameGruposAccionesOperaciones::Inicializar() {
    FrameGrupos->Inicializar();
    FrameAcciones->Inicializar();
    FrameCrearOperacion->Inicializar();
}

void TFrameGruposAccionesOperaciones::PaginaMostrada(int pagina) {
    if (pagina == PaginaGrupos) FrameGrupos->Refrescar();
    if (pagina == PaginaAcciones) FrameAcciones->Mostrar().Refrescar();
    if (pagina == PaginaOperaciones) FrameCrearOperacion->Inicializar();
}

TFormGruposAccionesOperaciones::TFormGruposAccionesOperaciones(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      FrameGruposAccionesOperaciones(new TFrameGruposAccionesOperaciones(servicios, this)) {
    setObjectName("FormGruposAccionesOperaciones");
    setWindowTitle("Grupos, acciones y operaciones");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FrameGruposAccionesOperaciones);
    FrameGruposAccionesOperaciones->Inicializar();
    TFrameGrupos& grupos = FrameGruposAccionesOperaciones->Grupos();
    FrameGruposAccionesOperaciones->Paginas().setCurrentIndex(PaginaGrupos);
    grupos.Paginas().setCurrentWidget(&grupos.Crear());
    // Index 1 is the "Crear Grupo por Operación" tab. TFrameCrearGrupo::Inicializar selects index
    // 0, so this choice has to follow the initialisation.
    grupos.Crear().Paginas().setCurrentIndex(1);
    resize(720, 520);
    // Uses the size set by resize: rect() of 720 x 520 has its centre at (359, 259), so an owner
    // centred at (800, 500) puts this window at (441, 241). Without an owner the position is left
    // to Qt and the window system.
    if (duenio) move(duenio->window()->geometry().center() - rect().center());
}
