/*
 * Rates leak configurations by simulation: gene i is written to node i of the list, the water
 * hammer is run, and the pressure computed at the calibration node is compared step by step with
 * the signal stored in that same node. SetNodos must be called before Calificar. The nodes keep
 * the coefficients of the last individual rated.
 */
#include "logica/diseno/Calificador_AG_Fugas.h"

#include "logica/calculoHidraulico/GolpeAriete.h"
#include "logica/diseno/Generacion_AG_Fugas.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/utilidades/ModeloProgresoProceso.h"

void TCalificador_AG_Fugas::SetNodos(TRed& Red, const std::vector<TNodo*>& Nodos) {
    red_ = &Red;
    nodos_ = Nodos;
}

void TCalificador_AG_Fugas::Calificar(TGeneracion_AG_Fugas& Generacion, const std::string& NodoCalibracion,
                                      TModeloProgresoProceso& Progreso) {
    TGolpeAriete& golpe = TGolpeAriete::GetInstance();
    TNodo& calibracion = *red_->GetNodo(NodoCalibracion);
    for (int k = 0; k < Generacion.DarTamano(); ++k) {
        TIndividuo_AG_Fugas& individuo = Generacion.DarIndividuoParaModificar(k);
        for (std::size_t i = 0; i < nodos_.size(); ++i)
            nodos_[i]->SetCoeficienteEmisor(static_cast<float>(individuo.DarCoeficiente(static_cast<int>(i))));
        const int N = golpe.GetNumPasos();
        golpe.Calcular(*red_, false);
        std::vector<double> fenotipo;
        double suma = 0;
        for (int paso = 0; paso < N; ++paso) {
            // The computed pressure serves both as the individual's phenotype and in the error:
            // pressures of 10 and 12 against a signal of 11 and 12 give a mean square of 1 / 2 =
            // 0.5.
            fenotipo.push_back(calibracion.GetValorAriete("Presion_Ariete", paso));
            const double d = fenotipo.back() - calibracion.GetValorAriete("Presion_Señal", paso);
            suma += d * d;
        }
        individuo.AsignarFenotipo(fenotipo);
        individuo.AsignarCalificacion(suma / N);
        Progreso.Avanzar();
    }
    Generacion.AsignarProbabilidadesReproduccion(sinEscalar_, c_);
}
