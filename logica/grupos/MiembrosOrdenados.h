#pragma once
// Lists of the elements of a kind in a chosen order, taken from the per-kind groups of a group
// controller, refreshed from the network on every request. The caller owns the list, not the
// elements. The lists come in insertion order, so copying never renumbers the elements.
#include <memory>
#include <string>

#include "logica/grupos/ControlGrupo.h"
#include "logica/utilidades/ListaGenerica.h"

class TMiembrosOrdenados {
public:
    explicit TMiembrosOrdenados(TControlGrupo& Grupos) : grupos_(Grupos) {}

    std::unique_ptr<TListaGenerica> GetNodosOrdenados();
    std::unique_ptr<TListaGenerica> GetTubosOrdenados();
    std::unique_ptr<TListaGenerica> GetVRPOrdenadas();
    std::unique_ptr<TListaGenerica> GetVCCOrdenadas();
    std::unique_ptr<TListaGenerica> GetVPGOrdenadas();
    std::unique_ptr<TListaGenerica> GetVRCOrdenadas();
    std::unique_ptr<TListaGenerica> GetChequesOrdenados();
    std::unique_ptr<TListaGenerica> GetVBPOrdenadas();
    std::unique_ptr<TListaGenerica> GetBombasOrdenadas();
    std::unique_ptr<TListaGenerica> GetTanquesOrdenados();
    // The group's own order.
    std::unique_ptr<TListaGenerica> GetEmbalsesOrdenados();
    // "ID", "Consecutivo" or a key of the kind's ordering routine.
    std::unique_ptr<TListaGenerica> GetTubosOrdenadosPor(const std::string& Clave);
    std::unique_ptr<TListaGenerica> GetValvulasOrdenadasPor(const std::string& Clave);
    std::unique_ptr<TListaGenerica> GetBombasOrdenadasPor(const std::string& Clave);

private:
    TControlGrupo& grupos_;
};
