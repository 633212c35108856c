#pragma once
// The actions page: the list of actions and their creation, each on its page.
#include <QFrame>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QTabWidget;
class TFrameCrearAccion;
class TFrameMostrarAcciones;

class TFrameAcciones : public QFrame {
    Q_OBJECT
public:
    explicit TFrameAcciones(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    void Inicializar();
    TFrameMostrarAcciones& Mostrar() { return *FrameMostrarAcciones; }
    QTabWidget& Paginas() { return *PageControlAcciones; }

private:
    QTabWidget* PageControlAcciones;
    TFrameMostrarAcciones* FrameMostrarAcciones;
    TFrameCrearAccion* FrameCrearAccion;
};
