/*
 * Composes the Spanish text of graph and network errors and passes it to the base classes, with
 * the IDs kept apart so a handler reads them through getters instead of parsing what(). Sharing
 * TElementoException or TArcoUnionException lets a handler catch a whole group. Tank-level
 * messages are gathered after construction, while disconnected unions are handed over at once.
 */
#include "logica/utilidades/GrafoException.h"

// Derives from TGrafoException, so a handler for TElementoException misses it although it also
// carries an ID.
TEmbalseException::TEmbalseException(const std::string& ID)
    : TGrafoException("Error en el embalse " + ID), id_(ID) {}

TElementoYaExisteException::TElementoYaExisteException(const std::string& ID)
    : TElementoException(ID, "El elemento " + ID + " ya existe") {}

TElementoNoEncontradoException::TElementoNoEncontradoException(const std::string& ID)
    : TElementoException(ID, "El elemento " + ID + " no se encontró") {}

TArcoDeOtroGrafoException::TArcoDeOtroGrafoException(const std::string& Arco)
    : TElementoException(Arco, "El arco " + Arco + " pertenece a otro grafo") {}

TUnionDeOtroGrafoException::TUnionDeOtroGrafoException(const std::string& Union)
    : TElementoException(Union, "La unión " + Union + " pertenece a otro grafo") {}

TArcoEnLaMismaUnionException::TArcoEnLaMismaUnionException(const std::string& Arco, const std::string& Union)
    : TArcoUnionException(Arco, Union,
                          "No se puede hacer el arco " + Arco + " de la unión " + Union + " hasta sí misma") {}

TUnionNoPuedeTenerArcosException::TUnionNoPuedeTenerArcosException(const std::string& Union)
    : TElementoException(Union, "La unión " + Union + " no puede tener arcos") {}

TArcoNoApuntaAUnionException::TArcoNoApuntaAUnionException(const std::string& Arco, const std::string& Union)
    : TArcoUnionException(Arco, Union, "El arco " + Arco + " no apunta a la unión " + Union) {}

TArcoConectadoException::TArcoConectadoException(const std::string& Arco, const std::string& Union)
    : TArcoUnionException(Arco, Union, "El arco " + Arco + " está conectado a la unión " + Union) {}

// Only the name is kept on its own; the text after the tab is readable just through the message.
TRedException::TRedException(const std::string& Red, const std::string& Texto)
    : NalvoError("Error en la red " + Red + "\t" + Texto), red_(Red) {}

TLaUnionNoEsUnEmbalseException::TLaUnionNoEsUnEmbalseException(const std::string& Union)
    : TElementoException(Union, "La unión " + Union + " no es un embalse") {}

TLaUnionNoEsUnNodoException::TLaUnionNoEsUnNodoException(const std::string& Union)
    : TElementoException(Union, "La unión " + Union + " no es un nodo") {}

TElArcoNoEsUnTuboException::TElArcoNoEsUnTuboException(const std::string& Arco)
    : TElementoException(Arco, "El arco " + Arco + " no es un tubo") {}

// The step is not part of the message; GetPasoTiempo gives it.
TNivelTanqueException::TNivelTanqueException(const std::string& Tanque, int Paso, const std::string& Texto)
    : TElementoException(Tanque, "Error en el tanque " + Tanque + ".\n" + Texto), paso_(Paso) {}

TNivelTanqueException TNivelTanqueException::ConMensaje(const std::string& Mensaje) const {
    // The empty tag picks the private constructor, which takes the message whole; the public one
    // would put the tank heading in front again.
    return TNivelTanqueException(TMensajeEntero{}, GetID(), paso_, Mensaje);
}

TNivelesTanquesException::TNivelesTanquesException()
    : NalvoError("Uno o más tanques han violado las restricciones de nivel") {}

// The fixed message names no union, so the IDs come only from the getters.
TNodosDesconectadosException::TNodosDesconectadosException(std::vector<std::string> Uniones)
    : NalvoError("Error en el cálculo. Hay dos posibles razones:\n1. Hay uniones sin Tubos.\n"
                 "2. Hay uniones con todos sus tubos cerrados"),
      uniones_(std::move(Uniones)) {}

std::string TNodosDesconectadosException::GetListaTexto() const {
    std::string texto;
    // With six IDs the fifth ends in CR and the sixth in TAB; the last separator stays, and an
    // empty list gives an empty string.
    for (size_t i = 0; i < uniones_.size(); ++i) texto += uniones_[i] + ((i + 1) % 5 == 0 ? "\r" : "\t");
    return texto;
}
