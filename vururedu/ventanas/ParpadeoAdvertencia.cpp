/*
 * Turns timer ticks into visibility: with an interval of 500, three calls answer true and the
 * fourth false.
 */
#include "vururedu/ventanas/ParpadeoAdvertencia.h"

namespace vururedu {

bool TParpadeoAdvertencia::Tick() {
    if (contador_ == 3 * intervalo_) {
        contador_ = 0;
        return false;
    }
    contador_ += intervalo_;
    return true;
}

}  // namespace vururedu
