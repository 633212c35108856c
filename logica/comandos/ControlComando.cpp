/*
 * Maps each batch keyword to a small function that converts the arguments and calls the controller
 * or the graphical control. The runner asks EsComando first, then CrearComando, which copies the
 * argument count and function of the table entry into a new command. When that command is
 * executed, its function receives it back and reads the arguments by 1-based position. Optional
 * arguments arrive as fillers, so these functions test Omitido and do not count arguments.
 */
#include "logica/comandos/ControlComando.h"

#include "interfaz/ControlGUI.h"
#include <algorithm>
#include <cctype>

#include "logica/control/Controladora.h"
#include "logica/diseno/ParametrosDisenoGeneticoOV.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"

namespace {

TControladora& C() { return TControladora::GetInstance(); }

// Conversions come first, so a line whose number does not convert changes nothing.

void Open(const TComando& c) { C().LoadFromTextFile(c.Archivo(1)); }

void HidraEst(const TComando&) { C().CalcularEstatico(); }

// The file name is checked before the report is requested, so a refused name stops the command
// before any report work.
void Report(const TComando& c) {
    const std::string& archivo = c.Archivo(1);
    C().GetReporte(c.Parametro(2), c.Parametro(3))->SaveToFile(archivo);
}

void HidraDin(const TComando& c) {
    C().SetHoraInicioTexto(c.Parametro(1));
    C().SetDuracionTexto(c.Parametro(2));
    C().SetIntervaloTexto(c.Parametro(3));
    C().CalcularDinamico();
}

void Concentracion(const TComando&) { C().CalcularConcentracion(); }

void Edad(const TComando&) { C().CalcularEdad(); }

void Update(const TComando& c) {
    const double valor = c.Real(4);
    C().SetValorVariable(c.Parametro(1), c.Parametro(2), c.Parametro(3), valor);
}

// The three formats of IMPORTAR and EXPORTAR: the file's operation and the two databases'.
struct TFormatos {
    void (TControladora::*inp)(const std::string&);
    void (TControladora::*access)(const std::string&, const std::string&, const std::string&);
    void (TControladora::*ib)(const std::string&, const std::string&, const std::string&);
};

// Shared by both directions; the caller's three member pointers decide whether data is read or
// written. The file name is checked before the format is compared, so a line with both wrong
// reports the file name. INP uses two arguments and ignores the last two, which are fillers in its
// short form, while both database formats pass them on. Formats match in exact upper case, and
// reaching the throw means that none did.
void PorFormato(const TComando& c, const TFormatos& Formatos) {
    const std::string& formato = c.Parametro(1);
    const std::string& archivo = c.Archivo(2);
    if (formato == "INP") return (C().*Formatos.inp)(archivo);
    if (formato == "ACCESS") return (C().*Formatos.access)(archivo, c.Parametro(3), c.Parametro(4));
    if (formato == "IB") return (C().*Formatos.ib)(archivo, c.Parametro(3), c.Parametro(4));
    throw NalvoError("Formato no válido: " + formato);
}

void Importar(const TComando& c) {
    PorFormato(c, {&TControladora::ImportarInp, &TControladora::LoadFromAccess, &TControladora::LoadFromInterBase});
}

void Exportar(const TComando& c) {
    PorFormato(c, {&TControladora::EscribirInpPeriodoExtendido, &TControladora::SaveToAccess,
                   &TControladora::SaveToInterBase});
}

// Long form X, Y, Z with a new ID; short form the ID at the origin.
template <void (TControladora::*Agregar)(const std::string&, bool, double, double, double, double)>
void AddUnion(const TComando& c) {
    // The third argument tells the forms apart: "ADD_NODO, N1" is padded to three arguments with
    // two fillers, so N1 is taken as the ID. With three real values the first is X, and the ID is
    // generated only after all three have converted.
    if (c.Omitido(3)) return (C().*Agregar)(c.Parametro(1), false, 0, 0, 0, 0);
    const double x = c.Real(1), y = c.Real(2), z = c.Real(3);
    (C().*Agregar)(TControlGUI::GetInstance().GenerarIdNodo(), false, x, y, z, 0);
}

void AddTubo(const TComando& c) {
    // Here the short form lacks the ID and not the coordinates: its two arguments are the end
    // points and the ID is generated. In the long form everything moves one place, with the ID
    // first.
    if (c.Omitido(3))
        return C().AddTubo(TControlGUI::GetInstance().GenerarIdTubo(), c.Parametro(1), c.Parametro(2), 0, 0, 0, 0,
                           false);
    C().AddTubo(c.Parametro(1), c.Parametro(2), c.Parametro(3), 0, 0, 0, 0, false);
}

void Dibujar(const TComando&) { TControlGUI::GetInstance().DibujarRed(); }

// The controller takes these two in the opposite order to the script line, so the swap is intended
// to stay.
void DelObjeto(const TComando& c) { C().DeleteObjetoPorID(c.Parametro(2), c.Parametro(1)); }

void SetHidraCalculator(const TComando& c) { C().SetCalculator(c.Parametro(1)); }

void SetEcuacionFriccion(const TComando& c) { C().SetEcuacionFriccion(c.Parametro(1)); }

void Salvar(const TComando& c) {
    // The filler is a single space, which the check in Archivo would accept as a file name, so the
    // missing name has to be caught here.
    if (c.Omitido(1)) throw NalvoError("SALVAR necesita el nombre del archivo");
    C().SaveToTextFile(c.Archivo(1));
}

void DisenoRapido(const TComando&) { C().DisenoRapido(); }

void DisenoSOP(const TComando&) { C().DisenoSOGH(); }

void DisenoPrDisminuir(const TComando&) { C().DisenoPrAjustar(1); }

void DisenoPrAumentar(const TComando&) { C().DisenoPrAjustar(2); }

void SetCoefCosto(const TComando& c) {
    const double coeficiente = c.Real(1), exponente = c.Real(2);
    C().SetCoeficiente1Costo(coeficiente);
    C().SetExponente1Costo(exponente);
}

void SetDiametros(const TComando&) { C().SetDiametrosPorDefecto(); }

void SetPresMinDiseno(const TComando& c) { C().SetPresionMinimaDiseno(c.Real(1)); }

// Only the curve name: the sag stays.
void SetParametrosSOP(const TComando& c) {
    // The number is converted before either setting is touched, so a bad second argument leaves
    // the curve as it was too.
    if (!c.Omitido(2)) C().SetFlechaEcuacion(c.Real(2));
    C().SetEcuacion2D(c.Parametro(1));
}

// "VERDADERO" or "FALSO" in any case sets the flag; any other text leaves it.
void LeerBandera(const std::string& Texto, void (TParametrosDisenoGeneticoOV::*Poner)(bool),
                 TParametrosDisenoGeneticoOV& Parametros) {
    // Works on a copy because the argument is const. The pointer to member lets one function serve
    // both flags of the genetic design.
    std::string mayusculas = Texto;
    std::transform(mayusculas.begin(), mayusculas.end(), mayusculas.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    if (mayusculas == "VERDADERO") (Parametros.*Poner)(true);
    if (mayusculas == "FALSO") (Parametros.*Poner)(false);
}

// No arguments: every default.
void DisenoAG(const TComando& c) {
    TParametrosDisenoGeneticoOV parametros;
    // One test is enough because fillers are added only when the line has the keyword alone, and
    // then all seven are fillers. A line with, say, three arguments gets none and is refused by
    // the count check before this runs. The values go into a local object, so a failed conversion
    // leaves the controller untouched and starts no design.
    if (!c.Omitido(1)) {
        parametros.SetTamanoPoblacion(c.Entero(1));
        parametros.SetNumeroGeneraciones(c.Entero(2));
        parametros.SetProbabilidadMutacion(c.Real(3));
        parametros.SetPesoCostoDeficitPresion(c.Real(4));
        parametros.SetConstanteReproduccion(c.Real(7));
        LeerBandera(c.Parametro(5), &TParametrosDisenoGeneticoOV::SetProbabilidadesSinEscalar, parametros);
        LeerBandera(c.Parametro(6), &TParametrosDisenoGeneticoOV::SetVectorInicialAleatorio, parametros);
    }
    TModeloProgresoProceso progreso;
    progreso.Reiniciar();
    C().DisenoAlgoritmoGenetico(parametros, progreso);
}

void UpDateEmbalse(const TComando& c) {
    // Reading into locals fixes the order of conversion. C++ leaves the evaluation order of call
    // arguments open, so with two bad numbers in a line, converting inside the call could report
    // either one.
    const double x = c.Real(2), y = c.Real(3), z = c.Real(4), carga = c.Real(5), concentracion = c.Real(6);
    C().UpDateEmbalse(c.Parametro(1), x, y, z, carga, concentracion);
}

void UpDateNodo(const TComando& c) {
    const double x = c.Real(2), y = c.Real(3), z = c.Real(4), demanda = c.Real(5);
    // The command has five arguments; the remaining values are the same constants for every
    // junction updated from a script.
    C().UpDateNodo(c.Parametro(1), "0", x, y, z, demanda, 0, 0.5);
}

void UpDateTubo(const TComando& c) {
    const double d = c.Real(4), l = c.Real(5), rugosidad = c.Real(6), k = c.Real(7);
    // Only the exact upper-case word opens the pipe; any other text, "abierto" included, closes
    // it.
    const std::string estado = c.Parametro(8) == "ABIERTO" ? "ABIERTO" : "CERRADO";
    C().UpDateTubo(c.Parametro(1), false, c.Parametro(2), c.Parametro(3), d, l, rugosidad, k, 0, 0, estado);
}

void SetTimeIndex(const TComando& c) { C().SetIndiceTiempo(c.Entero(1)); }

void SetUnidad(const TComando& c) { C().SetUnidadVariable(c.Parametro(1), c.Parametro(2), c.Parametro(3)); }

}  // namespace

// Built on the first call and kept until the program ends, which is why Buscar can return pointers
// into it. A new keyword needs its full argument count here, optional ones included, and a filler
// rule in the runner if its short form is to be accepted.
const std::vector<TControlComando::TEntrada>& TControlComando::GetComandos() {
    static const std::vector<TEntrada> comandos = {
        {"OPEN", 1, Open},
        {"HIDRA_EST", 0, HidraEst},
        {"REPORT", 3, Report},
        {"HIDRA_DIN", 3, HidraDin},
        {"CONCENTRACION", 0, Concentracion},
        {"EDAD", 0, Edad},
        {"UPDATE", 4, Update},
        {"IMPORTAR", 4, Importar},
        {"EXPORTAR", 4, Exportar},
        {"ADD_NODO", 3, AddUnion<&TControladora::AddNodo>},
        {"DIBUJAR", 0, Dibujar},
        {"ADD_EMBALSE", 3, AddUnion<&TControladora::AddEmbalse>},
        {"ADD_TUBO", 3, AddTubo},
        {"DEL_OBJETO", 2, DelObjeto},
        {"SET_HIDRACALCULATOR", 1, SetHidraCalculator},
        {"SET_ECUACION_FRICC", 1, SetEcuacionFriccion},
        {"SALVAR", 1, Salvar},
        {"DISENO_RAPIDO", 0, DisenoRapido},
        {"DISENO_SOP", 0, DisenoSOP},
        {"DISENO_PR_DISMINUIR", 0, DisenoPrDisminuir},
        {"DISENO_PR_AUMENTAR", 0, DisenoPrAumentar},
        {"SET_COEF_COSTO", 2, SetCoefCosto},
        {"SET_DIAMETROS", 1, SetDiametros},
        {"SET_PRESMIN_DISENO", 1, SetPresMinDiseno},
        {"SET_PARAMETROS_SOP", 2, SetParametrosSOP},
        {"DISENO_AG", 7, DisenoAG},
        {"UPDATE_EMBALSE", 6, UpDateEmbalse},
        {"UPDATE_NODO", 5, UpDateNodo},
        {"UPDATE_TUBO", 8, UpDateTubo},
        {"SET_TIMEINDEX", 1, SetTimeIndex},
        {"SET_UNIDAD", 3, SetUnidad},
    };
    return comandos;
}

TControlComando& TControlComando::GetInstance() {
    static TControlComando instancia;
    return instancia;
}

// Compares contents, since a std::string stands on the left. The linear search returns the first
// match, so a repeated keyword further down would never be reached.
const TControlComando::TEntrada* TControlComando::Buscar(const std::string& Palabra) {
    for (const TEntrada& e : GetComandos())
        if (Palabra == e.palabra) return &e;
    return nullptr;
}

bool TControlComando::EsComando(const std::string& Palabra) const { return Buscar(Palabra) != nullptr; }

// Expects a keyword already accepted by EsComando; an unknown one fails the assertion. Each call
// gives the caller a separate command, still without arguments.
std::unique_ptr<TComando> TControlComando::CrearComando(const std::string& Palabra) const {
    const TEntrada* entrada = Buscar(Palabra);
    Verificar(entrada != nullptr, "Assertion failure");
    return std::make_unique<TComando>(entrada->numeroParametros, entrada->accion);
}
