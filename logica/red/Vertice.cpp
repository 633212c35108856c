/*
 * Builds a pipe's vertex as a union; the function try block also catches what the TUnion
 * constructor throws, and rethrows it with the pipe's ID or a prefix.
 */
#include "logica/red/Vertice.h"

#include "logica/red/ElementoException.h"

TVertice::TVertice(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, const std::string& TuboID) try
    : TUnion(ID, Owner, X, Y, Z), tuboID_(TuboID) {
} catch (const TVerticeException&) {
    throw TVerticeException(TuboID);
} catch (const TGrafoException& e) {
    throw TGrafoException(std::string("[TVertice.Init]") + e.what());
} catch (const std::exception& e) {
    throw NalvoError(std::string("[TVertice.Create]") + e.what());
}
