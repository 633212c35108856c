/*
 * Turns what the calculator fields hold into SI numbers and supplies the choices offered in them.
 * Names tie the parts together: LlenarComboUnidades hands out unit strings that FactorASI later
 * looks up in the factor table, and fluid names from TablaFluidos lead back to their properties,
 * so spellings must agree exactly. Diameter vectors are sorted and scaled by ConvertirVectorASI,
 * which gives BuscarDiametroComercial the ascending order it relies on. The tables are built on
 * first use and stay constant afterwards.
 */
#include "vururedu/NumericUtils.h"

#include <algorithm>
#include <map>

#include "logica/utilidades/FormatoNumerico.h"

namespace vururedu {

namespace {

constexpr double kMetroAgua = 1 / kPascalAMetroAgua;  // Pa per metre of water (9806)

const std::vector<std::string>& UnidadesDiametro() {
    static const std::vector<std::string> u{"Milímetros", "Metros", "Pies", "Pulgadas", "Centímetros"};
    return u;
}

const std::vector<std::string>& UnidadesAltura() {
    static const std::vector<std::string> u{
        "Metros de agua", "Pulgadas de agua", "Pascales", "Kilopascales", "Megapascales",
        "Atmósferas", "Bares", "Psi", "Torricellis", "Milímetros de mercurio",
        "Pulgadas de mercurio", "Kilogramos/centímetro^2"};
    return u;
}

// SI names such as "Metros" or "Pascales" have no entry, because FactorASI answers 1 for a name it
// does not find. A misspelt unit gets 1 as well, without any error, so a new unit needs the same
// text here and in its list. Most heights and pressures are written as metres of water times
// kMetroAgua: one "Atmósferas" is 10.333 m, about 101325 Pa.
const std::map<std::string, double>& Factores() {
    static const std::map<std::string, double> f{
        {"Pulgadas", 0.0254},
        {"Centímetros", 0.01},
        {"Pies", 0.30483},
        {"Milímetros", 0.001},
        {"Kilómetros", 1000},
        {"Millas", 1609.344},
        {"Metros de agua", kMetroAgua},
        {"Pulgadas de agua", 0.0254 * kMetroAgua},
        {"Kilopascales", 0.101978380583316 * kMetroAgua},
        {"Megapascales", 1e6},
        {"Atmósferas", 10.3329936143662 * kMetroAgua},
        {"Bares", 10.1978380582248 * kMetroAgua},
        {"Psi", 0.703116366181457 * kMetroAgua},
        {"Torricellis", 0.01359594923 * kMetroAgua},
        {"Milímetros de mercurio", 0.0135960023576355 * kMetroAgua},
        {"Pulgadas de mercurio", 0.344365660759373 * kMetroAgua},
        {"Kilogramos/centímetro^2", 98066.5},
        {"Kilogramo/litro", 1000},
        {"Slug/pie^3", 515.4639},
        {"Libra por segundo/pie^2", 47.88025898033584},  // lbf s / ft^2
        {"Gramo por segundo/cm^2", 0.1},                 // the poise
        {"Litros por segundo", 0.001},
        {"Metro^3/hora", 1.0 / 3600},
        {"Pie^3/segundo", 0.028316846592},
        {"Segundo^2/pie^5", 380.123909},
        {"Segundo/pie^2", 10.7639104167097},
    };
    return f;
}

// The pointer leads into the static table, so it stays valid after the call; nullptr means no
// exact match.
const TFluido* BuscarFluido(const std::string& nombre) {
    const auto& tabla = TablaFluidos();
    const auto it = std::find_if(tabla.begin(), tabla.end(), [&](const TFluido& f) { return f.nombre == nombre; });
    return it == tabla.end() ? nullptr : &*it;
}

const char* const kOtro = "Otro";

// A property of the fluid as text: empty for "Otro", nothing for an unknown name.
std::optional<std::string> PropiedadFluido(const std::string& fluido, double TFluido::*propiedad) {
    // Tested before the lookup because "Otro" is not in the table: it must give an empty text,
    // whereas an unknown name gives nullopt.
    if (fluido == kOtro) return std::string();
    const TFluido* f = BuscarFluido(fluido);
    if (!f) return std::nullopt;
    return FormatearReal(f->*propiedad);
}

}  // namespace

// The order matters as well as the content: LlenarComboUnidades copies it and preselects index 2,
// so a fluid inserted near the top would change the default.
const std::vector<TFluido>& TablaFluidos() {
    static const std::vector<TFluido> tabla{
        {"Agua a 5ºC", 1000, 0.001519},
        {"Agua a 10ºC", 999.7, 0.001308},
        {"Agua a 15ºC", 999.1, 0.00114},
        {"Agua a 20ºC", 998.2, 0.001005},
        {"Agua a 25ºC", 997.1, 0.000894},
        {"Agua a 30ºC", 995.7, 0.000801},
        {"Amoníaco a 20ºC", 608, 0.00022},
        {"Benzeno a 20ºC", 881, 0.000651},
        {"Tetracloruro de carbono a 20ºC", 1590, 0.000967},
        {"Etanol a 20ºC", 789, 0.0012},
        {"Freón 12", 1327, 0.000262},
        {"Glicol etílico a 20ºC", 1117, 0.0214},
        {"Gasolina a 20ºC", 680, 0.000292},
        {"Glicerina a 20ºC", 1260, 1.49},
        {"Queroseno a 20ºC", 804, 0.00192},
        {"Mercurio a 20ºC", 13550, 0.00156},
        {"Metanol a 20ºC", 791, 0.000598},
        {"Petróleo SAE 10W a 20", 870, 0.104},
        {"Petróleo SAE 10W30 a 20ºC", 876, 0.17},
        {"Petróleo SAE 30W a 20ºC", 891, 0.29},
        {"Petróleo SAE 50W a 20ºC", 902, 0.86},
        {"Agua de mar a 20ºC", 1025, 0.00107},
    };
    return tabla;
}

std::optional<TListaUnidades> LlenarComboUnidades(const std::string& cantidad) {
    // Built from the table on each call, so a fluid added there appears without a second list to
    // maintain; "Otro" goes last and leaves the indices of the table unchanged.
    if (cantidad == "Fluido") {
        TListaUnidades lista;
        for (const auto& f : TablaFluidos()) lista.unidades.push_back(f.nombre);
        lista.unidades.push_back(kOtro);
        lista.seleccion = 2;  // "Agua a 15ºC"
        return lista;
    }
    // The first unit of each list is the one preselected. "Densidad" and "Viscosidad" must keep
    // their SI unit first, since SeleccionarFluido writes unconverted table values and points to
    // unit 0.
    static const std::map<std::string, std::vector<std::string>> listas{
        {"Diámetro", UnidadesDiametro()},
        {"Rugosidad", UnidadesDiametro()},
        {"Longitud", {"Metros", "Kilómetros", "Millas", "Pies", "Pulgadas", "Centímetros", "Milímetros"}},
        {"Altura", UnidadesAltura()},
        {"Presión", UnidadesAltura()},
        {"Densidad", {"Kilogramo/metro^3", "Kilogramo/litro", "Slug/pie^3"}},
        {"Viscosidad", {"Pascal por segundo", "Libra por segundo/pie^2", "Gramo por segundo/cm^2"}},
        {"Caudal", {"Litros por segundo", "Metro^3/segundo", "Metro^3/hora", "Pie^3/segundo"}},
        {"Bomba A", {"Segundo^2/metro^5", "Segundo^2/pie^5"}},
        {"Bomba B", {"Segundo/metro^2", "Segundo/pie^2"}},
        {"Bomba C", {"Metros", "Pies"}},
    };
    const auto it = listas.find(cantidad);
    if (it == listas.end()) return std::nullopt;
    return TListaUnidades{it->second, 0};
}

double FactorASI(const std::string& unidad) {
    const auto& f = Factores();
    const auto it = f.find(unidad);
    return it == f.end() ? 1 : it->second;
}

// A pure scaling with no offset: 2 "Pulgadas" give 0.0508 m and 36 "Metro^3/hora" give 0.01 m^3/s.
double ConvertirASI(const std::string& unidad, double valor) { return valor * FactorASI(unidad); }

bool EsNumero(const std::string& texto) {
    double valor = 0;
    return IntentarLeerReal(texto, valor);
}

std::optional<std::string> DensidadFluido(const std::string& fluido) {
    return PropiedadFluido(fluido, &TFluido::densidad);
}

std::optional<std::string> ViscosidadFluido(const std::string& fluido) {
    return PropiedadFluido(fluido, &TFluido::viscosidad);
}

// An unknown name leaves both texts empty just as "Otro" does; only editable tells the two apart.
TSeleccionFluido SeleccionarFluido(const std::string& fluido) {
    TSeleccionFluido s;
    s.densidad = DensidadFluido(fluido).value_or("");
    s.viscosidad = ViscosidadFluido(fluido).value_or("");
    s.editable = fluido == kOtro;
    return s;
}

EstructuraVector OrdenarVector(EstructuraVector vector) {
    std::sort(vector.begin(), vector.end());
    return vector;
}

// Works on its own copy, leaving the caller's vector as typed. The factors are positive, so
// scaling keeps the order: {4, 2} in "Pulgadas" becomes {0.0508, 0.1016}.
EstructuraVector ConvertirVectorASI(EstructuraVector vector, const std::string& unidad) {
    vector = OrdenarVector(std::move(vector));
    for (double& x : vector) x = ConvertirASI(unidad, x);
    return vector;
}

// With {0.05, 0.1, 0.15}, x = 0.08 gives 0.1, x = 0.1 gives 0.1 itself and x = 0.2 gives -1. In an
// unsorted vector the first match need not be the smallest one.
double BuscarDiametroComercial(const EstructuraVector& vector, double x) {
    for (double d : vector)
        if (d >= x) return d;
    return -1;
}

}  // namespace vururedu
