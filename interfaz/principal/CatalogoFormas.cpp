/*
 * Ties the main window's buttons to the dialogs they open. Entradas is the fixed table of buttons,
 * while Registrar supplies at run time the factory of a form class and, optionally, a preparation
 * step. To open a form, Entrada finds the row of a button and Forma gets the dialog from the
 * window catalogue and prepares it; showing it is left to the caller. The form class name is the
 * key that joins the table, the factories and the preparations, so it must be spelled the same in
 * all three.
 */
#include "interfaz/principal/CatalogoFormas.h"

#include <algorithm>

using vururedu::TCreacionVentana;

namespace {

// Short names for the creation column of the table: a new form at each click, or one form made
// once and reused.
constexpr auto kNueva = TCreacionVentana::CadaClic;
constexpr auto kUnaVez = TCreacionVentana::UnaVez;

}  // namespace

// Within the inner braces come the button, its caption, the form class, the creation mode and
// whether it is modal; the outer flags are registrar, redibujar and exigida. Rows that omit the
// last flag get exigida = true; only ButtonImportar and ButtonCambiarEcuaHidra set it to false.
// The list is static, so pointers and references to its rows stay valid while the program runs.
const std::vector<TEntradaForma>& TCatalogoFormas::Entradas() {
    static const std::vector<TEntradaForma> entradas = {
        // "Archivar"
        {{"ButtonNalvo", "Nalvo", "TFormAcercaDe", kNueva, true}, true, false},
        {{"ButtonImportar", "Importar", "TFormImportarDXF", kNueva, true}, true, false, false},
        // "Ver"
        {{"ButtonHoraVisualizacion", "Hora de la Visualización", "TFormSeleccionTiempo", kUnaVez, false}, true, false},
        {{"ButtonPropiedadesVisuales", "Propiedades Visuales", "TFormVisualizacionPropiedades", kNueva, true}, true,
         true},
        // "Calcular"
        {{"ButtonCalcularExtendido", "Periodo Extendido", "TFormDatosPeriodoExtendido", kUnaVez, true}, true, false},
        {{"ButtonCalidadAgua", "Calidad de Agua", "TFormCalidadAguaExtendido", kNueva, true}, true, false},
        {{"ButtonCosto", "Costo", "TFormCalculoCosto", kUnaVez, true}, true, false},
        {{"ButtonVerTablas", "Ver Tablas", "TFormResultado", kNueva, true}, true, true},
        {{"ButtonGuardarResultados", "Guardar Resultados", "TFormReporteCompleto", kNueva, true}, true, false},
        {{"ButtonCalculadorHidrau", "Calculador\nHidráulico", "TFormCalculadorHidraulico", kUnaVez, true}, false,
         false},
        {{"ButtonCambiarEcuaHidra", "Ecuación\nHidráulica", "TFormCoeficienteHW", kUnaVez, true}, false, false, false},
        // "Editar"
        {{"BtnEditarRed", "Editar Red", "TFormEditarRed", kUnaVez, true}, true, false},
        {{"BtnEditarPatrones", "Editar Patrones", "TFormPatrones", kNueva, true}, true, false},
        {{"BtnEditarCurvas", "Editar Curvas", "TFormCurvas", kNueva, true}, true, false},
        {{"BtnEditarVertices", "Editar Vértices", "TFormEditarVertice", kNueva, true}, true, false},
        {{"BtnEditarGrupos", "Editar Grupos", "TFormGruposAccionesOperaciones", kNueva, true}, true, true},
        {{"BtnBuscarElemento", "Buscar", "TFormBuscador", kUnaVez, false}, true, false},
        {{"BtnPropiedadesInsercion", "Prop. Inserción", "TDialogoPropInsercion", kNueva, true}, true, false},
        // "Diseñar"
        {{"ButtonOpus", "Opus", "TFormDisenoOPUS", kUnaVez, true}, true, false},
        {{"ButtonDisenoRapido", "Diseño Rápido", "TFormDisenoRapido", kUnaVez, true}, true, false},
        {{"ButtonAlgoritmosGeneticos", "Algoritmos Genéticos", "TFormDisenoAlgoritmosGeneticos", kUnaVez, true}, true,
         false},
        {{"ButtonSOGH", "SOGH", "TFormDisenoSOGH", kUnaVez, true}, true, false},
        {{"ButtonBusquedaArmonia", "Búsqueda de Armonía", "TFormDisenoBArmonia", kUnaVez, true}, true, false},
        {{"ButtonAYDD", "Aumentar y Disminuir", "TFormAYDD", kUnaVez, true}, false, false},
        {{"ButtonDibujarArbol", "Dibujar Árbol", "TFormDibujoArbolAdver", kUnaVez, false}, false, false},
        // "Calcular (Avanzado)"
        {{"ButtonFractality", "Fractalidad", "TFormFractality", kNueva, true}, false, false},
        {{"ButtonTrasienteInverso", "Trasiente Inverso", "TFormTransiente", kNueva, true}, true, false},
        {{"ButtonSectorizar", "Sectorizar", "TFormSectorizar", kNueva, true}, false, false},
        {{"ButtonRehabilitacion", "Rehabilitación", "TFormRehabilitacion", kUnaVez, false}, true, false},
        {{"ButtonCalibrar", "Calibrar", "TFormCalibracion", kUnaVez, true}, true, false},
    };
    return entradas;
}

// Linear search by button name, exact and case-sensitive. An unknown name gives nullptr, which the
// caller must test before passing the row to Forma.
const TEntradaForma* TCatalogoFormas::Entrada(const std::string& Control) {
    const auto& entradas = Entradas();
    const auto it = std::find_if(entradas.begin(), entradas.end(),
                                 [&](const TEntradaForma& e) { return e.entrada.control == Control; });
    return it == entradas.end() ? nullptr : &*it;
}

void TCatalogoFormas::Registrar(const std::string& Clase, vururedu::TCatalogoVentanas::TFabrica Fabrica,
                                TPreparacion Preparar) {
    ventanas_.Registrar(Clase, std::move(Fabrica));
    // An empty function is not stored, because calling it would throw std::bad_function_call;
    // Forma takes a missing key to mean there is nothing to prepare. Registering a class again
    // without a preparation keeps the one stored before.
    if (Preparar) preparaciones_[Clase] = std::move(Preparar);
}

void TCatalogoFormas::CrearInstancias(const std::vector<std::string>& Clases, QWidget& Propietario) {
    for (const std::string& clase : Clases) ventanas_.CrearInstancia(clase, Propietario);
}

// The preparation runs at each call, also for a form that is created once, so a reused dialog
// receives the new Argumento before it is shown again. The reference for a form created at each
// click is valid only while its owner or the caller has not deleted it.
QDialog& TCatalogoFormas::Forma(const TEntradaForma& Entrada, QWidget& Propietario, const std::string& Argumento) {
    QDialog& forma = ventanas_.Ventana(Entrada.entrada, Propietario);
    const auto preparar = preparaciones_.find(Entrada.entrada.ventana);
    if (preparar == preparaciones_.end()) return forma;
    try {
        preparar->second(forma, Argumento);
    } catch (...) {
        // A form made for this opening that failed its preparation is closed and freed, not left
        // hidden under its owner.
        if (Entrada.entrada.creacion == vururedu::TCreacionVentana::CadaClic) {
            // Deleting the dialog also removes it from its owner's children, so the owner will not
            // delete it a second time. A form created once skips this branch and stays alive for
            // later openings.
            forma.reject();
            delete &forma;
        }
        // Rethrows the original exception, so the caller never receives a reference to the deleted
        // form.
        throw;
    }
    return forma;
}
