/*
 * Shared list operations written against the virtual methods: SaveToFile reads through ItemEn, so
 * the cursor stays where it was, while AddAll walks the source with First and Next and so moves
 * the source's cursor.
 */
#include "logica/utilidades/ListaGenerica.h"

#include "logica/utilidades/CodificacionTexto.h"

void TListaGenerica::SaveToFile(const std::filesystem::path& FileName) const {
    std::string texto;
    for (int i = 0; i < Count(); ++i) texto += ItemEn(i)->GetID() + "\r\n";
    GuardarArchivoAtomico(FileName, texto);
}

TListaGenerica* TListaGenerica::AddAll(TListaGenerica& Lista) {
    // Bounded by Lista's size, so adding a list to itself ends.
    const int maximo = Lista.Count();
    int agregados = 0;
    Lista.First();
    while (!Lista.Eof() && agregados < maximo) {
        Add(Lista.GetActual());
        ++agregados;
        Lista.Next();
    }
    return this;
}

std::string MensajeIndiceLista(int Indice) {
    return "List index out of bounds (" + std::to_string(Indice) + ")";
}
