/*
 * Maps diameter sets to two tables joined by set name. Reading rebuilds each set by matching list
 * rows to its name, while saving writes the sets last handed to SetConjuntos. Those are held as
 * plain pointers, so they must stay alive until the save has run.
 */
#include "logica/diseno/DAODiametros.h"

#include "logica/utilidades/FormatoNumerico.h"

namespace {

constexpr const char* kConjuntos = "CONJUNTO_DIAMETROS";
constexpr const char* kLista = "LISTA_DIAMETROS";

}  // namespace

TDAODiametros& TDAODiametros::GetInstance() {
    static TDAODiametros instancia;
    return instancia;
}

void TDAODiametros::CrearTablas() {
    DeclararTabla(kConjuntos, {"NOMBRE", "UNIDAD"});
    DeclararTabla(kLista, {"NOMBRE", "DIAMETRO"});
}

std::vector<std::unique_ptr<TConjuntoDiametros>> TDAODiametros::LeerConjuntos() {
    std::vector<std::unique_ptr<TConjuntoDiametros>> conjuntos;
    if (!ExisteTabla(kConjuntos)) return conjuntos;
    auto filas = GetTabla(kConjuntos);
    auto lista = GetTabla(kLista);
    for (filas->First(); !filas->Eof(); filas->Next()) {
        const std::string nombre = filas->GetCelda(1);
        std::vector<double> valores;
        // The list is rescanned from its first row for each set, and rows whose name matches no
        // set are ignored.
        for (lista->First(); !lista->Eof(); lista->Next())
            if (lista->GetCelda(1) == nombre) valores.push_back(LeerReal(lista->GetCelda(2)));
        conjuntos.push_back(std::make_unique<TConjuntoDiametros>(nombre, std::move(valores), filas->GetCelda(2)));
    }
    return conjuntos;
}

void TDAODiametros::GuardarDatos() {
    for (const TConjuntoDiametros* c : conjuntos_) InsertarFila(kConjuntos, {c->GetNombre(), c->GetUnidad()});
    for (const TConjuntoDiametros* c : conjuntos_)
        for (double d : c->GetDiametros()) InsertarFila(kLista, {c->GetNombre(), FormatearReal(d)});
}
