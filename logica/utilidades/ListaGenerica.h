#pragma once
// Cursor list of items: 1-based positions, lookup by ID, First/Next/Eof walks, copies.
// A list holds references: Delete and DeleteAt destroy the item they take out; Remove,
// RemoveAt, Clear and the destructor never do.
#include <filesystem>
#include <memory>
#include <string>

#include "logica/utilidades/Item.h"

class TListaGenerica {
public:
    TListaGenerica() = default;
    TListaGenerica(const TListaGenerica&) = delete;
    TListaGenerica& operator=(const TListaGenerica&) = delete;
    virtual ~TListaGenerica() = default;

    virtual bool GetOrdenada() const = 0;
    virtual void SetOrdenada(bool Ordenada) = 0;
    virtual bool Verificar() const { return true; }
    virtual void Refrescar() {}

    virtual void Add(TItem* Item) = 0;
    virtual void Delete() = 0;
    virtual void DeleteAt(int Pos) = 0;
    virtual void Remove() = 0;
    virtual void RemoveAt(int Pos) = 0;
    virtual TItem* MoveTo(int Pos) = 0;
    virtual TItem* GetActual() const = 0;
    virtual TItem* Find(const std::string& ID) = 0;
    // The item with that ID, which becomes current; nullptr, the cursor left alone, when none.
    virtual TItem* Localizar(const std::string& ID) { return Existe(ID) ? Find(ID) : nullptr; }
    virtual TItem* FindObjeto(TItem* Item) = 0;
    virtual void Insert(TItem* Item) = 0;
    virtual int GetPosicion() const = 0;

    virtual void First() = 0;
    // Moves on; returns the end state found before moving.
    virtual bool Next() = 0;
    virtual bool Eof() const = 0;
    virtual void Last() = 0;
    // Moves back; returns the start state found before moving.
    virtual bool Prior() = 0;
    virtual bool Bof() const = 0;

    virtual void Clear() = 0;
    virtual int Count() const = 0;
    // Count + 1 as a decimal integer.
    std::string GetSiguienteID() const { return std::to_string(Count() + 1); }
    virtual bool Existe(const std::string& ID) const = 0;
    // The items' IDs, one a line in list order, lines ended CR LF.
    void SaveToFile(const std::filesystem::path& FileName) const;
    // Walks Lista with its own cursor (First to Eof) and adds each item; returns this list.
    virtual TListaGenerica* AddAll(TListaGenerica& Lista);

    // Number of Add calls on a sorted list (stamped into the items as sequence numbers).
    int GetContadorAgregados() const { return contadorAgregados_; }

protected:
    // The item at 0-based index I, for walks that must not move the cursor.
    virtual TItem* ItemEn(int I) const = 0;
    int IncrementarContador() { return ++contadorAgregados_; }

private:
    int contadorAgregados_ = 0;
};

// Error of a position outside the platform list's bounds.
std::string MensajeIndiceLista(int Indice);

// Makes lists of one kind; each kind exists once per process (GetInstance).
class TListaGenericaFabrica {
public:
    virtual ~TListaGenericaFabrica() = default;
    virtual std::unique_ptr<TListaGenerica> CrearLista() const = 0;
    // A list holding copies (Clone) of Lista's items.
    virtual std::unique_ptr<TListaGenerica> CrearCopia(TListaGenerica& Lista) const = 0;
    // A list holding Lista's own items.
    virtual std::unique_ptr<TListaGenerica> CrearCopiaReferencias(TListaGenerica& Lista) const = 0;

protected:
    TListaGenericaFabrica() = default;
};
