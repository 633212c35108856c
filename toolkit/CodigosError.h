#pragma once
// Error codes of the toolkit's functions and of its input files, numbered as the EPANET 2.2
// toolkit numbers them. The warnings of a hydraulic step are TMotorHidraulico's.

namespace nalvoend {

namespace codigos {

constexpr int kMemoriaInsuficiente = 101;
constexpr int kSinProyecto = 102;
constexpr int kSinHidraulica = 103;

constexpr int kErroresEntrada = 200;
constexpr int kSintaxis = 201;
constexpr int kValorIlegal = 202;  // illegal numeric value
constexpr int kNodoIndefinido = 203;
constexpr int kLineaIndefinida = 204;
constexpr int kPatronIndefinido = 205;
constexpr int kCurvaIndefinida = 206;
constexpr int kControlRetencion = 207;
constexpr int kValorNodoIlegal = 209;
constexpr int kValorLineaIlegal = 211;
constexpr int kOpcion = 213;
constexpr int kDuplicado = 215;
constexpr int kBombaIndefinida = 216;
constexpr int kEnergia = 217;
constexpr int kValvulaTanque = 219;
constexpr int kValvulaValvula = 220;
constexpr int kClausulaFueraDeLugar = 221;
constexpr int kMismosNodos = 222;
constexpr int kSinUniones = 223;
constexpr int kSinFuentes = 224;
constexpr int kNivelesTanqueInvalidos = 225;
constexpr int kBombaSinCurva = 226;
constexpr int kCurvaBombaInvalida = 227;
constexpr int kNodoSuelto = 233;
constexpr int kArgumentoInvalido = 250;
constexpr int kParametroInvalido = 251;
constexpr int kIdInvalido = 252;

constexpr int kNombresIdenticos = 301;
constexpr int kEntradaIlegible = 302;
constexpr int kInformeNoEscribible = 303;

}  // namespace codigos

}  // namespace nalvoend
