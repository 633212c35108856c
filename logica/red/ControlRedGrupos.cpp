// The groups, actions and ordered member lists of the network controller: thin forwards to the
// group controller, the action operations and the ordered lists it owns.
#include "logica/grupos/AccionesRed.h"
#include "logica/grupos/ControlGrupo.h"
#include "logica/grupos/MiembrosOrdenados.h"
#include "logica/red/ControlRed.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/OperadorLista.h"

// ---- Groups ---------------------------------------------------------------------------------

void TControlRed::NewGrupo(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                           const std::string& Variable, const std::string& Operador, const std::string& Unidad,
                           double Valor1, double Valor2) {
    // This creator goes to acciones_, while the other creators of groups below go to
    // controlGrupo_, so a change in how groups are made may have to be done in both. Both values
    // are handed on whatever Operador is.
    acciones_->NewGrupo(Nombre, Descripcion, Tipo, Variable, Operador, Unidad, Valor1, Valor2);
}

void TControlRed::NewGrupoDeElementos(const std::string& Nombre, const std::string& Descripcion,
                                      const std::string& Tipo, const std::vector<std::string>& IDs) {
    controlGrupo_->NewGrupoDeElementos(Nombre, Descripcion, Tipo, IDs);
}

void TControlRed::NewGrupoDeObjetos(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                                    const std::vector<TAgrupableItem*>& Objetos) {
    controlGrupo_->NewGrupoDeObjetos(Nombre, Descripcion, Tipo, Objetos);
}

// No name for the resulting group is passed here, unlike the list form below, so the group
// controller has to settle it.
void TControlRed::NewGrupoPorOperacion(const std::string& A, const std::string& B, const std::string& Operacion) {
    // The operation moves from last to first: a call with ("G1", "G2", op) arrives as (op, "G1",
    // "G2"). The three arguments are strings, so a wrong order would still compile.
    controlGrupo_->NewGrupoPorOperacion(Operacion, A, B);
}

void TControlRed::NewGrupoPorOperacionLista(const std::string& Nombre, const std::string& Operacion,
                                            const std::vector<std::string>& Grupos) {
    controlGrupo_->NewGrupoPorOperacionLista(Nombre, Operacion, Grupos);
}

// The const covers the controller's pointer, not the group: the caller gets a modifiable TGrupo
// even through a const controller.
TGrupo& TControlRed::GetGrupo(const std::string& Nombre) const { return controlGrupo_->GetGrupo(Nombre); }

// This hands out a reference to a list the caller does not own, so it must not be deleted.
// GetGruposPorTipo below differs: its unique_ptr makes the caller the owner of the list object.
TListaGenerica& TControlRed::GetGrupos() const { return controlGrupo_->GetListaGrupos(); }

std::unique_ptr<TListaGenerica> TControlRed::GetGruposPorTipo(const std::string& Tipo) const {
    return controlGrupo_->GetGruposPorTipo(Tipo);
}

std::string TControlRed::GetTipoGrupo(const std::string& Nombre) const { return controlGrupo_->GetTipoGrupo(Nombre); }

// The group is looked up first and its text is returned by value, so the string stays valid after
// the group changes or goes. An unknown name meets whatever GetGrupo does with it; ExisteGrupo can
// be asked beforehand.
std::string TControlRed::GetDescripcionGrupo(const std::string& Nombre) const {
    return controlGrupo_->GetGrupo(Nombre).GetDescripcion();
}

bool TControlRed::ExisteGrupo(const std::string& Nombre) const { return controlGrupo_->ExisteGrupo(Nombre); }

void TControlRed::DeleteGrupo(const std::string& Nombre) { controlGrupo_->DeleteGrupo(Nombre); }

// The current name comes first and the new one second; both are strings, so swapping them compiles
// without complaint.
void TControlRed::RenombrarGrupo(const std::string& Nombre, const std::string& Nuevo) {
    controlGrupo_->RenombrarGrupo(Nombre, Nuevo);
}

int TControlRed::GetNumGrupos() const { return controlGrupo_->GetNumGrupos(); }

// The operators do not come from the group controller: TOperadorLista builds the list with
// fabrica_, and the caller owns it.
std::unique_ptr<TListaGenerica> TControlRed::GetOperadores() const { return TOperadorLista::GetOperadores(fabrica_); }

// ---- Operations on a group ------------------------------------------------------------------

void TControlRed::AplicarSumaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor) {
    acciones_->AplicarSumaSobreGrupo(Grupo, Variable, Valor);
}

void TControlRed::AplicarRestaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor) {
    acciones_->AplicarRestaSobreGrupo(Grupo, Variable, Valor);
}

void TControlRed::AplicarSustitucionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor) {
    acciones_->AplicarSustitucionSobreGrupo(Grupo, Variable, Valor);
}

void TControlRed::AplicarMultiplicacionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                                  double Factor) {
    acciones_->AplicarMultiplicacionSobreGrupo(Grupo, Variable, Factor);
}

void TControlRed::AplicarDivisionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Divisor) {
    // The divisor goes on as it came, zero included, so the handling of a zero divisor belongs to
    // acciones_.
    acciones_->AplicarDivisionSobreGrupo(Grupo, Variable, Divisor);
}

// The signature equals that of AplicarSustitucionSobreGrupo, so calling one in place of the other
// compiles; they reach different operations in acciones_.
void TControlRed::AplicarSustitucionUnidadLongitud(const std::string& Grupo, const std::string& Variable,
                                                   double Valor) {
    acciones_->AplicarSustitucionUnidadLongitud(Grupo, Variable, Valor);
}

void TControlRed::SetEstadoTubosGrupo(const std::string& Grupo, bool Abierto) {
    acciones_->SetEstadoTubosGrupo(Grupo, Abierto);
}

// Here the operation is chosen at run time by its text, where the methods above fix it by their
// name. It stands before the value, as in AddAccion.
void TControlRed::AplicarOperacionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                             const std::string& Operacion, double Valor) {
    acciones_->AplicarOperacionSobreGrupo(Grupo, Variable, Operacion, Valor);
}

// ---- Actions --------------------------------------------------------------------------------

void TControlRed::AddAccion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                            double Valor) {
    // Nothing is returned, so a caller that needs the new action's ID has to find it through the
    // listings. HayAccionIgual takes the same four fields and can be asked first to avoid a
    // duplicate; this method does not ask it.
    acciones_->AddAccion(Tipo, Variable, Operacion, Valor);
}

bool TControlRed::HayAccionIgual(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                                 double Valor) const {
    return acciones_->HayAccionIgual(Tipo, Variable, Operacion, Valor);
}

bool TControlRed::ExisteAccion(const std::string& ID) const { return acciones_->ExisteAccion(ID); }

// The result can be null, and AccionExistente below relies on that to detect an unknown ID.
// Callers of this method must test it before use.
TAccion* TControlRed::GetAccion(const std::string& ID) const { return acciones_->GetAccion(ID); }

void TControlRed::DeleteAccion(const std::string& ID) { acciones_->DeleteAccion(ID); }

std::vector<std::string> TControlRed::GetListaAcciones() const { return acciones_->GetListaAcciones(); }

std::vector<std::string> TControlRed::GetAccionesPorTipo(const std::string& Tipo) const {
    return acciones_->GetAccionesPorTipo(Tipo);
}

// Turns the null of a failed lookup into an exception, so the four field getters below can
// dereference without a test of their own. For the ID "A7" the message ends in "no existe la
// acción A7"; its prefix names GetAccion, but it is thrown here.
TAccion& TControlRed::AccionExistente(const std::string& ID) const {
    TAccion* accion = acciones_->GetAccion(ID);
    if (accion == nullptr) throw TAccionException("[TControlRed.GetAccion]: no existe la acción " + ID);
    return *accion;
}

std::string TControlRed::GetTipoAccion(const std::string& ID) const { return AccionExistente(ID).GetTipo(); }

std::string TControlRed::GetVariableAccion(const std::string& ID) const { return AccionExistente(ID).GetVariable(); }

std::string TControlRed::GetOperacionAccion(const std::string& ID) const {
    return AccionExistente(ID).GetOperacion();
}

// Any double could be a real value, so no return value could mark a missing action; the exception
// from AccionExistente is what tells the caller.
double TControlRed::GetValorAccion(const std::string& ID) const { return AccionExistente(ID).GetValor(); }

void TControlRed::AplicarAccionSobreGrupo(const std::string& Accion, const std::string& Grupo) {
    acciones_->AplicarAccionSobreGrupo(Accion, Grupo);
}

// Groups come first and actions second, the reverse of AplicarAccionSobreGrupo above. Both are
// vectors of strings, so the compiler cannot catch a swap.
void TControlRed::AplicarAccionesSobreGrupos(const std::vector<std::string>& Grupos,
                                             const std::vector<std::string>& Acciones) {
    acciones_->AplicarAccionesSobreGrupos(Grupos, Acciones);
}

// ---- Ordered member lists -------------------------------------------------------------------

std::unique_ptr<TListaGenerica> TControlRed::GetNodosOrdenados() const { return miembros_->GetNodosOrdenados(); }
// The caller owns the list object that each of these getters returns and must keep the unique_ptr
// alive while walking it. Dereferencing the result inside a call is fine, as the temporary lives
// until the full statement ends.
std::unique_ptr<TListaGenerica> TControlRed::GetTubosOrdenados() const { return miembros_->GetTubosOrdenados(); }
std::unique_ptr<TListaGenerica> TControlRed::GetVRPOrdenadas() const { return miembros_->GetVRPOrdenadas(); }
std::unique_ptr<TListaGenerica> TControlRed::GetVCCOrdenadas() const { return miembros_->GetVCCOrdenadas(); }
std::unique_ptr<TListaGenerica> TControlRed::GetVPGOrdenadas() const { return miembros_->GetVPGOrdenadas(); }
std::unique_ptr<TListaGenerica> TControlRed::GetVRCOrdenadas() const { return miembros_->GetVRCOrdenadas(); }
std::unique_ptr<TListaGenerica> TControlRed::GetChequesOrdenados() const { return miembros_->GetChequesOrdenados(); }
std::unique_ptr<TListaGenerica> TControlRed::GetVBPOrdenadas() const { return miembros_->GetVBPOrdenadas(); }
std::unique_ptr<TListaGenerica> TControlRed::GetBombasOrdenadas() const { return miembros_->GetBombasOrdenadas(); }
std::unique_ptr<TListaGenerica> TControlRed::GetTanquesOrdenados() const { return miembros_->GetTanquesOrdenados(); }
std::unique_ptr<TListaGenerica> TControlRed::GetEmbalsesOrdenados() const { return miembros_->GetEmbalsesOrdenados(); }

std::unique_ptr<TListaGenerica> TControlRed::GetTubosOrdenadosPor(const std::string& Clave) const {
    return miembros_->GetTubosOrdenadosPor(Clave);
}

// One list is asked for without a valve type, unlike the getters by type above. The map matrices
// of valves call it with the mapped variable as the key.
std::unique_ptr<TListaGenerica> TControlRed::GetValvulasOrdenadasPor(const std::string& Clave) const {
    return miembros_->GetValvulasOrdenadasPor(Clave);
}

std::unique_ptr<TListaGenerica> TControlRed::GetBombasOrdenadasPor(const std::string& Clave) const {
    return miembros_->GetBombasOrdenadasPor(Clave);
}
