#pragma once
// The influence zone of a measured junction: the junction, the unions upstream of it, the
// arcs that enter them, its upstream route, and its six result files in "Resultados".
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "logica/diseno/RutaEmbebida.h"
#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"

class TArco;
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
    // Repeats are kept.
    void AddUnion(TUnion* Union);
    void AddArco(TArco* Arco);
    TListaGenerica& GetUniones() { return *uniones_; }
    TListaGenerica& GetArcos() { return *arcos_; }

    // The result files, in the order Ks, Km, CF, Diam, Caudal, Presion.
    static constexpr std::array<const char*, 6> kPrefijosArchivos{"Ks_", "Km_", "CF_", "Diam_", "Caudal_", "Presion_"};
    static const std::filesystem::path& GetCarpetaResultados();
    // Path of one result file for the ID; an unsafe ID is refused.
    static std::filesystem::path RutaArchivo(const std::string& Prefijo, const std::string& ID);

private:
    std::unique_ptr<TRutaEmbebida> ruta_;
    std::unique_ptr<TListaGenerica> arcos_;
    std::unique_ptr<TListaGenerica> uniones_;
    std::array<std::unique_ptr<TArchivoTextoEscritura>, 6> archivos_;
};
