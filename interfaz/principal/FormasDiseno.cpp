/*
 * Enters the design forms in the window's catalogue as factories that run when a form is needed.
 * The method forms come from a table and are asked of one wizard, made at the first request; the
 * other forms are created directly. The factories that need the wizard or its services share one
 * holder through a shared pointer, so it lives until the last of them is gone.
 */
#include "interfaz/principal/FormasDiseno.h"

#include <memory>

#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/FormCalculadorHidraulico.h"
#include "interfaz/diseno/FormCalculoCosto.h"
#include "interfaz/diseno/FormCoeficienteHW.h"
#include "interfaz/diseno/FormDibujoArbolAdver.h"
#include "interfaz/diseno/FormOpcionesDiseno.h"
#include "interfaz/diseno/OpcionesDiseno.h"

namespace {

// The services the design forms keep and the wizard, made with the first method form so that
// its forms belong to the window.
class TDisenoVentana {
public:
    explicit TDisenoVentana(const TServiciosPrincipal& Servicios) : servicios_(Servicios.Interfaz()) {}

    TServiciosInterfaz& Servicios() { return servicios_; }
    TAsistenteDiseno& Asistente(QWidget& Duenio) {
        // Only the owner given in the first call counts; later calls return the same wizard and
        // ignore theirs.
        if (!asistente_) asistente_ = std::make_unique<TAsistenteDiseno>(servicios_, &Duenio);
        return *asistente_;
    }

private:
    // Declared before the wizard, which is built with these services, so that they are destroyed
    // after it.
    TServiciosInterfaz servicios_;
    std::unique_ptr<TAsistenteDiseno> asistente_;
};

struct TMetodoDiseno {
    // The name the form is registered under in the catalogue; clave is the one the wizard finds it
    // by.
    const char* clase;
    const char* clave;
    bool inicializar;  //!< the option form is initialised before each showing
};

constexpr TMetodoDiseno kMetodos[] = {
    {"TFormDisenoOPUS", kClaveOPUS, true},
    {"TFormDisenoRapido", kClaveRapido, false},
    {"TFormDisenoAlgoritmosGeneticos", kClaveGenetico, false},
    {"TFormDisenoSOGH", kClaveSOGH, true},
    {"TFormDisenoBArmonia", kClaveArmonia, true},
    {"TFormAYDD", kClaveAYDD, true},
};

}  // namespace

void RegistrarFormasDiseno(TCatalogoFormas& Catalogo, const TServiciosPrincipal& Servicios) {
    const auto diseno = std::make_shared<TDisenoVentana>(Servicios);
    for (const TMetodoDiseno& metodo : kMetodos) {
        TCatalogoFormas::TPreparacion preparar;
        // Stays empty for the rows marked false, which are then registered without a preparation.
        if (metodo.inicializar)
            preparar = [](QDialog& Forma, const std::string&) {
                // The cast is unchecked, so a row marked true must name a form derived from
                // TFormOpcionesDiseno.
                static_cast<TFormOpcionesDiseno&>(Forma).Inicializar();
            };
        Catalogo.Registrar(
            metodo.clase,
            [diseno, clave = metodo.clave](QWidget& Duenio) -> QDialog* {
                return diseno->Asistente(Duenio).FormOpciones(clave);
            },
            std::move(preparar));
    }
    Catalogo.Registrar("TFormDibujoArbolAdver", [diseno](QWidget& Duenio) -> QDialog* {
        return new TFormDibujoArbolAdver(diseno->Servicios(), &Duenio);
    });
    Catalogo.Registrar("TFormCalculadorHidraulico",
                       [](QWidget& Duenio) -> QDialog* { return new TFormCalculadorHidraulico(&Duenio); });
    // Taken out as a reference so that the factories hold the message service itself and not the
    // parameter; the service must outlive the catalogue.
    IServicioMensajes& mensajes = Servicios.mensajes;
    Catalogo.Registrar(
        "TFormCoeficienteHW",
        [&mensajes](QWidget& Duenio) -> QDialog* { return new TFormCoeficienteHW(mensajes, &Duenio); },
        [](QDialog& Forma, const std::string&) { static_cast<TFormCoeficienteHW&>(Forma).Inicializar(); });
    Catalogo.Registrar("TFormCalculoCosto",
                       [&mensajes](QWidget& Duenio) -> QDialog* { return new TFormCalculoCosto(mensajes, &Duenio); });
}
