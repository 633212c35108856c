/*
 * Sizes a new pipe laid in parallel with an existing one so that together they carry a demanded
 * flow. The typed fields are read through a table into a vector indexed by an enum, checked as
 * typed, converted to SI and handed to the design routine with the list of diameters. The results
 * return as texts in a fixed order.
 */
#include "vururedu/ventanas/DisenoParalelo.h"

#include "vururedu/CalculoException.h"
#include "vururedu/HydraulicUtils.h"

namespace vururedu {

namespace {

// Equal to 0.01 l/s in the unit in which the flows are shown.
constexpr double kToleranciaCaudal = 0.00001;  // m3/s
// In m/s2; used to turn pressures into heads of fluid.
constexpr double kGravedad = 9.806;

// The fields in reading order, under the names of the messages.
struct TCampoParalelo {
    const char* nombre;
    // A pointer to member, so that one loop can read every field of the request.
    TCampoTexto TPeticionDisenoParalelo::*campo;
};
// The order is also the index order of the enum below; a field added or moved here needs the same
// change there, or values would be taken from the wrong field.
constexpr TCampoParalelo kCamposParalelo[] = {
    {"Altura total", &TPeticionDisenoParalelo::hTotal},
    {"Altura de llegada", &TPeticionDisenoParalelo::hLlegada},
    {"Densidad", &TPeticionDisenoParalelo::densidad},
    {"Viscosidad", &TPeticionDisenoParalelo::viscosidad},
    {"Caudal demandado", &TPeticionDisenoParalelo::caudalDemandado},
    {"Caudal actual", &TPeticionDisenoParalelo::caudalActual},
    {"Longitud del tubo nuevo", &TPeticionDisenoParalelo::longitudNueva},
    {"Longitud del tubo existente", &TPeticionDisenoParalelo::longitudExistente},
    {"Rugosidad del tubo nuevo", &TPeticionDisenoParalelo::ksNueva},
    {"Rugosidad del tubo existente", &TPeticionDisenoParalelo::ksExistente},
    {"Diàmetro del tubo existente", &TPeticionDisenoParalelo::diametroExistente},
    {"Coeficiente de pèrdidas menores del tubo nuevo", &TPeticionDisenoParalelo::kmNueva},
    {"Coeficiente de pèrdidas menores del tubo existente", &TPeticionDisenoParalelo::kmExistente},
};
enum { kHt, kHl, kDensidad, kViscosidad, kQd, kQa, kLn, kLe, kKsn, kKse, kDe, kKmn, kKme, kNumCampos };

// Stops at the first field that is not a number, so the ranges are checked only once all thirteen
// have been read.
std::vector<TDato> LeerDatos(const TPeticionDisenoParalelo& p) {
    std::vector<TDato> d;
    for (const TCampoParalelo& c : kCamposParalelo) d.push_back(LeerCampoNombrado("", c.nombre, p.*c.campo, ""));
    // Lengths, flows, density, viscosity and the existing diameter must be above 0, while
    // roughness and minor loss coefficients may be 0, as in a smooth pipe or one without fittings.
    ComprobarRangos({
        {d[kHt].valor - d[kHl].valor > 0, "Error: La altura total debe ser mayor a la altura de llegada"},
        {d[kDensidad].valor > 0, "Error: La densidad debe ser mayor a 0"},
        {d[kViscosidad].valor > 0, "Error: La viscosidad debe ser mayor a 0"},
        {d[kQd].valor > 0, "Error: El caudal demandado debe ser mayor a 0"},
        {d[kQa].valor > 0, "Error: El caudal actual debe ser mayor a 0"},
        {d[kLn].valor > 0, "Error: La longitud de la tubería nueva debe ser mayor a 0"},
        {d[kLe].valor > 0, "Error: La longitud de la tubería existente debe ser mayor a 0"},
        {d[kKsn].valor >= 0, "Error: La rugosidad de la tubería nueva debe ser mayor o igual a 0"},
        {d[kKse].valor >= 0, "Error: La rugosidad de la tubería existente debe ser mayor o igual a 0"},
        {d[kKmn].valor >= 0,
         "Error: El coeficiente de pérdidas menores de la tubería nueva debe ser mayor o igual a 0"},
        {d[kKme].valor >= 0,
         "Error: El coeficiente de pérdidas menores de la tubería existente debe ser mayor o igual a 0"},
        {d[kDe].valor > 0, "Error: El diámetro de la tubería existente debe ser mayor a 0"},
    });
    return d;
}

}  // namespace

std::vector<std::string> CalcularDisenoParalelo(const TPeticionDisenoParalelo& p,
                                                const std::function<TListaDiametros()>& lista) {
    // The prefix covers reading and range checks only; failures of the diameter list or of the
    // design keep their own text.
    const std::vector<TDato> d = ConPrefijo<TCalculoException>("Error al leer los datos: ", [&] { return LeerDatos(p); });
    TDatosDisenoParalelo datos;
    // Set before the heads, which divide by it.
    datos.rho = d[kDensidad].SI();
    datos.mu = d[kViscosidad].SI();
    // Heads in metres of the fluid itself, by its own density.
    datos.H1 = d[kHt].SI() / (kGravedad * datos.rho);
    // SI() gives a pressure here, and dividing by g times rho gives the height of this fluid. A
    // pressure of 2.7 m of water is about 3.375 m of a fluid with density 800 kg/m3.
    datos.H2 = d[kHl].SI() / (kGravedad * datos.rho);
    datos.caudalTotal = d[kQd].SI();
    datos.caudalExistente = d[kQa].SI();
    datos.tolerancia = kToleranciaCaudal;
    datos.Lnueva = d[kLn].SI();
    datos.Lexistente = d[kLe].SI();
    datos.ksNueva = d[kKsn].SI();
    datos.ksExistente = d[kKse].SI();
    datos.Dexistente = d[kDe].SI();
    // Loss coefficients have no dimension, so the typed number is used directly.
    datos.KmNueva = d[kKmn].valor;
    datos.KmExistente = d[kKme].valor;
    // The list is requested only after every field has been accepted.
    const TResultadoDisenoParalelo r = DisenarParalelo(datos, DiametrosParaDiseno(lista()));
    // The order is new diameter in mm, new and existing flows in l/s, and the arrival head, which
    // stays in metres of the fluid.
    return {Formatear4(r.Dnueva * 1000), Formatear4(r.Qnueva * 1000), Formatear4(r.Qexistente * 1000),
            Formatear4(r.H2)};
}

// The heads pass the first check with 2.7 - 0.5 = 2.2, and the demand exceeds the present flow by
// 224.2 - 138.5 = 85.7 l/s.
const TEjemplo& EjemploDisenoParalelo() {
    static const TEjemplo ejemplo{{{"txtCabezaTotal", "2.7", "cmbCabezaTotal", "Metros de agua"},
                                   {"txtCabezaLlegada", "0.5", "cmbCabezaLlegada", "Metros de agua"},
                                   {"txtCaudalDemandado", "224.2", "cmbCaudalDemandado", "Litros por segundo"},
                                   {"txtCaudalActual", "138.5", "cmbCaudalActual", "Litros por segundo"},
                                   {"txtLongitudNueva", "150", "cmbLongitudNueva", "Metros"},
                                   {"txtLongitudExistente", "150", "cmbLongitudExistente", "Metros"},
                                   {"txtKsNueva", "1.5E-6", "cmbKsNueva", "Metros"},
                                   {"txtKsExistente", "1.5E-4", "cmbKsExistente", "Metros"},
                                   {"txtKmNueva", "3.3", "", ""},
                                   {"txtKmExistente", "3.3", "", ""},
                                   {"txtDiametroExistente", "300", "cmbDiametroExistente", "Milímetros"}},
                                  "Agua a 15ºC"};
    return ejemplo;
}

}  // namespace vururedu
