/*
 * Fills text tables for the forms, for exports and for the map from the elements of one network.
 * Stored values are in SI units; where a column is shown in display units they pass through
 * TControlVariable, and then through one of several roundings or none. The table methods size the
 * matrix from the network's counts or the list and put element i on row i. The map methods also
 * report the range of the finite values, and can send positions as numbers to a separate store
 * instead of text cells. Each map table has a form that refills a kept matrix and one that makes a
 * new one around it.
 */
#include "logica/red/TablasRed.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "logica/control/Simulacion.h"
#include "logica/red/Bomba.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patrones.h"
#include "logica/red/PosicionesMapa.h"
#include "logica/red/Red.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/red/Valvula.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/HidraObjeto.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/MatrixString.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

constexpr const char* kUnidadEmisor = "(Lps)/m^x";

// The result depends on the display unit currently set for the kind and variable, so a table must
// be filled while that unit stands.
double Mostrar(const std::string& Tipo, const std::string& Variable, double Valor) {
    return TControlVariable::GetInstance().ConvertirDesdeSI(Tipo, Variable, Valor);
}

// Full precision: the converted value is formatted with no rounding, unlike Decimales and
// Redondeado.
std::string Plano(const std::string& Tipo, const std::string& Variable, double Valor) {
    return FormatearReal(Mostrar(Tipo, Variable, Valor));
}

// A display conversion looked up once for a whole table; each value is converted as Mostrar
// converts it.
class TConversion {
public:
    // The lookup by kind and variable name happens here, outside the row loops. What is kept is a
    // reference into the TControlVariable instance and not a copy, so these objects are made as
    // locals of one table.
    TConversion(const std::string& Tipo, const std::string& Variable)
        : variable_(TControlVariable::GetInstance().GetVariableVisible(Tipo, Variable)) {}
    double operator()(double Valor) const { return variable_.ConvertirDesdeSI(Valor); }
    std::string Plano(double Valor) const { return FormatearReal((*this)(Valor)); }

private:
    const TVariable& variable_;
};

// A display unit set for the time of one table and put back afterwards.
class TUnidadTemporal {
public:
    // Members are initialised in the order of their declaration, so tipo_ and variable_ are
    // already filled when anterior_ reads the current unit through them. Moving anterior_ ahead of
    // them in the class would break this.
    TUnidadTemporal(std::string Tipo, std::string Variable, const std::string& Unidad)
        : tipo_(std::move(Tipo)), variable_(std::move(Variable)),
          anterior_(TControlVariable::GetInstance().GetUnidad(tipo_, variable_)) {
        TControlVariable::GetInstance().SetUnidad(tipo_, variable_, Unidad);
    }
    // Being a destructor, it also puts the unit back when an exception leaves the table half
    // filled.
    ~TUnidadTemporal() { TControlVariable::GetInstance().SetUnidad(tipo_, variable_, anterior_); }
    // A copy would put the old unit back a second time, possibly after someone had set another
    // one.
    TUnidadTemporal(const TUnidadTemporal&) = delete;
    TUnidadTemporal& operator=(const TUnidadTemporal&) = delete;

private:
    std::string tipo_, variable_, anterior_;
};

// Text of a map value and the range of the finite ones (the first finite value sets both ends).
class TRangoMapa {
public:
    // The two references are the caller's own variables, written as the values come in. If no
    // finite value comes, they keep what the caller had in them.
    TRangoMapa(double& Mayor, double& Menor) : mayor_(Mayor), menor_(Menor) {}
    // Valor decides whether the text is an infinity and with which sign, while ValorRango is what
    // enters the range. Links pass the magnitude as ValorRango: -5 and 3 give a range of 3 to 5
    // although the cell still reads -5.
    std::string Texto(double Valor, double ValorRango, const std::string& Formateado) {
        if (std::isinf(Valor)) return Valor > 0 ? "Infinito" : "-Infinito";
        if (vacio_ || ValorRango > mayor_) mayor_ = ValorRango;
        if (vacio_ || ValorRango < menor_) menor_ = ValorRango;
        vacio_ = false;
        return Formateado;
    }

private:
    double& mayor_;
    double& menor_;
    // True until the first finite value, which must replace whatever the caller's variables held,
    // even when it is smaller than the old maximum.
    bool vacio_ = true;
};

// The display factors of a kind's X, Y and Z, read once for a whole table: a conversion from SI
// is the value times its factor, so the product gives the very same number.
struct TFactoresXYZ {
    // Converting 1 yields the factor itself. This holds for purely proportional units; a
    // conversion with an offset could not be read this way.
    explicit TFactoresXYZ(const std::string& Tipo)
        : x(Mostrar(Tipo, "X", 1)), y(Mostrar(Tipo, "Y", 1)), z(Mostrar(Tipo, "Z", 1)) {}
    std::array<double, 3> De(const TUnion& Union) const {
        return {Union.GetX() * x, Union.GetY() * y, Union.GetZ() * z};
    }
    double x, y, z;
};

// Writes three consecutive cells starting at Columna, at full precision; CeldasXYZDecimales is the
// rounded counterpart.
void CeldasXYZ(TMatrizGenerica& Matriz, int Fila, int Columna, const TUnion& Union, const TFactoresXYZ& F) {
    const std::array<double, 3> xyz = F.De(Union);
    for (int k = 0; k < 3; ++k) Matriz.SetCelda(Columna + k, Fila, FormatearReal(xyz[k]));
}

// Where a map table's positions go: as numbers into the positions when the caller hands them
// in (offset Columna - 1 of the row), else as text cells.
class TSalidaPosiciones {
public:
    TSalidaPosiciones(TMatrizGenerica& Matriz, TPosicionesMapa* Posiciones, int PorFila, const std::string& TipoXYZ)
        : matriz_(Matriz), posiciones_(Posiciones), factores_(TipoXYZ) {
        // The position store takes its row count from the matrix, so the matrix must have its
        // final number of rows before this object is built.
        if (posiciones_) posiciones_->Vaciar(Matriz.GetNumFilas(), PorFila);
    }

    void Poner(int Fila, int Columna, const TUnion& Union) {
        if (posiciones_) {
            const std::array<double, 3> xyz = factores_.De(Union);
            // Table columns start at 1 for positions and the store's offsets at 0, so the
            // downstream union at column 4 goes to offset 3. The matrix cells of the position stay
            // empty in this case.
            posiciones_->Poner(Fila, Columna - 1, xyz[0], xyz[1], xyz[2]);
        } else {
            PonerTexto(Fila, Columna, Union);
        }
    }

protected:
    // Virtual so that TExtremos can replace the plain text output by one that remembers its texts,
    // while the choice between numbers and text stays in Poner.
    virtual void PonerTexto(int Fila, int Columna, const TUnion& Union) {
        CeldasXYZ(matriz_, Fila, Columna, Union, factores_);
    }
    TMatrizGenerica& matriz_;
    TPosicionesMapa* posiciones_;
    TFactoresXYZ factores_;
};

// The ends of a table's links, columns 1-3 the upstream union (the start one when the direction
// flag is set), 4-6 the downstream one. As text each union's cells are made once: a junction
// ends several links.
class TExtremos : private TSalidaPosiciones {
public:
    // Six numbers per row, three for each end. The text store is reserved only when text will be
    // made, with the row count as a first guess of the number of distinct unions.
    TExtremos(TMatrizGenerica& Matriz, TPosicionesMapa* Posiciones)
        : TSalidaPosiciones(Matriz, Posiciones, 6, "UNION") {
        if (!Posiciones) textos_.reserve(static_cast<std::size_t>(Matriz.GetNumFilas()));
    }

    // Pumps and valves come through here too, since they are passed as TTubo.
    void Celdas(int Fila, const TTubo& Tubo) {
        const bool sentido = Tubo.GetSentido();
        // With the flag cleared the ends are swapped: a link defined from A to B then has B in
        // columns 1-3 and A in 4-6.
        Poner(Fila, 1, sentido ? *Tubo.GetUnionIni() : *Tubo.GetUnionFin());
        Poner(Fila, 4, sentido ? *Tubo.GetUnionFin() : *Tubo.GetUnionIni());
    }

private:
    void PonerTexto(int Fila, int Columna, const TUnion& Union) override {
        // The key is the union's address, so the entries hold for as long as the unions stay in
        // place, which is enough for the filling of one table. try_emplace inserts nothing when
        // the union was already seen, and the texts are then simply reused.
        auto [it, nueva] = textos_.try_emplace(&Union);
        if (nueva) {
            const std::array<double, 3> xyz = factores_.De(Union);
            it->second = {FormatearReal(xyz[0]), FormatearReal(xyz[1]), FormatearReal(xyz[2])};
        }
        for (int k = 0; k < 3; ++k) matriz_.SetCelda(Columna + k, Fila, it->second[k]);
    }

    std::unordered_map<const TUnion*, std::array<std::string, 3>> textos_;
};

// The settings a valve kind's table adds after the valve elevation; a null variable stands
// for the curve ID of a regulating valve.
struct TColumnasValvula {
    // The order of variables is the order of the columns from 4 on.
    const char* tipo;
    std::vector<const char*> variables;
    // True writes the stored values as they are, without the display conversion; false converts
    // them.
    bool si;
};

// The table is static, so the returned reference stays valid after the call. A kind that is not
// listed throws instead of giving an empty layout, which would look like a valve without settings
// such as CHEQUE.
const TColumnasValvula& ColumnasValvula(const std::string& Tipo) {
    static const TColumnasValvula tabla[] = {
        {"VRP", {"P_OBJETIVO"}, false},          {"VCC", {"Q_OBJETIVO"}, false},
        {"CHEQUE", {}, false},                   {"VPG", {"ALPHA", "BETA", "GAMMA"}, false},
        {"VRC", {nullptr, "% APERTURA"}, true},  {"VBP", {"CAIDA_PRESION"}, false},
    };
    for (const auto& columnas : tabla)
        if (Tipo == columnas.tipo) return columnas;
    throw NalvoError("No hay tabla de válvulas " + Tipo);
}

// These two kinds are the ones whose pattern and base flow GetGrillaTanques shows; for others it
// puts neutral values.
bool TanqueConPatron(const TTanque& Tanque) { return Tanque.GetTipo() == "ENTRADA" || Tanque.GetTipo() == "SALIDA"; }

// A new table or a kept one: every cell is cleared, the storage stays.
void Vaciar(TMatriz& Matriz, int Columnas, int Filas) {
    Matriz.SetNumColumnas(Columnas);
    // Passing through zero rows is what drops the old cells. Setting the same count directly could
    // leave texts of the previous filling in cells that the new one does not write, such as
    // positions sent to the separate store.
    Matriz.SetNumFilas(0);
    Matriz.SetNumFilas(Filas);
}

// A map table made new by a filling of a kept one.
template <class F>
std::unique_ptr<TMatriz> Nueva(F Llenar) {
    // The matrix is owned from the start, so it is released if the filling throws.
    auto matriz = std::make_unique<TMatriz>();
    Llenar(*matriz);
    return matriz;
}

}  // namespace

TTablasRed::TTablasRed(TRed& Red, TPatrones& Patrones, int Decimales)
    : red_(Red), patrones_(Patrones), decimales_(Decimales) {}

// Used for coordinates and reservoir heads, which are input data; results go through Redondeado,
// which relies on another rounding function with its arguments in the opposite order.
std::string TTablasRed::Decimales(double Valor) const { return FormatearReal(RedondearDecimales(Valor, decimales_)); }

std::string TTablasRed::Redondeado(double Valor) const {
    return FormatearReal(TUtilidadesNumericas::Redondear(decimales_, Valor));
}

// C is the first of three consecutive columns. The caller makes XYZ once per table and the
// coordinates are converted before they are rounded, so the decimals count in display units.
void TTablasRed::CeldasXYZDecimales(TMatrizGenerica& Matriz, int Fila, int C, const TUnion& Union,
                                    const TVariablesXYZ& XYZ) const {
    Matriz.SetCelda(C, Fila, Decimales(XYZ.x.ConvertirDesdeSI(Union.GetX())));
    Matriz.SetCelda(C + 1, Fila, Decimales(XYZ.y.ConvertirDesdeSI(Union.GetY())));
    Matriz.SetCelda(C + 2, Fila, Decimales(XYZ.z.ConvertirDesdeSI(Union.GetZ())));
}

void TTablasRed::GetTablaNodos(TListaGenerica& nodos, TMatrizGenerica& Matriz) const {
    // The number given is the highest column index written; the ID takes column 0 besides, so 7
    // here stands for the cells 0 to 7.
    Matriz.SetNumColumnas(7);
    // The rows come from the network's count but the loop follows the list received, so the list
    // should not be longer than that count.
    Matriz.SetNumFilas(red_.GetCountNodos());
    const TVariablesXYZ xyz;
    const TConversion demanda("NODO", "DEMANDA_BASE");
    const TConversion coeficiente("NODO", "Coeficiente_Emisor");
    const TConversion exponente("NODO", "Exponente_Emisor");
    for (int i = 1; i <= nodos.Count(); ++i) {
        const auto* nodo = static_cast<const TNodo*>(nodos.MoveTo(i));
        ConPrefijo("Id: " + nodo->GetID(), [&] {
            Matriz.SetCelda(0, i, nodo->GetID());
            CeldasXYZDecimales(Matriz, i, 1, *nodo, xyz);
            Matriz.SetCelda(4, i, demanda.Plano(nodo->GetDemandaBase()));
            // The pattern appears by its name, looked up from the ID stored in the junction;
            // GetTablaTanques in contrast writes the bare ID.
            Matriz.SetCelda(5, i, patrones_.GetPatron(nodo->GetPatron()).GetNombre());
            Matriz.SetCelda(6, i, coeficiente.Plano(nodo->GetCoeficienteEmisor()));
            Matriz.SetCelda(7, i, exponente.Plano(nodo->GetExponenteEmisor()));
        });
    }
}

void TTablasRed::GetTablaTubos(TListaGenerica& tubos, TMatrizGenerica& Matriz) const {
    Matriz.SetNumColumnas(9);
    Matriz.SetNumFilas(red_.GetCountArcos());
    const TConversion longitud("TUBO", "LONGITUD");
    const TConversion diametro("TUBO", "DIAMETRO");
    const TConversion rugosidad("TUBO", "RUGOSIDAD");
    const TConversion kb("TUBO", "Kb");
    const TConversion kw("TUBO", "Kw");
    for (int i = 1; i <= tubos.Count(); ++i) {
        const auto* tubo = static_cast<const TTubo*>(tubos.MoveTo(i));
        Matriz.SetCelda(0, i, tubo->GetID());
        Matriz.SetCelda(1, i, tubo->GetUnionIni()->GetID());
        Matriz.SetCelda(2, i, tubo->GetUnionFin()->GetID());
        Matriz.SetCelda(3, i, diametro.Plano(tubo->GetDiametro()));
        // Scaling by 1000 around a rounding to 3 decimals leaves 6 decimals of the display unit:
        // 12.34567891 becomes 12345.67891, then 12345.679, and is written as 12.345679.
        Matriz.SetCelda(4, i, FormatearReal(RedondearDecimales(longitud(tubo->GetLongitud()) * 1000, 3) / 1000));
        Matriz.SetCelda(5, i, rugosidad.Plano(tubo->GetRugosidad()));
        // The minor loss coefficient is written without a unit conversion, rounded to 4 decimals
        // whatever decimales_ says.
        Matriz.SetCelda(6, i, FormatearReal(RedondearDecimales(tubo->GetCoefMenores(), 4)));
        Matriz.SetCelda(7, i, tubo->GetAbierto() ? "ABIERTO" : "CERRADO");
        Matriz.SetCelda(8, i, kb.Plano(tubo->GetKb()));
        Matriz.SetCelda(9, i, kw.Plano(tubo->GetKw()));
    }
}

void TTablasRed::GetTablaEmbalses(TListaGenerica& embalses, TMatrizGenerica& Matriz) const {
    Matriz.SetNumColumnas(5);
    Matriz.SetNumFilas(red_.GetCountEmbalses());
    const TVariablesXYZ xyz;
    for (int i = 1; i <= embalses.Count(); ++i) {
        auto* embalse = static_cast<TEmbalse*>(embalses.MoveTo(i));
        Matriz.SetCelda(0, i, embalse->GetID());
        // The head is rounded like the coordinates, whereas the concentration in column 5 keeps
        // full precision.
        Matriz.SetCelda(1, i, Decimales(Mostrar("EMBALSE", "LGH", embalse->GetLGH())));
        CeldasXYZDecimales(Matriz, i, 2, *embalse, xyz);
        Matriz.SetCelda(5, i, Plano("EMBALSE", "CONCENTRACION", embalse->GetConcentracion()));
    }
}

void TTablasRed::GetTablaBombas(TListaGenerica& bombas, TMatrizGenerica& Matriz) const {
    Matriz.SetNumColumnas(6);
    Matriz.SetNumFilas(red_.GetCountBombas());
    for (int i = 1; i <= bombas.Count(); ++i) {
        const auto* bomba = static_cast<const TBomba*>(bombas.MoveTo(i));
        // Each value travels with its variable name because the name selects the conversion. The
        // order of the pairs is the order of the columns: the heads go to 1-3 and the flows to
        // 4-6.
        const std::pair<const char*, double> columnas[] = {{"H1", bomba->GetH1()}, {"H2", bomba->GetH2()},
                                                           {"H3", bomba->GetH3()}, {"Q1", bomba->GetQ1()},
                                                           {"Q2", bomba->GetQ2()}, {"Q3", bomba->GetQ3()}};
        Matriz.SetCelda(0, i, bomba->GetID());
        for (int c = 0; c < 6; ++c) Matriz.SetCelda(c + 1, i, Plano("BOMBA", columnas[c].first, columnas[c].second));
    }
}

void TTablasRed::GetTablaVertices(TMatrizGenerica& Matriz) const {
    TListaGenerica& vertices = red_.GetListaVertices();
    Matriz.SetNumColumnas(5);
    Matriz.SetNumFilas(red_.GetCountVertices());
    const TFactoresXYZ factores("UNION");
    for (int i = 1; i <= vertices.Count(); ++i) {
        const auto* vertice = static_cast<const TVertice*>(vertices.MoveTo(i));
        Matriz.SetCelda(0, i, vertice->GetID());
        // Vertices use the factors of "UNION" and are not rounded, unlike the coordinates of
        // junctions, tanks and reservoirs in their tables.
        CeldasXYZ(Matriz, i, 1, *vertice, factores);
        Matriz.SetCelda(4, i, vertice->GetTuboID());
    }
}

void TTablasRed::GetTablaMarcas(TMatrizGenerica& Matriz) const {
    TListaGenerica& marcas = red_.GetListaMarcas();
    Matriz.SetNumColumnas(4);
    Matriz.SetNumFilas(red_.GetCountMarcas());
    for (int i = 1; i <= marcas.Count(); ++i) {
        const auto* marca = static_cast<const TMarca*>(marcas.MoveTo(i));
        Matriz.SetCelda(0, i, marca->GetID());
        // Marks have no unit settings of their own here, so they are converted as the coordinates
        // of a union.
        Matriz.SetCelda(1, i, Plano("UNION", "X", marca->GetX()));
        Matriz.SetCelda(2, i, Plano("UNION", "Y", marca->GetY()));
        Matriz.SetCelda(3, i, marca->GetEtiqueta());
    }
}

void TTablasRed::GetTablaEmisores(TListaGenerica& nodos, TMatrizGenerica& Matriz) const {
    // This has to come before enUnidad is made and used, as the coefficients must be read in this
    // unit. The user's unit returns when the method ends.
    const TUnidadTemporal unidad("NODO", "Coeficiente_Emisor", kUnidadEmisor);
    Matriz.SetNumColumnas(4);
    Matriz.SetNumFilas(red_.GetCountNodosConEmisor());
    const TConversion enUnidad("NODO", "Coeficiente_Emisor");
    int fila = 0;
    for (int i = 1; i <= nodos.Count(); ++i) {
        const auto* nodo = static_cast<const TNodo*>(nodos.MoveTo(i));
        const double coeficiente = enUnidad(nodo->GetCoeficienteEmisor());
        // Written as a negation so that a NaN is skipped along with zero and negative values.
        if (!(coeficiente > 0)) continue;
        // The row advances apart from i, which leaves no gaps: emitters at list positions 1 and 4
        // fill rows 1 and 2. The count used for the size must therefore cover the junctions that
        // pass the test above.
        ++fila;
        Matriz.SetCelda(0, fila, "Emisor_" + nodo->GetID());
        Matriz.SetCelda(1, fila, nodo->GetID());
        Matriz.SetCelda(2, fila, FormatearReal(coeficiente));
        // The exponent is written as stored, while GetTablaNodos passes it through its display
        // conversion.
        Matriz.SetCelda(3, fila, FormatearReal(nodo->GetExponenteEmisor()));
    }
}

void TTablasRed::GetTablaValvulas(const std::string& Tipo, TListaGenerica& Miembros, TMatrizGenerica& Matriz) const {
    // Looked up before the matrix is touched, so an unknown kind leaves the caller's table as it
    // was.
    const TColumnasValvula& columnas = ColumnasValvula(Tipo);
    // The highest index is 3 plus the settings: a VPG has ALPHA, BETA and GAMMA in columns 4 to 6,
    // and a CHEQUE ends at column 3.
    Matriz.SetNumColumnas(3 + static_cast<int>(columnas.variables.size()));
    Matriz.SetNumFilas(red_.GetCountTipo(Tipo));
    for (int i = 1; i <= Miembros.Count(); ++i) {
        auto* valvula = static_cast<TValvula*>(Miembros.MoveTo(i));
        // The conversions use the kind the valve itself reports, whereas the layout follows the
        // Tipo asked for; the list should hold valves of that one kind.
        const std::string tipo = valvula->GetTipo();
        Matriz.SetCelda(0, i, valvula->GetID());
        Matriz.SetCelda(1, i, tipo);
        Matriz.SetCelda(2, i, Plano(tipo, "POS_VALVULA", valvula->GetPosicion()));
        Matriz.SetCelda(3, i, Plano(tipo, "Z_VALVULA", valvula->GetZValvula()));
        int c = 4;
        for (const char* variable : columnas.variables) {
            // The null test must come first, since the other branches use the pointer as a name.
            // The cast is to a reference, so a valve that is not a regulating one throws
            // std::bad_cast rather than giving a null.
            if (!variable)
                Matriz.SetCelda(c++, i, dynamic_cast<TValvulaRegulacion&>(*valvula).GetCurva());
            else if (columnas.si)
                Matriz.SetCelda(c++, i, FormatearReal(valvula->GetValor(variable)));
            else
                Matriz.SetCelda(c++, i, Plano(tipo, variable, valvula->GetValor(variable)));
        }
    }
}

void TTablasRed::GetTablaTanques(TListaGenerica& Miembros, TMatrizGenerica& Matriz) const {
    Matriz.SetNumColumnas(14);
    Matriz.SetNumFilas(red_.GetCountTanques());
    const TVariablesXYZ xyz;
    for (int i = 1; i <= Miembros.Count(); ++i) {
        const auto* tanque = static_cast<const TTanque*>(Miembros.MoveTo(i));
        Matriz.SetCelda(0, i, tanque->GetID());
        Matriz.SetCelda(1, i, tanque->GetTipo());
        CeldasXYZDecimales(Matriz, i, 2, *tanque, xyz);
        Matriz.SetCelda(5, i, Plano("TANQUE", "NIVEL_INI", tanque->GetNivelIni()));
        Matriz.SetCelda(6, i, Plano("TANQUE", "NIVEL_MAX", tanque->GetNivelMax()));
        Matriz.SetCelda(7, i, Plano("TANQUE", "NIVEL_MIN", tanque->GetNivelMin()));
        // The base flow and the dimensions in columns 11 to 13 are written as stored, while the
        // levels above are converted to display units.
        Matriz.SetCelda(8, i, FormatearReal(tanque->GetCaudalBase()));
        Matriz.SetCelda(9, i, tanque->GetPatron());
        Matriz.SetCelda(10, i, tanque->GetForma());
        Matriz.SetCelda(11, i, FormatearReal(tanque->GetDiametro()));
        Matriz.SetCelda(12, i, FormatearReal(tanque->GetAncho()));
        Matriz.SetCelda(13, i, FormatearReal(tanque->GetLargo()));
    }
}

void TTablasRed::GetGrillaTanques(TListaGenerica& Miembros, TMatrizGenerica& Matriz) const {
    Matriz.SetNumColumnas(11);
    Matriz.SetNumFilas(red_.GetCountTanques());
    const TVariablesXYZ xyz;
    for (int i = 1; i <= Miembros.Count(); ++i) {
        const auto* tanque = static_cast<const TTanque*>(Miembros.MoveTo(i));
        // Decides both the pattern and the flow columns, so the two agree. A tank of another kind
        // shows the name of pattern "0" and a flow of 0, even if it has a pattern ID or a base
        // flow stored.
        const bool conPatron = TanqueConPatron(*tanque);
        Matriz.SetCelda(0, i, tanque->GetID());
        CeldasXYZDecimales(Matriz, i, 1, *tanque, xyz);
        Matriz.SetCelda(4, i, tanque->GetTipo());
        Matriz.SetCelda(5, i, FormatearReal(tanque->GetConcentracion()));
        Matriz.SetCelda(6, i, Plano("TANQUE", "NIVEL_INI", tanque->GetNivelIni()));
        Matriz.SetCelda(7, i, Plano("TANQUE", "NIVEL_MAX", tanque->GetNivelMax()));
        Matriz.SetCelda(8, i, Plano("TANQUE", "NIVEL_MIN", tanque->GetNivelMin()));
        Matriz.SetCelda(9, i, patrones_.GetPatron(conPatron ? tanque->GetPatron() : "0").GetNombre());
        Matriz.SetCelda(10, i, FormatearReal(conPatron ? tanque->GetCaudalBase() : 0));
        Matriz.SetCelda(11, i, tanque->GetForma());
    }
}

void TTablasRed::GetTablaResultados(const std::string& Tipo, TListaGenerica& Miembros, TMatrizGenerica& Matriz) const {
    // The variable is the one currently selected for the kind, not an argument, so the same call
    // gives other figures after the selection changes.
    const std::string variable = TControlVariable::GetInstance().GetCurrentVariable(Tipo);
    Matriz.SetNumColumnas(1);
    // Sized from the list itself, so a partial list of elements is fine here, with no empty rows
    // after it.
    Matriz.SetNumFilas(Miembros.Count());
    for (int i = 1; i <= Miembros.Count(); ++i) {
        auto* elemento = dynamic_cast<THidraObjeto*>(Miembros.MoveTo(i));
        // GetActual relies on the MoveTo just above having placed the list's cursor on this
        // element; the ID is taken from there because the cast pointer serves for the values.
        Matriz.SetCelda(0, i, Miembros.GetActual()->GetID());
        Matriz.SetCelda(1, i, Redondeado(Mostrar(Tipo, variable, elemento->GetValor(variable))));
    }
}

void TTablasRed::GetTablaTiempo(const std::string& Tipo, int Posicion, TMatrizGenerica& Matriz) const {
    const std::string variable = TControlVariable::GetInstance().GetCurrentVariable(Tipo);
    const int pasos = TSimulacion::GetInstance().GetNumPasos();
    // Made once before the loop and asked for the hour of each step.
    const THorasSimulacion horas;
    // Only the rows are sized; the column count stays as the caller set it, and columns 0 and 1
    // are written.
    Matriz.SetNumFilas(pasos);
    for (int s = 0; s < pasos; ++s) {
        Matriz.SetCelda(0, s + 1, horas.Hora(s));
        // Steps count from 0 and rows from 1, so step 0 is on row 1. Posicion picks the element by
        // its index within its kind, and its value is asked for at each step without moving the
        // simulation clock here.
        const double valor = red_.GetValorFromObjetoPorIndiceEnPaso(Tipo, variable, Posicion, s);
        Matriz.SetCelda(1, s + 1, Redondeado(Mostrar(Tipo, variable, valor)));
    }
}

void TTablasRed::ExportarResultadosTiempo(const std::filesystem::path& Archivo, const std::string& Tipo,
                                          const std::string& Variable) const {
    const TSimulacion& reloj = TSimulacion::GetInstance();
    const int pasos = reloj.GetNumPasos();
    // The list made for this export is owned here and goes away with the method.
    const std::unique_ptr<TListaGenerica> elementos = red_.GetListaHidraObjetos(Tipo);
    // The extra row and column hold the times and the IDs: 5 elements over 24 steps need 6 by 25.
    // The clock works in minutes, so a start of 60 and a step of 30 put 120 minutes over the third
    // step.
    TMatrixString matriz(elementos->Count() + 1, pasos + 1);
    matriz.SetValor(0, 0, "Id - Hora");
    // The times head the columns only when some element fills them.
    for (int s = 0; s < pasos && elementos->Count() > 0; ++s)
        matriz.SetValor(0, s + 1, TManejoTiempo::MinutosAHora(reloj.GetInicio() + reloj.GetPaso() * s));
    for (int i = 1; i <= elementos->Count(); ++i) {
        auto* elemento = dynamic_cast<THidraObjeto*>(elementos->MoveTo(i));
        matriz.SetValor(i, 0, elementos->GetActual()->GetID());
        // Values are exported at full precision in display units, without the rounding that
        // GetTablaTiempo applies.
        for (int s = 0; s < pasos; ++s)
            matriz.SetValor(i, s + 1, Plano(Tipo, Variable, elemento->GetValorEnPaso(Variable, s)));
    }
    // The file is written once the whole matrix is ready, so a failure while reading values comes
    // before any output.
    matriz.GuardarArchivo(Archivo);
}

void TTablasRed::MatrizUniones(TListaGenerica& Miembros, const std::string& Tipo, const std::string& TipoXYZ,
                               const std::string& Variable, bool Redondear, double& Mayor, double& Menor,
                               TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    // Must precede the making of posiciones, which reads the number of rows from the matrix.
    Vaciar(Matriz, 5, red_.GetCountTipo(Tipo));
    TRangoMapa rango(Mayor, Menor);
    // TipoXYZ is separate from Tipo because junctions take their coordinate units from "UNION",
    // while tanks and reservoirs use their own kind.
    TSalidaPosiciones posiciones(Matriz, Posiciones, 3, TipoXYZ);
    for (int i = 1; i <= Miembros.Count(); ++i) {
        auto* elemento = static_cast<TUnion*>(Miembros.MoveTo(i));
        const double x = Mostrar(Tipo, Variable, elemento->GetValor(Variable));
        posiciones.Poner(i, 1, *elemento);
        // Unions enter the range with their sign, so negative values can set the minimum; the link
        // tables use the magnitude instead. The range gets the unrounded number, and it can
        // therefore differ slightly from the texts shown.
        Matriz.SetCelda(4, i, rango.Texto(x, x, Redondear ? Redondeado(x) : FormatearReal(x)));
        Matriz.SetCelda(5, i, elemento->GetID());
    }
}

std::unique_ptr<TMatriz> TTablasRed::GetMatrizNodosVariable(const std::string& Variable, double& Mayor,
                                                           double& Menor) const {
    return Nueva([&](TMatriz& m) { GetMatrizNodosVariable(Variable, Mayor, Menor, m); });
}

void TTablasRed::GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                        TPosicionesMapa* Posiciones) const {
    // The name is checked before the kept table is emptied.
    Verificar(Variable != "ID", "ID ya no es propiedad valida");
    MatrizUniones(red_.GetListaNodos(), "NODO", "UNION", Variable, true, Mayor, Menor, Matriz, Posiciones);
}

std::unique_ptr<TMatriz> TTablasRed::GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor,
                                                              double& Menor) const {
    return Nueva([&](TMatriz& m) { GetMatrizEmbalsesVariable(Variable, Mayor, Menor, m); });
}

void TTablasRed::GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor, double& Menor,
                                           TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    // Reservoir values are written without rounding, unlike those of junctions and tanks.
    MatrizUniones(*red_.GetListaEmbalses(), "EMBALSE", "EMBALSE", Variable, false, Mayor, Menor, Matriz, Posiciones);
}

std::unique_ptr<TMatriz> TTablasRed::GetMatrizTanquesVariable(const std::string& Variable, double& Mayor,
                                                             double& Menor) const {
    return Nueva([&](TMatriz& m) { GetMatrizTanquesVariable(Variable, Mayor, Menor, m); });
}

void TTablasRed::GetMatrizTanquesVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                          TPosicionesMapa* Posiciones) const {
    MatrizUniones(*red_.GetListaTanques(), "TANQUE", "TANQUE", Variable, true, Mayor, Menor, Matriz, Posiciones);
}

std::unique_ptr<TMatriz> TTablasRed::GetMatrizTubosVariable(TListaGenerica& tubos, const std::string& Variable,
                                                           double& Mayor, double& Menor) const {
    return Nueva([&](TMatriz& m) { GetMatrizTubosVariable(tubos, Variable, Mayor, Menor, m); });
}

void TTablasRed::GetMatrizTubosVariable(TListaGenerica& tubos, const std::string& Variable, double& Mayor,
                                        double& Menor, TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    Verificar(Variable != "ID", "ID ya no es propiedad valida");
    Vaciar(Matriz, 10, red_.GetCountArcos());
    // The map variable's conversion, taken from the first link, scales every value.
    double escala = 1;
    if (tubos.Count() > 0) {
        const std::string mapa = TControlVariable::GetInstance().GetCurrentVariable("TUBO");
        // The scale is the ratio of shown to stored value: a first link holding 0.05 that displays
        // as 50 gives 1000. Note that it comes from the variable selected for the map, which need
        // not be the Variable asked for.
        const double v = static_cast<TTubo*>(tubos.MoveTo(1))->GetValor(mapa);
        // The test avoids dividing by zero.
        if (v != 0) escala = Mostrar("TUBO", mapa, v) / v;
    }
    TRangoMapa rango(Mayor, Menor);
    TExtremos extremos(Matriz, Posiciones);
    for (int i = 1; i <= tubos.Count(); ++i) {
        auto* tubo = static_cast<TTubo*>(tubos.MoveTo(i));
        const double x = escala * tubo->GetValor(Variable);
        extremos.Celdas(i, *tubo);
        // The range is taken over magnitudes because the sign of a link's value may just tell its
        // direction. Values of -3 and 2 give the range 2 to 3, and the first cell still shows the
        // minus sign.
        Matriz.SetCelda(7, i, rango.Texto(x, std::fabs(x), Redondeado(x)));
        Matriz.SetCelda(8, i, tubo->GetID());
        // Columns 9 and 10 are flags as text, "-1" for yes and "0" for no: whether the pipe has
        // intermediate vertices, and whether its direction flag is set. The latter is the same
        // flag that ordered the ends in columns 1 to 6.
        Matriz.SetCelda(9, i, tubo->GetVertices().Count() > 0 ? "-1" : "0");
        Matriz.SetCelda(10, i, tubo->GetSentido() ? "-1" : "0");
    }
}

std::unique_ptr<TMatriz> TTablasRed::GetMatrizValvulasVariable(TListaGenerica& Miembros, const std::string& Variable,
                                                              double& Mayor, double& Menor) const {
    return Nueva([&](TMatriz& m) { GetMatrizValvulasVariable(Miembros, Variable, Mayor, Menor, m); });
}

void TTablasRed::GetMatrizValvulasVariable(TListaGenerica& Miembros, const std::string& Variable, double& Mayor,
                                           double& Menor, TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    Verificar(Variable != "ID", "ID ya no es propiedad valida");
    // Valves of all kinds share this table, so it is sized by the total valve count and not by one
    // kind as in GetTablaValvulas.
    Vaciar(Matriz, 10, red_.GetCountValvulas());
    TRangoMapa rango(Mayor, Menor);
    TExtremos extremos(Matriz, Posiciones);
    for (int i = 1; i <= Miembros.Count(); ++i) {
        auto* valvula = static_cast<TValvula*>(Miembros.MoveTo(i));
        // The conversion is that of the general kind "VALVULA", not of the valve's own kind, which
        // keeps one unit across the map.
        const double x = Mostrar("VALVULA", Variable, valvula->GetValor(Variable));
        extremos.Celdas(i, *valvula);
        // Position and elevation are written as stored, without the conversion that
        // GetTablaValvulas applies to them.
        Matriz.SetCelda(7, i, FormatearReal(valvula->GetPosicion()));
        Matriz.SetCelda(8, i, FormatearReal(valvula->GetZValvula()));
        // The value sits in column 9 and the ID in 10, two places later than in the pipe and pump
        // tables, because of the two cells above.
        Matriz.SetCelda(9, i, rango.Texto(x, std::fabs(x), Redondeado(x)));
        Matriz.SetCelda(10, i, valvula->GetID());
    }
}

std::unique_ptr<TMatriz> TTablasRed::GetMatrizBombasVariable(TListaGenerica& Miembros, const std::string& Variable,
                                                            double& Mayor, double& Menor) const {
    return Nueva([&](TMatriz& m) { GetMatrizBombasVariable(Miembros, Variable, Mayor, Menor, m); });
}

void TTablasRed::GetMatrizBombasVariable(TListaGenerica& Miembros, const std::string& Variable, double& Mayor,
                                         double& Menor, TMatriz& Matriz, TPosicionesMapa* Posiciones) const {
    Verificar(Variable != "ID", "ID ya no es propiedad valida");
    Vaciar(Matriz, 8, red_.GetCountBombas());
    TRangoMapa rango(Mayor, Menor);
    TExtremos extremos(Matriz, Posiciones);
    for (int i = 1; i <= Miembros.Count(); ++i) {
        auto* bomba = static_cast<TBomba*>(Miembros.MoveTo(i));
        // Each value is converted through the variable asked for, whereas the pipe table uses a
        // single scale for all its rows.
        const double x = Mostrar("BOMBA", Variable, bomba->GetValor(Variable));
        extremos.Celdas(i, *bomba);
        // As with pipes and valves, the magnitude feeds the range while an infinite value becomes
        // a text and stays out of it.
        Matriz.SetCelda(7, i, rango.Texto(x, std::fabs(x), Redondeado(x)));
        Matriz.SetCelda(8, i, bomba->GetID());
    }
}
