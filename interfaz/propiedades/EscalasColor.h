#pragma once
// The colour-scale legend windows of the junctions, reservoirs and pipes, one each at most for
// the whole program, kept in step with the scale switches of the GUI controller.
#include <QPoint>
#include <QPointer>
#include <array>

#include "interfaz/propiedades/FormEscala.h"

class TEscalasColor {
public:
    static constexpr std::array<const char*, 3> kTipos = {"NODO", "EMBALSE", "TUBO"};

    // The program's single set.
    static TEscalasColor& Instancia();

    // In the order of kTipos: a window whose scale is on is refreshed and shown, one whose scale
    // is off is freed; a missing window whose scale is on is made (owner Duenio), placed at
    // Origen moved right by the widths of the windows made before it in this call, and shown.
    void Actualizar(TServiciosInterfaz& Servicios, QWidget& Duenio, QPoint Origen);
    // The window of a family keyword; null when there is none.
    TFormEscala* Ventana(const char* Tipo) const;

private:
    std::array<QPointer<TFormEscala>, kTipos.size()> ventanas_;
};
