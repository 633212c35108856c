/*
 * Builds the start-up windows and fills the catalogue through which other windows are opened by
 * name. Calculator windows are registered as factories and created only when one is called, while
 * the four menus exist from the start and are registered as instances. The main window is the
 * parent passed to the other start-up windows, so it is created before them. The catalogue is a
 * member declared ahead of the main window and is therefore destroyed after it.
 */
#include "vururedu/ventanas/AplicacionVururedu.h"

#include "vururedu/ventanas/FORDisAdvertencia.h"
#include "vururedu/ventanas/FORProg01CompSimples.h"
#include "vururedu/ventanas/FORProg02FactorFriccion.h"
#include "vururedu/ventanas/FORProg03PotSimples.h"
#include "vururedu/ventanas/FORProg04DisSimples.h"
#include "vururedu/ventanas/FORProg06CalibSimples.h"
#include "vururedu/ventanas/FORProg07SelBomba.h"
#include "vururedu/ventanas/FORProg10DisSerie.h"
#include "vururedu/ventanas/FORProg08CompSerie.h"
#include "vururedu/ventanas/FORProg09PotSerie.h"
#include "vururedu/ventanas/FORProg11CompParalelo.h"
#include "vururedu/ventanas/FORProg12PotParalelo.h"
#include "vururedu/ventanas/FORProg13DisParalelo.h"
#include "vururedu/ventanas/FORProg14CompNalvoAbiertas.h"
#include "vururedu/ventanas/FORProg15DisNalvoAbiertas.h"

namespace vururedu {

TAplicacionVururedu::TAplicacionVururedu(TServiciosInterfaz& servicios) : servicios_(servicios) {
    // Calculator windows first, so that the menus offer the entries whose windows exist.
    RegistrarVentanas();
    principal_ = std::make_unique<TFORInicioMenu>(servicios_);
    // The raw pointers kept below are not deleted here; ownership lies with this parent.
    QWidget* raiz = principal_.get();
    diseno_ = new TFormProgramasDiseno(servicios_, catalogo_, raiz);
    potencia_ = new TFormCalculoPotencia(servicios_, catalogo_, raiz);
    comprobacion_ = new TFormComprobacionU(servicios_, catalogo_, raiz);
    factorFriccion_ = new TFormCalculoFactorFriccionU(servicios_, catalogo_, raiz);
    advertencia_ = new TFormAdvertenciaConfiguracion(servicios_, catalogo_, raiz);
    // The object itself is registered, not a factory, so the catalogue refers to the same menu
    // that Diseno() returns. It must be created first, since the pointer is dereferenced here.
    catalogo_.RegistrarInstancia("TFormProgramasDiseno", *diseno_);
    catalogo_.RegistrarInstancia("TFormCalculoPotencia", *potencia_);
    catalogo_.RegistrarInstancia("TFormComprobacionU", *comprobacion_);
    catalogo_.RegistrarInstancia("TFormCalculoFactorFriccionU", *factorFriccion_);
    // The warning window is handed straight to the main window and gets no catalogue name.
    principal_->SetAdvertenciaConfiguracion(*advertencia_);
}

namespace {

// Factory of a window that takes the services and its owner.
template <class TVentana>
TCatalogoVentanas::TFabrica Fabrica(TServiciosInterfaz& servicios) {
    // The lambda refers to the caller's services object, not to a copy, so that object must
    // outlive every use of the factory. The explicit QDialog* return type gives all windows one
    // signature, and TVentana must accept the services and a parent widget as its constructor
    // arguments.
    return [&servicios](QWidget& propietario) -> QDialog* { return new TVentana(servicios, &propietario); };
}

}  // namespace

// Names are plain strings that the compiler does not compare with the class built, so renaming a
// window means updating its key and whoever looks it up.
void TAplicacionVururedu::RegistrarVentanas() {
    // Written out because this window also takes the catalogue, which Fabrica does not pass.
    // Capturing this ties the factory to the application object, which must stay alive and in
    // place while the factory can be called.
    catalogo_.Registrar("TFORDisAdvertencia", [this](QWidget& propietario) -> QDialog* {
        return new TFORDisAdvertencia(servicios_, catalogo_, &propietario);
    });
    // Needs the catalogue as well, hence its own lambda.
    catalogo_.Registrar("TForMenuSeleccionDisSerie", [this](QWidget& propietario) -> QDialog* {
        return new TForMenuSeleccionDisSerie(servicios_, catalogo_, &propietario);
    });
    // From here on the windows need only the services and a parent, so Fabrica covers them; a new
    // window of that kind takes one more line like these.
    catalogo_.Registrar("TFORProg10DisSerie", Fabrica<TFORProg10DisSerie>(servicios_));
    catalogo_.Registrar("TFORProg10Dis2Serie", Fabrica<TFORProg10Dis2Serie>(servicios_));
    catalogo_.Registrar("TFORProg01CompSimples", Fabrica<TFORProg01CompSimples>(servicios_));
    catalogo_.Registrar("TFORProg02aFactorNewton", Fabrica<TFORProg02aFactorNewton>(servicios_));
    catalogo_.Registrar("TFORProg02bFactorNewtonRaphson", Fabrica<TFORProg02bFactorNewtonRaphson>(servicios_));
    catalogo_.Registrar("TFORProg03PotSimples", Fabrica<TFORProg03PotSimples>(servicios_));
    catalogo_.Registrar("TFORProg04DisSimples", Fabrica<TFORProg04DisSimples>(servicios_));
    catalogo_.Registrar("TFORProg05DisSimplesAltas", Fabrica<TFORProg05DisSimplesAltas>(servicios_));
    catalogo_.Registrar("TFORProg06CalibSimples", Fabrica<TFORProg06CalibSimples>(servicios_));
    catalogo_.Registrar("TFORProg07SelBomba", Fabrica<TFORProg07SelBomba>(servicios_));
    catalogo_.Registrar("TFORProg08CompSerie", Fabrica<TFORProg08CompSerie>(servicios_));
    catalogo_.Registrar("TFORProg09PotSerie", Fabrica<TFORProg09PotSerie>(servicios_));
    catalogo_.Registrar("TFORProg11CompParalelo", Fabrica<TFORProg11CompParalelo>(servicios_));
    catalogo_.Registrar("TFORProg12PotParalelo", Fabrica<TFORProg12PotParalelo>(servicios_));
    catalogo_.Registrar("TFORProg13DisParalelo", Fabrica<TFORProg13DisParalelo>(servicios_));
    catalogo_.Registrar("TFORProg14CompNalvoAbiertas", Fabrica<TFORProg14CompNalvoAbiertas>(servicios_));
    catalogo_.Registrar("TFORProg15DisNalvoAbiertas", Fabrica<TFORProg15DisNalvoAbiertas>(servicios_));
}

}  // namespace vururedu
