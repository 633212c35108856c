/*
 * Builds three element errors, each passing a message with the ID to TGrafoException and keeping
 * the bare ID for GetID.
 */
#include "logica/red/ElementoException.h"

TNodoException::TNodoException(const std::string& ID) : TGrafoException("Error en el nodo " + ID), id_(ID) {}

TVerticeException::TVerticeException(const std::string& TuboID)
    : TGrafoException("Error en el vértice del tubo " + TuboID), id_(TuboID) {}

TTuboException::TTuboException(const std::string& ID) : TGrafoException("Error en el tubo " + ID), id_(ID) {}
