#include "interfaz/utilidades/ListaSingleton.h"

#include <vector>

#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace {

std::unique_ptr<TListaSingleton>& InstanciaLista() {
    static std::unique_ptr<TListaSingleton> instancia;
    return instancia;
}

// The lists handed out stay alive for the whole run, as the main window may still hold one.
std::vector<std::unique_ptr<TListaGenerica>>& Listas() {
    static std::vector<std::unique_ptr<TListaGenerica>> listas;
    return listas;
}

}  // namespace

TListaSingleton::TListaSingleton() {
    Listas().push_back(TListaOrdenadaFabrica::GetInstance()->CrearLista());
    lista_ = Listas().back().get();
}

TListaSingleton& TListaSingleton::GetInstance() {
    auto& instancia = InstanciaLista();
    if (!instancia) instancia.reset(new TListaSingleton());
    return *instancia;
}

void TListaSingleton::Destruir() { InstanciaLista().reset(); }
