#pragma once
// Element IDs in a check list whose entries carry the items.
#include <memory>
#include <string>

#include "logica/red/ListaIDs.h"

class TFrameListaChequeoGenerica;

// Loads the IDs under the title, nothing checked; answers the holder of the items, which must
// outlive the entries.
std::unique_ptr<TListaIDs> CargarIDsChequeo(TFrameListaChequeoGenerica& Lista, const std::string& Titulo, TListaIDs IDs);
