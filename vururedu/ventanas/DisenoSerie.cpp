/*
 * Turns the typed data of a line in series into one diameter per pipe, working in stages: general
 * data, diameter list, pipe rows, design. A stage runs only if the one before it succeeded. The
 * stages share local variables that one lambda fills and a later one reads, and the answer object
 * that carries either the results or the failure. The rules for reading the rows and a worked
 * sample with three pipes are kept here too.
 */
#include "vururedu/ventanas/DisenoSerie.h"

#include "vururedu/CalculoException.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {

constexpr const char* kResolviendo = "Error resolviendo el problema\n";

// Ties columns 1 to 4 to the vectors of TTuberias they fill and to the units chosen for them; the
// minor loss coefficient has no unit. The flag of a range rule is true where its message admits
// zero and false where it asks for more than zero.
TReglasTuberias ReglasDisenoSerie(const TPeticionDisenoSerie& p) {
    const std::string tuberia = "Error en la tubería ";
    return {{{1, "Longitud", &TTuberias::L, p.unidadLongitud},
             {2, "Rugosidad", &TTuberias::ks, p.unidadRugosidad},
             {3, "Coef_menores", &TTuberias::Km, ""},
             {4, "Caudal", &TTuberias::q, p.unidadCaudal}},
            {{&TTuberias::L, false, tuberia, "\nLa longitud debe ser un número mayor a 0"},
             {&TTuberias::ks, true, tuberia, "\nLa rugosidad debe ser un número mayor o igual a 0"},
             {&TTuberias::Km, true, tuberia, "\nEl coeficiente de pérdidas menores debe ser un número mayor o igual a 0"},
             {&TTuberias::q, true, tuberia, "\nEl caudal debe ser un número mayor o igual a 0"},
             {&TTuberias::q, false, tuberia, "\nEl caudal debe ser un número mayor a 0", true}},
            [](int i, const std::string& columna, const std::string& error) {
                // With i = 2 and the column "Caudal" the second line of the text reads "Tuberia 2
                // : Caudal" and the cause follows on the third.
                return "Error leyendo los datos de las tuberías: \nTuberia " + std::to_string(i) + " : " + columna +
                       "\n" + error;
            },
            {}};
}

}  // namespace

TRespuestaTuberias CalcularDisenoSerie(const TPeticionDisenoSerie& p, const std::function<TListaDiametros()>& lista) {
    TRespuestaTuberias r;
    TDato hTotal, hLlegada, densidad, viscosidad;
    const bool generales = EjecutarEtapa(r, TAvisoEtapa::Error, false, [&] {
        constexpr const char* kLectura = "Error al leer el dato: ";
        hTotal = LeerCampoNombrado(kLectura, "Altura", p.hTotal);
        hLlegada = LeerCampoNombrado(kLectura, "Llegada", p.hLlegada);
        densidad = LeerCampoNombrado(kLectura, "Densidad", p.densidad);
        viscosidad = LeerCampoNombrado(kLectura, "Viscosidad", p.viscosidad);
        // Comes after the four readings because it needs their values. Heads are compared in SI,
        // so the two may be typed in different units; equal heads are refused, since 0 > 0 fails
        // and no energy would be left for the losses.
        ComprobarRangos({
            {hTotal.SI() - hLlegada.SI() > 0, "Error: La cabeza total debe ser mayor a la cabeza de llegada"},
            {densidad.SI() > 0, "Error: La densidad debe ser mayor o igual a 0"},
            {viscosidad.SI() > 0, "Error: La viscosidad debe ser mayora o igual a 0"},
            {!p.tuberias.empty(), "Error: Debe existir al menos una tubería"},
        });
    });
    EstructuraVector diametros;
    // Asked for before the pipes are read, so a bad list is reported ahead of a bad row.
    const bool listaLeida = generales && EjecutarEtapa(r, TAvisoEtapa::Error, false, [&] {
        diametros = ConPrefijo<TCalculoException>(kResolviendo, [&] { return DiametrosParaDiseno(lista()); });
    });
    TTuberias t;
    // The third argument is true only in this stage: a refused row must also bring up the pipe
    // page.
    const bool tuberias = listaLeida && EjecutarEtapa(r, TAvisoEtapa::Error, true, [&] {
        t = ConPrefijo<TCalculoException>(kResolviendo, [&] { return LeerTuberias(p.tuberias, ReglasDisenoSerie(p)); });
    });
    if (!tuberias) return r;
    EjecutarEtapa(r, TAvisoEtapa::Error, false, [&] {
        ConPrefijo<TCalculoException>(kResolviendo, [&] {
            // From pascals to metres of water: the sample's 35.843 and 0 give H = 35.843. The
            // table was refused if empty, so there is a last outflow for t.q.back() to pass, 73.2
            // l/s in the sample.
            const double H = (hTotal.SI() - hLlegada.SI()) * kPascalAMetroAgua;
            r.caudales = TextosMiles(DisenarSerie(t.L, t.ks, t.Km, t.q, densidad.SI(), viscosidad.SI(), H, t.q.back(),
                                                  true, diametros));
        });
    });
    return r;
}

const TEjemploTuberias& EjemploDisenoSerie() {
    static const TEjemploTuberias ejemplo{{{{"txtHt", "35.843", "cmbHtotal", "Metros de agua"},
                                            {"txtLlegada", "0", "cmbLlegada", "Metros de agua"},
                                            {"", "", "UntLongitud", "Metros"},
                                            {"", "", "UntRugosidad", "Metros"},
                                            {"", "", "UntCaudal", "Litros por segundo"}},
                                           "Agua a 15ºC"},
                                          {{"350", "1.5e-6", "7.9", "45.1"},
                                           {"123", "1.5e-6", "3.3", "39.0"},
                                           {"174", "1.5e-6", "3.5", "73.2"}}};
    return ejemplo;
}

}  // namespace vururedu
