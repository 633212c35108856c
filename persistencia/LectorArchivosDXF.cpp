/*
 * Turns the text of a DXF drawing into junctions, pipes, vertices and layer groups of the network,
 * in two stages. Leer loads the lines, then finds the unit and the layer table without adding
 * elements; ImportarEntidades comes second, walks the entity section and adds elements through
 * control_. Both move one cursor, siguiente_, over lineas_ two lines at a time, so a search goes
 * on from the last pair read unless the cursor is first set to 0. Each stage saves its state and
 * puts it back before rethrowing a failure. Junctions keep drawing coordinates here, while the
 * network receives them multiplied by escala_.
 */
#include "persistencia/LectorArchivosDXF.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iterator>

#include "logica/grupos/ControlGrupo.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tokenizer.h"
#include "logica/utilidades/UnidadConverter.h"

namespace {

// A drawing unit: the merge tolerance of 0.1 m in it, and its factor to metres when it is no
// unit of coordinates (the drawing is then shown in metres).
struct TUnidadDibujo {
    const char* nombre;
    double tolerancia;
    double aMetros;
};

// A factor of 0 marks a unit in which coordinates can be shown, so they stay as drawn. In feet,
// 0.1 m is about 0.328; in millimetres it is 100, and coordinates are multiplied by 0.001.
constexpr TUnidadDibujo kUnidadesDibujo[] = {
    {"Metros", 0.1, 0},           {"Kilometros", 0.0001, 0},           {"Pies", 0.32808398950131235, 0},
    {"Millas", 6.21371192237334e-05, 0}, {"Milimetros", 100, 0.001}, {"Centimetros", 10, 0.01},
    {"Pulgadas", 3.937007874015748, 0.0254}};
// Tolerance for a display unit that has no row above; this arises only when the drawing names no
// unit.
constexpr double kToleranciaOtra = 0.00001;
// Pipe diameters of a drawing are shown in this unit, which a layer's bare number is in.
constexpr const char* kUnidadDiametroDibujo = "Pulgadas";

const TUnidadDibujo* BuscarUnidad(const std::string& Nombre) {
    const auto it =
        std::find_if(std::begin(kUnidadesDibujo), std::end(kUnidadesDibujo), [&](const auto& u) { return Nombre == u.nombre; });
    return it == std::end(kUnidadesDibujo) ? nullptr : it;
}

// "$INSUNITS" codes; any other code is metres.
std::string NombreUnidad(int Codigo) {
    // Each name here, and the metres fallback, needs a row in kUnidadesDibujo, because
    // SetUnidadDibujo dereferences the lookup without a null check.
    static const std::pair<int, const char*> codigos[] = {{1, "Pulgadas"},    {2, "Pies"},
                                                          {3, "Millas"},      {4, "Milimetros"},
                                                          {5, "Centimetros"}, {7, "Kilometros"}};
    for (const auto& [codigo, nombre] : codigos)
        if (codigo == Codigo) return nombre;
    return "Metros";
}

struct TMaterial {
    const char* codigo;
    double milimetros;
};

// Codes are in lower case because GetRugosidadMaterial lowers the text it looks for before an
// exact comparison. The values are divided by 1000 there: "PVC" gives 0.0000015 m.
constexpr TMaterial kMaterialesDibujo[] = {
    {"vid", 0.0003}, {"pvc", 0.0015}, {"cpvc", 0.0015}, {"ac", 0.03},    {"grp", 0.03},  {"ace", 0.046},
    {"ccp", 0.12},   {"hfa", 0.12},   {"hg", 0.15},     {"arcv", 0.15},  {"hf", 0.15},   {"hd", 0.25},
    {"mcmax", 0.9},  {"mcmin", 0.18}, {"cmin", 0.3},    {"cmax", 3},     {"abmin", 0.9}, {"abmax", 9},
    {"pe", 0.007}};

std::string Minusculas(std::string Texto) {
    // The unsigned char parameter keeps accented bytes from reaching tolower as negative numbers,
    // for which its behaviour is undefined.
    std::transform(Texto.begin(), Texto.end(), Texto.begin(), [](unsigned char c) { return std::tolower(c); });
    return Texto;
}

std::string Recortar(const std::string& Texto) {
    const auto ini = Texto.find_first_not_of(" \t");
    if (ini == std::string::npos) return {};
    return Texto.substr(ini, Texto.find_last_not_of(" \t") - ini + 1);
}

// Tests a square, not a circle, with strict limits: at a tolerance of 0.1, offsets of 0.09 in both
// X and Y match although the distance is about 0.127. Z is left to the caller.
bool Cerca(const TDXFNodo& Nodo, double X, double Y, double Tolerancia) {
    return std::fabs(Nodo.GetX() - X) < Tolerancia && std::fabs(Nodo.GetY() - Y) < Tolerancia;
}

// Returned by reference so that GetInstance and Destroy act on the same pointer, which starts out
// null.
std::unique_ptr<TLectorArchivosDXF>& InstanciaLector() {
    static std::unique_ptr<TLectorArchivosDXF> instancia;
    return instancia;
}

}  // namespace

// What an import has added to the network, taken away again when it fails; the groups come
// back from their snapshot.
class TLectorArchivosDXF::TDeshacer {
public:
    // Opens the group snapshot, so it must exist before the import changes anything. The
    // destructor does not close it: each path has to end in Confirmar or Restaurar.
    explicit TDeshacer(TControlRed& Control) : control_(Control) { control_.GetControlGrupo().AbrirRespaldo(); }
    void Confirmar() { control_.GetControlGrupo().ConfirmarRespaldo(); }
    void Restaurar() {
        control_.GetControlGrupo().RestaurarRespaldo();
        // Pipes go before the junctions they join, and both in reverse order of creation.
        for (auto it = tubos.rbegin(); it != tubos.rend(); ++it) control_.DelTubo(*it);
        for (auto it = nodos.rbegin(); it != nodos.rend(); ++it) control_.DelNodo(*it);
    }

    std::vector<std::string> tubos;
    std::vector<std::string> nodos;

private:
    TControlRed& control_;
};

TLectorArchivosDXF& TLectorArchivosDXF::GetInstance() {
    // The constructor is private, out of reach of std::make_unique, hence reset with new.
    if (!InstanciaLector()) InstanciaLector().reset(new TLectorArchivosDXF());
    return *InstanciaLector();
}

// References obtained from GetInstance or GetLayers dangle after this.
void TLectorArchivosDXF::Destroy() { InstanciaLector().reset(); }

TLectorArchivosDXF::TLectorArchivosDXF() : control_(TControlRed::GetInstance()) {}

TLectorArchivosDXF::~TLectorArchivosDXF() = default;

// ---- Pairs ---------------------------------------------------------------------------------

TLectorArchivosDXF::TPar TLectorArchivosDXF::LeerPar() {
    // A pair needs two lines, so a single line left over counts as incomplete: with 5 lines, pairs
    // start at 0 and 2, and the call at 4 throws. The cursor is put at the end first, which makes
    // HayPar false from then on.
    if (siguiente_ + 1 >= lineas_.size()) {
        siguiente_ = lineas_.size();
        throw NalvoError("El archivo DXF está incompleto");
    }
    // Only the code is trimmed, as it may be padded with blanks; values are handed on as they
    // stand in the line.
    const int codigo = LeerEntero(Recortar(lineas_[siguiente_]));
    siguiente_ += 2;
    // Points into lineas_ and is valid until those lines are replaced.
    return {codigo, &lineas_[siguiente_ - 1]};
}

// Pairs passed over are consumed, so values have to be asked for in the order in which the file
// holds them. The loop ends with the value or with the exception of LeerPar.
const std::string& TLectorArchivosDXF::BuscarCodigo(int Codigo) {
    for (;;) {
        const TPar par = LeerPar();
        if (par.codigo == Codigo) return *par.valor;
    }
}

// Leaves the cursor just after the match. Unlike BuscarCodigo, it treats the end of the file as an
// answer, though half a pair there still throws.
bool TLectorArchivosDXF::BuscarPar(int Codigo, const std::string& Valor) {
    while (HayPar()) {
        const TPar par = LeerPar();
        if (par.codigo == Codigo && *par.valor == Valor) return true;
    }
    return false;
}

double TLectorArchivosDXF::LeerNumero(int Codigo) { return LeerReal(BuscarCodigo(Codigo)); }

TLectorArchivosDXF::TPunto TLectorArchivosDXF::LeerPunto(bool ConZ) {
    // Separate statements fix the reading order X, Y, Z. Without Z no pair is consumed for it.
    const double x = LeerNumero(10);
    const double y = LeerNumero(20);
    return {x, y, ConZ ? LeerNumero(30) : 0};
}

// ---- Header and layers ---------------------------------------------------------------------

void TLectorArchivosDXF::Leer(const std::string& Archivo) {
    if (!std::filesystem::is_regular_file(Archivo)) throw NalvoError("El archivo DXF especificado no existe.");
    // The reading state of the previous drawing stays until the new one has been read whole.
    auto lineas = std::move(lineas_);
    // Moving the pointers keeps the layer objects at their addresses, so layers already handed out
    // by GetLayers remain valid if the old state is put back.
    auto capas = std::move(layers_);
    const size_t siguiente = siguiente_;
    const std::string unidad = unidadDibujo_;
    const double escala = escala_;
    int codigoUnidad = -1;
    try {
        ConPrefijo("No se pudo leer el archivo DXF \"" + Archivo + "\": ", [&] {
            lineas_ = PartirLineas(LeerArchivoTexto(Archivo));
            layers_.clear();
            codigoUnidad = LeerEncabezado();
        });
    } catch (...) {
        lineas_ = std::move(lineas);
        layers_ = std::move(capas);
        siguiente_ = siguiente;
        unidadDibujo_ = unidad;
        escala_ = escala;
        throw;
    }
    // Reached only after a complete read. Junction and pipe numbers start over with each drawing,
    // while vertex numbers run on.
    nodos_.clear();
    siguienteNodo_ = 1;
    siguienteTubo_ = 1;
    archivo_ = Archivo;
    control_.SetUnidadRugosidad("Milimetros");
    control_.SetUnidadDiametro(kUnidadDiametroDibujo);
    // Without "$INSUNITS" the current display unit stays, and ImportarEntidades takes it as the
    // drawing's unit.
    if (codigoUnidad >= 0) MostrarUnidadesUnion();
}

int TLectorArchivosDXF::LeerEncabezado() {
    siguiente_ = 0;
    unidadDibujo_.clear();
    escala_ = 1;
    int codigo = -1;
    while (HayPar()) {
        const TPar par = LeerPar();
        if (par.codigo == 0 && *par.valor == "ENDSEC") break;
        if (par.codigo == 9 && *par.valor == "$INSUNITS") {
            // The variable's name is a pair of its own; its value follows in a pair with code 70.
            codigo = LeerEntero(Recortar(BuscarCodigo(70)));
            SetUnidadDibujo(codigo);
            break;
        }
    }
    // The layer table is sought from the start: a drawing without a header section has its
    // first "ENDSEC" after the table.
    siguiente_ = 0;
    LeerCapas();
    siguiente_ = 0;
    // Only proves that the section is there; ImportarEntidadesSeccion looks for it again from the
    // start.
    if (!BuscarPar(2, "ENTITIES")) throw NalvoError("El archivo DXF no tiene la sección de entidades (ENTITIES)");
    return codigo;
}

void TLectorArchivosDXF::SetUnidadDibujo(int Codigo) {
    unidadDibujo_ = NombreUnidad(Codigo);
    const TUnidadDibujo& unidad = *BuscarUnidad(unidadDibujo_);
    // Inches give 0.0254, so a coordinate of 100 enters the network as 2.54 m; feet give 1, so 100
    // stays 100.
    escala_ = unidad.aMetros > 0 ? unidad.aMetros : 1;
}

void TLectorArchivosDXF::MostrarUnidadesUnion() {
    // Needs unidadDibujo_ to be set, which Leer ensures by calling this only after a unit code was
    // found.
    const std::string mostrada = BuscarUnidad(unidadDibujo_)->aMetros > 0 ? "Metros" : unidadDibujo_;
    control_.SetUnidadLongitud(mostrada);
    for (const char* variable : {"X", "Y", "Z"}) TControlVariable::GetInstance().SetUnidad("UNION", variable, mostrada);
}

void TLectorArchivosDXF::LeerCapas() {
    // A drawing without a layer table is accepted; its entities then use capaVacia_.
    if (!BuscarPar(2, "LAYER")) return;
    layers_.clear();
    for (;;) {
        const TPar par = LeerPar();
        // The table's own name has code 2, while each entry and the end of the table start with
        // code 0.
        if (par.codigo != 0) continue;
        if (*par.valor == "ENDTAB") return;
        if (*par.valor == "LAYER") LeerCapa();
    }
}

void TLectorArchivosDXF::LeerCapa() {
    auto capa = std::make_unique<TDXFLayer>();
    capa->SetNombre(BuscarCodigo(2));
    // For "RED_150mm_pvc", item 1 is "150mm" and gives 0.15 m, and item 2 is "pvc".
    const TTokenizer partes(capa->GetNombre(), "_", false);
    try {
        capa->SetDiametro(GetDiametroCapa(partes.GetToken(1)));
        capa->SetRugosidad(GetRugosidadMaterial(partes.GetToken(2)));
    } catch (const std::exception&) {
        // A missing or unreadable item leaves that setting and the next at 0.
    }
    layers_.push_back(std::move(capa));
}

double TLectorArchivosDXF::GetDiametroCapa(const std::string& Texto) {
    const std::string t = Minusculas(Texto);
    // The longer suffix is tested first: "150mm" also ends in "m" and would otherwise leave "150m"
    // to be read as a number. A bare "6" is six inches, 0.1524 m.
    if (t.ends_with("mm")) return LeerReal(t.substr(0, t.size() - 2)) / 1000;
    if (t.ends_with("m")) return LeerReal(t.substr(0, t.size() - 1));
    return TUnidadConverter::GetInstance().ConvertirAInterna(kUnidadDiametroDibujo, LeerReal(t));
}

double TLectorArchivosDXF::GetRugosidadMaterial(const std::string& Codigo) {
    const std::string c = Minusculas(Codigo);
    for (const auto& m : kMaterialesDibujo)
        if (c == m.codigo) return m.milimetros / 1000;
    return 0;
}

// ---- Entities ------------------------------------------------------------------------------

void TLectorArchivosDXF::ImportarEntidades(const std::string& ArchivoCotas) {
    const std::string unidad =
        unidadDibujo_.empty() ? TControlVariable::GetInstance().GetUnidad("UNION", "X") : unidadDibujo_;
    const TUnidadDibujo* u = BuscarUnidad(unidad);
    // Set on each import and compared with unscaled drawing coordinates.
    tolerancia_ = u ? u->tolerancia : kToleranciaOtra;

    // Lengths and counters are enough to go back to, because new elements are appended at the ends
    // of these lists.
    const size_t numNodos = nodos_.size();
    std::vector<size_t> numElementos;
    for (const auto& capa : layers_) numElementos.push_back(capa->elementos_.size());
    const size_t numVacia = capaVacia_.elementos_.size();
    const int nodo = siguienteNodo_, tubo = siguienteTubo_, vertice = siguienteVertice_;
    TDeshacer deshacer(control_);
    // UnirNodos, QuitarNodo and AgregarTubo record their work through this pointer. It refers to a
    // local object, so it is cleared on both ways out.
    deshacer_ = &deshacer;
    try {
        ConPrefijo("No se pudieron importar las entidades del archivo DXF \"" + archivo_ + "\": ", [&] {
            // The order matters: groups are made from the pipes, and elevations are given to the
            // junctions. An error in the elevation file therefore undoes the whole drawing as
            // well.
            ImportarEntidadesSeccion();
            CrearGruposCapas();
            if (ArchivoCotas.size() >= 4 && Minusculas(ArchivoCotas).ends_with("txt")) LeerCotas(ArchivoCotas);
        });
    } catch (...) {
        deshacer_ = nullptr;
        deshacer.Restaurar();
        nodos_.resize(numNodos);
        for (size_t i = 0; i < layers_.size(); ++i) layers_[i]->elementos_.resize(numElementos[i]);
        capaVacia_.elementos_.resize(numVacia);
        siguienteNodo_ = nodo;
        siguienteTubo_ = tubo;
        siguienteVertice_ = vertice;
        throw;
    }
    deshacer_ = nullptr;
    deshacer.Confirmar();
}

void TLectorArchivosDXF::ImportarEntidadesSeccion() {
    siguiente_ = 0;
    if (!BuscarPar(2, "ENTITIES")) return;
    while (HayPar()) {
        const TPar par = LeerPar();
        // Also skips the remaining pairs of entities that are not imported or were left half read.
        if (par.codigo != 0) continue;
        if (*par.valor == "ENDSEC") return;
        if (*par.valor == "LINE") ImportarLinea();
        else if (*par.valor == "LWPOLYLINE") ImportarPolilinea();
    }
}

TDXFLayer& TLectorArchivosDXF::BuscarCapa(const std::string& Nombre) {
    // An entity on a layer missing from the table takes the settings of the last layer, and its
    // pipe joins that layer's elements.
    for (const auto& capa : layers_)
        if (capa->GetNombre() == Nombre) return *capa;
    return layers_.empty() ? capaVacia_ : *layers_.back();
}

TDXFNodo& TLectorArchivosDXF::UnirNodos(const TPunto& P) {
    TDXFNodo* encontrado = nullptr;
    // The loop does not stop at a match, so the newest junction within tolerance wins. In a
    // millimetre drawing, X 2550 joins a junction at 2500, which the network holds at 2.5 m.
    for (const auto& n : nodos_)
        if (Cerca(*n, P.x, P.y, tolerancia_) && std::fabs(n->GetZ() - P.z) < tolerancia_) encontrado = n.get();
    if (encontrado) return *encontrado;
    const std::string id = std::to_string(siguienteNodo_);
    control_.AddNodo(id, P.x * escala_, P.y * escala_, P.z * escala_, 0);
    // Recorded only once the network has accepted the junction, so an undo deletes nothing that
    // was not added.
    deshacer_->nodos.push_back(id);
    nodos_.push_back(std::make_unique<TDXFNodo>(id, P.x, P.y, P.z));
    ++siguienteNodo_;
    return *nodos_.back();
}

void TLectorArchivosDXF::QuitarNodo(const TDXFNodo& Nodo) {
    // A copy, because the erase below destroys the junction that Nodo refers to. Taking the id off
    // the undo list keeps a later undo from deleting it again.
    const std::string id = Nodo.GetNombre();
    control_.DelNodo(id);
    std::erase(deshacer_->nodos, id);
    std::erase_if(nodos_, [&](const auto& n) { return n.get() == &Nodo; });
    --siguienteNodo_;
}

std::string TLectorArchivosDXF::AgregarTubo(TDXFLayer& Capa, TDXFNodo& Ini, TDXFNodo& Fin, double Longitud) {
    auto& catalogo = TControlVariable::GetInstance();
    const std::string id = std::to_string(siguienteTubo_);
    // Length is in the display unit, and the minor loss follows from it: 50000 mm is 50 m, and a
    // Km of 0.02 then gives 1. Diameter and roughness are held in metres and converted for
    // display. The callers advance siguienteTubo_ after linking the pipe.
    const double longitud = Longitud * escala_;
    control_.AddTubo(id, Ini.GetNombre(), Fin.GetNombre(), catalogo.ConvertirDesdeSI("TUBO", "DIAMETRO", Capa.diametro_),
                     longitud, catalogo.ConvertirDesdeSI("TUBO", "RUGOSIDAD", Capa.rugosidad_), Capa.km_ * longitud);
    deshacer_->tubos.push_back(id);
    return id;
}

void TLectorArchivosDXF::ImportarLinea() {
    TDXFLayer& capa = BuscarCapa(BuscarCodigo(8));
    if (!capa.GetImportar()) return;
    const TPunto a = LeerPunto(true);
    // A braced list is evaluated from left to right, so codes 11, 21 and 31 are read in file
    // order.
    const TPunto b{LeerNumero(11), LeerNumero(21), LeerNumero(31)};
    // Both references survive a growing nodos_, since the vector holds pointers and the junctions
    // themselves do not move.
    TDXFNodo& ini = UnirNodos(a);
    TDXFNodo& fin = UnirNodos(b);
    if (&ini == &fin) {
        if (&ini == nodos_.back().get()) QuitarNodo(ini);
        return;
    }
    // Measured between the drawn ends, not between the junctions they merged into: offsets of 3, 4
    // and 12 give 13.
    const double longitud = std::sqrt(std::pow(b.x - a.x, 2) + std::pow(b.y - a.y, 2) + std::pow(b.z - a.z, 2));
    const std::string id = AgregarTubo(capa, ini, fin, longitud);
    capa.AddElemento(id);
    ini.AddElemento(id);
    fin.AddElemento(id);
    ++siguienteTubo_;
}

void TLectorArchivosDXF::ImportarPolilinea() {
    TDXFLayer& capa = BuscarCapa(BuscarCodigo(8));
    if (!capa.GetImportar()) return;
    const int n = LeerEntero(Recortar(BuscarCodigo(90)));
    // The first and last points are read outside the loop: a count of 4 gives 1 + 2 + 1. Z is 0,
    // so an end joins only junctions whose own Z is within tolerance of 0.
    std::vector<TPunto> puntos{LeerPunto(false)};
    for (int i = 0; i < n - 2; ++i) puntos.push_back(LeerPunto(false));
    puntos.push_back(LeerPunto(false));
    TDXFNodo& ini = UnirNodos(puntos.front());
    TDXFNodo& fin = UnirNodos(puntos.back());
    if (&ini == &fin) {
        // A closed polyline makes no pipe. Its junction goes only if no pipe uses it, that is, if
        // it was made just now.
        if (ini.GetElementos().empty()) QuitarNodo(ini);
        return;
    }
    const std::string id = AgregarTubo(capa, ini, fin, SumarLongitudes(puntos));
    // The ends are junctions already; of 4 points, only 1 and 2 become vertices.
    for (size_t i = 1; i + 1 < puntos.size(); ++i) {
        control_.AddVertice(std::to_string(siguienteVertice_), id, puntos[i].x * escala_, puntos[i].y * escala_, 0);
        ++siguienteVertice_;
    }
    capa.AddElemento(id);
    ini.AddElemento(id);
    fin.AddElemento(id);
    ++siguienteTubo_;
}

double TLectorArchivosDXF::SumarLongitudes(const std::vector<TPunto>& Puntos) {
    double suma = 0;
    // Points (0,0), (3,4) and (3,10) give 5 + 6 = 11. Fewer than two points give 0.
    for (size_t i = 1; i < Puntos.size(); ++i) suma += std::hypot(Puntos[i].x - Puntos[i - 1].x, Puntos[i].y - Puntos[i - 1].y);
    return suma;
}

void TLectorArchivosDXF::CrearGruposCapas() {
    for (const auto& capa : layers_) {
        // Layers that produced no pipe get no group, and pipes of capaVacia_ are not visited here.
        if (!capa->GetImportar() || capa->GetElementos().empty()) continue;
        std::vector<TAgrupableItem*> tubos;
        for (const std::string& id : capa->GetElementos()) tubos.push_back(control_.GetTubo(id));
        control_.NewGrupoDeObjetos(capa->GetNombre(), "Tubos capa " + capa->GetNombre() + " archivo DXF", "TUBO",
                                   tubos);
    }
}

void TLectorArchivosDXF::LeerCotas(const std::string& Archivo) {
    if (!std::filesystem::is_regular_file(Archivo))
        throw NalvoError("El archivo de texto especificado no existe.");
    // A junction leaves this list once it has its elevation, so each takes at most one line of the
    // file.
    std::vector<TDXFNodo*> pendientes;
    for (const auto& n : nodos_) pendientes.push_back(n.get());
    const std::vector<std::string> lineas = PartirLineas(LeerArchivoTexto(Archivo));
    bool leidas = false;
    for (size_t n = 0; n < lineas.size(); ++n) {
        const std::string& linea = lineas[n];
        // Blank lines are skipped but still counted, which keeps the line number in the error
        // message right.
        if (Recortar(linea).empty()) continue;
        const TTokenizer campos(linea, "\t", false);
        double x = 0, y = 0, z = 0;
        // The count is tested first, so the items are read only when all four exist.
        if (campos.Count() < 4 || !IntentarLeerReal(campos.GetToken(1), x) || !IntentarLeerReal(campos.GetToken(2), y) ||
            !IntentarLeerReal(campos.GetToken(3), z))
            throw NalvoError("Línea " + std::to_string(n + 1) + " del archivo \"" + Archivo + "\": \"" + linea +
                             "\" no es ID, X, Y y Z separados por tabuladores");
        leidas = true;
        // The file is in drawing units. The limit is a fixed 0.01 of them, not the merge
        // tolerance.
        const auto it = std::find_if(pendientes.begin(), pendientes.end(),
                                     [&](const TDXFNodo* nodo) { return Cerca(*nodo, x, y, 0.01); });
        // A well-formed line that matches no junction is ignored, yet it counts as read for the
        // check after the loop.
        if (it == pendientes.end()) continue;
        control_.SetValorVariable("NODO", "Z", (*it)->GetNombre(), z * escala_);
        pendientes.erase(it);
    }
    if (!leidas) throw NalvoError("El archivo \"" + Archivo + "\" no tiene ninguna cota");
    // Comes last, when the junctions already hold their new elevations.
    control_.InterpolarCotasVertices();
}
