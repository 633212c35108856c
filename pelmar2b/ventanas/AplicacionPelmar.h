/*
 * Holds the project and the main window together and hands out references to the forms. The
 * constructor fills the form pointers, so the accessors can dereference them without a test for as
 * long as the object lives. The forms refer to the project held here, which ties their lifetime to
 * this object.
 */
#pragma once
// The windows of Pelmar2b created at start-up, each once and kept for the whole run, and the
// program-wide current project they all work on.
#include <memory>

#include "interfaz/servicios/ServicioImpresion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "pelmar2b/Riego.h"
#include "pelmar2b/ventanas/DisRed.h"
#include "pelmar2b/ventanas/ForPrincipal.h"
#include "pelmar2b/ventanas/Form10.h"
#include "pelmar2b/ventanas/Form11.h"
#include "pelmar2b/ventanas/Form12.h"
#include "pelmar2b/ventanas/Form14.h"
#include "pelmar2b/ventanas/Form3.h"
#include "pelmar2b/ventanas/Form4.h"
#include "pelmar2b/ventanas/Form6.h"
#include "pelmar2b/ventanas/Form7.h"
#include "pelmar2b/ventanas/Form8.h"
#include "pelmar2b/ventanas/Form9.h"
#include "pelmar2b/ventanas/FormaBomba.h"

namespace pelmar2b {

class TAplicacionPelmar {
public:
    TAplicacionPelmar(TServiciosInterfaz& servicios, IServicioImpresion& impresion);

    TForPrincipal& Principal() { return *principal_; }
    Riego& Proyecto() { return proyecto_; }
    TForm3& Rlaf() { return *formas_.rlaf; }
    TForm4& SubModulos() { return *formas_.submodulos; }
    TForm6& Laterales() { return *laterales_; }
    TForm11& Nodos() { return *formas_.nodos; }
    TForm12& Tubos() { return *formas_.tubos; }
    TForm14& Avance() { return *formas_.avance; }
    TfrmDisRed& DisenoRed() { return *formas_.disenoRed; }
    TFormaBomba& Bomba() { return *formas_.bomba; }
    TForm7& AcercaDe() { return *formas_.acercaDe; }
    TForm8& GraficaLaterales() { return *formas_.laterales; }
    TForm9& GraficaMultiples() { return *formas_.multiples; }
    TForm10& Grafica3D() { return *formas_.grafica3D; }

private:
    // Must stay declared before principal_: the main window's constructor already assigns to the
    // project, and members are destroyed in reverse order, so the windows go before the project
    // they refer to.
    Riego proyecto_;
    std::unique_ptr<TForPrincipal> principal_;  // owns the other windows
    TFormasPrincipal formas_{};
    // Kept apart from formas_ because the main window does not open this form itself.
    TForm6* laterales_ = nullptr;
};

}  // namespace pelmar2b
