/*
 * Drives the design forms from a method key: Iniciar opens the option form, IrAParametrosGenerales
 * the general parameters, IrAPasoSiguiente the value form or the results, and MostrarResultados
 * the results form. Forms are created lazily into QPointer slots, so one that Qt has destroyed
 * reads as null and is made again at the next request. Each form receives the wizard by reference
 * and reaches the other steps and the services through it. A form is initialised before it is
 * shown.
 */
#include "interfaz/diseno/AsistenteDiseno.h"

#include <functional>

#include "interfaz/diseno/FormAYDD.h"
#include "interfaz/diseno/FormDisenoAlgoritmosGeneticos.h"
#include "interfaz/diseno/FormDisenoBArmonia.h"
#include "interfaz/diseno/FormDisenoOPUS.h"
#include "interfaz/diseno/FormDisenoParaGeneral.h"
#include "interfaz/diseno/FormDisenoRapido.h"
#include "interfaz/diseno/FormDisenoSOGH.h"
#include "interfaz/diseno/FormResultadoDiseno.h"
#include "interfaz/diseno/FormResultadosAlgoGeneticos.h"
#include "interfaz/diseno/FormValoresAlgoritmosGene.h"
#include "interfaz/diseno/FormValoresBusArmonica.h"
#include "interfaz/diseno/FormValoresOPUS.h"
#include "interfaz/diseno/FormValoresSOGH.h"
#include "interfaz/servicios/GuardiaEventos.h"

namespace {
using TFabricaOpciones = std::function<TFormOpcionesDiseno*(TAsistenteDiseno&, QWidget*)>;

// Hides the concrete form type behind one function signature, so the table below can hold all the
// option forms. TForm must derive from TFormOpcionesDiseno and take the wizard and the owner in
// its constructor.
template <class TForm>
TFabricaOpciones Fabrica() {
    return [](TAsistenteDiseno& asistente, QWidget* duenio) { return new TForm(asistente, duenio); };
}

// The table is built once, at the first call, and its keys are the ones FormOpciones recognises. A
// new method needs an entry here, and also a branch in IrAPasoSiguiente if it is to go beyond the
// general parameters.
const std::map<std::string, TFabricaOpciones>& FabricasOpciones() {
    static const std::map<std::string, TFabricaOpciones> fabricas = {
        {kClaveOPUS, Fabrica<TFormDisenoOPUS>()},
        {kClaveSOGH, Fabrica<TFormDisenoSOGH>()},
        {kClaveGenetico, Fabrica<TFormDisenoAlgoritmosGeneticos>()},
        {kClaveArmonia, Fabrica<TFormDisenoBArmonia>()},
        {kClaveRapido, Fabrica<TFormDisenoRapido>()},
        {kClaveAYDD, Fabrica<TFormAYDD>()},
    };
    return fabricas;
}
}  // namespace

TAsistenteDiseno::TAsistenteDiseno(TServiciosInterfaz& Servicios, QWidget* Duenio)
    : servicios_(Servicios), duenio_(Duenio) {}

TAsistenteDiseno::~TAsistenteDiseno() {
    // A living owner frees its child forms itself, so the wizard must not delete them. If the
    // owner has already gone, its children went with it and their QPointers are null, which makes
    // the deletes below harmless.
    if (duenio_) return;
    delete resultadosAG_.data();
    delete resultado_.data();
    delete valoresOPUS_.data();
    delete valoresSOGH_.data();
    delete valoresGenetico_.data();
    delete valoresArmonia_.data();
    delete paraGeneral_.data();
    for (auto& [clave, forma] : opciones_) delete forma.data();
}

// Tests the slot on each call, so the reference is valid when returned, but it should not be
// stored: the form may be destroyed and replaced later.
template <class TForm>
TForm& TAsistenteDiseno::Crear(QPointer<TForm>& Forma) {
    if (!Forma) Forma = new TForm(*this, duenio_);
    return *Forma;
}

void TAsistenteDiseno::Iniciar(const std::string& Clave) {
    TFormOpcionesDiseno* forma = FormOpciones(Clave);
    if (forma == nullptr) return;
    forma->Inicializar();
    servicios_.ventanas.MostrarModal(*forma);
}

TFormOpcionesDiseno* TAsistenteDiseno::FormOpciones(const std::string& Clave) {
    // The key is looked up in the factories before opciones_ is indexed, because operator[] would
    // otherwise add an empty entry for an unknown key.
    const auto fabrica = FabricasOpciones().find(Clave);
    if (fabrica == FabricasOpciones().end()) return nullptr;
    QPointer<TFormOpcionesDiseno>& forma = opciones_[Clave];
    if (!forma) forma = fabrica->second(*this, duenio_);
    return forma;
}

// The dereference and the unchecked cast hold only while the factory table maps kClaveOPUS to
// TFormDisenoOPUS.
TFormDisenoOPUS& TAsistenteDiseno::FormOPUS() { return static_cast<TFormDisenoOPUS&>(*FormOpciones(kClaveOPUS)); }

TFormDisenoParaGeneral& TAsistenteDiseno::FormParaGeneral() { return Crear(paraGeneral_); }
TFormValoresOPUS& TAsistenteDiseno::FormValoresOPUS() { return Crear(valoresOPUS_); }
TFormValoresSOGH& TAsistenteDiseno::FormValoresSOGH() { return Crear(valoresSOGH_); }
TFormValoresAlgoritmosGene& TAsistenteDiseno::FormValoresGenetico() { return Crear(valoresGenetico_); }
TFormValoresBusArmonica& TAsistenteDiseno::FormValoresArmonia() { return Crear(valoresArmonia_); }
TFormResultadoDiseno& TAsistenteDiseno::FormResultado() { return Crear(resultado_); }
TFormResultadosAlgoGeneticos& TAsistenteDiseno::FormResultadosAG() { return Crear(resultadosAG_); }

void TAsistenteDiseno::IrAParametrosGenerales(const std::string& Clave) {
    TFormDisenoParaGeneral& general = FormParaGeneral();
    EjecutarSeguro(servicios_.mensajes, [&] {
        general.Inicializar(Clave);
        servicios_.ventanas.Mostrar(general);
    });
}

void TAsistenteDiseno::IrAPasoSiguiente(const std::string& Clave, const TOpcionesDiseno& Opciones,
                                        const std::string& Redondeo) {
    // Building the map runs none of the lambdas; only the chosen one creates and fills its form.
    // They capture the parameters by reference, which is sound because the map dies with this
    // call.
    const std::map<std::string, std::function<QWidget&()>> pasos = {
        {kClaveOPUS,
         [&]() -> QWidget& {
             FormValoresOPUS().Inicializar(Opciones, Redondeo);
             return FormValoresOPUS();
         }},
        {kClaveSOGH,
         [&]() -> QWidget& {
             FormValoresSOGH().Inicializar(Opciones);
             return FormValoresSOGH();
         }},
        {kClaveGenetico,
         [&]() -> QWidget& {
             FormValoresGenetico().Inicializar(Opciones);
             return FormValoresGenetico();
         }},
        {kClaveArmonia,
         [&]() -> QWidget& {
             // This form takes the first option alone, while the other value forms receive the
             // whole set.
             FormValoresArmonia().Inicializar(Opciones[0]);
             return FormValoresArmonia();
         }},
    };
    // These two methods have no value form, so they go straight to the results, without modality.
    if (Clave == kClaveRapido || Clave == kClaveAYDD) return MostrarResultados(Clave, false);
    const auto paso = pasos.find(Clave);
    if (paso != pasos.end()) servicios_.ventanas.Mostrar(paso->second());
}

void TAsistenteDiseno::MostrarResultados(const std::string& Clave, bool Modal) {
    TFormResultadoDiseno& resultado = FormResultado();
    // Filling comes before showing, so an error raised here leaves the function before either show
    // call.
    resultado.MostrarResultados(Clave);
    if (Modal)
        servicios_.ventanas.MostrarModal(resultado);
    else
        servicios_.ventanas.Mostrar(resultado);
}
