#pragma once
// The process-wide list in which the main window collects the points of a line or polygon being
// drawn with the mouse.
#include <memory>

#include "logica/utilidades/ListaGenerica.h"

class TListaSingleton {
public:
    // Made on the first call with an empty sorted list.
    static TListaSingleton& GetInstance();
    // Forgets the instance, so that the next GetInstance makes a new one; the list itself is not
    // freed (its owner is whoever holds it).
    static void Destruir();

    TListaGenerica& GetLista() const { return *lista_; }

private:
    TListaSingleton();

    TListaGenerica* lista_;
};
