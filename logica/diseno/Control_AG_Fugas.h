/*
 * Passes the gene range straight to the shared TCoeficienteAproximer and keeps no bounds of its
 * own, so a range set here is also what other users of that instance read.
 */
#pragma once
// The application's access to the gene range of the leak-location algorithm.
#include "logica/diseno/CoeficienteAproximer.h"

class TControl_AG_Fugas {
public:
    static TControl_AG_Fugas& GetInstance() {
        static TControl_AG_Fugas instancia;
        return instancia;
    }
    void SetRangoCoeficiente(double Minimo, double Maximo) { aproximador_.SetRango(Minimo, Maximo); }
    double GetCoeficienteMinimo() const { return aproximador_.GetMinimo(); }
    double GetCoeficienteMaximo() const { return aproximador_.GetMaximo(); }

    TControl_AG_Fugas(const TControl_AG_Fugas&) = delete;
    TControl_AG_Fugas& operator=(const TControl_AG_Fugas&) = delete;

private:
    // The reference is bound on the first GetInstance call and cannot be rebound later.
    TControl_AG_Fugas() : aproximador_(TCoeficienteAproximer::GetInstance()) {}

    TCoeficienteAproximer& aproximador_;
};
