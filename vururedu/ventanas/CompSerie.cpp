/*
 * Finds the flows of a pipeline in series with outflows at its joints, and filters what the cells
 * of its grid may hold. General data, pipe rows and solver run as stages in that order, a later
 * one only after the earlier ones passed, and all share one reply. ReglasCompSerie supplies the
 * columns, limits and error texts that LeerTuberias works with.
 */
#include "vururedu/ventanas/CompSerie.h"

#include "vururedu/HydraulicUtils.h"
#include "vururedu/NumericUtils.h"

namespace vururedu {

namespace {

// Shared by the reading rules and the cell filter, so that both mean the same column.
constexpr int kColumnaCaudal = 5;
constexpr const char* kLecturaTuberias = "Error al leer los datos de tuberías: ";

// Builds two lists, columns to read and limits to check, and two functions that word the errors.
// The flag in a limit says whether zero is accepted, which holds just for the minor losses; the
// outflow has no limit here.
TReglasTuberias ReglasCompSerie(const TPeticionCompSerie& p) {
    // The number ties a rule to its grid column, whatever its place in the list: the diameter
    // comes first here but sits in column 2, after the length.
    return {{{2, "Diámetro", &TTuberias::D, p.unidadDiametro},
             {1, "Longitud", &TTuberias::L, p.unidadLongitud},
             {3, "Rugosidad", &TTuberias::ks, p.unidadRugosidad},
             {4, "Coef_menores", &TTuberias::Km, ""},
             {kColumnaCaudal, "", &TTuberias::q, p.unidadCaudal, true}},
            {{&TTuberias::D, false, "Error: Los diámetros deben ser mayores a 0\nRevise el diametro de la tuberìa ", ""},
             {&TTuberias::L, false, "Error: Las lontidues deben ser mayores a 0\nRevise la longitud de la tuberìa ", ""},
             {&TTuberias::ks, false, "Error: Las rugosidades deben ser mayores a 0\nRevise la rugosidad de la tuberìa ",
              ""},
             {&TTuberias::Km, true,
              "Error: Los coeficientes de pérdidas menores deben ser mayores o iguales a 0\nRevise el coeficiente de "
              "pèrdidas menores de la tuberìa ",
              ""}},
            // The outflow column has no name: its conversion error is told alone.
            [](int, const std::string& columna, const std::string& error) {
                return columna.empty() ? error : kLecturaTuberias + columna + "\n" + error;
            },
            [](const std::string& columna, const std::string& texto) {
                return kLecturaTuberias + columna + "\n" + texto;
            }};
}

}  // namespace

TRespuestaTuberias CalcularCompSerie(const TPeticionCompSerie& p) {
    TRespuestaTuberias r;
    TDato hTotal, hLlegada, densidad, viscosidad;
    const bool generales = EjecutarEtapa(r, TAvisoEtapa::Error, false, [&] {
        constexpr const char* kLectura = "Error en el dato: ";
        hTotal = LeerCampoNombrado(kLectura, "Altura total", p.hTotal);
        hLlegada = LeerCampoNombrado(kLectura, "Altura llegada", p.hLlegada);
        densidad = LeerCampoNombrado(kLectura, "Densidad", p.densidad);
        viscosidad = LeerCampoNombrado(kLectura, "Viscosidad", p.viscosidad);
        // The drop is taken in SI, where both heads share a unit, and it must be positive for the
        // line to have energy to spend.
        ComprobarCampos(kLectura, {
            {hTotal.SI() - hLlegada.SI() > 0, "Altura total", "Error: La cabeza total debe ser mayor a la de llegada"},
            {densidad.SI() > 0, "Densidad", "Error: La densidad debe ser mayor a 0"},
            {viscosidad.SI() > 0, "Viscosidad", "Error: La viscosidad debe ser mayor a 0"},
        });
    });
    TTuberias t;
    const bool tuberias = generales && EjecutarEtapa(r, TAvisoEtapa::Mensaje, true, [&] {
        t = LeerTuberias(p.tuberias, ReglasCompSerie(p));
    });
    if (!tuberias) return r;
    EjecutarEtapa(r, TAvisoEtapa::Error, false, [&] {
        // The solver takes the two heads apart, in metres of water, with the arrival head before
        // the total head. Both are plain doubles, so swapping them would still compile.
        r.caudales = TextosMiles(ComprobarSerie(t.D, t.L, t.ks, t.Km, t.q, densidad.SI(), viscosidad.SI(),
                                                   hLlegada.SI() * kPascalAMetroAgua, hTotal.SI() * kPascalAMetroAgua));
    });
    return r;
}

// Rows count from 1, so fila == n is the last pipe. With n = 4, "25" typed in column 5 is emptied
// in row 4 and kept in row 3; accepted text is returned unchanged, not reformatted.
std::string TextoCeldaCompSerie(int fila, int columna, int n, const std::string& texto) {
    if (!EsNumero(texto)) return {};
    if (columna == kColumnaCaudal && fila == n) return {};
    return texto;
}

const TEjemploTuberias& EjemploCompSerie() {
    static const TEjemploTuberias ejemplo{{{{"txtHTotal", "28.5", "", ""},
                                            {"txtHLlegada", "0", "", ""},
                                            {"", "", "UntDiametro", "Milímetros"},
                                            {"", "", "UntLongitud", "Metros"},
                                            {"", "", "UntRugosidad", "Metros"},
                                            {"", "", "UntCaudal", "Litros por segundo"}},
                                           "Agua a 15ºC"},
                                          {{"423", "600", "0.0003", "4.2", "60"},
                                           {"174", "500", "1.5e-6", "3.4", "74"},
                                           {"373", "300", "1.5e-6", "5.3", "60"},
                                           {"121", "250", "1.5e-6", "7.5", "0"}}};
    return ejemplo;
}

}  // namespace vururedu
