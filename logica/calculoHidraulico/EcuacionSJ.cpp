#include "logica/calculoHidraulico/EcuacionSJ.h"

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/red/Tubo.h"

TEcuacionSJ& TEcuacionSJ::GetInstance() {
    static TEcuacionSJ instancia;
    return instancia;
}

double TEcuacionSJ::CalcularPerdida(TTubo& Arco) const {
    return THidraulica::GetInstance().CalcularPerdidaSwameeJain(Arco.GetDiametro(), Arco.GetCaudal(),
                                                                Arco.GetCoefMenores(), Arco.GetRugosidad(),
                                                                Arco.GetLongitud());
}

double TEcuacionSJ::PerdidaTubo(const TConstantesTubo& C, double Q) const {
    return THidraulica::GetInstance().CalcularPerdidaSwameeJain(C.diametro, C.area, Q, C.coefMenores, C.rugosidad,
                                                                C.longitud);
}
