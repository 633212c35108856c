/*
 * Keeps an arc's two end pointers in step with the arc lists of its unions. Changing an end takes
 * the arc off the old union and adds it to the new one; both unions must have the arc's own graph
 * as owner, and the ends must differ.
 */
#include "logica/utilidades/Arco.h"

#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Union.h"

TArco::TArco(const std::string& ID, TUnion* UnionIni, TUnion* UnionFin, TGrafo* Owner)
    : THidraObjeto(ID), owner_(Owner) {
    try {
        SetUnionIni(UnionIni);
        SetUnionFin(UnionFin);
    } catch (...) {
        // The destructor does not run for an arc that was never built.
        SoltarExtremos();
        throw;
    }
}

// The copy points at the same unions but is not added to their lists here, and starts inactive.
TArco::TArco(const TArco& Arco)
    : THidraObjeto(Arco),
      unionIni_(Arco.unionIni_),
      unionFin_(Arco.unionFin_),
      sentido_(Arco.sentido_),
      marcado_(Arco.marcado_),
      owner_(Arco.owner_),
      activo_(false) {}

TArco::~TArco() { SoltarExtremos(); }

void TArco::SoltarExtremos() noexcept {
    if (unionIni_) unionIni_->SoltarArco(this);
    if (unionFin_) unionFin_->SoltarArco(this);
    unionIni_ = nullptr;
    unionFin_ = nullptr;
}

void TArco::Desconectar() {
    ConPrefijo("[TArco.Desconectar]", [&] {
        TUnion* ini = unionIni_;
        TUnion* fin = unionFin_;
        // Cleared before the calls, so the arc already has no ends while its unions remove it.
        unionIni_ = nullptr;
        unionFin_ = nullptr;
        if (ini) ini->BorrarArco(this);
        if (fin) fin->BorrarArco(this);
    });
}

void TArco::VerificarUnion(const TUnion* U) const {
    if (!U) throw TElementoNoEncontradoException("Unión");
    if (U->GetOwner() != owner_) throw TUnionDeOtroGrafoException(U->GetID());
}

void TArco::CambiarExtremo(TUnion*& extremo, TUnion* otro, TUnion* U) {
    VerificarUnion(U);
    if (U == otro) throw TArcoEnLaMismaUnionException(GetID(), U->GetID());
    if (U == extremo) return;
    TUnion* anterior = extremo;
    // extremo refers to the arc's own member; it takes the new union before the old one lets go,
    // and gets the old one back if that fails.
    extremo = U;
    try {
        if (anterior) anterior->BorrarArco(this);
    } catch (...) {
        extremo = anterior;
        throw;
    }
    U->AddArco(this);
}

void TArco::SetUnionIni(TUnion* U) {
    ConPrefijo("[TArco.SetUnionIni]", [&] { CambiarExtremo(unionIni_, unionFin_, U); });
}

void TArco::SetUnionFin(TUnion* U) {
    ConPrefijo("[TArco.SetUnionFin]", [&] { CambiarExtremo(unionFin_, unionIni_, U); });
}

void TArco::SetUniones(TUnion* Ini, TUnion* Fin) {
    // Both ends change together, which allows a reversal: for an arc from A to B, SetUnionIni(B)
    // alone is refused because B is still the other end.
    ConPrefijo("[TArco.SetUniones]", [&] {
        VerificarUnion(Ini);
        if (!Fin) throw TElementoNoEncontradoException("Unión");
        if (Ini->GetID() == Fin->GetID()) throw TArcoEnLaMismaUnionException(GetID(), Ini->GetID());
        // Refused before anything changes, with the text the end's AddArco would give.
        if (Fin->GetOwner() != owner_)
            throw NalvoError(std::string("[TUnion.AddArco]") + TArcoDeOtroGrafoException(GetID()).what());
        Desconectar();
        unionIni_ = Ini;
        unionFin_ = Fin;
        Ini->AddArco(this);
        Fin->AddArco(this);
    });
}
