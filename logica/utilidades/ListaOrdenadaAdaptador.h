#pragma once
// Cursor list kept in insertion order, or sorted by ID (binary search) once sorting is on.
// It stamps the add counter into every item it receives. Cursor: 0-based index, -1 none.
#include <memory>
#include <string>

#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/ListaOrdenada.h"

class TListaOrdenadaAdaptador : public TListaGenerica {
public:
    TListaOrdenadaAdaptador() = default;
    // Copia: copies of Lista's items in the same order; Lista must be a sorted list.
    static std::unique_ptr<TListaOrdenadaAdaptador> Copia(TListaGenerica& Lista);
    // CopiaReferencias: Lista's own items in the same order.
    static std::unique_ptr<TListaOrdenadaAdaptador> CopiaReferencias(TListaGenerica& Lista);

    bool GetOrdenada() const override { return ordenada_; }
    // Turning sorting on sorts the items; turning it off makes lookups read their IDs again.
    void SetOrdenada(bool Ordenada) override;

    void Add(TItem* Item) override;
    void Delete() override;
    void DeleteAt(int Pos) override;
    void Remove() override;
    void RemoveAt(int Pos) override;
    TItem* MoveTo(int Pos) override;
    TItem* GetActual() const override;
    TItem* Find(const std::string& ID) override;
    TItem* Localizar(const std::string& ID) override;
    TItem* FindObjeto(TItem* Item) override;
    void Insert(TItem* Item) override;
    int GetPosicion() const override { return cursor_ + 1; }

    void First() override;
    bool Next() override;
    bool Eof() const override { return cursor_ < 0 || cursor_ >= Count(); }
    void Last() override { cursor_ = Count() - 1; }
    bool Prior() override;
    bool Bof() const override { return cursor_ < 0; }

    void Clear() override;
    int Count() const override { return items_.Count(); }
    bool Existe(const std::string& ID) const override;

    // Sorts the items by ID and switches sorting on.
    void Ordenar();
    // 1-based position of an item with that ID, or -1.
    int GetPosicionID(const std::string& ID) const;

protected:
    TItem* ItemEn(int I) const override { return items_.Get(I); }

private:
    static const TListaOrdenadaAdaptador& Verificada(const TListaGenerica& Lista);
    int Buscar(const std::string& ID) const;
    // Takes the current item out; no effect without one.
    TItem* Extraer();

    bool ordenada_ = false;
    TListaOrdenada items_;
    int cursor_ = -1;
};

class TListaOrdenadaFabrica : public TListaGenericaFabrica {
public:
    static TListaOrdenadaFabrica* GetInstance();
    std::unique_ptr<TListaGenerica> CrearLista() const override;
    std::unique_ptr<TListaGenerica> CrearCopia(TListaGenerica& Lista) const override;
    std::unique_ptr<TListaGenerica> CrearCopiaReferencias(TListaGenerica& Lista) const override;

private:
    TListaOrdenadaFabrica() = default;
};
