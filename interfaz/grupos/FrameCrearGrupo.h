#pragma once
// The two ways of creating a group, each on its page: from the network's elements and from
// two existing groups.
#include <QFrame>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QTabWidget;
class TFrameCrearGrupoBase;
class TFrameCrearGrupoOperacionConjuntos;

class TFrameCrearGrupo : public QFrame {
    Q_OBJECT
public:
    explicit TFrameCrearGrupo(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    void Inicializar();
    TFrameCrearGrupoBase& Base() { return *FrameCrearGrupoBase; }
    TFrameCrearGrupoOperacionConjuntos& Conjuntos() { return *FrameCrearGrupoOperacionConjuntos; }
    QTabWidget& Paginas() { return *PageControlContenedor; }

private:
    QTabWidget* PageControlContenedor;
    TFrameCrearGrupoBase* FrameCrearGrupoBase;
    TFrameCrearGrupoOperacionConjuntos* FrameCrearGrupoOperacionConjuntos;
};
