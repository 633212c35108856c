#pragma once
// Fixture of the genetic design tests: the design fixture's resets plus the uniform
// generator's record and the genetic design controller back at their start.
#include "logica/diseno/ControlDisenoGenetico.h"
#include "logica/diseno/Uniforme.h"
#include "tests/logica/diseno/ControlDisenoPrueba.h"

class GeneticoPrueba : public ControlDisenoPrueba {
protected:
    GeneticoPrueba() { ReiniciarGenetico(); }
    ~GeneticoPrueba() override { ReiniciarGenetico(); }

    static void ReiniciarGenetico() {
        TUnif01Persist::ReiniciarRegistro();
        TControlDisenoGenetico::GetInstance().Reiniciar();
    }
};
