/*
 * Creates the single shared version record on first use.
 */
#include "logica/control/ControlVersion.h"

TControlVersion& TControlVersion::GetInstance() {
    static TControlVersion instancia;
    return instancia;
}
