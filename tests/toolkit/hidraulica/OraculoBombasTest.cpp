// Differential tests of pump curves and speeds: multi-point curves under speed patterns that
// stop and restart the pumps, and one- and three-point curves at speeds other than 1.
#include "Oraculo.h"

namespace {

using oraculo::Oraculo;

// Three parallel pumps with 9-, 5- and 6-point curves (one not starting at zero flow) and
// different speed patterns fill a tank over 24 h.
const char* kBombasConPatronesDeVelocidad = R"(
[JUNCTIONS]
J1 5 0
J2 10 40 PD
J3 12 30 PD
J4 8 20 PD
[RESERVOIRS]
R1 0
[TANKS]
T1 40 5 1 15 12
[PIPES]
P1 J1 J2 500 300 120
P2 J2 J3 400 200 110
P3 J3 J4 300 150 110
P4 J2 T1 300 250 120
[PUMPS]
B1 R1 J1 HEAD CM1 PATTERN PV1
B2 R1 J1 HEAD CM2 PATTERN PV2
B3 R1 J1 HEAD CM3 SPEED 1.1 PATTERN PV3
[CURVES]
CM1 0 62
CM1 10 61
CM1 20 59
CM1 30 56
CM1 40 52
CM1 50 47
CM1 60 41
CM1 70 33
CM1 80 24
CM2 5 58
CM2 20 55
CM2 35 49
CM2 50 40
CM2 65 28
CM3 0 55
CM3 15 53
CM3 30 48
CM3 45 40
CM3 60 30
CM3 75 16
[PATTERNS]
PD 0.6 0.8 1.2 1.5 1.1 0.7
PV1 1 0.9 1.1 1.2 1 0.8
PV2 0.8 1 0 1.2 1.1 0.9
PV3 1 0 0.9 1 1.2 0.7
[TIMES]
Duration 24:00
Hydraulic Timestep 1:00
Pattern Timestep 4:00
[OPTIONS]
Units LPS
Headloss H-W
[END]
)";

// Pumps of a one-point and a three-point curve, each at speeds 0.8 and 1.2.
const char* kCurvasDeUnoYTresPuntos = R"(
[JUNCTIONS]
J1 0 0
J2 5 20
J3 0 0
J4 5 15
J5 0 0
J6 5 10
J7 0 0
J8 5 12
[RESERVOIRS]
R1 0
R2 30
[PIPES]
P1 J1 J2 300 200 120
P2 J2 R2 500 200 120
P3 J3 J4 300 200 120
P4 J4 R2 500 200 120
P5 J5 J6 300 200 120
P6 J6 R2 500 200 120
P7 J7 J8 300 200 120
P8 J8 R2 500 200 120
[PUMPS]
B1 R1 J1 HEAD C1 SPEED 0.8
B2 R1 J3 HEAD C1 SPEED 1.2
B3 R1 J5 HEAD C3 SPEED 0.8
B4 R1 J7 HEAD C3 SPEED 1.2
[CURVES]
C1 30 40
C3 0 60
C3 30 50
C3 60 25
[OPTIONS]
Units LPS
Headloss H-W
[END]
)";

TEST_F(Oraculo, BombasDeVariosPuntosConPatronesDeVelocidad)
{
    CompararPrecisiones("bombas_velocidad", kBombasConPatronesDeVelocidad);
}

TEST_F(Oraculo, CurvasDeUnoYTresPuntosAOtraVelocidad)
{
    CompararPrecisiones("bombas_puntos", kCurvasDeUnoYTresPuntos);
}

}  // namespace
