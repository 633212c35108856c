// Fuzzy-logic calibration over influence zones: measurement files, the corrections of a zone
// and of its route, common elements of several routes, and the ten-pass driver.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/ControlCalibraLD.h"
#include "logica/diseno/ElementoComun.h"
#include "logica/diseno/ReglasLD.h"
#include "logica/diseno/ZonaInfluencia.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace {

using V = std::vector<std::string>;

// A table of the measurement file.
std::string Tabla(const std::string& Nombre, const std::string& Columnas, const V& Filas) {
    std::string texto = "[" + Nombre + "]\r\n<" + Columnas + ">\r\n";
    for (const auto& fila : Filas) texto += fila + "\r\n";
    return texto + "[FIN " + Nombre + "]\r\n\r\n";
}

std::string Elementos(const V& Filas) { return Tabla("ELEMENTOS", "ID\tTIPO", Filas); }
std::string Caudales(const V& Filas) { return Tabla("CAUDAL", "ID_TUBO\tCAUDAL", Filas); }
std::string Presiones(const V& Filas) { return Tabla("PRESION", "NODO_ID\tPRESION", Filas); }
std::string Unidades(const V& Filas) { return Tabla("UNIDADES", "ID\tUNIDAD", Filas); }

V Lineas(const std::filesystem::path& Archivo) {
    TArchivoTextoLectura lector(Archivo);
    V lineas;
    while (!lector.Eof()) lineas.emplace_back(lector.LeerLinea());
    return lineas;
}

// A reservoir feeding a main R - J0 - J1 - J2 that splits to A and B; every pipe 100 m long,
// 0.2 m wide, roughness 1e-5 m. Runs in a fresh folder that holds "Resultados".
class CalibraLDPrueba : public ControlRedPrueba {
protected:
    CalibraLDPrueba()
        : carpeta(std::filesystem::temp_directory_path() / ("calibra_ld_prueba_" + std::to_string(::getpid()))) {
        ReiniciarEstadoCalculo();
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta / "Resultados");
        std::filesystem::current_path(carpeta);
        Red().AddEmbalseDatos("R", 0, 0, 0, 60);
        for (const char* id : {"J0", "J1", "J2"}) Red().AddNodoDatos(id, 0, 0, 0, 0);
        Red().AddNodoDatos("A", 0, 0, 0, 0.01);
        Red().AddNodoDatos("B", 0, 0, 0, 0.02);
        const V tubos[] = {{"P0", "R", "J0"}, {"P1", "J0", "J1"}, {"P2", "J1", "J2"}, {"P3", "J2", "A"}, {"P4", "J2", "B"}};
        for (const auto& t : tubos) Red().AddTubo(t[0], t[1], t[2], 0.2, 100, 1e-5, 0);
        TControlCalculoHidraulico::GetInstance().Calcular(0, Red());
        // Measurements a test left unused would name its network's elements in the next test.
        calibra.Vaciar();
    }
    ~CalibraLDPrueba() override {
        calibra.Vaciar();
        std::filesystem::current_path(anterior);
        std::filesystem::remove_all(carpeta);
        ReiniciarEstadoCalculo();
    }

    void Cargar(const std::string& Contenido) {
        std::ofstream(carpeta / "mediciones.txt", std::ios::binary) << Contenido;
        calibra.LoadFileCalibraLD(carpeta / "mediciones.txt");
    }

    // Every rule fires the same four sets.
    void ReglasUniformes(const std::string& Salidas) {
        std::ofstream f(carpeta / "reglas.txt", std::ios::binary);
        for (int r = 0; r < TReglasLD::kNumeroReglas; ++r) f << Salidas << "\r\n";
        f.close();
        calibra.LoadReglas(carpeta / "reglas.txt");
    }

    // Measured: the flow of P0 10 % above the calculated one and the pressures of the junctions
    // 2 m below the calculated ones.
    void MedirCaudalYPresiones(const V& Nodos) {
        V elementos{"P0\tTUBO"};
        V presiones;
        for (const auto& n : Nodos) {
            elementos.push_back(n + "\tNODO");
            presiones.push_back(n + "\t" + FormatearReal(Red().GetNodo(n)->GetValor("PRESION") / 9806 - 2));
        }
        Cargar(Elementos(elementos) + Caudales({"P0\t" + FormatearReal(1.1 * Red().GetTubo("P0")->GetCaudal())}) +
               Presiones(presiones));
    }

    V Resultado(const std::string& Prefijo, const std::string& Zona) {
        return Lineas(carpeta / "Resultados" / (Prefijo + Zona + ".txt"));
    }
    double Rugosidad(const std::string& ID) { return Red().GetTubo(ID)->GetRugosidad(); }

    std::filesystem::path carpeta;
    std::filesystem::path anterior = std::filesystem::current_path();
    TControlCalibraLD& calibra = TControlCalibraLD::GetInstance();
    TListaCalibra<TTuboComun> tubosComunes;
    TListaCalibra<TNodoComun> nodosComunes;
};

TEST_F(CalibraLDPrueba, MedicionesConvertidasDesdeSusUnidades) {
    Cargar(Unidades({"CAUDAL\tLps", "PRESION\tKPa"}) + Elementos({"P0\tTUBO", "A\tNODO"}) +
           Caudales({"P0\t20", "P0\t30"}) + Presiones({"A\t98.06"}));
    auto& tubo = calibra.GetTubosMedidos().Buscar("P0");
    EXPECT_EQ(tubo.GetUnidad(), "Lps");
    EXPECT_EQ(tubo.GetNumMediciones(), 2);
    EXPECT_NEAR(tubo.GetMedicion(), 0.02, 1e-15);
    EXPECT_NEAR(calibra.GetNodosMedidos().Buscar("A").GetMedicion(), 10, 1e-12);
    // A second load starts from empty lists, and without UNIDADES its values are taken as they stand.
    Cargar(Elementos({"B\tNODO"}) + Presiones({"B\t30"}));
    EXPECT_EQ(calibra.GetTubosMedidos().Count(), 0);
    EXPECT_EQ(calibra.GetNodosMedidos().Buscar("B").GetMedicion(), 30);
}

TEST_F(CalibraLDPrueba, ArchivosDeMedicionesRechazados) {
    const std::string carga = "[TControlCalibraLD.LoadFromTextDB]";
    const std::string elementos = "[TControlCalibraLD.LoadElementosFromDB]\n";
    const std::pair<std::string, std::string> casos[] = {
        {Elementos({"P0\tTUBO", "A\tNODO"}), carga + "El elemento P0 no tiene mediciones"},
        {Elementos({"A\tNODO"}) + Caudales({"P1\t0.1"}) + Presiones({"A\t1"}), carga + "No se encontró el Item con ID = P1"},
        {Elementos({"R\tNODO"}), carga + elementos + "No se encontro el Nodo R"},
        {Elementos({"P9\tTUBO"}), carga + "[" + elementos + "No se encontro el Tubo P9"},
        {Elementos({"P0\ttubo"}), carga + elementos + "Tipo no definiotubo"},
        {Unidades({"CAUDAL\tMetros"}) + Elementos({}), "[TControlCalibraLD.LoadFileCalibraLD]:\nLa unidad Metros no es una unidad de CAUDAL"},
        {Unidades({"PRESION\tLps"}) + Elementos({}), "[TControlCalibraLD.LoadFileCalibraLD]:\nLa unidad Lps no es una unidad de PRESION"},
        {Unidades({"NIVEL\tMetros"}) + Elementos({}), "[TControlCalibraLD.LoadFileCalibraLD]:\nNIVEL no esta definido"},
    };
    for (const auto& [contenido, texto] : casos) EXPECT_EQ(Mensaje([&] { Cargar(contenido); }), texto);
    EXPECT_THROW(Cargar(Elementos({"R\tNODO"})), MissingIDException);
    EXPECT_EQ(Mensaje([&] { Cargar(Caudales({})); }).rfind(carga + "La tabla ELEMENTOS No esta en la Base de Datos (", 0), 0u);
}

TEST_F(CalibraLDPrueba, RugosidadDeLaZonaYDeSuRutaPorPosicion) {
    {
        auto zona = Red().CrearZonaInfluencia("A");
        zona->AddArco(Red().GetTubo("P3"));  // listed twice, corrected once
        ASSERT_EQ(zona->GetArcos().Count(), 2);
        zona->CorregirRugosidad(tubosComunes.Lista(), 1);
    }
    // Zone pipes P3 and P2 doubled; route P0 and P1 by S/L = 1/4 and 2/4; the route's P2 and P3
    // belong to the zone and keep the zone's value.
    EXPECT_DOUBLE_EQ(Rugosidad("P3"), 2e-5);
    EXPECT_DOUBLE_EQ(Rugosidad("P2"), 2e-5);
    EXPECT_DOUBLE_EQ(Rugosidad("P0"), 1.25e-5);
    EXPECT_DOUBLE_EQ(Rugosidad("P1"), 1.5e-5);
    EXPECT_EQ(Resultado("Ks_", "A"), (V{"0.00002", "0.00002", "0.0000125", "0.000015", "0.00003", "0.00003"}));
    EXPECT_EQ(Resultado("Km_", "A"), V{});
}

TEST_F(CalibraLDPrueba, CoeficienteEmisorPorPosicionYSinCambioConCero) {
    for (const char* id : {"J0", "J1", "J2", "A"}) Red().GetNodo(id)->SetValor("Coeficiente_Emisor", 1e-4);
    {
        auto zona = Red().CrearZonaInfluencia("A");
        zona->CorregirCoeficienteEmisor(nodosComunes.Lista(), 1);
        zona->CorregirCoeficienteEmisor(nodosComunes.Lista(), 0);
    }
    // Zone unions A, J2, J1 doubled; route unions J2, J1, J0, R weighted 3/4, 2/4, 1/4 (the
    // reservoir is no junction), of which only J0 is outside the zone.
    EXPECT_DOUBLE_EQ(Red().GetNodo("A")->GetCoeficienteEmisor(), 2e-4);
    EXPECT_DOUBLE_EQ(Red().GetNodo("J1")->GetCoeficienteEmisor(), 2e-4);
    EXPECT_DOUBLE_EQ(Red().GetNodo("J0")->GetCoeficienteEmisor(), 1.25e-4);
    EXPECT_EQ(Resultado("CF_", "A"),
              (V{"0.0002", "0.0002", "0.0002", "0.00035", "0.0003", "0.000125", "0.0002", "0.0002", "0.0002",
                 "0.0002", "0.0002", "0.000125"}));
    // A small coefficient survives a correction of 0.
    Red().GetNodo("A")->SetValor("Coeficiente_Emisor", 1e-5);
    Red().CrearZonaInfluencia("A")->CorregirCoeficienteEmisor(nodosComunes.Lista(), 0);
    EXPECT_DOUBLE_EQ(Red().GetNodo("A")->GetCoeficienteEmisor(), 1e-5);
}

TEST_F(CalibraLDPrueba, ElementosComunesTomanLaMedia) {
    for (const char* id : {"J0", "J1", "J2", "A", "B"}) Red().GetNodo(id)->SetValor("Coeficiente_Emisor", 1e-4);
    tubosComunes.Agregar(std::make_unique<TTuboComun>(*Red().GetTubo("P0")));
    nodosComunes.Agregar(std::make_unique<TNodoComun>(*Red().GetNodo("J0")));
    {
        auto a = Red().CrearZonaInfluencia("A");
        auto b = Red().CrearZonaInfluencia("B");
        a->CorregirRugosidad(tubosComunes.Lista(), 1);
        b->CorregirRugosidad(tubosComunes.Lista(), 0.5);
        a->CorregirCoeficienteEmisor(nodosComunes.Lista(), 1);
        b->CorregirCoeficienteEmisor(nodosComunes.Lista(), 0.5);
    }
    // Proposals are collected, nothing set until the records apply their means.
    EXPECT_DOUBLE_EQ(Rugosidad("P0"), 1e-5);
    EXPECT_DOUBLE_EQ(Red().GetNodo("J0")->GetCoeficienteEmisor(), 1e-4);
    for (TTuboComun* t : tubosComunes.Elementos()) t->Aplicar();
    for (TNodoComun* n : nodosComunes.Elementos()) n->Aplicar();
    EXPECT_NEAR(Rugosidad("P0"), (1.25e-5 + 1.125e-5) / 2, 1e-18);
    EXPECT_NEAR(Red().GetNodo("J0")->GetCoeficienteEmisor(), (1.25e-4 + 1.125e-4) / 2, 1e-17);
}

TEST(AjusteComercial, HaciaElTamanoComercialDelGrupo) {
    const struct {
        double D, x, A;
    } casos[] = {
        {0.254, 1, 0.01}, {0.16, 1, 0.16 - 0.254}, {0.2, 0.5, 0.5 * (0.01 - 0.0032)},
        {0.1, 1, 0.005 - (0.1016 - 0.1)}, {0.03, 1, 0.03 - 0.1524}, {0.3, -1, -(0.015 - 0.0048)}, {2, 1, 2 - 1.8288},
    };
    for (const auto& c : casos) EXPECT_NEAR(TZonaInfluencia::AjusteComercial(c.D, c.x), c.A, 1e-12) << c.D;
}

TEST_F(CalibraLDPrueba, DiametroSoloCambiaPocoYAUnValorPositivo) {
    Red().GetTubo("P3")->SetValor("DIAMETRO", 0.254);
    Red().GetTubo("P2")->SetValor("DIAMETRO", 0.16);
    Red().GetTubo("P1")->SetValor("DIAMETRO", 0.03);
    Red().CrearZonaInfluencia("A")->CorregirDiametro(1);
    EXPECT_NEAR(Red().GetTubo("P3")->GetDiametro(), 0.259, 1e-12);
    EXPECT_DOUBLE_EQ(Red().GetTubo("P2")->GetDiametro(), 0.16);
    // Route: P0 by 1/4 of its adjustment towards 0.2032; P1 would go below zero and keeps its size.
    EXPECT_NEAR(Red().GetTubo("P0")->GetDiametro(), 0.2 + 0.25 * (0.01 - 0.0032), 1e-12);
    EXPECT_DOUBLE_EQ(Red().GetTubo("P1")->GetDiametro(), 0.03);
    const V diam = Resultado("Diam_", "A");
    ASSERT_EQ(diam.size(), 6u);
    EXPECT_EQ(diam[3], "0.03");
}

TEST_F(CalibraLDPrueba, DiezPasadasConUnaZona) {
    ReglasUniformes("DKSBAJAP\tDKMNULA\tDC_NULA\tDDIAM_NULA");
    MedirCaudalYPresiones({"A"});
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.ReiniciarContador();
    TModeloProgresoProceso progreso;
    calibra.Calibrar("Calibracion", progreso);
    EXPECT_EQ(progreso.GetPaso(), 1 + TControlCalibraLD::kPasadas);
    EXPECT_EQ(registro.GetNumeroCalculos(), 1 + TControlCalibraLD::kPasadas);
    EXPECT_EQ(calibra.GetNodosMedidos().Count(), 0);
    // Each pass writes the zone's P3 and P2, then the route's P0, P1, P2 and P3: the values
    // left are those of the last pass, P2 and P3 from the zone part.
    const V ks = Resultado("Ks_", "A");
    ASSERT_EQ(ks.size(), 6u * TControlCalibraLD::kPasadas);
    const auto ultima = ks.end() - 6;
    EXPECT_EQ(FormatearReal(Rugosidad("P3")), ultima[0]);
    EXPECT_EQ(FormatearReal(Rugosidad("P2")), ultima[1]);
    EXPECT_EQ(FormatearReal(Rugosidad("P0")), ultima[2]);
    EXPECT_EQ(FormatearReal(Rugosidad("P1")), ultima[3]);
    EXPECT_GT(Rugosidad("P3"), 1e-5);
    EXPECT_EQ(Resultado("Caudal_", "A").size(), size_t{TControlCalibraLD::kPasadas});
    EXPECT_EQ(Lineas(carpeta / "DeltaQ.txt"), V{"Conj\tPertenecia"});

    // Without a new load there is nothing to calibrate: ten hydraulic runs and the first one.
    registro.ReiniciarContador();
    calibra.Calibrar("Calibracion", progreso);
    EXPECT_EQ(registro.GetNumeroCalculos(), 1 + TControlCalibraLD::kPasadas);
}

TEST_F(CalibraLDPrueba, ConPatronDelMismoNombreNoCalculaPrimero) {
    control.AddPatron("Calibracion");
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.ReiniciarContador();
    TModeloProgresoProceso progreso;
    calibra.Calibrar("Calibracion", progreso);
    EXPECT_EQ(registro.GetNumeroCalculos(), TControlCalibraLD::kPasadas);
}

TEST_F(CalibraLDPrueba, DosZonasCompartenLaTroncal) {
    ReglasUniformes("DKSBAJAP\tDKMNULA\tDC_NULA\tDDIAM_NULA");
    MedirCaudalYPresiones({"A", "B"});
    TModeloProgresoProceso progreso;
    calibra.Calibrar("Calibracion", progreso);
    // P0 and P1 lie on both routes and in neither zone: after the last pass each holds the
    // mean of every value the two zones proposed for it (lines 3 and 4 of each pass).
    const V a = Resultado("Ks_", "A");
    const V b = Resultado("Ks_", "B");
    ASSERT_EQ(a.size(), 60u);
    ASSERT_EQ(b.size(), 60u);
    for (const auto& [tubo, linea] : {std::pair{"P0", 2}, std::pair{"P1", 3}}) {
        double suma = 0;
        for (size_t pasada = 0; pasada < 10; ++pasada)
            suma += LeerReal(a[pasada * 6 + linea]) + LeerReal(b[pasada * 6 + linea]);
        EXPECT_NEAR(Rugosidad(tubo), suma / 20, 1e-15) << tubo;
    }
}

// Each zone compares the flow of the last pipe of its route, the one leaving the reservoir: a
// junction next to the reservoir too, and a junction measured without that flow stops the run.
TEST_F(CalibraLDPrueba, CadaZonaNecesitaElCaudalDelUltimoTuboDeSuRuta) {
    ReglasUniformes("DKSBAJAP\tDKMNULA\tDC_NULA\tDDIAM_NULA");
    const double presion = Red().GetNodo("J2")->GetValor("PRESION") / 9806;
    Cargar(Elementos({"P2\tTUBO", "J2\tNODO"}) + Caudales({"P2\t0.03"}) + Presiones({"J2\t" + FormatearReal(presion)}));
    TModeloProgresoProceso progreso;
    EXPECT_EQ(Mensaje([&] { calibra.Calibrar("Calibracion", progreso); }), "No se encontró el Item con ID = P0");
    EXPECT_EQ(calibra.GetNodosMedidos().Count(), 1);
    EXPECT_EQ(calibra.GetTubosMedidos().Count(), 1);
    MedirCaudalYPresiones({"J0", "J2"});
    calibra.Calibrar("Calibracion", progreso);
    EXPECT_FALSE(Resultado("Caudal_", "J0").empty());
    EXPECT_FALSE(Resultado("Caudal_", "J2").empty());
}

TEST_F(CalibraLDPrueba, SinCarpetaResultadosFallaYConservaLasMediciones) {
    ReglasUniformes("DKSBAJAP\tDKMNULA\tDC_NULA\tDDIAM_NULA");
    MedirCaudalYPresiones({"A"});
    std::filesystem::remove_all(carpeta / "Resultados");
    TModeloProgresoProceso progreso;
    EXPECT_EQ(Mensaje([&] { calibra.Calibrar("Calibracion", progreso); }).rfind("No se puede crear el archivo", 0), 0u);
    EXPECT_EQ(calibra.GetNodosMedidos().Count(), 1);
    std::filesystem::create_directories(carpeta / "Resultados");
    calibra.Calibrar("Calibracion", progreso);
    EXPECT_EQ(Resultado("Ks_", "A").size(), 60u);
}

}  // namespace
