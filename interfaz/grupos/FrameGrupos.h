#pragma once
// The groups page: seeing groups ("Ver Grupos") and creating them ("Crear Grupos").
#include <QFrame>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QTabWidget;
class TFrameCrearGrupo;
class TFrameMostrarGrupo;

class TFrameGrupos : public QFrame {
    Q_OBJECT
public:
    explicit TFrameGrupos(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    void Inicializar();
    // New groups appear on both pages.
    void Refrescar();
    QTabWidget& Paginas() { return *PageControlGrupos; }
    TFrameCrearGrupo& Crear() { return *FrameCrearGrupo; }

private:
    QTabWidget* PageControlGrupos;
    TFrameMostrarGrupo* FrameMostrarGrupo;
    TFrameCrearGrupo* FrameCrearGrupo;
};
