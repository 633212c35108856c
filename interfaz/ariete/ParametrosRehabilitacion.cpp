#include "interfaz/ariete/ParametrosRehabilitacion.h"

#include "logica/red/ControlVariable.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

TResilienciaVO LeerParametrosRehabilitacion(const TTextosRehabilitacion& Textos,
                                            const std::function<void(TVO_IANC&)>& AjustarFugas) {
    TResilienciaVO vo;
    vo.NombreArchivo = Textos.archivo;
    vo.PresionObjetivo = LeerReal(Textos.presionObjetivo);
    vo.DiametroMaximo = LeerReal(Textos.diametroMaximo);
    vo.ExponenteCosto = LeerReal(Textos.exponenteCosto);
    vo.CoeficienteCosto = LeerReal(Textos.coeficienteCosto);
    const double ianc = LeerReal(Textos.ianc);
    if (ianc <= 0) throw NalvoError("Defina un valor de I.A.N.C. mayor que cero.");
    vo.ExponenteEmisor = LeerReal(Textos.exponenteEmisor);
    vo.NumIteraciones = LeerEntero(Textos.iteraciones);
    vo.PorcentajeTubos = LeerReal(Textos.porcentajeTubos) / 100;
    vo.Margen = LeerReal(Textos.margen) / 100;
    vo.Rugosidad = TControlVariable::GetInstance().ConvertirASI("TUBO", "RUGOSIDAD", LeerReal(Textos.rugosidad));
    vo.Inflacion = LeerReal(Textos.inflacion) / 100;
    vo.OpcionIANC = Textos.opcionIANC;
    vo.VO_IANC.x = vo.ExponenteEmisor;
    vo.VO_IANC.IANC = ianc;
    vo.VO_IANC.Pmin = vo.PresionObjetivo;
    AjustarFugas(vo.VO_IANC);
    vo.CoeficienteEmisor = vo.VO_IANC.K;
    vo.CostoAgua = LeerReal(Textos.costoIANC);
    vo.Lambda = Textos.metodo == 0 ? LeerReal(Textos.lambda) : Textos.metodo == 1 ? 0 : 1;
    vo.Metodo = Textos.metodo;
    vo.CriterioFin = Textos.criterioFin;
    vo.TasaDescuento = LeerReal(Textos.rentabilidad) / 100;
    vo.NumPeriodos = LeerEntero(Textos.periodos);
    return vo;
}
