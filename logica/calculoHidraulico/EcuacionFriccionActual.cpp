/*
 * Keeps one pointer to the equation in force, which Get reads and Set and Reiniciar replace.
 */
#include "logica/calculoHidraulico/EcuacionFriccionActual.h"

#include "logica/calculoHidraulico/EcuacionDarcy_Weissbach.h"

// The local static is set on first use, and the returned reference lets callers replace it.
TEcuacionFriccionGenerica*& TEcuacionFriccionActual::Actual() {
    static TEcuacionFriccionGenerica* actual = &TEcuacionDarcy_Weissbach::GetInstance();
    return actual;
}

TEcuacionFriccionGenerica& TEcuacionFriccionActual::Get() { return *Actual(); }

void TEcuacionFriccionActual::Set(TEcuacionFriccionGenerica& Ecuacion) { Actual() = &Ecuacion; }

void TEcuacionFriccionActual::Reiniciar() { Actual() = &TEcuacionDarcy_Weissbach::GetInstance(); }
