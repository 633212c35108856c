/*
 * Loads a fixed table of pipe materials and answers roughness lookups by name. The constructor
 * turns each row into an object owned by materiales_ and registered in lista_, which serves the
 * searches and the table output. AddMaterial fills the two together, so that lista_ refers to
 * objects the vector keeps alive.
 */
#include "logica/control/ControlMaterial.h"

#include "logica/red/ControlRed.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/NalvoError.h"

namespace {

struct TFilaMaterial {
    const char* nombre;
    double rugosidad;  // mm
};

constexpr TFilaMaterial kMateriales[] = {
    {"Vidrio", 0.0003},
    {"PVC", 0.0015},
    {"CPVC", 0.0015},
    {"Polietileno", 0.007},
    {"Asbesto_Cemento", 0.03},
    {"GRP", 0.03},
    {"Acero", 0.046},
    {"Hierro_Forjado", 0.06},
    {"CCP", 0.12},
    {"Hierro_Fundido_Asfaltado", 0.12},
    {"Hierro_Galvanizado", 0.15},
    {"Arcilla_Vitrificada", 0.15},
    {"Hierro_Fundido", 0.15},
    {"Hierro_Ductil", 0.25},
    {"Madera_Cepillada_Max", 0.9},
    {"Madera_Cepillada_Min", 0.18},
    {"Concreto_Min", 0.3},
    {"Concreto_Max", 3},
    {"Acero_Bridado_Min", 0.9},
    {"Acero_Bridado_Max", 9},
};

}  // namespace

TControlMaterial& TControlMaterial::GetInstance() {
    static TControlMaterial instancia;
    return instancia;
}

TControlMaterial::TControlMaterial() : lista_(GetFabricaListaOrdenada()->CrearLista()) {
    // The rows of kMateriales are not in name order (Vidrio comes first), so ordering is switched
    // on before the load.
    lista_->SetOrdenada(true);
    CargarMateriales();
}

void TControlMaterial::AddMaterial(const std::string& Nombre, double Rugosidad) {
    // The object lives on the heap, so its address stays the same when the vector grows.
    materiales_.push_back(std::make_unique<TMaterial>(Nombre, Rugosidad));
    lista_->Add(materiales_.back().get());
}

void TControlMaterial::CargarMateriales() {
    for (const TFilaMaterial& m : kMateriales) AddMaterial(m.nombre, m.rugosidad);
}

double TControlMaterial::GetRugosidad(const std::string& Nombre) const {
    // Checked first so that an unknown name raises an error quoting it, before the result of Find
    // is used.
    if (!lista_->Existe(Nombre))
        throw NalvoError("[TControlMaterial.GetRugosidad]:\nEl material " + Nombre + " No está definido");
    return static_cast<const TMaterial*>(lista_->Find(Nombre))->GetRugosidad();
}

void TControlMaterial::GetTablaMateriales(TMatrizGenerica& Matriz) const {
    Matriz.SetNumColumnas(2);
    Matriz.SetNumFilas(lista_->Count());
    // Rows count from 1: the 20 rows of kMateriales fill rows 1 to 20.
    for (int fila = 1; fila <= lista_->Count(); ++fila) {
        const auto* material = static_cast<const TMaterial*>(lista_->MoveTo(fila));
        Matriz.SetCelda(1, fila, material->GetID());
        Matriz.SetCelda(2, fila, FormatearReal(material->GetRugosidad()));
    }
}
