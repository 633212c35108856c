/*
 * Hands out lists of the network elements of one kind: it fetches that kind's group from the
 * controller, sorts it and copies it into a new list. The public methods differ only in the group
 * they ask for, the ordering routine and the key, and each ends in Copia. Those that take a key
 * use the routine of the kind's own group class; the others use the general one with "ID", except
 * for the reservoirs, which are not sorted.
 */
#include "logica/grupos/MiembrosOrdenados.h"

#include "logica/utilidades/ListaAgregacionAdaptador.h"

namespace {

std::unique_ptr<TListaGenerica> Copia(TGrupo& Grupo, void (*Ordenar)(TGrupo&, const std::string&),
                                      const std::string& Clave) {
    // The sort has to come before the copy: it returns nothing and acts on the group itself, and
    // GetLista then takes the members in the order it left.
    if (Ordenar != nullptr) Ordenar(Grupo, Clave);
    return Grupo.GetLista(*TListaAgregacionFabrica::GetInstance());
}

}  // namespace

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetNodosOrdenados() {
    return Copia(grupos_.GetNodosConsecutivos(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetTubosOrdenados() {
    return Copia(grupos_.GetTubosConsecutivos(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetVRPOrdenadas() {
    return Copia(grupos_.GetVRPConsecutivas(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetVCCOrdenadas() {
    return Copia(grupos_.GetVCCConsecutivas(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetVPGOrdenadas() {
    return Copia(grupos_.GetVPGConsecutivas(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetVRCOrdenadas() {
    return Copia(grupos_.GetVRCConsecutivas(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetChequesOrdenados() {
    return Copia(grupos_.GetChequesConsecutivos(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetVBPOrdenadas() {
    return Copia(grupos_.GetVBPConsecutivas(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetBombasOrdenadas() {
    return Copia(grupos_.GetBombasConsecutivas(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetTanquesOrdenados() {
    return Copia(grupos_.GetTanquesConsecutivos(), &TGrupo::Ordenar, "ID");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetEmbalsesOrdenados() {
    // With a null routine Copia goes straight to GetLista, so the empty key is not read.
    return Copia(grupos_.GetEmbalsesConsecutivos(), nullptr, "");
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetTubosOrdenadosPor(const std::string& Clave) {
    // The routine comes from TGrupoTubo rather than TGrupo, so Clave may be a key that only pipes
    // have.
    return Copia(grupos_.GetTubosConsecutivos(), &TGrupoTubo::Ordenar, Clave);
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetValvulasOrdenadasPor(const std::string& Clave) {
    return Copia(grupos_.GetValvulasConsecutivas(), &TGrupoValvula::Ordenar, Clave);
}

std::unique_ptr<TListaGenerica> TMiembrosOrdenados::GetBombasOrdenadasPor(const std::string& Clave) {
    return Copia(grupos_.GetBombasConsecutivas(), &TGrupoBomba::Ordenar, Clave);
}
