// Each form a button of the main window opens: one Registrar line per form (the factory makes
// it owned by the window; the optional preparation runs before each showing).
#include "interfaz/ControlGUI.h"
#include "interfaz/ariete/FormRehabilitacion.h"
#include "interfaz/ariete/FormTransiente.h"
#include "interfaz/calibracion/FormCalibracion.h"
#include "interfaz/dialogos/DialogoPropInsercion.h"
#include "interfaz/dialogos/FormBuscador.h"
#include "interfaz/dialogos/FormCurvas.h"
#include "interfaz/dialogos/FormEditarVertice.h"
#include "interfaz/dxf/FormImportarDXF.h"
#include "interfaz/editor/FormEditarRed.h"
#include "interfaz/grupos/FormGruposAccionesOperaciones.h"
#include "interfaz/patrones/FormCalidadAguaExtendido.h"
#include "interfaz/patrones/FormPatrones.h"
#include "interfaz/principal/FormAcercaDe.h"
#include "interfaz/principal/FormasDiseno.h"
#include "interfaz/principal/ProgramaPrincipal.h"
#include "interfaz/propiedades/FormVisualizacionPropiedades.h"
#include "interfaz/resultados/FormDatosPeriodoExtendido.h"
#include "interfaz/resultados/FormReporteCompleto.h"
#include "interfaz/resultados/FormResultado.h"
#include "interfaz/resultados/FormSeleccionTiempo.h"
#include "interfaz/sectorizacion/FormFractalityDim.h"
#include "interfaz/sectorizacion/FormFractalitySec.h"
#include "interfaz/sectorizacion/FormModularitySec.h"
#include "interfaz/sectorizacion/SelectorFormas.h"
#include "logica/utilidades/ListaGenerica.h"

namespace {

// A form made anew with the forms' services and the window as owner.
template <class TForma>
vururedu::TCatalogoVentanas::TFabrica Nueva(TServiciosInterfaz& Servicios) {
    // Holds the services by reference, so they must outlive the catalogue. It fits forms whose
    // constructor takes just the services and the owner; those needing a clock, a clipboard or
    // only the messages write their own factory below.
    return [&Servicios](QWidget& Duenio) -> QDialog* { return new TForma(Servicios, &Duenio); };
}

}  // namespace

void RegistrarFormas(TFormaInterfaz1& Ventana) {
    TCatalogoFormas& catalogo = Ventana.Catalogo();
    const TServiciosPrincipal& principal = Ventana.Servicios();
    TServiciosInterfaz& servicios = Ventana.ServiciosFormas();
    // These names are references, so the lambdas that capture them by reference refer to the
    // services themselves and stay valid after this function returns.
    IServicioMensajes& mensajes = principal.mensajes;
    IServicioPortapapeles& portapapeles = principal.portapapeles;
    IServicioReloj& reloj = principal.reloj;

    // Needs no service, so the factory captures nothing and passes only the owner.
    catalogo.Registrar("TFormAcercaDe", [](QWidget& Duenio) -> QDialog* { return new TFormAcercaDe(&Duenio); });
    // The text given to a preparation means something different for each form: here it is the file
    // to import, for TFormSeleccionTiempo the view, and the remaining preparations ignore it.
    catalogo.Registrar(
        "TFormImportarDXF", Nueva<TFormImportarDXF>(servicios), [](QDialog& Forma, const std::string& Archivo) {
            auto& dxf = static_cast<TFormImportarDXF&>(Forma);
            // The layers shown are those of the drawing just opened, so the file has to be opened
            // first.
            dxf.AbrirArchivo(Archivo);
            dxf.MostrarCapas();
        });
    catalogo.Registrar("TFormSeleccionTiempo",
                       [&servicios](QWidget& Duenio) -> QDialog* {
                           // The form is asked of GetInstance instead of being created here, so
                           // nothing may be assumed about its previous contents; the preparation
                           // below sets times and view at each showing.
                           return &TFormSeleccionTiempo::GetInstance(servicios, &Duenio);
                       },
                       [&Ventana](QDialog& Forma, const std::string& Vista) {
                           auto& hora = static_cast<TFormSeleccionTiempo&>(Forma);
                           // The times are read from the controller at each showing and not at
                           // registration. The list is dereferenced directly, so it must exist by
                           // the time the form is opened.
                           hora.CargarTiempos(*TControlGUI::GetInstance().GetListaTiempos());
                           // The chart is handed over only for the text "3D", and before the view
                           // is set; with any other text the form's chart is not touched here.
                           if (Vista == "3D") hora.SetChart3D(&Ventana.Grafico3D());
                           hora.SetVista(Vista);
                       });
    catalogo.Registrar("TFormVisualizacionPropiedades", Nueva<TFormVisualizacionPropiedades>(servicios));
    catalogo.Registrar("TFormDatosPeriodoExtendido", [&servicios](QWidget& Duenio) -> QDialog* {
        // Also obtained through GetInstance, but with no preparation: nothing is refreshed from
        // here when it is shown again.
        return &TFormDatosPeriodoExtendido::GetInstance(servicios, &Duenio);
    });
    // Takes the clock besides the services, hence its own factory in place of Nueva.
    catalogo.Registrar("TFormCalidadAguaExtendido", [&servicios, &reloj](QWidget& Duenio) -> QDialog* {
        return new TFormCalidadAguaExtendido(servicios, reloj, &Duenio);
    });
    catalogo.Registrar("TFormResultado", [&servicios, &portapapeles](QWidget& Duenio) -> QDialog* {
        return new TFormResultado(servicios, portapapeles, &Duenio);
    });
    catalogo.Registrar("TFormReporteCompleto", Nueva<TFormReporteCompleto>(servicios));
    catalogo.Registrar("TFormEditarRed", [&servicios, &portapapeles](QWidget& Duenio) -> QDialog* {
        return &TFormEditarRed::GetInstance(servicios, portapapeles, &Duenio, 0);
    });
    catalogo.Registrar("TFormPatrones", Nueva<TFormPatrones>(servicios));
    catalogo.Registrar("TFormCurvas", Nueva<TFormCurvas>(servicios));
    // Inicializar runs before each showing and not just after creation, so a form that is opened
    // again starts from its initial state.
    catalogo.Registrar(
        "TFormEditarVertice",
        [&mensajes](QWidget& Duenio) -> QDialog* { return new TFormEditarVertice(mensajes, &Duenio); },
        [](QDialog& Forma, const std::string&) { static_cast<TFormEditarVertice&>(Forma).Inicializar(); });
    catalogo.Registrar("TFormGruposAccionesOperaciones", Nueva<TFormGruposAccionesOperaciones>(servicios));
    catalogo.Registrar(
        "TFormBuscador",
        [&mensajes](QWidget& Duenio) -> QDialog* { return &TFormBuscador::GetInstance(mensajes, &Duenio); },
        [](QDialog& Forma, const std::string&) {
            auto& buscador = static_cast<TFormBuscador&>(Forma);
            buscador.Inicializar();
            // The identifiers are loaded at each showing, after the initialisation, so the list is
            // not left from an earlier opening.
            buscador.CargarIDs();
        });
    catalogo.Registrar("TDialogoPropInsercion", [&mensajes](QWidget& Duenio) -> QDialog* {
        return new TDialogoPropInsercion(mensajes, &Duenio);
    });
    // The sectorisation forms share the plain constructor, so the template serves them all. The
    // name in quotes is the key a caller uses to open the form and must match it exactly.
    catalogo.Registrar("TFormFractality", Nueva<TFormFractality>(servicios));
    catalogo.Registrar("TFormSectorizar", Nueva<TFormSectorizar>(servicios));
    catalogo.Registrar("TFormFractalitySec", Nueva<TFormFractalitySec>(servicios));
    catalogo.Registrar("TFormFractalityDim", Nueva<TFormFractalityDim>(servicios));
    catalogo.Registrar("TFormModularitySec", Nueva<TFormModularitySec>(servicios));
    catalogo.Registrar("TFormTransiente", [&servicios, &reloj](QWidget& Duenio) -> QDialog* {
        return new TFormTransiente(servicios, reloj, &Duenio);
    });
    // This form needs three services besides the owner, and a preparation as well.
    catalogo.Registrar(
        "TFormRehabilitacion",
        [&servicios, &reloj, &portapapeles](QWidget& Duenio) -> QDialog* {
            return new TFormRehabilitacion(servicios, reloj, portapapeles, &Duenio);
        },
        [](QDialog& Forma, const std::string&) {
            // The file name is read when the form is shown. Taken at registration it would be the
            // name known at start-up, not that of the network opened since.
            static_cast<TFormRehabilitacion&>(Forma).SetNombreArchivo(TControlGUI::GetInstance().GetNombreArchivo());
        });
    catalogo.Registrar("TFormCalibracion", [&servicios, &portapapeles](QWidget& Duenio) -> QDialog* {
        return new TFormCalibracion(servicios, portapapeles, &Duenio);
    });

    // The design forms go into the same catalogue but get the main services, from which they
    // derive their own set.
    RegistrarFormasDiseno(catalogo, principal);
}
