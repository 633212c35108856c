#pragma once
// Flow balance of one trial of the gradient method and the convergence test of the options:
// the relative flow change (sum of |dq| over sum of |q|) within ACCURACY, and, when given,
// the largest head imbalance of a link within HEADERROR and the largest flow change within
// FLOWCHANGE.
#include "toolkit/Proyecto.h"

namespace nalvoend {

class TBalance {
public:
    // A link's or emitter's flow change and its flow after the change.
    void SumarCambio(double cambio, double caudal);
    // A link's head imbalance at the flow before the change.
    void SumarCarga(double desequilibrio);

    // Relative flow change; the absolute one when the network carries (almost) no flow.
    double ErrorRelativo(double precision) const;
    double GetMaxCambio() const { return maxCambio_; }

    bool Convergio(const TOpciones& opciones) const;

private:
    double sumaCambio_ = 0.0;
    double sumaCaudal_ = 0.0;
    double maxCambio_ = 0.0;
    double maxCarga_ = 0.0;
};

}  // namespace nalvoend
