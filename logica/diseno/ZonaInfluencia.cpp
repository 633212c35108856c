#include "logica/diseno/ZonaInfluencia.h"

#include "logica/utilidades/Arco.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Union.h"

namespace {

bool EsNombreSeguro(const std::string& ID) {
    if (ID.find("..") != std::string::npos) return false;
    for (unsigned char c : ID)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

const std::filesystem::path& TZonaInfluencia::GetCarpetaResultados() {
    static const std::filesystem::path carpeta = "Resultados";
    return carpeta;
}

std::filesystem::path TZonaInfluencia::RutaArchivo(const std::string& Prefijo, const std::string& ID) {
    if (!EsNombreSeguro(ID))
        throw NalvoError("El ID " + ID + " no puede formar el nombre de un archivo de resultados");
    return GetCarpetaResultados() / (Prefijo + ID + ".txt");
}

TZonaInfluencia::TZonaInfluencia(const std::string& ID)
    : TItem(ID),
      arcos_(TListaAgregacionFabrica::GetInstance()->CrearLista()),
      uniones_(TListaAgregacionFabrica::GetInstance()->CrearLista()) {
    for (size_t i = 0; i < archivos_.size(); ++i)
        archivos_[i] = std::make_unique<TArchivoTextoEscritura>(RutaArchivo(kPrefijosArchivos[i], ID));
}

TZonaInfluencia::~TZonaInfluencia() {
    for (auto& archivo : archivos_) {
        try {
            archivo->Cerrar();
        } catch (const std::exception&) {
            // A file that cannot be written is lost; a destructor never throws.
        }
    }
}

void TZonaInfluencia::AddUnion(TUnion* Union) { uniones_->Add(Union); }

void TZonaInfluencia::AddArco(TArco* Arco) { arcos_->Add(Arco); }
