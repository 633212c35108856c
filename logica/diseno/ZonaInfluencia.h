#pragma once
// The influence zone of a measured junction: the junction, the unions upstream of it, the
// arcs that enter them, its upstream route, and its six result files in "Resultados". After
// the fuzzy inference of the zone it corrects roughness, minor-loss coefficients, emitter
// coefficients and diameters of its elements in full and of its route weighted by position.
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "logica/diseno/RutaEmbebida.h"
#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"

class TArco;
class TNodoCalibra;
class TTubo;
class TTuboCalibra;
class TUnion;

class TZonaInfluencia : public TItem {
public:
    // Opens "Resultados/Ks_" + ID + ".txt" and the five other result files below the current
    // folder. An ID that could leave that folder (a separator, "..", a control character) is
    // refused.
    explicit TZonaInfluencia(const std::string& ID);
    TZonaInfluencia(const TZonaInfluencia&) = delete;
    TZonaInfluencia& operator=(const TZonaInfluencia&) = delete;
    // Closes the six files.
    ~TZonaInfluencia() override;

    void SetRuta(std::unique_ptr<TRutaEmbebida> Ruta) { ruta_ = std::move(Ruta); }
    TRutaEmbebida* GetRuta() const { return ruta_.get(); }
    // An element the zone already holds is not added again.
    void AddUnion(TUnion* Union);
    void AddArco(TArco* Arco);
    TListaGenerica& GetUniones() { return *uniones_; }
    TListaGenerica& GetArcos() { return *arcos_; }
    TListaGenerica& GetArcosRuta() { return ruta_->GetArcos(); }
    TListaGenerica& GetUnionesRuta() { return ruta_->GetUniones(); }

    // The measured records of the zone's junction and of its route's last pipe.
    void SetNodoCalibra(TNodoCalibra* Registro) { nodoCalibra_ = Registro; }
    void SetTuboCalibra(TTuboCalibra* Registro) { tuboCalibra_ = Registro; }
    // ID of the route's last arc (the one leaving the source); a route without arcs fails with
    // the list's position error.
    std::string GetIDTuboMedido() { return ruta_->GetIDUltimoArco(); }

    double GetVelocidadRuta() { return ruta_->GetVelocidadMedia(); }
    double GetPresionMedida() const;
    // The first flow (pressure) error of the measured pipe (junction); the calculated and the
    // measured value go to the Caudal (Presion) file first.
    double GetDeltaQ();
    double GetDeltaP();

    // Relative corrections x of the zone's elements; a route element on another zone's route
    // (in Comunes) gets its proposal collected instead of set. x = 0 writes every value
    // unchanged and proposes nothing.
    void CorregirRugosidad(TListaGenerica& Comunes, double x);
    void CorregirCoefMenores(TListaGenerica& Comunes, double x);
    void CorregirCoeficienteEmisor(TListaGenerica& Comunes, double x);
    // A diameter changes only to a positive value less than 0.015 m from its own.
    void CorregirDiametro(double x);

    // Commercial sizes in metres, 2 to 72 inches.
    static constexpr std::array<double, 19> kDiametrosComerciales{
        0.0508, 0.0635, 0.0762, 0.1016, 0.1524, 0.2032, 0.254, 0.3048, 0.3556, 0.4064,
        0.4572, 0.508,  0.6096, 0.762,  0.9144, 1.0668, 1.2192, 1.524, 1.8288};
    // Change towards the commercial size of D's group within tolerance, scaled by x; with no
    // size near, D minus the group's largest size.
    static double AjusteComercial(double D, double x);

    // The result files, in the order Ks, Km, CF, Diam, Caudal, Presion.
    static constexpr std::array<const char*, 6> kPrefijosArchivos{"Ks_", "Km_", "CF_", "Diam_", "Caudal_", "Presion_"};
    static const std::filesystem::path& GetCarpetaResultados();
    // Path of one result file for the ID; an unsafe ID is refused.
    static std::filesystem::path RutaArchivo(const std::string& Prefijo, const std::string& ID);

private:
    enum TArchivo { kKs, kKm, kCF, kDiam, kCaudal, kPresion };
    void Escribir(TArchivo Archivo, double Valor);
    // Visits the route's pipes from the source end with the weight S/L of each.
    template <class F>
    void RecorrerRuta(F&& Visitar);
    bool EnZona(const TArco& Arco) const;

    std::unique_ptr<TRutaEmbebida> ruta_;
    TNodoCalibra* nodoCalibra_ = nullptr;
    TTuboCalibra* tuboCalibra_ = nullptr;
    std::unique_ptr<TListaGenerica> arcos_;
    std::unique_ptr<TListaGenerica> uniones_;
    std::array<std::unique_ptr<TArchivoTextoEscritura>, 6> archivos_;
};
