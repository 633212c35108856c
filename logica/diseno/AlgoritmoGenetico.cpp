/*
 * Runs the generations by passing each one to the selection method, whose ranking supplies the
 * parents of the next and is what the result getters read afterwards. The mutation method is held
 * by the reproduction method, so replacing the latter also changes which mutation is in force.
 */
#include "logica/diseno/AlgoritmoGenetico.h"

#include <algorithm>
#include <memory>

#include "logica/diseno/MetodoGeneracionInicial.h"
#include "logica/diseno/MetodoReproduccion.h"
#include "logica/diseno/MetodoSeleccion.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/ModeloProgresoProceso.h"

TAlgoritmoGenetico::TAlgoritmoGenetico(int Generaciones, int Poblacion, int Capacidad, TMetodoSeleccion& Seleccion,
                                       TMetodoReproduccion& Reproduccion)
    : generaciones_(Generaciones),
      poblacion_(Poblacion),
      capacidad_(Capacidad),
      seleccion_(&Seleccion),
      reproduccion_(&Reproduccion) {}

void TAlgoritmoGenetico::SetCapacidadResultados(int N) {
    capacidad_ = N;
    seleccion_->SetTamano(N);
}

void TAlgoritmoGenetico::SetMetodoMutacion(TMetodoMutacion& Mutacion) { reproduccion_->SetMetodoMutacion(Mutacion); }

TMetodoMutacion& TAlgoritmoGenetico::GetMetodoMutacion() const { return reproduccion_->GetMetodoMutacion(); }

void TAlgoritmoGenetico::Ejecutar(TMetodoGeneracionInicial& MetodoInicial, int N, TModeloProgresoProceso& Progreso) {
    // Seeded before the first generation is created, so the whole run draws from one sequence.
    TAleatorio::GetInstance().SembrarCorrida();
    seleccion_->Reiniciar();
    // The ranking must have room for a whole generation even when fewer results are wanted: a
    // population of 100 with a capacity of 20 gives 100.
    seleccion_->SetTamano(std::max(poblacion_, capacidad_));
    std::unique_ptr<TGeneracion> generacion =
        MetodoInicial.CrearGeneracionEvaluada(poblacion_, N, reproduccion_->GetMetodoMutacion());
    Progreso.Avanzar();
    // The initial generation is number 1, so a setting of 1 skips the loop and only ranks that
    // one.
    for (int k = 2; k <= generaciones_; ++k) {
        seleccion_->Ordenar(*generacion);
        // The previous generation is destroyed here, after it has been ranked; from now on parents
        // come from the selection alone.
        generacion = std::make_unique<TGeneracion>(k, poblacion_);
        for (int j = 1; j <= poblacion_; ++j) {
            const Individuo::TIndividuo& a = seleccion_->Seleccionar();
            const Individuo::TIndividuo& b = seleccion_->Seleccionar();
            // Equal addresses mean the same individual was picked twice, and the child then comes
            // from that one parent. Otherwise the two are crossed and the child is named by
            // generation and position, "3_5" being the fifth of generation 3.
            std::unique_ptr<Individuo::TIndividuo> hijo =
                &a == &b ? reproduccion_->CrearHijo(a)
                         : reproduccion_->Cruzar(a, b, std::to_string(k) + "_" + std::to_string(j));
            hijo->AsignarGeneracion(k);
            generacion->AgregarIndividuo(std::move(hijo));
        }
        Progreso.Avanzar();
    }
    // The loop ranks a generation only when it is about to be replaced, so the last one still has
    // to be ranked.
    seleccion_->Ordenar(*generacion);
}

double TAlgoritmoGenetico::DarAdaptabilidad(int I) const { return seleccion_->DarIndividuo(I).DarAdaptabilidad(); }
int TAlgoritmoGenetico::DarGeneracion(int I) const { return seleccion_->DarIndividuo(I).DarGeneracion(); }
std::string TAlgoritmoGenetico::DarNombre(int I) const { return seleccion_->DarIndividuo(I).DarNombre(); }
Individuo::TIndividuo& TAlgoritmoGenetico::BuscarIndividuo(const std::string& Nombre) const {
    return seleccion_->BuscarIndividuo(Nombre);
}
