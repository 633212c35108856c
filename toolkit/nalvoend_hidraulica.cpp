// C interface of the toolkit: the hydraulic run (ENsolveH, ENopenH, ENinitH, ENrunH, ENnextH,
// ENcloseH).
#include "toolkit/CodigosError.h"
#include "toolkit/InformeAvisos.h"
#include "toolkit/MotorHidraulico.h"
#include "toolkit/Sesion.h"
#include "toolkit/nalvoend.h"

#include <algorithm>
#include <memory>

using namespace nalvoend;
using namespace nalvoend::codigos;

namespace {

// The hydraulic run of the open project: 102 without a project, 103 before ENopenH or, when
// the run must have been initialised, before ENinitH.
int Motor(TMotorHidraulico*& motor, bool inicializado)
{
    TProyecto* proyecto = TSesion::GetInstance().GetProyecto();
    if (proyecto == nullptr) return kSinProyecto;
    motor = dynamic_cast<TMotorHidraulico*>(proyecto->solver.get());
    if (motor == nullptr || (inicializado && !motor->EstaInicializado())) return kSinHidraulica;
    return 0;
}

// Solves the current time and writes its warnings to the report file.
int Resolver(TMotorHidraulico& motor, const TProyecto& proyecto)
{
    const int codigo = motor.Resolver();
    for (const std::string& linea : LineasInforme(motor.GetAvisos(), proyecto, motor.GetTiempo())) {
        TSesion::GetInstance().Informar(linea);
    }
    return codigo;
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
    do {
        const int codigo = Resolver(motor, *proyecto);
        if (codigo > TMotorHidraulico::kAvisoPresionNegativa) return codigo;
        peor = std::max(peor, codigo);
        if (motor.GetTiempo() == 0) inicial = proyecto->resultados;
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
    TMotorHidraulico* motor = nullptr;
    if (const int codigo = Motor(motor, false)) return codigo;
    motor->Inicializar();
    return 0;
}

int ENrunH(long* currentTime)
{
    TMotorHidraulico* motor = nullptr;
    if (const int codigo = Motor(motor, true)) return codigo;
    const int codigo = Resolver(*motor, *TSesion::GetInstance().GetProyecto());
    if (currentTime != nullptr) *currentTime = motor->GetTiempo();
    return codigo;
}

int ENnextH(long* tStep)
{
    TMotorHidraulico* motor = nullptr;
    if (const int codigo = Motor(motor, true)) return codigo;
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
