#pragma once
// A named set of network elements of one kind, kept ordered by ID. A group refers to its
// members and never frees them. The kind classes fix the keyword and the properties offered.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/AgrupableItem.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"

NALVO_DECLARAR_ERROR(TGrupoException);

class TGrupo : public TAgrupableItem {
public:
    explicit TGrupo(const std::string& Nombre);

    // Same ID, kind text, description, colour, cursor and members (a plain group).
    std::unique_ptr<TGrupo> Copiar() const;
    static std::unique_ptr<TGrupo> Union(const TGrupo& A, const TGrupo& B);
    static std::unique_ptr<TGrupo> Interseccion(const TGrupo& A, const TGrupo& B);
    static std::unique_ptr<TGrupo> Diferencia(const TGrupo& A, const TGrupo& B);
    static std::unique_ptr<TGrupo> UnionLista(const std::vector<TGrupo*>& Lista, const std::string& Nombre);
    static std::unique_ptr<TGrupo> InterseccionLista(const std::vector<TGrupo*>& Lista, const std::string& Nombre);
    static std::unique_ptr<TGrupo> DiferenciaLista(const std::vector<TGrupo*>& Lista, const std::string& Nombre);

    // Numeric IDs (both 32-bit integers) by value, otherwise byte by byte; -1, 0 or 1.
    static int CompararId(const std::string& A, const std::string& B);

    // Each walks the members with the group's cursor and passes the value on unchanged.
    void AplicarSuma(const std::string& Variable, double Valor) override;
    void AplicarResta(const std::string& Variable, double Valor) override;
    void AplicarMultiplicacion(const std::string& Variable, double Valor) override;
    // A divisor of 0 is refused before any member changes.
    void AplicarDivision(const std::string& Variable, double Valor) override;
    void AplicarSustitucion(const std::string& Variable, double Valor) override;

    void SetNombre(const std::string& Nombre);
    void SetDescripcion(const std::string& Texto) { descripcion_ = Texto; }
    const std::string& GetDescripcion() const { return descripcion_; }
    const std::string& GetTipoTexto() const { return tipo_; }
    virtual std::string GetTipo() const { return tipo_; }
    // The variables offered for the kind; a plain group gives an empty list of the factory.
    virtual std::unique_ptr<TListaGenerica> GetPropiedades(const TListaGenericaFabrica& Fabrica) const;

    void SetColorRGB(int32_t R, int32_t G, int32_t B) { color_ = R + G * 256 + B * 65536; }
    void SetColor(int32_t Valor) { color_ = Valor; }
    int32_t GetColor() const { return color_; }

    void First();
    void Next() { ++cursor_; }
    bool Eof() const;
    void Last();
    void Prior() { --cursor_; }
    bool Bof() const;
    int GetCount() const { return static_cast<int>(miembros_.size()); }
    TAgrupableItem* GetActual() const;
    // 1-based.
    TAgrupableItem* GetItem(int I) const;
    // Inserts at the item's place by ID; returns its 1-based position.
    int Add(TAgrupableItem* Item);
    void Remove(const TItem* Item);
    bool Contiene(const TItem* Item) const;
    void Vaciar();
    // Each member replaced in place by what Nuevo gives for it; a member it gives null for leaves.
    void Reemplazar(const std::function<TAgrupableItem*(const TAgrupableItem&)>& Nuevo);
    const std::vector<TAgrupableItem*>& GetMiembros() const { return miembros_; }

    // A new list of the factory, sorting off, holding the members in order.
    std::unique_ptr<TListaGenerica> GetLista(const TListaGenericaFabrica& Fabrica) const;
    // One line "ID = " + member ID per member, CR LF ends.
    void GuardarArchivo(const std::filesystem::path& Archivo) const;

    // "ID" by CompararId, "Consecutivo" by sequence number; other keys leave the order.
    static void Ordenar(TGrupo& Grupo, const std::string& Clave);

    // Sorts the members by a real key read from each, smallest first (ties in any order).
    void OrdenarPorValor(const std::function<double(TItem&)>& Valor);

protected:
    TGrupo(const std::string& Nombre, const std::string& Tipo);

private:
    // Stable, by CompararId.
    void OrdenarPorId();
    template <class Aplicar>
    void Recorrer(const char* Metodo, Aplicar&& aplicar);

    std::string descripcion_;
    std::string tipo_;
    int cursor_ = -1;
    std::vector<TAgrupableItem*> miembros_;
    int32_t color_ = 255;
};

// A kind whose properties are the catalogue's visible variables of its keyword.
class TGrupoVisible : public TGrupo {
public:
    std::unique_ptr<TListaGenerica> GetPropiedades(const TListaGenericaFabrica& Fabrica) const override;

protected:
    using TGrupo::TGrupo;
};

class TGrupoUnion : public TGrupoVisible {
public:
    explicit TGrupoUnion(const std::string& Nombre) : TGrupoVisible(Nombre, "UNION") {}
    static void Ordenar(TGrupo& Grupo, const std::string& Clave);

protected:
    using TGrupoVisible::TGrupoVisible;
};

class TGrupoNodo : public TGrupoUnion {
public:
    explicit TGrupoNodo(const std::string& Nombre) : TGrupoUnion(Nombre, "NODO") {}
    static void Ordenar(TGrupo& Grupo, const std::string& Clave);
};

class TGrupoFuente : public TGrupoUnion {
public:
    explicit TGrupoFuente(const std::string& Nombre) : TGrupoUnion(Nombre, "FUENTE") {}
    static void Ordenar(TGrupo& Grupo, const std::string& Clave);

protected:
    using TGrupoUnion::TGrupoUnion;
};

class TGrupoEmbalse : public TGrupoFuente {
public:
    explicit TGrupoEmbalse(const std::string& Nombre) : TGrupoFuente(Nombre, "EMBALSE") {}
    static void Ordenar(TGrupo& Grupo, const std::string& Clave) { TGrupoFuente::Ordenar(Grupo, Clave); }
};

class TGrupoTanque : public TGrupoFuente {
public:
    explicit TGrupoTanque(const std::string& Nombre) : TGrupoFuente(Nombre, "TANQUE") {}
    static void Ordenar(TGrupo& Grupo, const std::string& Clave);
};

class TGrupoArco : public TGrupo {
public:
    explicit TGrupoArco(const std::string& Nombre) : TGrupo(Nombre, "ARCO") {}
    // An empty list of the factory with the items "NODO1" and "NODO2".
    std::unique_ptr<TListaGenerica> GetPropiedades(const TListaGenericaFabrica& Fabrica) const override;
    static void Ordenar(TGrupo& Grupo, const std::string& Clave);

protected:
    using TGrupo::TGrupo;
};

class TGrupoTubo : public TGrupoArco {
public:
    explicit TGrupoTubo(const std::string& Nombre) : TGrupoArco(Nombre, "TUBO") {}
    std::unique_ptr<TListaGenerica> GetPropiedades(const TListaGenericaFabrica& Fabrica) const override;
    static void Ordenar(TGrupo& Grupo, const std::string& Clave);

protected:
    using TGrupoArco::TGrupoArco;
};

class TGrupoValvula : public TGrupoTubo {
public:
    explicit TGrupoValvula(const std::string& Nombre) : TGrupoTubo(Nombre, "VALVULA") {}
    static void Ordenar(TGrupo& Grupo, const std::string& Clave);

protected:
    using TGrupoTubo::TGrupoTubo;
};

#define NALVO_GRUPO_VALVULA(Clase, Tipo)                                                    \
    class Clase : public TGrupoValvula {                                                    \
    public:                                                                                 \
        explicit Clase(const std::string& Nombre) : TGrupoValvula(Nombre, Tipo) {}          \
        static void Ordenar(TGrupo& Grupo, const std::string& Clave);                       \
    }

NALVO_GRUPO_VALVULA(TGrupoVRP, "VRP");
NALVO_GRUPO_VALVULA(TGrupoVCC, "VCC");
NALVO_GRUPO_VALVULA(TGrupoVPG, "VPG");
NALVO_GRUPO_VALVULA(TGrupoVRC, "VRC");
NALVO_GRUPO_VALVULA(TGrupoVCheque, "CHEQUE");
NALVO_GRUPO_VALVULA(TGrupoVBP, "VBP");
#undef NALVO_GRUPO_VALVULA

class TGrupoBomba : public TGrupoTubo {
public:
    explicit TGrupoBomba(const std::string& Nombre) : TGrupoTubo(Nombre, "BOMBA") {}
    static void Ordenar(TGrupo& Grupo, const std::string& Clave);
};
