/*
 * Gives access to a source's values by keyword through one static table that GetValor and SetValor
 * both search. Names missing from it go to TUnion, whose failures come back as a "not defined"
 * error for TFuente. Head, pressure and demand pass through the virtual accessors, so the subclass
 * decides which entry of a series is used, while the analysis values are read straight from the
 * fields.
 */
#include "logica/red/Fuente.h"

#include "logica/red/ElementoException.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

// The try covers the initializer list too, so a failure in TUnion or in a series is also reported
// with the ID. The handler may use the parameters but not the members, which are already
// destroyed.
TFuente::TFuente(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, double LGH) try
    : TUnion(ID, Owner, X, Y, Z), lgh_{LGH}, presion_{0.0}, demanda_{0.0} {
} catch (const std::exception& e) {
    throw NalvoError("Error al crear la fuente " + ID + e.what());
}

// The slots are name, read, read at a step, and write. A null slot limits access: LGH_Ideal can
// only be read and CLORO only written. DISTANCIA reads 0 even after a write, whose value shows
// only through GetDistancia. The static table outlives the span returned.
std::span<const TVariableElemento<TFuente>> TFuente::GetVariables() {
    using F = TFuente;
    static const TVariableElemento<TFuente> tabla[] = {
        {"LGH", [](F& f, int) { return f.GetLGH(); }, nullptr, [](F& f, int, double v) { f.SetLGH(v); }, false},
        {"PRESION", [](F& f, int) { return f.GetPresion(); }, nullptr, [](F& f, int, double v) { f.SetPresion(v); },
         false},
        {"DEMANDA", [](F& f, int) { return f.GetDemanda(); }, nullptr, [](F& f, int, double v) { f.SetDemanda(v); },
         false},
        {"TRAZADOR", LeerCampo<&F::trazador_>, nullptr, EscribirCampo<&F::trazador_>, false},
        {"EDAD", LeerCampo<&F::edad_>, nullptr, EscribirCampo<&F::edad_>, false},
        {"LGH_Ideal", [](F& f, int) { return f.GetLGH(); }, nullptr, nullptr, false},
        // A source is a distance origin.
        {"DISTANCIA", [](F&, int) { return 0.0; }, nullptr, EscribirCampo<&F::distancia_>, false},
        {"CONCENTRACION", LeerCampo<&F::concentracion_>, nullptr, EscribirCampo<&F::concentracion_>, false},
        {"PROCEDENCIA", LeerCampo<&F::procedencia_>, nullptr, EscribirCampo<&F::procedencia_>, false},
        {"CLORO", nullptr, nullptr, [](F& f, int, double v) { f.SetCloro0(v); }, false},
        {"TRIHALOMETANO", nullptr, nullptr, [](F& f, int, double v) { f.SetTHM0(v); }, false},
        {"QUIMICO", nullptr, nullptr, [](F& f, int, double v) { f.SetQuimico0(v); }, false},
        {"EDAD_DINAMICA", nullptr, nullptr, [](F& f, int, double v) { f.SetEdad0(v); }, false},
    };
    return tabla;
}

double TFuente::GetValor(const std::string& Variable) {
    if (const auto* variable = BuscarVariableElemento(GetVariables(), Variable)) {
        // A known name without a reader is refused here and does not fall through to the union.
        if (!variable->Leer) throw NalvoError(MensajeVariableNoDefinida(Variable, "TFuente"));
        return variable->Leer(*this, 0);
    }
    try {
        return TUnion::GetValor(Variable);
    } catch (const std::exception&) {
        throw NalvoError(MensajeVariableNoDefinida(Variable, "TFuente"));
    }
}

// The qualified call skips virtual dispatch, so a subclass's own GetValor is not used here.
double TFuente::GetValorEnPaso(const std::string& Variable, int /*Paso*/) { return TFuente::GetValor(Variable); }

void TFuente::SetValor(const std::string& Variable, double Valor) {
    if (const auto* variable = BuscarVariableElemento(GetVariables(), Variable)) {
        if (!variable->Escribir) throw NalvoError(MensajeVariableNoDefinida(Variable, "TFuente"));
        variable->Escribir(*this, 0, Valor);
        return;
    }
    try {
        TUnion::SetValor(Variable, Valor);
    } catch (const std::exception&) {
        throw NalvoError(MensajeVariableNoDefinida(Variable, "TFuente"));
    }
}

// Knows fewer names than the table: EDAD, for example, gives the empty text.
std::string TFuente::GetValorTexto(const std::string& Variable) {
    if (Variable == "ID") return GetID();
    if (Variable == "X") return FormatearReal(GetX());
    if (Variable == "Y") return FormatearReal(GetY());
    if (Variable == "Z") return FormatearReal(GetZ());
    if (Variable == "LGH") return FormatearReal(GetLGH());
    if (Variable == "PRESION") return FormatearReal(GetPresion());
    if (Variable == "CONCENTRACION") return FormatearReal(concentracion_);
    if (Variable == "TRAZADOR") return FormatearReal(trazador_);
    return "";
}

// The series are left to the subclass, as TEmbalse does in CopiarEnGrafo.
void TFuente::CopiarCalidadEn(TFuente& Copia) const {
    Copia.concentracion_ = concentracion_;
    Copia.edad_ = edad_;
    Copia.trazador_ = trazador_;
    Copia.procedencia_ = procedencia_;
}
