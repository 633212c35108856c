// The main window's commands: network files, runs, map extent, forms, panels and the log.
#include <QAction>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/DialogoAceptarCancelar.h"
#include "interfaz/controles/DialogoSiNoCancelar.h"
#include "interfaz/graficos/Chart3D.h"
#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/principal/FormPreguntarUsuarioClave.h"
#include "interfaz/principal/FormRangoCoordenadas.h"
#include "interfaz/principal/FormaInterfaz1.h"
#include "interfaz/principal/Log.h"
#include "interfaz/principal/MensajesCalculo.h"
#include "interfaz/utilidades/EscenaMapa.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Each filter is a caption|pattern pair, and the dialogs report the chosen pair by its position,
// counted from 1.
const char* const kFiltroRed = "Archivos de NALVO (*.red)|*.red|";
// ExportarRed switches on the position in this list: 1 is the inp file, 2 the mdb, 3 the gdb.
// Reordering the pairs means reordering its cases.
const char* const kFiltroExportar =
    "Archivos de EPANET (*.inp)|*.inp|Archivos de Base de Datos ACCESS(*.mdb)|*.mdb|Archivos de Base de Datos "
    "InterBase(*.gdb)|*.gdb|";
// The first three positions match the export list; the fourth, DXF, exists for import only and is
// case 4 in ImportarRed.
const char* const kFiltroImportar =
    "Archivos de EPANET (*.inp)|*.inp|Archivos de Base de Datos ACCESS(*.mdb)|*.mdb|Archivos de Base de Datos "
    "InterBase(*.gdb)|*.gdb|Archivo DXF (*.dxf)|*.dxf|";
const char* const kFiltroInactivo = "Este filtro no está activo";
const char* const kSinExtendido = "Calcule primero la hidráulica en período extendido";

// Takes the name by value so that lowering its case leaves the caller's text alone. The dot is not
// compared: "Norte.RED" becomes "norte.red" and passes, while "red.inp" and an empty name do not.
bool TerminaEnRed(std::string Nombre) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // accented bytes can have as plain char.
    std::transform(Nombre.begin(), Nombre.end(), Nombre.begin(), [](unsigned char c) { return std::tolower(c); });
    // The length test has to come first. For a two-letter name size() - 3 would wrap round to a
    // huge position and compare would throw.
    return Nombre.size() >= 3 && Nombre.compare(Nombre.size() - 3, 3, "red") == 0;
}

}  // namespace

// ---- Event handling, log, forms ----------------------------------------------------------------

void TFormaInterfaz1::Ejecutar(const std::string& Control, bool Registrar, const std::function<void()>& Comando) {
    try {
        // Logged before the command runs, so an action that then fails still leaves its line.
        // RegistrarAccion handles a failing log itself, and the command goes on without it.
        if (Registrar) RegistrarAccion(Control);
        Comando();
    } catch (const std::exception& e) {
        // Commands may therefore simply throw to stop: the exception ends here, as a message, and
        // does not travel on into Qt's event loop, which does not support that.
        servicios_.mensajes.MostrarError(e.what());
    }
}

void TFormaInterfaz1::RegistrarAccion(const std::string& Accion) {
    // A null log_ means that logging is off; the window works on without it.
    if (!log_) return;
    try {
        log_->Escribir(TLog::Linea(servicios_.reloj.Ahora(), Accion));
    } catch (const std::exception& e) {
        // Dropped before the message is shown, so later actions return at the first test and the
        // error appears only once.
        log_.reset();
        servicios_.mensajes.MostrarError(e.what());
    }
}

void TFormaInterfaz1::HabilitarFormas() {
    for (const TEntradaForma& e : TCatalogoFormas::Entradas()) {
        // Buttons of entries without this mark keep the state they already have.
        if (!e.exigida) continue;
        // An entry whose control is not a tool button of this window finds nothing here and is
        // skipped.
        if (auto* boton = findChild<QToolButton*>(QString::fromStdString(e.entrada.control)))
            boton->setEnabled(catalogo_.Disponible(e.entrada.ventana));
    }
    // The menu action has to exist before this method is called, since the search result is used
    // directly.
    findChild<QAction*>("MenuItemPopUpRed")->setEnabled(catalogo_.Disponible("TFormEditarRed"));
    // The loop above looks only at whether a form is registered. These two calls come after it so
    // that buttons that also need results end up off when there are none.
    DeshabilitarResultados();
    HabilitarResultados();
}

// Control must be the name of a catalogue entry, because the entry found is used without a test.
// Argumento is handed on to the catalogue with the entry.
int TFormaInterfaz1::MostrarForma(const std::string& Control, const std::string& Argumento) {
    const TEntradaForma& entrada = *TCatalogoFormas::Entrada(Control);
    QDialog& forma = catalogo_.Forma(entrada, *this, Argumento);
    if (!entrada.entrada.modal) {
        servicios_.ventanas.Mostrar(forma);
        // The same value as QDialog::Rejected, so a caller that compares with Accepted does
        // nothing more for a modeless form.
        return 0;
    }
    const int resultado = servicios_.ventanas.MostrarModal(forma);
    // A form made anew for each click is released once its result has been read; deleteLater
    // leaves the deletion to the event loop. Forms with another creation mode are not deleted
    // here.
    if (entrada.entrada.creacion == vururedu::TCreacionVentana::CadaClic) forma.deleteLater();
    return resultado;
}

void TFormaInterfaz1::EjecutarForma(const TEntradaForma& Entrada, const std::string& Argumento) {
    Ejecutar(Entrada.entrada.control, Entrada.registrar, [&] {
        MostrarForma(Entrada.entrada.control, Argumento);
        // Depends on the entry alone, not on how the dialog was closed: a cancelled form also
        // redraws if its entry asks for it. An exception from the form skips this step and the
        // next one.
        if (Entrada.redibujar) Redibujar();
        MostrarOpciones3D();
    });
}

// ---- Window operations -------------------------------------------------------------------------

// The status text names the variables and units the map is drawn with (an import changes the units).
void TFormaInterfaz1::Redibujar() {
    // The controller draws the network first, then the map widget is asked to repaint. The 3D page
    // is not covered, which is why callers that may run on that page also call Dibujar3D.
    gui_.DibujarRed();
    ChartVisualizacion_->update();
    ActualizarEstado();
}

void TFormaInterfaz1::ActualizarTitulo() {
    // Built from the start on each call, so it also removes the note that DefinirCoordenadas
    // appends to the title.
    std::string titulo = "Nalvo 2019";
    if (!gui_.GetNombreArchivo().empty()) titulo += "  -  " + TControlGUI::NombreArchivo(gui_.GetNombreArchivo());
    setWindowTitle(QString::fromStdString(titulo));
}

// The status text has its own panel; the first one belongs to the cursor's coordinates.
void TFormaInterfaz1::ActualizarEstado() {
    constexpr int kPanelTextoEstado = 1;
    std::string texto;
    gui_.GetTextoEstado(texto);
    panelesEstado_[kPanelTextoEstado]->setText(QString::fromStdString(texto));
}

void TFormaInterfaz1::OcultarPaneles() {
    for (QGroupBox* grupo : grupos_) grupo->setVisible(false);
}

void TFormaInterfaz1::MostrarHerramientas() {
    // A toggle: the panel and the two buttons that bring it back are in opposite states. isHidden
    // asks about the panel's own state, so the answer is right even while the window itself is not
    // on screen.
    const bool mostrar = PanelHerramientas->isHidden();
    PanelHerramientas->setVisible(mostrar);
    BtnMostrarHerramientas->setVisible(!mostrar);
    ButtonMostrarHerramientas->setVisible(!mostrar);
}

void TFormaInterfaz1::AbrirGrupo(QGroupBox* Grupo) {
    // MostrarHerramientas toggles, so it may be called only when the panel is hidden; otherwise it
    // would close it. All groups are then hidden, which leaves just the requested one open.
    if (PanelHerramientas->isHidden()) MostrarHerramientas();
    OcultarPaneles();
    Grupo->setVisible(true);
}

// Only ever switches buttons off, as HabilitarResultados only ever switches them on. After a
// change that can go either way both are needed, as in HabilitarFormas.
void TFormaInterfaz1::DeshabilitarResultados() {
    const auto poner = [this](const char* Nombre, bool Habilitado) {
        findChild<QToolButton*>(Nombre)->setEnabled(Habilitado);
    };
    // These two calculations start from the steady hydraulics; the pair below needs the extended
    // period.
    if (!gui_.GetHidraulicaCalculada())
        for (const char* b : {"ButtonConcetracionEstable", "ButtonEdadAguaEstable"}) poner(b, false);
    if (!gui_.GetPeriodoExtendido())
        for (const char* b : {"ButtonHoraVisualizacion", "ButtonCalidadAgua"}) poner(b, false);
}

void TFormaInterfaz1::HabilitarResultados() {
    const auto poner = [this](const char* Nombre) {
        const TEntradaForma* e = TCatalogoFormas::Entrada(Nombre);
        // A button without a catalogue entry opens no form, so results are enough for it. One with
        // an entry also needs its form to be registered.
        findChild<QToolButton*>(Nombre)->setEnabled(e == nullptr || catalogo_.Disponible(e->entrada.ventana));
    };
    if (gui_.GetHidraulicaCalculada())
        for (const char* b : {"ButtonConcetracionEstable", "ButtonEdadAguaEstable"}) poner(b);
    if (gui_.GetPeriodoExtendido())
        for (const char* b : {"ButtonHoraVisualizacion", "ButtonCalidadAgua"}) poner(b);
}

bool TFormaInterfaz1::En3D() const { return PageControlVisual->currentWidget() == TabSheet3D; }

// ---- Questions -----------------------------------------------------------------------------------

int TFormaInterfaz1::PreguntarGuardarCambios(const std::string& Mensaje) {
    TDialogoSNCancelar dialogo(this);
    dialogo.SetMensaje(Mensaje);
    return servicios_.ventanas.MostrarModal(dialogo);
}

int TFormaInterfaz1::ConfirmarGuardar(const std::string& Mensaje) {
    TDialogoAC dialogo(this);
    dialogo.SetMensaje(Mensaje);
    return servicios_.ventanas.MostrarModal(dialogo);
}

// "Sí" goes on only once the network is saved; a failed save raises and so stops too.
void TFormaInterfaz1::ConPreguntaGuardar(const std::function<void()>& Comando) {
    // The question depends on the node count, not on whether anything was changed. With 0 nodes
    // there is nothing to save and the command runs at once.
    if (gui_.GetNumeroNodos() > 0) {
        const int respuesta = PreguntarGuardarCambios("¿Desea guardar los cambios?");
        if (respuesta == static_cast<int>(TResultadoModal::Si)) {
            // GuardarRed answers false when the user leaves the save dialog or declines to replace
            // a file; the command is then dropped, so the network in memory is not lost.
            if (!GuardarRed()) return;
        } else if (respuesta != static_cast<int>(TResultadoModal::No)) {
            // Any answer other than yes or no, such as cancel, abandons the command.
            return;
        }
    }
    Comando();
}

bool TFormaInterfaz1::PedirUsuario() {
    // Created on first use and kept, with the window as its Qt parent, which deletes it. Import
    // and export read the user and password from it afterwards, so they must call this first and
    // go on only when it answers true.
    if (dialogoUsuario_ == nullptr) dialogoUsuario_ = new TFormPreguntarUsuarioClave(this);
    return dialogoUsuario_->Preguntar(servicios_.ventanas);
}

// ---- Network files -----------------------------------------------------------------------------

void TFormaInterfaz1::BotonAbrir() { ConPreguntaGuardar([this] { AbrirRed(); }); }
void TFormaInterfaz1::BotonNuevo() { ConPreguntaGuardar([this] { NuevaRed(); }); }
void TFormaInterfaz1::BotonImportar() { ConPreguntaGuardar([this] { ImportarRed(); }); }

void TFormaInterfaz1::AbrirRed() {
    // The open group is hidden even if the user then cancels the file dialog.
    OcultarPaneles();
    TPeticionArchivo peticion;
    peticion.filtro = kFiltroRed;
    if (const auto elegido = servicios_.dialogos.AbrirArchivo(peticion)) CargarRed(elegido->ruta);
}

void TFormaInterfaz1::CargarRed(const std::string& Archivo) {
    try {
        // If the load throws, the lines below are skipped, so the title and the buttons stay as
        // they were.
        gui_.LoadFromTextFile(Archivo);
        Redibujar();
        if (En3D()) Dibujar3D();
        // BotonProporcion and DefinirCoordenadas clear this flag; a newly loaded network starts
        // with its proportion kept again.
        mantenerProporcion_ = true;
        gui_.AjustarEjes();
        gui_.AplicarLimitesEjes();
        gui_.AjustarProporcionEjes();
        ActualizarTitulo();
        DeshabilitarResultados();
    } catch (const std::exception& e) {
        // The prefix also covers errors raised by the redraw and axis steps, not just by reading
        // the file. Ejecutar shows the text when the call came from a command.
        throw NalvoError(std::string("No se pudo abrir el archivo: ") + e.what());
    }
}

bool TFormaInterfaz1::GuardarRed() {
    // A network with no name yet, or whose name does not end in "red", is sent to the save dialog.
    // Otherwise the file is written again under its own name without a question. Write errors
    // leave as exceptions, not as false.
    if (!TerminaEnRed(gui_.GetNombreArchivo())) return GuardarRedComo();
    gui_.SaveToTextFile(gui_.GetNombreArchivo());
    return true;
}

bool TFormaInterfaz1::GuardarRedComo() {
    TPeticionArchivo peticion;
    peticion.filtro = kFiltroRed;
    const auto elegido = servicios_.dialogos.GuardarArchivo(peticion);
    if (!elegido) return false;
    // The extension is completed before the existence test, so the file asked about is the very
    // one that is written.
    const std::string archivo = TControlGUI::AgregarExtension(elegido->ruta, "red");
    // The question appears only if the file exists, and any answer but yes returns false, which
    // also stops a command waiting in ConPreguntaGuardar.
    if (std::filesystem::exists(archivo) &&
        ConfirmarGuardar("El archivo ya existe, ¿Desea reemplazarlo?") != static_cast<int>(TResultadoModal::Si))
        return false;
    gui_.SaveToTextFile(archivo);
    ActualizarTitulo();
    return true;
}

// Replaces the network without asking; BotonNuevo puts the question about saving in front of it.
void TFormaInterfaz1::NuevaRed() {
    gui_.NuevaRed();
    Redibujar();
    if (En3D()) Dibujar3D();
    mantenerProporcion_ = true;
    AjustarPantalla();
    ActualizarTitulo();
    OcultarPaneles();
    DeshabilitarResultados();
}

void TFormaInterfaz1::ImportarRed() {
    OcultarPaneles();
    TPeticionArchivo peticion;
    peticion.filtro = kFiltroImportar;
    const auto elegido = servicios_.dialogos.AbrirArchivo(peticion);
    if (!elegido) return;
    // Refers to the path inside elegido, which lives until the end of the method.
    const std::string& archivo = elegido->ruta;
    if (!std::filesystem::exists(archivo)) {
        servicios_.mensajes.Mostrar("El archivo no existe");
        return;
    }
    switch (elegido->indiceFiltro) {
        case 1:
            gui_.ImportarInp(archivo);
            // A notice does not undo the import: it is shown and the refresh at the end still
            // runs.
            if (const std::string aviso = gui_.GetAvisoImportacion(); !aviso.empty()) servicios_.mensajes.Mostrar(aviso);
            break;
        case 2:
            // Leaving here comes before the load, so the current network and its view are
            // untouched.
            if (!PedirUsuario()) return;
            gui_.LoadFromAccess(archivo, dialogoUsuario_->GetUsuario(), dialogoUsuario_->GetClave());
            break;
        case 3:
            if (!PedirUsuario()) return;
            gui_.LoadFromInterBase(archivo, dialogoUsuario_->GetUsuario(), dialogoUsuario_->GetClave());
            break;
        case 4:
            if (!catalogo_.Disponible("TFormImportarDXF")) {
                servicios_.mensajes.Mostrar(kFiltroInactivo);
                return;
            }
            // The DXF form receives the path and does the import itself. Its result is not looked
            // at, so the refresh below runs whichever way it was closed.
            MostrarForma("ButtonImportar", archivo);
            ActualizarTitulo();
            break;
        default:
            servicios_.mensajes.Mostrar(kFiltroInactivo);
            return;
    }
    // Reached only by the cases that end in break; the early returns above skip the whole refresh.
    DeshabilitarResultados();
    Redibujar();
    if (En3D()) Dibujar3D();
    mantenerProporcion_ = true;
    AjustarPantalla();
}

void TFormaInterfaz1::ExportarRed() {
    TPeticionArchivo peticion;
    peticion.filtro = kFiltroExportar;
    const auto elegido = servicios_.dialogos.GuardarArchivo(peticion);
    if (!elegido) return;
    switch (elegido->indiceFiltro) {
        case 1:
            gui_.EscribirInpPeriodoExtendido(TControlGUI::AgregarExtension(elegido->ruta, "inp"));
            break;
        case 2:
            if (!PedirUsuario()) return;
            gui_.SaveToAccess(TControlGUI::AgregarExtension(elegido->ruta, "mdb"), dialogoUsuario_->GetUsuario(),
                              dialogoUsuario_->GetClave());
            break;
        case 3:
            if (!PedirUsuario()) return;
            gui_.SaveToInterBase(TControlGUI::AgregarExtension(elegido->ruta, "gdb"), dialogoUsuario_->GetUsuario(),
                                 dialogoUsuario_->GetClave());
            break;
        default:
            // Thrown here, while ImportarRed shows the same text as a plain message; either way
            // nothing is written or loaded.
            throw NalvoError(kFiltroInactivo);
    }
    Redibujar();
}

// ---- Runs -------------------------------------------------------------------------------------

void TFormaInterfaz1::CalcularHidraulicaEstable() {
    const double inicio = servicios_.reloj.Segundos();
    try {
        const int iteraciones = gui_.CalcularHidraulica();
        // Taken before the search for low pressures, so the reported time covers only the
        // calculation. With clock readings of 12.50 and 12.54 seconds it gives about 40 ms.
        const double ms = (servicios_.reloj.Segundos() - inicio) * 1000;
        std::vector<std::string> bajas;
        // The list is requested only when some pressure lies below the limit; otherwise the
        // message is built with an empty one.
        if (gui_.HayPresionMenor(kLimitePresionBaja)) bajas = gui_.GetNodosPresionMenor(kLimitePresionBaja);
        servicios_.mensajes.Mostrar(MensajeCalculoEstable(iteraciones, ms, gui_.GetAvisoConvergencia(), bajas));
        HabilitarResultados();
    } catch (const TNodosDesconectadosException& e) {
        servicios_.mensajes.Mostrar(MensajeNodosDesconectados(e.what(), e.GetListaTexto()));
    }
    Redibujar();
}

void TFormaInterfaz1::BotonCalcularExtendido() {
    if (gui_.GetNumPatrones() < 1) {
        servicios_.mensajes.Mostrar("NO HAY PATRONES DEFINIDOS");
        return;
    }
    // The form only prepares the run; nothing is calculated unless it is accepted. The buttons are
    // refreshed in both cases, and go on only if results exist.
    if (MostrarForma("ButtonCalcularExtendido") == QDialog::Accepted) CalcularPeriodoExtendido();
    HabilitarResultados();
}

void TFormaInterfaz1::CalcularPeriodoExtendido() {
    const double inicio = servicios_.reloj.Segundos();
    // The smallest count over the patterns decides: a single pattern without multipliers makes it
    // 0 and stops the run before it starts.
    if (gui_.GetMinNumMultiplicadores() <= 0) {
        servicios_.mensajes.Mostrar("HAY PATRONES SIN VALORES ASOCIADOS");
        return;
    }
    try {
        const int simulaciones = gui_.CalcularDinamico();
        servicios_.mensajes.Mostrar(
            MensajeCalculoExtendido(simulaciones, (servicios_.reloj.Segundos() - inicio) * 1000));
    } catch (const TNivelTanqueException& e) {
        // A tank that reached a limit: the run went to the end and its results stay.
        servicios_.mensajes.Mostrar(e.what());
    }
    // Reached after a normal run and after the tank notice alike, so the redraw shows the results
    // at time index 0.
    gui_.SetTimeIndex(0);
    Redibujar();
}

void TFormaInterfaz1::BotonCalidadAgua() {
    // The button's state is refreshed only at certain moments, so the condition is tested again
    // when the command runs.
    if (!gui_.GetPeriodoExtendido()) {
        servicios_.mensajes.Mostrar(kSinExtendido);
        return;
    }
    MostrarForma("ButtonCalidadAgua");
}

void TFormaInterfaz1::BotonConcentracionEstable() {
    CalculoEstableDeCalidad([this] { gui_.CalcularConcentracion(); }, "Cálculo exitoso",
                            "Debe calcular la hidráulica estática");
}

void TFormaInterfaz1::BotonEdadAguaEstable() {
    CalculoEstableDeCalidad([this] { gui_.CalcularEdad(); }, "Listo!", "Primero calcule la hidráulica estática");
}

// A timed run over the steady hydraulics, or the message that they are missing.
void TFormaInterfaz1::CalculoEstableDeCalidad(const std::function<void()>& Calcular, const std::string& Exito,
                                              const std::string& SinHidraulica) {
    if (!gui_.GetHidraulicaCalculada()) {
        servicios_.mensajes.Mostrar(SinHidraulica);
        return;
    }
    const double inicio = servicios_.reloj.Segundos();
    // If the calculation throws, neither the success message nor the redraw happens, and the error
    // goes up to the caller.
    Calcular();
    const double ms = (servicios_.reloj.Segundos() - inicio) * 1000;
    servicios_.mensajes.Mostrar(Exito + "\nTiempo = " + TextoMilisegundos(ms) + " ms");
    Redibujar();
}

void TFormaInterfaz1::BotonCalcularLongitudes() {
    gui_.RecalcularLongitudes();
    // The map needs drawing again only when pipes are showing their length; with another property
    // the new lengths do not appear on it.
    if (gui_.GetTuboProp() == "LONGITUD") Redibujar();
}

void TFormaInterfaz1::BotonCambiarEcuacion() {
    // A two-way switch: any equation other than DARCY-WEISSBACH changes to it with a message. From
    // there it goes to HAZEN-WILLIAMS and opens the coefficient form, if that form is registered.
    if (gui_.GetEcuacionFriccion() != "DARCY-WEISSBACH") {
        gui_.SetEcuacionFriccion("DARCY-WEISSBACH");
        servicios_.mensajes.Mostrar("Se ha cambiado a ecuación hidraulica");
        return;
    }
    gui_.SetEcuacionFriccion("HAZEN-WILLIAMS");
    if (catalogo_.Disponible("TFormCoeficienteHW")) MostrarForma("ButtonCambiarEcuaHidra");
}

void TFormaInterfaz1::BotonEditarRed() {
    if (MostrarForma("BtnEditarRed") == QDialog::Accepted) Redibujar();
}

// ---- Tracers ------------------------------------------------------------------------------------

void TFormaInterfaz1::CalcularTrazador(const std::string& Tipo, const std::string& ID) {
    // Calculated first, so an exception leaves the displayed properties as they were. Only the
    // kind of source named in Tipo is switched to the tracer here; MostrarTrazador does it for the
    // junctions in every case.
    gui_.CalcularTrazador(ID);
    if (Tipo == "EMBALSE") gui_.SetEmbalseProp("TRAZADOR");
    if (Tipo == "TANQUE") gui_.SetTanqueProp("TRAZADOR");
    MostrarTrazador();
}

void TFormaInterfaz1::CalcularTrazadorInverso(const std::string& ID) {
    gui_.CalcularTrazadorInverso(ID);
    gui_.SetEmbalseProp("TRAZADOR");
    MostrarTrazador();
}

// Junction values, not IDs, as labels of junctions and reservoirs.
void TFormaInterfaz1::MostrarTrazador() {
    gui_.SetNodoProp("TRAZADOR");
    gui_.SetMostrarIdNodos(false);
    gui_.SetMostrarIdEmbalses(false);
    gui_.SetEtiquetaNodos(true);
    gui_.SetEtiquetaEmbalses(true);
    Redibujar();
}

void TFormaInterfaz1::MostrarCaminoMaximoCaudal(const std::string& ID) {
    std::vector<std::string> ids;
    const auto camino = gui_.GetCaminoMaximoCaudal(ID);
    // Walks the list with its own cursor and copies the IDs in path order. An empty path still
    // shows a message, built from no IDs.
    for (camino->First(); !camino->Eof(); camino->Next()) ids.push_back(camino->GetActual()->GetID());
    servicios_.mensajes.Mostrar(MensajeCaminoMaximoCaudal(ids));
    Redibujar();
}

// ---- "Ver" ------------------------------------------------------------------------------------

void TFormaInterfaz1::BotonEjes() {
    // The axes of the 3D page have a setting of their own, so the button acts on whichever page is
    // in front.
    if (En3D()) {
        gui_.SetMostrarEjes(!gui_.GetMostrarEjes());
        Dibujar3D();
        return;
    }
    gui_.SetEjesVisibles();
    if (mantenerProporcion_) {
        gui_.AjustarProporcionEjes();
        ActualizarTitulo();
    }
    ChartVisualizacion_->update();
}

void TFormaInterfaz1::BotonCurvas() {
    gui_.SetMostrarCurvasNivel(!gui_.GetMostrarCurvasNivel());
    Redibujar();
}

void TFormaInterfaz1::BotonVerMarcas() {
    gui_.SetMostrarMarcas(!gui_.GetMostrarMarcas());
    Redibujar();
}

void TFormaInterfaz1::BotonProporcion() {
    // The flag stays off until CargarRed, NuevaRed or ImportarRed sets it again; meanwhile
    // BotonEjes no longer restores the proportion.
    mantenerProporcion_ = false;
    AjustarPantalla();
}

void TFormaInterfaz1::BotonConfigurarVisualizacion() { AbrirGrupo(GroupBoxPropVisuales); }

void TFormaInterfaz1::BotonHoraVisualizacion() {
    if (!gui_.GetPeriodoExtendido()) {
        servicios_.mensajes.Mostrar(kSinExtendido);
        return;
    }
    // Taken from the catalogue directly, not through MostrarForma, because the form has to be
    // placed before it is shown. The argument tells it which page is in front.
    QDialog& forma =
        catalogo_.Forma(*TCatalogoFormas::Entrada("ButtonHoraVisualizacion"), *this, En3D() ? "3D" : "2D");
    const QPoint origen = mapToGlobal(QPoint(0, 0));
    // Puts the form in the map's top right corner, with the right edges level. With the window's
    // origin at x 100, the map at 4 and 800 wide, and a form 250 wide, x is 100 + 4 + 800 - 250 =
    // 654.
    forma.move(origen.x() + ChartVisualizacion_->x() + ChartVisualizacion_->width() - forma.width(),
               origen.y() + ChartVisualizacion_->y());
    servicios_.ventanas.Mostrar(forma);
}

void TFormaInterfaz1::BotonMasDecimales() {
    gui_.AumentarDecimales();
    Redibujar();
}

void TFormaInterfaz1::BotonMenosDecimales() {
    gui_.DisminuirDecimales();
    Redibujar();
}

// The stored extent, typed or taken from the network; the map then shows it without proportion.
void TFormaInterfaz1::DefinirCoordenadas() {
    double xmin, ymin, xmax, ymax;
    // The current extent fills the dialog; after a cancel nothing has been changed.
    gui_.GetExtensionMapa(xmin, ymin, xmax, ymax);
    TFormRangoCoordenadas forma(this, xmin, ymin, xmax, ymax);
    if (servicios_.ventanas.MostrarModal(forma) != QDialog::Accepted) return;
    forma.GetValores(xmin, ymin, xmax, ymax);
    gui_.SetExtensionMapa(xmin, ymin, xmax, ymax);
    mantenerProporcion_ = false;
    // The title is rebuilt before the note is added, so defining the extent twice does not repeat
    // the note.
    ActualizarTitulo();
    setWindowTitle(windowTitle() + QString::fromUtf8(" ( Red sin proporción ) "));
    TEscenaMapa& mapa = ChartVisualizacion_->Escena();
    // The limits go straight into the map's scene, exactly as entered, and a repaint is enough to
    // show them.
    mapa.ejeX = {false, xmin, xmax};
    mapa.ejeY = {false, ymin, ymax};
    ChartVisualizacion_->update();
}

void TFormaInterfaz1::CopiarMapa() { ChartVisualizacion_->CopiarImagen(servicios_.portapapeles); }

// The colour dialog's colour, also when cancelled, goes to the panel and to its chart.
void TFormaInterfaz1::ElegirColorFondo(QWidget& Panel, bool Mapa) {
    QColorDialog dialogo(Panel.palette().color(QPalette::Window), this);
    servicios_.ventanas.MostrarModal(dialogo);
    const QColor color = dialogo.currentColor();
    QPalette paleta = Panel.palette();
    paleta.setColor(QPalette::Window, color);
    Panel.setPalette(paleta);
    const TColor valor = ColorRGB(color.red(), color.green(), color.blue());
    // The map's colour is kept by the GUI controller, while the 3D chart holds its own in its
    // scene, so each is set in a different place.
    if (Mapa) {
        gui_.SetColorFondo(valor);
        ChartVisualizacion_->update();
    } else {
        Chart3D_->Escena().colorFondo = valor;
        Chart3D_->update();
    }
}

// Another program of the suite; Nalvo closes only when it started.
void TFormaInterfaz1::IniciarPrograma(const std::string& Programa) {
    // Capturing by reference works because ConPreguntaGuardar runs the command before it returns,
    // or not at all.
    ConPreguntaGuardar([&] {
        const TResultadoLanzamiento r = servicios_.lanzador.Lanzar(Programa, {});
        if (!r.iniciado) {
            servicios_.mensajes.Mostrar(r.mensaje);
            return;
        }
        close();
    });
}
