/*
 * Holds the launcher's menus as constant tables, built on the first call and returned by
 * reference. Menus are linked by class name: the text in an entry's window field is the name under
 * which another menu or a calculator is known. From the programs menu, the design entry leads
 * first to a warning dialog and from there to the design menu, while the other menus open
 * directly. The names are plain strings, so the compiler does not notice when one of them stops
 * matching.
 */
#include "vururedu/ventanas/EntradasMenu.h"

namespace vururedu {

namespace {
constexpr auto kInicio = TCreacionVentana::AlInicio;
constexpr auto kUnaVez = TCreacionVentana::UnaVez;
constexpr auto kCadaClic = TCreacionVentana::CadaClic;
}  // namespace

// The series entry does not open a calculator but the choice described by MenuSeleccionDisSerie.
// These windows are created once, so a second click brings back the same object.
const TDescripcionMenu& MenuDiseno() {
    static const TDescripcionMenu menu{
        "TFormProgramasDiseno", "FormProgramasDiseno", "Programas de diseño", 400,
        {{"ImageTSimples", "Tuberías simples", "TFORProg04DisSimples", kUnaVez, true},
         {"ImageTSerie", "Tuberías en serie", "TForMenuSeleccionDisSerie", kUnaVez, true},
         {"ImageTParalelo", "Tuberías en paralelo", "TFORProg13DisParalelo", kUnaVez, true},
         {"ImageRAbiertas", "Redes abiertas", "TFORProg15DisNalvoAbiertas", kUnaVez, true},
         {"ImageAltasPerdidas", "Tuberías simples con altas pérdidas menores", "TFORProg05DisSimplesAltas", kUnaVez,
          true}}};
    return menu;
}

// Same scheme as the design menu: windows kept after the first click and shown modally.
const TDescripcionMenu& MenuPotencia() {
    static const TDescripcionMenu menu{
        "TFormCalculoPotencia", "FormCalculoPotencia", "Cálculo de la potencia requerida", 400,
        {{"ImageTSimples", "Tuberías simples", "TFORProg03PotSimples", kUnaVez, true},
         {"ImageTSerie", "Tuberías en serie", "TFORProg09PotSerie", kUnaVez, true},
         {"ImageTParalelo", "Tuberías en paralelo", "TFORProg12PotParalelo", kUnaVez, true},
         {"ImageBombaTuberias", "Selección de bomba y tuberías", "TFORProg07SelBomba", kUnaVez, true}}};
    return menu;
}

// A new window is made on every click here. The open networks entry is the only one of this menu
// that is not modal, and the warning blinks at 500 ms instead of 400.
const TDescripcionMenu& MenuComprobacion() {
    static const TDescripcionMenu menu{
        "TFormComprobacionU", "FormComprobacionU", "Comprobación de diseño", 500,
        {{"ImageTSimples", "Tuberías simples", "TFORProg01CompSimples", kCadaClic, true},
         {"ImageTSerie", "Tuberías en serie", "TFORProg08CompSerie", kCadaClic, true},
         {"ImageTParalelo", "Tuberías en paralelo", "TFORProg11CompParalelo", kCadaClic, true},
         {"ImageRAbiertas", "Redes abiertas", "TFORProg14CompNalvoAbiertas", kCadaClic, false}}};
    return menu;
}

// The first text of an entry identifies the hot area and is not shown; the second is what the user
// reads. Changing the wording is harmless, changing the identifier is not.
const TDescripcionMenu& MenuFactorFriccion() {
    static const TDescripcionMenu menu{
        "TFormCalculoFactorFriccionU", "FormCalculoFactorFriccionU", "Cálculo del factor de fricción", 400,
        {{"ImageNewton", "Método de Newton", "TFORProg02aFactorNewton", kCadaClic, true},
         {"ImageNewtonRapshon", "Método de Newton-Raphson", "TFORProg02bFactorNewtonRaphson", kCadaClic, true}}};
    return menu;
}

// Reached from the series entry of MenuDiseno, whose window field must equal the class name given
// here. Neither entry is modal and both create a window per click, so several designs can be open
// side by side.
const TDescripcionMenu& MenuSeleccionDisSerie() {
    static const TDescripcionMenu menu{
        "TForMenuSeleccionDisSerie", "Selección de diseño", "Diseño de tuberías en serie", 400,
        {{"ImageSerie", "Tuberías en serie", "TFORProg10DisSerie", kCadaClic, false},
         {"Image1por2", "Una tubería con dos diámetros", "TFORProg10Dis2Serie", kCadaClic, false}}};
    return menu;
}

// An interval of 0 stands for no blinking warning. The three entries marked kInicio name menus
// described above, whose windows exist from program start; the design warning and the calibration
// are created on the first click.
const TDescripcionMenu& MenuProgramas() {
    static const TDescripcionMenu menu{
        "TFORInicioProgramitas", "Programas", "Programas de cálculo de tuberías", 0,
        {{"ImageDiseno", "Diseño", "TFORDisAdvertencia", kUnaVez, true},
         {"ImageCalPoten", "Cálculo de potencia", "TFormCalculoPotencia", kInicio, true},
         {"ImageComprobacion", "Comprobación", "TFormComprobacionU", kInicio, true},
         {"ImageCalibracion", "Calibración", "TFORProg06CalibSimples", kUnaVez, true},
         {"ImageCalFacFriccion", "Cálculo del factor de fricción", "TFormCalculoFactorFriccionU", kInicio, true}}};
    return menu;
}

const std::vector<std::string>& TextosAdvertencia() {
    static const std::vector<std::string> textos{"ADVERTENCIA",
                                                 "Los datos deben ser introducidos con el mismo separador decimal",
                                                 "especificando en la configuración regional de Windows"};
    return textos;
}

}  // namespace vururedu
