// The toolkit bridge against a fake toolkit: error codes and their messages, what a failure
// closes and deletes, the unit conversions and the pattern reads.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/ControlEpanet.h"

namespace {

// Answers each call with the code set for it and records the calls.
class TToolkitFalso : public TToolkit {
public:
    // A function missing from this map answers 0, so a test lists just the calls it wants to fail.
    std::map<std::string, int> codigos;
    std::vector<std::string> llamadas;
    long tiempo = 0;
    double valor = 0;
    // ENgettimeparam reads this through operator[], so a parameter that was not set yields 0 and
    // gains an entry.
    std::map<long, long> tiempos;  // time parameter -> value
    std::vector<double> patron;
    std::vector<int> periodos;

    // The name is recorded before the code is looked up, so failing calls appear in llamadas too,
    // in call order.
    int Codigo(const std::string& f) {
        llamadas.push_back(f);
        const auto it = codigos.find(f);
        return it == codigos.end() ? 0 : it->second;
    }
    int ENopen(const std::string&, const std::string&, const std::string&) override { return Codigo("ENopen"); }
    int ENclose() override { return Codigo("ENclose"); }
    int ENsolveH() override { return Codigo("ENsolveH"); }
    int ENopenH() override { return Codigo("ENopenH"); }
    int ENinitH(int) override { return Codigo("ENinitH"); }
    // The output is written whatever the code, so a failing or warning run still hands back
    // tiempo.
    int ENrunH(long& t) override {
        t = tiempo;
        return Codigo("ENrunH");
    }
    // The step left is a constant 1800 and never reaches 0, so a caller looping until it does
    // would not end on this fake.
    int ENnextH(long& p) override {
        p = 1800;
        return Codigo("ENnextH");
    }
    int ENcloseH() override { return Codigo("ENcloseH"); }
    int ENgettimeparam(int p, long& v) override {
        v = tiempos[p];
        return Codigo("ENgettimeparam");
    }
    int ENgetpatternindex(const std::string&, int& i) override {
        i = 1;
        return Codigo("ENgetpatternindex");
    }
    int ENgetpatternlen(int, int& n) override {
        n = static_cast<int>(patron.size());
        return Codigo("ENgetpatternlen");
    }
    // Periods count from 1, hence the - 1. at() throws for a period beyond the pattern, so a
    // caller that forgot to wrap a short pattern fails the test instead of reading garbage.
    int ENgetpatternvalue(int, int periodo, double& v) override {
        periodos.push_back(periodo);
        v = patron.at(periodo - 1);
        return Codigo("ENgetpatternvalue");
    }
    // The fixed 7 is what turns up as "Index = 7" in the assertion messages checked further down.
    int ENgetnodeindex(const std::string&, int& i) override {
        i = 7;
        return Codigo("ENgetnodeindex");
    }
    // Node and parameter are ignored and valor goes out as it is, so a factor or rounding seen in
    // a result was applied by the bridge.
    int ENgetnodevalue(int, int, double& v) override {
        v = valor;
        return Codigo("ENgetnodevalue");
    }
    int ENsetnodevalue(int, int, double) override { return Codigo("ENsetnodevalue"); }
    // The identifier is built from the index, so the result shows which index was passed: 3 gives
    // "T3".
    int ENgetlinkid(int i, std::string& ID) override {
        ID = "T" + std::to_string(i);
        return Codigo("ENgetlinkid");
    }
    int ENgetlinkvalue(int, int, double& v) override {
        v = valor;
        return Codigo("ENgetlinkvalue");
    }
    int ENsetlinkvalue(int, int, double) override { return Codigo("ENsetlinkvalue"); }
};

// Puts the fake behind the TControlEpanet singleton for one test. Members are built before the
// constructor body runs, so falso already exists when its address is handed over. The singleton
// outlives the fixture, and what it remembers can carry over from one test to the next.
class ControlEpanetPrueba : public ::testing::Test {
protected:
    ControlEpanetPrueba() { TControlEpanet::GetInstance().SetToolkit(&falso); }
    ~ControlEpanetPrueba() override {
        // This must happen in the destructor body: falso is destroyed right after it, and the
        // singleton would be left holding its address.
        TControlEpanet::GetInstance().SetToolkit(nullptr);
        TControlEpanet::BorrarArchivosTrabajo();
    }

    // Each stream is a temporary that closes at the end of its statement, so both files are on
    // disk when the method returns.
    static void CrearArchivosTrabajo() {
        std::ofstream(TControlEpanet::GetArchivoEntrada()) << "x";
        std::ofstream(TControlEpanet::GetArchivoReporte()) << "x";
    }
    // True when either file is left. A false result therefore proves that both are gone, while a
    // true one does not prove that both remain.
    static bool HayArchivosTrabajo() {
        return std::filesystem::exists(TControlEpanet::GetArchivoEntrada()) ||
               std::filesystem::exists(TControlEpanet::GetArchivoReporte());
    }

    TControlEpanet& epanet = TControlEpanet::GetInstance();
    TToolkitFalso falso;
};

TEST_F(ControlEpanetPrueba, CadaCodigoDaSuMensajeCierraElToolkitYBorraLosArchivos) {
    // The last three codes, -1, 7 and 208, have no text of their own and fall back to "Error.".
    const std::vector<std::pair<int, std::string>> casos = {
        {101, "Memoria insuficiente."},
        {102, "No hay información de red para procesar."},
        {103, "No se ha inicializado el calculador hidráulico."},
        {104, "No hay resultados hidráulicos disponibles."},
        {105, "No se ha inicializado el calculador de calidad."},
        {106, "No hay resultados para reportar."},
        {110, "No se pudieron resolver las ecuaciones hidráulicas."},
        {120, "No se pudieron resolver las ecuacione de transporte de calidad de agua."},
        {200, "Hay uno o más errores en el archivo de red."},
        {202, "Valor numérico inválido en el llamado de la función."},
        {203, "Nodo indefinido en el llamado de la función."},
        {204, "Tubo indefinido en el llamado de la función."},
        {205, "Patrón indefinido en el llamado de la función."},
        {207, "Se intentó hacer un control sobre una válvula de cheque."},
        {223, "No hay suficientes nodos en la red."},
        {224, "No hay embalses ni tanques en la red."},
        {240, "Fuente indefinida en el llamado de la función"},
        {241, "Parámetro de control indefinido en el llamado de la función."},
        {250, "El argumento de la función tiene formato inválido."},
        {251, "Código de parámetro inválido en el llamado de la función."},
        {301, "Nombres de archivos idénticos"},
        {302, "No se puede abrir el archivo de entrada."},
        {303, "No se puede abrir el el archivo de reporte."},
        {304, "No se puede abrir el archivo binario de salida."},
        {305, "No se puede abrir el archivo de hidráulica."},
        {306, "Archivo de hidráulica inválido."},
        {307, "No se puede leer el archivo de hidráulica."},
        {308, "No se pueden guardar los resultados."},
        {309, "No se puede escribir el archivo de reporte."},
        {-1, "Error."},
        {7, "Error."},
        {208, "Error."},
    };
    for (const auto& [codigo, mensaje] : casos) {
        SCOPED_TRACE(codigo);
        CrearArchivosTrabajo();
        // Without this the calls of the earlier codes would still be listed and the comparison
        // with a single ENclose would fail from the second case on.
        falso.llamadas.clear();
        // Nothing is thrown here: building the exception object is enough to close the toolkit and
        // delete the files.
        const TEpanetException e(codigo);
        EXPECT_EQ(e.GetCodigo(), codigo);
        std::string texto;
        e.GetMensaje(texto);
        EXPECT_EQ(texto, mensaje);
        // Comparing the whole list requires exactly one ENclose and no other toolkit call.
        EXPECT_EQ(falso.llamadas, std::vector<std::string>{"ENclose"});
        EXPECT_FALSE(HayArchivosTrabajo());
    }
}

TEST_F(ControlEpanetPrueba, CodigoCeroNoTieneMensajeNiTocaNada) {
    CrearArchivosTrabajo();
    const TEpanetException e(0);
    EXPECT_STREQ(e.what(), "");
    EXPECT_TRUE(falso.llamadas.empty());
    // The files are checked one by one because HayArchivosTrabajo would also be true with only one
    // of them left.
    EXPECT_TRUE(std::filesystem::exists(TControlEpanet::GetArchivoEntrada()));
    EXPECT_TRUE(std::filesystem::exists(TControlEpanet::GetArchivoReporte()));
}

TEST_F(ControlEpanetPrueba, LosArchivosDeTrabajoEstanEnUnaCarpetaPrivada) {
    const auto carpeta = TControlEpanet::GetCarpetaTrabajo();
    EXPECT_EQ(TControlEpanet::GetArchivoEntrada(), carpeta / "temp.tmp");
    EXPECT_EQ(TControlEpanet::GetArchivoReporte(), carpeta / "rtemp.tmp");
    EXPECT_NE(carpeta, std::filesystem::current_path());
    // The mask drops the set-id and sticky bits, so only the nine access bits are compared: all
    // three for the owner, none for group or others.
    EXPECT_EQ(std::filesystem::status(carpeta).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

// The work folder of a process is new (its name has the pid and a unique part, so a folder left
// by an earlier process with the same pid is never taken over) and goes when the program ends.
// The second half runs in a child process: this program again, running only this test.
TEST(CarpetaTrabajo, NuevaYBorradaAlTerminar) {
    namespace fs = std::filesystem;
    // Branch of the child process, which the variable set in the command below selects. It reports
    // its folder through the named file and leaves a file inside the folder, so the clean-up at
    // exit has to cope with a folder that is not empty.
    if (const char* salida = std::getenv("NALVO_CARPETA_TRABAJO")) {
        std::ofstream(salida) << TControlEpanet::GetCarpetaTrabajo().string();
        std::ofstream(TControlEpanet::GetArchivoEntrada()) << "x";
        // std::exit ends the child at once, before the parent's half could start another child,
        // and still runs exit handlers and static destructors. The status 0 is what the parent
        // asserts.
        std::exit(0);
    }
    const fs::path carpeta = TControlEpanet::GetCarpetaTrabajo();
    const std::string nombre = carpeta.filename().string();
    EXPECT_TRUE(nombre.starts_with("nalvo-" + std::to_string(::getpid()) + "-")) << nombre;
    // The name must be longer than its prefix, which means the unique part is not empty.
    EXPECT_GT(nombre.size(), ("nalvo-" + std::to_string(::getpid()) + "-").size());

    // The pid in the name keeps test programs running at the same time from writing to the same
    // report file.
    const fs::path salida = fs::temp_directory_path() / ("nalvo_carpeta_hijo_" + std::to_string(::getpid()));
    // The link is resolved here because inside the shell /proc/self/exe would name another
    // program. The filter makes the child run just this test, and the quotes keep paths with
    // spaces in one piece.
    const std::string orden = "NALVO_CARPETA_TRABAJO='" + salida.string() + "' '" +
                              fs::read_symlink("/proc/self/exe").string() +
                              "' --gtest_filter=CarpetaTrabajo.NuevaYBorradaAlTerminar >/dev/null";
    // std::system waits for the child, so the report file is complete and the child's exit
    // clean-up is over when the checks below run.
    ASSERT_EQ(std::system(orden.c_str()), 0);
    std::ifstream in(salida);
    std::string hijo;
    std::getline(in, hijo);
    fs::remove(salida);
    // The parent does not know the child's pid, so only the fixed start of the name can be
    // checked.
    EXPECT_TRUE(fs::path(hijo).filename().string().starts_with("nalvo-")) << hijo;
    EXPECT_NE(fs::path(hijo), carpeta);
    EXPECT_FALSE(fs::exists(hijo)) << hijo;
}

// Which calls raise, with which code, and what a failure leaves.
TEST_F(ControlEpanetPrueba, FallosDeCadaOperacion) {
    // One row makes funcion answer codigo, runs operacion and names the exception code expected
    // from it.
    struct Caso {
        std::string funcion;
        int codigo;
        std::function<void(TControlEpanet&)> operacion;
        int esperado;  // code of the exception; 0 none
    };
    // The limit between warning and error shows in pairs: ENrunH with 6 passes in CorrerPaso and 7
    // raises. Evaluar(3) is stricter, as it lets 6 through but raises on 1. For ENgetpatternindex
    // 205 raises while 102 does not.
    const std::vector<Caso> casos = {
        {"ENopen", 302, [](TControlEpanet& e) { e.Abrir("a", "b"); }, 302},
        {"ENsolveH", 110, [](TControlEpanet& e) { e.ResolverH(); }, 110},
        {"ENsolveH", 6, [](TControlEpanet& e) { e.ResolverH(); }, 0},
        {"ENopenH", 101, [](TControlEpanet& e) { e.AbrirHidraulica(); }, 101},
        {"ENinitH", 110, [](TControlEpanet& e) { e.AbrirHidraulica(); }, 110},
        {"ENrunH", 6, [](TControlEpanet& e) { e.CorrerPaso(); }, 0},
        {"ENrunH", 7, [](TControlEpanet& e) { e.CorrerPaso(); }, 7},
        {"ENnextH", 104, [](TControlEpanet& e) { e.SiguientePaso(); }, 104},
        {"ENcloseH", 104, [](TControlEpanet& e) { e.CerrarTodo(); }, 104},
        {"ENinitH", 103, [](TControlEpanet& e) { e.Evaluar(2); }, 103},
        {"ENrunH", 6, [](TControlEpanet& e) { e.Evaluar(3); }, 0},
        {"ENrunH", 1, [](TControlEpanet& e) { e.Evaluar(3); }, 1},
        {"ENnextH", 104, [](TControlEpanet& e) { e.Evaluar(4); }, 104},
        {"ENgetpatternindex", 205, [](TControlEpanet& e) { e.GetNumPeriodosPatron("P"); }, 205},
        {"ENgetpatternindex", 102, [](TControlEpanet& e) { e.GetNumPeriodosPatron("P"); }, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.funcion + " " + std::to_string(c.codigo));
        // The whole map is replaced, so the function of the previous row answers 0 again and each
        // row has a single failing call.
        falso.codigos = {{c.funcion, c.codigo}};
        falso.llamadas.clear();
        CrearArchivosTrabajo();
        int obtenido = 0;
        try {
            c.operacion(epanet);
        } catch (const TEpanetException& e) {
            obtenido = e.GetCodigo();
        }
        EXPECT_EQ(obtenido, c.esperado);
        // The files survive exactly when no exception was expected: a warning must not delete
        // them.
        EXPECT_EQ(HayArchivosTrabajo(), c.esperado == 0);
        // ENclose has to be the last call, which shows that nothing used the toolkit after the
        // failure closed it.
        if (c.esperado != 0) { EXPECT_EQ(falso.llamadas.back(), "ENclose"); }
    }
}

TEST_F(ControlEpanetPrueba, LaSumaDeCodigosAlCerrarDaElMensajeDeLaSuma) {
    // CerrarTodo adds both codes: 104 + 1 = 105. The exception then carries 105 and the text of
    // that code, which neither call returned.
    falso.codigos = {{"ENcloseH", 104}, {"ENclose", 1}};
    try {
        epanet.CerrarTodo();
        FAIL();
    } catch (const TEpanetException& e) {
        EXPECT_EQ(e.GetCodigo(), 105);
        EXPECT_STREQ(e.what(), "No se ha inicializado el calculador de calidad.");
    }
}

// ResolverH returns its warning and also keeps it for GetUltimoAviso; the warning of CorrerPaso is
// read through GetUltimoAviso.
TEST_F(ControlEpanetPrueba, LosAvisosLleganAlLlamador) {
    falso.codigos = {{"ENsolveH", 6}};
    EXPECT_EQ(epanet.ResolverH(), 6);
    EXPECT_EQ(epanet.GetUltimoAviso(), 6);
    epanet.LimpiarAviso();
    falso.codigos = {{"ENrunH", 1}};
    epanet.CorrerPaso();
    EXPECT_EQ(epanet.GetUltimoAviso(), 1);
}

TEST_F(ControlEpanetPrueba, AsercionesQueNoCierranElToolkit) {
    // SetDiametro shows its factor in the message: 0.15 x 1000 = 150. ENopenH failing with 101
    // ends in an assertion inside Evaluar, while AbrirHidraulica turns the same code into a
    // TEpanetException. The last two cases leave codigos alone, so they run with ENopenH still set
    // to 101.
    const std::vector<std::pair<std::string, std::function<void()>>> casos = {
        {"Code = 203", [&] {
             falso.codigos = {{"ENgetnodevalue", 203}};
             epanet.GetLGHNodo(1);
         }},
        {"Code = 202\nIndex = 7\nLGH = 12.5", [&] {
             falso.codigos = {{"ENsetnodevalue", 202}};
             epanet.SetLGHEmbalse("E1", 12.5);
         }},
        {"Code = 202\nIndex = 7\nCoeficiente Fugas = 0.3", [&] {
             falso.codigos = {{"ENsetnodevalue", 202}};
             epanet.SetCoeficienteEmisor("N1", 0.3);
         }},
        {"Code = 202\nDiametro = 150", [&] {
             falso.codigos = {{"ENsetlinkvalue", 202}};
             epanet.SetDiametro(1, 0.15);
         }},
        {"Code = 101", [&] {
             falso.codigos = {{"ENopenH", 101}};
             epanet.Evaluar(2);
         }},
        {"Assertion failure", [&] { epanet.Evaluar(7); }},
        {"VALVULA NO es un tipo Válido", [&] { epanet.GetValorElemento(1, "VALVULA", "CAUDAL"); }},
    };
    for (const auto& [mensaje, f] : casos) {
        SCOPED_TRACE(mensaje);
        falso.llamadas.clear();
        try {
            f();
            // ADD_FAILURE does not return from the test as FAIL would, so the remaining cases
            // still run.
            ADD_FAILURE() << "sin error";
        } catch (const NalvoAssertionError& e) {
            // rfind with position 0 is a starts-with test; whatever follows the expected text is
            // not compared.
            EXPECT_EQ(std::string(e.what()).rfind(mensaje, 0), 0u) << e.what();
        }
        EXPECT_TRUE(std::find(falso.llamadas.begin(), falso.llamadas.end(), "ENclose") == falso.llamadas.end());
    }
}

TEST_F(ControlEpanetPrueba, ValoresConFactorYRedondeo) {
    falso.valor = 12.3456789;
    // 12.3456789 / 1000 = 0.0123456789, rounded to seven decimals 0.0123457. The length below gets
    // neither factor nor rounding.
    EXPECT_DOUBLE_EQ(epanet.GetValorElemento(1, "TUBO", "CAUDAL"), 0.0123457);
    EXPECT_DOUBLE_EQ(epanet.GetValorElemento(1, "TUBO", "LONGITUD"), 12.3456789);
    EXPECT_DOUBLE_EQ(epanet.GetValorElemento(1, "NODO", "DEMANDA_ACTUAL"), 0.0123457);
    falso.valor = 2;
    // The factor for pressure is 9806: 2 x 9806 = 19612.
    EXPECT_DOUBLE_EQ(epanet.GetValorElemento(1, "EMBALSE", "PRESION"), 19612);
    try {
        epanet.GetValorElemento(1, "TUBO", "LGH");
        FAIL();
    } catch (const TEpanetException& e) {
        EXPECT_EQ(e.GetCodigo(), -1);
        EXPECT_STREQ(e.what(), "Error.");
    }
    std::string ID;
    epanet.GetIdTubo(3, ID);
    EXPECT_EQ(ID, "T3");
    falso.codigos = {{"ENgetlinkid", 204}};
    // The inner catch checks the text and throws again, because EXPECT_THROW needs the exception
    // to leave the statement. The text names the pipe and not the toolkit's code 204.
    EXPECT_THROW(
        try { epanet.GetIdTubo(3, ID); } catch (const NalvoError& e) {
            EXPECT_STREQ(e.what(), "Error al obtener el identificador del tubo 3");
            throw;
        },
        NalvoError);
}

TEST_F(ControlEpanetPrueba, PatronCortoSeRepiteCiclicamente) {
    // 48 x 3600 s divided by the 3600 s of parameter 3 gives 48 periods. The 1800 s of parameter 4
    // shift the first time to minute 30, and the next one comes 60 minutes later, at 90.
    falso.tiempos = {{0, 48 * 3600}, {3, 3600}, {4, 1800}};
    // Each value equals its own period number, so a result tells which period was read: entry 24
    // must wrap to period 1.
    for (int i = 0; i < 24; ++i) falso.patron.push_back(i + 1);
    std::vector<double> valores;
    epanet.GetValoresPatron("P", valores);
    ASSERT_EQ(valores.size(), 48u);
    for (int j = 0; j < 48; ++j) EXPECT_EQ(valores[j], j % 24 + 1);
    std::vector<int> tiempos;
    epanet.GetTiemposPatron("P", tiempos);
    ASSERT_EQ(tiempos.size(), 48u);
    EXPECT_EQ(tiempos[0], 30);
    EXPECT_EQ(tiempos[1], 90);
    // With a step of zero the count is 0 periods, although the pattern still has 24 values.
    falso.tiempos[3] = 0;
    EXPECT_EQ(epanet.GetNumPeriodosPatron("P"), 0);
}

}  // namespace
