/*
 * Opens and closes the one project the toolkit works on, together with its report file. Abrir
 * closes the previous project, compares the three names, reads the whole input text, opens the
 * report and parses into a new project. That project reaches proyecto_ only when the parser
 * returns 0, so a failure at any step leaves none open.
 */
#include "toolkit/Sesion.h"

#include "toolkit/CodigosError.h"
#include "toolkit/LectorInp.h"

#include <filesystem>

namespace nalvoend {

using namespace codigos;

namespace {

// Empty names never match, so the report and the output can both be left out. Different spellings
// are compared as canonical paths, which need not exist yet; a path that cannot be resolved counts
// as different.
bool MismoArchivo(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code ec1, ec2;
    const auto ca = std::filesystem::weakly_canonical(a, ec1);
    const auto cb = std::filesystem::weakly_canonical(b, ec2);
    return !ec1 && !ec2 && ca == cb;
}

// The whole file; false when it is not a readable regular file.
bool LeerArchivo(const std::string& nombre, std::string& texto) {
    std::error_code ec;
    if (nombre.empty() || !std::filesystem::is_regular_file(nombre, ec)) return false;
    const auto tamano = std::filesystem::file_size(nombre, ec);
    std::ifstream entrada(nombre, std::ios::binary);
    if (ec || !entrada) return false;
    texto.resize(static_cast<size_t>(tamano));
    entrada.read(texto.data(), static_cast<std::streamsize>(tamano));
    // Keeps only the bytes actually read, in case the file became shorter after its size was
    // taken.
    texto.resize(static_cast<size_t>(entrada.gcount()));
    return !entrada.bad();
}

}  // namespace

TSesion& TSesion::GetInstance() {
    static TSesion sesion;
    return sesion;
}

int TSesion::Abrir(const std::string& archivoEntrada, const std::string& archivoInforme,
                   const std::string& archivoSalida) {
    Cerrar();
    if (MismoArchivo(archivoEntrada, archivoInforme) || MismoArchivo(archivoEntrada, archivoSalida) ||
        MismoArchivo(archivoInforme, archivoSalida))
        return kNombresIdenticos;
    std::string texto;
    if (!LeerArchivo(archivoEntrada, texto)) return kEntradaIlegible;
    // Opening truncates the report, so it waits until the input has been read: an unreadable input
    // leaves an earlier report intact.
    if (!archivoInforme.empty()) {
        informe_.open(archivoInforme, std::ios::binary | std::ios::trunc);
        if (!informe_) {
            informe_.close();
            return kInformeNoEscribible;
        }
    }
    auto proyecto = std::make_unique<TProyecto>();
    TLectorInp lector;
    const int codigo = lector.Leer(texto, *proyecto);
    // Parser messages are written before the code is tested, so a failed opening still leaves its
    // reasons in the report.
    for (const auto& linea : lector.GetErrores()) Informar(linea);
    if (codigo == kSinUniones) Informar("Error 223: not enough nodes in network");
    if (codigo == kSinFuentes) Informar("Error 224: no tanks or reservoirs in network");
    if (codigo != 0) {
        informe_.close();
        return codigo;
    }
    proyecto_ = std::move(proyecto);
    return 0;
}

int TSesion::Cerrar() {
    proyecto_.reset();
    if (informe_.is_open()) informe_.close();
    return 0;
}

void TSesion::Informar(std::string_view linea) {
    if (!informe_.is_open()) return;
    informe_ << linea << "\n";
    informe_.flush();
}

}  // namespace nalvoend
