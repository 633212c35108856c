/*
 * Accumulates the water volume and substance masses that reach a junction or reservoir and turns
 * them into concentrations. Calls by keyword resolve it to an index through Indice and then use
 * the four-entry arrays, except for the tracer, which has its own mass and concentration fields.
 * Volume and masses must be added before CalcularConcentracion uses them; Limpiar then empties
 * them for the next sub-step and leaves the concentrations as they are. The two classes differ in
 * that calculation and in the element they read from and write to.
 */
#include "logica/calculoHidraulico/UnionCalAgua.h"

#include "logica/calculoHidraulico/Segmento.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/utilidades/NalvoError.h"

namespace {
// Follows the index order of the concentration and mass arrays. The tracer has no entry, so its
// index must be caught before this array is read.
const char* const kIniciales[] = {"CLORO0", "THM0", "EDAD0", "QUIMICO0"};
}  // namespace

int TUnionCalAgua::Indice(const std::string& Variable, const char* Operacion) const {
    const int i = IndiceVariableCalidad(Variable);
    if (i < 0)
        throw NalvoError(std::string("[") + GetNombreClase() + "." + Operacion +
                         "]\nVariable de Modelacion de Calidad de Agua no Definida: " + Variable);
    return i;
}

double TUnionCalAgua::LeerValorInicial(const std::string& Variable, const char* Operacion) const {
    const int i = Indice(Variable, Operacion);
    return i == kVariableTrazador ? 0.0 : GetElemento().GetValor(kIniciales[i]);
}

// A mass of 6 in a volume of 3 gives 2. Neither sum is cleared here: the volume is shared by all
// the variables and must last until the final one is calculated.
void TUnionCalAgua::ConcentracionDeMasa(int I) {
    if (I == kVariableTrazador)
        CalcularConcentracionTrazador();
    else
        concentraciones_[I] = GetVolumen() > 0 ? masas_[I] / GetVolumen() : 0;
}

void TUnionCalAgua::AddMasa(const std::string& Variable, double Masa) {
    AddMasa(Indice(Variable, "AddMasa"), Masa);
}

double TUnionCalAgua::GetMasa(const std::string& Variable) const {
    const int i = Indice(Variable, "GetMasa");
    return i == kVariableTrazador ? GetMasaTrazador() : masas_[i];
}

double TUnionCalAgua::GetConcentracion(const std::string& Variable) const {
    return GetConcentracion(Indice(Variable, "GetConcentracion"));
}

void TUnionCalAgua::SetConcentracion(const std::string& Variable) {
    SetVariable(Variable, LeerValorInicial(Variable, "SetConcentracion"));
}

void TUnionCalAgua::SetVariable(const std::string& Variable, double Valor) {
    const int i = Indice(Variable, "SetVariable");
    if (i == kVariableTrazador)
        SetConcentracionTrazador(Valor);
    else
        concentraciones_[i] = Valor;
}

void TUnionCalAgua::GuardarConcentracion(const std::string& Variable) {
    const int i = Indice(Variable, "GuardarConcentracion");
    GetElemento().SetValor(kVariablesCalidad[i], i == kVariableTrazador ? GetConcentracionTrazador() : concentraciones_[i]);
}

void TUnionCalAgua::Limpiar() {
    LimpiarVolumen();
    for (double& m : masas_) m = 0;
    masaTrazador_ = 0;
}

// ---- Junction ---------------------------------------------------------------------------

TNodoCalAgua::TNodoCalAgua(TNodo& Nodo) : TUnionCalAgua(Nodo.GetID()), nodo_(Nodo) {}

THidraObjeto& TNodoCalAgua::GetElemento() const { return nodo_; }

void TNodoCalAgua::CalcularConcentracion(const std::string& Variable, double) {
    ConcentracionDeMasa(Indice(Variable, "CalcularConcentracion"));
}

// ---- Reservoir --------------------------------------------------------------------------

TFuenteCalAgua::TFuenteCalAgua(TEmbalse& Embalse) : TUnionCalAgua(Embalse.GetID()), embalse_(Embalse) {}

THidraObjeto& TFuenteCalAgua::GetElemento() const { return embalse_; }

// Dropping the mass without touching concentraciones_ is what keeps the loaded value in place; the
// tracer takes the ordinary path of mass over volume.
void TFuenteCalAgua::CalcularConcentracion(const std::string& Variable, double) {
    const int i = Indice(Variable, "CalcularConcentracion");
    if (i == kVariableTrazador)
        ConcentracionDeMasa(i);
    else
        masas_[i] = 0;
}
