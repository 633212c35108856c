/*
 * Puts the C toolkit behind a replaceable interface and turns its numeric codes into exceptions or
 * a remembered warning. After Abrir, a caller either solves everything with ResolverH or steps
 * through time with AbrirHidraulica, CorrerPaso and SiguientePaso; Evaluar runs one step per call.
 * Named reads go through a variable table for links or nodes and then one table of unit factors.
 * Creating a TEpanetException with a nonzero code closes the toolkit and deletes the work files,
 * so the input must be opened again afterwards.
 */
#include "logica/calculoHidraulico/ControlEpanet.h"

#include <cmath>
#include <map>
#include <system_error>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/UtilidadesArchivos.h"
#include "toolkit/nalvoend.h"

namespace {

// The real library behind the toolkit interface.
class TToolkitNalvoend : public TToolkit {
public:
    int ENopen(const std::string& Entrada, const std::string& Reporte, const std::string& Salida) override {
        return ::ENopen(Entrada.c_str(), Reporte.c_str(), Salida.c_str());
    }
    int ENclose() override { return ::ENclose(); }
    int ENsolveH() override { return ::ENsolveH(); }
    int ENopenH() override { return ::ENopenH(); }
    int ENinitH(int Bandera) override { return ::ENinitH(Bandera); }
    int ENrunH(long& Tiempo) override { return ::ENrunH(&Tiempo); }
    int ENnextH(long& Paso) override { return ::ENnextH(&Paso); }
    int ENcloseH() override { return ::ENcloseH(); }
    int ENgettimeparam(int Parametro, long& Valor) override { return ::ENgettimeparam(Parametro, &Valor); }
    int ENgetpatternindex(const std::string& ID, int& Indice) override {
        return ::ENgetpatternindex(ID.c_str(), &Indice);
    }
    int ENgetpatternlen(int Indice, int& Longitud) override { return ::ENgetpatternlen(Indice, &Longitud); }
    int ENgetpatternvalue(int Indice, int Periodo, double& Valor) override {
        return ::ENgetpatternvalue(Indice, Periodo, &Valor);
    }
    int ENgetnodeindex(const std::string& ID, int& Indice) override { return ::ENgetnodeindex(ID.c_str(), &Indice); }
    int ENgetnodevalue(int Indice, int Parametro, double& Valor) override {
        return ::ENgetnodevalue(Indice, Parametro, &Valor);
    }
    int ENsetnodevalue(int Indice, int Parametro, double Valor) override {
        return ::ENsetnodevalue(Indice, Parametro, Valor);
    }
    int ENgetlinkid(int Indice, std::string& ID) override {
        // The buffer starts zeroed, so a call that writes nothing leaves ID empty instead of
        // copying undefined characters.
        char buffer[100] = {};
        const int codigo = ::ENgetlinkid(Indice, buffer);
        ID = buffer;
        return codigo;
    }
    int ENgetlinkvalue(int Indice, int Parametro, double& Valor) override {
        return ::ENgetlinkvalue(Indice, Parametro, &Valor);
    }
    int ENsetlinkvalue(int Indice, int Parametro, double Valor) override {
        return ::ENsetlinkvalue(Indice, Parametro, Valor);
    }
};

// Built on first use, so it exists by the time the TControlEpanet constructor takes its address,
// whatever the order of static initialization.
TToolkitNalvoend& ToolkitReal() {
    static TToolkitNalvoend toolkit;
    return toolkit;
}

// Toolkit codes: the largest warning of a hydraulic step (above it the codes are errors),
// which is also the negative-pressures warning, and "no network data".
constexpr int kMaxAviso = 6;
constexpr int kAvisoPresionNegativa = 6;
constexpr int kSinDatosRed = 102;

// Reading multiplies by the factor and writing multiplies by its inverse: 200 mm becomes 0.2 m, 50
// L/s becomes 0.05 m^3/s, and 10 m of water becomes 98060 Pa.
struct TUnidadToolkit {
    TMagnitudToolkit magnitud;
    double factor;
};

// Program unit per unit of the toolkit's file (flows in L/s, diameters in mm, lengths and
// heads in m, pressures in m of water): the only place these factors are written.
constexpr TUnidadToolkit kUnidades[] = {
    {TMagnitudToolkit::SinCambio, 1.0},
    {TMagnitudToolkit::Diametro, 0.001},
    {TMagnitudToolkit::Caudal, 0.001},
    {TMagnitudToolkit::Presion, 9806.0},
};

// The toolkit parameter code to ask for, paired with the quantity that selects the unit factor.
// Both are needed, because the code alone does not tell how to convert the value.
struct TVariableToolkit {
    int codigo;
    TMagnitudToolkit magnitud;
};

// The link variables that can be read by name. A name absent from this table makes LeerVariable
// raise an error, so a new readable variable needs a row here with the right quantity.
const std::map<std::string, TVariableToolkit>& VariablesTubo() {
    using M = TMagnitudToolkit;
    static const std::map<std::string, TVariableToolkit> mapa = {
        {"DIAMETRO", {EN_DIAMETER, M::Diametro}},     {"LONGITUD", {EN_LENGTH, M::SinCambio}},
        {"RUGOSIDAD", {EN_ROUGHNESS, M::SinCambio}},  {"COEF_MENORES", {EN_MINORLOSS, M::SinCambio}},
        {"CAUDAL", {EN_FLOW, M::Caudal}},             {"VELOCIDAD", {EN_VELOCITY, M::SinCambio}},
        {"PERDIDAS_TOTALES", {EN_HEADLOSS, M::SinCambio}},
    };
    return mapa;
}

// Node counterpart of the link table. CONCENTRACION and TRAZADOR read the same toolkit quality
// value, so what the number means depends on the analysis that was run.
const std::map<std::string, TVariableToolkit>& VariablesNodo() {
    using M = TMagnitudToolkit;
    static const std::map<std::string, TVariableToolkit> mapa = {
        {"Z", {EN_ELEVATION, M::SinCambio}},         {"DEMANDA_BASE", {EN_BASEDEMAND, M::Caudal}},
        {"Coeficiente_Emisor", {EN_EMITTER, M::SinCambio}}, {"DEMANDA_ACTUAL", {EN_DEMAND, M::Caudal}},
        {"LGH", {EN_HEAD, M::SinCambio}},             {"PRESION", {EN_PRESSURE, M::Presion}},
        {"CONCENTRACION", {EN_QUALITY, M::SinCambio}}, {"TRAZADOR", {EN_QUALITY, M::SinCambio}},
    };
    return mapa;
}

// Keeps seven decimals: 0.12345678 becomes 0.1234568, and magnitudes below 0.00000005 become 0.
// LeerVariable applies it after the conversion, so for flows the resolution is 0.0000001 m^3/s,
// that is 0.0001 L/s.
double Redondear(double Valor) { return std::round(Valor * 1e7) / 1e7; }

// Variable of the table read by Leer(parameter code, value), in the program's units.
template <class F>
double LeerVariable(const std::map<std::string, TVariableToolkit>& Variables, const std::string& Variable, F&& Leer) {
    const auto it = Variables.find(Variable);
    // Code -1 is not a toolkit code; it yields the generic message, yet being nonzero it still
    // closes the toolkit and deletes the work files.
    if (it == Variables.end()) throw TEpanetException(-1);
    double valor = 0;
    Leer(it->second.codigo, valor);
    return Redondear(valor * TControlEpanet::FactorUnidad(it->second.magnitud));
}

// A pattern look-up: "no network data" is tolerated, any other error raised.
void ComprobarPatron(int Codigo) {
    // Tolerating this code lets a caller go on with outputs it set to 0 beforehand, which leads to
    // zero periods and empty lists instead of an exception.
    if (Codigo != 0 && Codigo != kSinDatosRed) throw TEpanetException(Codigo);
}

std::string Codigo(int c) { return "Code = " + std::to_string(c); }

}  // namespace

// The cleanup belongs to construction, not to throwing: merely creating the object with a nonzero
// code ends the toolkit session. It acts on the toolkit currently set, so a substitute one is
// closed too.
TEpanetException::TEpanetException(int Codigo) : NalvoError(MensajeCodigo(Codigo)), codigo_(Codigo) {
    if (Codigo == 0) return;
    try {
        // The code returned by the close is ignored and any exception from it is swallowed, so the
        // original error is the one that reaches the caller.
        TControlEpanet::GetInstance().GetToolkit().ENclose();
    } catch (...) {
    }
    TControlEpanet::BorrarArchivosTrabajo();
}

std::string TEpanetException::MensajeCodigo(int Codigo) {
    static const std::map<int, std::string> mensajes = {
        {101, "Memoria insuficiente."},
        {102, "No hay información de red para procesar."},
        {103, "No se ha inicializado el calculador hidráulico."},
        {104, "No hay resultados hidráulicos disponibles."},
        {105, "No se ha inicializado el calculador de calidad."},
        {106, "No hay resultados para reportar."},
        {110, "No se pudieron resolver las ecuaciones hidráulicas."},
        {120, "No se pudieron resolver las ecuacione de transporte de calidad de agua."},
        {200, "Hay uno o más errores en el archivo de red."},
        {202, "Valor numérico inválido en el llamado de la función."},
        {203, "Nodo indefinido en el llamado de la función."},
        {204, "Tubo indefinido en el llamado de la función."},
        {205, "Patrón indefinido en el llamado de la función."},
        {207, "Se intentó hacer un control sobre una válvula de cheque."},
        {223, "No hay suficientes nodos en la red."},
        {224, "No hay embalses ni tanques en la red."},
        {240, "Fuente indefinida en el llamado de la función"},
        {241, "Parámetro de control indefinido en el llamado de la función."},
        {250, "El argumento de la función tiene formato inválido."},
        {251, "Código de parámetro inválido en el llamado de la función."},
        {301, "Nombres de archivos idénticos"},
        {302, "No se puede abrir el archivo de entrada."},
        {303, "No se puede abrir el el archivo de reporte."},
        {304, "No se puede abrir el archivo binario de salida."},
        {305, "No se puede abrir el archivo de hidráulica."},
        {306, "Archivo de hidráulica inválido."},
        {307, "No se puede leer el archivo de hidráulica."},
        {308, "No se pueden guardar los resultados."},
        {309, "No se puede escribir el archivo de reporte."},
    };
    if (Codigo == 0) return {};
    const auto it = mensajes.find(Codigo);
    return it == mensajes.end() ? "Error." : it->second;
}

TControlEpanet::TControlEpanet() : toolkit_(&ToolkitReal()) {}

double TControlEpanet::FactorUnidad(TMagnitudToolkit Magnitud) {
    for (const TUnidadToolkit& u : kUnidades)
        if (u.magnitud == Magnitud) return u.factor;
    return 1.0;
}

TControlEpanet& TControlEpanet::GetInstance() {
    static TControlEpanet instancia;
    return instancia;
}

// Only the pointer is kept, without ownership: a substitute toolkit must outlive its use here, or
// be replaced before it is destroyed.
void TControlEpanet::SetToolkit(TToolkit* Toolkit) { toolkit_ = Toolkit ? Toolkit : &ToolkitReal(); }

// The folder object is created once and kept, so the input and report paths point to the same
// place for the whole process, including when the files are deleted after an error.
const std::filesystem::path& TControlEpanet::GetCarpetaTrabajo() {
    static const TCarpetaProceso carpeta("nalvo");
    return carpeta.Ruta();
}

std::filesystem::path TControlEpanet::GetArchivoEntrada() { return GetCarpetaTrabajo() / "temp.tmp"; }

std::filesystem::path TControlEpanet::GetArchivoReporte() { return GetCarpetaTrabajo() / "rtemp.tmp"; }

void TControlEpanet::BorrarArchivosTrabajo() {
    // The overloads taking an error code do not throw when a file is missing or cannot be deleted.
    // This matters because the exception constructor calls this function while another error is
    // being reported.
    std::error_code ec;
    std::filesystem::remove(GetArchivoEntrada(), ec);
    std::filesystem::remove(GetArchivoReporte(), ec);
}

void TControlEpanet::Abrir(const std::filesystem::path& Entrada, const std::filesystem::path& Reporte) {
    const int codigo = toolkit_->ENopen(Entrada.string(), Reporte.string(), "");
    // Any nonzero code counts as a failure here, even one in the range that the solving methods
    // accept as a warning.
    if (codigo != 0) {
        toolkit_->ENclose();
        throw TEpanetException(codigo);
    }
}

int TControlEpanet::Cerrar() { return toolkit_->ENclose(); }

int TControlEpanet::ResolverH() {
    const int codigo = toolkit_->ENsolveH();
    // Errors leave before the assignment, so the remembered warning is never an error code. A
    // clean solve stores 0 and thereby clears an older warning, unlike CorrerPaso.
    if (codigo > kMaxAviso) throw TEpanetException(codigo);
    aviso_ = codigo;
    return codigo;
}

void TControlEpanet::AbrirHidraulica() {
    int codigo = toolkit_->ENopenH();
    // Initialization is attempted only if opening succeeded, so the code raised belongs to the
    // first call that failed. EN_NOSAVE means the hydraulic results are not saved to a file.
    if (codigo == 0) codigo = toolkit_->ENinitH(EN_NOSAVE);
    if (codigo != 0) throw TEpanetException(codigo);
}

// Solves the current instant and returns its time in seconds. It must follow AbrirHidraulica and
// alternate with SiguientePaso, which moves the clock on.
long TControlEpanet::CorrerPaso() {
    long t = 0;
    const int codigo = toolkit_->ENrunH(t);
    if (codigo > kMaxAviso) throw TEpanetException(codigo);
    // Only a nonzero code is stored, so a warning at one step survives the clean steps after it:
    // codes 0, 6, 0 leave 6. A caller wanting the warning of a new run alone has to call
    // LimpiarAviso first.
    if (codigo != 0) aviso_ = codigo;
    return t;
}

// Returns the seconds to the next solution time, with 0 marking the end of the simulation. A
// stepping loop therefore calls CorrerPaso, then this, and repeats while the result is positive.
long TControlEpanet::SiguientePaso() {
    long paso = 0;
    const int codigo = toolkit_->ENnextH(paso);
    if (codigo != 0) throw TEpanetException(codigo);
    return paso;
}

void TControlEpanet::CerrarTodo() {
    // Both closings are attempted before the result is tested, so a failure in one does not
    // prevent the other.
    const int codigo = toolkit_->ENcloseH() + toolkit_->ENclose();
    if (codigo != 0) throw TEpanetException(codigo);
}

// Runs one hydraulic step and advances past it. Mode 2 opens and initializes the hydraulics first;
// modes 3 to 6 continue from the state left by earlier calls, so a sequence has to begin with mode
// 2 or with AbrirHidraulica.
void TControlEpanet::Evaluar(int Modo) {
    Verificar(Modo >= 2 && Modo <= 6, "Assertion failure");
    if (Modo == 2) {
        const int abierto = toolkit_->ENopenH();
        Verificar(abierto == 0, Codigo(abierto));
        const int iniciado = toolkit_->ENinitH(EN_NOSAVE);
        if (iniciado != 0) throw TEpanetException(iniciado);
    }
    long t = 0;
    const int corrido = toolkit_->ENrunH(t);
    // Stricter than CorrerPaso: warnings 1 to 5 are raised as errors here, and only the
    // negative-pressures warning is accepted and remembered.
    if (corrido != 0 && corrido != kAvisoPresionNegativa) throw TEpanetException(corrido);
    aviso_ = corrido;
    long paso = 0;
    const int siguiente = toolkit_->ENnextH(paso);
    if (siguiente != 0) throw TEpanetException(siguiente);
}

// Reads the head directly, already in metres, without the seven-decimal rounding that
// GetValorElemento applies to "LGH".
double TControlEpanet::GetLGHNodo(int Indice) {
    double valor = 0;
    const int codigo = toolkit_->ENgetnodevalue(Indice, EN_HEAD, valor);
    Verificar(codigo == 0, Codigo(codigo));
    return valor;
}

void TControlEpanet::GetIdTubo(int Indice, std::string& ID) {
    if (toolkit_->ENgetlinkid(Indice, ID) != 0)
        throw NalvoError("Error al obtener el identificador del tubo " + std::to_string(Indice));
}

double TControlEpanet::GetValorElemento(int Indice, const std::string& Tipo, const std::string& Variable) {
    if (Tipo == "TUBO") return GetValorTubo(Indice, Variable);
    // Reservoirs share the node table because the toolkit numbers them among its nodes; the index
    // must come from that numbering, not from a separate list of reservoirs.
    Verificar(Tipo == "NODO" || Tipo == "EMBALSE", Tipo + " NO es un tipo Válido");
    return GetValorNodo(Indice, Variable);
}

double TControlEpanet::GetValorTubo(int Indice, const std::string& Variable) {
    return LeerVariable(VariablesTubo(), Variable,
                        [&](int Codigo, double& Valor) { toolkit_->ENgetlinkvalue(Indice, Codigo, Valor); });
}

double TControlEpanet::GetValorNodo(int Indice, const std::string& Variable) {
    return LeerVariable(VariablesNodo(), Variable,
                        [&](int Codigo, double& Valor) { toolkit_->ENgetnodevalue(Indice, Codigo, Valor); });
}

// Common path of the node setters: resolves the ID to a toolkit index and writes the value as
// given, without unit conversion. Etiqueta only labels the value in the failure message.
void TControlEpanet::SetValorNodo(const std::string& ID, int Parametro, double Valor, const std::string& Etiqueta) {
    int indice = 0;
    toolkit_->ENgetnodeindex(ID, indice);
    const int codigo = toolkit_->ENsetnodevalue(indice, Parametro, Valor);
    Verificar(codigo == 0, Codigo(codigo) + "\nIndex = " + std::to_string(indice) + "\n" + Etiqueta +
                               FormatearReal(Valor));
}

// The toolkit keeps a reservoir's head in its elevation parameter, which is why the head is
// written there; EN_HEAD is a computed result.
void TControlEpanet::SetLGHEmbalse(const std::string& ID, double LGH) { SetValorNodo(ID, EN_ELEVATION, LGH, "LGH = "); }

void TControlEpanet::SetCoeficienteEmisor(const std::string& ID, double Valor) {
    SetValorNodo(ID, EN_EMITTER, Valor, "Coeficiente Fugas = ");
}

void TControlEpanet::SetDiametro(int Indice, double D) {
    // The inverse of the reading factor: 0.3 m times 1 / 0.001 gives 300 mm. The failure message
    // therefore shows millimetres.
    const double milimetros = D * (1.0 / FactorUnidad(TMagnitudToolkit::Diametro));
    const int codigo = toolkit_->ENsetlinkvalue(Indice, EN_DIAMETER, milimetros);
    Verificar(codigo == 0, Codigo(codigo) + "\nDiametro = " + FormatearReal(milimetros));
}

int TControlEpanet::LeerTiemposPatron(const std::string& PatronID, long& PasoPatron, long& InicioPatron) {
    int indice = 0;
    long duracion = 0;
    PasoPatron = 0;
    InicioPatron = 0;
    // The index found here is not used afterwards: the call only checks that the pattern exists,
    // since duration, start and step belong to the whole file.
    ComprobarPatron(toolkit_->ENgetpatternindex(PatronID, indice));
    ComprobarPatron(toolkit_->ENgettimeparam(EN_DURATION, duracion));
    ComprobarPatron(toolkit_->ENgettimeparam(EN_PATTERNSTART, InicioPatron));
    ComprobarPatron(toolkit_->ENgettimeparam(EN_PATTERNSTEP, PasoPatron));
    // The step stays 0 when there is no network data, and this test avoids dividing by it.
    // Otherwise the division drops a partial period: 86400 s / 3600 s gives 24, and 90000 s / 7200
    // s gives 12.
    if (PasoPatron == 0) return 0;
    return static_cast<int>(duracion / PasoPatron);
}

int TControlEpanet::GetNumPeriodosPatron(const std::string& PatronID) {
    long paso = 0;
    long inicio = 0;
    return LeerTiemposPatron(PatronID, paso, inicio);
}

void TControlEpanet::GetTiemposPatron(const std::string& PatronID, std::vector<int>& Tiempos) {
    long paso = 0;
    long inicio = 0;
    const int n = LeerTiemposPatron(PatronID, paso, inicio);
    Tiempos.clear();
    // Times come out in whole minutes: with a step of 3600 s and a start of 1800 s, i = 2 gives
    // (7200 + 1800) / 60 = 150.
    for (int i = 0; i < n; ++i) Tiempos.push_back(static_cast<int>((i * paso + inicio) / 60));
}

void TControlEpanet::GetMultiplicadoresPatron(const std::string& PatronID, std::vector<double>& Valores, long& Paso,
                                              long& Inicio) {
    LeerTiemposPatron(PatronID, Paso, Inicio);
    int indice = 0;
    int longitud = 0;
    ComprobarPatron(toolkit_->ENgetpatternindex(PatronID, indice));
    ComprobarPatron(toolkit_->ENgetpatternlen(indice, longitud));
    Valores.clear();
    // Runs over the pattern's own length, not the simulated duration as GetValoresPatron does, so
    // nothing is repeated or cut. Toolkit periods count from 1.
    for (int j = 1; j <= longitud; ++j) {
        double valor = 0;
        Verificar(toolkit_->ENgetpatternvalue(indice, j, valor) == 0, "Assertion failure");
        Valores.push_back(valor);
    }
}

void TControlEpanet::GetValoresPatron(const std::string& PatronID, std::vector<double>& Valores) {
    const int n = GetNumPeriodosPatron(PatronID);
    int indice = 0;
    int longitud = 0;
    ComprobarPatron(toolkit_->ENgetpatternindex(PatronID, indice));
    ComprobarPatron(toolkit_->ENgetpatternlen(indice, longitud));
    Valores.clear();
    for (int j = 0; j < n; ++j) {
        // A pattern shorter than the simulation starts again from its first period: with length 6
        // and n = 24, j = 5 reads period 6, j = 6 reads period 1 and j = 7 reads period 2.
        // Otherwise period j + 1 is read directly.
        const int periodo = longitud > 0 && longitud < n ? j % longitud + 1 : j + 1;
        double valor = 0;
        Verificar(toolkit_->ENgetpatternvalue(indice, periodo, valor) == 0, "Assertion failure");
        Valores.push_back(valor);
    }
}
