/*
 * Accumulates the sums and maxima of one trial; a new trial needs a new object, since nothing
 * resets them.
 */
#include "toolkit/Convergencia.h"

#include <algorithm>
#include <cmath>

namespace nalvoend {

void TBalance::SumarCambio(double cambio, double caudal)
{
    sumaCambio_ += std::abs(cambio);
    sumaCaudal_ += std::abs(caudal);
    maxCambio_ = std::max(maxCambio_, std::abs(cambio));
}

void TBalance::SumarCarga(double desequilibrio)
{
    maxCarga_ = std::max(maxCarga_, std::abs(desequilibrio));
}

double TBalance::ErrorRelativo(double precision) const
{
    // With a precision of 0.001, changes of 0.02 over flows of 10 give 0.002; flows totalling
    // 0.0005 give the plain sum.
    return sumaCaudal_ > precision ? sumaCambio_ / sumaCaudal_ : sumaCambio_;
}

bool TBalance::Convergio(const TOpciones& opciones) const
{
    return ErrorRelativo(opciones.precision) <= opciones.precision &&
           (opciones.errorCarga <= 0.0 || maxCarga_ <= opciones.errorCarga) &&
           (opciones.cambioCaudal <= 0.0 || maxCambio_ <= opciones.cambioCaudal);
}

}  // namespace nalvoend
