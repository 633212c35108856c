/*
 * Reads a stored network table by table and builds it in the shared network controller. Cargar
 * first records the settings a load can change, then opens the store, checks that it holds a
 * network, sets the display units and runs the table readers in an order where things exist before
 * other rows refer to them. Readers go through PorFila, which skips absent tables and notes the
 * current table and row, so that Numero can say where a bad number stands. If anything fails, the
 * recorded settings are put back and the error goes on to the caller.
 */
#include "persistencia/CargadorRed.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "logica/diseno/AproximadorDiametros.h"
#include "logica/grupos/Calibra.h"
#include "logica/grupos/ControlGrupo.h"
#include "logica/grupos/Grupo.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/HidraObjeto.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"
#include "persistencia/DAOGenerico.h"
#include "persistencia/ItemTabla.h"

namespace {

// Runs F; any failure becomes the message given, followed by the reason.
template <class F>
void ConMensaje(const std::string& Mensaje, F&& f) {
    // The new error is a NalvoError whatever the type of the first one. Something thrown that is
    // not a std::exception passes through unchanged.
    try {
        f();
    } catch (const std::exception& e) {
        throw NalvoError(Mensaje + ": " + e.what());
    }
}

// The pipe columns whose values the editing operations keep positive.
constexpr const char* kColumnasPositivasTubo[] = {"LONGITUD", "DIAMETRO", "RUGOSIDAD"};

// The kinds that one pipe unit row is spread over, so that valves and pumps show a diameter in the
// same unit as pipes.
constexpr const char* kTiposTubo[] = {"TUBO", "VALVULA", "VRP", "VCC", "VPG", "VRC", "CHEQUE", "BOMBA"};

// The link variables whose unit the table gives for every kind of link.
bool EsVariableDeEnlace(const TControlRed::TFilaUnidades& Fila) {
    // Turned into std::string so that the comparisons look at the text and not at pointers.
    const std::string variable = Fila.variable;
    return std::string(Fila.tipo) == "TUBO" && (variable == "DIAMETRO" || variable == "LONGITUD" || variable == "RUGOSIDAD");
}

// The kinds whose display unit of the row's variable the row sets.
std::vector<std::string> TiposDeFila(const TControlRed::TFilaUnidades& Fila) {
    // A TUBO row for DIAMETRO gives the eight kinds above; a TUBO row for another variable, or a
    // row of another kind, gives just its own kind.
    if (EsVariableDeEnlace(Fila)) return {std::begin(kTiposTubo), std::end(kTiposTubo)};
    return {Fila.tipo};
}

// Older keys of the table and the variable each stands for.
constexpr std::pair<const char*, const char*> kClavesAntiguas[] = {
    {"UNION.X", "X"},
    {"UNION.Y", "Y"},
    {"UNION.Z", "Z"},
    {"EMBALSE.LGH", "LGH"},
    {"NODO.DEMANDA", "DEMANDA_BASE"},
    {"TUBO.DIAMETRO", "DIAMETRO"},
    {"TUBO.LONGITUD", "LONGITUD"},
    {"TUBO.RUGOSIDAD", "RUGOSIDAD"},
    {"EMBALSE.CONCENTRACION", "CONCENTRACION"},
    {"EMBALSE_CONCENTRACION", "CONCENTRACION"},
};

// Every (kind, variable) whose display unit a load may change.
std::vector<std::pair<std::string, std::string>> UnidadesTocadasCarga() {
    // Has to cover each unit a load sets, because TRespaldoAjustes saves and restores exactly
    // these pairs.
    std::vector<std::pair<std::string, std::string>> pares;
    for (const auto& fila : TControlRed::GetFilasUnidades())
        for (const std::string& tipo : TiposDeFila(fila)) pares.emplace_back(tipo, fila.variable);
    // Set by LoadEmisoresFromDB and not by the unit table, so it is added by hand.
    pares.emplace_back("NODO", "Coeficiente_Emisor");
    return pares;
}

// What a load changes besides the network controller's own state, put back on a failure.
class TRespaldoAjustes {
public:
    // Takes the copy on construction, so the object must exist before the load changes anything.
    TRespaldoAjustes() : control_(TControlRed::GetInstance()) {
        for (const auto& [tipo, variable] : UnidadesTocadasCarga())
            unidades_.push_back({tipo, variable, Catalogo().GetUnidad(tipo, variable)});
        gravedad_ = control_.GetGravedad();
        temperatura_ = control_.GetTemperatura();
        inicio_ = control_.GetHoraInicioTexto();
        duracion_ = control_.GetDuracionTexto();
        intervalo_ = control_.GetIntervaloTexto();
        tiempoCierre_ = control_.GetTiempoCierre();
        tiempoAriete_ = control_.GetTiempoSimulacionAriete();
        nodoValvula_ = control_.GetNodoValvulaAriete();
        celeridad_ = control_.GetCeleridad();
        intervaloAriete_ = control_.GetIntervaloAriete();
        nodoSenal_ = control_.GetNodoSenal();
        // Names are enough here: restoring removes the sets whose names were not present before
        // and leaves the others alone.
        conjuntos_ = TDiameterAproximer::GetInstance().GetNombresConjuntos();
        TListaGenerica& lista = TCalibra::GetInstance().GetEscenarios();
        // Scenarios are copied as text, since the load deletes the objects themselves. List
        // positions count from 1.
        for (int i = 1; i <= lista.Count(); ++i) {
            const auto& e = static_cast<const TEscenario&>(*lista.MoveTo(i));
            TEscenarioGuardado guardado{e.GetNombre(), e.GetDescripcion(), {}};
            for (const auto& o : e.GetOperaciones()) guardado.operaciones.emplace_back(o->GetAccion(), o->GetGrupo());
            escenarios_.push_back(std::move(guardado));
        }
    }

    // Puts the saved values back through the controller's ordinary setters. It is called after
    // CargarRed has ended with an error, and it also works when the load stopped halfway, because
    // it sets everything without asking what was changed.
    void Restaurar() {
        for (const auto& u : unidades_) Catalogo().SetUnidad(u.tipo, u.variable, u.unidad);
        control_.SetGravedad(gravedad_);
        control_.SetTemperatura(temperatura_);
        control_.SetHoraInicioTexto(inicio_);
        control_.SetDuracionTexto(duracion_);
        control_.SetIntervaloTexto(intervalo_);
        control_.SetTiempoCierre(tiempoCierre_);
        control_.SetTiempoSimulacionAriete(tiempoAriete_);
        control_.SetNodoValvulaAriete(nodoValvula_);
        control_.SetCeleridad(celeridad_);
        control_.SetIntervaloAriete(intervaloAriete_);
        control_.SetNodoSenal(nodoSenal_);
        auto& aproximador = TDiameterAproximer::GetInstance();
        // With sets A and B saved and A, B and C present now, C is deleted.
        for (const std::string& nombre : aproximador.GetNombresConjuntos())
            if (std::find(conjuntos_.begin(), conjuntos_.end(), nombre) == conjuntos_.end())
                aproximador.BorrarConjunto(nombre);
        TCalibra& calibra = TCalibra::GetInstance();
        // Scenarios left by the failed load go first, so the saved ones are rebuilt in an empty
        // list. Each scenario is added before its operations, which find it by name.
        calibra.DeleteEscenarios();
        for (const auto& e : escenarios_) {
            calibra.AddEscenarioDescripcion(e.nombre, e.descripcion);
            for (const auto& [accion, grupo] : e.operaciones) calibra.AddOperacionAccionGrupo(e.nombre, accion, grupo);
        }
    }

private:
    struct TUnidad {
        std::string tipo, variable, unidad;
    };
    // Each operation is a pair of action and group, in the order AddOperacionAccionGrupo takes
    // them.
    struct TEscenarioGuardado {
        std::string nombre, descripcion;
        std::vector<std::pair<std::string, std::string>> operaciones;
    };

    TControlRed& control_;
    std::vector<TUnidad> unidades_;
    double gravedad_, temperatura_;
    std::string inicio_, duracion_, intervalo_;
    double tiempoCierre_, tiempoAriete_, celeridad_, intervaloAriete_;
    std::string nodoValvula_, nodoSenal_;
    std::vector<std::string> conjuntos_;
    std::vector<TEscenarioGuardado> escenarios_;
};

}  // namespace

TCargadorRed::TCargadorRed(TDAOGenerico& Almacen) : almacen_(Almacen), control_(TControlRed::GetInstance()) {}

void TCargadorRed::CargarTextoPlano(const std::string& Archivo) { Cargar(Archivo, TDAOGenerico::kTextoPlano); }

void TCargadorRed::CargarBaseDatos(const std::string& Parametros, const std::string& Tipo) { Cargar(Parametros, Tipo); }

void TCargadorRed::Cargar(const std::string& Parametros, const std::string& Tipo) {
    // The parameters start with the file; the user and password that may follow stay out of messages.
    const std::string archivo = Parametros.substr(0, Parametros.find('\t'));
    // Must come before CargarRed, whose reading step begins by deleting the scenarios.
    TRespaldoAjustes ajustes;
    try {
        ConPrefijo("No se pudo cargar la red del archivo \"" + archivo + "\": ", [&] {
            control_.CargarRed([&] {
                // Scenarios live outside the network controller, so they are emptied here;
                // otherwise those of the file would be added to the earlier ones.
                TCalibra::GetInstance().DeleteEscenarios();
                almacen_.AbrirBaseDatos(Parametros, Tipo);
                // Checked before any table is read, so that a file of another kind stops here.
                VerificarTablasDeRed();
                // Units come before the network because the coordinates of UNION are converted
                // with them. A store without the table keeps the current units.
                if (almacen_.ExisteTabla("UNIDADES"))
                    ConPrefijo("[TControladora.LoadFromTextFile]:\n", [&] { LoadUnidadesFromDB(); });
                LoadRedFromDB();
            });
        });
    } catch (...) {
        // Runs for whatever was thrown; the same error then continues to the caller with its
        // prefix.
        ajustes.Restaurar();
        throw;
    }
}

// One declared table is enough. Since PorFila treats an absent table as having no rows, a file
// with none of them would otherwise load as an empty network.
void TCargadorRed::VerificarTablasDeRed() {
    const auto& declaradas = almacen_.GetTablasDeclaradas();
    if (std::none_of(declaradas.begin(), declaradas.end(), [&](const auto& t) { return almacen_.ExisteTabla(t->GetID()); }))
        throw NalvoError("El archivo no tiene ninguna tabla de una red");
}

// Calls Fila once per row with the matrix placed on that row, so the callback reads its cells by
// column alone. An absent table is the same as an empty one; a reader that must tell them apart
// has to ask ExisteTabla itself.
template <class F>
void TCargadorRed::PorFila(const std::string& Tabla, F&& Fila) {
    if (!almacen_.ExisteTabla(Tabla)) return;
    const auto m = almacen_.GetTabla(Tabla);
    int numero = 0;
    for (m->First(); !m->Eof(); m->Next()) {
        // Set again for each row, not once per table, because a callback may point them at another
        // table, as LoadConjuntosDiametrosFromDB does. Rows count from 1.
        tabla_ = Tabla;
        fila_ = ++numero;
        Fila(*m);
    }
}

// Relies on tabla_ and fila_, so it belongs inside a PorFila callback. The text "abc" in column 4
// of the second TUBO row is reported as table TUBO, fila 2, columna 4, with the text itself.
double TCargadorRed::Numero(TMatriz& Fila, int Columna) const {
    const std::string& celda = Fila.Celda(Columna);
    double valor = 0;
    if (!IntentarLeerReal(celda, valor))
        throw NalvoError("La tabla " + tabla_ + ", fila " + std::to_string(fila_) + ", columna " +
                         std::to_string(Columna) + " tiene el valor \"" + celda + "\", que no es un número válido");
    return valor;
}

void TCargadorRed::LoadUnidadesFromDB() {
    PorFila("UNIDADES", [&](TMatriz& f) {
        std::string clave = f.GetCelda(1);
        // The keys are compared in capitals. Taking the character as unsigned char matters, as
        // toupper is undefined for negative values other than EOF.
        std::transform(clave.begin(), clave.end(), clave.begin(), [](unsigned char c) { return std::toupper(c); });
        // "tubo.diametro" has become TUBO.DIAMETRO and now turns into DIAMETRO. None of the
        // replacements is itself an older key, so the loop may run on after a match.
        for (const auto& [antigua, variable] : kClavesAntiguas)
            if (clave == antigua) clave = variable;
        const auto& filas = TControlRed::GetFilasUnidades();
        const auto u = std::find_if(filas.begin(), filas.end(), [&](const auto& x) { return clave == x.clave; });
        if (u == filas.end())
            throw NalvoError("[TControladora.LoadUnidadesFromDB]: ID = " + clave + " Ya no es valido.");
        // One row can set several kinds: a pipe length, diameter or roughness goes to every kind
        // in kTiposTubo.
        for (const std::string& tipo : TiposDeFila(*u)) Catalogo().SetUnidad(tipo, u->variable, f.GetCelda(2));
    });
}

// The order matters. Nodes, reservoirs and tanks come before the pipes that join them; pipes and
// curves before the valves and pumps that use them; elements before groups; scenarios, actions and
// groups before the operations that name all three. A new reader belongs after everything its rows
// refer to.
void TCargadorRed::LoadRedFromDB() {
    LoadUnionesFromDB();
    LoadTubosFromDB();
    LoadCurvasFromDB();
    LoadVRPFromDB();
    LoadVBPFromDB();
    LoadVCCFromDB();
    LoadVPGFromDB();
    LoadVRCFromDB();
    LoadVChequeFromDB();
    LoadBombasFromDB();
    LoadPatronesFromDB();
    LoadSimulacionFromDB();
    LoadPropiedadFisicaFromDB();
    LoadVariablesTransiente();
    LoadEmisoresFromDB();
    LoadEscenariosFromDB();
    LoadAccionesFromDB();
    LoadGruposFromDB();
    LoadOperacionesFromDB();
    LoadVerticesFromDB();
    LoadMarcasFromDB();
    LoadConjuntosDiametrosFromDB();
}

void TCargadorRed::LoadUnionesFromDB() {
    // The three kinds of junction are created at position 0, 0, 0; the UNION rows read afterwards
    // find them by id and give them their coordinates.
    LoadNodosFromDB();
    LoadEmbalsesFromDB();
    LoadTanquesFromDB();
    ConMensaje("No se pudieron cargar las uniones", [&] {
        // The display units' variables, looked up at the first row.
        std::optional<TVariablesXYZ> xyz;
        // Looked up once for the whole table instead of once per row, and not at all when there
        // are no rows.
        PorFila("UNION", [&](TMatriz& f) { UnionLeida(f, xyz ? *xyz : xyz.emplace()); });
    });
}

void TCargadorRed::UnionLeida(TMatriz& Fila, const TVariablesXYZ& XYZ) {
    // Columns 2, 3 and 4 are in display units and become SI here, so the units must already be
    // those of the file.
    control_.SetCoordenadasUnion(Fila.Celda(1), XYZ.x.ConvertirASI(Numero(Fila, 2)), XYZ.y.ConvertirASI(Numero(Fila, 3)),
                                 XYZ.z.ConvertirASI(Numero(Fila, 4)));
}

void TCargadorRed::LoadNodosFromDB() {
    ConMensaje("No se pudieron cargar los nodos", [&] {
        PorFila("NODO", [&](TMatriz& f) { control_.AddNodo(f.Celda(1), 0, 0, 0, Numero(f, 2)); });
    });
}

void TCargadorRed::LoadEmbalsesFromDB() {
    ConMensaje("No se pudieron cargar los embalses", [&] {
        PorFila("EMBALSE", [&](TMatriz& f) {
            const std::string id = f.GetCelda(1);
            control_.AddEmbalse(id, 0, 0, 0, Numero(f, 2));
            // A table with two columns gives concentration 0. The same number goes to both
            // CONCENTRACION and CLORO0.
            const double concentracion = f.GetNumColumnas() >= 3 ? Numero(f, 3) : 0;
            control_.SetValorVariable("EMBALSE", "CONCENTRACION", id, concentracion);
            control_.SetValorVariable("EMBALSE", "CLORO0", id, concentracion);
        });
    });
}

// Levels, base flow and shape dimensions are stored in internal units.
void TCargadorRed::LoadTanquesFromDB() {
    ConMensaje("No se pudieron cargar los tanques", [&] {
        PorFila("TANQUE", [&](TMatriz& f) {
            const std::string id = f.GetCelda(1);
            // The reverse of UnionLeida: the stored number is SI and is turned into the display
            // unit of the given kind and variable before the controller gets it.
            const auto mostrado = [&](const char* tipo, const char* variable, int columna) {
                return Catalogo().ConvertirDesdeSI(tipo, variable, Numero(f, columna));
            };
            control_.AddTanqueNiveles(id, f.GetCelda(2), f.GetCelda(7), mostrado("TANQUE", "NIVEL_INI", 3),
                                      mostrado("TANQUE", "NIVEL_MAX", 4), mostrado("TANQUE", "NIVEL_MIN", 5),
                                      mostrado("TANQUE", "CAUDAL_BASE", 6));
            // Prism and cylinder sizes are set for every tank, so columns 8, 9 and 10 must hold
            // numbers in each row, whatever the tank is.
            control_.SetDimensionesTanque(id, mostrado("PRISMA_PLANO", "ANCHO", 9), mostrado("PRISMA_PLANO", "LARGO", 10));
            control_.SetDiametroTanque(id, mostrado("CILINDRO", "DIAMETRO", 8));
        });
    });
}

void TCargadorRed::LoadTubosFromDB() {
    PorFila("TUBO", [&](TMatriz& f) {
        const std::string& id = f.Celda(1);
        // Length, diameter and roughness, read once.
        double positivos[std::size(kColumnasPositivasTubo)];
        // Index 0 is column 4, length; index 1 is column 5, diameter; index 2 is column 6,
        // roughness. A value below 0 stops the load with the pipe and column named; 0 is let
        // through.
        for (size_t i = 0; i < std::size(kColumnasPositivasTubo); ++i)
            if ((positivos[i] = Numero(f, 4 + static_cast<int>(i))) < 0)
                throw NalvoError("La tabla TUBO, fila " + std::to_string(fila_) + ": el valor " +
                                 FormatearReal(positivos[i]) + " de " + kColumnasPositivasTubo[i] + " del tubo " + id +
                                 " debe ser positivo");
        // AddTubo takes diameter before length, the reverse of the table, hence index 1 ahead of
        // index 0.
        TTubo& tubo =
            control_.AddTubo(id, f.Celda(2), f.Celda(3), positivos[1], positivos[0], positivos[2], Numero(f, 7));
        const int columnas = f.GetNumColumnas();
        // Open unless column 8 says exactly CERRADO; any other text, or a table with seven
        // columns, leaves the pipe open.
        tubo.SetAbierto(columnas < 8 || f.Celda(8) != "CERRADO");
        // Columns 9 and 10 are optional, and each counts as 0 when the table is too narrow for it.
        const double kb = columnas >= 9 ? Numero(f, 9) : 0;
        const double kw = columnas >= 10 ? Numero(f, 10) : 0;
        tubo.SetKw(kw);
        tubo.SetKb(kb);
    });
}

void TCargadorRed::LoadCurvasFromDB() {
    // Starting from this name, rows for CONSTANTE at the top of the table add points without
    // adding the curve first.
    std::string anterior = "CONSTANTE";
    PorFila("CURVA", [&](TMatriz& f) {
        const std::string id = f.GetCelda(1);
        // A curve is added when the id changes: rows A, A, B add two curves and three points. The
        // rows of one curve therefore have to stand together.
        if (id != anterior) control_.AddCurva(id);
        control_.AddPuntoCurva(id, Numero(f, 2), Numero(f, 3));
        anterior = id;
    });
}

// Shared by the valve readers: column 1 is the id, column 2 the kind, and columns 3 and 4 are
// numbers. The prefix covers this step alone; errors in a reader's further columns come without
// it.
void TCargadorRed::AddValvulaEnPosicion(TMatriz& Fila) {
    ConPrefijo("[TControladora.AddValvula] ", [&] {
        control_.AddValvulaEnPosicion(Fila.GetCelda(2), Fila.GetCelda(1), Numero(Fila, 3), Numero(Fila, 4));
    });
}

void TCargadorRed::LoadVRPFromDB() {
    PorFila("VRP", [&](TMatriz& f) {
        // The valve has to exist before its target in column 5 is set, since that call finds it by
        // kind and id. The other valve readers follow the same two steps.
        AddValvulaEnPosicion(f);
        control_.SetValorVariable("VRP", "P_OBJETIVO", f.GetCelda(1), Numero(f, 5));
    });
}

void TCargadorRed::LoadVBPFromDB() {
    PorFila("VBP", [&](TMatriz& f) {
        AddValvulaEnPosicion(f);
        control_.SetValorVariable("VBP", "CAIDA_PRESION", f.GetCelda(1), Numero(f, 5));
    });
}

void TCargadorRed::LoadVCCFromDB() {
    PorFila("VCC", [&](TMatriz& f) {
        AddValvulaEnPosicion(f);
        // The kind is taken from column 2 of the row here, where the VRP and VBP readers use a
        // fixed one.
        control_.SetValorVariable(f.GetCelda(2), "Q_OBJETIVO", f.GetCelda(1), Numero(f, 5));
    });
}

void TCargadorRed::LoadVPGFromDB() {
    PorFila("VPG", [&](TMatriz& f) {
        AddValvulaEnPosicion(f);
        // ALPHA, BETA and GAMMA come from columns 5, 6 and 7, so the order of the names is the
        // order of the columns.
        int columna = 5;
        for (const char* variable : {"ALPHA", "BETA", "GAMMA"})
            control_.SetValorVariable(f.GetCelda(2), variable, f.GetCelda(1), Numero(f, columna++));
    });
}

void TCargadorRed::LoadVRCFromDB() {
    PorFila("VRC", [&](TMatriz& f) {
        AddValvulaEnPosicion(f);
        control_.SetValorVariable(f.GetCelda(2), "% APERTURA", f.GetCelda(1), Numero(f, 6));
        // Column 5 names a curve, which is why the curves are read before the valves.
        control_.SetCurvaValvulaVRC(f.GetCelda(5), f.GetCelda(1));
    });
}

void TCargadorRed::LoadVChequeFromDB() {
    PorFila("VCHEQUE", [&](TMatriz& f) { AddValvulaEnPosicion(f); });
}

void TCargadorRed::LoadBombasFromDB() {
    // A new pump is open: the state read with the pipe row is given back to it.
    PorFila("BOMBA", [&](TMatriz& f) {
        const std::string id = f.GetCelda(1);
        // Read before AddBomba, because afterwards the same id answers with the new pump's state.
        const std::string estado = control_.GetEstadoTubo(id);
        control_.AddBomba(id, Numero(f, 2), Numero(f, 3), Numero(f, 4), Numero(f, 5), Numero(f, 6), Numero(f, 7));
        control_.SetEstadoTubo(id, estado);
    });
}

void TCargadorRed::LoadPatronesFromDB() {
    ConMensaje("No se pudieron cargar los patrones", [&] {
        TPatrones& patrones = control_.GetPatrones();
        // Patterns first: each multiplier row names the pattern it belongs to.
        PorFila("PATRONES", [&](TMatriz& f) { patrones.AddPatron(f.GetCelda(1), f.GetCelda(2)); });
        PorFila("MULTIPLICADORES", [&](TMatriz& f) {
            patrones.AddMultiplicadorHora(f.GetCelda(1), f.GetCelda(2), f.GetCelda(3), Numero(f, 4));
        });
    });
    // Assignments wait until all patterns are in, as VerificarPatron refuses one that is not there
    // yet. They stand outside the block above because each has its own message.
    LoadNodoPatronFromDB();
    LoadTanquePatronFromDB();
}

void TCargadorRed::LoadNodoPatronFromDB() {
    ConMensaje("No se pudo cargar la tabla [NODO_PATRONS]", [&] {
        PorFila("NODO_PATRON", [&](TMatriz& f) {
            // Checked here so that the message names both the node and the pattern.
            VerificarPatron("El nodo " + f.Celda(2), f.Celda(3));
            control_.SetPatronNodo(f.Celda(2), f.Celda(3));
        });
    });
}

void TCargadorRed::LoadTanquePatronFromDB() {
    ConMensaje("No se pudo cargar la tabla [TANQUE_PATRON]", [&] {
        PorFila("TANQUE_PATRON", [&](TMatriz& f) {
            const std::string id = f.GetCelda(2);
            // The type was set when the tank was read, and it decides whether the row's pattern
            // counts. ENTRADA and SALIDA take column 3, which must exist; COMPENSACION gets "0"
            // whatever column 3 says; another type stops the load.
            const std::string tipo = control_.GetTipoTanque(id);
            if (tipo == "ENTRADA" || tipo == "SALIDA") {
                VerificarPatron("El tanque " + id, f.GetCelda(3));
                control_.SetPatronTanque(id, f.GetCelda(3));
            }
            else if (tipo == "COMPENSACION") control_.SetPatronTanque(id, "0");
            else throw NalvoError("El tipo de tanque " + tipo + " no es válido");
        });
    });
}

void TCargadorRed::VerificarPatron(const std::string& Elemento, const std::string& Patron) const {
    if (!control_.GetPatrones().Existe(Patron))
        throw NalvoError(Elemento + " usa el patrón " + Patron + ", que no existe");
}

void TCargadorRed::LoadSimulacionFromDB() {
    PorFila("SIMULACION", [&](TMatriz& f) {
        // The three texts are passed on as they stand. With several rows the last one holds.
        control_.SetHoraInicioTexto(f.GetCelda(2));
        control_.SetDuracionTexto(f.GetCelda(3));
        control_.SetIntervaloTexto(f.GetCelda(4));
    });
}

void TCargadorRed::LoadPropiedadFisicaFromDB() {
    PorFila("PROPIEDAD_FISICA", [&](TMatriz& f) {
        const std::string id = f.GetCelda(1);
        if (id == "GRAVEDAD") control_.SetGravedad(Numero(f, 2));
        else if (id == "TEMPERATURA") control_.SetTemperatura(Numero(f, 2));
        else
            throw NalvoError("[LoadPropiedadFisicaFromDB]:\nNo existe la propiedad " + id + " en la tabla:\n" +
                             "PROPIEDAD_FISICA");
    });
}

void TCargadorRed::LoadVariablesTransiente() {
    using TAjuste = std::function<void(TControlRed&, const std::string&)>;
    // Built once and kept for later loads, so the functions take the controller as an argument and
    // capture nothing. Values arrive as text because two of the six keys hold node names; the
    // others are converted by LeerReal and not by Numero.
    static const std::pair<const char*, TAjuste> ajustes[] = {
        {"TIEMPO_DE_CIERRE", [](TControlRed& c, const std::string& v) { c.SetTiempoCierre(LeerReal(v)); }},
        {"TIEMPO_DE_ANALISIS", [](TControlRed& c, const std::string& v) { c.SetTiempoSimulacionAriete(LeerReal(v)); }},
        {"NODO_VALVULA", [](TControlRed& c, const std::string& v) { c.SetNodoValvulaAriete(v); }},
        {"CELERIDAD", [](TControlRed& c, const std::string& v) { c.SetCeleridad(LeerReal(v)); }},
        {"DELTA X", [](TControlRed& c, const std::string& v) { c.SetIntervaloAriete(LeerReal(v)); }},
        {"NODO_RESPUESTA", [](TControlRed& c, const std::string& v) { c.SetNodoSenal(v); }},
    };
    PorFila("VARIABLES_TRANSIENTE", [&](TMatriz& f) {
        const std::string clave = f.GetCelda(1);
        // Keys must match exactly, including capitals and the space in DELTA X.
        const auto a = std::find_if(std::begin(ajustes), std::end(ajustes), [&](const auto& x) { return clave == x.first; });
        if (a == std::end(ajustes))
            throw NalvoError("[LoadVariablesTransiente]:\nNo existe el Parametro " + clave + " en la tabla:\n" +
                             "PARAMETROS_TRANSIENTE");
        a->second(control_, f.GetCelda(2));
    });
}

void TCargadorRed::LoadEmisoresFromDB() {
    // Asked here although PorFila would skip the table too: without it the display unit below must
    // stay unchanged.
    if (!almacen_.ExisteTabla("EMISOR")) return;
    // Set ahead of the rows so that the coefficients in column 3 are taken in this unit.
    Catalogo().SetUnidad("NODO", "Coeficiente_Emisor", "(Lps)/m^x");
    PorFila("EMISOR", [&](TMatriz& f) {
        control_.SetValorVariable("NODO", "Coeficiente_Emisor", f.GetCelda(2), Numero(f, 3));
        control_.SetValorVariable("NODO", "Exponente_Emisor", f.GetCelda(2), Numero(f, 4));
    });
}

void TCargadorRed::LoadEscenariosFromDB() {
    PorFila("ESCENARIO",
            [&](TMatriz& f) { TCalibra::GetInstance().AddEscenarioDescripcion(f.GetCelda(1), f.GetCelda(2)); });
}

void TCargadorRed::LoadAccionesFromDB() {
    PorFila("ACCION", [&](TMatriz& f) {
        // The call takes column 5 first, then 2, 3 and 4; column 1 is not read.
        control_.AddAccion(f.GetCelda(5), f.GetCelda(2), f.GetCelda(3), Numero(f, 4));
    });
}

void TCargadorRed::LoadGruposFromDB() {
    // Both tables are needed. If one is absent, no group is loaded, not even an empty one.
    if (!almacen_.ExisteTabla("GRUPO") || !almacen_.ExisteTabla("ELEMENTO_GRUPO")) return;
    static constexpr const char* tipos[] = {"TUBO", "NODO", "UNION", "EMBALSE", "VALVULA", "BOMBA", "TANQUE"};
    ConPrefijo("Error cargando grupos\n", [&] {
        TControlGrupo& grupos = control_.GetControlGrupo();
        PorFila("GRUPO", [&](TMatriz& f) {
            const std::string tipo = f.GetCelda(3);
            if (std::none_of(std::begin(tipos), std::end(tipos), [&](const char* t) { return tipo == t; }))
                throw NalvoError(tipo + " no está definido como tipo valido");
            auto grupo = grupos.GetGrupoVacio(f.GetCelda(1), f.GetCelda(2), tipo);
            // The colour is set while the group is still held here; AddGrupo takes ownership and
            // leaves the pointer empty.
            grupo->SetColor(LeerEntero(f.GetCelda(4)));
            grupos.AddGrupo(std::move(grupo));
        });
        // Runs after the last group is added, since elements find their group by name.
        LoadElementosGrupoFromDB();
    });
}

void TCargadorRed::LoadElementosGrupoFromDB() {
    std::string nombre;
    TGrupo* grupo = nullptr;
    PorFila("ELEMENTO_GRUPO", [&](TMatriz& f) {
        // Keeps the group of the previous row, so a run of rows for one group is looked up once.
        // The null test makes the first row look it up even when its name is empty, which equals
        // the starting value of nombre.
        if (grupo == nullptr || f.GetCelda(1) != nombre) {
            nombre = f.GetCelda(1);
            if (!control_.ExisteGrupo(nombre)) throw NalvoError("No existe el grupo " + nombre);
            grupo = &control_.GetGrupo(nombre);
        }
        // The element is searched by the group's own type, so an id shared by two kinds gives the
        // right one.
        grupo->Add(control_.GetElemento(f.GetCelda(2), grupo->GetTipo()));
    });
}

void TCargadorRed::LoadOperacionesFromDB() {
    PorFila("OPERACION", [&](TMatriz& f) {
        // Column 2 is the group and column 3 the action, swapped here to the order of the call.
        TCalibra::GetInstance().AddOperacionAccionGrupo(f.GetCelda(1), f.GetCelda(3), f.GetCelda(2));
    });
}

void TCargadorRed::LoadVerticesFromDB() {
    PorFila("VERTICES", [&](TMatriz& f) {
        // Vertices are added in row order; the text of column 5 goes ahead of the three numbers.
        control_.AddVertice(f.Celda(1), f.Celda(5), Numero(f, 2), Numero(f, 3), Numero(f, 4));
    });
}

void TCargadorRed::LoadMarcasFromDB() {
    PorFila("MARCAS", [&](TMatriz& f) { control_.AddMarca(f.GetCelda(1), f.GetCelda(4), Numero(f, 2), Numero(f, 3)); });
}

void TCargadorRed::LoadConjuntosDiametrosFromDB() {
    if (!almacen_.ExisteTabla("CONJUNTO_DIAMETROS")) return;
    const auto lista = almacen_.GetTabla("LISTA_DIAMETROS");
    PorFila("CONJUNTO_DIAMETROS", [&](TMatriz& f) {
        const std::string id = f.GetCelda(1);
        std::vector<double> diametros;
        int numero = 0;
        // The whole diameter list is scanned for every set. With rows A 100, B 150, A 200, set A
        // gets 100 and 200 in that order. A set without matching rows is still added, with no
        // diameters.
        for (lista->First(); !lista->Eof(); lista->Next()) {
            // A bad diameter is then reported with its own table and row; PorFila returns both
            // fields to the outer table at the next set.
            tabla_ = "LISTA_DIAMETROS";
            fila_ = ++numero;
            if (lista->GetCelda(1) == id) diametros.push_back(Numero(*lista, 2));
        }
        TDiameterAproximer::GetInstance().AddConjuntoDiametros(id, f.GetCelda(2), std::move(diametros));
    });
}
