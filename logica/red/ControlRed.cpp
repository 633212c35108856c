/*
 * Gives the rest of the program one controller over the network being edited: it takes IDs and
 * values, converts display units to SI where the method calls for it, and delegates to the
 * network, the pattern and curve collections or the table builders. Groups, patterns and curves
 * refer to the network's elements or are referred to by them, so NuevaRed, SetRed and CargarRed
 * handle them along with red_. Updates of whole links run over a backup that is put back on
 * failure, and deletions take an element out of its groups before the network deletes it. The
 * constructor creates only the base network; Inicializar or NuevaRed has to run before patterns or
 * curves are used.
 */
#include "logica/red/ControlRed.h"

#include <algorithm>

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/calculoHidraulico/ControlCalidadAgua.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlTiempo.h"
#include "logica/control/Simulacion.h"
#include "logica/red/AnalisisCalidadRed.h"
#include "logica/red/TablasCalidad.h"
#include "logica/diseno/CalculadorCosto.h"
#include "logica/grupos/AccionesRed.h"
#include "logica/grupos/ControlGrupo.h"
#include "logica/grupos/ControlSeries.h"
#include "logica/grupos/MiembrosOrdenados.h"
#include "logica/red/Bomba.h"
#include "logica/red/CoeficientesFugas.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Curva.h"
#include "logica/red/Embalse.h"
#include "logica/red/EscritorInp.h"
#include "logica/red/ImportadorInp.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/TablasPatron.h"
#include "logica/red/TablasRed.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/red/Valvula.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/Union.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Shorthand used throughout for values going into the network. The catalogue keeps a unit for each
// pair of type and variable, so the type matters: a DIAMETRO under TUBO and one under BOMBA are
// separate entries and can be shown in different units.
double SI(const std::string& Tipo, const std::string& Variable, double Valor) {
    return Catalogo().ConvertirASI(Tipo, Variable, Valor);
}

// The display variables junctions and pipes are added with, looked up once for the many added
// on a load: the catalogue and its variables last as long as the program.
struct TVariablesNodo {
    TVariablesXYZ xyz;
    const TVariable& demanda = Catalogo().GetVariableVisible("NODO", "DEMANDA_BASE");
};
struct TVariablesTubo {
    const TVariable& diametro = Catalogo().GetVariableVisible("TUBO", "DIAMETRO");
    const TVariable& longitud = Catalogo().GetVariableVisible("TUBO", "LONGITUD");
    const TVariable& rugosidad = Catalogo().GetVariableVisible("TUBO", "RUGOSIDAD");
};
// The variables of that kind, looked up at the first call only.
template <class Variables>
const Variables& UnaVez() {
    // There is one static for each Variables type, built at the first call and not during program
    // start-up. If a catalogue lookup throws, the static stays unbuilt and the next call tries
    // again.
    static const Variables variables;
    return variables;
}

// These texts are at once the IDs of the items in estadosTubo_, the answers of GetEstadoTubo and
// the value SetEstadoTubo compares with, so changing one of them changes what callers have to
// pass.
const std::string kAbierto = "ABIERTO";
const std::string kCerrado = "CERRADO";

// What an update of a link may change before it fails: its ends and its data. Restoring puts
// them back, so a failed update leaves the link as it was.
class TRespaldoTubo {
public:
    // The link is read at construction, so the backup has to exist before the change starts. The
    // ends are kept as plain pointers, which hold as long as the network keeps those two
    // junctions.
    explicit TRespaldoTubo(TTubo& Tubo)
        : tubo_(Tubo),
          ini_(Tubo.GetUnionIni()),
          fin_(Tubo.GetUnionFin()),
          abierto_(Tubo.GetAbierto()),
          kb_(Tubo.GetKb()),
          kw_(Tubo.GetKw()) {
        Tubo.GetValores(d_, l_, r_, k_);
        // For a link that is not a valve the two members stay at zero, and Restaurar skips them
        // through the same cast.
        if (const auto* valvula = dynamic_cast<const TValvula*>(&Tubo)) {
            posicion_ = valvula->GetPosicion();
            zValvula_ = valvula->GetZValvula();
        }
    }

    // A new datum that an update changes before a step that can fail has to be read in the
    // constructor and written back here, or it would survive the rollback.
    void Restaurar() const {
        // An update that fails before moving the ends leaves them equal to the saved ones, and
        // then the link is not connected again for nothing.
        if (tubo_.GetUnionIni() != ini_ || tubo_.GetUnionFin() != fin_) tubo_.SetUniones(ini_, fin_);
        tubo_.SetValores(d_, l_, r_, k_);
        tubo_.SetKb(kb_);
        tubo_.SetKw(kw_);
        tubo_.SetAbierto(abierto_);
        if (auto* valvula = dynamic_cast<TValvula*>(&tubo_)) {
            valvula->SetPosicion(posicion_);
            valvula->SetZValvula(zValvula_);
        }
    }

private:
    TTubo& tubo_;
    TUnion* ini_;
    TUnion* fin_;
    bool abierto_;
    double kb_;
    double kw_;
    double d_ = 0, l_ = 0, r_ = 0, k_ = 0;
    double posicion_ = 0;
    double zValvula_ = 0;
};

// Runs Cambio on the link ID; when it fails the link gets back what it had.
template <class F>
void ConservandoTubo(TRed& Red, const std::string& ID, F&& Cambio) {
    if (!Red.ExisteTubo(ID)) return Cambio();  // the change raises the lookup's own error
    const TRespaldoTubo respaldo(*Red.GetTubo(ID));
    // The link is put back before the exception goes on, so whoever catches it already sees the
    // old data. The bare throw keeps the original exception type for the caller.
    try {
        Cambio();
    } catch (...) {
        respaldo.Restaurar();
        throw;
    }
}

// Both values have to be in the same unit; the callers here pass SI. The ends of the pipe are
// valid positions: with a length of 100, both 0 and 100 pass and 100.1 throws.
void VerificarPosicionValvula(double Posicion, double Longitud) {
    if (Posicion < 0 || Posicion > Longitud)
        throw NalvoError("La posición de la válvula debe estar entre 0 y la longitud del tubo");
}

// Pads the number so that IDs compared as text follow the order of the values: 5 becomes 005, 50
// becomes 050 and 500 stays as it is. Without the zeros, 50 would sort before 6. The padding
// covers values from 0 to below 1000.
std::string IDPuntoCurva(double X) {
    const std::string texto = FormatearReal(X);
    if (X < 10) return "00" + texto;
    if (X < 100) return "0" + texto;
    return texto;
}

// Turns a lookup that throws into null. The deletion code uses it to ask whether an element can be
// found without raising anything itself; the network's own delete call then reports the problem.
// What does not derive from std::exception still gets through.
template <class F>
TItem* SinError(F&& Buscar) {
    try {
        return Buscar();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Null counts as not isolated, so the result of a failed lookup or class check can be passed in
// directly.
bool Aislada(TRed& Red, const TItem* Union) { return Union && Red.EsUnionAislada(Union->GetID()); }

// Answers a TItem pointer instead of a T pointer, so that checks for different classes can be the
// two branches of one conditional expression, as in Borrable.
template <class T>
TItem* DeClase(TItem* Item) {
    return dynamic_cast<T*>(Item);
}

// A link that is neither a valve nor a pump.
TItem* TuboSimple(TItem* Item) {
    return Item && !dynamic_cast<TValvula*>(Item) && !dynamic_cast<TBomba*>(Item) ? Item : nullptr;
}

}  // namespace

// The constructor and Inicializar both take the list factory from here, so this is the place to
// change the kind of list the controller works with.
const TListaGenericaFabrica* GetFabricaListaOrdenada() { return TListaOrdenadaFabrica::GetInstance(); }

// ---- Life cycle ---------------------------------------------------------------------------

TControlRed& TControlRed::GetInstance() {
    static TControlRed instancia;
    return instancia;
}

// acciones_ and miembros_ are built on *controlGrupo_, and controlGrupo_ on *fabrica_. C++ builds
// members in the order the class declares them, not in the order of this list, so the declarations
// have to keep fabrica_ first and controlGrupo_ before the two that use it.
TControlRed::TControlRed()
    : fabrica_(GetFabricaListaOrdenada()),
      controlGrupo_(std::make_unique<TControlGrupo>(*fabrica_)),
      acciones_(std::make_unique<TAccionesRed>(*controlGrupo_)),
      miembros_(std::make_unique<TMiembrosOrdenados>(*controlGrupo_)),
      series_(std::make_unique<TControlSeries>()) {
    CrearRedBase();
}

// Defined here, where the classes behind the unique_ptr members are complete; destroying such a
// pointer needs the full type.
TControlRed::~TControlRed() = default;

// Replaces patterns, curves, link states and the cost calculator, and sets three decimals. The
// network and its groups stay as they are.
void TControlRed::Inicializar() {
    decimales_ = 3;
    fabrica_ = GetFabricaListaOrdenada();
    // Called for its effect: the first call builds the hydraulics singleton.
    THidraulica::GetInstance();
    NuevosPatrones();
    curvas_ = fabrica_->CrearLista();
    estadosTubo_ = fabrica_->CrearLista();
    // The states list only points at these items. It has already been replaced at this point, so
    // no list in use is left pointing at items destroyed by the clear.
    itemsEstados_.clear();
    for (const std::string& estado : {kAbierto, kCerrado}) {
        itemsEstados_.push_back(std::make_unique<TItem>(estado));
        estadosTubo_->Add(itemsEstados_.back().get());
    }
    calculadorCosto_ = std::make_unique<TCalculadorCosto>();
}

void TControlRed::NuevaRed() {
    // The old network goes only after the groups have let go of its elements.
    const std::shared_ptr<TRed> anterior = red_;
    // patrones_, curvas_ and acciones_ may be null on entry, because CargarRed moves the old ones
    // into its backup before calling this method.
    CrearRedBase();
    NuevosPatrones();
    curvas_ = fabrica_->CrearLista();
    // The constant curve is a shared object and is not among curvasPropias_, so each new list has
    // to receive it again. Without it a lookup of its ID in the new list would find nothing.
    curvas_->Add(&TCurva::GetCurvaConstante());
    // Empties whichever object answers for membership: the one given to SetPertenenciaGrupos, or
    // controlGrupo_ when there is none.
    Pertenencia().VaciarGrupos();
    // The reset comes before the setters below, because they store the default map variables in
    // this same catalogue and a later reset could undo them.
    Catalogo().Reiniciar();
    SetNodoProp("DEMANDA_BASE");
    SetTuboProp("DIAMETRO");
    SetValvulaProp("POS_VALVULA");
    SetBombaProp("DIAMETRO");
    SetTanqueProp("LGH");
    SetEmbalseProp("LGH");
    // A new object carries nothing over from the old network. It is still tied to the same
    // controlGrupo_, which lives on across networks.
    acciones_ = std::make_unique<TAccionesRed>(*controlGrupo_);
    // The water-hammer valve and response nodes name junctions of the network left behind.
    SetNodoValvulaAriete("");
    SetNodoSenal("");
}

void TControlRed::NuevosPatrones() {
    // The old collection is kept instead of destroyed: tanks are given the addresses of their
    // patterns, and a network or copy holding such tanks can outlive this change. When the call
    // comes from CargarRed there is nothing to retire here, since Respaldar has already moved the
    // collection out.
    if (patrones_) patronesRetirados_.push_back(std::move(patrones_));
    patrones_ = std::make_unique<TPatrones>(fabrica_);
    EnlazarPatrones();
}

// The toolkit calculator writes the patterns of the collection the controller holds.
void TControlRed::EnlazarPatrones() { TCalculoEpanet::GetInstance().SetPatrones(patrones_.get()); }

// Only the network changes here; groups, patterns and curves are the caller's business. Since red_
// is shared, a backup or another holder can keep the previous network alive after this assignment.
TRed& TControlRed::CrearRedBase() {
    red_ = std::make_shared<TRed>("Escenario_Base", fabrica_);
    return *red_;
}

// The groups are moved first because the assignment may destroy the old network if nobody else
// shares it. Patterns and curves are not replaced, so the network passed in goes on with the
// controller's current ones.
void TControlRed::SetRed(std::shared_ptr<TRed> Red) {
    Verificar(Red != nullptr, "[TControlRed.SetRed]: la red no existe");
    ReubicarGrupos(*Red);
    red_ = std::move(Red);
}

// Runs while the network left behind still lives: its members are read for their IDs.
void TControlRed::ReubicarGrupos(TRed& Red) {
    TGrafo& grafo = Red.GetGrafo();
    // Junctions and links live in separate lists, so the kind of member decides where its ID is
    // searched; a pipe and a junction with the same ID are not mixed up. Existe is asked first,
    // which makes a missing ID a null answer instead of leaving it to the lookup.
    const auto enRed = [&grafo](const TAgrupableItem& Miembro) -> TAgrupableItem* {
        const std::string& id = Miembro.GetID();
        if (dynamic_cast<const TUnion*>(&Miembro))
            return grafo.GetListaUniones().Existe(id) ? grafo.GetUnion(id) : nullptr;
        return grafo.GetListaArcos().Existe(id) ? grafo.GetArco(id) : nullptr;
    };
    // The members are matched by ID alone: the group receives the element with that ID in the new
    // network, whatever its data. MoveTo takes positions from 1 to Count.
    TListaGenerica& grupos = controlGrupo_->GetListaGrupos();
    for (int i = 1; i <= grupos.Count(); ++i) static_cast<TGrupo*>(grupos.MoveTo(i))->Reemplazar(enRed);
}

// The caller owns the copy and can change it freely; red_ is not replaced. The copy is built with
// the controller's own list factory.
std::unique_ptr<TRed> TControlRed::GetCopiaRed(const std::string& ID) const { return red_->CreateCopia(ID, fabrica_); }

// Passing null hands membership back to controlGrupo_, see Pertenencia.
void TControlRed::SetPertenenciaGrupos(std::unique_ptr<TPertenenciaGrupos> Grupos) { grupos_ = std::move(Grupos); }

TPertenenciaGrupos& TControlRed::Pertenencia() const {
    // The cast gives both branches of the conditional the same base type. Code that empties groups
    // or removes elements from them goes through this method, so a substitute object sees those
    // calls.
    return grupos_ ? *grupos_ : static_cast<TPertenenciaGrupos&>(*controlGrupo_);
}

void TControlRed::EscribirInp(const std::string& Archivo) { TEscritorInp(*red_, patrones_.get()).EscribirInp(Archivo); }

void TControlRed::EscribirInpPeriodoExtendido(const std::string& Archivo) {
    TEscritorInp(*red_, patrones_.get()).EscribirInpPeriodoExtendido(Archivo);
}

// The importer works through this controller and fills the network NuevaRed has just created.
// Notice and equation are read from the importer after it finishes, so an import that throws does
// not store the values it had gathered so far.
void TControlRed::ImportarInp(const std::string& Archivo) {
    CargarRed([&] {
        TImportadorInp importador(*this);
        importador.ImportarInp(Archivo);
        avisoImportacion_ = importador.GetAviso();
        ecuacionImportacion_ = importador.GetEcuacion();
    });
}

// Respaldar moves the old collections out instead of copying them. The new network is therefore
// built from fresh members while the old ones wait in the backup, and undoing a failed load means
// moving them back. The same path serves other loads: Carga only has to fill the new network and
// throw when it fails.
void TControlRed::CargarRed(const std::function<void()>& Carga) {
    TRespaldoRed respaldo = Respaldar();
    avisoImportacion_.clear();
    try {
        NuevaRed();
        Carga();
    } catch (...) {
        Restaurar(respaldo);
        throw;
    }
    // After a successful load the old patterns are retired, not freed with the backup, for the
    // reason given in NuevosPatrones: tanks of a network still held elsewhere may point at them.
    if (respaldo.patrones) patronesRetirados_.push_back(std::move(respaldo.patrones));
    EnlazarPatrones();
}

namespace {
// The order links these types to variablesMapa: Respaldar pushes one variable for each type in
// this order and Restaurar reads them back by the same index. A type added here is then saved and
// restored without other changes.
const char* const kTiposMapa[] = {"NODO", "TUBO", "VALVULA", "BOMBA", "TANQUE", "EMBALSE"};
}

// After this call patrones_, curvas_ and acciones_ are null and controlGrupo_ has given up its
// groups, so NuevaRed or Restaurar has to run before anything uses them. The network is shared,
// not moved: red_ still points at it until NuevaRed replaces it.
TControlRed::TRespaldoRed TControlRed::Respaldar() {
    TRespaldoRed r;
    r.red = red_;
    r.patrones = std::move(patrones_);
    r.curvas = std::move(curvas_);
    r.grupos = controlGrupo_->RetirarGrupos();
    r.acciones = std::move(acciones_);
    for (const char* tipo : kTiposMapa) r.variablesMapa.push_back(Catalogo().GetCurrentVariable(tipo));
    r.estado = TControlEstado::GetInstance().GetBanderas();
    return r;
}

void TControlRed::Restaurar(TRespaldoRed& Respaldo) {
    red_ = Respaldo.red;
    patrones_ = std::move(Respaldo.patrones);
    curvas_ = std::move(Respaldo.curvas);
    controlGrupo_->VaciarGrupos();
    controlGrupo_->AddGrupos(std::move(Respaldo.grupos));
    acciones_ = std::move(Respaldo.acciones);
    // The names were read from the catalogue itself when the backup was made, so they go straight
    // back without the validity check of SetMapaProp.
    for (size_t i = 0; i < Respaldo.variablesMapa.size(); ++i)
        Catalogo().SetCurrentVariable(kTiposMapa[i], Respaldo.variablesMapa[i]);
    TControlEstado::GetInstance().SetBanderas(Respaldo.estado);
    Catalogo().ActualizarVariablesVisibles();
    // The calculator still points at the patterns of the failed load, which were destroyed when
    // the saved collection was moved back into patrones_.
    EnlazarPatrones();
}

void TControlRed::GetExtension(double& XMin, double& YMin, double& XMax, double& YMax) {
    const auto& porX = controlGrupo_->GetGrupoUniones("X").GetMiembros();
    // With fewer than two junctions there is no extent to measure, and a single one would give a
    // map of zero width and height. The fixed square from 0 to 1000 takes its place in both
    // directions.
    if (porX.size() < 2) {
        XMin = YMin = 0;
        XMax = YMax = 1000;
        return;
    }
    // Taking the first and last members as extremes relies on group X being sorted by x and group
    // Y by y. This avoids a pass over the junctions, but a group that fell out of order would give
    // a wrong extent. With x values 3, 8 and 20 the answer is 3 and 20.
    XMin = static_cast<const TUnion*>(porX.front())->GetX();
    XMax = static_cast<const TUnion*>(porX.back())->GetX();
    const auto& porY = controlGrupo_->GetGrupoUniones("Y").GetMiembros();
    YMin = static_cast<const TUnion*>(porY.front())->GetY();
    YMax = static_cast<const TUnion*>(porY.back())->GetY();
}

// ---- Link states, fluid -------------------------------------------------------------------

std::string TControlRed::GetEstadoTubo(const std::string& ID) const {
    return red_->GetTuboAbierto(ID) ? kAbierto : kCerrado;
}

// Any text other than exactly ABIERTO closes the link, one written in lower case included.
void TControlRed::SetEstadoTubo(const std::string& ID, const std::string& Estado) {
    red_->GetTubo(ID)->SetAbierto(Estado == kAbierto);
}

// The fluid and water-hammer settings below live in the THidraulica singleton and not in the
// network, so replacing the network with SetRed leaves them as they are. NuevaRed clears two of
// them, the valve junction and the response junction, because those are IDs of the old network.
double TControlRed::GetGravedad() const { return THidraulica::GetInstance().GetGravedad(); }
void TControlRed::SetGravedad(double Valor) { THidraulica::GetInstance().SetGravedad(Valor); }
double TControlRed::GetTemperatura() const { return THidraulica::GetInstance().GetTemperatura(); }
void TControlRed::SetTemperatura(double Valor) { THidraulica::GetInstance().SetTemperatura(Valor); }
double TControlRed::GetViscosidad() const { return THidraulica::GetInstance().GetViscosidad(); }
double TControlRed::GetDifusividad() const { return THidraulica::GetInstance().GetDifusividadMolecular(); }
double TControlRed::GetTiempoCierre() const { return THidraulica::GetInstance().GetTiempoCierre(); }
void TControlRed::SetTiempoCierre(double Segundos) { THidraulica::GetInstance().SetTiempoCierre(Segundos); }
double TControlRed::GetTiempoSimulacionAriete() const { return THidraulica::GetInstance().GetTiempoSimulacionAriete(); }
void TControlRed::SetTiempoSimulacionAriete(double Segundos) {
    THidraulica::GetInstance().SetTiempoSimulacionAriete(Segundos);
}
std::string TControlRed::GetNodoValvulaAriete() const { return THidraulica::GetInstance().GetNodoValvulaAriete(); }
void TControlRed::SetNodoValvulaAriete(const std::string& ID) { THidraulica::GetInstance().SetNodoValvulaAriete(ID); }
double TControlRed::GetCeleridad() const { return THidraulica::GetInstance().GetCeleridad(); }
void TControlRed::SetCeleridad(double Celeridad) { THidraulica::GetInstance().SetCeleridad(Celeridad); }
double TControlRed::GetIntervaloAriete() const { return THidraulica::GetInstance().GetIntervaloAriete(); }
void TControlRed::SetIntervaloAriete(double Longitud) { THidraulica::GetInstance().SetIntervaloAriete(Longitud); }
std::string TControlRed::GetNodoSenal() const { return THidraulica::GetInstance().GetNodoSenal(); }
void TControlRed::SetNodoSenal(const std::string& ID) { THidraulica::GetInstance().SetNodoSenal(ID); }

// ---- Junctions, reservoirs, coordinates ---------------------------------------------------

void TControlRed::AddNodo(const std::string& ID, double X, double Y, double Z, double DemandaBase) {
    const auto& v = UnaVez<TVariablesNodo>();
    red_->AddNodoDatos(ID, v.xyz.x.ConvertirASI(X), v.xyz.y.ConvertirASI(Y), v.xyz.z.ConvertirASI(Z),
                       v.demanda.ConvertirASI(DemandaBase));
}

// The coordinates are converted as those of a UNION and the head as that of an EMBALSE, so
// elevation and head can be shown in different units although both are heights.
void TControlRed::AddEmbalse(const std::string& ID, double X, double Y, double Z, double Carga) {
    red_->AddEmbalseDatos(ID, SI("UNION", "X", X), SI("UNION", "Y", Y), SI("UNION", "Z", Z),
                          SI("EMBALSE", "LGH", Carga));
}

void TControlRed::UpDateNodo(const std::string& ID, const std::string& Patron, double X, double Y, double Z,
                             double DemandaBase, double CoefEmisor, double ExpEmisor) {
    red_->UpDateNodo(ID, SI("UNION", "X", X), SI("UNION", "Y", Y), SI("UNION", "Z", Z),
                     SI("NODO", "DEMANDA_BASE", DemandaBase), SI("NODO", "Coeficiente_Emisor", CoefEmisor),
                     SI("NODO", "Exponente_Emisor", ExpEmisor));
    // The pattern goes in last. If the network refuses the other data with an exception, the
    // junction keeps the pattern it had.
    SetPatronNodo(ID, Patron);
}

// Does the work of UpDateNodo and also sets the tracer, which passes unconverted while its
// neighbours go through the catalogue.
void TControlRed::UpDateNodoCompleto(const std::string& ID, const std::string& Patron, double X, double Y, double Z,
                                     double DemandaBase, double Trazador, double CoefEmisor, double ExpEmisor) {
    red_->UpDateNodoCompleto(ID, SI("UNION", "X", X), SI("UNION", "Y", Y), SI("UNION", "Z", Z),
                             SI("NODO", "DEMANDA_BASE", DemandaBase), Trazador,
                             SI("NODO", "Coeficiente_Emisor", CoefEmisor), SI("NODO", "Exponente_Emisor", ExpEmisor));
    SetPatronNodo(ID, Patron);
}

void TControlRed::UpDateEmbalse(const std::string& ID, double X, double Y, double Z, double Carga,
                                double Concentracion) {
    // One converted value is stored in two places, as the concentration and as the CLORO value of
    // the reservoir. SetValorFromObjeto expects SI, so it is called on the network directly;
    // SetValorVariable would convert the number a second time.
    const double concentracion = SI("EMBALSE", "CONCENTRACION", Concentracion);
    red_->UpDateEmbalse(ID, SI("UNION", "X", X), SI("UNION", "Y", Y), SI("UNION", "Z", Z), SI("EMBALSE", "LGH", Carga),
                        concentracion);
    red_->SetValorFromObjeto("EMBALSE", "CLORO", ID, concentracion);
}

void TControlRed::SetPatronNodo(const std::string& ID, const std::string& Patron) { red_->GetNodo(ID)->SetPatron(Patron); }

// The coordinates go in as given, without the display conversion AddNodo makes, so they have to be
// in the unit the network stores. The same holds for SetXYUnion.
void TControlRed::SetCoordenadasUnion(const std::string& ID, double X, double Y, double Z) {
    red_->SetCoordenadas(ID, X, Y, Z);
}

void TControlRed::SetXYUnion(const std::string& ID, double X, double Y) { red_->SetXY(ID, X, Y); }

// ---- Pipes --------------------------------------------------------------------------------

TTubo& TControlRed::AddTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                            double L, double Rugosidad, double K) {
    // The return type of the lambda is written out because it would otherwise be deduced as TTubo
    // by value, and the reference to the new pipe would be lost. Of the pipe data, K passes
    // unconverted, as it does in the valve and pump methods.
    return ConPrefijo("[TControlRed.AddTubo]", [&]() -> TTubo& {
        const auto& v = UnaVez<TVariablesTubo>();
        return red_->AddTubo(ID, UnionIni, UnionFin, v.diametro.ConvertirASI(D), v.longitud.ConvertirASI(L),
                             v.rugosidad.ConvertirASI(Rugosidad), K);
    });
}

void TControlRed::UpDateTubo(const std::string& ID, bool SoloUniones, const std::string& UnionIni,
                             const std::string& UnionFin, double D, double L, double Rugosidad, double K, double Kb,
                             double Kw, const std::string& Estado) {
    ConPrefijo("[TControlRed.UpDateTubo] ", [&] {
        // With SoloUniones only the ends move; dimensions, coefficients and state are ignored, so
        // callers may pass any values for them.
        if (SoloUniones) return SetUnionesTubo(ID, UnionIni, UnionFin);
        ConservandoTubo(*red_, ID, [&] {
            // The conversions come before the first change, so one that throws finds the link
            // still untouched. From SetUnionesTubo on, a failure needs the backup: by then the
            // ends have moved, and a refused dimension has to bring them back too.
            const double d = SI("TUBO", "DIAMETRO", D);
            const double l = SI("TUBO", "LONGITUD", L);
            const double r = SI("TUBO", "RUGOSIDAD", Rugosidad);
            const double kb = SI("TUBO", "Kb", Kb);
            const double kw = SI("TUBO", "Kw", Kw);
            SetUnionesTubo(ID, UnionIni, UnionFin);
            red_->UpDateTubo(ID, UnionIni, UnionFin, d, l, r, K, kb, kw);
            SetEstadoTubo(ID, Estado);
        });
    });
}

void TControlRed::SetUnionesTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin) {
    ConPrefijo("[TControlRed.SetUnionesTubo]", [&] {
        // The link and both ends are looked up before the single change. If one lookup throws, the
        // link keeps both of its old ends and never stays with one new and one old end.
        TTubo* tubo = red_->GetTubo(ID);
        TUnion* ini = red_->GetGrafo().GetUnion(UnionIni);
        TUnion* fin = red_->GetGrafo().GetUnion(UnionFin);
        tubo->SetUniones(ini, fin);
    });
}

// ---- Valves -------------------------------------------------------------------------------

void TControlRed::ActualizarValvula(const std::string& Prefijo, const std::string& Tipo, const std::string& ID,
                                    bool SoloUniones, const std::string& UnionIni, const std::string& UnionFin,
                                    double D, double L, double Rugosidad, double K, double Posicion, double ZValvula,
                                    const std::string& Estado,
                                    const std::function<void(const TDatosValvula&)>& Actualizar) {
    // Common path of the valve updates: convert under the valve's own type, check the position,
    // then set ends, data and state over a backup. Actualizar is the step that differs by type. It
    // receives values already in SI, and runs after the ends have been set and before the state.
    ConPrefijo(Prefijo, [&] {
        if (SoloUniones) return SetUnionesTubo(ID, UnionIni, UnionFin);
        const TDatosValvula datos{SI(Tipo, "DIAMETRO", D),        SI(Tipo, "LONGITUD", L),
                                  SI(Tipo, "RUGOSIDAD", Rugosidad), K,
                                  SI(Tipo, "POS_VALVULA", Posicion), SI(Tipo, "Z_VALVULA", ZValvula)};
        // The position is checked against the length passed in, not the one stored, and before the
        // link is touched. Position 60 with a new length of 50 is refused even if the pipe was 100
        // long until now.
        VerificarPosicionValvula(datos.Posicion, datos.L);
        ConservandoTubo(*red_, ID, [&] {
            SetUnionesTubo(ID, UnionIni, UnionFin);
            Actualizar(datos);
            SetEstadoTubo(ID, Estado);
        });
    });
}

// SoloUniones comes right after the ID here, while in the updates for particular valve types below
// it follows the two ends.
void TControlRed::UpDateValvula(const std::string& ID, bool SoloUniones, const std::string& UnionIni,
                                const std::string& UnionFin, double D, double L, double Rugosidad, double K,
                                double Posicion, double ZValvula, const std::string& Estado) {
    ActualizarValvula("[TControlRed.UpDateValvula] ", "VALVULA", ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad,
                      K, Posicion, ZValvula, Estado, [&](const TDatosValvula& v) {
                          red_->UpDateValvula(ID, UnionIni, UnionFin, v.D, v.L, v.Rugosidad, v.K, v.Posicion,
                                              v.ZValvula);
                      });
}

// The target pressure is converted inside the lambda. It is thus skipped when only the ends
// change, and a conversion that throws happens under the backup, which puts the ends back.
void TControlRed::UpdateValvulaVRP(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                   bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                                   double ZValvula, double PObjetivo, const std::string& Estado) {
    ActualizarValvula("[TControlRed.UpdateValvulaVRP] ", "VRP", ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad, K,
                      Posicion, ZValvula, Estado, [&](const TDatosValvula& v) {
                          red_->UpdateValvulaVRP(ID, UnionIni, UnionFin, v.D, v.L, v.Rugosidad, v.K, v.Posicion,
                                                 v.ZValvula, SI("VRP", "P_OBJETIVO", PObjetivo));
                      });
}

// Follows the same path as the VRP update; only the type, the network call and the extra datum
// differ. The type text also chooses the units for diameter, length, roughness and position, so it
// has to match the network call.
void TControlRed::UpdateValvulaVCC(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                   bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                                   double ZValvula, double QObjetivo, const std::string& Estado) {
    ActualizarValvula("[TControlRed.UpdateValvulaVCC] ", "VCC", ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad, K,
                      Posicion, ZValvula, Estado, [&](const TDatosValvula& v) {
                          red_->UpdateValvulaVCC(ID, UnionIni, UnionFin, v.D, v.L, v.Rugosidad, v.K, v.Posicion,
                                                 v.ZValvula, SI("VCC", "Q_OBJETIVO", QObjetivo));
                      });
}

// Alpha, Beta and Gamma are separate catalogue entries, so each one is converted by its own rule.
void TControlRed::UpdateValvulaVPG(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                   bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                                   double ZValvula, double Alpha, double Beta, double Gamma,
                                   const std::string& Estado) {
    ActualizarValvula("[TControlRed.UpdateValvulaVPG] ", "VPG", ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad, K,
                      Posicion, ZValvula, Estado, [&](const TDatosValvula& v) {
                          red_->UpdateValvulaVPG(ID, UnionIni, UnionFin, v.D, v.L, v.Rugosidad, v.K, v.Posicion,
                                                 v.ZValvula, SI("VPG", "ALPHA", Alpha), SI("VPG", "BETA", Beta),
                                                 SI("VPG", "GAMMA", Gamma));
                      });
}

void TControlRed::UpdateValvulaVBP(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                   bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                                   double ZValvula, double CaidaPresion, const std::string& Estado) {
    ActualizarValvula("[TControlRed.UpdateValvulaVBP] ", "VBP", ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad, K,
                      Posicion, ZValvula, Estado, [&](const TDatosValvula& v) {
                          red_->UpdateValvulaVBP(ID, UnionIni, UnionFin, v.D, v.L, v.Rugosidad, v.K, v.Posicion,
                                                 v.ZValvula, SI("VBP", "CAIDA_PRESION", CaidaPresion));
                      });
}

// The curve is searched while the arguments of the network call are evaluated. A search that
// throws therefore comes before the valve data change, and the ends moved just before are put back
// by the backup. The valve is handed the address of the curve, so the curve object has to outlive
// its removal from curvas_. Apertura passes unconverted.
void TControlRed::UpdateValvulaVRC(const std::string& ID, const std::string& Curva, const std::string& UnionIni,
                                   const std::string& UnionFin, bool SoloUniones, double D, double L, double Rugosidad,
                                   double K, double Posicion, double ZValvula, double Apertura,
                                   const std::string& Estado) {
    ActualizarValvula("[TControlRed.UpdateValvulaVRC] ", "VRC", ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad, K,
                      Posicion, ZValvula, Estado, [&](const TDatosValvula& v) {
                          red_->UpdateValvulaVRCCompleto(ID, UnionIni, UnionFin, v.D, v.L, v.Rugosidad, v.K,
                                                         v.Posicion, v.ZValvula, Apertura, &BuscarCurva(Curva));
                      });
}

// Moves a valve along its pipe and leaves ends, dimensions and state alone. The position is
// checked before Actualizar makes the one change, so no backup is taken here.
void TControlRed::ActualizarPosicion(const std::string& Prefijo, const std::string& Tipo, const std::string& ID,
                                     double Posicion, double ZValvula,
                                     const std::function<void(double, double)>& Actualizar) {
    ConPrefijo(Prefijo, [&] {
        // GetValorVariable answers in display units, so the stored length is converted back to SI
        // before the comparison. With lengths shown in kilometres, a pipe of 100 m reads 0.1 and
        // becomes 100 again; without this step, position 60 would be compared with 0.1 and
        // refused.
        const double longitud = SI(Tipo, "LONGITUD", GetValorVariable(Tipo, "LONGITUD", ID));
        const double posicion = SI(Tipo, "POS_VALVULA", Posicion);
        const double zValvula = SI(Tipo, "Z_VALVULA", ZValvula);
        VerificarPosicionValvula(posicion, longitud);
        Actualizar(posicion, zValvula);
    });
}

void TControlRed::UpDateValvulaPosicion(const std::string& ID, double Posicion, double ZValvula) {
    // In this and the following position updates, p and z reach the lambda already in SI. Only the
    // extra datum of each type is converted inside it.
    ActualizarPosicion("[TControlRed.UpDateValvulaPosicion] ", "VALVULA", ID, Posicion, ZValvula,
                       [&](double p, double z) { red_->UpDateValvulaParametros(ID, p, z); });
}

void TControlRed::UpdateValvulaVRPPosicion(const std::string& ID, double Posicion, double ZValvula, double PObjetivo) {
    ActualizarPosicion("[TControlRed.UpdateValvulaVRPPosicion] ", "VRP", ID, Posicion, ZValvula,
                       [&](double p, double z) {
                           red_->UpdateValvulaVRPParametros(ID, p, z, SI("VRP", "P_OBJETIVO", PObjetivo));
                       });
}

void TControlRed::UpdateValvulaVCCPosicion(const std::string& ID, double Posicion, double ZValvula, double QObjetivo) {
    ActualizarPosicion("[TControlRed.UpdateValvulaVCCPosicion] ", "VCC", ID, Posicion, ZValvula,
                       [&](double p, double z) {
                           red_->UpdateValvulaVCCParametros(ID, p, z, SI("VCC", "Q_OBJETIVO", QObjetivo));
                       });
}

void TControlRed::UpdateValvulaVPGPosicion(const std::string& ID, double Posicion, double ZValvula, double Alpha,
                                           double Beta, double Gamma) {
    ActualizarPosicion("[TControlRed.UpdateValvulaVPGPosicion] ", "VPG", ID, Posicion, ZValvula,
                       [&](double p, double z) {
                           red_->UpdateValvulaVPGParametros(ID, p, z, SI("VPG", "ALPHA", Alpha),
                                                            SI("VPG", "BETA", Beta), SI("VPG", "GAMMA", Gamma));
                       });
}

void TControlRed::UpdateValvulaVBPPosicion(const std::string& ID, double Posicion, double ZValvula,
                                           double CaidaPresion) {
    ActualizarPosicion("[TControlRed.UpdateValvulaVBPPosicion] ", "VBP", ID, Posicion, ZValvula,
                       [&](double p, double z) {
                           red_->UpdateValvulaVBPParametros(ID, p, z, SI("VBP", "CAIDA_PRESION", CaidaPresion));
                       });
}

// Sets the curve and the opening along with the position. To move the valve and keep its curve,
// the caller has to pass the ID of the curve it already uses.
void TControlRed::UpdateValvulaVRCPosicion(const std::string& ID, const std::string& Curva, double Posicion,
                                           double ZValvula, double Apertura) {
    ActualizarPosicion("[TControlRed.UpdateValvulaVRCPosicion] ", "VRC", ID, Posicion, ZValvula,
                       [&](double p, double z) { red_->UpdateValvulaVRC(ID, &BuscarCurva(Curva), p, z, Apertura); });
}

void TControlRed::AddValvula(const std::string& Tipo, const std::string& TuboID) { red_->AddValvula(Tipo, TuboID); }

// The pipe already exists, so only position and elevation are needed. They are read in the units
// of the new valve type and not in those of the pipe being converted.
void TControlRed::AddValvulaEnPosicion(const std::string& Tipo, const std::string& TuboID, double Posicion,
                                       double ZValvula) {
    red_->ConvertirEnValvula(Tipo, TuboID, SI(Tipo, "POS_VALVULA", Posicion), SI(Tipo, "Z_VALVULA", ZValvula));
}

// The dimensions are read in the units of a TUBO, whatever the valve type, while ActualizarValvula
// reads them in the units of the type itself. This matters when the two types are shown in
// different units.
void TControlRed::AddValvulaTubo(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                                 const std::string& UnionFin, double D, double L, double Rugosidad, double K) {
    red_->AddValvulaEnMitad(Tipo, ID, UnionIni, UnionFin, SI("TUBO", "DIAMETRO", D), SI("TUBO", "LONGITUD", L),
                            SI("TUBO", "RUGOSIDAD", Rugosidad), K);
}

// Mixes two sets of units: position and elevation belong to the valve type, while diameter, length
// and roughness are read as those of a pipe. Note that position and elevation come before the
// dimensions in the arguments, and after them in the updates.
void TControlRed::AddValvulaTuboEnPosicion(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                                           const std::string& UnionFin, double Posicion, double ZValvula, double D,
                                           double L, double Rugosidad, double K) {
    red_->AddValvulaCompleta(Tipo, ID, UnionIni, UnionFin, SI(Tipo, "POS_VALVULA", Posicion),
                             SI(Tipo, "Z_VALVULA", ZValvula), SI("TUBO", "DIAMETRO", D), SI("TUBO", "LONGITUD", L),
                             SI("TUBO", "RUGOSIDAD", Rugosidad), K);
}

// ---- Pumps --------------------------------------------------------------------------------

void TControlRed::AddBomba(const std::string& TuboID, double H1, double H2, double H3, double Q1, double Q2,
                           double Q3) {
    ConPrefijo("[TControlRed.AddBomba]", [&] {
        red_->AddBomba(TuboID, SI("BOMBA", "H1", H1), SI("BOMBA", "H2", H2), SI("BOMBA", "H3", H3),
                       SI("BOMBA", "Q1", Q1), SI("BOMBA", "Q2", Q2), SI("BOMBA", "Q3", Q3));
    });
}

// The H and Q values come before the dimensions here and after them in UpDateBomba. All of these
// arguments are doubles, so the compiler does not notice a mixed order. The dimensions are read in
// BOMBA units, not TUBO units.
void TControlRed::AddBombaTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                               double H1, double H2, double H3, double Q1, double Q2, double Q3, double D, double L,
                               double Rugosidad, double K) {
    ConPrefijo("[TControlRed.AddBombaTubo]", [&] {
        red_->AddBombaCompleta(ID, UnionIni, UnionFin, SI("BOMBA", "H1", H1), SI("BOMBA", "H2", H2),
                               SI("BOMBA", "H3", H3), SI("BOMBA", "Q1", Q1), SI("BOMBA", "Q2", Q2),
                               SI("BOMBA", "Q3", Q3), SI("BOMBA", "DIAMETRO", D), SI("BOMBA", "LONGITUD", L),
                               SI("BOMBA", "RUGOSIDAD", Rugosidad), K);
    });
}

void TControlRed::UpDateBomba(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                              const std::string& Estado, double D, double L, double Rugosidad, double K, double H1,
                              double H2, double H3, double Q1, double Q2, double Q3) {
    ConPrefijo("[TControlRed.UpDateBomba] ", [&] {
        // Ends, data and state change in the same order as for valves and over the same backup. A
        // bad end ID or a refused dimension leaves the pump connected as it was.
        ConservandoTubo(*red_, ID, [&] {
            SetUnionesTubo(ID, UnionIni, UnionFin);
            red_->UpDateBombaCompleto(ID, UnionIni, UnionFin, SI("BOMBA", "DIAMETRO", D), SI("BOMBA", "LONGITUD", L),
                                      SI("BOMBA", "RUGOSIDAD", Rugosidad), K, SI("BOMBA", "H1", H1),
                                      SI("BOMBA", "H2", H2), SI("BOMBA", "H3", H3), SI("BOMBA", "Q1", Q1),
                                      SI("BOMBA", "Q2", Q2), SI("BOMBA", "Q3", Q3));
            SetEstadoTubo(ID, Estado);
        });
    });
}

// Changes the H and Q data alone, through one network call made after the six conversions. Ends,
// dimensions and state are not touched.
void TControlRed::UpDateCurvaBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2,
                                   double Q3) {
    ConPrefijo("[TControlRed.UpDateCurvaBomba] ", [&] {
        red_->UpdateBomba(ID, SI("BOMBA", "H1", H1), SI("BOMBA", "H2", H2), SI("BOMBA", "H3", H3),
                          SI("BOMBA", "Q1", Q1), SI("BOMBA", "Q2", Q2), SI("BOMBA", "Q3", Q3));
    });
}

// ---- Tanks --------------------------------------------------------------------------------

void TControlRed::AddTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z) {
    // A tank starts with pattern 0, so the current collection has to contain it. The tank is given
    // the address of the pattern, which is why NuevosPatrones retires old collections instead of
    // freeing them.
    red_->AddTanque(ID, Tipo, SI("TANQUE", "X", X), SI("TANQUE", "Y", Y), SI("TANQUE", "Z", Z),
                    &patrones_->GetPatron("0"));
}

// Creates a tank from its levels, without coordinates. An empty type counts as COMPENSACION. The
// shape is set in a second step because that call needs the tank to exist already under its ID.
void TControlRed::AddTanqueNiveles(const std::string& ID, const std::string& Tipo, const std::string& Forma,
                                   double NivelIni, double NivelMax, double NivelMin, double CaudalBase) {
    red_->AddTanqueCompleto(ID, Tipo.empty() ? "COMPENSACION" : Tipo, SI("TANQUE", "NIVEL_INI", NivelIni),
                            SI("TANQUE", "NIVEL_MAX", NivelMax), SI("TANQUE", "NIVEL_MIN", NivelMin),
                            SI("TANQUE", "CAUDAL_BASE", CaudalBase), &patrones_->GetPatron("0"));
    try {
        red_->SetFormaTanque(ID, Forma);
    } catch (...) {
        red_->DelTanque(ID);  // a tank of a shape refused is not kept half made
        throw;
    }
}

void TControlRed::UpDateTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z,
                               double Concentracion, double NivelMax, double NivelMin, double NivelIni,
                               double CaudalBase, const std::string& Patron) {
    // The values are converted and checked, and the pattern looked up, before the one call that
    // changes the tank. Whatever is refused along the way leaves the tank as it was.
    const double x = SI("TANQUE", "X", X);
    const double y = SI("TANQUE", "Y", Y);
    const double z = SI("TANQUE", "Z", Z);
    const double concentracion = SI("TANQUE", "CONCENTRACION", Concentracion);
    const double nivelMax = SI("TANQUE", "NIVEL_MAX", NivelMax);
    const double nivelMin = SI("TANQUE", "NIVEL_MIN", NivelMin);
    const double nivelIni = SI("TANQUE", "NIVEL_INI", NivelIni);
    // A compensation tank gets a base flow of zero, whatever the caller passes, so a figure left
    // over from another type is not stored with it.
    const double caudalBase = Tipo == "COMPENSACION" ? 0 : SI("TANQUE", "CAUDAL_BASE", CaudalBase);
    // The initial level has to lie between the other two, both limits included: with 2 and 5, an
    // initial level of 5 passes and 5.1 throws. The levels are compared after conversion, so they
    // may be shown in different units. The negated comparison also refuses NaN as maximum or
    // initial level.
    if (!(nivelMax >= nivelIni)) throw NalvoError("El Nivel máximo debe ser superior al nivel inicial");
    if (nivelIni < nivelMin) throw NalvoError("El Nivel mínimo debe ser inferior al nivel inicial");
    if (Tipo != "ENTRADA" && Tipo != "SALIDA" && Tipo != "COMPENSACION")
        throw NalvoError("El tipo de tanque " + Tipo + " no es válido");
    // The reference stays valid after the call, as patterns live in a collection that is kept; the
    // tank receives its address and not its ID.
    TPatron& patron = patrones_->GetPatron(Patron);
    red_->UpDateTanque(ID, Tipo, x, y, z, concentracion, nivelMax, nivelMin, nivelIni, caudalBase, &patron);
}

void TControlRed::SetDiametroTanque(const std::string& ID, double Diametro) {
    red_->SetDiametroTanque(ID, SI("CILINDRO", "DIAMETRO", Diametro));
}

void TControlRed::SetDimensionesTanque(const std::string& ID, double Ancho, double Largo) {
    red_->SetDimensionesTanque(ID, SI("PRISMA_PLANO", "ANCHO", Ancho), SI("PRISMA_PLANO", "LARGO", Largo));
}

void TControlRed::SetFormaTanque(const std::string& ID, const std::string& Forma) { red_->SetFormaTanque(ID, Forma); }

void TControlRed::SetPatronTanque(const std::string& ID, const std::string& Patron) {
    red_->SetPatronTanque(ID, &patrones_->GetPatron(Patron));
}

void TControlRed::ValidarTanque(const std::string& ID) const { red_->VerificarTanque(ID); }

// ---- Vertices, map marks, curves ----------------------------------------------------------

void TControlRed::AddVertice(const std::string& ID, const std::string& TuboID, double X, double Y, double Z) {
    const auto& xyz = UnaVez<TVariablesXYZ>();
    red_->AddVertice(ID, TuboID, xyz.x.ConvertirASI(X), xyz.y.ConvertirASI(Y), xyz.z.ConvertirASI(Z));
}

void TControlRed::UpDateVertice(const std::string& ID, double X, double Y, double Z) {
    red_->UpDateVertice(ID, SI("VERTICE", "X", X), SI("VERTICE", "Y", Y), SI("VERTICE", "Z", Z));
}

// A mark is read in the units of junction coordinates, so a mark and a junction entered with the
// same numbers fall on the same point of the map.
void TControlRed::AddMarca(const std::string& ID, const std::string& Texto, double X, double Y) {
    red_->AddMarca(ID, Texto, SI("UNION", "X", X), SI("UNION", "Y", Y));
}

// The cast is unchecked, so curvas_ must hold nothing but TCurva objects. The search also leaves
// the list standing on the curve found, which DeleteCurva depends on.
TCurva& TControlRed::BuscarCurva(const std::string& ID) const { return static_cast<TCurva&>(*curvas_->Find(ID)); }

// curvasPropias_ owns the curve and curvas_ only lists it. The check looks at listed curves, so an
// ID taken off the list with DeleteCurva can be used again and then names a new object.
void TControlRed::AddCurva(const std::string& ID) {
    if (ExisteCurva(ID)) throw NalvoError("[TControlRed.AddCurva] La curva con ID " + ID + " ya existe");
    curvasPropias_.push_back(std::make_unique<TCurva>(ID));
    curvas_->Add(curvasPropias_.back().get());
}

// X serves as the coordinate and also as the source of the point's ID, so two points with the same
// X get the same ID.
void TControlRed::AddPuntoCurva(const std::string& ID, double X, double Y) {
    BuscarCurva(ID).AddPunto(IDPuntoCurva(X), X, Y);
}

void TControlRed::LimpiarCurva(const std::string& ID) { BuscarCurva(ID).Clear(); }

void TControlRed::DeleteCurva(const std::string& ID) {
    // Called for its effect on the list: Remove takes no ID and acts on the current item, which
    // the search has just set. The object stays in curvasPropias_, so a valve that still points at
    // the curve does not end up with a freed one.
    BuscarCurva(ID);
    curvas_->Remove();
}

void TControlRed::SetCurvaValvulaVRC(const std::string& Curva, const std::string& ValvulaID) {
    // The constant curve is not assigned: the call returns at once and the valve keeps the curve
    // it had.
    if (Curva == TCurva::GetCurvaConstante().GetID()) return;
    red_->SetCurvaVRC(&BuscarCurva(Curva), ValvulaID);
}

std::string TControlRed::GetCurvaValvulaVRC(const std::string& ValvulaID) const {
    return red_->GetCurvaVRC(ValvulaID);
}

// ---- Deletion -----------------------------------------------------------------------------

namespace {

// Item itself when the network deletes it as Tipo, else null: junctions, reservoirs and tanks
// only without links, links by their kind.
TItem* Borrable(TRed& Red, const std::string& Tipo, TItem* Item) {
    // A junction with links gives null and so keeps its groups when the network declines to delete
    // it. These conditions have to follow those of the network's own deletion; if they were
    // looser, an element could lose its groups and still stay in the network.
    if (Tipo == "NODO") return Aislada(Red, Item) ? Item : nullptr;
    if (Tipo == "EMBALSE" || Tipo == "TANQUE") {
        // Reservoirs and tanks come from one shared list, so the class has to be checked: asking
        // for an EMBALSE at the position of a tank gives null.
        TItem* fuente = Tipo == "EMBALSE" ? DeClase<TEmbalse>(Item) : DeClase<TTanque>(Item);
        return Aislada(Red, fuente) ? fuente : nullptr;
    }
    // The pipe lookup by ID also serves valves and pumps, so a link of those kinds is turned down
    // here when it is asked for as a plain pipe.
    if (Tipo == "TUBO") return TuboSimple(Item);
    if (Tipo == "VALVULA") return DeClase<TValvula>(Item);
    if (Tipo == "BOMBA") return DeClase<TBomba>(Item);
    if (Tipo == "VERTICE") return Item;
    return nullptr;
}

}  // namespace

// Posicion counts from 1 in the list of its type; for reservoirs and tanks that is the joint list
// of sources, not a count of each kind. A position of 0 or past the end makes at() throw, which
// SinError turns into null. An unknown type has no list and gives null as well.
TItem* TControlRed::ElementoBorrable(int Posicion, const std::string& Tipo) const {
    TRed& red = *red_;
    TListaGenerica* lista = nullptr;
    if (Tipo == "NODO") lista = &red.GetListaNodos();
    if (Tipo == "EMBALSE" || Tipo == "TANQUE") lista = &red.GetListaFuentes();
    if (Tipo == "TUBO") lista = &red.GetListaTubos();
    if (Tipo == "VALVULA") lista = &red.GetListaValvulas();
    if (Tipo == "BOMBA") lista = &red.GetListaBombas();
    if (Tipo == "VERTICE") lista = &red.GetListaVertices();
    if (!lista) return nullptr;
    return Borrable(red, Tipo, SinError([&] { return RedAuxiliar::Elementos(*lista).at(Posicion - 1); }));
}

// Does by ID what ElementoBorrable does by position. Valves and pumps are found with GetTubo, and
// sources of both kinds with GetFuente; Borrable then checks the class, so an ID of the wrong kind
// gives null.
TItem* TControlRed::ElementoBorrablePorID(const std::string& ID, const std::string& Tipo) const {
    TRed& red = *red_;
    TItem* item = nullptr;
    if (Tipo == "NODO") item = SinError([&] { return red.GetNodo(ID); });
    if (Tipo == "EMBALSE" || Tipo == "TANQUE") item = SinError([&] { return red.GetFuente(ID); });
    if (Tipo == "TUBO" || Tipo == "VALVULA" || Tipo == "BOMBA") item = SinError([&] { return red.GetTubo(ID); });
    if (Tipo == "VERTICE") item = SinError([&] { return red.GetListaVertices().Find(ID); });
    return Borrable(red, Tipo, item);
}

// The element leaves its groups first, because after the deletion the pointer may no longer be
// valid. The network call runs even when nothing was accepted, so that its own error or its own
// way of ignoring the request reaches the caller. This is the order all the deletions that go
// through it share.
void TControlRed::Borrar(TItem* Aceptado, const std::function<void()>& Borrado) {
    if (Aceptado) Pertenencia().QuitarDeGrupos(*Aceptado);
    Borrado();
}

void TControlRed::DeleteObjeto(int Posicion, const std::string& Tipo) {
    Borrar(ElementoBorrable(Posicion, Tipo), [&] { red_->DeleteObjeto(Posicion, Tipo); });
}

// Only the three types admitted here are looked up for group removal. For another type the groups
// stay untouched and the network call alone decides what happens.
void TControlRed::DeleteObjetoPorID(const std::string& ID, const std::string& Tipo) {
    const bool admitido = Tipo == "NODO" || Tipo == "EMBALSE" || Tipo == "TUBO";
    Borrar(admitido ? ElementoBorrablePorID(ID, Tipo) : nullptr, [&] { red_->DeleteObjetoPorID(ID, Tipo); });
}

// This and the following deletions differ only in the type they check and the network call they
// make. The two have to agree: a check for another type would give null, and the element would be
// deleted while groups still refer to it.
void TControlRed::DelNodo(const std::string& ID) {
    Borrar(ElementoBorrablePorID(ID, "NODO"), [&] { red_->DelNodo(ID); });
}

void TControlRed::DelTubo(const std::string& ID) {
    Borrar(ElementoBorrablePorID(ID, "TUBO"), [&] { red_->DelTubo(ID); });
}

void TControlRed::DeleteValvula(const std::string& ID) {
    Borrar(ElementoBorrablePorID(ID, "VALVULA"), [&] { red_->DeleteValvula(ID); });
}

void TControlRed::DelEmbalse(const std::string& ID) {
    Borrar(ElementoBorrablePorID(ID, "EMBALSE"), [&] { red_->DelEmbalse(ID); });
}

void TControlRed::DelTanque(const std::string& ID) {
    Borrar(ElementoBorrablePorID(ID, "TANQUE"), [&] { red_->DelTanque(ID); });
}

void TControlRed::DeleteBomba(const std::string& ID) {
    Borrar(ElementoBorrablePorID(ID, "BOMBA"), [&] { red_->DeleteBomba(ID); });
}

void TControlRed::DelVertice(const std::string& ID) {
    Borrar(ElementoBorrablePorID(ID, "VERTICE"), [&] { red_->DelVertice(ID); });
}

void TControlRed::DelVerticesTubo(const std::string& TuboID) {
    // The vertices leave their groups one by one while they still exist. The list is asked for
    // only when the pipe has vertices, but the network call below runs in any case, so it also
    // gets to handle a pipe without them or an unknown ID.
    if (red_->TuboTieneVertices(TuboID))
        for (TItem* vertice : RedAuxiliar::Elementos(red_->GetVerticesTubo(TuboID)))
            Pertenencia().QuitarDeGrupos(*vertice);
    red_->DelVerticesTubo(TuboID);
}

// Makes the same check as DeleteValvula and differs in the network call, so the valve leaves its
// groups either way.
void TControlRed::DeleteValvulaTubo(const std::string& ID) {
    Borrar(ElementoBorrablePorID(ID, "VALVULA"), [&] { red_->DeleteValvulaTubo(ID); });
}

void TControlRed::DelMarca(int Posicion) { red_->DelMarca(Posicion); }

// ---- Pipe geometry ------------------------------------------------------------------------

double TControlRed::CalcularLongitudTubo(const std::string& ID) const {
    // A link that is no TTubo answers 0. Without vertices the length is the straight distance
    // between the ends; with them it is that of the polyline from the initial to the final end.
    // The value is returned and not stored in the pipe.
    const auto* tubo = dynamic_cast<const TTubo*>(red_->GetGrafo().GetArco(ID));
    if (!tubo) return 0;
    if (!tubo->TieneVertices()) return tubo->GetDistanciaUniones();
    return red_->GetLongitudPoligonal(ID, tubo->GetUnionIni()->GetID(), tubo->GetUnionFin()->GetID());
}

void TControlRed::RecalcularLongitudTubo(const std::string& ID) { red_->CalcularLongitudTubo(ID); }

void TControlRed::RecalcularLongitudes() { red_->CalcularLongitudesTubos(); }

void TControlRed::AsignarCotasVertices() {
    for (TItem* conVertices : RedAuxiliar::Elementos(red_->GetListaTubosConVertices())) {
        // The pipe is fetched again by ID and not taken from the list entry, so the ends and
        // vertices used are those of the pipe the network knows.
        TTubo& tubo = *red_->GetTubo(conVertices->GetID());
        const std::vector<TItem*> vertices = RedAuxiliar::Elementos(tubo.GetVertices());
        const double zi = tubo.GetUnionIni()->GetZ();
        const double zf = tubo.GetUnionFin()->GetZ();
        // The elevation advances by vertex order and not by distance along the pipe. With two
        // vertices between ends at 10 and 20, the steps are 1/2 and 2/2, giving 15 and 20. Pipes
        // without vertices add nothing, so n is not zero where it divides. It is a double to keep
        // the fraction from being cut to an integer.
        const double n = static_cast<double>(vertices.size());
        for (std::size_t k = 1; k <= vertices.size(); ++k)
            static_cast<TVertice*>(vertices[k - 1])->SetZ(zi + (static_cast<double>(k) / n) * (zf - zi));
    }
}

// Goes over the list of pipes and lets each one do its own interpolation, unlike
// AsignarCotasVertices, which works out the values here from the order of the vertices.
void TControlRed::InterpolarCotasVertices() {
    for (TItem* tubo : RedAuxiliar::Elementos(red_->GetListaTubos()))
        static_cast<TTubo*>(tubo)->InterpolarCotasVertices();
}

// ---- ID lists, fixed lists, object lists --------------------------------------------------

TListaIDs TControlRed::ListaIDsDe(const std::vector<TItem*>& Elementos) const {
    // The entries are new items that carry only an ID. Code that uses the list can keep it after
    // the network changes, but has to look an element up by its ID to reach its data.
    TListaIDs lista(fabrica_->CrearLista());
    for (const TItem* elemento : Elementos) lista->Add(new TItem(elemento->GetID()));
    return lista;
}

// The cast also accepts derived classes, so asking for TTubo returns valves along with plain
// pipes, and asking for TValvula returns its particular kinds too. GetListaIDTubosSimples is the
// one to call for plain pipes. The order is that of the list passed in.
template <class T>
TListaIDs TControlRed::ListaIDsClase(TListaGenerica& Lista) const {
    std::vector<TItem*> elementos;
    for (TItem* item : RedAuxiliar::Elementos(Lista))
        if (dynamic_cast<T*>(item)) elementos.push_back(item);
    return ListaIDsDe(elementos);
}

// Builds the same kind of list as ListaIDsDe from fixed texts, so that callers treat type names
// and element IDs alike.
TListaIDs TControlRed::ListaIDsTextos(std::initializer_list<const char*> Textos) const {
    TListaIDs lista(fabrica_->CrearLista());
    for (const char* texto : Textos) lista->Add(new TItem(texto));
    return lista;
}

TListaIDs TControlRed::GetListaIDNodos() const { return ListaIDsDe(RedAuxiliar::Elementos(red_->GetListaNodos())); }
TListaIDs TControlRed::GetListaIDTubos() const { return ListaIDsClase<TTubo>(red_->GetGrafo().GetListaArcos()); }
TListaIDs TControlRed::GetListaIDValvulas() const {
    return ListaIDsClase<TValvula>(red_->GetGrafo().GetListaArcos());
}
TListaIDs TControlRed::GetListaIDVRP() const {
    return ListaIDsClase<TValvulaReductoraPresion>(red_->GetGrafo().GetListaArcos());
}
TListaIDs TControlRed::GetListaIDVCC() const {
    return ListaIDsClase<TValvulaControlCaudal>(red_->GetGrafo().GetListaArcos());
}
TListaIDs TControlRed::GetListaIDVPG() const {
    return ListaIDsClase<TValvulaPropositoGeneral>(red_->GetGrafo().GetListaArcos());
}
TListaIDs TControlRed::GetListaIDVRC() const {
    return ListaIDsClase<TValvulaRegulacion>(red_->GetGrafo().GetListaArcos());
}
TListaIDs TControlRed::GetListaIDCheque() const {
    return ListaIDsClase<TValvulaCheque>(red_->GetGrafo().GetListaArcos());
}
TListaIDs TControlRed::GetListaIDBombas() const { return ListaIDsClase<TBomba>(red_->GetGrafo().GetListaArcos()); }
TListaIDs TControlRed::GetListaIDEmbalses() const {
    return ListaIDsClase<TEmbalse>(red_->GetGrafo().GetListaUniones());
}
TListaIDs TControlRed::GetListaIDTanques() const {
    return ListaIDsClase<TTanque>(red_->GetGrafo().GetListaUniones());
}
TListaIDs TControlRed::GetListaIDTanquesFuentes() const { return red_->GetListaIDsTanques(); }
TListaIDs TControlRed::GetListaIDTubosSimples() const { return red_->GetListaIDsTubosSimples(); }
TListaIDs TControlRed::GetListaIDVertices() const { return red_->GetListaIDsVertices(); }
TListaIDs TControlRed::GetListaIDCurvas() const { return ListaIDsDe(RedAuxiliar::Elementos(*curvas_)); }

TListaIDs TControlRed::GetListaIDPorTipo(const std::string& Tipo) const {
    using TLista = TListaIDs (TControlRed::*)() const;
    // A table of member functions: supporting one more type takes one more row. The names are
    // compared exactly, and a type that is not in the table throws instead of giving an empty
    // list, which would look like a network without such elements.
    static const std::pair<const char*, TLista> tabla[] = {
        {"NODO", &TControlRed::GetListaIDNodos},       {"TUBO", &TControlRed::GetListaIDTubos},
        {"VALVULA", &TControlRed::GetListaIDValvulas}, {"EMBALSE", &TControlRed::GetListaIDEmbalses},
        {"TANQUE", &TControlRed::GetListaIDTanques},   {"VRP", &TControlRed::GetListaIDVRP},
        {"VCC", &TControlRed::GetListaIDVCC},          {"VPG", &TControlRed::GetListaIDVPG},
        {"VRC", &TControlRed::GetListaIDVRC},          {"CHEQUE", &TControlRed::GetListaIDCheque},
    };
    for (const auto& [clave, lista] : tabla)
        if (Tipo == clave) return (this->*lista)();
    throw NalvoError("El tipo " + Tipo + " no está soportado");
}

TListaIDs TControlRed::GetListaTiposObjeto() const { return ListaIDsTextos({"NODO", "TUBO", "EMBALSE"}); }
TListaIDs TControlRed::GetListaTiposTanque() const {
    return ListaIDsTextos({"ENTRADA", "SALIDA", "COMPENSACION"});
}

// The list is new and belongs to the caller, but the items in it are the network's own. They stop
// being valid once the network deletes them or is itself destroyed, so the list should not be kept
// across such changes.
std::unique_ptr<TListaGenerica> TControlRed::GetListaUniones() const {
    auto lista = fabrica_->CrearLista();
    for (TItem* item : RedAuxiliar::Elementos(red_->GetGrafo().GetListaUniones())) lista->Add(item);
    return lista;
}

// Here and in GetMarcas the network's own list is returned by reference, not a copy: what the
// caller adds or removes changes the network, and the reference does not outlive it.
TListaGenerica& TControlRed::GetVertices() const { return red_->GetListaVertices(); }
TListaGenerica& TControlRed::GetMarcas() const { return red_->GetListaMarcas(); }
std::unique_ptr<TListaGenerica> TControlRed::GetListaTanques() const { return red_->GetListaTanques(); }
TListaGenerica& TControlRed::GetListaGrafoVertices() const { return red_->GetListaTubosConVertices(); }
TListaGenerica& TControlRed::GetVerticesTubo(const std::string& TuboID) const {
    return red_->GetVerticesTubo(TuboID);
}

// ---- Counts and positions -----------------------------------------------------------------

int TControlRed::GetNumNodos() const { return red_->GetCountNodos(); }
// Counts the arcs of the graph, the list GetListaIDTubos also reads, so the number is not that of
// plain pipes alone.
int TControlRed::GetNumTubos() const { return red_->GetCountArcos(); }
int TControlRed::GetNumEmbalses() const { return red_->GetCountEmbalses(); }
int TControlRed::GetNumTanques() const { return red_->GetCountTanques(); }
int TControlRed::GetNumFuentes() const { return red_->GetCountFuentes(); }
// The element found is used at once without a null check, here and in the lookups by position that
// follow, so the caller has to keep Posicion within the matching count.
std::string TControlRed::GetIDNodo(int Posicion) const { return red_->GetNodoPorIndice(Posicion)->GetID(); }
std::string TControlRed::GetIDTubo(int Posicion) const { return red_->GetTuboPorIndice(Posicion)->GetID(); }
std::string TControlRed::GetIDValvula(int Posicion) const { return red_->GetValvula(Posicion)->GetID(); }
std::string TControlRed::GetIDBomba(int Posicion) const { return red_->GetBomba(Posicion)->GetID(); }
std::string TControlRed::GetIDEmbalse(int Posicion) const { return red_->GetEmbalsePorIndice(Posicion)->GetID(); }
std::string TControlRed::GetIDFuente(int Posicion) const { return red_->GetFuentePorIndice(Posicion)->GetID(); }
std::string TControlRed::GetIDTanque(int Posicion) const { return red_->GetIDTanque(Posicion); }
bool TControlRed::EsTanque(int Posicion) const { return red_->EsTanque(Posicion); }
TMarca* TControlRed::GetMarca(int Posicion) const { return red_->GetMarca(Posicion); }

// ---- By ID --------------------------------------------------------------------------------

TNodo* TControlRed::GetNodo(const std::string& ID) const { return red_->GetNodo(ID); }
TTubo* TControlRed::GetTubo(const std::string& ID) const { return red_->GetTubo(ID); }
TEmbalse* TControlRed::GetEmbalse(const std::string& ID) const { return red_->GetEmbalse(ID); }
THidraObjeto* TControlRed::GetElemento(const std::string& ID, const std::string& Tipo) const {
    return red_->GetObjeto(ID, Tipo);
}
std::string TControlRed::GetNodoInicialTubo(const std::string& ID) const {
    return red_->GetTubo(ID)->GetUnionIni()->GetID();
}
std::string TControlRed::GetNodoFinalTubo(const std::string& ID) const {
    return red_->GetTubo(ID)->GetUnionFin()->GetID();
}
std::string TControlRed::GetTipoUnion(const std::string& ID) const { return red_->GetTipoUnion(ID); }
std::string TControlRed::GetTipoTanque(const std::string& ID) const { return red_->GetTipoTanque(ID); }
std::string TControlRed::GetFormaTanque(const std::string& ID) const { return red_->GetFormaTanque(ID); }
std::string TControlRed::GetPatronTanque(const std::string& ID) const { return red_->GetPatronTanque(ID); }
std::string TControlRed::GetPatronNodo(const std::string& ID) const { return red_->GetNodo(ID)->GetPatron(); }
double TControlRed::GetDiametroTanque(const std::string& ID) const {
    return ConvertirDesdeSI("TANQUE", "DIAMETRO", red_->GetDiametroTanque(ID));
}
double TControlRed::GetAnchoTanque(const std::string& ID) const {
    return ConvertirDesdeSI("TANQUE", "ANCHO", red_->GetAnchoTanque(ID));
}
double TControlRed::GetLargoTanque(const std::string& ID) const {
    return ConvertirDesdeSI("TANQUE", "LARGO", red_->GetLargoTanque(ID));
}
int TControlRed::GetIndiceTanque(const std::string& ID) const { return red_->GetIndiceTanque(ID); }
int TControlRed::GetIndiceVRP(const std::string& ID) const { return red_->GetIndiceVRP(ID); }
int TControlRed::GetIndiceVCC(const std::string& ID) const { return red_->GetIndiceVCC(ID); }
int TControlRed::GetIndiceVPG(const std::string& ID) const { return red_->GetIndiceVPG(ID); }
int TControlRed::GetIndiceVRC(const std::string& ID) const { return red_->GetIndiceVRC(ID); }
int TControlRed::GetIndiceCheque(const std::string& ID) const { return red_->GetIndiceCheque(ID); }
int TControlRed::GetIndiceVBP(const std::string& ID) const { return red_->GetIndiceVBP(ID); }
bool TControlRed::EsValvula(const std::string& ID) const { return red_->EsValvula(ID); }
bool TControlRed::EsBomba(const std::string& ID) const { return red_->EsBomba(ID); }
bool TControlRed::TieneVertices(const std::string& ID) const { return red_->TuboTieneVertices(ID); }
bool TControlRed::ExisteTubo(const std::string& ID) const { return red_->ExisteTubo(ID); }
bool TControlRed::ExisteCurva(const std::string& ID) const { return curvas_->Existe(ID); }

// ---- Network-wide values ------------------------------------------------------------------

double TControlRed::GetValorMaximo(const std::string& Tipo, const std::string& Variable) const {
    // The extreme is found among the stored SI values and converted afterwards, so one conversion
    // is enough. This works for units that keep the order of the values.
    return ConvertirDesdeSI(Tipo, Variable, red_->GetMaximoValor(Tipo, Variable));
}

double TControlRed::GetValorMinimo(const std::string& Tipo, const std::string& Variable) const {
    return ConvertirDesdeSI(Tipo, Variable, red_->GetMinimoValor(Tipo, Variable));
}

void TControlRed::GetRangoZ(double& ZMin, double& ZMax) const {
    const std::vector<TItem*> uniones = RedAuxiliar::Elementos(red_->GetGrafo().GetListaUniones());
    // With fewer than two junctions, reservoirs or tanks there is no range, and 0 to 100 stands in
    // for it. A caller that scales by ZMax - ZMin then has no zero to divide by in that case; a
    // flat network of two or more can still give equal limits.
    if (uniones.size() < 2) {
        ZMin = 0;
        ZMax = 100;
        return;
    }
    const auto z = [](const TItem* u) { return static_cast<const TUnion*>(u)->GetZ(); };
    // One pass finds both extremes. The list is not empty at this point, so both iterators can be
    // read. The values are the stored elevations, without conversion to display units.
    const auto [menor, mayor] =
        std::minmax_element(uniones.begin(), uniones.end(), [&](TItem* a, TItem* b) { return z(a) < z(b); });
    ZMin = z(*menor);
    ZMax = z(*mayor);
}

int TControlRed::GetNodosExtremos(std::string& Ultimo, std::string& Penultimo) const {
    return red_->GetUltimasUniones(Ultimo, Penultimo);
}

bool TControlRed::VerificarConectividad(std::vector<std::string>& NoConectadas) const {
    return red_->EsConexa(NoConectadas);
}

// ---- Map hit tests ------------------------------------------------------------------------

int TControlRed::BuscarNodoEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    // The hit tests of this section hand their seven arguments on in the same order and without
    // unit conversion, so point and tolerance have to be in the units the network expects. They
    // differ only in the kind of element the network searches, and the answer is the index it
    // gives.
    return red_->GetIndiceNodoEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarFuenteEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                     double FY) const {
    return red_->GetIndiceFuenteEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarTuboEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return red_->GetIndiceTuboEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarValvulaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                      double FY) const {
    return red_->GetIndiceValvulaEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarVRPEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return red_->GetIndiceVRPEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarVCCEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return red_->GetIndiceVCCEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarVPGEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return red_->GetIndiceVPGEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarVRCEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return red_->GetIndiceVRCEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarChequeEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                     double FY) const {
    return red_->GetIndiceChequeEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarVBPEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const {
    return red_->GetIndiceVBPEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarBombaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                    double FY) const {
    return red_->GetIndiceBombaEnPunto(X, Y, Tol, DX, FX, DY, FY);
}
int TControlRed::BuscarMarcaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY,
                                    double FY) const {
    return red_->GetIndiceMarcaEnPunto(X, Y, Tol, DX, FX, DY, FY);
}

// ---- Values by keyword --------------------------------------------------------------------

double TControlRed::GetValorVariable(const std::string& Tipo, const std::string& Variable,
                                     const std::string& ID) const {
    // Reads in display units; SetValorVariable converts the other way. A value read and written
    // back unchanged therefore stays the same apart from rounding, provided the unit is not
    // changed in between.
    return ConvertirDesdeSI(Tipo, Variable, red_->GetValorFromObjeto(Tipo, Variable, ID));
}

double TControlRed::GetValorObjetoPorIndice(const std::string& Tipo, const std::string& Variable,
                                            int Posicion) const {
    return ConvertirDesdeSI(Tipo, Variable, red_->GetValorFromObjetoPorIndice(Tipo, Variable, Posicion));
}

// Reads the value of one time step by position in the list. The conversion uses the same catalogue
// entry as for the current value, so figures of different steps can be compared directly.
double TControlRed::GetValorObjetoEnPaso(const std::string& Tipo, const std::string& Variable, int Posicion,
                                         int Paso) const {
    return ConvertirDesdeSI(Tipo, Variable, red_->GetValorFromObjetoPorIndiceEnPaso(Tipo, Variable, Posicion, Paso));
}

void TControlRed::SetValorVariable(const std::string& Tipo, const std::string& Variable, const std::string& ID,
                                   double Valor) {
    // The value arrives in display units and is converted before the network sees it. Code that
    // already holds SI values has to call the network's own method, as UpDateEmbalse does.
    red_->SetValorFromObjeto(Tipo, Variable, ID, ConvertirASI(Tipo, Variable, Valor));
}

void TControlRed::SetValorObjeto(const std::string& Tipo, const std::string& Variable, int Posicion, double Valor) {
    red_->SetValorFromObjetoPorIndice(Tipo, Variable, Posicion, ConvertirASI(Tipo, Variable, Valor));
}

// ---- Variables shown on the map -----------------------------------------------------------

void TControlRed::SetMapaProp(const char* Tipo, const char* Setter, const char* Clase, const std::string& Variable) {
    // The name is checked before the current variable changes, so a refused one leaves the map as
    // it was. Setter and Clase only serve to build the message and have no part in the check.
    Verificar(Catalogo().EsVariableValida(Tipo, Variable), std::string("[TControlRed.") + Setter + "]: " + Variable +
                                                               " No es una variable valida para " + Clase);
    Catalogo().SetCurrentVariable(Tipo, Variable);
}

std::string TControlRed::GetNodoProp() const { return Catalogo().GetCurrentVariable("NODO"); }
void TControlRed::SetNodoProp(const std::string& Variable) { SetMapaProp("NODO", "SetNodoProp", "TNodo", Variable); }
std::string TControlRed::GetTuboProp() const { return Catalogo().GetCurrentVariable("TUBO"); }
void TControlRed::SetTuboProp(const std::string& Variable) { SetMapaProp("TUBO", "SetTuboProp", "TTubo", Variable); }
std::string TControlRed::GetValvulaProp() const { return Catalogo().GetCurrentVariable("VALVULA"); }
void TControlRed::SetValvulaProp(const std::string& Variable) {
    SetMapaProp("VALVULA", "SetValvulaProp", "TValvula", Variable);
}
std::string TControlRed::GetBombaProp() const { return Catalogo().GetCurrentVariable("BOMBA"); }
void TControlRed::SetBombaProp(const std::string& Variable) {
    SetMapaProp("BOMBA", "SetBombaProp", "TBomba", Variable);
}
std::string TControlRed::GetTanqueProp() const { return Catalogo().GetCurrentVariable("TANQUE"); }
void TControlRed::SetTanqueProp(const std::string& Variable) {
    SetMapaProp("TANQUE", "SetTanqueProp", "TTanque", Variable);
}
std::string TControlRed::GetEmbalseProp() const { return Catalogo().GetCurrentVariable("EMBALSE"); }
void TControlRed::SetEmbalseProp(const std::string& Variable) { Catalogo().SetCurrentVariable("EMBALSE", Variable); }

TListaGenerica& TControlRed::GetVarBomba() const {
    return ConPrefijo("TControlRed.GetVarBomba ",
                      [&]() -> TListaGenerica& { return Catalogo().GetVariablesVisibles("BOMBA"); });
}

// ---- Variable lists and units -------------------------------------------------------------

TListaGenerica& TControlRed::GetVariablesVisibles(const std::string& Tipo) const {
    return Catalogo().GetVariablesVisibles(Tipo);
}

TListaGenerica& TControlRed::GetVariablesTipo(const std::string& Tipo) const {
    // Gives the same list as GetVariablesVisibles; what it adds is the prefix under which the
    // lookup runs. The return type is written out so that the catalogue's list is passed on by
    // reference and not copied.
    return ConPrefijo("[TControlRed.GetVariablesTipo]",
                      [&]() -> TListaGenerica& { return Catalogo().GetVariablesVisibles(Tipo); });
}

TListaGenerica& TControlRed::GetVariablesEditables(const std::string& Tipo) const {
    return ConPrefijo("[TControlRed.GetVariablesEditables]: ",
                      [&]() -> TListaGenerica& { return Catalogo().GetVariablesEditables(Tipo); });
}

TListaGenerica& TControlRed::GetVariablesNodo() const { return GetVariablesVisibles("NODO"); }
TListaGenerica& TControlRed::GetVariablesTubo() const { return GetVariablesVisibles("TUBO"); }
TListaGenerica& TControlRed::GetVariablesVRP() const { return GetVariablesVisibles("VRP"); }
TListaGenerica& TControlRed::GetVariablesVCC() const { return GetVariablesVisibles("VCC"); }
TListaGenerica& TControlRed::GetVariablesVPG() const { return GetVariablesVisibles("VPG"); }
TListaGenerica& TControlRed::GetVariablesVRC() const { return GetVariablesVisibles("VRC"); }
TListaGenerica& TControlRed::GetVariablesCheque() const { return GetVariablesVisibles("CHEQUE"); }
TListaGenerica& TControlRed::GetVariablesVBP() const { return GetVariablesVisibles("VBP"); }
TListaGenerica& TControlRed::GetVariablesTanque() const { return GetVariablesVisibles("TANQUE"); }

std::string TControlRed::GetObjetoCurrentUnidad(const std::string& Tipo) const {
    // Takes two steps: the variable currently chosen for the type, then the unit of that variable.
    // The answer thus changes when another map variable is chosen with setters such as
    // SetNodoProp, even if no unit was touched.
    return ConPrefijo("[ TControlRed.GetObjetoCurrentUnidad]: El Tipo " + Tipo + " NO es válido\n",
                      [&] { return Catalogo().GetUnidad(Tipo, Catalogo().GetCurrentVariable(Tipo)); });
}

// Sets the current variable of the type, not a unit; GetObjetoCurrentUnidad then answers with the
// unit of that variable. To change a unit, use SetUnidadTubos or the catalogue.
void TControlRed::SetObjetoCurrentUnidad(const std::string& Tipo, const std::string& Variable) {
    ConPrefijo("[ TControlRed.SetObjetoCurrentUnidad]: El Tipo " + Tipo + " NO es válido\n",
               [&] { Catalogo().SetCurrentVariable(Tipo, Variable); });
}

// Each type keeps its own unit for the variable, so the change has to be repeated for the types
// listed. A type left out of the list keeps its old unit, and the same number would then mean
// different things in two tables.
void TControlRed::SetUnidadTubos(const std::string& Variable, const std::string& Unidad) {
    for (const char* tipo : {"TUBO", "VRP", "VBP", "VCC", "VPG", "VRC", "CHEQUE", "BOMBA"})
        Catalogo().SetUnidad(tipo, Variable, Unidad);
}

void TControlRed::SetUnidadDiametro(const std::string& Unidad) { SetUnidadTubos("DIAMETRO", Unidad); }
void TControlRed::SetUnidadLongitud(const std::string& Unidad) { SetUnidadTubos("LONGITUD", Unidad); }
void TControlRed::SetUnidadRugosidad(const std::string& Unidad) { SetUnidadTubos("RUGOSIDAD", Unidad); }

const std::vector<TControlRed::TFilaUnidades>& TControlRed::GetFilasUnidades() {
    // Each row gives the text shown, then the type and variable whose unit is read. The shape rows
    // carry the type in the text because a name like DIAMETRO would otherwise appear twice, for
    // the pipe and for the cylinder. One row can speak for several types: the pipe diameter is
    // read from TUBO alone. The order here is the order of the table.
    static const std::vector<TFilaUnidades> filas = {
        {"X", "UNION", "X"},
        {"Y", "UNION", "Y"},
        {"Z", "UNION", "Z"},
        {"DEMANDA_BASE", "NODO", "DEMANDA_BASE"},
        {"LGH", "EMBALSE", "LGH"},
        {"CONCENTRACION", "EMBALSE", "CONCENTRACION"},
        {"DIAMETRO", "TUBO", "DIAMETRO"},
        {"LONGITUD", "TUBO", "LONGITUD"},
        {"RUGOSIDAD", "TUBO", "RUGOSIDAD"},
        {"P_OBJETIVO", "VRP", "P_OBJETIVO"},
        {"CAIDA_PRESION", "VBP", "CAIDA_PRESION"},
        {"Q_OBJETIVO", "VCC", "Q_OBJETIVO"},
        {"ALPHA", "VPG", "ALPHA"},
        {"BETA", "VPG", "BETA"},
        {"GAMMA", "VPG", "GAMMA"},
        {"H1", "BOMBA", "H1"},
        {"H2", "BOMBA", "H2"},
        {"H3", "BOMBA", "H3"},
        {"Q1", "BOMBA", "Q1"},
        {"Q2", "BOMBA", "Q2"},
        {"Q3", "BOMBA", "Q3"},
        {"PRISMA_PLANO_ALTURA", "PRISMA_PLANO", "ALTURA"},
        {"PRISMA_PLANO_ANCHO", "PRISMA_PLANO", "ANCHO"},
        {"PRISMA_PLANO_LARGO", "PRISMA_PLANO", "LARGO"},
        {"CILINDRO_ALTURA", "CILINDRO", "ALTURA"},
        {"CILINDRO_DIAMETRO", "CILINDRO", "DIAMETRO"},
    };
    return filas;
}

void TControlRed::GetTablaUnidades(TMatrizGenerica& Matriz) const {
    const auto& filas = GetFilasUnidades();
    Matriz.SetNumColumnas(2);
    // The matrix is sized before it is filled, so what the caller had in it does not decide the
    // number of rows. SetCelda takes the column first and then the row, both counted from 1.
    Matriz.SetNumFilas(static_cast<int>(filas.size()));
    int fila = 1;
    for (const TFilaUnidades& f : filas) {
        Matriz.SetCelda(1, fila, f.clave);
        Matriz.SetCelda(2, fila, Catalogo().GetUnidad(f.tipo, f.variable));
        ++fila;
    }
}

double TControlRed::ConvertirASI(const std::string& Tipo, const std::string& Variable, double Valor) const {
    return Catalogo().ConvertirASI(Tipo, Variable, Valor);
}

double TControlRed::ConvertirDesdeSI(const std::string& Tipo, const std::string& Variable, double Valor) const {
    return Catalogo().ConvertirDesdeSI(Tipo, Variable, Valor);
}

// ---- Decimals -----------------------------------------------------------------------------

void TControlRed::AumentarDecimales() {
    if (decimales_ <= 10) ++decimales_;
}

void TControlRed::DisminuirDecimales() {
    // At least one decimal is kept, so repeated calls stop at 1.
    if (decimales_ > 1) --decimales_;
}

std::string TControlRed::FormatearValor(double Valor) const {
    // Rounds first and formats afterwards. With decimales_ at 3, a value of 2.34567 is rounded to
    // 2.346, and this number is what becomes text.
    return FormatearReal(RedondearDecimales(Valor, decimales_));
}

// Built anew for each use, so it works with the network, patterns and decimals of that moment. An
// object kept across NuevaRed or SetRed would go on with those it was built from.
TTablasRed TControlRed::Tablas() const { return TTablasRed(*red_, *patrones_, decimales_); }

void TControlRed::GetTablaPatron(int Posicion, TMatrizGenerica& Matriz) const {
    TTablasPatron::GetTablaPatron(patrones_->GetPatronPorIndice(Posicion), Matriz);
}

// Changes the pattern in place. Tanks hold its address and junctions its ID, so neither has to be
// assigned the pattern again to see the new values.
void TControlRed::SetTablaPatron(int Posicion, TMatrizGenerica& Matriz) {
    TTablasPatron::SetTablaPatron(patrones_->GetPatronPorIndice(Posicion), Matriz);
}

// The assignment works by ID over the joint list of junctions, reservoirs and tanks; what to do
// with each kind is left to TTablasPatron.
void TControlRed::AsignarPatronIDATodosLosNodos(const std::string& PatronID) {
    TTablasPatron::AsignarPatronANodos(red_->GetGrafo().GetListaUniones(), PatronID);
}

void TControlRed::AsignarPatronATodosLosNodos(int Posicion) {
    // The position is turned into an ID at once, because junctions refer to their pattern by ID
    // and positions can shift when patterns are added or removed.
    AsignarPatronIDATodosLosNodos(patrones_->GetPatronPorIndice(Posicion).GetID());
}

// Use is judged by ID over the elements of the current network; other networks and copies are not
// consulted.
bool TControlRed::PatronSinUso(int Posicion) const {
    return TTablasPatron::PatronSinUso(red_->GetGrafo().GetListaUniones(),
                                       patrones_->GetPatronPorIndice(Posicion).GetID());
}

std::string TControlRed::GetHoraActual() const {
    const THorasSimulacion horas;
    const int indice = TControlTiempo::GetInstance().GetTimeIndex();
    // The last valid index is Count - 1: with 24 entries, 23 gives its hour and 24 gives 00:00. A
    // negative index, as well as an empty table, gives 00:00 too, so the caller gets a text to
    // show in each case.
    if (indice < 0 || indice + 1 > horas.Count()) return "00:00";
    return horas.Hora(indice);
}

void TControlRed::GetTablaCurva(const std::string& ID, TMatrizGenerica& Matriz) const {
    // Checked here so that an unknown ID gives an error naming it, because BuscarCurva uses the
    // result of its search without testing it.
    if (!ExisteCurva(ID)) throw NalvoError("[TControlRed.GetTablaCurva] La curva con ID " + ID + " no existe");
    TTablasPatron::GetTablaCurva(BuscarCurva(ID), Matriz);
}

void TControlRed::AddCurvaVPG(const std::string& CurvaID, TMatrizGenerica& Matriz,
                              const TValvulaPropositoGeneral& Valvula) const {
    TTablasPatron::AddCurvaVPG(CurvaID, Matriz, Valvula);
}

void TControlRed::AddCurvaBomba(const std::string& CurvaID, TMatrizGenerica& Matriz, const TBomba& Bomba) const {
    TTablasPatron::AddCurvaBomba(CurvaID, Matriz, Bomba);
}

// The form without a list shows the junctions in the controller's order. The form that takes a
// list lets the caller choose which junctions appear and in what order; both end in the same table
// builder. The pipe and emitter tables follow the same scheme.
void TControlRed::GetTablaNodos(TMatrizGenerica& Matriz) const { GetTablaNodos(*GetNodosOrdenados(), Matriz); }

void TControlRed::GetTablaTubos(TMatrizGenerica& Matriz) const { GetTablaTubos(*GetTubosOrdenados(), Matriz); }

void TControlRed::GetTablaNodos(TListaGenerica& Nodos, TMatrizGenerica& Matriz) const {
    Tablas().GetTablaNodos(Nodos, Matriz);
}

void TControlRed::GetTablaTubos(TListaGenerica& Tubos, TMatrizGenerica& Matriz) const {
    Tablas().GetTablaTubos(Tubos, Matriz);
}

void TControlRed::GetTablaEmisores(TMatrizGenerica& Matriz) const { GetTablaEmisores(*GetNodosOrdenados(), Matriz); }

void TControlRed::GetTablaEmisores(TListaGenerica& Nodos, TMatrizGenerica& Matriz) const {
    Tablas().GetTablaEmisores(Nodos, Matriz);
}

void TControlRed::GetTablaEmbalses(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaEmbalses(*GetEmbalsesOrdenados(), Matriz);
}

void TControlRed::GetTablaBombas(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaBombas(*GetBombasOrdenadas(), Matriz);
}

void TControlRed::GetTablaVertices(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaVertices(Matriz);
}

void TControlRed::GetTablaMarcas(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaMarcas(Matriz);
}

void TControlRed::GetTablaResultadosNodos(TMatrizGenerica& Matriz) const {
    // The type text chooses the variables of the table and the list supplies its rows, so the two
    // have to speak of the same kind of element.
    Tablas().GetTablaResultados("NODO", *GetNodosOrdenados(), Matriz);
}

void TControlRed::GetTablaResultadosTubos(TMatrizGenerica& Matriz) const {
    Tablas().GetTablaResultados("TUBO", *GetTubosOrdenados(), Matriz);
}

// The last argument has no name and is not used; the output depends on file, type and variable
// alone.
void TControlRed::ExportarResultadosTiempo(const std::string& Archivo, const std::string& Tipo,
                                           const std::string& Variable, const std::string&) const {
    Tablas().ExportarResultadosTiempo(Archivo, Tipo, Variable);
}

// The result belongs to the caller, and Mayor and Menor are filled as further outputs. Only the
// variable is passed for junctions, so the order of the rows is left to TTablasRed.
std::unique_ptr<TMatriz> TControlRed::GetMatrizNodosVariable(const std::string& Variable, double& Mayor,
                                                            double& Menor) const {
    return Tablas().GetMatrizNodosVariable(Variable, Mayor, Menor);
}

std::unique_ptr<TMatriz> TControlRed::GetMatrizTubosVariable(const std::string& Variable, double& Mayor,
                                                            double& Menor) const {
    // Pipes are handed over in an order that depends on the variable, unlike junctions. A row is
    // therefore not tied to a pipe: asking for another variable can put the same pipe elsewhere.
    return Tablas().GetMatrizTubosVariable(*GetTubosOrdenadosPor(Variable), Variable, Mayor, Menor);
}

// Fills a matrix the caller already has instead of creating one, which suits repeated requests.
// Posiciones is passed on as an extra output.
void TControlRed::GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor,
                                         TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    Tablas().GetMatrizNodosVariable(Variable, Mayor, Menor, Matriz, Posiciones);
}

void TControlRed::GetMatrizTubosVariable(const std::string& Variable, double& Mayor, double& Menor,
                                         TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    Tablas().GetMatrizTubosVariable(*GetTubosOrdenadosPor(Variable), Variable, Mayor, Menor, Matriz, Posiciones);
}

// The work is done on a copy made with the controller's list factory, and the results come back in
// R. The coefficient found is not set on the junctions of red_; a caller that wants it there has
// to assign it.
void TControlRed::CalcularCoeficientesFugas(TVO_IANC& R) {
    TCoeficientesFugas::CalcularCoeficientesFugas(*red_, fabrica_, R);
}

// This and the two methods below act on the network passed in, not on red_, and change it: this
// one leaves its emitter coefficients at zero, the next sets a new one, and the last moves the
// reservoir heads. Pass a copy to keep the original.
double TControlRed::CalcularIANCMaximo(TRed& Red, double x, double Umbral) {
    return TCoeficientesFugas::CalcularIANCMaximo(Red, x, Umbral);
}

double TControlRed::CalcularCoeficienteUniforme(TRed& Red, double e, double x) {
    return TCoeficientesFugas::CalcularCoeficienteUniforme(Red, e, x);
}

void TControlRed::AjustarNivelesEmbalses(TRed& Red, TVO_IANC& R) { TCoeficientesFugas::AjustarNivelesEmbalses(Red, R); }

// ---- Analyses over the graph and water quality ------------------------------------------

void TControlRed::CalcularConcentracion() {
    red_->CalcularConcentracion();
    // The flag is set after the calculation, so one that throws does not mark the quality results
    // as available. CalcularEdad keeps the same order.
    TControlVariable::GetInstance().SetCalidadCalculada();
}

void TControlRed::CalcularEdad() {
    red_->CalcularEdad();
    TControlVariable::GetInstance().SetEdadCalculada();
}

void TControlRed::CalcularDistancia() { red_->CalcularDistancia(); }
void TControlRed::CalcularTrazador(const std::string& ID) { red_->CalcularTrazador(ID); }
// Makes the same network call as CalcularTrazador, so a change in one has to be made in the other.
// The inverse pair below is in the same position.
void TControlRed::EjecutarTrazador(const std::string& ID) { red_->CalcularTrazador(ID); }
void TControlRed::CalcularTrazadorInverso(const std::string& ID) { red_->CalcularTrazadorInverso(ID); }
void TControlRed::EjecutarTrazadorInverso(const std::string& ID) { red_->CalcularTrazadorInverso(ID); }
void TControlRed::CalcularProcedencia(const std::string& ID) { red_->CalcularProcedencia(ID); }
void TControlRed::SetTrazadorEmbalse(const std::string& ID, double Valor) { red_->GetEmbalse(ID)->SetTrazador(Valor); }
// GetFuente finds tanks as well as reservoirs, so this works for either, while SetTrazadorEmbalse
// looks among reservoirs only.
void TControlRed::SetTrazadorFuente(const std::string& ID, double Valor) { red_->GetFuente(ID)->SetTrazador(Valor); }
double TControlRed::GetTrazadorFuente(const std::string& ID) const { return red_->GetFuente(ID)->GetTrazador(); }

TUnion* TControlRed::GetUnionPadreMaximoCaudal(const std::string& ID) {
    return TAnalisisCalidadRed::GetUnionPadreMaximoCaudal(*red_, ID);
}

// The list is created with the controller's factory and belongs to the caller.
std::unique_ptr<TListaGenerica> TControlRed::GetCaminoMaximoCaudal(const std::string& ID) {
    return TAnalisisCalidadRed::GetCaminoMaximoCaudal(*red_, *fabrica_, ID);
}

void TControlRed::CalcularCalidad(const std::string& Variable, const std::string& Fuente) {
    TControlCalidadAgua::CalcularCalidad(GetRedActual(), Variable, Fuente);
}

double TControlRed::GetPasoCalidad() const { return THidraulica::GetInstance().GetPasoCalidad(); }
// The step is in minutes and belongs to the hydraulics singleton, so it stays the same when the
// network is replaced.
void TControlRed::SetPasoCalidad(double Minutos) { THidraulica::GetInstance().SetPasoCalidad(Minutos); }

void TControlRed::SetCalidadInicialEmbalse(const std::string& ID, double Cloro, double Edad) {
    // The lookup and both conversions come before the first setter, so a failure there leaves the
    // reservoir unchanged. The chlorine value is stored twice, as the initial one and as the
    // current concentration, so that the two agree from the start.
    TEmbalse* embalse = red_->GetEmbalse(ID);
    const double cloro = ConvertirASI("EMBALSE", "CLORO0", Cloro);
    const double edad = ConvertirASI("EMBALSE", "EDAD0", Edad);
    embalse->SetCloro0(cloro);
    embalse->SetEdad0(edad);
    embalse->SetConcentracion(cloro);
}

void TControlRed::SetCalidadInicialNodo(const std::string& ID, double Cloro, double Edad) {
    TNodo* nodo = red_->GetNodo(ID);
    nodo->SetCloro0(Cloro);
    nodo->SetEdad0(Edad);
}

void TControlRed::SetCalidadInicialTanque(const std::string& ID, double Cloro, double Edad, double Kb) {
    TTanque* tanque = red_->GetTanquePorID(ID);
    tanque->SetCloro0(Cloro);
    tanque->SetEdad0(Edad);
    tanque->SetKb(Kb);
}

// Kw comes before Kb here, while UpDateTubo takes Kb first. Both are doubles, so swapped arguments
// compile without a warning.
void TControlRed::SetReaccionTubo(const std::string& ID, double Kw, double Kb) {
    TTubo* tubo = red_->GetTubo(ID);
    tubo->SetKw(Kw);
    tubo->SetKb(Kb);
}

double TControlRed::GetKbTubo(const std::string& ID) const { return red_->GetTubo(ID)->GetKb(); }
double TControlRed::GetKwTubo(const std::string& ID) const { return red_->GetTubo(ID)->GetKw(); }
void TControlRed::SetParametroMezclaTanque(const std::string& ID, double Fraccion) {
    red_->GetTanquePorID(ID)->SetFraccionMezcla(Fraccion);
}
void TControlRed::SetModeloMezclaTanque(const std::string& ID, const std::string& Modelo) {
    red_->GetTanquePorID(ID)->SetModeloMezcla(Modelo);
}

void TControlRed::GetTablaCalidadInicialEmbalses(TMatrizGenerica& Matriz) const {
    // List and count come from different sources, the ordered members and the network, and have to
    // describe the same elements. The three tables below follow the same rule, each with its own
    // pair.
    TTablasCalidad::GetTablaCalidadInicial(*GetEmbalsesOrdenados(), red_->GetCountEmbalses(), Matriz);
}
void TControlRed::GetTablaCalidadInicialNodos(TMatrizGenerica& Matriz) const {
    TTablasCalidad::GetTablaCalidadInicial(*GetNodosOrdenados(), red_->GetCountNodos(), Matriz);
}
void TControlRed::GetTablaCalidadInicialTanques(TMatrizGenerica& Matriz) const {
    TTablasCalidad::GetTablaCalidadInicialTanques(*GetTanquesOrdenados(), red_->GetCountTanques(), Matriz);
}
void TControlRed::GetTablaReaccionTubos(TMatrizGenerica& Matriz) const {
    TTablasCalidad::GetTablaReaccionTubos(*GetTubosOrdenados(), red_->GetCountArcos(), Matriz);
}

// ---- Checks after hydraulic runs -------------------------------------------------------

bool TControlRed::CerrarValvulasContraflujo() { return red_->CerrarValvulasFlujoInverso(); }
void TControlRed::CalcularCoeficientesBombas() { red_->CalcularCoeficientesBombas(); }
void TControlRed::VerificarNivelesTanques() { red_->VerificarNivelesTanques(); }
void TControlRed::VerificarNivelesTanquesPaso(int Paso) { red_->VerificarNivelesEnPaso(Paso); }
// The limit goes to the network without conversion, here and in HayPresionMenor, so it has to be
// in the unit pressures are stored in and not in the one on display.
std::vector<std::string> TControlRed::GetNodosPresionMenor(double Limite) const { return red_->GetNodosPresionBaja(Limite); }
bool TControlRed::HayPresionMenor(double Limite) const { return red_->HayPresionBaja(Limite); }
