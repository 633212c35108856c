// C interface of the toolkit: the hydraulic run (ENsolveH, ENopenH, ENinitH, ENrunH, ENnextH,
// ENcloseH).
#include "toolkit/CodigosError.h"
#include "toolkit/MotorHidraulico.h"
#include "toolkit/Sesion.h"
#include "toolkit/nalvoend.h"

#include <algorithm>
#include <memory>

using namespace codigos;

namespace {

TMotorHidraulico* Motor(TProyecto& proyecto)
{
    return dynamic_cast<TMotorHidraulico*>(proyecto.solver.get());
}

}  // namespace

extern "C" {

int ENsolveH(void)
{
    TProyecto* proyecto = TSesion::GetInstance().GetProyecto();
    if (proyecto == nullptr) return kSinProyecto;
    proyecto->solver.reset();
    TMotorHidraulico motor(*proyecto);
    motor.Inicializar();
    int peor = 0;
    TResultados inicial;
    bool primero = true;
    do {
        const int codigo = motor.Resolver();
        if (codigo > TMotorHidraulico::kAvisoPresionNegativa) return codigo;
        peor = std::max(peor, codigo);
        if (primero) inicial = proyecto->resultados;
        primero = false;
    } while (motor.Avanzar() > 0);
    // the values read afterwards are those of time 0
    proyecto->resultados = inicial;
    return peor;
}

int ENopenH(void)
{
    TProyecto* proyecto = TSesion::GetInstance().GetProyecto();
    if (proyecto == nullptr) return kSinProyecto;
    proyecto->solver = std::make_unique<TMotorHidraulico>(*proyecto);
    return 0;
}

int ENinitH(int /*initFlag*/)
{
    TProyecto* proyecto = TSesion::GetInstance().GetProyecto();
    if (proyecto == nullptr) return kSinProyecto;
    TMotorHidraulico* motor = Motor(*proyecto);
    if (motor == nullptr) return kSinHidraulica;
    motor->Inicializar();
    return 0;
}

int ENrunH(long* currentTime)
{
    TProyecto* proyecto = TSesion::GetInstance().GetProyecto();
    if (proyecto == nullptr) return kSinProyecto;
    TMotorHidraulico* motor = Motor(*proyecto);
    if (motor == nullptr || !motor->EstaInicializado()) return kSinHidraulica;
    const int codigo = motor->Resolver();
    if (currentTime != nullptr) *currentTime = motor->GetTiempo();
    return codigo;
}

int ENnextH(long* tStep)
{
    TProyecto* proyecto = TSesion::GetInstance().GetProyecto();
    if (proyecto == nullptr) return kSinProyecto;
    TMotorHidraulico* motor = Motor(*proyecto);
    if (motor == nullptr || !motor->EstaInicializado()) return kSinHidraulica;
    const long paso = motor->Avanzar();
    if (tStep != nullptr) *tStep = paso;
    return 0;
}

int ENcloseH(void)
{
    TProyecto* proyecto = TSesion::GetInstance().GetProyecto();
    if (proyecto == nullptr) return kSinProyecto;
    proyecto->solver.reset();
    return 0;
}

}  // extern "C"
