/*
 * Reads a script, splits it into lines and runs them one by one against the shared controller,
 * logging the outcome of each. EjecutarArchivo drives the run: EjecutarLinea turns the fields of a
 * line into a padded argument list and executes its command, and an exception from it becomes an
 * error entry. After a success, the warning table is consulted for an extra entry. Log entries
 * pass through LineaOculta, so database passwords are masked before they are written.
 */
#include "logica/comandos/QJX_Parser.h"

#include <algorithm>
#include <ctime>
#include <map>

#include "logica/comandos/ControlComando.h"
#include "logica/control/Controladora.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tokenizer.h"

namespace {

// Filler arguments for the optional ones a line leaves out: by keyword, the number of fields
// of the line (keyword included) that gets them, and how many.
struct TRelleno {
    int campos;
    int rellenos;
};
// The line "IMPORTAR, INP, red.inp" has 3 fields and gets 2 fillers, which makes the 4 arguments
// its command expects. Fields less the keyword, plus fillers, must equal the count in the command
// table.
const std::multimap<std::string, TRelleno> kRellenos = {
    {"IMPORTAR", {3, 2}}, {"EXPORTAR", {3, 2}}, {"ADD_NODO", {2, 2}},
    {"ADD_EMBALSE", {2, 2}}, {"ADD_TUBO", {3, 1}}, {"SALVAR", {1, 1}},
    {"SET_PARAMETROS_SOP", {2, 1}}, {"DISENO_AG", {1, 7}},
};

// The lines whose run may leave a warning for a log line of its own: their first fields and
// the warning, empty when there is none.
struct TAvisoLinea {
    std::vector<std::string> inicio;
    std::string (*aviso)();
};
const TAvisoLinea kAvisos[] = {
    // An import that could not keep everything its file had.
    {{"IMPORTAR", "INP"}, [] { return TControladora::GetInstance().GetAvisoImportacion(); }},
    // A genetic design whose best design leaves junctions below the minimum pressure.
    {{"DISENO_AG"},
     [] {
         // An empty description is returned as it is, because the prefix alone would count as a
         // warning.
         const std::string deficit = TControladora::GetInstance().DescribirDeficitDisenoAG();
         return deficit.empty() ? deficit : "El diseño No es factible. " + deficit;
     }},
};

// The password of a database import or export: the line's fifth field, when it has one.
std::string Clave(const std::vector<std::string>& Campos) {
    const bool base = !Campos.empty() && (Campos[0] == "IMPORTAR" || Campos[0] == "EXPORTAR");
    return base && Campos.size() >= 5 ? Campos[4] : std::string();
}

std::vector<std::string> Campos(const std::string& Linea) { return TTokenizer(Linea, "\t", false).GetTokens(); }

// The search resumes after the inserted text, so a replacement that contains the old text, such as
// asterisks for one asterisk, still ends. The empty case needs its own exit because an empty
// pattern is found at every position; EntradaError gets there with any line that has no password.
void Reemplazar(std::string& Texto, const std::string& Viejo, const std::string& Nuevo) {
    if (Viejo.empty()) return;
    for (size_t p = Texto.find(Viejo); p != std::string::npos; p = Texto.find(Viejo, p + Nuevo.size()))
        Texto.replace(p, Viejo.size(), Nuevo);
}

// A line without a password is returned unchanged; otherwise it is rebuilt from its fields with
// the fifth one masked.
std::string LineaOculta(const std::string& Linea) {
    std::vector<std::string> campos = Campos(Linea);
    if (Clave(campos).empty()) return Linea;
    campos[4] = TQJX_Parser::kClaveOculta;
    std::string linea = campos[0];
    for (size_t i = 1; i < campos.size(); ++i) linea += "\t" + campos[i];
    return linea;
}

// The run's log: written whole at the first entry and after a failed write, otherwise each new
// entry is appended.
class TLogEjecucion {
public:
    // The flag is lowered before the write and raised only after it, so an exception leaves it
    // down. The entry is already stored by then, and the next call writes the whole list again,
    // including the one that failed.
    void Anotar(std::string Entrada) {
        entradas_.push_back(std::move(Entrada));
        const bool completo = !alDia_;
        alDia_ = false;
        if (completo) {
            std::string texto;
            for (const std::string& e : entradas_) texto += e + "\r\n";
            GuardarArchivoAtomico(TQJX_Parser::kLog, texto);
        } else {
            AgregarArchivoTexto(TQJX_Parser::kLog, entradas_.back() + "\r\n");
        }
        alDia_ = true;
    }

private:
    std::vector<std::string> entradas_;
    bool alDia_ = false;
};

}  // namespace

TQJX_Parser& TQJX_Parser::GetInstance() {
    static TQJX_Parser instancia;
    return instancia;
}

std::vector<std::string> TQJX_Parser::PartirLineas(const std::string& Texto) {
    std::vector<std::string> lineas;
    std::string actual;
    for (size_t i = 0; i < Texto.size(); ++i) {
        const char c = Texto[i];
        if (c != '\r' && c != '\n') {
            actual += c;
            continue;
        }
        // Consumes the LF of a CR LF pair, which would otherwise end a second, empty line. "A", CR
        // LF, LF, "B" gives "A", an empty line and "B".
        if (c == '\r' && i + 1 < Texto.size() && Texto[i + 1] == '\n') ++i;
        lineas.push_back(std::move(actual));
        actual.clear();
    }
    // Adds a last line that has no line end; after a final line end there is nothing left to add.
    if (!actual.empty()) lineas.push_back(std::move(actual));
    return lineas;
}

std::string TQJX_Parser::Hora() {
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    char texto[32];
    std::strftime(texto, sizeof texto, "%d-%m-%Y %H:%M:%S", &local);
    return texto;
}

std::string TQJX_Parser::EntradaExito(const std::string& Linea, const std::string& Hora) {
    return Hora + " - " + LineaOculta(Linea);
}

// The message is masked as well as the line, because an error text may repeat the password it was
// given.
std::string TQJX_Parser::EntradaError(const std::string& Linea, const std::string& Mensaje, const std::string& Hora) {
    std::string mensaje = Mensaje;
    Reemplazar(mensaje, Clave(Campos(Linea)), kClaveOculta);
    return Hora + " - *ERROR en <" + LineaOculta(Linea) + "> -> \"" + mensaje + "\"";
}

// The keyword is checked first, so an unknown one is reported by name and not as a failed
// assertion in CrearComando.
void TQJX_Parser::EjecutarLinea(const std::string& Linea) {
    const TTokenizer campos(Linea, "\t", false);
    const std::string& palabra = campos.GetToken(0);
    const TControlComando& comandos = TControlComando::GetInstance();
    Verificar(comandos.EsComando(palabra), palabra + " NO ES COMANDO VALIDO");
    std::vector<TItem> parametros;
    for (int i = 1; i < campos.Count(); ++i) parametros.emplace_back(campos.GetToken(i));
    const auto [desde, hasta] = kRellenos.equal_range(palabra);
    for (auto r = desde; r != hasta; ++r)
        if (r->second.campos == campos.Count())
            for (int i = 0; i < r->second.rellenos; ++i) parametros.emplace_back(TComando::kRelleno);
    const std::unique_ptr<TComando> comando = comandos.CrearComando(palabra);
    comando->SetParametros(std::move(parametros));
    comando->Ejecutar();
}

// The script is read before the network is replaced, so an unreadable file leaves the current
// network alone. From then on lines share one network, and those before a failing line keep their
// effect.
int TQJX_Parser::EjecutarArchivo() {
    const std::vector<std::string> lineas = PartirLineas(LeerArchivoTexto(archivo_));
    TLogEjecucion log;
    int errores = 0;
    TControladora::GetInstance().NuevaRed();
    for (const std::string& linea : lineas) {
        // Comment lines need the # as their very first character and leave no log entry.
        if (!linea.empty() && linea[0] == '#') continue;
        const auto anotarError = [&](const char* Mensaje) {
            ++errores;
            log.Anotar(EntradaError(linea, Mensaje, Hora()));
        };
        try {
            EjecutarLinea(linea);
        } catch (const std::exception& e) {
            anotarError(e.what());
            continue;
        }
        // Kept apart from the execution because the command has already taken effect here. A
        // failure while logging or fetching a warning still counts as an error of this line, and
        // its entry makes the log write again whatever had failed.
        try {
            log.Anotar(EntradaExito(linea, Hora()));
            const std::vector<std::string> campos = Campos(linea);
            for (const TAvisoLinea& a : kAvisos) {
                // The size test must come first, since std::equal reads as many fields as the
                // prefix has.
                if (campos.size() < a.inicio.size() || !std::equal(a.inicio.begin(), a.inicio.end(), campos.begin()))
                    continue;
                if (const std::string aviso = a.aviso(); !aviso.empty()) log.Anotar(Hora() + " - ADVERTENCIA: " + aviso);
            }
        } catch (const std::exception& e) {
            anotarError(e.what());
        }
    }
    return errores;
}
