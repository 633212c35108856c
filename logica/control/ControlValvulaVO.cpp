/*
 * Copies a valve's data into a snapshot object whose class matches the valve's kind. CrearVO looks
 * the kind's text up in kFabricas and calls the matching constructor; the base part reads what the
 * kinds have in common and the derived part reads the kind's own settings. GetValoresPropios later
 * gives those settings as pairs of variable name and value.
 */
#include "logica/control/ControlValvulaVO.h"

#include "logica/red/Valvula.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// The cast is not checked at run time, so V has to be the real class of the valve. CrearVO picks
// the constructor from GetTipo; code that calls a snapshot constructor directly has to pass a
// valve of the right kind.
template <class V>
const V& Como(const TValvula& Valvula) {
    return static_cast<const V&>(Valvula);
}

// Each instantiation has the same signature whatever class it builds, which lets kFabricas hold
// them as plain function pointers.
template <class VO>
std::unique_ptr<TVO_Valvula> Crear(const TValvula& Valvula) {
    return std::make_unique<VO>(Valvula);
}

struct TFabricaVO {
    // Has to equal the text GetTipo returns for the valve, since the comparison is exact.
    const char* tipo;
    std::unique_ptr<TVO_Valvula> (*crear)(const TValvula&);
};

constexpr TFabricaVO kFabricas[] = {
    {"VRP", Crear<TVO_VRP>}, {"VCC", Crear<TVO_VCC>},         {"VPG", Crear<TVO_VPG>},
    {"VRC", Crear<TVO_VRC>}, {"CHEQUE", Crear<TVO_VCheque>}, {"VBP", Crear<TVO_VBP>},
};

}  // namespace

TVO_Valvula::TVO_Valvula(const TValvula& Valvula)
    : TElementoVO(Valvula.GetID()),
      datos_(Valvula),
      posicion_(Valvula.GetPosicion()),
      zValvula_(Valvula.GetZValvula()) {}

TVO_VRP::TVO_VRP(const TValvula& Valvula)
    : TVO_Valvula(Valvula), pObjetivo_(Como<TValvulaReductoraPresion>(Valvula).GetPObjetivo()) {}

std::vector<std::pair<std::string, double>> TVO_VRP::GetValoresPropios() const { return {{"P_OBJETIVO", pObjetivo_}}; }

TVO_VCC::TVO_VCC(const TValvula& Valvula)
    : TVO_Valvula(Valvula), qObjetivo_(Como<TValvulaControlCaudal>(Valvula).GetQObjetivo()) {}

std::vector<std::pair<std::string, double>> TVO_VCC::GetValoresPropios() const { return {{"Q_OBJETIVO", qObjetivo_}}; }

TVO_VRC::TVO_VRC(const TValvula& Valvula)
    : TVO_Valvula(Valvula),
      apertura_(Como<TValvulaRegulacion>(Valvula).GetApertura()),
      curva_(Como<TValvulaRegulacion>(Valvula).GetCurva()) {}

std::vector<std::pair<std::string, double>> TVO_VRC::GetValoresPropios() const { return {{"% APERTURA", apertura_}}; }

TVO_VPG::TVO_VPG(const TValvula& Valvula)
    : TVO_Valvula(Valvula),
      alpha_(Como<TValvulaPropositoGeneral>(Valvula).GetAlpha()),
      beta_(Como<TValvulaPropositoGeneral>(Valvula).GetBeta()),
      gamma_(Como<TValvulaPropositoGeneral>(Valvula).GetGamma()) {}

std::vector<std::pair<std::string, double>> TVO_VPG::GetValoresPropios() const {
    return {{"ALPHA", alpha_}, {"BETA", beta_}, {"GAMMA", gamma_}};
}

TVO_VBP::TVO_VBP(const TValvula& Valvula)
    : TVO_Valvula(Valvula), caidaPresion_(Como<TValvulaReguladoraPresion>(Valvula).GetCaidaPresion()) {}

std::vector<std::pair<std::string, double>> TVO_VBP::GetValoresPropios() const {
    return {{"CAIDA_PRESION", caidaPresion_}};
}

TControlValvulaVO& TControlValvulaVO::GetInstance() {
    static TControlValvulaVO instancia;
    return instancia;
}

std::unique_ptr<TVO_Valvula> TControlValvulaVO::CrearVO(const TValvula& Valvula) const {
    const std::string tipo = Valvula.GetTipo();
    // For "VCC" the first row fails and the second builds a TVO_VCC. A kind without a row ends in
    // the throw below.
    for (const TFabricaVO& f : kFabricas)
        if (tipo == f.tipo) return f.crear(Valvula);
    throw NalvoError("El tipo de válvula " + tipo + " no existe");
}
