#pragma once
// The named groups of one context: the auxiliary groups listing every element of a kind, groups
// filtered on one variable, groups from element lists, set operations, arithmetic by group name,
// renames and deletions. Elements are read from the current network of the network controller.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "logica/grupos/Grupo.h"
#include "logica/red/PertenenciaGrupos.h"
#include "logica/utilidades/ListaGenerica.h"

NALVO_DECLARAR_ERROR(TControlGrupoException);

class TControlGrupo : public TPertenenciaGrupos {
public:
    explicit TControlGrupo(const TListaGenericaFabrica& Fabrica);

    TListaGenerica& GetListaGrupos() const { return *lista_; }
    int GetNumGrupos() const { return lista_->Count(); }
    bool ExisteGrupo(const std::string& Nombre) const { return porNombre_.contains(Nombre); }
    TGrupo& GetGrupo(const std::string& Nombre) const;
    std::string GetTipoGrupo(const std::string& Nombre) const { return GetGrupo(Nombre).GetTipo(); }
    // Refuses a name that is already taken.
    void AddGrupo(std::unique_ptr<TGrupo> Grupo);
    void AddGrupos(std::vector<std::unique_ptr<TGrupo>> Grupos);
    std::unique_ptr<TListaGenerica> GetGruposPorTipo(const std::string& Tipo) const;
    std::vector<TGrupo*> GetGruposLista(const std::vector<std::string>& Nombres) const;
    void DeleteGrupo(const std::string& Nombre);
    void RenombrarGrupo(const std::string& Viejo, const std::string& Nuevo);
    void QuitarDeGrupos(const TItem& Elemento) override;
    void VaciarGrupos() override;
    // Takes every group out, handing them over in the order they were added.
    std::vector<std::unique_ptr<TGrupo>> RetirarGrupos();

    // A snapshot of the groups for a change that must succeed whole: while it is open, groups
    // deleted or replaced are set aside instead of freed. Restaurar puts back exactly the groups
    // of the snapshot, in their order (groups made since are freed); Confirmar frees what was
    // set aside. Both close the snapshot.
    void AbrirRespaldo();
    void ConfirmarRespaldo();
    void RestaurarRespaldo();

    TGrupo& GetNodosConsecutivos();
    TGrupo& GetTubosConsecutivos();
    TGrupo& GetValvulasConsecutivas();
    TGrupo& GetEmbalsesConsecutivos();
    TGrupo& GetVCCConsecutivas();
    TGrupo& GetChequesConsecutivos();
    TGrupo& GetVPGConsecutivas();
    TGrupo& GetVRCConsecutivas();
    TGrupo& GetVRPConsecutivas();
    TGrupo& GetVBPConsecutivas();
    TGrupo& GetBombasConsecutivas();
    TGrupo& GetTanquesConsecutivos();
    // Clave: "ID", "X", "Y" or "Z".
    TGrupo& GetGrupoUniones(const std::string& Clave);

    // Valor1 and Valor2 in the variable's internal unit. Replaces a group of the same name.
    void NewGrupo(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                  const std::string& Variable, const std::string& Operador, double Valor1, double Valor2);
    bool CorrespondeVariableTipo(const std::string& Tipo, const std::string& Variable) const;
    std::unique_ptr<TGrupo> GetGrupoVacio(const std::string& Nombre, const std::string& Descripcion,
                                          const std::string& Tipo) const;
    void NewGrupoDeElementos(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                             const std::vector<std::string>& IDs);
    // Replaces a group of the same name.
    void NewGrupoDeObjetos(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                           const std::vector<TAgrupableItem*>& Objetos);

    void NewGrupoUnion(const std::string& A, const std::string& B);
    void NewGrupoInterseccion(const std::string& A, const std::string& B);
    void NewGrupoDiferencia(const std::string& A, const std::string& B);
    void NewGrupoPorOperacion(const std::string& Operacion, const std::string& A, const std::string& B);
    void NewGrupoPorOperacionLista(const std::string& Nombre, const std::string& Operacion,
                                   const std::vector<std::string>& Grupos);

    // Values unchanged (internal units).
    void AplicarSumaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarRestaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarMultiplicacionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarDivisionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarSustitucionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarOperacionSobreGrupo(const std::string& Operacion, const std::string& Grupo,
                                    const std::string& Variable, double Valor);

private:
    TGrupo& Auxiliar(const std::string& Tipo, const std::vector<TItem*>& Elementos);
    void Reemplazar(std::unique_ptr<TGrupo> Grupo);
    void Filtrar(TGrupo& Grupo, const std::string& Tipo, const std::string& Variable, const std::string& Operador,
                 double Valor1, double Valor2) const;
    void Combinar(const std::string& A, const std::string& B,
                  std::unique_ptr<TGrupo> (*Operacion)(const TGrupo&, const TGrupo&));

    const TListaGenericaFabrica& fabrica_;
    std::unique_ptr<TListaGenerica> lista_;
    std::vector<std::unique_ptr<TGrupo>> grupos_;
    // The groups by name, so that finding one does not walk the list.
    std::unordered_map<std::string, TGrupo*> porNombre_;
    bool respaldando_ = false;
    std::vector<TGrupo*> respaldo_;               //!< the groups of the open snapshot, in order
    std::vector<std::unique_ptr<TGrupo>> apartados_;  //!< deleted while the snapshot is open
};
