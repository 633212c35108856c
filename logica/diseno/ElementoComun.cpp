/*
 * Writes the mean of the collected proposals into the pipe or junction itself. Proposals are not
 * cleared afterwards, so a later Aplicar averages the earlier ones too.
 */
#include "logica/diseno/ElementoComun.h"

#include <numeric>

#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"

namespace {

void AsignarMedia(THidraObjeto& Elemento, const char* Variable, const std::vector<double>& Valores) {
    if (Valores.empty()) return;
    Elemento.SetValor(Variable, std::accumulate(Valores.begin(), Valores.end(), 0.0) / static_cast<double>(Valores.size()));
}

}  // namespace

TTuboComun::TTuboComun(TTubo& Tubo) : TItem(Tubo.GetID()), tubo_(Tubo) {}

void TTuboComun::Aplicar() {
    AsignarMedia(tubo_, "RUGOSIDAD", valoresKs_);
    AsignarMedia(tubo_, "COEF_MENORES", valoresKm_);
}

TNodoComun::TNodoComun(TUnion& Union) : TItem(Union.GetID()), union_(Union) {}

void TNodoComun::Aplicar() {
    // Only a TUnion that is really a TNodo receives the emitter coefficient; others are left
    // untouched.
    if (dynamic_cast<TNodo*>(&union_)) AsignarMedia(union_, "Coeficiente_Emisor", valoresCE_);
}
