#include "logica/red/TablasRed.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "logica/red/ControlVariable.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Matriz.h"
#include "tests/logica/red/RedCompletaPrueba.h"

namespace {

class TablasRedTest : public RedCompletaPrueba {
protected:
    TablasRedTest() { TControlVariable::GetInstance().Restablecer(); }
    ~TablasRedTest() override { TControlVariable::GetInstance().Restablecer(); }

    static std::string Celda(TMatriz& M, int C, int F) {
        M.MoveTo(F);
        return M.GetCelda(C);
    }
    TTablasRed Tablas(int Decimales = 3) { return TTablasRed(*red, patrones, Decimales); }
};

TEST_F(TablasRedTest, TablaNodosColumnasYFormatos) {
    auto* n2 = red->GetNodo("N2");
    n2->SetPatron("2");
    n2->SetCoeficienteEmisor(0.5);
    TMatriz m;
    Tablas(2).GetTablaNodos(m);
    ASSERT_EQ(m.GetNumFilas(), 4);
    EXPECT_EQ(m.GetNumColumnas(), 7);
    EXPECT_EQ(Celda(m, 0, 2), "N2");
    EXPECT_EQ(Celda(m, 1, 2), "100");
    EXPECT_EQ(Celda(m, 5, 2), "MEDIO");
    EXPECT_EQ(Celda(m, 5, 1), "CONSTANTE");
    EXPECT_EQ(Celda(m, 0, 4), "N4");
}

TEST_F(TablasRedTest, NodoConPatronDesconocidoNombraElNodo) {
    red->GetNodo("N3")->SetPatron("99");
    TMatriz m;
    const std::string mensaje = MensajeError([&] { Tablas().GetTablaNodos(m); });
    EXPECT_EQ(mensaje.rfind("Id: N3", 0), 0u) << mensaje;
    EXPECT_EQ(Celda(m, 0, 2), "N2");
}

TEST_F(TablasRedTest, TablaTubosIncluyeValvulasYBombas) {
    red->GetTubo("P2")->SetValores(0.2, 123.4567891, 1e-4, 0.123456);
    red->GetTubo("P4")->SetAbierto(false);
    TMatriz m;
    Tablas().GetTablaTubos(m);
    EXPECT_EQ(m.GetNumFilas(), 12);
    EXPECT_EQ(m.GetNumColumnas(), 9);
    int p2 = 0, p4 = 0, b1 = 0;
    for (int i = 1; i <= m.GetNumFilas(); ++i) {
        const std::string id = Celda(m, 0, i);
        if (id == "P2") p2 = i;
        if (id == "P4") p4 = i;
        if (id == "B1") b1 = i;
    }
    ASSERT_GT(p2, 0);
    ASSERT_GT(b1, 0);
    EXPECT_EQ(Celda(m, 1, p2), "N1");
    EXPECT_EQ(Celda(m, 2, p2), "N2");
    EXPECT_EQ(Celda(m, 4, p2), "123.456789");
    EXPECT_EQ(Celda(m, 6, p2), "0.1235");
    EXPECT_EQ(Celda(m, 7, p2), "ABIERTO");
    EXPECT_EQ(Celda(m, 7, p4), "CERRADO");
}

TEST_F(TablasRedTest, TablaEmisoresSoloConCoeficienteYSinCambiarUnidad) {
    red->GetNodo("N2")->SetCoeficienteEmisor(0.002);
    auto& variables = TControlVariable::GetInstance();
    const std::string unidad = variables.GetUnidad("NODO", "Coeficiente_Emisor");
    TMatriz m;
    Tablas().GetTablaEmisores(m);
    ASSERT_EQ(m.GetNumFilas(), 1);
    EXPECT_EQ(Celda(m, 0, 1), "Emisor_N2");
    EXPECT_EQ(Celda(m, 1, 1), "N2");
    EXPECT_EQ(Celda(m, 2, 1), "2");
    EXPECT_EQ(variables.GetUnidad("NODO", "Coeficiente_Emisor"), unidad);
}

std::string LeerArchivo(const std::filesystem::path& Archivo) {
    std::ifstream f(Archivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(TablasRedTest, ExportarResultadosTiempoUnaLineaPorNodo) {
    TSimulacion::GetInstance().SetInicioTexto("06:00");
    TSimulacion::GetInstance().SetPasoTexto("01:00");
    TSimulacion::GetInstance().SetDuracionTexto("00:00");
    ASSERT_EQ(TSimulacion::GetInstance().GetNumPasos(), 1);
    const auto archivo = std::filesystem::temp_directory_path() / "tablas_exportar.txt";
    Tablas().ExportarResultadosTiempo(archivo, "NODO", "DEMANDA_BASE");
    const std::string texto = LeerArchivo(archivo);
    std::filesystem::remove(archivo);
    const std::string demanda =
        FormatearReal(TControlVariable::GetInstance().ConvertirDesdeSI("NODO", "DEMANDA_BASE", 0.01));
    EXPECT_EQ(texto.rfind("Id - Hora\t06:00\t\r\n", 0), 0u) << texto;
    EXPECT_NE(texto.find("\r\nN1\t" + demanda + "\t\r\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\r\nN4\t0\t\r\n"), std::string::npos) << texto;
}

TEST_F(TablasRedTest, ExportarSinElementosSoloCabecera) {
    TRed vacia("Vacia", TListaOrdenadaFabrica::GetInstance());
    const auto archivo = std::filesystem::temp_directory_path() / "tablas_exportar_vacia.txt";
    TTablasRed(vacia, patrones, 3).ExportarResultadosTiempo(archivo, "NODO", "DEMANDA_BASE");
    const std::string texto = LeerArchivo(archivo);
    std::filesystem::remove(archivo);
    EXPECT_EQ(texto.rfind("Id - Hora\t", 0), 0u) << texto;
    EXPECT_EQ(texto.find(':'), std::string::npos) << texto;
    EXPECT_EQ(texto.find("\r\n"), texto.size() - 2) << texto;
}

}  // namespace

namespace {

TEST_F(TablasRedTest, MatrizNodosRangoEInfinito) {
    red->GetNodo("N3")->SetDemandaBase(std::numeric_limits<double>::infinity());
    double mayor = 0, menor = 0;
    auto& variables = TControlVariable::GetInstance();
    std::unique_ptr<TMatriz> m = Tablas().GetMatrizNodosVariable("DEMANDA_BASE", mayor, menor);
    ASSERT_EQ(m->GetNumFilas(), 4);
    EXPECT_EQ(Celda(*m, 5, 2), "N2");
    EXPECT_EQ(Celda(*m, 1, 2), "100");
    EXPECT_EQ(Celda(*m, 4, 3), "Infinito");
    EXPECT_DOUBLE_EQ(mayor, variables.ConvertirDesdeSI("NODO", "DEMANDA_BASE", 0.02));
    EXPECT_DOUBLE_EQ(menor, 0);
    const std::string mensaje = MensajeError([&] { Tablas().GetMatrizNodosVariable("ID", mayor, menor); });
    EXPECT_EQ(mensaje.rfind("ID ya no es propiedad valida", 0), 0u) << mensaje;
}

TEST_F(TablasRedTest, MatrizTubosExtremosVerticesYSentido) {
    double mayor = 0, menor = 0;
    std::unique_ptr<TMatriz> m = Tablas().GetMatrizTubosVariable("DIAMETRO", mayor, menor);
    ASSERT_EQ(m->GetNumFilas(), 12);
    int p3 = 0;
    for (int i = 1; i <= m->GetNumFilas(); ++i)
        if (Celda(*m, 8, i) == "P3") p3 = i;
    ASSERT_GT(p3, 0);
    EXPECT_EQ(Celda(*m, 9, p3), "-1");
    const bool sentido = red->GetTubo("P3")->GetSentido();
    EXPECT_EQ(Celda(*m, 10, p3), sentido ? "-1" : "0");
    EXPECT_EQ(Celda(*m, 2, p3), sentido ? "0" : "100");
    EXPECT_EQ(Celda(*m, 5, p3), sentido ? "100" : "0");
    EXPECT_GE(mayor, menor);
}

}  // namespace

namespace {

TEST_F(TablasRedTest, TablasDeEmbalsesBombasVerticesYMarcas) {
    TMatriz embalses, bombas, vertices, marcas;
    auto t = Tablas();
    t.GetTablaEmbalses(embalses);
    t.GetTablaBombas(bombas);
    t.GetTablaVertices(vertices);
    t.GetTablaMarcas(marcas);
    ASSERT_EQ(embalses.GetNumFilas(), 1);
    EXPECT_EQ(Celda(embalses, 0, 1), "E1");
    EXPECT_EQ(Celda(embalses, 1, 1), "50");
    EXPECT_EQ(Celda(embalses, 2, 1), "-100");
    ASSERT_EQ(bombas.GetNumFilas(), 1);
    EXPECT_EQ(Celda(bombas, 1, 1), "30");
    EXPECT_EQ(Celda(bombas, 4, 1),
              FormatearReal(TControlVariable::GetInstance().ConvertirDesdeSI("BOMBA", "Q1", 0.01)));
    ASSERT_EQ(vertices.GetNumFilas(), 2);
    EXPECT_EQ(Celda(vertices, 0, 2), "X2");
    EXPECT_EQ(Celda(vertices, 2, 2), "80");
    EXPECT_EQ(Celda(vertices, 4, 2), "P3");
    ASSERT_EQ(marcas.GetNumFilas(), 1);
    EXPECT_EQ(Celda(marcas, 3, 1), "Etiqueta");
}

}  // namespace
