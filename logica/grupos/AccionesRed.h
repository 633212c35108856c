#pragma once
// What the network controller does with groups and actions: values in display units converted
// before group arithmetic, pipe-only operations, the action list and the application of
// actions to groups. It works on the group controller it is given.
#include <memory>
#include <string>
#include <vector>

#include "logica/grupos/Accion.h"
#include "logica/grupos/ControlGrupo.h"

class TAccionesRed {
public:
    explicit TAccionesRed(TControlGrupo& Grupos) : grupos_(Grupos) {}

    // Values 1 and 2 converted from display units with (Tipo, Variable); the unit name is not used.
    void NewGrupo(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                  const std::string& Variable, const std::string& Operador, const std::string& Unidad,
                  double Valor1, double Valor2);

    // Value converted with the group's kind and the variable.
    void AplicarSumaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarRestaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarSustitucionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    // Factor and divisor unconverted.
    void AplicarMultiplicacionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Factor);
    void AplicarDivisionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Divisor);
    // Pipe groups only: each pipe's variable := its length x the value (converted with "TUBO").
    void AplicarSustitucionUnidadLongitud(const std::string& Grupo, const std::string& Variable, double Valor);
    // Pipe groups only.
    void SetEstadoTubosGrupo(const std::string& Grupo, bool Abierto);
    void AplicarOperacionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                    const std::string& Operacion, double Valor);

    // A new action unless one of the same name exists.
    void AddAccion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion, double Valor);
    bool HayAccionIgual(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                        double Valor) const;
    bool ExisteAccion(const std::string& ID) const { return acciones_.Existe(ID); }
    // Null when absent.
    TAccion* GetAccion(const std::string& ID) const { return acciones_.Get(ID); }
    void DeleteAccion(const std::string& ID) { acciones_.Quitar(ID); }
    TListaAcciones& GetAcciones() { return acciones_; }
    // IDs in list order (by name).
    std::vector<std::string> GetListaAcciones() const;
    std::vector<std::string> GetAccionesPorTipo(const std::string& Tipo) const;
    void AplicarAccionSobreGrupo(const std::string& Accion, const std::string& Grupo);
    // Every action, in order, on each group in order.
    void AplicarAccionesSobreGrupos(const std::vector<std::string>& Grupos, const std::vector<std::string>& Acciones);

private:
    double ASI(const std::string& Grupo, const std::string& Variable, double Valor) const;
    TGrupo& GrupoDeTubos(const std::string& Grupo) const;
    TAccion& Accion(const std::string& ID) const;

    TControlGrupo& grupos_;
    TListaAcciones acciones_;
};
