#pragma once
// The store of diameter sets: tables CONJUNTO_DIAMETROS (one row a set: name, unit) and
// LISTA_DIAMETROS (one row a diameter: set name, value in the set's unit).
#include <memory>
#include <vector>

#include "logica/diseno/ConjuntoDiametros.h"
#include "persistencia/DAOGenerico.h"

class TDAODiametros : public TDAOGenerico {
public:
    static TDAODiametros& GetInstance();

    // The sets of the open store, in file order; none without CONJUNTO_DIAMETROS. A set's
    // values are the rows of LISTA_DIAMETROS under exactly its name, in file order.
    std::vector<std::unique_ptr<TConjuntoDiametros>> LeerConjuntos();
    // The sets a save writes; the caller keeps them.
    void SetConjuntos(std::vector<const TConjuntoDiametros*> Conjuntos) { conjuntos_ = std::move(Conjuntos); }

protected:
    void CrearTablas() override;
    // One CONJUNTO_DIAMETROS row per set, then one LISTA_DIAMETROS row per value.
    void GuardarDatos() override;

private:
    TDAODiametros() = default;

    std::vector<const TConjuntoDiametros*> conjuntos_;
};
