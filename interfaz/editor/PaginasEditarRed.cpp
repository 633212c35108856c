/*
 * Describes each page of the network editor as data: its titles, the columns with a unit, the
 * numeric ones, and the functions that load its table from the model and write one row back.
 * CrearPaginas builds the descriptions once, and Paginas hands them out by page number. When
 * saving, a row travels as a TFilaGrilla, whose cells are asked for by title, so the order of the
 * columns and that of the model's parameters are independent. The two order lists say in which
 * sequence pages are loaded and saved.
 */
#include "interfaz/editor/PaginasEditarRed.h"

#include <algorithm>

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UnidadConverter.h"

// Titles and cells run in parallel: the cell at position i belongs to the title at position i.
TFilaGrilla::TFilaGrilla(const std::vector<std::string>& titulos, std::vector<std::string> celdas)
    : titulos_(titulos), celdas_(std::move(celdas)) {}

// With the titles ID, LGH, X, asking for "X" finds position 2 and answers the third cell. A row
// with fewer cells than titles throws from at() when a missing one is asked for.
const std::string& TFilaGrilla::Texto(std::string_view titulo) const {
    const auto c = std::find(titulos_.begin(), titulos_.end(), titulo);
    Verificar(c != titulos_.end(), "Columna desconocida: " + std::string(titulo));
    return celdas_.at(static_cast<std::size_t>(c - titulos_.begin()));
}

double TFilaGrilla::Real(std::string_view titulo) const { return LeerReal(Texto(titulo)); }

namespace PaginasEditarRed {

namespace {

using TGUI = TControlGUI;
using TFila = TFilaGrilla;

// Columns of the titles given, counted in the page's titles.
std::set<int> Columnas(const std::vector<std::string>& titulos, const std::vector<std::string>& elegidas) {
    // A title that is not in the page would give titulos.size(), one past the last column, so each
    // chosen title must be spelled exactly as in the page. For the VRC page, POS_VALVULA and
    // Z_VALVULA give {2, 3}.
    std::set<int> columnas;
    for (const std::string& t : elegidas)
        columnas.insert(static_cast<int>(std::find(titulos.begin(), titulos.end(), t) - titulos.begin()));
    return columnas;
}

// Both ends are included: Rango(2, 4) is {2, 3, 4}.
std::set<int> Rango(int desde, int hasta) {
    std::set<int> columnas;
    for (int c = desde; c <= hasta; ++c) columnas.insert(c);
    return columnas;
}

// The valve pages share these four leading columns, so the position columns are 2 and 3 and a
// valve's own columns start at 4. The numeric sets below rely on those numbers.
const std::vector<std::string> TitulosValvula{"ID", "TIPO", "POS_VALVULA", "Z_VALVULA"};

// Appends to a copy, leaving the shared titles as they are. For VPG the result has seven titles,
// with ALPHA, BETA and GAMMA at 4 to 6, which is why its numeric range is 2 to 6.
std::vector<std::string> Valvula(std::initializer_list<std::string> propias) {
    std::vector<std::string> titulos = TitulosValvula;
    titulos.insert(titulos.end(), propias);
    return titulos;
}

// A page whose unit row shows the unit of every column named.
TPaginaEditarRed Pagina(std::string titulo, std::string grilla, std::string tipo, std::vector<std::string> columnas,
                        const std::vector<std::string>& conUnidad, std::set<int> numericas,
                        std::function<void(TGUI&, TMatrizGenerica&)> cargar, std::function<void(TGUI&, const TFila&)> grabar,
                        TAlFallar alFallar, std::string prefijo) {
    // Must be worked out before the return, which moves columnas away.
    std::set<int> unidades = Columnas(columnas, conUnidad);
    return {std::move(titulo), std::move(grilla), std::move(tipo), std::move(columnas), std::move(unidades), std::move(numericas),
            std::move(cargar), std::move(grabar), alFallar, std::move(prefijo)};
}

// The order of the push_back calls is the page number, so it has to match TPagina:
// Paginas().at(pagina) relies on it. Unit columns are given by title, but numeric ones by
// position, so inserting a column means renumbering the numeric set.
std::vector<TPaginaEditarRed> CrearPaginas() {
    const std::string errorValvula = "Error actualizando la válvula ";
    std::vector<TPaginaEditarRed> p;
    // LGH is column 1 in the grid but the fourth value of UpDateEmbalse after the ID; reading by
    // title keeps the two orders apart.
    p.push_back(Pagina("Embalses", "SGrEmbalses", "EMBALSE", {"ID", "LGH", "X", "Y", "Z", "CONCENTRACION"},
                       {"LGH", "X", "Y", "Z", "CONCENTRACION"}, Rango(1, 5),
                       [](TGUI& g, TMatrizGenerica& m) { g.GetTablaEmbalses(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpDateEmbalse(f.ID(), f.Real("X"), f.Real("Y"), f.Real("Z"), f.Real("LGH"), f.Real("CONCENTRACION"));
                       },
                       TAlFallar::Detener, "TFOREditarRed.GrabarEmbalses"));
    // The grid holds the pattern as text, and GetIDPatron turns it into what UpDateNodo takes.
    p.push_back(Pagina("Nudos", "SGrNodos", "NODO",
                       {"ID", "X", "Y", "Z", "DEMANDA_BASE", "PATRON", "Coeficiente_Emisor", "Exponente_Emisor"},
                       {"X", "Y", "Z", "DEMANDA_BASE", "Coeficiente_Emisor"}, Rango(1, 4),
                       [](TGUI& g, TMatrizGenerica& m) { g.GetTablaNodos(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpDateNodo(f.ID(), g.GetIDPatron(f.Texto("PATRON")), f.Real("X"), f.Real("Y"), f.Real("Z"),
                                        f.Real("DEMANDA_BASE"), f.Real("Coeficiente_Emisor"), f.Real("Exponente_Emisor"));
                       },
                       TAlFallar::Detener, "TFOREditarRed.GrabarNodos"));
    // Numeric columns run from DIAMETRO (3) to COEF_MENORES (6). COEF_MENORES is numeric but has
    // no unit, so the two sets differ.
    p.push_back(Pagina("Tubos", "SGrTubos", "TUBO",
                       {"ID", "NODO1", "NODO2", "DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "ESTADO", "Kb", "Kw"},
                       {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "Kb", "Kw"}, Rango(3, 6),
                       [](TGUI& g, TMatrizGenerica& m) { g.GetTablaTubos(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpDateTubo(f.ID(), false, f.Texto("NODO1"), f.Texto("NODO2"), f.Real("DIAMETRO"), f.Real("LONGITUD"),
                                        f.Real("RUGOSIDAD"), f.Real("COEF_MENORES"), f.Real("Kb"), f.Real("Kw"), f.Texto("ESTADO"));
                       },
                       TAlFallar::Detener, ""));
    // This is the one valve page with TAlFallar::Detener, like the three pages before it; the
    // other valve pages use one of the two skipping values.
    p.push_back(Pagina("VRP", "SGrVRP", "VRP", Valvula({"P_OBJETIVO"}), {"POS_VALVULA", "Z_VALVULA", "P_OBJETIVO"},
                       Rango(2, 4), [](TGUI& g, TMatrizGenerica& m) { g.GetTablaValvulasReductoras(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpdateValvulaVRP(f.ID(), f.Real("POS_VALVULA"), f.Real("Z_VALVULA"), f.Real("P_OBJETIVO"));
                       },
                       TAlFallar::Detener, "[TFOREditarRed.GrabarValvulas] [TFOREditarRed.UpDateValvula] "));
    p.push_back(Pagina("VCC", "SGrVCC", "VCC", Valvula({"Q_OBJETIVO"}), {"POS_VALVULA", "Z_VALVULA", "Q_OBJETIVO"},
                       Rango(2, 4), [](TGUI& g, TMatrizGenerica& m) { g.GetTablaValvulasControlCaudal(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpdateValvulaVCC(f.ID(), f.Real("POS_VALVULA"), f.Real("Z_VALVULA"), f.Real("Q_OBJETIVO"));
                       },
                       TAlFallar::SaltarFila, errorValvula));
    p.push_back(Pagina("VPG", "SGrVPG", "VPG", Valvula({"ALPHA", "BETA", "GAMMA"}),
                       {"POS_VALVULA", "Z_VALVULA", "ALPHA", "BETA", "GAMMA"}, Rango(2, 6),
                       [](TGUI& g, TMatrizGenerica& m) { g.GetTablaValvulasPropositoGeneral(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpdateVPG(f.ID(), f.Real("POS_VALVULA"), f.Real("Z_VALVULA"), f.Real("ALPHA"), f.Real("BETA"),
                                       f.Real("GAMMA"));
                       },
                       TAlFallar::SaltarFila, errorValvula));
    // Column 4, Id_Curva, is left out of the numeric set because it is read as text. "% APERTURA",
    // column 5, is numeric without a unit.
    p.push_back(Pagina("VRC", "SGrVRC", "VRC", Valvula({"Id_Curva", "% APERTURA"}), {"POS_VALVULA", "Z_VALVULA"},
                       {2, 3, 5}, [](TGUI& g, TMatrizGenerica& m) { g.GetTablaValvulasRegulacion(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpdateValvulaVRC(f.ID(), f.Texto("Id_Curva"), f.Real("POS_VALVULA"), f.Real("Z_VALVULA"),
                                              f.Real("% APERTURA"));
                       },
                       TAlFallar::SaltarFila, errorValvula));
    p.push_back(Pagina("VBP", "SGrVBP", "VBP", Valvula({"CAIDA_PRESION"}), {"POS_VALVULA", "Z_VALVULA", "CAIDA_PRESION"},
                       Rango(2, 4), [](TGUI& g, TMatrizGenerica& m) { g.GetTablaValvulasReguladorasPresion(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpdateValvulaVBPPosicion(f.ID(), f.Real("POS_VALVULA"), f.Real("Z_VALVULA"), f.Real("CAIDA_PRESION"));
                       },
                       TAlFallar::SaltarFila, errorValvula));
    // Has only the shared valve titles, with no columns of its own, and is the single page with
    // TAlFallar::SaltarGrilla.
    p.push_back(Pagina("Cheques", "SGrCheque", "CHEQUE", TitulosValvula, {"POS_VALVULA", "Z_VALVULA"}, {2, 3},
                       [](TGUI& g, TMatrizGenerica& m) { g.GetTablaValvulasCheque(m); },
                       [](TGUI& g, const TFila& f) { g.UpdateValvulaPosicion(f.ID(), f.Real("POS_VALVULA"), f.Real("Z_VALVULA")); },
                       TAlFallar::SaltarGrilla, errorValvula + "[TFOREditarRed.UpDateCheque] "));
    p.push_back(Pagina("Bombas", "SGrBombas", "BOMBA", {"ID", "H1", "H2", "H3", "Q1", "Q2", "Q3"},
                       {"H1", "H2", "H3", "Q1", "Q2", "Q3"}, Rango(1, 6),
                       [](TGUI& g, TMatrizGenerica& m) { g.LoadMatrixBombas(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpdateBomba(f.ID(), f.Real("H1"), f.Real("H2"), f.Real("H3"), f.Real("Q1"), f.Real("Q2"), f.Real("Q3"));
                       },
                       TAlFallar::SaltarFila, "Error actualizando la bomba "));
    // The gaps in the numeric set are the text columns: TIPO (4), PATRON (9) and GEOMETRIA (11).
    // UpdateTanque takes the levels as maximum, minimum, initial, while the grid shows the initial
    // one first.
    p.push_back(Pagina("Tanques", "SGrTanques", "TANQUE",
                       {"ID", "X", "Y", "Z", "TIPO", "CONCENTRACION", "NIVEL_INI", "NIVEL_MAX", "NIVEL_MIN", "PATRON",
                        "CAUDAL_BASE", "GEOMETRIA"},
                       {"X", "Y", "Z", "CONCENTRACION", "NIVEL_INI", "NIVEL_MAX", "NIVEL_MIN", "CAUDAL_BASE"},
                       {1, 2, 3, 5, 6, 7, 8, 10}, [](TGUI& g, TMatrizGenerica& m) { g.GetGrillaTanques(m); },
                       [](TGUI& g, const TFila& f) {
                           g.UpdateTanque(f.ID(), f.Texto("TIPO"), f.Real("X"), f.Real("Y"), f.Real("Z"), f.Real("CONCENTRACION"),
                                          f.Real("NIVEL_MAX"), f.Real("NIVEL_MIN"), f.Real("NIVEL_INI"), f.Real("CAUDAL_BASE"),
                                          g.GetIDPatron(f.Texto("PATRON")));
                       },
                       TAlFallar::SaltarFila, "Error actualizando el tanque "));
    return p;
}

}  // namespace

const std::vector<TPaginaEditarRed>& Paginas() {
    // Built on the first call and kept to the end of the program, so references into it stay
    // valid. The first call must come after this file's TitulosValvula has been initialised, not
    // from another file's static initialiser.
    static const std::vector<TPaginaEditarRed> paginas = CrearPaginas();
    return paginas;
}

const std::vector<TPagina>& OrdenCarga() {
    static const std::vector<TPagina> orden{Nudos, Tubos, Embalses, VRP, VBP, VCC, VPG, VRC, Cheques, Bombas, Tanques};
    return orden;
}

const std::vector<TPagina>& OrdenGrabado() {
    // Differs from the loading order only in putting Embalses before Tubos: reservoirs and nodes
    // are both written before the pipes whose NODO1 and NODO2 name them. Valves and pumps, which
    // sit on pipes, follow the pipes.
    static const std::vector<TPagina> orden{Nudos, Embalses, Tubos, VRP, VBP, VCC, VPG, VRC, Cheques, Bombas, Tanques};
    return orden;
}

// Answers -1 for a title the page lacks, where TFilaGrilla::Texto treats it as an error. In Tubos,
// "LONGITUD" gives 4; in Embalses, "PATRON" gives -1.
int Columna(TPagina pagina, std::string_view titulo) {
    const auto& columnas = Paginas().at(pagina).columnas;
    const auto c = std::find(columnas.begin(), columnas.end(), titulo);
    return c == columnas.end() ? -1 : static_cast<int>(c - columnas.begin());
}

std::vector<std::string> ConvertirTextos(const std::vector<std::string>& textos, const std::string& desde,
                                         const std::string& hasta) {
    std::vector<std::string> convertidos;
    for (const std::string& texto : textos) {
        double valor = 0;
        // Text that does not read as a number passes through unchanged, so the result has the same
        // length and order as the input and can go back cell by cell.
        convertidos.push_back(IntentarLeerReal(texto, valor)
                                  ? FormatearReal(TUnidadConverter::GetInstance().ConvertirPorNombre(desde, hasta, valor))
                                  : texto);
    }
    return convertidos;
}

}  // namespace PaginasEditarRed
