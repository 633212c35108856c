// The application controller's entry points to the network store, ".cal" scenario files and
// DXF drawings.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "logica/control/Controladora.h"
#include "logica/grupos/Calibra.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"
#include "persistencia/CargadorRed.h"
#include "persistencia/DAONalvo.h"
#include "persistencia/LectorArchivosCal.h"
#include "persistencia/LectorArchivosDXF.h"

namespace {

constexpr const char* kPlantillaAccess = "/NalvoAcD.dll";
constexpr const char* kPlantillaInterBase = "/NalvoIbD.dll";

// Saves into Archivo. A file that does not exist yet is made as a byte copy of its template
// under a temporary name beside it, which takes the file's name only once the save is done: a
// failed or killed save leaves no file that would open as an empty network. A read-only file is
// refused as the text store refuses it.
template <class F>
void GuardarEnArchivo(const std::string& Plantilla, const std::string& Archivo, F&& Guardar) {
    VerificarEscribible(Archivo);
    BorrarCopiasHuerfanas(Archivo);
    if (std::filesystem::exists(Archivo)) return Guardar(Archivo);
    const std::string nuevo = NombreTemporal(Archivo).string();
    std::error_code error;
    if (!std::filesystem::copy_file(Plantilla, nuevo, std::filesystem::copy_options::overwrite_existing, error))
        throw NalvoError("EL Archivo " + Plantilla + "\nNO EXISTE\nNO ES POSIBLE CREARLO.");
    try {
        Guardar(nuevo);
        std::filesystem::rename(nuevo, Archivo);
    } catch (...) {
        std::filesystem::remove(nuevo, error);
        throw;
    }
}

}  // namespace

void TControladora::LoadFromTextFile(const std::string& Archivo) {
    TCargadorRed(almacen_).CargarTextoPlano(Archivo);
    OlvidarRedAnterior();
}

void TControladora::LoadFromAccess(const std::string& Archivo, const std::string& Usuario, const std::string& Clave) {
    TCargadorRed(almacen_)
        .CargarBaseDatos(TDAOGenerico::ParametrosAccess(Archivo, carpetaPrograma_ + kPlantillaAccess, Usuario, Clave),
                         TDAOGenerico::kAccess);
    OlvidarRedAnterior();
}

void TControladora::LoadFromInterBase(const std::string& Archivo, const std::string& Usuario,
                                      const std::string& Clave) {
    try {
        TCargadorRed(almacen_)
            .CargarBaseDatos(TDAOGenerico::ParametrosInterBase(Archivo, Usuario, Clave), TDAOGenerico::kInterBase);
    } catch (...) {
        almacen_.Cerrar();
        throw;
    }
    almacen_.Desconectar();
    OlvidarRedAnterior();
}

void TControladora::SaveToTextFile(const std::string& Archivo) { almacen_.NuevaTextoPlano(Archivo); }

void TControladora::SaveToAccess(const std::string& Archivo, const std::string& Usuario, const std::string& Clave) {
    const std::string plantilla = carpetaPrograma_ + kPlantillaAccess;
    GuardarEnArchivo(plantilla, Archivo,
                     [&](const std::string& Destino) { almacen_.GuardarAccess(plantilla, Usuario, Clave, Destino); });
}

void TControladora::SaveToInterBase(const std::string& Archivo, const std::string& Usuario, const std::string& Clave) {
    GuardarEnArchivo(carpetaPrograma_ + kPlantillaInterBase, Archivo,
                     [&](const std::string& Destino) { almacen_.GuardarInterBase(Usuario, Clave, Destino); });
}

void TControladora::LoadFileCal(const std::string& Archivo) {
    const std::string escenario = TDAOGenerico::NombreArchivo(Archivo);
    // A name already taken is refused before the file's groups and actions are made.
    if (calibra_.ExisteEscenario(escenario)) calibra_.AddEscenario(escenario);
    std::string ruta = Archivo;
    std::replace(ruta.begin(), ruta.end(), '\\', '/');
    auto operaciones = ConPrefijo("No se pudo leer el archivo \"" + Archivo + "\": ",
                                  [&] { return TLectorArchivosCal(ruta).GetOperaciones(); });
    calibra_.AddEscenario(escenario);
    for (auto& operacion : operaciones) calibra_.AddOperacion(escenario, std::move(operacion));
}

void TControladora::ImportarDXF(const std::string& Archivo) { TLectorArchivosDXF::GetInstance().Leer(Archivo); }

std::vector<std::unique_ptr<TDXFLayer>>& TControladora::GetLayersDXF() {
    return TLectorArchivosDXF::GetInstance().GetLayers();
}

void TControladora::ImportarEntidadesDXF(const std::string& ArchivoCotas) {
    TLectorArchivosDXF::GetInstance().ImportarEntidades(ArchivoCotas);
}

void TControladora::LiberarLectorDXF() { TLectorArchivosDXF::Destroy(); }
