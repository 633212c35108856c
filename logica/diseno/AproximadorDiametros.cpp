/*
 * Keeps named sets of commercial diameters and moves pipe diameters onto the values of the
 * selected one. Sets come from a text file beside the program and from a built-in list; choosing
 * one stores a sorted copy in internal units, and the searches work on that copy while the named
 * sets keep their own unit. Operations on all pipes or on a pipe index need SetRed first, since
 * they use the pipe list it stores. That index also names the pipe's row in TEspacioBusqueda.
 */
#include "logica/diseno/AproximadorDiametros.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "logica/diseno/DAODiametros.h"
#include "logica/diseno/EspacioBusqueda.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/NalvoError.h"

namespace {

const std::string kPorDefecto = "Diámetros por Defecto";
const std::string kArchivoDiametros = "Diametros.txt";

// The folder of the running program; empty when it cannot be told.
std::filesystem::path CarpetaPrograma() {
    // The error_code form reports a missing link through the variable instead of throwing, which
    // the constructor relies on to fall back to the built-in sets.
    std::error_code error;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : programa.parent_path();
}

// Letter case folded for ASCII and for the accented Latin letters of UTF-8 (U+00C0-U+00DE).
std::string Plegar(const std::string& Texto) {
    std::string r = Texto;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'A' && c <= 'Z') {
            r[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            // The second byte of a capital lies 0x20 below its small letter: C3 81 (Á) becomes C3
            // A1 (á). 0x97 is left out because it is the multiplication sign, and adding 0x20
            // would turn it into the division sign.
            if (d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 0x20);
            // Steps over the second byte, which has been dealt with as part of the pair.
            ++i;
        }
    }
    return r;
}

}  // namespace

TDiameterAproximer& TDiameterAproximer::GetInstance() {
    static TDiameterAproximer instancia;
    return instancia;
}

TDiameterAproximer::TDiameterAproximer() {
    const std::filesystem::path carpeta = CarpetaPrograma();
    if (carpeta.empty())
        CrearConjuntosPredeterminados();
    else
        CargarArchivoDiametros(carpeta);
}

// Also forgets the network's pipes, so SetRed is needed again before any operation on them.
void TDiameterAproximer::Reiniciar() {
    conjuntos_.clear();
    tubos_.clear();
    errorArchivo_.clear();
    CrearConjuntosPredeterminados();
}

void TDiameterAproximer::CargarArchivoDiametros(const std::filesystem::path& Carpeta) {
    conjuntos_.clear();
    errorArchivo_.clear();
    const std::filesystem::path archivo = Carpeta / kArchivoDiametros;
    if (std::filesystem::exists(archivo)) {
        // A file that cannot be read does not stop the program: whatever was loaded is dropped,
        // the message is kept in errorArchivo_, and the built-in sets are still created below.
        try {
            TDAODiametros& dao = TDAODiametros::GetInstance();
            dao.AbrirTextoPlano(archivo.string());
            conjuntos_ = dao.LeerConjuntos();
        } catch (const std::exception& e) {
            conjuntos_.clear();
            errorArchivo_ = "[TDiameterAproximer.CargarArchivoDiametros] " + archivo.string() + "\n" + e.what();
        }
    }
    // Comes after the file, so a set in it that bears a built-in name is replaced by the built-in
    // one. This call also makes the default set the selected one.
    CrearConjuntosPredeterminados();
}

void TDiameterAproximer::SetRed(TRed& Red) {
    // The list holds pointers to the network's own pipes, so it must be set again when pipes are
    // added or removed.
    tubos_.clear();
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaTubos())) tubos_.push_back(static_cast<TTubo*>(item));
}

void TDiameterAproximer::CrearConjuntosPredeterminados() {
    struct TPredeterminado {
        const char* nombre;
        const char* unidad;
        std::vector<double> valores;
    };
    const TPredeterminado predeterminados[] = {
        {"Diámetros por Defecto", "Milimetros",
         {50, 75, 100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 750, 800, 1000, 1200, 1400, 1500, 1800}},
        {"Benchmarck Hanoi", "Pulgadas", {12, 16, 20, 24, 30, 40}},
        {"Benchmarck Taichung", "Milimetros", {100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900}},
        {"Benchmarck Balerma", "Milimetros", {113.0, 126.6, 144.6, 162.8, 180.8, 226.2, 285.0, 361.8, 452.2, 581.8}},
    };
    for (const TPredeterminado& p : predeterminados) {
        // Removing the old set first lets this run repeatedly without duplicates and restores a
        // built-in set whose values differ.
        BorrarConjunto(p.nombre);
        conjuntos_.push_back(std::make_unique<TConjuntoDiametros>(p.nombre, p.valores, p.unidad));
        // The set must already be in the list, since selecting looks it up by name.
        if (p.nombre == kPorDefecto) SeleccionarSinCambiarUnidad(kPorDefecto);
    }
}

std::vector<std::unique_ptr<TConjuntoDiametros>>::const_iterator TDiameterAproximer::Buscar(
    const std::string& Nombre) const {
    // Both names are folded before comparing, so "BENCHMARCK HANOI" finds "Benchmarck Hanoi" and
    // two sets cannot be added under names that differ only in case.
    const std::string clave = Plegar(Nombre);
    return std::find_if(conjuntos_.begin(), conjuntos_.end(),
                        [&](const auto& c) { return Plegar(c->GetNombre()) == clave; });
}

bool TDiameterAproximer::ExisteConjunto(const std::string& Nombre) const { return Buscar(Nombre) != conjuntos_.end(); }

const TConjuntoDiametros& TDiameterAproximer::GetConjunto(const std::string& Nombre) const {
    const auto it = Buscar(Nombre);
    if (it == conjuntos_.end()) throw NalvoError("El conjunto de diámetros " + Nombre + " no existe");
    return **it;
}

std::vector<std::string> TDiameterAproximer::GetNombresConjuntos() const {
    std::vector<std::string> nombres;
    for (const auto& c : conjuntos_) nombres.push_back(c->GetNombre());
    return nombres;
}

void TDiameterAproximer::AddConjuntoDiametros(const std::string& Nombre, const std::string& Unidad,
                                              std::vector<double> Diametros) {
    // A taken name keeps its present set, and the new diameters are dropped without an error.
    if (ExisteConjunto(Nombre)) return;
    conjuntos_.push_back(std::make_unique<TConjuntoDiametros>(Nombre, std::move(Diametros), Unidad));
}

void TDiameterAproximer::BorrarConjunto(const std::string& Nombre) {
    const auto it = Buscar(Nombre);
    // The selected set is a separate copy, so erasing its source leaves the selection usable.
    if (it != conjuntos_.end()) conjuntos_.erase(it);
}

void TDiameterAproximer::SetConjuntoDiametros(const std::string& Nombre) {
    // An unknown name throws here, before the catalogue's unit or the selection changes.
    const TConjuntoDiametros& conjunto = GetConjunto(Nombre);
    TControlVariable& catalogo = TControlVariable::GetInstance();
    // Has to precede the call to ConvertirASI below, which converts from the unit set here.
    catalogo.SetUnidad("TUBO", "DIAMETRO", conjunto.GetUnidad());
    auto copia = std::make_unique<TConjuntoDiametros>(conjunto);
    // The searches for the previous and next diameter take the first match from the front, so they
    // depend on ascending order.
    copia->Ordenar();
    // Converting 1 gives the factor for the whole set: for inches it is 0.0254 in metres, so 12
    // becomes 0.3048.
    copia->Escalar(catalogo.ConvertirASI("TUBO", "DIAMETRO", 1));
    copia->SetUnidad(TControlVariable::GetUnidadSI("DIAMETRO"));
    seleccionado_ = std::move(copia);
}

// A selection made on the sets' creation, not by the user: the unit pipe diameters are shown
// and saved in stays as it was.
void TDiameterAproximer::SeleccionarSinCambiarUnidad(const std::string& Nombre) {
    TControlVariable& catalogo = TControlVariable::GetInstance();
    const std::string unidad = catalogo.GetUnidad("TUBO", "DIAMETRO");
    SetConjuntoDiametros(Nombre);
    catalogo.SetUnidad("TUBO", "DIAMETRO", unidad);
}

void TDiameterAproximer::SetDiametrosPorDefecto() {
    // The default set can be deleted like the others, so it is created again when absent.
    if (!ExisteConjunto(kPorDefecto)) CrearConjuntosPredeterminados();
    SetConjuntoDiametros(kPorDefecto);
}

std::vector<double> TDiameterAproximer::GetDiametrosConjunto(const std::string& Nombre) const {
    return GetConjunto(Nombre).GetDiametros();
}

std::string TDiameterAproximer::GetUnidadConjunto(const std::string& Nombre) const {
    return GetConjunto(Nombre).GetUnidad();
}

int TDiameterAproximer::GetIndiceDiametro(double D) const {
    const std::vector<double>& d = GetDiametros();
    // The match is exact, with no tolerance, so a diameter that went through rounding or another
    // conversion may give -1 even when it looks the same.
    const auto it = std::find(d.begin(), d.end(), D);
    return it == d.end() ? -1 : static_cast<int>(it - d.begin());
}

// Gives the largest diameter strictly below D, held within the set. With 50, 75 and 100: 80 gives
// 75, 75 gives 50, 40 gives 50 and 200 gives 100. An empty set returns D unchanged.
double TDiameterAproximer::GetDiametroAnterior(double D) const {
    const std::vector<double>& d = GetDiametros();
    if (d.empty()) return D;
    if (D <= d.front()) return d.front();
    for (std::size_t i = 1; i < d.size(); ++i)
        if (D <= d[i]) return d[i - 1];
    return d.back();
}

double TDiameterAproximer::GetDiametroSiguiente(double D) const {
    const std::vector<double>& d = GetDiametros();
    if (d.empty()) return D;
    // Strictly greater, so a diameter of the set moves up one place: with 50, 75 and 100, both 75
    // and 80 give 100. From the last one upwards the result stays at the last.
    const auto it = std::find_if(d.begin(), d.end(), [&](double x) { return x > D; });
    return it == d.end() ? d.back() : *it;
}

void TDiameterAproximer::DisminuirDiametro(TTubo& Tubo) const {
    Tubo.SetDiametro(GetDiametroAnterior(Tubo.GetDiametro()));
}

void TDiameterAproximer::AumentarDiametro(TTubo& Tubo) const {
    Tubo.SetDiametro(GetDiametroSiguiente(Tubo.GetDiametro()));
}

double TDiameterAproximer::DiametroVerificado(int I) const {
    Verificar(I >= 0 && I < GetNumDiametros(), "Assertion failure");
    return GetDiametro(I);
}

double TDiameterAproximer::GetDiametroDesplazado(int Desplazamiento, double D) const {
    const int j = GetIndiceDiametro(D) + Desplazamiento;
    // Shifts past either end stop there: in a set of six, index 5 moved by 3 gives 8, held to 5.
    return GetDiametro(std::clamp(j, 0, GetNumDiametros() - 1));
}

double TDiameterAproximer::GetDiametroVecino(double D) const {
    const int k = GetNumDiametros();
    // A diameter that is not in the set has index -1 and is treated as the first.
    const int j = std::max(GetIndiceDiametro(D), 0);
    // The ends have a single neighbour; the others go up or down with equal chance. The set needs
    // at least two diameters, as with one the check on index 1 fails.
    if (j == 0) return DiametroVerificado(1);
    if (j == k - 1) return DiametroVerificado(k - 2);
    return DiametroVerificado(TAleatorio::GetInstance().Uniforme() >= 0.5 ? j + 1 : j - 1);
}

double TDiameterAproximer::GetDiametroVecinoTubo(int P) const {
    Verificar(P >= 0 && P < static_cast<int>(tubos_.size()), "Assertion failure");
    return GetDiametroVecino(tubos_[static_cast<std::size_t>(P)]->GetDiametro());
}

double TDiameterAproximer::GetDiametroAleatorio() const {
    const double u = TAleatorio::GetInstance().Uniforme();
    // Scaling by the count less one keeps the rounded index inside the set: with six diameters,
    // 0.65 * 5 = 3.25 gives index 3.
    return DiametroVerificado(static_cast<int>(std::nearbyint(u * (GetNumDiametros() - 1))));
}

template <class F>
void TDiameterAproximer::CambiarTodos(F Nuevo) const {
    // Nuevo receives each pipe's present diameter and returns the one to set. The method is const
    // because it alters the pipes, not this object.
    for (TTubo* tubo : tubos_) tubo->SetDiametro(Nuevo(tubo->GetDiametro()));
}

void TDiameterAproximer::AproximarTodosAlAnterior() const {
    CambiarTodos([&](double D) { return GetDiametroAnterior(D); });
}

void TDiameterAproximer::AproximarTodosAlSiguiente() const {
    CambiarTodos([&](double D) { return GetDiametroSiguiente(D); });
}

void TDiameterAproximer::AsignarDiametroMinimo() const {
    const double minimo = GetDiametroMinimo();
    CambiarTodos([&](double) { return minimo; });
}

void TDiameterAproximer::AproximarPotencial(double Exponente) const {
    CambiarTodos([&](double D) {
        // Without this a commercial diameter would move, because the previous and next searches
        // both skip D itself.
        if (EsComercial(D)) return D;
        const double anterior = GetDiametroAnterior(D);
        const double siguiente = GetDiametroSiguiente(D);
        const double x = std::pow(D, Exponente);
        // Nearness is measured between powers, not diameters. Between 100 and 200 with exponent 2,
        // 155 is 14025 from the lower square and 15975 from the upper, so it goes to 100, although
        // 200 is nearer in plain diameter. A tie goes to the smaller one, and outside the set's
        // range both candidates are the same end.
        return std::abs(x - std::pow(anterior, Exponente)) > std::abs(x - std::pow(siguiente, Exponente)) ? siguiente
                                                                                                          : anterior;
    });
}

void TDiameterAproximer::CrearEspacioBusqueda(int Ancho) const {
    // Row i stands for pipe i of the stored list, so the search space and SetRed must refer to the
    // same network.
    for (int i = 0; i < TEspacioBusqueda::GetInstance().GetNumTubos(); ++i) RestringirTubo(i, Ancho);
}

void TDiameterAproximer::RestringirTubo(int I, int Ancho) const {
    Verificar(I >= 0 && I < static_cast<int>(tubos_.size()), "Assertion failure");
    std::vector<bool>& fila = TEspacioBusqueda::GetInstance().GetFila(I);
    const int k = GetNumDiametros();
    // A row has one flag per diameter of the selected set, so the space must have been sized for
    // the set now selected.
    Verificar(static_cast<int>(fila.size()) == k, "Assertion failure");
    const int j = GetIndiceDiametro(tubos_[static_cast<std::size_t>(I)]->GetDiametro());
    std::fill(fila.begin(), fila.end(), false);
    // Allows the pipe's diameter and up to Ancho places on each side, cut at the ends: in a set of
    // six with Ancho 1, index 2 opens 1 to 3 and index 0 opens 0 and 1. The fill before it
    // discards earlier restrictions, so they do not add up.
    for (int i = std::max(j - Ancho, 0); i <= std::min(j + Ancho, k - 1); ++i) fila[static_cast<std::size_t>(i)] = true;
}

void TDiameterAproximer::ReiniciarEspacioBusqueda() const { TEspacioBusqueda::GetInstance().Llenar(); }
