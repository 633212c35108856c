/*
 * Imports an EPANET INP file in two phases. Leer turns the sections into text tables and gets the
 * patterns through the toolkit, without touching the network; Aplicar then sets the display units
 * and creates the elements from those tables. Most values enter through the display units that the
 * file's unit code selects, so the units come first, and elements come before whatever refers to
 * them. ImportarInp surrounds the second phase with a copy of the global settings it changes and
 * puts them back on a failure. Errors gain the table and row on their way up.
 */
#include "logica/red/ImportadorInp.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "logica/calculoHidraulico/ControlEpanet.h"
#include "logica/control/ControlVersion.h"
#include "logica/control/ValoresPredeterminados.h"
#include "logica/control/Simulacion.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patron.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/Tanque.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/LorvanFile.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UnidadConverter.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

// The flow unit has its own column because several codes share a unit system; si alone decides the
// units of lengths, diameters, levels and pressures. LPS and CMH, for example, differ only in
// caudal.
struct TUnidadesInp {
    const char* codigo;
    bool si;
    const char* caudal;  // empty: refused
};

constexpr TUnidadesInp kUnidadesInp[] = {
    {"LPS", true, "Lps"},         {"LPM", true, "L/Min"},           {"MLD", true, "MegaLitro/día"},
    {"CMH", true, "m^3/h"},       {"CMD", true, "m^3/día"},         {"GPM", false, "Galones/min"},
    {"MGD", false, "MegaGalón/día"}, {"IMGD", false, "MegaGalónImperial/día"}, {"AFD", false, "Acre-Pie/día"},
    {"CFS", false, ""},
};

// Elevations, heads and levels, read in metres or feet as the file's unit system says.
constexpr std::pair<const char*, const char*> kCotas[] = {
    {"UNION", "Z"},          {"EMBALSE", "LGH"},      {"TANQUE", "LGH"},
    {"TANQUE", "NIVEL_INI"}, {"TANQUE", "NIVEL_MAX"}, {"TANQUE", "NIVEL_MIN"},
};

// Every display unit an import may change, as (kind, variable).
const std::vector<std::pair<std::string, std::string>>& UnidadesTocadasImportacion() {
    // Built once and left unchanged, because ImportarInp saves the units by index over this list
    // and gives them back by the same index. A unit that LoadUnitsFromInpString starts to change
    // must be added here too, or its new value would outlive a failed import.
    static const auto lista = [] {
        std::vector<std::pair<std::string, std::string>> l;
        for (const char* tipo : {"TUBO", "VRP", "VBP", "VCC", "VPG", "VRC", "CHEQUE", "BOMBA"})
            for (const char* variable : {"DIAMETRO", "LONGITUD", "RUGOSIDAD"}) l.emplace_back(tipo, variable);
        for (auto [t, v] : {std::pair{"VRP", "P_OBJETIVO"}, {"VBP", "CAIDA_PRESION"}, {"VPG", "PERDIDAS_TOTALES"},
                            {"NODO", "Coeficiente_Emisor"}, {"NODO", "DEMANDA_BASE"}, {"VCC", "Q_OBJETIVO"},
                            {"VPG", "CAUDAL"}})
            l.emplace_back(t, v);
        for (auto [t, v] : kCotas) l.emplace_back(t, v);
        // A change of the union's Z reaches these.
        for (const char* t : {"NODO", "EMBALSE", "TANQUE"}) l.emplace_back(t, "Z");
        return l;
    }();
    return lista;
}

std::string Mayusculas(std::string Texto) {
    // Converts the ASCII letters alone and does not depend on the locale; the bytes of accented
    // UTF-8 letters fall outside a to z and pass unchanged.
    for (char& c : Texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return Texto;
}

bool Contiene(const std::string& Texto, const std::string& Clave) {
    return Mayusculas(Texto).find(Mayusculas(Clave)) != std::string::npos;
}

// The comparison is exact, so the code must arrive in capitals, as Leer passes it. A code with an
// empty flow unit is skipped like an unknown one and ends in the same error. The reference points
// into the constant table and stays valid.
const TUnidadesInp& BuscarUnidades(const std::string& Codigo) {
    for (const auto& u : kUnidadesInp)
        if (Codigo == u.codigo && *u.caudal) return u;
    throw NalvoError("[TControlRed.LoadUnitsFromInpString]\n" + Codigo + "NO es una unidad INP Válida");
}

// Runs Accion; a failure is raised again with Titulo and the row's ID in front.
template <class F>
void PorFilas(const TMatrixString& T, const std::string& Titulo, bool Numerada, F Accion) {
    // Stops at the first row that fails; the rows before it have already been applied. Numerada is
    // for tables whose first cell does not identify the row: labels start with a coordinate and
    // vertices repeat their pipe, so these report the row number counted from 1.
    for (int r = 0; r < T.GetNumFilas(); ++r) {
        const std::string id = Numerada ? std::to_string(r + 1) : T.GetValor(r, 0);
        try {
            Accion(r);
        } catch (const std::exception& e) {
            throw NalvoError(Titulo + id + "\n" + e.what());
        }
    }
}

// The file's curve points (position 0 unused) as the three points of the program's pump: a
// single point (Q, H) is the format's one-point curve, shutoff head 1.33334 H and maximum
// flow 2 Q; two points get their midpoint, since the toolkit joins them by a straight line; more
// points keep the first three.
// A field the format lets a line leave out (demand, minor loss) reads as 0.
double LeerOpcional(const std::string& Texto) { return Texto.empty() ? 0 : LeerReal(Texto); }

constexpr double kAlturaCierre = 1.33334;
// Nominal diameter and length of an imported pump, in metres (the file gives none); a length
// short enough that its pipe loss stays below a millimetre.
constexpr double kDiametroBomba = 0.3048;
constexpr double kLongitudBomba = 0.1;
// Minutes of a day as a whole number.
constexpr int kMinutosDiaEnteros = static_cast<int>(kMinutosDia);
// Feet of water in one psi, as the format converts pressures.
constexpr double kPiesPorPsi = 1 / 0.4333;

// Position 0 is the unused slot, so a size of 2 means one point. The point (50, 30) becomes (0,
// 40.0002), (50, 30), (100, 0); the points (0, 40) and (60, 10) get (30, 25) between them.
void TresPuntosBomba(std::vector<double>& Xs, std::vector<double>& Ys) {
    if (Xs.size() == 2) {
        Xs = {0, 0, Xs[1], 2 * Xs[1]};
        Ys = {0, kAlturaCierre * Ys[1], Ys[1], 0};
    } else if (Xs.size() == 3) {
        Xs.insert(Xs.begin() + 2, (Xs[1] + Xs[2]) / 2);
        Ys.insert(Ys.begin() + 2, (Ys[1] + Ys[2]) / 2);
    }
    // Four places are the unused slot and three points. Longer curves lose their tail here, and an
    // empty one would be filled with zeros, which is why ImportarBombasInp refuses it beforehand.
    Xs.resize(4, 0.0);
    Ys.resize(4, 0.0);
}

// Clock time of the day as "hh:mm" from the file's time and its optional AM/PM: 12 AM is
// midnight and 12 PM noon.
std::string HoraDelDia(const std::string& Hora, const std::string& Sufijo) {
    // 12:30 AM reads as 750 minutes and becomes 30, or 00:30; 1:15 PM reads as 75 and becomes 795,
    // or 13:15. 12:30 PM is already past 720 and stays, as does a time without a suffix. The
    // suffix must come in capitals.
    constexpr int32_t kMediodia = 12 * 60;
    int32_t minutos = TManejoTiempo::GetTimeStringAsInteger(Hora);
    if (Sufijo == "AM" && minutos >= kMediodia) minutos -= kMediodia;
    if (Sufijo == "PM" && minutos < kMediodia) minutos += kMediodia;
    return TManejoTiempo::MinutosAHora(minutos);
}

const std::string kErrorTiempos = "No se pudo importar la tabla [TIMES]\n";

// Start clock time of [TIMES] as "hh:mm"; empty when the file gives none.
std::string HoraInicio(const TMatrixString& Tiempos) {
    // The key takes two cells, START and CLOCKTIME, which leaves the time in the third and its AM
    // or PM in the fourth. When the row is repeated, the last one counts.
    std::string hora;
    for (int r = 0; r < Tiempos.GetNumFilas(); ++r)
        if (Mayusculas(Tiempos.GetValor(r, 0)) == "START" && Mayusculas(Tiempos.GetValor(r, 1)) == "CLOCKTIME")
            hora = HoraDelDia(Tiempos.GetValor(r, 2), Mayusculas(Tiempos.GetValor(r, 3)));
    return hora;
}

// One day of a pattern in clock minutes: the format holds each multiplier over its step from
// the run's start and repeats the pattern after its last multiplier; the program's daily
// curves interpolate between points. Each step gets a point at its start and one a minute
// before its end, sorted by time of day.
void PatronDiario(const std::vector<double>& Valores, long Paso, long Inicio, int Reloj, std::vector<int>& Tiempos,
                  std::vector<double>& Multiplicadores) {
    struct TTramo {
        int desde, hasta;
        double valor;
    };
    std::vector<TTramo> tramos;
    // The step arrives in seconds. A step under a minute counts as one minute, since a zero would
    // keep the loop below from ever advancing.
    const int paso = std::max(1, static_cast<int>(Paso / 60));
    // Clock minute at which the first multiplier begins. A run that starts at 06:00 with a pattern
    // start of one hour gives 360 - 60 = 300: the first multiplier belongs to 05:00, and the run
    // begins one hour into the pattern.
    const int corrimiento = Reloj - static_cast<int>(Inicio / 60);
    // Covers exactly one day from the shifted start. The index wraps with the modulo below, so a
    // short pattern repeats, and a step that does not divide the day is cut at the end: steps of
    // 420 minutes begin at 0, 420, 840 and 1260, and the last keeps 180. A pattern without values
    // leaves both outputs empty.
    for (int j = 0; !Valores.empty() && j * paso < kMinutosDiaEnteros; ++j) {
        const int largo = std::min(paso, kMinutosDiaEnteros - j * paso);
        // The remainder of a negative number is negative in C++, so a day is added and the
        // remainder taken again: a shift of -60 becomes 1380, or 23:00.
        const int desde = ((j * paso + corrimiento) % kMinutosDiaEnteros + kMinutosDiaEnteros) % kMinutosDiaEnteros;
        const double valor = Valores[static_cast<size_t>(j) % Valores.size()];
        // A step across midnight goes in two pieces.
        const int antes = std::min(largo, kMinutosDiaEnteros - desde);
        // A step of 120 minutes that begins at 1380 leaves the pieces 1380 to 1440 and 0 to 60
        // with the same value. Together the pieces cover the day once without overlap, so their
        // starts are distinct and the sort below has no ties.
        tramos.push_back({desde, desde + antes, valor});
        if (antes < largo) tramos.push_back({0, largo - antes, valor});
    }
    std::sort(tramos.begin(), tramos.end(), [](const TTramo& a, const TTramo& b) { return a.desde < b.desde; });
    Tiempos.clear();
    Multiplicadores.clear();
    for (const TTramo& t : tramos) {
        Tiempos.push_back(t.desde);
        Multiplicadores.push_back(t.valor);
        // A piece from 60 to 120 gives points at 60 and 119, which keeps the value flat until the
        // next piece starts at 120. A piece of one minute gets a single point, because both would
        // fall on the same minute.
        if (t.hasta - 1 == t.desde) continue;
        Tiempos.push_back(t.hasta - 1);
        Multiplicadores.push_back(t.valor);
    }
}

}  // namespace

// What Leer hands to Aplicar. The cells stay as text and are converted by the row functions, so a
// bad number is reported with the table and row it stands in.
struct TImportadorInp::TTablas {
    std::string Unidades;
    bool HazenWilliams = false;
    std::string PatronPorDefecto;
    std::string Inicio;  // start clock time "hh:mm", empty when the file gives none
    std::vector<std::string> Avisos;
    std::vector<TPatronInp> Patrones;
    TMatrixString Nodos{0, 0}, Embalses{0, 0}, Tanques{0, 0}, Coordenadas{0, 0}, Tuberias{0, 0}, Etiquetas{0, 0},
        Curvas{0, 0}, Emisores{0, 0}, Valvulas{0, 0}, Bombas{0, 0}, Estados{0, 0}, Vertices{0, 0}, Tiempos{0, 0}, Mezclas{0, 0};
};

TMatrixString TImportadorInp::LeerTablaInp(int Columnas, const std::string& Nombre, LorvanFile& Lector) {
    try {
        // A section the file leaves out reads as empty.
        if (!Lector.BuscarEtiqueta(Nombre)) return TMatrixString(0, Columnas);
        const std::string separadores = " \t;\r";
        std::vector<std::vector<std::string>> filas;
        for (; !Lector.Eof(); Lector.Siguiente()) {
            std::string linea = Lector.GetLinea();
            // Cuts the comment off before the line is judged blank, so a line with nothing but a
            // comment is skipped too. Without a semicolon, find answers npos and substr keeps the
            // whole line.
            linea = linea.substr(0, linea.find(';'));
            const size_t inicio = linea.find_first_not_of(" \t\r");
            // Blank and comment lines are skipped; the next section's label ends this one.
            if (inicio == std::string::npos) continue;
            // A label ends the loop, so the reader has to stand past the section's own label when
            // the loop begins.
            if (Lector.EsEtiqueta()) break;
            std::vector<std::string> campos;
            size_t i = 0;
            // Runs of separators count as one, so fields are found by order and not by column: an
            // optional field can be left out only at the end of the line. When the last field
            // reaches the end of the line, i becomes npos and the next search ends the loop.
            while ((i = linea.find_first_not_of(separadores, i)) != std::string::npos) {
                const size_t fin = linea.find_first_of(separadores, i);
                campos.push_back(linea.substr(i, fin == std::string::npos ? std::string::npos : fin - i));
                i = fin;
            }
            // Brings each row to the same width: missing fields become empty text, which the
            // import functions read as left out, and extra ones are dropped. In four columns, "J1
            // 10" gives J1, 10 and two empty cells.
            campos.resize(static_cast<size_t>(Columnas));
            filas.push_back(std::move(campos));
        }
        TMatrixString tabla(static_cast<int>(filas.size()), Columnas);
        for (size_t r = 0; r < filas.size(); ++r)
            for (int c = 0; c < Columnas; ++c) tabla.SetValor(static_cast<int>(r), c, filas[r][c]);
        return tabla;
    } catch (const std::exception& e) {
        throw NalvoError("No se pudo leer la tabla " + Nombre + ".\n" + e.what());
    }
}

// Expects the INP type in capitals. The empty answer for a type outside the table is a case of its
// own, not an error: ImportarValvulasInp then creates a pipe.
std::string TImportadorInp::GetTipoValvulaDeInp(const std::string& Tipo) {
    static constexpr std::pair<const char*, const char*> tipos[] = {
        {"PRV", "VRP"}, {"FCV", "VCC"}, {"TCV", "VRC"}, {"GPV", "VPG"}, {"PBV", "VBP"}};
    for (auto [inp, tipo] : tipos)
        if (Tipo == inp) return tipo;
    return "";
}

// Keeps the points in file order and compares IDs exactly, capitals included. An unknown curve
// gives a matrix without rows, so the caller has to check for it where the curve is required.
TMatrixString TImportadorInp::GetPuntosCurvaInp(const std::string& CurvaID, const TMatrixString& Curvas) {
    std::vector<int> filas;
    for (int r = 0; r < Curvas.GetNumFilas(); ++r)
        if (Curvas.GetValor(r, 0) == CurvaID) filas.push_back(r);
    TMatrixString puntos(static_cast<int>(filas.size()), 2);
    for (size_t i = 0; i < filas.size(); ++i) {
        puntos.SetValor(static_cast<int>(i), 0, Curvas.GetValor(filas[i], 1));
        puntos.SetValor(static_cast<int>(i), 1, Curvas.GetValor(filas[i], 2));
    }
    return puntos;
}

// Puts a zero in position 0 so that the points count from 1. An empty matrix therefore gives
// vectors of size 1, not 0, and a test for "has points" must ask for more than one element.
void TImportadorInp::MatrizAVectores(const TMatrixString& Matriz, std::vector<double>& Xs, std::vector<double>& Ys) {
    Xs.assign(1, 0.0);
    Ys.assign(1, 0.0);
    for (int r = 0; r < Matriz.GetNumFilas(); ++r) {
        Xs.push_back(LeerReal(Matriz.GetValor(r, 0)));
        Ys.push_back(LeerReal(Matriz.GetValor(r, 1)));
    }
}

// Converts from the display units of VPG, which hold the file's units once LoadUnitsFromInpString
// has run. That makes it fit for pump curves as well, whose flows and heads come in the same file
// units.
void TImportadorInp::ConvertirCurvaVPG(std::vector<double>& Xs, std::vector<double>& Ys) const {
    for (double& x : Xs) x = control_.ConvertirASI("VPG", "CAUDAL", x);
    for (double& y : Ys) y = control_.ConvertirASI("VPG", "PERDIDAS_TOTALES", y);
}

// Metric files give pressures in metres of water, the display unit already chosen for them.
// Otherwise 1 psi passes through 0.3048 / 0.4333, about 0.7034 metres, and the program's own
// factor leads back to PSI, so the stored pressure matches the head the format means.
double TImportadorInp::PresionInp(double Valor) const {
    if (si_) return Valor;
    // psi to feet of water by the format's factor, then to the display unit "PSI"; feet to metres
    // goes first, so that a value the conversion takes beyond the range of a double is refused by
    // the converter.
    const auto& conversor = TUnidadConverter::GetInstance();
    const double metros = conversor.ConvertirPorNombre("Pies", "Metros", Valor) * kPiesPorPsi;
    return conversor.ConvertirPorNombre("M.C.A.", "PSI", metros);
}

// Looks the code up first, so an unknown one throws before a unit has changed. The display units
// set here are those in which the later functions pass the file's numbers on, which means that
// running it after any of them would change the scale of what follows.
void TImportadorInp::LoadUnitsFromInpString(const std::string& Codigo) {
    const TUnidadesInp& u = BuscarUnidades(Codigo);
    si_ = u.si;
    auto& catalogo = TControlVariable::GetInstance();
    control_.SetUnidadDiametro(u.si ? "Milimetros" : "Pulgadas");
    control_.SetUnidadLongitud(u.si ? "Metros" : "Pies");
    control_.SetUnidadRugosidad(u.si ? "Milimetros" : "Milipies");
    catalogo.SetUnidad("VRP", "P_OBJETIVO", u.si ? "M.C.A." : "PSI");
    catalogo.SetUnidad("VBP", "CAIDA_PRESION", u.si ? "M.C.A." : "PSI");
    catalogo.SetUnidad("VPG", "PERDIDAS_TOTALES", u.si ? "Metros" : "Pies");
    for (auto [tipo, variable] : kCotas) catalogo.SetUnidad(tipo, variable, u.si ? "Metros" : "Pies");
    if (u.si) catalogo.SetUnidad("NODO", "Coeficiente_Emisor", "(Lps)/m^x");
    for (auto [tipo, variable] : {std::pair{"NODO", "DEMANDA_BASE"}, {"VCC", "Q_OBJETIVO"}, {"VPG", "CAUDAL"}})
        catalogo.SetUnidad(tipo, variable, u.caudal);
}

std::vector<TImportadorInp::TPatronInp> TImportadorInp::ImportarPatronesInp(const std::filesystem::path& Archivo,
                                                                            const std::vector<std::string>& IDs,
                                                                            int Reloj, std::vector<std::string>& Avisos) {
    auto& epanet = TControlEpanet::GetInstance();
    std::vector<TPatronInp> patrones;
    try {
        try {
            epanet.Abrir(Archivo, TControlEpanet::GetArchivoReporte());
        } catch (const TEpanetException& e) {
            // Code 224 alone is let through, and the patterns are still read after it; any other
            // failure to open ends the import.
            if (e.GetCodigo() != 224) throw;
        }
        for (const auto& id : IDs) {
            TPatronInp p{id, {}, {}};
            std::vector<double> valores;
            long paso = 0, inicio = 0;
            epanet.GetMultiplicadoresPatron(id, valores, paso, inicio);
            // Without a step the multipliers have no place in time. Clearing them gives a pattern
            // without points, where PatronDiario would otherwise treat the step as one minute.
            if (paso == 0) valores.clear();
            // Both sides are in seconds. 24 multipliers of 3600 s make 86400 and pass without a
            // warning; 48 of them make 172800, and PatronDiario stops after the first day.
            if (static_cast<long>(valores.size()) * paso > kMinutosDiaEnteros * 60L)
                Avisos.push_back("El patrón " + id + " dura más de un día: se conserva su primer día");
            PatronDiario(valores, paso, inicio, Reloj, p.Tiempos, p.Valores);
            patrones.push_back(std::move(p));
        }
        epanet.Cerrar();
    } catch (const std::exception& e) {
        // The toolkit is reached through one shared instance, so the file must be closed on this
        // path as well, or it would stay open for the next user.
        epanet.Cerrar();
        throw NalvoError(std::string("Error al importar patrones\n") + e.what());
    }
    return patrones;
}

void TImportadorInp::Leer(const std::filesystem::path& Archivo, TTablas& T) {
    LorvanFile lector;
    lector.LoadFromFile(Archivo);
    try {
        const TMatrixString opciones = LeerTablaInp(2, "OPTIONS", lector);
        bool hayUnidades = false;
        // The defaults of the format, H-W here and GPM below, apply when [OPTIONS] or the row is
        // missing.
        std::string formula = "H-W";
        for (int r = 0; r < opciones.GetNumFilas(); ++r) {
            const std::string& clave = opciones.GetValor(r, 0);
            std::string valor = opciones.GetValor(r, 1);
            valor.erase(0, valor.find_first_not_of(' '));
            valor.erase(valor.find_last_not_of(' ') + 1);
            if (Contiene(clave, "Units")) {
                T.Unidades = Mayusculas(valor);
                // Called for its check alone: a bad code fails here, under the [OPTIONS] title,
                // before the other tables are read.
                BuscarUnidades(T.Unidades);
                hayUnidades = true;
            } else if (Contiene(clave, "Headloss")) {
                formula = Mayusculas(valor);
            } else if (Mayusculas(clave) == "PATTERN") {
                T.PatronPorDefecto = valor;
            }
        }
        if (!hayUnidades) T.Unidades = "GPM";
        // Refused apart from the unknown formulas so that the message can name the two that are
        // accepted.
        if (formula == "C-M")
            throw NalvoError("La fórmula de pérdidas C-M no se puede importar: use H-W o D-W");
        if (formula != "H-W" && formula != "D-W") throw NalvoError(formula + " no es una fórmula de pérdidas INP");
        T.HazenWilliams = formula == "H-W";
    } catch (const std::exception& e) {
        throw NalvoError(std::string("No se pudo importar la tabla [OPTIONS]\n") + e.what());
    }
    std::vector<std::string> ids;
    try {
        const TMatrixString patrones = LeerTablaInp(7, "PATTERNS", lector);
        std::set<std::string> distintos;
        // A pattern may run over several rows that repeat its ID, and the set keeps each ID once.
        // The first cell is enough, because the multipliers come from the toolkit.
        for (int r = 0; r < patrones.GetNumFilas(); ++r) distintos.insert(patrones.GetValor(r, 0));
        ids.assign(distintos.begin(), distintos.end());
    } catch (const std::exception&) {
        throw NalvoError("No se pudo importar la tabla de Patrones");
    }
    // The width given for each table must exceed the highest cell index its import function reads:
    // [VALVES] needs 7 because cell 6 holds the minor loss. Optional cells count too, since they
    // are read before being found empty.
    T.Nodos = LeerTablaInp(4, "JUNCTIONS", lector);
    T.Embalses = LeerTablaInp(3, "RESERVOIRS", lector);
    T.Tanques = LeerTablaInp(7, "TANKS", lector);
    T.Coordenadas = LeerTablaInp(3, "COORDINATES", lector);
    T.Tuberias = LeerTablaInp(8, "PIPES", lector);
    T.Etiquetas = LeerTablaInp(3, "LABELS", lector);
    T.Curvas = LeerTablaInp(3, "CURVES", lector);
    T.Emisores = LeerTablaInp(2, "EMITTERS", lector);
    T.Valvulas = LeerTablaInp(7, "VALVES", lector);
    T.Bombas = LeerTablaInp(5, "PUMPS", lector);
    T.Estados = LeerTablaInp(2, "STATUS", lector);
    T.Vertices = LeerTablaInp(3, "VERTICES", lector);
    T.Tiempos = LeerTablaInp(4, "TIMES", lector);
    T.Mezclas = LeerTablaInp(3, "MIXING", lector);
    try {
        T.Inicio = HoraInicio(T.Tiempos);
    } catch (const std::exception& e) {
        throw NalvoError(kErrorTiempos + e.what());
    }
    // Needs T.Inicio, read just above, because the patterns are stored by clock time and a later
    // start shifts their points.
    T.Patrones = ImportarPatronesInp(
        Archivo, ids, T.Inicio.empty() ? 0 : TManejoTiempo::GetTimeStringAsInteger(T.Inicio), T.Avisos);
    // Junctions without a pattern take the default one, else the pattern "1" when there is one.
    if (T.PatronPorDefecto.empty() && std::find(ids.begin(), ids.end(), "1") != ids.end()) T.PatronPorDefecto = "1";
    // A default that names a pattern absent from the file is dropped, so the junctions that relied
    // on it get no pattern instead of a failing reference.
    if (std::find(ids.begin(), ids.end(), T.PatronPorDefecto) == ids.end()) T.PatronPorDefecto.clear();
}

void TImportadorInp::ImportarInp(const std::filesystem::path& Archivo) {
    ConPrefijo("Error al importar el archivo \"" + Archivo.string() + "\": ", [&] {
        TTablas tablas;
        // Stays outside the inner try: reading changes none of the settings saved below, so a file
        // that cannot be read needs nothing given back.
        Leer(Archivo, tablas);
        // Everything the import changes besides the network, to give back on a failure.
        auto& catalogo = TControlVariable::GetInstance();
        std::vector<std::string> unidades;
        for (const auto& [tipo, variable] : UnidadesTocadasImportacion())
            unidades.push_back(catalogo.GetUnidad(tipo, variable));
        auto& version = TControlVersion::GetInstance();
        const double coeficienteHW = version.GetCoeficienteHWPorDefecto();
        auto& simulacion = TSimulacion::GetInstance();
        const std::string inicio = simulacion.GetInicioTexto(), duracion = simulacion.GetDuracionTexto(),
                          paso = simulacion.GetPasoTexto();
        // The network controller hands the import a new empty network (TControlRed::CargarRed).
        try {
            Aplicar(tablas);
        } catch (...) {
            // Walks the same list in the same order as the saving loop, which is what pairs each
            // unit with its variable.
            for (size_t i = 0; i < unidades.size(); ++i)
                catalogo.SetUnidad(UnidadesTocadasImportacion()[i].first, UnidadesTocadasImportacion()[i].second,
                                   unidades[i]);
            version.SetCoeficienteHWPorDefecto(coeficienteHW);
            simulacion.SetInicioTexto(inicio);
            simulacion.SetDuracionTexto(duracion);
            simulacion.SetPasoTexto(paso);
            // Throws the original exception on, so the settings are back in place before the
            // message with the file name is formed.
            throw;
        }
    });
}

void TImportadorInp::Avisar(const std::string& Texto) { aviso_ += (aviso_.empty() ? "" : "\n") + Texto; }

void TImportadorInp::Aplicar(const TTablas& T) {
    LoadUnitsFromInpString(T.Unidades);
    hazenWilliams_ = T.HazenWilliams;
    for (const std::string& aviso : T.Avisos) Avisar(aviso);
    TPatrones& patrones = control_.GetPatrones();
    try {
        // Runs on across the patterns, so a multiplier's ID is not repeated: with two patterns of
        // 48 points, the second one gets 49 to 96.
        int numero = 1;
        for (const auto& p : T.Patrones) {
            patrones.AddPatron(p.ID, p.ID);
            for (size_t i = 0; i < p.Valores.size(); ++i, ++numero)
                patrones.AddMultiplicador(std::to_string(numero), p.ID, p.Tiempos[i], p.Valores[i]);
        }
    } catch (const std::exception& e) {
        throw NalvoError(std::string("Error al importar patrones\n") + e.what());
    }
    // From here on the order follows the references: mixing needs the tanks, coordinates need the
    // unions, pipes, valves and pumps need their end unions, and the states and vertices need the
    // links.
    ImportarNodosInp(T.Nodos, T.PatronPorDefecto);
    ImportarEmbalsesInp(T.Embalses);
    ImportarTanquesInp(T.Tanques);
    ImportarMezclasInp(T.Mezclas);
    ImportarCoordenadasInp(T.Coordenadas);
    UbicarSinCoordenadas(T);
    ImportarTuberiasInp(T.Tuberias, T.HazenWilliams);
    ImportarEtiquetasInp(T.Etiquetas);
    ImportarEmisoresInp(T.Emisores);
    ImportarValvulasInp(T.Valvulas, T.Curvas);
    ImportarBombasInp(T.Bombas, T.Curvas);
    ImportarEstadosInp(T.Estados);
    ImportarVerticesInp(T.Vertices);
    ImportarTiemposInp(T.Tiempos, T.Inicio);
}

void TImportadorInp::ImportarNodosInp(const TMatrixString& T, const std::string& PatronPorDefecto) {
    PorFilas(T, "No se pudo importar la tabla [JUNCTIONS] Id: ", false, [&](int r) {
        const std::string& id = T.GetValor(r, 0);
        // Created at the origin; ImportarCoordenadasInp and UbicarSinCoordenadas move the junction
        // afterwards. The demand may be blank, the elevation may not.
        control_.AddNodo(id, 0, 0, LeerReal(T.GetValor(r, 1)), LeerOpcional(T.GetValor(r, 2)));
        const std::string& patron = T.GetValor(r, 3).empty() ? PatronPorDefecto : T.GetValor(r, 3);
        // The row's own pattern goes before the default one, and with neither the junction keeps
        // what AddNodo gave it.
        if (!patron.empty()) control_.SetPatronNodo(id, patron);
    });
}

void TImportadorInp::ImportarEmbalsesInp(const TMatrixString& T) {
    PorFilas(T, "No se pudo importar la tabla [RESERVOIRS] Id : ", false, [&](int r) {
        // The table gives a single head and no separate elevation, so the same value fills both
        // arguments.
        const double carga = LeerReal(T.GetValor(r, 1));
        control_.AddEmbalse(T.GetValor(r, 0), 0, 0, carga, carga);
    });
}

// Goes to the network directly, past the controller, hence the conversion of the levels to SI. The
// parameters come as minimum, maximum, initial, but AddTanqueCompleto is called with initial,
// maximum, minimum; take care when changing either list. The pattern "0" has to be in the network.
void TImportadorInp::AddTanqueInp(const std::string& ID, double Minimo, double Maximo, double Inicial) {
    control_.GetRedActual().AddTanqueCompleto(
        ID, "COMPENSACION", control_.ConvertirASI("TANQUE", "NIVEL_INI", Inicial),
        control_.ConvertirASI("TANQUE", "NIVEL_MAX", Maximo), control_.ConvertirASI("TANQUE", "NIVEL_MIN", Minimo), 0,
        &control_.GetPatrones().GetPatron("0"));
}

void TImportadorInp::ImportarTanquesInp(const TMatrixString& T) {
    PorFilas(T, "No se pudo importar la tabla [TANKS] Id : ", false, [&](int r) {
        const std::string& id = T.GetValor(r, 0);
        const double z = LeerReal(T.GetValor(r, 1)), diametro = LeerReal(T.GetValor(r, 5));
        // The level columns stand as initial, minimum, maximum in cells 2, 3 and 4.
        const double inicial = LeerReal(T.GetValor(r, 2));
        AddTanqueInp(id, LeerReal(T.GetValor(r, 3)), LeerReal(T.GetValor(r, 4)), inicial);
        // The format's default mixing, unless [MIXING] says otherwise.
        control_.GetRedActual().GetTanquePorID(id)->SetModeloMezcla("MEZCLA_COMPLETA");
        // Has to come before the initial level is set again: with elevation 100 and level 5, the
        // head ends at 105.
        control_.SetValorVariable("TANQUE", "Z", id, z);
        // Given again over the elevation, the level makes the head Z + level.
        control_.SetValorVariable("TANQUE", "NIVEL_INI", id, inicial);
        // The diameter is in the file's length unit, the one of the levels.
        control_.GetRedActual().GetTanquePorID(id)->SetValor("DIAMETRO",
                                                              control_.ConvertirASI("TANQUE", "NIVEL_MAX", diametro));
    });
}

void TImportadorInp::ImportarMezclasInp(const TMatrixString& T) {
    static constexpr std::pair<const char*, const char*> kModelos[] = {
        {"MIXED", "MEZCLA_COMPLETA"}, {"2COMP", "DOBLE_COMPARTIMIENTO"}, {"FIFO", "MEZCLA_FIFO"}, {"LIFO", "MEZCLA_LIFO"}};
    PorFilas(T, "No se pudo importar la tabla [MIXING] Id : ", false, [&](int r) {
        TTanque* tanque = control_.GetRedActual().GetTanquePorID(T.GetValor(r, 0));
        const std::string modelo = Mayusculas(T.GetValor(r, 1));
        const auto* m = std::find_if(std::begin(kModelos), std::end(kModelos),
                                     [&](const auto& k) { return modelo == k.first; });
        // An unknown model stops the import instead of leaving the default in place. A blank
        // fraction, by contrast, leaves the tank's value as it is.
        if (m == std::end(kModelos)) throw NalvoError(T.GetValor(r, 1) + " no es un modelo de mezcla INP");
        tanque->SetModeloMezcla(m->second);
        if (!T.GetValor(r, 2).empty()) tanque->SetFraccionMezcla(LeerReal(T.GetValor(r, 2)));
    });
}

void TImportadorInp::ImportarCoordenadasInp(const TMatrixString& T) {
    PorFilas(T, "No se pudo importar la tabla [COORDINATES] Id : ", false, [&](int r) {
        control_.SetXYUnion(T.GetValor(r, 0), LeerReal(T.GetValor(r, 1)), LeerReal(T.GetValor(r, 2)));
    });
}

// Lays the unions without coordinates on a square grid below the box of the others, so that they
// do not pile up at the origin. It runs after ImportarCoordenadasInp, which has already reported
// any bad number with its row.
void TImportadorInp::UbicarSinCoordenadas(const TTablas& T) {
    std::set<std::string> ubicadas;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int r = 0; r < T.Coordenadas.GetNumFilas(); ++r) {
        const double x = LeerReal(T.Coordenadas.GetValor(r, 1)), y = LeerReal(T.Coordenadas.GetValor(r, 2));
        // The first row seeds the box; starting from zeros would stretch it to the origin for a
        // network drawn far away from it.
        if (ubicadas.empty()) x0 = x1 = x, y0 = y1 = y;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        ubicadas.insert(T.Coordenadas.GetValor(r, 0));
    }
    std::vector<std::string> faltan;
    for (const TMatrixString* tabla : {&T.Nodos, &T.Embalses, &T.Tanques})
        for (int r = 0; r < tabla->GetNumFilas(); ++r)
            if (!ubicadas.count(tabla->GetValor(r, 0))) faltan.push_back(tabla->GetValor(r, 0));
    if (faltan.empty()) return;
    // The rounded-up square root keeps the grid near square: 5 unions take 3 columns and 2 rows.
    const int columnas = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(faltan.size()))));
    const double lado = std::max(x1 - x0, y1 - y0);
    // Spreads the columns over the longer side of the box. A box of 900 by 300 with 3 columns
    // gives a step of 300, and the first row lies 300 below the lowest union. Without coordinates,
    // or with all of them on one point, there is no side to divide and the fixed step is used.
    const double paso = ubicadas.empty() || lado <= 0 ? kPasoMalla : lado / columnas;
    const double yInicio = ubicadas.empty() ? 0 : y0 - paso;
    for (size_t i = 0; i < faltan.size(); ++i) {
        const int fila = static_cast<int>(i) / columnas, columna = static_cast<int>(i) % columnas;
        control_.SetXYUnion(faltan[i], x0 + columna * paso, yInicio - fila * paso);
    }
}

void TImportadorInp::ImportarTuberiasInp(const TMatrixString& T, bool HazenWilliams) {
    bool primero = true;
    double coeficiente = 0;
    int distintos = 0;
    // Under H-W the pipes get the roughness of a new pipe, which the runs' checks ask for.
    const double rugosidadHW = HazenWilliams ? TValoresPredeterminados::GetInstance().GetValor("TUBO", "RUGOSIDAD") : 0;
    PorFilas(T, "No se pudo importar la tabla [PIPES] Id : ", false, [&](int r) {
        const std::string& id = T.GetValor(r, 0);
        const double rugosidad = LeerReal(T.GetValor(r, 5));
        // Under H-W the column holds the Hazen-Williams coefficient, the program's single one.
        if (HazenWilliams) {
            Verificar(rugosidad > 0, "El coeficiente de Hazen-Williams debe ser positivo");
            // The first pipe fixes the coefficient for the whole program, and ImportarInp puts the
            // former one back if a later row fails.
            if (primero) {
                coeficiente = rugosidad;
                TControlVersion::GetInstance().SetCoeficienteHWPorDefecto(rugosidad);
            }
            // Counts pipes, not different values: coefficients 130, 130, 120 and 110 give 2.
            if (rugosidad != coeficiente) ++distintos;
            primero = false;
        }
        // The table puts the length before the diameter, while AddTubo takes the diameter first,
        // hence cell 4 before cell 3.
        control_.AddTubo(id, T.GetValor(r, 1), T.GetValor(r, 2), LeerReal(T.GetValor(r, 4)),
                         LeerReal(T.GetValor(r, 3)), HazenWilliams ? rugosidadHW : rugosidad, LeerOpcional(T.GetValor(r, 6)));
        const std::string estado = Mayusculas(T.GetValor(r, 7));
        // Both cases act on the pipe just created, so they must follow AddTubo. Any other status,
        // a blank one included, leaves the pipe as it was created.
        if (estado == "CLOSED") control_.GetRedActual().CerrarTubo(id);
        if (estado == "CV") control_.AddValvula("CHEQUE", id);
    });
    if (distintos > 0)
        Avisar("Todos los tubos usan el coeficiente de Hazen-Williams C = " + FormatearReal(coeficiente) +
               " del primer tubo; " + std::to_string(distintos) + " tubos tenían otro coeficiente");
}

void TImportadorInp::ImportarEtiquetasInp(const TMatrixString& T) {
    PorFilas(T, "No se pudo importar la tabla [LABELS] Id : ", true, [&](int r) {
        std::string texto = T.GetValor(r, 2);
        // Labels stand in quotes in the file; the quotes are not part of the text. The rows carry
        // no ID, so the row number serves as one.
        texto.erase(std::remove(texto.begin(), texto.end(), '"'), texto.end());
        control_.AddMarca(std::to_string(r + 1), texto, LeerReal(T.GetValor(r, 0)), LeerReal(T.GetValor(r, 1)));
    });
}

void TImportadorInp::ImportarEmisoresInp(const TMatrixString& T) {
    PorFilas(T, "No se pudo importar la tabla [EMITTERS] Id : ", false, [&](int r) {
        TNodo* nodo = control_.GetNodo(T.GetValor(r, 0));
        Verificar(nodo != nullptr, "El nodo " + T.GetValor(r, 0) + " no existe");
        // Set on the junction itself, past the controller, so the value is converted to SI here.
        nodo->SetCoeficienteEmisor(control_.ConvertirASI("NODO", "Coeficiente_Emisor", LeerReal(T.GetValor(r, 1))));
    });
}

void TImportadorInp::ImportarValvulasInp(const TMatrixString& T, const TMatrixString& Curvas) {
    PorFilas(T, "No se pudo importar la tabla [VALVES] Id : ", false, [&](int r) {
        const std::string& id = T.GetValor(r, 0);
        const std::string tipo = GetTipoValvulaDeInp(Mayusculas(T.GetValor(r, 4)));
        const double d = LeerReal(T.GetValor(r, 3)), k = LeerOpcional(T.GetValor(r, 6));
        // A type without a counterpart is no error: it becomes a pipe with the same ends, diameter
        // and minor loss, and its setting is not used.
        if (tipo.empty()) {
            control_.AddTubo(id, T.GetValor(r, 1), T.GetValor(r, 2), d, 0, 0, k);
            return;
        }
        control_.AddValvulaTubo(tipo, id, T.GetValor(r, 1), T.GetValor(r, 2), d, 0.001, 0.0001, k);
        const std::string& ajuste = T.GetValor(r, 5);
        // The setting means something different for each type. For VRP and VBP it is a pressure
        // and passes through PresionInp; for VCC it is a flow already in the display unit chosen
        // from the file.
        if (tipo == "VRP") control_.SetValorVariable(tipo, "P_OBJETIVO", id, PresionInp(LeerReal(ajuste)));
        if (tipo == "VBP") control_.SetValorVariable(tipo, "CAIDA_PRESION", id, PresionInp(LeerReal(ajuste)));
        if (tipo == "VCC") control_.SetValorVariable(tipo, "Q_OBJETIVO", id, LeerReal(ajuste));
        if (tipo == "VRC") {
            // Fully open, so that the setting alone throttles it and the runs keep it.
            control_.SetValorVariable(tipo, "% APERTURA", id, 100);
            // Adds the setting to the minor loss the valve was created with: a setting of 10 over
            // a loss of 2.5 gives 12.5.
            control_.SetValorVariable(tipo, "COEF_MENORES", id,
                                      LeerReal(ajuste) + control_.GetValorVariable(tipo, "COEF_MENORES", id));
        }
        if (tipo == "VPG") {
            std::vector<double> xs, ys;
            MatrizAVectores(GetPuntosCurvaInp(FormatearReal(LeerReal(ajuste)), Curvas), xs, ys);
            // Comes before the fit, so the three coefficients relate SI values. The fit then takes
            // the losses first and the flows second, the reverse of the curve's columns.
            ConvertirCurvaVPG(xs, ys);
            double a = 0, b = 0, c = 0;
            TUtilidadesNumericas::RegresionCuadratica(ys, xs, a, b, c);
            control_.SetValorVariable(tipo, "ALPHA", id, a);
            control_.SetValorVariable(tipo, "BETA", id, b);
            control_.SetValorVariable(tipo, "GAMMA", id, c);
        }
    });
}

void TImportadorInp::ImportarBombasInp(const TMatrixString& T, const TMatrixString& Curvas) {
    PorFilas(T, "No se pudo importar la tabla [PUMPS] Id : ", false, [&](int r) {
        std::vector<double> xs, ys;
        // Cell 3 holds the keyword and cell 4 its value, which is a curve ID for HEAD. With POWER
        // it would be a number, so this case has to go before the curve is looked up.
        if (Mayusculas(T.GetValor(r, 3)) == "POWER")
            throw NalvoError("La bomba " + T.GetValor(r, 0) +
                             " es de potencia constante (POWER): no se admiten bombas de potencia constante");
        MatrizAVectores(GetPuntosCurvaInp(T.GetValor(r, 4), Curvas), xs, ys);
        // Size 1 is the unused slot alone, so the curve was not found or has no points.
        Verificar(xs.size() > 1, "La curva " + T.GetValor(r, 4) + " no existe");
        ConvertirCurvaVPG(xs, ys);
        TresPuntosBomba(xs, ys);
        // The points go in SI; AddBombaTubo takes them in the pump's display units.
        double q[3], h[3];
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            // The import does not set the pump's Q and H units, so they may differ from the
            // file's; passing through SI serves both. The index i + 1 skips the unused slot.
            q[i] = control_.ConvertirDesdeSI("BOMBA", "Q" + n, xs[i + 1]);
            h[i] = control_.ConvertirDesdeSI("BOMBA", "H" + n, ys[i + 1]);
        }
        // A nominal pipe that the run's checks accept and whose loss the own solvers neglect.
        control_.AddBombaTubo(T.GetValor(r, 0), T.GetValor(r, 1), T.GetValor(r, 2), h[0], h[1], h[2], q[0], q[1],
                              q[2], control_.ConvertirDesdeSI("BOMBA", "DIAMETRO", kDiametroBomba),
                              control_.ConvertirDesdeSI("BOMBA", "LONGITUD", kLongitudBomba),
                              TValoresPredeterminados::GetInstance().GetValor("TUBO", "RUGOSIDAD"), 0);
    });
}

void TImportadorInp::ImportarEstadosInp(const TMatrixString& T) {
    // Runs after the links have been created and so overrides the status given in [PIPES]. Only
    // the word CLOSED, in any case, closes a link.
    PorFilas(T, "No se pudo importar la tabla [STATUS] Id : ", false, [&](int r) {
        // A valve or pump kept open stays in the network, fixed open.
        control_.SetEstadoTubo(T.GetValor(r, 0), Mayusculas(T.GetValor(r, 1)) == "CLOSED" ? "CERRADO" : "ABIERTO");
    });
}

void TImportadorInp::ImportarVerticesInp(const TMatrixString& T) {
    PorFilas(T, "No se pudo importar la tabla [VERTICES] Id : ", true, [&](int r) {
        // The row number makes an ID that is unique across the pipes. File order matters: the
        // polyline of a pipe follows the order in which its vertices were added.
        control_.AddVertice(std::to_string(r + 1), T.GetValor(r, 0), LeerReal(T.GetValor(r, 1)),
                            LeerReal(T.GetValor(r, 2)), 0);
    });
    // Called once after the last row, when the vertices of each pipe are complete.
    control_.AsignarCotasVertices();
}

void TImportadorInp::ImportarTiemposInp(const TMatrixString& T, const std::string& Inicio) {
    auto& simulacion = TSimulacion::GetInstance();
    try {
        for (int r = 0; r < T.GetNumFilas(); ++r) {
            const std::string clave = Mayusculas(T.GetValor(r, 0)), segunda = Mayusculas(T.GetValor(r, 1));
            // DURATION is a single word, so its value stands in cell 1; HYDRAULIC TIMESTEP takes
            // two cells and pushes its value to cell 2. Other keys are passed over, and a repeated
            // key keeps its last value.
            if (clave == "DURATION") simulacion.SetDuracionTexto(T.GetValor(r, 1));
            if (clave == "HYDRAULIC" && segunda == "TIMESTEP") simulacion.SetPasoTexto(T.GetValor(r, 2));
        }
        // Already brought to "hh:mm" by HoraInicio. When the file gives no start, the simulation
        // keeps its current one.
        if (!Inicio.empty()) simulacion.SetInicioTexto(Inicio);
    } catch (const std::exception& e) {
        throw NalvoError(kErrorTiempos + e.what());
    }
}
