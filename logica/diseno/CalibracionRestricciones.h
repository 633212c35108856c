#pragma once
// Randomised discrete calibration of the pipes against measured series: pipe by pipe, in random
// order, candidate diameters, roughnesses and minor-loss coefficients are tried, narrowed like a
// bisection steered by the sign of the error. It works on a copy of the network; a finished
// run gives the copy's pipe values to the network.
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/CalculoAdaptabilidadCalibracion.h"

class TModeloProgresoProceso;
class TRed;

class TConstraintValue {
public:
    explicit TConstraintValue(double Valor) : valor_(Valor) {}
    double DarValor() const { return valor_; }
    void Descartar() { valido_ = false; }
    bool EsValido() const { return valido_; }

private:
    double valor_;
    bool valido_ = true;
};

// The candidates of one variable, in the order added, and a cursor on them.
class TConstraintVariable {
public:
    explicit TConstraintVariable(std::string Nombre) : nombre_(std::move(Nombre)) {}

    // Unless a candidate equals X.
    void AgregarValor(double X);
    // Null when none equals X.
    TConstraintValue* BuscarValor(double X);
    bool ExisteValor(double X) { return BuscarValor(X) != nullptr; }
    int DarNumeroValores() const { return static_cast<int>(valores_.size()); }
    const std::string& DarNombre() const { return nombre_; }
    // Clear the flag of every candidate below (above) X.
    void DescartarMenores(double X);
    void DescartarMayores(double X);
    int DarCursor() const { return cursor_; }
    void AsignarCursor(int Cursor) { cursor_ = Cursor; }
    // The candidate at the cursor; a cursor at or past the end goes back to 0 first.
    double ValorActual();
    // Removes the candidates whose flag is cleared.
    void QuitarDescartados();

private:
    std::string nombre_;
    std::vector<TConstraintValue> valores_;
    int cursor_ = 0;
};

class TConstraintElement {
public:
    explicit TConstraintElement(std::string ID) : id_(std::move(ID)) {}

    // Ignored when one of that name exists.
    void AgregarVariable(std::unique_ptr<TConstraintVariable> Variable);
    // Null when none has that name.
    TConstraintVariable* BuscarVariable(const std::string& Nombre) const;
    const std::string& DarNombre() const { return id_; }
    bool ExisteVariable(const std::string& Nombre) const { return BuscarVariable(Nombre) != nullptr; }

private:
    std::string id_;
    std::vector<std::unique_ptr<TConstraintVariable>> variables_;
};

class TCalibracionRestricciones {
public:
    static constexpr const char* kCopia = "Restricciones";
    // Probes after which a run stops.
    static constexpr int kMaxPruebas = 131;

    explicit TCalibracionRestricciones(std::vector<std::string> Series);

    // A failed run leaves the network as it was.
    void Calibrar(TModeloProgresoProceso& Progreso);

    // The candidates of a variable ("DIAMETRO", "RUGOSIDAD" or "COEF_MENORES") whose value is
    // X, with the cursor on the first one to try.
    static std::unique_ptr<TConstraintVariable> CrearVariable(const std::string& Nombre, double X);

    // Probes of the last run.
    int GetNumeroPruebas() const { return pruebas_; }

private:
    // The signed error with the value written into the working copy's pipe; the copy is
    // current only meanwhile.
    double AplicarYCalificar(const std::string& Tubo, const std::string& Variable, double Valor);
    double Calificar();
    std::shared_ptr<TRed> Copia(const TRed& Red) const;
    // Tries the candidates of the variable under trial of the element; the error reached.
    double Probar(TConstraintElement& Elemento, double Referencia);
    // Every pipe's diameter, roughness and minor loss of the working copy into the network.
    void Entregar() const;

    std::vector<std::string> series_;
    TCalculoAdaptabilidadCalibracion calculo_;
    std::vector<std::unique_ptr<TConstraintElement>> elementos_;
    std::string variable_;
    std::shared_ptr<TRed> original_;
    std::shared_ptr<TRed> trabajo_;
    int pruebas_ = 0;
};
