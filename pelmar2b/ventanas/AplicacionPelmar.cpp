/*
 * Builds the main window first and then the secondary forms as its children, so that Qt deletes
 * them along with it. The forms receive the same project reference where they need one, and the
 * laterals form is handed to the submodules form instead of going through the shared set.
 */
#include "pelmar2b/ventanas/AplicacionPelmar.h"

namespace pelmar2b {

TAplicacionPelmar::TAplicacionPelmar(TServiciosInterfaz& servicios, IServicioImpresion& impresion)
    : principal_(std::make_unique<TForPrincipal>(servicios, impresion, proyecto_)) {
    QWidget* raiz = principal_.get();
    formas_.rlaf = new TForm3(servicios.mensajes, proyecto_, raiz);
    formas_.submodulos = new TForm4(servicios.mensajes, servicios.ventanas, proyecto_, raiz);
    laterales_ = new TForm6(servicios.mensajes, proyecto_, raiz);
    formas_.submodulos->SetFormaLaterales(*laterales_);
    formas_.nodos = new TForm11(servicios.mensajes, proyecto_, raiz);
    formas_.tubos = new TForm12(servicios.mensajes, proyecto_, raiz);
    formas_.avance = new TForm14(servicios.ventanas, raiz);
    formas_.disenoRed = new TfrmDisRed(servicios.mensajes, proyecto_, raiz);
    formas_.bomba = new TFormaBomba(servicios.mensajes, proyecto_, raiz);
    formas_.acercaDe = new TForm7(raiz);
    formas_.laterales = new TForm8(servicios.mensajes, proyecto_, raiz);
    formas_.multiples = new TForm9(servicios.mensajes, proyecto_, raiz);
    formas_.grafica3D = new TForm10(servicios.mensajes, proyecto_, raiz);
    // Comes last because the main window copies the set of pointers; a form created after this
    // call would not reach it.
    principal_->SetFormas(formas_);
}

}  // namespace pelmar2b
