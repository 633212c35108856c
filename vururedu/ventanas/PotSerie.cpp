/*
 * Reads the data of a pumped line of pipes in series, checks them and formats the power and head
 * found by CalcularPotenciaSerie. Everything runs in a single stage, with one prefix put before
 * its errors, so the first failure stops the rest and no results are written. ReglasPotSerie
 * describes the pipe table to LeerTuberias, and the general data are checked before that table is
 * read.
 */
#include "vururedu/ventanas/PotSerie.h"

#include "vururedu/CalculoException.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {

// Ties each table column to the TTuberias vector it fills, the name used in errors and its unit,
// then lists the range checks. The numbers 1 to 5 must match the column order of the request. The
// flag is true where zero is accepted, as for roughness, lateral flow and minor losses.
TReglasTuberias ReglasPotSerie(const TPeticionPotSerie& p) {
    return {{{1, "Diámetro", &TTuberias::D, p.unidadDiametro},
             {2, "Longitud", &TTuberias::L, p.unidadLongitud},
             {3, "Rugosidad", &TTuberias::ks, p.unidadRugosidad},
             {4, "Coef_menores", &TTuberias::Km, ""},
             {5, "Caudal", &TTuberias::q, p.unidadCaudal}},
            {{&TTuberias::D, false, "Error: El diámetro de la tubería ", " debe ser mayor a 0"},
             {&TTuberias::ks, true, "Error: La rugosidad de la tubería ", " debe ser mayor o igual a 0"},
             {&TTuberias::L, false, "Error: La longitud de la tubería ", " debe ser mayor a 0"},
             {&TTuberias::q, true, "Error: El caudal lateral de la tubería ", " debe ser mayor o igual a 0"},
             {&TTuberias::Km, true, "Error: El coeficiente de pérdidas menores de la tubería ",
              " debe ser mayor o igual a 0"}},
            [](int, const std::string& columna, const std::string& error) {
                return "Error en los datos: " + columna + error;
            },
            {}};
}

}  // namespace

TRespuestaTuberias CalcularPotSerie(const TPeticionPotSerie& p) {
    TRespuestaTuberias r;
    EjecutarEtapa(r, TAvisoEtapa::Error, false, [&] {
        ConPrefijo<TCalculoException>("Error al calcular\n", [&] {
            constexpr const char* kLectura = "Error al leer los datos: ";
            // Typed as a percentage but used as a fraction: 75 becomes 0.75, and the check below
            // sees the fraction.
            const double eficiencia = LeerCampoNombrado(kLectura, "Eficiencia", p.eficiencia).valor / 100;
            const TDato densidad = LeerCampoNombrado(kLectura, "Densidad", p.densidad);
            const TDato viscosidad = LeerCampoNombrado(kLectura, "Viscosidad", p.viscosidad);
            const TDato cabeza = LeerCampoNombrado(kLectura, "Altura total", p.cabeza);
            ComprobarRangos({
                {eficiencia > 0, "Error en la eficiencia"},
                {densidad.valor > 0, "Error: La densidad debe ser mayor a 0"},
                {viscosidad.valor > 0, "Error: La viscosidad debe ser mayor a 0"},
                {cabeza.valor > 0, "Error: La cabeza debe ser mayor a 0"},
            });
            const TTuberias t = LeerTuberias(p.tuberias, ReglasPotSerie(p));
            // Must come before the solver call, because back() on an empty vector is undefined
            // behaviour.
            Verificar(!t.q.empty(), "Debe haber al menos una tubería");
            // The lateral flow of the last pipe is also passed on its own as the flow delivered at
            // the end. In the example that is the 87 l/s of the second pipe.
            const TResultadoPotenciaSerie s = CalcularPotenciaSerie(t.D, t.L, t.ks, t.Km, t.q, t.q.back(),
                                                                    densidad.SI(), viscosidad.SI(), eficiencia,
                                                                    cabeza.SI());
            r.resultados = {Formatear4(s.potencia), Formatear4(s.cabeza)};
        });
    });
    return r;
}

// Pipe rows give diameter, length, roughness, minor losses and lateral flow, in that order.
// Density and viscosity have no entry, as the example names a fluid instead.
const TEjemploTuberias& EjemploPotSerie() {
    static const TEjemploTuberias ejemplo{
        {{{"txtEficiencia", "75", "", ""},
          {"txtCabeza", "31.7", "cmbCabeza", "Metros de agua"},
          {"", "", "cmbDiametro", "Milímetros"},
          {"", "", "cmbLongitud", "Metros"},
          {"", "", "cmbRugosidad", "Metros"},
          {"", "", "cmbCaudalLateral", "Litros por segundo"}},
         "Agua a 15ºC"},
        {{"200", "184", "0.000046", "7.1", "94"}, {"150", "393", "1.5e-6", "11.2", "87"}}};
    return ejemplo;
}

}  // namespace vururedu
