/*
 * Computes the flow of each pipe of a parallel set in three stages: general data, pipe grid and
 * solver. The stages run under EjecutarEtapa with one shared reply, and a later stage starts only
 * if the earlier ones passed. The values read are declared outside the lambdas because the solver
 * stage needs them.
 */
#include "vururedu/ventanas/CompParalelo.h"

#include "vururedu/CalculoException.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

TRespuestaTuberias CalcularCompParalelo(const TPeticionCompParalelo& p) {
    TRespuestaTuberias r;
    TDato h1, h2, densidad, viscosidad;
    const bool generales = EjecutarEtapa(r, TAvisoEtapa::Error, false, [&] {
        constexpr const char* kLectura = "Error al leero los datos: ";
        h1 = LeerCampoNombrado(kLectura, "Altura total", p.h1);
        h2 = LeerCampoNombrado(kLectura, "Altura de llegada", p.h2);
        densidad = LeerCampoNombrado(kLectura, "Densidad", p.densidad);
        viscosidad = LeerCampoNombrado(kLectura, "Viscosidad", p.viscosidad);
        // The heads are compared after conversion because each has its own unit; equal heads are
        // refused, as they leave nothing to drive a flow.
        ComprobarCampos(kLectura, {
            {h1.SI() - h2.SI() > 0, "Altura total", "Error: La cabeza total debe ser mayor a la cabeza de llegada"},
            {densidad.SI() > 0, "Densidad", "Error: La densidad debe ser mayor a 0"},
            {viscosidad.SI() > 0, "Viscosidad", "Error: La viscosidad debe ser mayor a 0"},
        });
    });
    TTuberias t;
    // The && leaves the grid unread when the general data failed; the return below then keeps the
    // empty t from the solver.
    const bool tuberias = generales && EjecutarEtapa(r, TAvisoEtapa::Error, true, [&] {
        t = LeerTuberias(p.tuberias, ReglasTuberiasParalelo(p.unidadLongitud, p.unidadDiametro, p.unidadRugosidad));
    });
    if (!tuberias) return r;
    EjecutarEtapa(r, TAvisoEtapa::Error, false, [&] {
        ConPrefijo<TCalculoException>("Error al calcular los caudales ", [&] {
            // One head drop serves all the pipes: 26.4 and 0 metres of water give H = 26.4 m, by
            // way of pascals.
            const double H = (h1.SI() - h2.SI()) * kPascalAMetroAgua;
            r.caudales = TextosMiles(ComprobarParalelo(t.D, t.L, t.ks, t.Km, H, densidad.SI(), viscosidad.SI()).Q);
        });
    });
    return r;
}

const TEjemploTuberias& EjemploCompParalelo() {
    static const TEjemploTuberias ejemplo{{{{"txtH1", "26.4", "UntH1", "Metros de agua"},
                                            {"txtH2", "0", "UntH2", "Metros de agua"},
                                            {"", "", "UntLongitud", "Metros"},
                                            {"", "", "UntDiametro", "Milímetros"},
                                            {"", "", "UntRugosidad", "Metros"}},
                                           "Agua a 20ºC"},
                                          {{"627", "200", "1.5E-6", "10.6"}, {"627", "300", "3E-5", "10.6"}}};
    return ejemplo;
}

}  // namespace vururedu
