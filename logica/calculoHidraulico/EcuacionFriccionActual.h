#pragma once
// The process-wide current friction equation, which pipes use for their total and friction
// losses by keyword. The calculator registry selects it; until then it is Darcy-Weisbach.
class TEcuacionFriccionGenerica;

class TEcuacionFriccionActual {
public:
    static TEcuacionFriccionGenerica& Get();
    static void Set(TEcuacionFriccionGenerica& Ecuacion);
    // Back to Darcy-Weisbach.
    static void Reiniciar();

private:
    static TEcuacionFriccionGenerica*& Actual();
};
