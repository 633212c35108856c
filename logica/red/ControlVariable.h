#pragma once
// Catalogue of the variables of every element kind: unit family and display unit of each
// variable, the editable variables, the variables on display for the current calculation
// state, the default display variable, and the conversions between internal and display
// units.
#include <memory>
#include <string>
#include <vector>

#include "logica/red/Variable.h"
#include "logica/utilidades/ListaGenerica.h"

class TControlEstado;

class TControlVariable {
public:
    static TControlVariable& GetInstance();

    bool EsVariableValida(const std::string& tipo, const std::string& variable);
    const std::string& GetUnidad(const std::string& tipo, const std::string& variable);
    // The units the variable can be shown in, internal unit first.
    TListaGenerica& GetUnidades(const std::string& tipo, const std::string& variable);
    // For "UNION" and X, Y or Z the change also reaches the nodes, reservoirs, tanks and
    // vertices.
    void SetUnidad(const std::string& tipo, const std::string& variable, const std::string& unidad);

    const std::string& GetCurrentVariable(const std::string& tipo);
    void SetCurrentVariable(const std::string& tipo, const std::string& variable);

    TListaGenerica& GetVariablesEditables(const std::string& tipo);
    // The kind's display list; a list handed out stays valid with its content after later
    // rebuilds.
    TListaGenerica& GetVariablesVisibles(const std::string& tipo);

    // The variable of the kind's display list: a caller converting many values looks it up once.
    const TVariable& GetVariableVisible(const std::string& tipo, const std::string& variable);
    // Both look the variable up in the kind's display list.
    double ConvertirDesdeSI(const std::string& tipo, const std::string& variable, double valor);
    double ConvertirASI(const std::string& tipo, const std::string& variable, double valor);

    static const std::string& GetUnidadSI(const std::string& variable);
    TListaGenerica& GetTiposElemento() { return *tiposElemento_; }

    // Calculation events: recorded in the calculation state, then the display lists are rebuilt.
    void SetCalculoEstatico();
    void SetCalculoPeriodoExtendido();
    void SetCalidadCalculada();
    void SetEdadCalculada();
    void SetCloroCalculado();
    void SetEdadDinamicaCalculada();
    // New network: clears the calculation state; display units are kept.
    void Reiniciar();
    void ActualizarVariablesVisibles();

    // Back to the state of creation: display units, default variables and calculation state.
    void Restablecer();

    TControlVariable(const TControlVariable&) = delete;
    TControlVariable& operator=(const TControlVariable&) = delete;

private:
    struct TTipo;

    TControlVariable();
    ~TControlVariable();

    TTipo& BuscarTipo(const std::string& tipo, bool conIgual);
    TListaGenerica& NuevaLista();
    void ConstruirVisibles(TTipo& tipo);
    void AplicarValoresIniciales();

    TControlEstado& estado_;
    std::vector<TTipo> tipos_;
    std::vector<std::unique_ptr<TVariable>> variablesVertice_;
    TListaGenerica* visiblesVertice_ = nullptr;
    std::unique_ptr<TListaGenerica> tiposElemento_;
    std::vector<std::unique_ptr<TItem>> items_;
    // Every list made by the catalogue; lists handed out are never freed.
    std::vector<std::unique_ptr<TListaGenerica>> listas_;
};

// The process's catalogue of variables.
inline TControlVariable& Catalogo() { return TControlVariable::GetInstance(); }

// The display variables of the unions' X, Y and Z, looked up once for many conversions.
struct TVariablesXYZ {
    const TVariable& x = Catalogo().GetVariableVisible("UNION", "X");
    const TVariable& y = Catalogo().GetVariableVisible("UNION", "Y");
    const TVariable& z = Catalogo().GetVariableVisible("UNION", "Z");
};
