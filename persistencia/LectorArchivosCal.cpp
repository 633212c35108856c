/*
 * Turns the lines of a scenario file into calls on the network controller. Construction does the
 * whole job: Leer loads the text, LeerLineas follows the section marks and LeerLinea sends each
 * line to the reader of its section. Words are checked against the translation tables first, and a
 * line with an unknown one is ignored, not refused. leido_ and operaciones_ gather the result,
 * while a backup taken before the first line undoes groups and actions if a line throws.
 */
#include "persistencia/LectorArchivosCal.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "logica/grupos/Accion.h"
#include "logica/grupos/ControlGrupo.h"
#include "logica/red/ControlRed.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

namespace {

using TTraduccion = std::pair<const char*, const char*>;

constexpr TTraduccion kTiposCal[] = {
    {"TUBOS", "TUBO"}, {"NODOS", "NODO"}, {"EMISORES", "NODO"}, {"EMBALSES", "EMBALSE"}};

constexpr TTraduccion kPropiedades[] = {
    {"DIAMETRO", "DIAMETRO"}, {"RUGOSIDAD", "RUGOSIDAD"},  {"MENORES", "COEF_MENORES"},
    {"LONGITUD", "LONGITUD"}, {"COOR-INI-X", "X"},          {"COOR-INI-Y", "Y"},
    {"COOR-MED-X", "X"},      {"COOR-MED-Y", "Y"},          {"COOR-FIN-X", "X"},
    {"COOR-FIN-Y", "Y"},      {"COOR-X", "X"},              {"COOR-Y", "Y"},
    {"DEMANDA", "DEMANDA_BASE"}, {"COEFICIENTE", "Coeficiente_Emisor"}};

// Each word stands for itself: the table only tests validity, as TraducirComparador returns its
// argument.
constexpr TTraduccion kComparadores[] = {
    {"IGUAL", "IGUAL"}, {"MENOR", "MENOR"}, {"MAYOR", "MAYOR"}, {"ENTRE", "ENTRE"}, {"TODOS", "TODOS"}};

constexpr TTraduccion kOperadoresCal[] = {{"INTER", "INTERSECCION"}, {"MENOS", "DIFERENCIA"}, {"UNION", "UNION"}};

constexpr TTraduccion kAcciones[] = {{"MULTIPLICAR", "MULTIPLICACION"},
                                     {"SUMAR", "SUMA"},
                                     {"CALCULAR", "SUSTITUCION_UNIDAD_LONGITUD"},
                                     {"ASIGNA_S", "CERRAR_TUBO"},
                                     {"ASIGNAR", "SUSTITUCION"}};

// The array is taken by reference so that its length N is deduced. The match is exact and
// case-sensitive; nullptr means an unknown word.
template <size_t N>
const TTraduccion* Buscar(const TTraduccion (&Tabla)[N], const std::string& Palabra) {
    const auto it = std::find_if(std::begin(Tabla), std::end(Tabla), [&](const auto& t) { return Palabra == t.first; });
    return it == std::end(Tabla) ? nullptr : it;
}

// The line readers run the matching validity test first, so the words they pass here are known.
template <size_t N>
std::string Traducir(const TTraduccion (&Tabla)[N], const std::string& Palabra) {
    const TTraduccion* t = Buscar(Tabla, Palabra);
    if (t == nullptr) throw NalvoError("La palabra " + Palabra + " no es válida");
    return t->second;
}

// The groups and actions a file may change, put back when it fails.
class TRespaldoGruposAcciones {
public:
    // Must be made before the first line is read: the names copied here let Restaurar tell earlier
    // actions from new ones.
    explicit TRespaldoGruposAcciones(TControlRed& Control)
        : control_(Control), acciones_(Control.GetListaAcciones()) {
        control_.GetControlGrupo().AbrirRespaldo();
    }
    void Confirmar() { control_.GetControlGrupo().ConfirmarRespaldo(); }
    // Actions are told apart by name: those absent at the start are deleted, the earlier ones
    // stay.
    void Restaurar() {
        control_.GetControlGrupo().RestaurarRespaldo();
        for (const std::string& accion : control_.GetListaAcciones())
            if (std::find(acciones_.begin(), acciones_.end(), accion) == acciones_.end()) control_.DeleteAccion(accion);
    }

private:
    TControlRed& control_;
    std::vector<std::string> acciones_;
};

}  // namespace

TLectorArchivosCal::TLectorArchivosCal(std::string Archivo)
    : archivo_(std::move(Archivo)), control_(TControlRed::GetInstance()) {
    Leer();
}

// Moves the vector out, so a second call returns an empty one.
std::vector<std::unique_ptr<TOperacion>> TLectorArchivosCal::GetOperaciones() { return std::move(operaciones_); }

bool TLectorArchivosCal::EsTipoValido(const std::string& Tipo) { return Buscar(kTiposCal, Tipo) != nullptr; }
bool TLectorArchivosCal::EsPropiedadValida(const std::string& Propiedad) {
    return Buscar(kPropiedades, Propiedad) != nullptr;
}
bool TLectorArchivosCal::EsComparadorValido(const std::string& Comparador) {
    return Buscar(kComparadores, Comparador) != nullptr;
}
bool TLectorArchivosCal::EsOperadorGrupoValido(const std::string& Operador) {
    return Buscar(kOperadoresCal, Operador) != nullptr;
}
bool TLectorArchivosCal::EsAccionValida(const std::string& Accion) { return Buscar(kAcciones, Accion) != nullptr; }
std::string TLectorArchivosCal::TraducirTipo(const std::string& Tipo) { return Traducir(kTiposCal, Tipo); }
std::string TLectorArchivosCal::TraducirPropiedad(const std::string& Propiedad) {
    return Traducir(kPropiedades, Propiedad);
}
std::string TLectorArchivosCal::TraducirOperadorGrupo(const std::string& Operador) {
    return Traducir(kOperadoresCal, Operador);
}
std::string TLectorArchivosCal::TraducirAccion(const std::string& Accion) { return Traducir(kAcciones, Accion); }

// Expects translated names: NODO with DEMANDA_BASE gives m^3/s, whereas the file's own word
// DEMANDA would not match.
std::string TLectorArchivosCal::GetUnidadPropiedad(const std::string& Tipo, const std::string& Variable) {
    if (Tipo == "TUBO") return Variable == "DIAMETRO" || Variable == "RUGOSIDAD" ? "Metros" : "";
    if (Tipo == "NODO") return Variable == "DEMANDA_BASE" ? "m^3/s" : "Metros";
    return "";
}

// The text is loaded before the backup opens, so a failure there has nothing to undo. The check
// for an empty result sits inside the try to be rolled back like the other failures.
void TLectorArchivosCal::Leer() {
    const std::vector<std::string> lineas = PartirLineas(LeerArchivoTexto(archivo_));
    TRespaldoGruposAcciones respaldo(control_);
    try {
        LeerLineas(lineas);
        if (!leido_) throw NalvoError("El archivo no tiene grupos ni acciones");
    } catch (...) {
        respaldo.Restaurar();
        operaciones_.clear();
        throw;
    }
    respaldo.Confirmar();
}

void TLectorArchivosCal::LeerLineas(const std::vector<std::string>& Lineas) {
    static const std::pair<const char*, TSeccion> marcas[] = {
        {"[PRIMARIO]", TSeccion::Primario}, {"[GRUPO]", TSeccion::Grupo}, {"[ACCION]", TSeccion::Accion}};
    TSeccion seccion = TSeccion::Ninguna;
    for (size_t n = 0; n < Lineas.size(); ++n) {
        const std::string& linea = Lineas[n];
        // Tested before the marks, so a mark inside a comment line does not change the section.
        if (linea.starts_with("//")) continue;
        const auto marca = std::find_if(std::begin(marcas), std::end(marcas),
                                        [&](const auto& m) { return linea.find(m.first) != std::string::npos; });
        if (marca != std::end(marcas)) {
            seccion = marca->second;
            continue;
        }
        if (linea.find("[FIN]") != std::string::npos) return;
        try {
            // LeerLinea has to stand on the left of ||: with leido_ first, no line after the first
            // success would be read.
            leido_ = LeerLinea(seccion, linea) || leido_;
        } catch (const std::exception&) {
            throw NalvoError("Línea: " + std::to_string(n + 1) + ": \" " + linea + "\"");
        }
    }
}

bool TLectorArchivosCal::LeerLinea(TSeccion Seccion, const std::string& Linea) {
    const TTokenizer campos(Linea, ",", false);
    switch (Seccion) {
        case TSeccion::Primario: return LeerPrimario(campos);
        case TSeccion::Grupo: return LeerGrupo(campos);
        case TSeccion::Accion: return LeerAccion(campos);
        case TSeccion::Ninguna: return false;
    }
    return false;
}

bool TLectorArchivosCal::LeerPrimario(const TTokenizer& Campos) {
    const std::string& nombre = Campos.GetToken(0);
    const std::string& tipo = Campos.GetToken(1);
    const std::string& modo = Campos.GetToken(2);
    if (nombre.empty() || !EsTipoValido(tipo)) return false;
    // VALORES counts as success even when no ID follows; a mode other than VALORES and CONDICION
    // leaves the line ignored.
    if (modo == "VALORES") LeerValores(Campos, nombre, TraducirTipo(tipo));
    else if (modo == "CONDICION") return LeerCondicion(Campos, nombre, TraducirTipo(tipo));
    return modo == "VALORES";
}

// Elements start at field 3 and empty fields are passed over: G1,TUBOS,VALORES,T1,,T2 gives group
// G1 of kind TUBO with T1 and T2.
void TLectorArchivosCal::LeerValores(const TTokenizer& Campos, const std::string& Nombre, const std::string& Tipo) {
    std::vector<std::string> ids;
    for (int i = 3; i < Campos.Count(); ++i)
        if (!Campos.GetToken(i).empty()) ids.push_back(Campos.GetToken(i));
    control_.NewGrupoDeElementos(Nombre, Nombre, Tipo, ids);
}

bool TLectorArchivosCal::LeerCondicion(const TTokenizer& Campos, const std::string& Nombre, const std::string& Tipo) {
    const std::string& propiedad = Campos.GetToken(3);
    const std::string& comparador = Campos.GetToken(4);
    if (!EsPropiedadValida(propiedad) || !EsComparadorValido(comparador)) return false;
    const std::string variable = TraducirPropiedad(propiedad);
    const std::string operador = TraducirComparador(comparador);
    const double valor1 = operador == "TODOS" ? 0 : LeerReal(Campos.GetToken(5));
    const double valor2 = operador == "ENTRE" ? LeerReal(Campos.GetToken(6)) : 0;
    control_.NewGrupo(Nombre, Nombre, Tipo, variable, operador, GetUnidadPropiedad(Tipo, variable), valor1, valor2);
    return true;
}

// Field 1 is not used. The operands keep the file's order: G3,x,MENOS,G1,G2 asks for DIFERENCIA
// with G1, then G2.
bool TLectorArchivosCal::LeerGrupo(const TTokenizer& Campos) {
    const std::string& nombre = Campos.GetToken(0);
    const std::string& operador = Campos.GetToken(2);
    if (nombre.empty() || !EsOperadorGrupoValido(operador)) return false;
    std::vector<std::string> grupos;
    for (int i = 3; i < Campos.Count(); ++i) {
        // Unlike in LeerValores, a gap here is an error and makes the whole file fail.
        if (Campos.GetToken(i).empty()) throw NalvoError("Falta el nombre de un grupo");
        grupos.push_back(Campos.GetToken(i));
    }
    control_.NewGrupoPorOperacionLista(nombre, TraducirOperadorGrupo(operador), grupos);
    return true;
}

bool TLectorArchivosCal::LeerAccion(const TTokenizer& Campos) {
    const std::string& grupo = Campos.GetToken(0);
    const std::string& propiedad = Campos.GetToken(1);
    const std::string& accion = Campos.GetToken(2);
    if (grupo.empty() || !EsPropiedadValida(propiedad) || !EsAccionValida(accion)) return false;
    const double valor = LeerReal(Campos.GetToken(3));
    // The kind comes from the group, not from the line, so the controller is asked about a group
    // made by an earlier line or present before the file.
    const std::string tipo = control_.GetTipoGrupo(grupo);
    const std::string variable = TraducirPropiedad(propiedad);
    const std::string operacion = TraducirAccion(accion);
    control_.AddAccion(tipo, variable, operacion, valor);
    // Describir gets the same four values as AddAccion, so the text kept in the operation matches
    // the action just added.
    operaciones_.push_back(std::make_unique<TOperacion>(TAccion::Describir(tipo, variable, operacion, valor), grupo));
    return true;
}
