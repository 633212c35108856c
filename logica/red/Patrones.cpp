/*
 * Keeps the patterns of a network in one owned list and reaches them by ID, by position from 1 or
 * by name. Work on a single pattern, such as its integral or its file, is passed on to that
 * TPatron, whose errors reach the caller.
 */
#include "logica/red/Patrones.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "logica/utilidades/ManejoTiempo.h"

TPatrones::TPatrones(const TListaGenericaFabrica* fabrica)
    : fabrica_(fabrica), patrones_(fabrica->CrearLista()) {
    // The pattern must exist before its multiplier is added, because AddMultiplicador looks it up
    // by ID. A new TNodo refers to this ID by default.
    AddPatron("0", "CONSTANTE");
    AddMultiplicador("0", "0", 0, 1);
}

TPatrones::~TPatrones() {
    while (patrones_->Count() > 0) patrones_->DeleteAt(1);
}

const TPatron& TPatrones::En(int k) const {
    return static_cast<const TPatron&>(*patrones_->MoveTo(k));
}

void TPatrones::AddPatron(const std::string& ID, const std::string& nombre) {
    // With a known ID the new name is dropped too.
    if (!patrones_->Existe(ID)) patrones_->Add(new TPatron(ID, fabrica_, nombre));
}

// With \"0\", \"2\", \"3\" and \"4\" present, deleting \"2\" leaves a count of 3; the candidate 4
// is taken, so the new ID is 5.
TPatron& TPatrones::AddPatronNuevo(const std::string& nombre) {
    // After a deletion the count can name a pattern still present.
    int numero = GetCount() + 1;
    while (patrones_->Existe(std::to_string(numero))) ++numero;
    auto* patron = new TPatron(std::to_string(numero), fabrica_, nombre);
    patrones_->Add(patron);
    return *patron;
}

void TPatrones::AddMultiplicador(const std::string& IDMultiplicador, const std::string& IDPatron,
                                 double tiempo, double valor) {
    GetPatron(IDPatron).AddMultiplicador(IDMultiplicador, tiempo, valor);
}

void TPatrones::AddMultiplicadorHora(const std::string& IDMultiplicador,
                                     const std::string& IDPatron, const std::string& hora,
                                     double valor) {
    AddMultiplicador(IDMultiplicador, IDPatron, TManejoTiempo::GetTimeStringAsInteger(hora), valor);
}

// Expects an ID that is present; Existe can tell beforehand.
TPatron& TPatrones::GetPatron(const std::string& ID) {
    return static_cast<TPatron&>(*patrones_->Find(ID));
}

TPatron& TPatrones::GetPatronPorIndice(int k) {
    return static_cast<TPatron&>(*patrones_->MoveTo(k));
}

// Later patterns move down one position, and references to the deleted one become invalid.
void TPatrones::DeletePatron(int k) { patrones_->DeleteAt(k); }

TListaIDs TPatrones::GetListaNombres() const {
    TListaIDs nombres(fabrica_->CrearLista());
    for (int k = 1; k <= GetCount(); ++k) nombres->Add(new TItem(En(k).GetNombre()));
    return nombres;
}

std::string TPatrones::GetIDPorNombre(const std::string& nombre) const {
    // Names may repeat, as only IDs are compared when adding, so the order decides.
    for (int k = 1; k <= GetCount(); ++k)
        if (En(k).GetNombre() == nombre) return En(k).GetID();
    return "";
}

bool TPatrones::ExisteNombre(const std::string& nombre) const {
    for (int k = 1; k <= GetCount(); ++k)
        if (En(k).GetNombre() == nombre) return true;
    return false;
}

int TPatrones::GetMinNumMultiplicadores() const {
    // Starting at the largest value lets the first pattern's count replace it; a pattern still
    // without multipliers makes the result 0.
    int minimo = std::numeric_limits<int32_t>::max();
    for (int k = 1; k <= GetCount(); ++k) minimo = std::min(minimo, En(k).GetCount());
    return minimo;
}

double TPatrones::GetIntegral(int k) { return GetPatronPorIndice(k).GetIntegral(); }

void TPatrones::Normalizar(int k) { GetPatronPorIndice(k).Normalizar(); }

void TPatrones::LoadPatron(int k, const std::filesystem::path& archivo) {
    GetPatronPorIndice(k).LoadFromFile(archivo);
}

void TPatrones::SavePatron(int k, const std::filesystem::path& archivo) {
    patrones_->SaveToFile("Patrones.txt");
    GetPatronPorIndice(k).SaveToFile(archivo);
}
