#pragma once
// Cursor list in insertion order with linear search by ID. Cursor: 1-based, -1 none,
// 0 before the first item.
#include <memory>
#include <string>

#include "logica/utilidades/ListaAgregacion.h"
#include "logica/utilidades/ListaGenerica.h"

class TListaAgregacionAdaptador : public TListaGenerica {
public:
    TListaAgregacionAdaptador() = default;
    // Copia: copies of Lista's items, in order; Lista must be an insertion list. Both cursors
    // end on the last item.
    static std::unique_ptr<TListaAgregacionAdaptador> Copia(TListaGenerica& Lista);
    // CopiaReferencias: Lista's own items, in order.
    static std::unique_ptr<TListaAgregacionAdaptador> CopiaReferencias(TListaGenerica& Lista);

    bool GetOrdenada() const override { return false; }
    void SetOrdenada(bool) override {}

    void Add(TItem* Item) override;
    void Delete() override;
    void DeleteAt(int Pos) override;
    void Remove() override;
    void RemoveAt(int Pos) override;
    TItem* MoveTo(int Pos) override { return items_.MoveTo(Pos); }
    TItem* GetActual() const override;
    TItem* Find(const std::string& ID) override;
    // Cursor to the first item with the same ID as Item.
    TItem* FindObjeto(TItem* Item) override { return Find(Item->GetID()); }
    void Insert(TItem* Item) override;
    int GetPosicion() const override { return items_.GetCursor(); }

    void First() override;
    bool Next() override;
    bool Eof() const override;
    void Last() override { items_.SetCursor(Count()); }
    bool Prior() override;
    bool Bof() const override;

    void Clear() override;
    int Count() const override { return items_.Count(); }
    bool Existe(const std::string& ID) const override { return items_.IndexOfID(ID) > 0; }

protected:
    TItem* ItemEn(int I) const override { return items_.En(I + 1); }

private:
    template <class Copiar>
    static std::unique_ptr<TListaAgregacionAdaptador> CopiaCon(TListaGenerica& Lista, Copiar copiar);

    TListaAgregacion items_;
};

class TListaAgregacionFabrica : public TListaGenericaFabrica {
public:
    static TListaAgregacionFabrica* GetInstance();
    std::unique_ptr<TListaGenerica> CrearLista() const override;
    std::unique_ptr<TListaGenerica> CrearCopia(TListaGenerica& Lista) const override;
    std::unique_ptr<TListaGenerica> CrearCopiaReferencias(TListaGenerica& Lista) const override;

private:
    TListaAgregacionFabrica() = default;
};
