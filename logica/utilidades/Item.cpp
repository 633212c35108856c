/*
 * Gives the list items their identity and their indexed texts. The ID is set at construction and
 * is what the lists order and search by, through CompararID; attribute reads and writes by index
 * pass VerificarAtributo first.
 */
#include "logica/utilidades/Item.h"

#include "logica/utilidades/NalvoError.h"

TItem::TItem(std::string ID) : ID_(std::move(ID)) {
    // Reads ID_, since ID was already moved from.
    if (ID_.empty()) throw NalvoError("[TItem.Init]: Imposible crear TItem sin ID");
}

// numeroSecuencia_ is absent here, so its default 0 applies; a new field left out would likewise
// be lost in copies.
TItem::TItem(const TItem& Item)
    : ID_(Item.ID_),
      atributos_(Item.atributos_),
      sector_(Item.sector_),
      enteroAuxiliar_(Item.enteroAuxiliar_),
      valorAuxiliar_(Item.valorAuxiliar_) {}

TItem* TItem::Clone() const { return new TItem(*this); }

std::string TItem::GetTexto() const { return ID_; }

void TItem::SetNumAtributos(int32_t N) {
    if (N < 0)
        throw NalvoError("[TItem.SetNumAtributos]: Número de atributos no válido: " + std::to_string(N));
    atributos_.resize(static_cast<size_t>(N));
}

void TItem::VerificarAtributo(int32_t I, const char* metodo) const {
    if (I < 0 || I >= GetNumAtributos())
        throw NalvoError(std::string("[TItem.") + metodo + "]: El atributo " + std::to_string(I) +
                         " no existe (atributos: " + std::to_string(GetNumAtributos()) + ")");
}

const std::string& TItem::GetAtributo(int32_t I) const {
    VerificarAtributo(I, "GetAtributo");
    return atributos_[static_cast<size_t>(I)];
}

void TItem::SetAtributo(int32_t I, std::string Texto) {
    VerificarAtributo(I, "SetAtributo");
    atributos_[static_cast<size_t>(I)] = std::move(Texto);
}

void TItem::AddAtributo(std::string Texto) { atributos_.push_back(std::move(Texto)); }

int TItem::CompararID(const std::string& A, const std::string& B) {
    // compare promises only the sign, so it is reduced to -1, 0 or 1; "10" goes before "9" because
    // '1' < '9'.
    const int c = A.compare(B);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int TItem::CompararPorID(const TItem& A, const TItem& B) { return CompararID(A.ID_, B.ID_); }
