#pragma once
// Base of the model objects: a non-empty text ID plus a few scratch values (text attributes,
// sector, auxiliary integer and real, and the sequence number stamped by the sorted lists).
#include <cstdint>
#include <string>
#include <vector>

class TItem {
public:
    // Init: fails with "[TItem.Init]: Imposible crear TItem sin ID" when the ID is empty.
    explicit TItem(std::string ID);
    // Copia: copies ID, sector, auxiliary integer and real and the attributes; the sequence
    // number starts again at 0.
    TItem(const TItem& Item);
    virtual ~TItem() = default;

    // A new object of this item's own concrete class, made by that class's copy constructor.
    virtual TItem* Clone() const;
    // The ID; subclasses give a longer text form.
    virtual std::string GetTexto() const;

    const std::string& GetID() const { return ID_; }

    int32_t GetSector() const { return sector_; }
    void SetSector(int32_t Sector) { sector_ = Sector; }
    int32_t GetEnteroAuxiliar() const { return enteroAuxiliar_; }
    void SetEnteroAuxiliar(int32_t Valor) { enteroAuxiliar_ = Valor; }
    double GetValorAuxiliar() const { return valorAuxiliar_; }
    void SetValorAuxiliar(double Valor) { valorAuxiliar_ = Valor; }
    int32_t GetNumeroSecuencia() const { return numeroSecuencia_; }
    void SetNumeroSecuencia(int32_t Numero) { numeroSecuencia_ = Numero; }

    int32_t GetNumAtributos() const { return static_cast<int32_t>(atributos_.size()); }
    // Resizes the attributes to N (new ones empty). N < 0 is refused.
    void SetNumAtributos(int32_t N);
    // Attribute I, 0-based; I outside 0..count-1 is refused.
    const std::string& GetAtributo(int32_t I) const;
    void SetAtributo(int32_t I, std::string Texto);
    void AddAtributo(std::string Texto);

    // -1, 0 or 1 comparing the IDs byte by byte as unsigned values.
    static int CompararPorID(const TItem& A, const TItem& B);
    static int CompararID(const std::string& A, const std::string& B);

protected:
    // Only for items that carry no identity (pairs of texts): the ID stays empty.
    TItem() = default;
    TItem& operator=(const TItem&) = default;

private:
    void VerificarAtributo(int32_t I, const char* metodo) const;

    std::string ID_;
    std::vector<std::string> atributos_;
    int32_t sector_ = 0;
    int32_t enteroAuxiliar_ = 0;
    double valorAuxiliar_ = 0;
    int32_t numeroSecuencia_ = 0;
};
