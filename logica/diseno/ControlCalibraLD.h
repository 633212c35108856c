#pragma once
// Fuzzy-logic calibration of the current network against measured junction pressures and
// pipe flows: one influence zone per measured junction, ten passes of inference, correction
// and steady-state hydraulics.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/ElementoComun.h"
#include "logica/diseno/RegistroCalibra.h"
#include "logica/diseno/ZonaInfluencia.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"

class TMatriz;
class TModeloProgresoProceso;
class TRed;

NALVO_DECLARAR_ERROR(MissingIDException);
NALVO_DECLARAR_ERROR(VariableException);

// Records owned by the driver, in insertion order, searched by ID as a cursor list.
template <class T>
class TListaCalibra {
public:
    TListaCalibra() : lista_(TListaOrdenadaFabrica::GetInstance()->CrearLista()) {}

    T& Agregar(std::unique_ptr<T> Item) {
        lista_->Add(Item.get());
        return *items_.emplace_back(std::move(Item));
    }
    // Fails with the list's not-found error.
    T& Buscar(const std::string& ID) { return static_cast<T&>(*lista_->Find(ID)); }
    bool Existe(const std::string& ID) const { return lista_->Existe(ID); }
    // Takes the record out and destroys it.
    void Quitar(const T& Item) {
        lista_->RemoveAt(RedAuxiliar::Posicion(*lista_, &Item));
        std::erase_if(items_, [&](const auto& p) { return p.get() == &Item; });
    }
    void Vaciar() {
        lista_->Clear();
        items_.clear();
    }
    std::vector<T*> Elementos() const {
        std::vector<T*> elementos;
        for (const auto& item : items_) elementos.push_back(item.get());
        return elementos;
    }
    int Count() const { return lista_->Count(); }
    TListaGenerica& Lista() { return *lista_; }

private:
    std::vector<std::unique_ptr<T>> items_;
    std::unique_ptr<TListaGenerica> lista_;
};

class TControlCalibraLD {
public:
    // Number of passes of a calibration.
    static constexpr int kPasadas = 10;
    // Below this size of the roughness, minor-loss and leak corrections a zone has converged.
    static constexpr double kCorreccionMinima = 6e-4;
    // The four trace files of the current folder; each holds only its header line.
    static constexpr const char* kArchivosTraza[] = {"DeltaQ.txt", "DeltaP.txt", "Pres.txt", "Vel.txt"};

    static TControlCalibraLD& GetInstance();

    // Loads the measured elements and their values. Flows are held in cubic metres per second
    // and pressures in metres of water, converted from the units UNIDADES declares. A failed
    // load leaves what was already read.
    void LoadFileCalibraLD(const std::filesystem::path& Archivo);
    void LoadReglas(const std::filesystem::path& Archivo);
    // Calibrates the current network in ten passes, advancing Progreso once a pass. A name that
    // is a pattern's skips the first hydraulic run. The measurements are used up; a failure
    // keeps them and the corrections made so far.
    void Calibrar(const std::string& Nombre, TModeloProgresoProceso& Progreso);
    // Forgets the measured elements and their units.
    void Vaciar();

    TListaCalibra<TTuboCalibra>& GetTubosMedidos() { return tubosMedidos_; }
    TListaCalibra<TNodoCalibra>& GetNodosMedidos() { return nodosMedidos_; }
    const std::string& GetUnidadCaudal() const { return unidadCaudal_; }
    const std::string& GetUnidadPresion() const { return unidadPresion_; }

    TControlCalibraLD(const TControlCalibraLD&) = delete;
    TControlCalibraLD& operator=(const TControlCalibraLD&) = delete;

private:
    TControlCalibraLD();

    void LoadFromTextDB();
    void LoadUnidades();
    void LoadElementosFromDB();
    template <class T>
    void LoadMediciones(TMatriz& Tabla, TListaCalibra<T>& Medidos, const char* Destino);
    void VaciarListas();

    void CalcularHidraulica();
    void ActualizarCalculados();
    void CrearZonas();
    void BuscarComunes();
    void Pasada(TModeloProgresoProceso& Progreso);
    void Inferir();
    // Fires the rules of every combination of active input sets with the least membership.
    void DispararReglas(TZonaInfluencia& Zona);
    void DescartarZonas();

    TListaCalibra<TTuboCalibra> tubosMedidos_;
    TListaCalibra<TNodoCalibra> nodosMedidos_;
    TListaCalibra<TZonaInfluencia> zonas_;
    TListaCalibra<TTuboComun> tubosComunes_;
    TListaCalibra<TNodoComun> nodosComunes_;
    std::string unidadCaudal_;
    std::string unidadPresion_;
    TRed* red_ = nullptr;
};
