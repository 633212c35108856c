/*
 * Applies changes to whole groups of network elements and keeps the named actions that store such
 * changes for later use. Values to add, subtract or assign arrive in display units and go through
 * the catalogue conversion first, while factors and divisors pass through as given. Applying a
 * stored action means finding it by name, letting its operation code pick one of the group
 * methods, and running that method on the group. The groups belong to the controller received by
 * reference, whereas the action list belongs to this object, so a new instance over other groups
 * starts with no actions.
 */
#include "logica/grupos/AccionesRed.h"

#include "logica/red/ControlVariable.h"
#include "logica/red/Tubo.h"

void TAccionesRed::NewGrupo(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                            const std::string& Variable, const std::string& Operador, const std::string&,
                            double Valor1, double Valor2) {
    // Both values use the same kind and variable for conversion, so the group controller receives
    // them in one common unit.
    grupos_.NewGrupo(Nombre, Descripcion, Tipo, Variable, Operador, Catalogo().ConvertirASI(Tipo, Variable, Valor1),
                     Catalogo().ConvertirASI(Tipo, Variable, Valor2));
}

// The kind comes from the stored group, so callers name only the group and the variable and cannot
// pass a kind that disagrees with it.
double TAccionesRed::ASI(const std::string& Grupo, const std::string& Variable, double Valor) const {
    return Catalogo().ConvertirASI(grupos_.GetGrupo(Grupo).GetTipo(), Variable, Valor);
}

void TAccionesRed::AplicarSumaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor) {
    grupos_.AplicarSumaSobreGrupo(Grupo, Variable, ASI(Grupo, Variable, Valor));
}

void TAccionesRed::AplicarRestaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor) {
    grupos_.AplicarRestaSobreGrupo(Grupo, Variable, ASI(Grupo, Variable, Valor));
}

void TAccionesRed::AplicarSustitucionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                                double Valor) {
    grupos_.AplicarSustitucionSobreGrupo(Grupo, Variable, ASI(Grupo, Variable, Valor));
}

void TAccionesRed::AplicarMultiplicacionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                                   double Factor) {
    // A factor is a ratio: doubling is 2 in whatever unit, so converting it would change the
    // result.
    grupos_.AplicarMultiplicacionSobreGrupo(Grupo, Variable, Factor);
}

void TAccionesRed::AplicarDivisionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                             double Divisor) {
    // The divisor is also a ratio and is handed on as it came.
    grupos_.AplicarDivisionSobreGrupo(Grupo, Variable, Divisor);
}

// Gate for the pipe-only operations. The kind check runs before a member is touched, and callers
// rely on it when they cast the members to TTubo.
TGrupo& TAccionesRed::GrupoDeTubos(const std::string& Grupo) const {
    TGrupo& grupo = grupos_.GetGrupo(Grupo);
    if (grupo.GetTipo() != "TUBO") throw TControlGrupoException("El grupo " + Grupo + " no es de tubos");
    return grupo;
}

void TAccionesRed::AplicarSustitucionUnidadLongitud(const std::string& Grupo, const std::string& Variable,
                                                    double Valor) {
    TGrupo& grupo = GrupoDeTubos(Grupo);
    // Converted once, before the loop, because the value is per unit of length and is the same for
    // the whole group.
    const double porMetro = Catalogo().ConvertirASI("TUBO", Variable, Valor);
    for (auto* m : grupo.GetMiembros()) {
        auto& tubo = dynamic_cast<TTubo&>(*m);
        // The old value is replaced, not added to: with a converted value of 0.02, a pipe 150 long
        // gets 3 and one 50 long gets 1.
        tubo.SetValor(Variable, tubo.GetLongitud() * porMetro);
    }
}

void TAccionesRed::SetEstadoTubosGrupo(const std::string& Grupo, bool Abierto) {
    for (auto* m : GrupoDeTubos(Grupo).GetMiembros()) dynamic_cast<TTubo&>(*m).SetAbierto(Abierto);
}

// Chooses the method by exact, case-sensitive match of the operation code. The opening and closing
// codes ignore Variable and Valor. An unknown code throws before an element changes.
void TAccionesRed::AplicarOperacionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                              const std::string& Operacion, double Valor) {
    if (Operacion == "SUMA") AplicarSumaSobreGrupo(Grupo, Variable, Valor);
    else if (Operacion == "RESTA") AplicarRestaSobreGrupo(Grupo, Variable, Valor);
    else if (Operacion == "MULTIPLICACION") AplicarMultiplicacionSobreGrupo(Grupo, Variable, Valor);
    else if (Operacion == "DIVISION") AplicarDivisionSobreGrupo(Grupo, Variable, Valor);
    else if (Operacion == "SUSTITUCION") AplicarSustitucionSobreGrupo(Grupo, Variable, Valor);
    else if (Operacion == "SUSTITUCION_UNIDAD_LONGITUD") AplicarSustitucionUnidadLongitud(Grupo, Variable, Valor);
    else if (Operacion == "ABRIR_TUBO") SetEstadoTubosGrupo(Grupo, true);
    else if (Operacion == "CERRAR_TUBO") SetEstadoTubosGrupo(Grupo, false);
    else
        throw TControlGrupoException("[TControlRed.AplicarOperacionSobreGrupo]\nLa operacion " + Operacion +
                                     " NO está definida.");
}

// A repeated action is silently ignored. The test comes first because the list itself refuses a
// name it already holds.
void TAccionesRed::AddAccion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                             double Valor) {
    if (!HayAccionIgual(Tipo, Variable, Operacion, Valor))
        acciones_.Add(std::make_unique<TAccion>(Tipo, Variable, Operacion, Valor));
}

// Equality is decided on the built name, so two values that are written alike in it count as the
// same action.
bool TAccionesRed::HayAccionIgual(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                                  double Valor) const {
    return acciones_.Existe(TAccion::Describir(Tipo, Variable, Operacion, Valor));
}

std::vector<std::string> TAccionesRed::GetListaAcciones() const { return GetAccionesPorTipo(""); }

// An empty kind means no filter, which is how GetListaAcciones gets the whole list. The IDs are
// copies, so a caller may delete actions while walking the result.
std::vector<std::string> TAccionesRed::GetAccionesPorTipo(const std::string& Tipo) const {
    std::vector<std::string> ids;
    for (const auto& a : acciones_.GetAcciones())
        if (Tipo.empty() || a->GetTipo() == Tipo) ids.push_back(a->GetID());
    return ids;
}

// Throwing counterpart of GetAccion, for callers that cannot go on without the action.
TAccion& TAccionesRed::Accion(const std::string& ID) const {
    TAccion* a = acciones_.Get(ID);
    if (a == nullptr) throw TAccionException("No existe la acción " + ID);
    return *a;
}

void TAccionesRed::AplicarAccionSobreGrupo(const std::string& Accion_, const std::string& Grupo) {
    const TAccion& a = Accion(Accion_);
    // The kind stored in the action is not passed on: the value is converted with the kind of the
    // group it is applied to.
    AplicarOperacionSobreGrupo(Grupo, a.GetVariable(), a.GetOperacion(), a.GetValor());
}

// Effects accumulate, so the order of the actions matters: on a value of 10, adding 5 and then
// multiplying by 2 gives 30, while the reverse gives 25. An element that belongs to two of the
// groups is changed once for each. An exception stops the run and leaves the earlier changes in
// place.
void TAccionesRed::AplicarAccionesSobreGrupos(const std::vector<std::string>& Grupos,
                                              const std::vector<std::string>& Acciones) {
    for (const auto& g : Grupos)
        for (const auto& a : Acciones) AplicarAccionSobreGrupo(a, g);
}
