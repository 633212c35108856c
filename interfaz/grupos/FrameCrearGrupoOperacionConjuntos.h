#pragma once
// Creates a group as the union, intersection or difference of two existing groups.
#include <QFrame>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QListWidget;
class QPushButton;
class TControlGUI;

class TFrameCrearGrupoOperacionConjuntos : public QFrame {
    Q_OBJECT
public:
    explicit TFrameCrearGrupoOperacionConjuntos(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // Both lists hold every group, the first of each selected.
    void Refrescar();
    // "UNION", "INTERSECCION" or "DIFERENCIA" of the group selected in each list.
    void Operar(const std::string& Operacion);

private:
    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    QListWidget* ListBoxGrupo1;
    QListWidget* ListBoxGrupo2;
    QPushButton* BtnUnion;
    QPushButton* BtnInterseccion;
    QPushButton* BtnDiferencia;
};
