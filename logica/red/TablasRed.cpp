#include "logica/red/TablasRed.h"

#include <cmath>
#include <memory>

#include "logica/control/Simulacion.h"
#include "logica/red/Bomba.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/HidraObjeto.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/MatrixString.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

constexpr const char* kUnidadEmisor = "(Lps)/m^x";

double Mostrar(const std::string& Tipo, const std::string& Variable, double Valor) {
    return TControlVariable::GetInstance().ConvertirDesdeSI(Tipo, Variable, Valor);
}

std::string Plano(const std::string& Tipo, const std::string& Variable, double Valor) {
    return FormatearReal(Mostrar(Tipo, Variable, Valor));
}

// A display unit set for the time of one table and put back afterwards.
class TUnidadTemporal {
public:
    TUnidadTemporal(std::string Tipo, std::string Variable, const std::string& Unidad)
        : tipo_(std::move(Tipo)), variable_(std::move(Variable)),
          anterior_(TControlVariable::GetInstance().GetUnidad(tipo_, variable_)) {
        TControlVariable::GetInstance().SetUnidad(tipo_, variable_, Unidad);
    }
    ~TUnidadTemporal() { TControlVariable::GetInstance().SetUnidad(tipo_, variable_, anterior_); }
    TUnidadTemporal(const TUnidadTemporal&) = delete;
    TUnidadTemporal& operator=(const TUnidadTemporal&) = delete;

private:
    std::string tipo_, variable_, anterior_;
};

// Text of a map value and the range of the finite ones (the first finite value sets both ends).
class TRangoMapa {
public:
    TRangoMapa(double& Mayor, double& Menor) : mayor_(Mayor), menor_(Menor) {}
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
    bool vacio_ = true;
};

void CeldasXYZ(TMatriz& Matriz, int Fila, int Columna, const TUnion& Union) {
    Matriz.SetCelda(Columna, Fila, Plano("UNION", "X", Union.GetX()));
    Matriz.SetCelda(Columna + 1, Fila, Plano("UNION", "Y", Union.GetY()));
    Matriz.SetCelda(Columna + 2, Fila, Plano("UNION", "Z", Union.GetZ()));
}

}  // namespace

TTablasRed::TTablasRed(TRed& Red, TPatrones& Patrones, int Decimales)
    : red_(Red), patrones_(Patrones), decimales_(Decimales) {}

std::string TTablasRed::Decimales(double Valor) const { return FormatearReal(RedondearDecimales(Valor, decimales_)); }

std::string TTablasRed::Redondeado(double Valor) const {
    return FormatearReal(TUtilidadesNumericas::Redondear(decimales_, Valor));
}

void TTablasRed::GetTablaNodos(TMatrizGenerica& Matriz) const {
    TListaGenerica& nodos = red_.GetListaNodos();
    Matriz.SetNumColumnas(7);
    Matriz.SetNumFilas(red_.GetCountNodos());
    for (int i = 1; i <= nodos.Count(); ++i) {
        const auto* nodo = static_cast<const TNodo*>(nodos.MoveTo(i));
        ConPrefijo("Id: " + nodo->GetID(), [&] {
            Matriz.SetCelda(0, i, nodo->GetID());
            Matriz.SetCelda(1, i, Decimales(Mostrar("UNION", "X", nodo->GetX())));
            Matriz.SetCelda(2, i, Decimales(Mostrar("UNION", "Y", nodo->GetY())));
            Matriz.SetCelda(3, i, Decimales(Mostrar("UNION", "Z", nodo->GetZ())));
            Matriz.SetCelda(4, i, Plano("NODO", "DEMANDA_BASE", nodo->GetDemandaBase()));
            Matriz.SetCelda(5, i, patrones_.GetPatron(nodo->GetPatron()).GetNombre());
            Matriz.SetCelda(6, i, Plano("NODO", "Coeficiente_Emisor", nodo->GetCoeficienteEmisor()));
            Matriz.SetCelda(7, i, Plano("NODO", "Exponente_Emisor", nodo->GetExponenteEmisor()));
        });
    }
}

void TTablasRed::GetTablaTubos(TMatrizGenerica& Matriz) const {
    TListaGenerica& tubos = red_.GetListaTubos();
    Matriz.SetNumColumnas(9);
    Matriz.SetNumFilas(red_.GetCountArcos());
    for (int i = 1; i <= tubos.Count(); ++i) {
        const auto* tubo = static_cast<const TTubo*>(tubos.MoveTo(i));
        const double longitud = Mostrar("TUBO", "LONGITUD", tubo->GetLongitud());
        Matriz.SetCelda(0, i, tubo->GetID());
        Matriz.SetCelda(1, i, tubo->GetUnionIni()->GetID());
        Matriz.SetCelda(2, i, tubo->GetUnionFin()->GetID());
        Matriz.SetCelda(3, i, Plano("TUBO", "DIAMETRO", tubo->GetDiametro()));
        Matriz.SetCelda(4, i, FormatearReal(RedondearDecimales(longitud * 1000, 3) / 1000));
        Matriz.SetCelda(5, i, Plano("TUBO", "RUGOSIDAD", tubo->GetRugosidad()));
        Matriz.SetCelda(6, i, FormatearReal(RedondearDecimales(tubo->GetCoefMenores(), 4)));
        Matriz.SetCelda(7, i, tubo->GetAbierto() ? "ABIERTO" : "CERRADO");
        Matriz.SetCelda(8, i, Plano("TUBO", "Kb", tubo->GetKb()));
        Matriz.SetCelda(9, i, Plano("TUBO", "Kw", tubo->GetKw()));
    }
}

void TTablasRed::GetTablaEmbalses(TMatrizGenerica& Matriz) const {
    const std::unique_ptr<TListaGenerica> embalses = red_.GetListaEmbalses();
    Matriz.SetNumColumnas(5);
    Matriz.SetNumFilas(red_.GetCountEmbalses());
    for (int i = 1; i <= embalses->Count(); ++i) {
        auto* embalse = static_cast<TEmbalse*>(embalses->MoveTo(i));
        Matriz.SetCelda(0, i, embalse->GetID());
        Matriz.SetCelda(1, i, Decimales(Mostrar("EMBALSE", "LGH", embalse->GetLGH())));
        Matriz.SetCelda(2, i, Decimales(Mostrar("UNION", "X", embalse->GetX())));
        Matriz.SetCelda(3, i, Decimales(Mostrar("UNION", "Y", embalse->GetY())));
        Matriz.SetCelda(4, i, Decimales(Mostrar("UNION", "Z", embalse->GetZ())));
        Matriz.SetCelda(5, i, Plano("EMBALSE", "CONCENTRACION", embalse->GetConcentracion()));
    }
}

void TTablasRed::GetTablaBombas(TMatrizGenerica& Matriz) const {
    TListaGenerica& bombas = red_.GetListaBombas();
    Matriz.SetNumColumnas(6);
    Matriz.SetNumFilas(red_.GetCountBombas());
    for (int i = 1; i <= bombas.Count(); ++i) {
        const auto* bomba = static_cast<const TBomba*>(bombas.MoveTo(i));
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
    for (int i = 1; i <= vertices.Count(); ++i) {
        const auto* vertice = static_cast<const TVertice*>(vertices.MoveTo(i));
        Matriz.SetCelda(0, i, vertice->GetID());
        Matriz.SetCelda(1, i, Plano("UNION", "X", vertice->GetX()));
        Matriz.SetCelda(2, i, Plano("UNION", "Y", vertice->GetY()));
        Matriz.SetCelda(3, i, Plano("UNION", "Z", vertice->GetZ()));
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
        Matriz.SetCelda(1, i, Plano("UNION", "X", marca->GetX()));
        Matriz.SetCelda(2, i, Plano("UNION", "Y", marca->GetY()));
        Matriz.SetCelda(3, i, marca->GetEtiqueta());
    }
}

void TTablasRed::GetTablaEmisores(TMatrizGenerica& Matriz) const {
    const TUnidadTemporal unidad("NODO", "Coeficiente_Emisor", kUnidadEmisor);
    TListaGenerica& nodos = red_.GetListaNodos();
    Matriz.SetNumColumnas(4);
    Matriz.SetNumFilas(red_.GetCountNodosConEmisor());
    int fila = 0;
    for (int i = 1; i <= nodos.Count(); ++i) {
        const auto* nodo = static_cast<const TNodo*>(nodos.MoveTo(i));
        const double coeficiente = Mostrar("NODO", "Coeficiente_Emisor", nodo->GetCoeficienteEmisor());
        if (!(coeficiente > 0)) continue;
        ++fila;
        Matriz.SetCelda(0, fila, "Emisor_" + nodo->GetID());
        Matriz.SetCelda(1, fila, nodo->GetID());
        Matriz.SetCelda(2, fila, FormatearReal(coeficiente));
        Matriz.SetCelda(3, fila, FormatearReal(nodo->GetExponenteEmisor()));
    }
}

void TTablasRed::GetTablaResultados(const std::string& Tipo, TMatrizGenerica& Matriz) const {
    const std::string variable = TControlVariable::GetInstance().GetCurrentVariable(Tipo);
    const std::unique_ptr<TListaGenerica> elementos = red_.GetListaHidraObjetos(Tipo);
    Matriz.SetNumColumnas(1);
    Matriz.SetNumFilas(elementos->Count());
    for (int i = 1; i <= elementos->Count(); ++i) {
        auto* elemento = dynamic_cast<THidraObjeto*>(elementos->MoveTo(i));
        Matriz.SetCelda(0, i, elementos->GetActual()->GetID());
        Matriz.SetCelda(1, i, Redondeado(Mostrar(Tipo, variable, elemento->GetValor(variable))));
    }
}

void TTablasRed::ExportarResultadosTiempo(const std::filesystem::path& Archivo, const std::string& Tipo,
                                          const std::string& Variable) const {
    const TSimulacion& reloj = TSimulacion::GetInstance();
    const int pasos = reloj.GetNumPasos();
    const std::unique_ptr<TListaGenerica> elementos = red_.GetListaHidraObjetos(Tipo);
    TMatrixString matriz(elementos->Count() + 1, pasos + 1);
    matriz.SetValor(0, 0, "Id - Hora");
    // The times head the columns only when some element fills them.
    for (int s = 0; s < pasos && elementos->Count() > 0; ++s)
        matriz.SetValor(0, s + 1, TManejoTiempo::MinutosAHora(reloj.GetInicio() + reloj.GetPaso() * s));
    for (int i = 1; i <= elementos->Count(); ++i) {
        auto* elemento = dynamic_cast<THidraObjeto*>(elementos->MoveTo(i));
        matriz.SetValor(i, 0, elementos->GetActual()->GetID());
        for (int s = 0; s < pasos; ++s)
            matriz.SetValor(i, s + 1, Plano(Tipo, Variable, elemento->GetValorEnPaso(Variable, s)));
    }
    matriz.GuardarArchivo(Archivo);
}

std::unique_ptr<TMatriz> TTablasRed::GetMatrizNodosVariable(const std::string& Variable, double& Mayor,
                                                           double& Menor) const {
    Verificar(Variable != "ID", "ID ya no es propiedad valida");
    TListaGenerica& nodos = red_.GetListaNodos();
    auto matriz = std::make_unique<TMatriz>();
    matriz->SetNumColumnas(5);
    matriz->SetNumFilas(red_.GetCountNodos());
    TRangoMapa rango(Mayor, Menor);
    for (int i = 1; i <= nodos.Count(); ++i) {
        auto* nodo = static_cast<TNodo*>(nodos.MoveTo(i));
        const double x = Mostrar("NODO", Variable, nodo->GetValor(Variable));
        CeldasXYZ(*matriz, i, 1, *nodo);
        matriz->SetCelda(4, i, rango.Texto(x, x, Redondeado(x)));
        matriz->SetCelda(5, i, nodo->GetID());
    }
    return matriz;
}

std::unique_ptr<TMatriz> TTablasRed::GetMatrizTubosVariable(const std::string& Variable, double& Mayor,
                                                           double& Menor) const {
    Verificar(Variable != "ID", "ID ya no es propiedad valida");
    TListaGenerica& tubos = red_.GetListaTubos();
    auto matriz = std::make_unique<TMatriz>();
    matriz->SetNumColumnas(10);
    matriz->SetNumFilas(red_.GetCountArcos());
    // The map variable's conversion, taken from the first link, scales every value.
    double escala = 1;
    if (tubos.Count() > 0) {
        const std::string mapa = TControlVariable::GetInstance().GetCurrentVariable("TUBO");
        const double v = static_cast<TTubo*>(tubos.MoveTo(1))->GetValor(mapa);
        if (v != 0) escala = Mostrar("TUBO", mapa, v) / v;
    }
    TRangoMapa rango(Mayor, Menor);
    for (int i = 1; i <= tubos.Count(); ++i) {
        auto* tubo = static_cast<TTubo*>(tubos.MoveTo(i));
        const double x = escala * tubo->GetValor(Variable);
        const bool sentido = tubo->GetSentido();
        CeldasXYZ(*matriz, i, 1, sentido ? *tubo->GetUnionIni() : *tubo->GetUnionFin());
        CeldasXYZ(*matriz, i, 4, sentido ? *tubo->GetUnionFin() : *tubo->GetUnionIni());
        matriz->SetCelda(7, i, rango.Texto(x, std::fabs(x), Redondeado(x)));
        matriz->SetCelda(8, i, tubo->GetID());
        matriz->SetCelda(9, i, tubo->GetVertices().Count() > 0 ? "-1" : "0");
        matriz->SetCelda(10, i, sentido ? "-1" : "0");
    }
    return matriz;
}
