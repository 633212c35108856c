/*
 * Turns the typed fields of a pipe calibration into a roughness text, a relative roughness text
 * and a point for the chart. LeerCalibracion reads the request field by field, checks its ranges
 * and converts it to SI; the resulting TCalibracionSimples gives the roughness, the Reynolds
 * number and the friction factor. Two layers of ConPrefijo add context to a failure, one for the
 * unit conversion and one around the whole calculation.
 */
#include "vururedu/ventanas/CalibSimples.h"

#include "vururedu/CalculoException.h"
#include "vururedu/CalibracionSimples.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {

// The fields in reading order, under the names of the messages.
struct TCampoCalibracion {
    const char* nombre;
    TCampoTexto TPeticionCalibSimples::*campo;
};
constexpr TCampoCalibracion kCampos[] = {
    {"Caudal", &TPeticionCalibSimples::caudal},         {"Diámetro", &TPeticionCalibSimples::diametro},
    {"Longitud", &TPeticionCalibSimples::longitud},     {"Altura", &TPeticionCalibSimples::altura},
    {"Densidad", &TPeticionCalibSimples::densidad},     {"Viscosidad", &TPeticionCalibSimples::viscosidad},
    {"Coef_menores", &TPeticionCalibSimples::coefMenores},
};
// Indexes into the values read in the order of kCampos, so the two lists must change together: if
// caudal left first place, d[kQ] would hold another field.
enum { kQ, kD, kL, kH, kRho, kMu, kKm };

TCalibracionSimples LeerCalibracion(const TPeticionCalibSimples& p) {
    std::vector<TDato> d;
    for (const TCampoCalibracion& c : kCampos)
        d.push_back(LeerCampoNombrado("Error al leer los datos: No se encuentra ", c.nombre, p.*c.campo));
    // Tests the numbers as typed, before the conversion to SI; of these fields, just the minor
    // loss coefficient may be 0.
    ComprobarRangos({
        {d[kQ].valor > 0, "Error: El caudal debe ser mayor a 0"},
        {d[kKm].valor >= 0, "Error: El coeficiente de pérdidas menores debe ser mayor o igual a 0"},
        {d[kD].valor > 0, "Error: El diámetro debe ser mayor a 0"},
        {d[kL].valor > 0, "Error: La longitud debe ser mayor a 0"},
        {d[kH].valor > 0, "Error: La cabeza total debe ser mayor a 0"},
        {d[kRho].valor > 0, "Error: La densidad debe ser mayor a 0"},
        {d[kMu].valor > 0, "Error: La viscosidad debe ser mayora a 0"},
    });
    // The head is converted to pascals and then to metres of water; the loss coefficient has no
    // unit and goes in as typed.
    return ConPrefijo<TCalculoException>("Error convirtiendo a unidades internacionales ", [&] {
        return TCalibracionSimples(d[kQ].SI(), d[kD].SI(), d[kL].SI(), d[kH].SI() * kPascalAMetroAgua, d[kRho].SI(),
                                   d[kMu].SI(), d[kKm].valor);
    });
}

}  // namespace

TRespuestaCalibSimples CalcularCalibSimples(const TPeticionCalibSimples& p) {
    return ConPrefijo<TCalculoException>("Error calculando la rugosidad .\n", [&] {
        const TCalibracionSimples c = LeerCalibracion(p);
        const double ks = c.CalcularKs();
        if (ks < 0) throw TCalculoException("Revise los datos de entrada, la rugosidad da negativa");
        // The roughness leaves in mm, but the ratio is metres over metres: ks = 0.0003 m in a 1.2
        // m pipe gives 0.3 mm and Ks/D = 0.00025.
        return TRespuestaCalibSimples{Formatear4(ks * 1000), c.CalcularReynolds(), c.CalcularFfriccion(),
                                      "Ks/D = " + Formatear4(ks / c.GetDiametro())};
    });
}

// Red sits in the low byte: 0x000080FF gives red 255, green 128 and blue 0. The top byte is
// ignored.
QColor ColorWindows(uint32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

const TEjemplo& EjemploCalibSimples() {
    static const TEjemplo ejemplo{{{"txtDiametro", "1200", "cmbDiametro", "Milímetros"},
                                   {"txtLongitud", "2.8", "cmbLongitud", "Kilómetros"},
                                   {"txtCoefMenores", "16.4", "", ""},
                                   {"txtCaudal", "3.72", "cmbCaudal", "Metro^3/segundo"},
                                   {"txtHtotal", "32", "cmbHtotal", "Metros de agua"}},
                                  "Agua a 15ºC"};
    return ejemplo;
}

}  // namespace vururedu
