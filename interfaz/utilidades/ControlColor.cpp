/*
 * Keeps named colour scales and the name of the scale each drawing target uses, and turns a target
 * and a fraction into a colour. A lookup goes from the target to its index in Destinos(), from
 * there to a scale name in asignadas_, and then to the scale, which blends two of its colours, so
 * edits to a scale show in its targets at the next lookup. escalas_ owns the scales, while lista_
 * gets raw pointers to them and supplies the name order, so the two must change together.
 */
#include "interfaz/utilidades/ControlColor.h"

#include <algorithm>
#include <cmath>

#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"

namespace {

struct TEscalaPredeterminada {
    const char* nombre;
    std::vector<TColor> colores;
};

// The built-in scales, in the order they are made.
const std::vector<TEscalaPredeterminada>& Predeterminadas() {
    static const std::vector<TEscalaPredeterminada> escalas = {
        {"Predeterminada", {ColorRGB(0, 255, 255), ColorRGB(0, 255, 185), ColorRGB(166, 255, 0), ColorRGB(255, 255, 0),
                            ColorRGB(255, 198, 0), ColorRGB(255, 107, 64), ColorRGB(255, 0, 0)}},
        {"Invertida", {ColorRGB(255, 0, 0), ColorRGB(255, 107, 64), ColorRGB(255, 198, 0), ColorRGB(255, 255, 0),
                       ColorRGB(166, 255, 0), ColorRGB(0, 255, 185), ColorRGB(0, 255, 255)}},
        {"Cálida", {ColorRGB(0, 255, 255), ColorRGB(173, 106, 255), ColorRGB(254, 1, 191), ColorRGB(255, 0, 0)}},
        {"Rojo azul", {ColorRGB(191, 232, 255), ColorRGB(141, 121, 255), ColorRGB(255, 66, 66)}},
        {"Clásica", {ColorRGB(0, 0, 255), ColorRGB(0, 255, 255), ColorRGB(0, 255, 0), ColorRGB(255, 255, 0),
                     ColorRGB(255, 127, 0), ColorRGB(255, 0, 0)}},
        {"Oscura", {ColorRGB(0, 88, 234), ColorRGB(1, 148, 130), ColorRGB(0, 128, 0), ColorRGB(202, 101, 0),
                    ColorRGB(198, 0, 0), ColorRGB(106, 0, 0)}},
        {"Clara", {ColorRGB(250, 255, 185), ColorRGB(179, 255, 183), ColorRGB(77, 251, 116), ColorRGB(5, 248, 223),
                   ColorRGB(91, 198, 255), ColorRGB(199, 148, 254), ColorRGB(254, 118, 243), ColorRGB(255, 94, 109)}},
        {"Terreno", {ColorRGB(255, 255, 128), ColorRGB(0, 128, 0), ColorRGB(128, 64, 0), ColorRGB(91, 91, 91),
                     ColorRGB(239, 239, 239)}},
        {"Agua", {ColorRGB(128, 255, 255), ColorRGB(0, 200, 255), ColorRGB(0, 128, 255), ColorRGB(0, 0, 255),
                  ColorRGB(0, 0, 160)}},
        {"Fuego", {ColorRGB(255, 255, 0), ColorRGB(255, 0, 0)}},
        {"Café", {ColorRGB(74, 35, 0), ColorRGB(203, 156, 46), ColorRGB(249, 255, 119)}},
    };
    return escalas;
}

// The scale each target starts with, in the order of the targets.
const std::vector<std::string> kAsignacionesIniciales = {"Rojo azul", "Fuego", "Predeterminada", "Clásica",
                                                         "Café", "Clásica", "Café"};

}  // namespace

// The fraction is stretched over the n - 1 gaps between colours. With three colours, 0.75 gives p
// = 1.5, so colours 1 and 2 are mixed half and half; 1 gives p = 2, a whole position whose colour
// is returned unmixed. With a single colour, p is 0 for any finite fraction.
TColor TEscala::GetColor(double X) const {
    const double p = (colores_.Count() - 1) * X;
    const int lo = static_cast<int>(std::floor(p)), hi = static_cast<int>(std::ceil(p));
    if (lo == hi) return colores_.Get(lo);
    return TUtilidadesColor::InterpolarColor(colores_.Get(lo), colores_.Get(hi), p - lo);
}

// The position of a name here is also its index in asignadas_ and kAsignacionesIniciales, so a
// target added or moved here needs the same change there.
const std::vector<std::string>& TControlColor::Destinos() {
    static const std::vector<std::string> destinos = {"Nodos",          "Embalses",   "Tubos",  "Curvas de nivel",
                                                      "Curvas terreno", "Superficie", "Terreno"};
    return destinos;
}

TControlColor& TControlColor::GetInstance() {
    static TControlColor instancia;
    return instancia;
}

// The new list replaces the old one before escalas_ is cleared, so lista_ is not left pointing at
// destroyed scales, and it must exist before AddEscala asks it for names. References obtained
// earlier from GetEscala end here.
void TControlColor::Reiniciar() {
    lista_ = TListaOrdenadaFabrica::GetInstance()->CrearLista();
    lista_->SetOrdenada(true);
    escalas_.clear();
    CrearEscalasPredeterminadas();
    asignadas_ = kAsignacionesIniciales;
}

void TControlColor::CrearEscalasPredeterminadas() {
    for (const auto& e : Predeterminadas()) {
        TIntegerList colores;
        for (const TColor c : e.colores) colores.Add(c);
        AddEscala(e.nombre, colores);
    }
}

void TControlColor::AddEscala(const std::string& Nombre, const TIntegerList& Colores) {
    if (ExisteEscala(Nombre)) throw NalvoError("La escala " + Nombre + " ya existe");
    auto escala = std::make_unique<TEscala>(Nombre);
    escala->SetColores(Colores);
    // The raw pointer is handed over before the move below, which leaves escala null.
    lista_->Add(escala.get());
    escalas_.push_back(std::move(escala));
}

void TControlColor::EliminarEscala(const std::string& Nombre) {
    // Checked before the name, so with one scale left even an unknown name gets this message.
    if (GetNumEscalas() <= 1) throw NalvoError("No se puede eliminar la única escala");
    // An unknown name throws here, before the list or an assignment has changed.
    TEscala& escala = GetEscala(Nombre);
    // Remove takes no name, so Find has to place the list on the scale first.
    lista_->Find(Nombre);
    lista_->Remove();
    // Destroyed only after it has left the list; the match is by address, not by name.
    std::erase_if(escalas_, [&escala](const auto& e) { return e.get() == &escala; });
    // The count check above guarantees that a scale remains. Removing "Fuego" from the built-in
    // set, for instance, moves "Embalses" to "Agua".
    lista_->First();
    const std::string primera = lista_->GetActual()->GetID();
    for (auto& asignada : asignadas_)
        if (asignada == Nombre) asignada = primera;
}

bool TControlColor::ExisteEscala(const std::string& Nombre) const { return lista_->Existe(Nombre); }

// Searches the owning vector, so the current position of lista_ stays put. The reference survives
// the adding or removing of other scales, because the vector holds pointers.
TEscala& TControlColor::GetEscala(const std::string& Nombre) const {
    for (const auto& e : escalas_)
        if (e->GetID() == Nombre) return *e;
    throw NalvoError("La escala " + Nombre + " no existe");
}

void TControlColor::SetColoresEscala(const std::string& Nombre, const TIntegerList& Colores) {
    GetEscala(Nombre).SetColores(Colores);
}

std::vector<std::string> TControlColor::GetNombresEscalas() const {
    std::vector<std::string> nombres;
    // Moves the list's own position although the method is const, so it must not be called in the
    // middle of another walk over lista_.
    for (lista_->First(); !lista_->Eof(); lista_->Next()) nombres.push_back(lista_->GetActual()->GetID());
    return nombres;
}

size_t TControlColor::IndiceDestino(const std::string& Destino, const std::string& Mensaje) const {
    const auto& d = Destinos();
    const auto it = std::find(d.begin(), d.end(), Destino);
    if (it == d.end()) throw NalvoError(Mensaje + Destino + ".");
    return static_cast<size_t>(it - d.begin());
}

size_t TControlColor::IndiceAsignable(const std::string& Destino) const {
    return IndiceDestino(Destino, "No se puede asignar escala a ");
}

size_t TControlColor::IndiceConEscala(const std::string& Destino) const {
    return IndiceDestino(Destino, "No existe una escala para ");
}

void TControlColor::AsignarEscala(const std::string& Escala, const std::string& Destino) {
    const size_t i = IndiceAsignable(Destino);
    // Going through GetEscala makes an unknown scale throw before the assignment is overwritten.
    asignadas_[i] = GetEscala(Escala).GetID();
}

std::string TControlColor::GetEscalaAsignada(const std::string& Destino) const {
    return asignadas_[IndiceAsignable(Destino)];
}

TColor TControlColor::GetColor(const std::string& Destino, double X) const {
    // Relies on asignadas_ naming scales that exist, which EliminarEscala maintains by reassigning
    // the targets of a removed scale.
    return GetEscala(asignadas_[IndiceConEscala(Destino)]).GetColor(X);
}

const TIntegerList& TControlColor::GetColoresDestino(const std::string& Destino) const {
    return GetEscala(asignadas_[IndiceConEscala(Destino)]).GetColores();
}

std::vector<TColor> CalcularColoresFranja(const TIntegerList& Colores, int N) {
    const int K = Colores.Count();
    // A negative N gives an empty strip, one colour fills every cell, and no colours give black.
    std::vector<TColor> franja(static_cast<size_t>(std::max(N, 0)), K > 0 ? Colores.Get(0) : kColorNegro);
    if (K < 2) return franja;
    int anterior = 0;
    for (int k = 1; k < K; ++k) {
        // With N = 10 and three colours the anchors are 5.5, rounded to 6, and 10. Cells 0 to 5
        // then run from 0 to 5/6 of the first blend, and cells 6 to 9 from 0 to 3/4 of the second,
        // so the last colour is approached but not reached.
        const int ancla = static_cast<int>(std::nearbyint(static_cast<double>(k) * (N - 1) / (K - 1) + 1));
        const TEscalaItem tramo("Franja", Colores.Get(k - 1), Colores.Get(k));
        // When two anchors coincide, as in a strip with fewer cells than colours, the loop has no
        // turns and the division by their distance is not made.
        for (int i = anterior; i < std::min(ancla, N); ++i) {
            franja[static_cast<size_t>(i)] = tramo.GetColor(static_cast<double>(i - anterior) / (ancla - anterior));
        }
        anterior = ancla;
    }
    return franja;
}
