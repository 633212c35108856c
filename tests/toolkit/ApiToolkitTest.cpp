/*
 * Calls the toolkit's C functions on small input files and on a larger stored network, checking
 * return codes and values. The library holds one open project as hidden state: ENopen() fills it,
 * the ENget and ENset calls use it through indices that start at 1, and ENclose() empties it. The
 * fixture gives a test its own folder and report file, and closes the project before deleting
 * them. Results come back through pointers, while the returned int is 0 on success or an error
 * code.
 */
#include "toolkit/nalvoend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// TOOLKIT_DATOS is a macro with the data folder. The tests rely on this network's contents: six
// nodes with E1 fifth and T1 sixth, eight links, and one pattern of 24 multipliers.
const std::string kRedPrograma = std::string(TOOLKIT_DATOS) + "/red_programa.inp";

// One junction, one source and a pipe between them. It takes six lines, which matters to the test
// that expects a line number in the report.
const std::string kRedMinima =
    "[JUNCTIONS]\nJ1 10 1\n[RESERVOIRS]\nR1 50\n[PIPES]\nP1 R1 J1 100 12 100\n";

class ApiToolkit : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID and the test name keep tests that run at the same time out of one
        // another's files.
        carpeta_ = fs::temp_directory_path() /
                   ("nalvoend_api_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(carpeta_);
        informe_ = (carpeta_ / "rtemp.tmp").string();
    }
    void TearDown() override {
        // Closing comes first so that the library has let go of its files when the folder is
        // deleted. It returns 0 with no project open, so a test may have closed it already.
        ENclose();
        fs::remove_all(carpeta_);
    }

    std::string Escribir(const std::string& nombre, const std::string& texto) {
        const fs::path ruta = carpeta_ / nombre;
        // The stream is a temporary, so the file is flushed and closed before the path is returned
        // and handed to ENopen().
        std::ofstream(ruta, std::ios::binary) << texto;
        return ruta.string();
    }
    std::string LeerInforme() const {
        std::ifstream f(informe_, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    int AbrirPrograma() { return ENopen(kRedPrograma.c_str(), informe_.c_str(), ""); }
    double Nodo(const char* id, int parametro) {
        int i = 0;
        EXPECT_EQ(ENgetnodeindex(id, &i), 0) << id;
        // NAN compares unequal to everything, so a failed read cannot pass for an expected value.
        // EXPECT is used because ASSERT needs a function returning void.
        double v = NAN;
        EXPECT_EQ(ENgetnodevalue(i, parametro, &v), 0) << id << " " << parametro;
        return v;
    }
    // Takes a link index, not an ID as Nodo() does.
    double Linea(int indice, int parametro) {
        double v = NAN;
        EXPECT_EQ(ENgetlinkvalue(indice, parametro, &v), 0) << indice << " " << parametro;
        return v;
    }

    fs::path carpeta_;
    std::string informe_;
};

TEST_F(ApiToolkit, CodigosDeApertura) {
    const std::string valida = Escribir("valida.inp", kRedMinima);
    const std::string conError = Escribir("error.inp", kRedMinima + "[PIPES]\nP2 J1 J7 1 1 1\n");
    const std::string sinUniones = Escribir("sinuniones.inp", "[RESERVOIRS]\nR1 50\n");
    const std::string sinFuentes = Escribir("sinfuentes.inp", "[JUNCTIONS]\nJ1 1\n");
    // The parent folder is not created, so the report cannot be opened for writing.
    const std::string informeImposible = (carpeta_ / "no_existe" / "r.rpt").string();
    struct Caso {
        std::string entrada, informe, salida;
        int codigo;
    };
    // Code 301 is for two arguments naming the same file, 302 for an input that cannot be read,
    // including a folder or an empty name, and 303 for the report. The rest concern the content:
    // 200 for faulty lines, 223 for a network without junctions and 224 for one without a
    // reservoir or tank.
    const Caso casos[] = {
        {valida, informe_, "", 0},
        {valida, valida, "", 301},
        {valida, informe_, informe_, 301},
        {(carpeta_ / "falta.inp").string(), informe_, "", 302},
        {carpeta_.string(), informe_, "", 302},
        {"", informe_, "", 302},
        {valida, informeImposible, "", 303},
        {conError, informe_, "", 200},
        {sinUniones, informe_, "", 223},
        {sinFuentes, informe_, "", 224},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ENopen(c.entrada.c_str(), c.informe.c_str(), c.salida.c_str()), c.codigo) << c.entrada;
        long duracion = 0;
        // A failed open leaves no project open.
        EXPECT_EQ(ENgettimeparam(EN_DURATION, &duracion), c.codigo == 0 ? 0 : 102) << c.entrada;
        EXPECT_EQ(ENclose(), 0);
    }
}

TEST_F(ApiToolkit, ElInformeNombraLaLineaYElProblema) {
    const std::string entrada = Escribir("e.inp", kRedMinima + "[PIPES]\nP2 J1 J7 1 1 1\n");
    ASSERT_EQ(ENopen(entrada.c_str(), informe_.c_str(), ""), 200);
    EXPECT_NE(LeerInforme().find("Error 203: undefined node \"J7\" at line 8 of [PIPES] section: P2 J1 J7 1 1 1"),
              std::string::npos)
        << LeerInforme();
}

TEST_F(ApiToolkit, SinProyectoTodoDa102YCerrarDa0) {
    EXPECT_EQ(ENclose(), 0);
    long l = 0;
    int i = 0;
    double v = 0.0;
    char id[EN_MAXID + 1];
    // Code 102 must win over any check of the arguments, as index 1 and these parameters would be
    // valid with a project open.
    EXPECT_EQ(ENgettimeparam(EN_DURATION, &l), 102);
    EXPECT_EQ(ENgetpatternindex("1", &i), 102);
    EXPECT_EQ(ENgetpatternlen(1, &i), 102);
    EXPECT_EQ(ENgetpatternvalue(1, 1, &v), 102);
    EXPECT_EQ(ENgetnodeindex("J1", &i), 102);
    EXPECT_EQ(ENgetnodevalue(1, EN_ELEVATION, &v), 102);
    EXPECT_EQ(ENsetnodevalue(1, EN_ELEVATION, 1.0), 102);
    EXPECT_EQ(ENgetlinkid(1, id), 102);
    EXPECT_EQ(ENgetlinkvalue(1, EN_DIAMETER, &v), 102);
    EXPECT_EQ(ENsetlinkvalue(1, EN_DIAMETER, 1.0), 102);
    EXPECT_EQ(ENclose(), 0);
}

TEST_F(ApiToolkit, AbrirCierraElProyectoAnterior) {
    ASSERT_EQ(AbrirPrograma(), 0);
    const std::string otra = Escribir("otra.inp", kRedMinima);
    ASSERT_EQ(ENopen(otra.c_str(), informe_.c_str(), ""), 0);
    int i = 0;
    // N1 belongs to the first network, so finding it would mean that the old project survived the
    // second ENopen().
    EXPECT_EQ(ENgetnodeindex("N1", &i), 203);
    EXPECT_EQ(ENgetnodeindex("J1", &i), 0);
    EXPECT_EQ(i, 1);
    const std::string mala = Escribir("mala.inp", "[JUNCTIONS]\nJ1 1\n");
    // A failed open also closes the project that was there: J1 is not merely unknown afterwards,
    // there is no project to ask.
    EXPECT_EQ(ENopen(mala.c_str(), informe_.c_str(), ""), 224);
    EXPECT_EQ(ENgetnodeindex("J1", &i), 102);
}

TEST_F(ApiToolkit, ArchivoDelProgramaAbreConSusValores) {
    ASSERT_EQ(AbrirPrograma(), 0) << LeerInforme();
    // Junctions first, in file order; then reservoirs and tanks.
    int i = 0;
    ENgetnodeindex("N1", &i);
    EXPECT_EQ(i, 1);
    ENgetnodeindex("E1", &i);
    EXPECT_EQ(i, 5);
    ENgetnodeindex("T1", &i);
    EXPECT_EQ(i, 6);
    EXPECT_NEAR(Nodo("N1", EN_ELEVATION), 100, 1e-9);
    EXPECT_NEAR(Nodo("N1", EN_BASEDEMAND), 2.5, 1e-12);
    // The value is the pattern's index, with 0 for none, not its ID.
    EXPECT_EQ(Nodo("N1", EN_PATTERN), 1);
    EXPECT_EQ(Nodo("N2", EN_PATTERN), 0);  // blank pattern, no pattern "1"
    EXPECT_NEAR(Nodo("N2", EN_EMITTER), 0.5, 1e-12);
    EXPECT_NEAR(Nodo("E1", EN_ELEVATION), 130, 1e-9);
    EXPECT_NEAR(Nodo("E1", EN_HEAD), 130, 1e-9);
    EXPECT_NEAR(Nodo("T1", EN_TANKDIAM), 12, 1e-9);
    EXPECT_NEAR(Nodo("T1", EN_MINLEVEL), 1, 1e-9);
    // The head of a tank is its bottom elevation plus the water level, so with a level of 3 the
    // bottom lies at 110.
    EXPECT_NEAR(Nodo("T1", EN_HEAD), 113, 1e-9);
    EXPECT_NEAR(Nodo("T1", EN_TANKLEVEL), 3, 1e-9);
    // Volume of a cylinder of diameter 12 filled to 3: pi * 6 * 6 * 3, about 339.29.
    EXPECT_NEAR(Nodo("T1", EN_INITVOLUME), 3.14159265358979 * 36 * 3, 1e-2);

    // Links are numbered pipes first, then the pump, then the valves; the index-based checks below
    // depend on this order.
    const char* ids[] = {"T01", "T02", "T03", "T04", "T05", "B1", "V1", "V2"};
    for (int k = 1; k <= 8; ++k) {
        char id[EN_MAXID + 1];
        ASSERT_EQ(ENgetlinkid(k, id), 0);
        EXPECT_STREQ(id, ids[k - 1]);
    }
    EXPECT_NEAR(Linea(1, EN_LENGTH), 1000, 1e-9);
    EXPECT_NEAR(Linea(1, EN_DIAMETER), 300, 1e-9);
    EXPECT_NEAR(Linea(1, EN_ROUGHNESS), 0.1, 1e-12);
    EXPECT_NEAR(Linea(2, EN_MINORLOSS), 2, 1e-12);
    EXPECT_EQ(Linea(3, EN_INITSTATUS), EN_CLOSED);
    EXPECT_EQ(Linea(3, EN_STATUS), EN_CLOSED);
    EXPECT_EQ(Linea(1, EN_STATUS), EN_OPEN);
    EXPECT_NEAR(Linea(7, EN_INITSETTING), 30, 1e-9);
    EXPECT_EQ(Linea(8, EN_STATUS), EN_CLOSED);  // closed in [STATUS]
    // No hydraulic run has been made, so the flow still has its starting value.
    EXPECT_EQ(Linea(1, EN_FLOW), 0.0);

    long t = 0;
    struct Caso {
        int parametro;
        long valor;
    };
    // Times are in seconds: 172800 is 48 hours and 3600 one hour.
    const Caso tiempos[] = {{EN_DURATION, 172800}, {EN_HYDSTEP, 3600}, {EN_QUALSTEP, 300},
                            {EN_PATTERNSTEP, 3600}, {EN_PATTERNSTART, 0}, {EN_REPORTSTEP, 3600},
                            {EN_REPORTSTART, 0}, {EN_STARTTIME, 0}, {EN_HTIME, 0}};
    for (const auto& c : tiempos) {
        ASSERT_EQ(ENgettimeparam(c.parametro, &t), 0);
        EXPECT_EQ(t, c.valor) << c.parametro;
    }
    EXPECT_EQ(ENgettimeparam(99, &t), 251);
}

// The importer's reading of a pattern: periods = duration / pattern step, multipliers
// repeating cyclically, times i x step + start in minutes.
TEST_F(ApiToolkit, PatronDe24MultiplicadoresEn48HorasDa48Valores) {
    ASSERT_EQ(AbrirPrograma(), 0);
    int indice = 0, largo = 0;
    long duracion = 0, inicio = 0, paso = 0;
    ASSERT_EQ(ENgetpatternindex("P1", &indice), 0);
    ASSERT_EQ(ENgettimeparam(EN_DURATION, &duracion), 0);
    ASSERT_EQ(ENgettimeparam(EN_PATTERNSTART, &inicio), 0);
    ASSERT_EQ(ENgettimeparam(EN_PATTERNSTEP, &paso), 0);
    ASSERT_EQ(ENgetpatternlen(indice, &largo), 0);
    ASSERT_EQ(largo, 24);
    // 172800 / 3600 gives 48 periods, twice the length of the pattern.
    const long periodos = duracion / paso;
    ASSERT_EQ(periodos, 48);
    std::vector<double> valores;
    for (long j = 0; j < periodos; ++j) {
        double v = 0.0;
        // Periods are numbered from 1 while j starts at 0. After j = 23 reads period 24, j = 24
        // wraps round to period 1.
        ASSERT_EQ(ENgetpatternvalue(indice, static_cast<int>(j % largo) + 1, &v), 0);
        valores.push_back(v);
        EXPECT_EQ((j * paso + inicio) / 60, 60 * j);
    }
    for (int j = 0; j < 24; ++j) {
        EXPECT_EQ(valores[j], j % 2 == 0 ? 1.0 : 0.5) << j;
        // The second day must repeat the first.
        EXPECT_EQ(valores[j + 24], valores[j]) << j;
    }
}

TEST_F(ApiToolkit, PatronDeUnaSolaLineaYDuracionCero) {
    // Lines with the same ID continue one pattern, so A holds 1, 2, 3 and 4. B has an ID and
    // nothing else.
    const std::string entrada =
        Escribir("p.inp", kRedMinima + "[PATTERNS]\nA 1 2 3\nA 4\nB\n[TIMES]\nDuration 0\n");
    ASSERT_EQ(ENopen(entrada.c_str(), informe_.c_str(), ""), 0) << LeerInforme();
    int a = 0, b = 0, largo = 0;
    // Starts at -1 so that the 0 checked at the end must have been written by the library.
    long duracion = -1;
    ASSERT_EQ(ENgetpatternindex("A", &a), 0);
    ASSERT_EQ(ENgetpatternindex("B", &b), 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    ASSERT_EQ(ENgetpatternlen(a, &largo), 0);
    EXPECT_EQ(largo, 4);
    double v = 0.0;
    ASSERT_EQ(ENgetpatternvalue(a, 4, &v), 0);
    EXPECT_EQ(v, 4.0);
    // A pattern without multipliers holds one 1.
    ASSERT_EQ(ENgetpatternlen(b, &largo), 0);
    EXPECT_EQ(largo, 1);
    ASSERT_EQ(ENgettimeparam(EN_DURATION, &duracion), 0);
    EXPECT_EQ(duracion, 0);
}

TEST_F(ApiToolkit, IndicesEIdsDesconocidos) {
    ASSERT_EQ(AbrirPrograma(), 0);
    // Starts at a non-zero value to show that a failed lookup resets it to 0.
    int i = 7;
    double v = 0.0;
    char id[EN_MAXID + 1];
    EXPECT_EQ(ENgetnodeindex("NX", &i), 203);
    EXPECT_EQ(i, 0);
    // Both ends of the index range are tried: 0 lies below the first node and 7 is one past the
    // last. The link and pattern checks use the same idea with 9, 2 and period 25.
    EXPECT_EQ(ENgetnodevalue(0, EN_ELEVATION, &v), 203);
    EXPECT_EQ(ENgetnodevalue(7, EN_ELEVATION, &v), 203);
    EXPECT_EQ(ENsetnodevalue(7, EN_ELEVATION, 1.0), 203);
    EXPECT_EQ(ENgetlinkid(0, id), 204);
    EXPECT_EQ(ENgetlinkid(9, id), 204);
    EXPECT_EQ(ENgetlinkvalue(9, EN_FLOW, &v), 204);
    EXPECT_EQ(ENsetlinkvalue(-1, EN_DIAMETER, 100.0), 204);
    EXPECT_EQ(ENgetpatternindex("PX", &i), 205);
    EXPECT_EQ(ENgetpatternlen(2, &i), 205);
    EXPECT_EQ(ENgetpatternvalue(0, 1, &v), 205);
    EXPECT_EQ(ENgetpatternvalue(1, 25, &v), 251);
    EXPECT_EQ(ENgetnodevalue(1, 99, &v), 251);
    EXPECT_EQ(ENgetlinkvalue(1, -1, &v), 251);
}

TEST_F(ApiToolkit, ValoresQueElProgramaFija) {
    ASSERT_EQ(AbrirPrograma(), 0);
    // A diameter must be greater than zero; a rejected value leaves the 300 from the file
    // untouched.
    EXPECT_EQ(ENsetlinkvalue(1, EN_DIAMETER, 0.0), 202);
    EXPECT_EQ(ENsetlinkvalue(1, EN_DIAMETER, -5.0), 202);
    EXPECT_NEAR(Linea(1, EN_DIAMETER), 300, 1e-9);
    EXPECT_EQ(ENsetlinkvalue(1, EN_DIAMETER, 250.0), 0);
    EXPECT_NEAR(Linea(1, EN_DIAMETER), 250, 1e-9);
    // Link 6 is the pump B1: the call is accepted without an error.
    EXPECT_EQ(ENsetlinkvalue(6, EN_DIAMETER, 250.0), 0);  // a pump has no diameter

    int e = 0, n = 0;
    ENgetnodeindex("E1", &e);
    ENgetnodeindex("N3", &n);
    // A reservoir's head is its elevation, so setting one must move the other.
    EXPECT_EQ(ENsetnodevalue(e, EN_ELEVATION, 140.0), 0);
    EXPECT_NEAR(Nodo("E1", EN_ELEVATION), 140, 1e-9);
    EXPECT_NEAR(Nodo("E1", EN_HEAD), 140, 1e-9);
    EXPECT_EQ(ENsetnodevalue(n, EN_EMITTER, 1.25), 0);
    EXPECT_NEAR(Nodo("N3", EN_EMITTER), 1.25, 1e-12);
    // A negative coefficient is refused and the 1.25 set just before must remain.
    EXPECT_EQ(ENsetnodevalue(n, EN_EMITTER, -1.0), 209);
    EXPECT_NEAR(Nodo("N3", EN_EMITTER), 1.25, 1e-12);
}

TEST_F(ApiToolkit, IdDe31CaracteresYNiUnByteMas) {
    const std::string id31(31, 'x');
    const std::string entrada =
        Escribir("largo.inp", kRedMinima + "[JUNCTIONS]\nJ2 1\n[PIPES]\n" + id31 + " J1 J2 10 10 100\n");
    ASSERT_EQ(ENopen(entrada.c_str(), informe_.c_str(), ""), 0) << LeerInforme();
    char buffer[100];
    // Fills the buffer with a marker to reveal stray writes. The ID takes bytes 0 to 30 and its
    // terminator byte 31, so the marker must survive from byte 32 on. 0x7f fits in a signed char,
    // so the comparison works whether char is signed or not.
    std::memset(buffer, 0x7f, sizeof buffer);
    ASSERT_EQ(ENgetlinkid(2, buffer), 0);
    EXPECT_EQ(std::string(buffer), id31);
    for (size_t k = 32; k < sizeof buffer; ++k) ASSERT_EQ(buffer[k], 0x7f) << k;
    ENclose();

    // One more character makes 32, over the limit. The line is rejected, with 252 in the report
    // and 200 as the result of the open.
    const std::string entrada32 =
        Escribir("largo32.inp", kRedMinima + "[JUNCTIONS]\nJ2 1\n[PIPES]\n" + id31 + "y J1 J2 10 10 100\n");
    EXPECT_EQ(ENopen(entrada32.c_str(), informe_.c_str(), ""), 200);
    EXPECT_NE(LeerInforme().find("Error 252"), std::string::npos) << LeerInforme();
}

}  // namespace

namespace {

// The default pattern reaches every junction demand without a pattern, also a junction
// written without a demand.
TEST_F(ApiToolkit, PatronPorDefectoEnLasDemandasSinPatron) {
    struct Caso {
        const char* opciones;
        double patronJ1, patronJ2;
    };
    // Pattern A has index 1 and the pattern named "1" index 2. With no option the default is the
    // pattern named "1", hence 2; naming A gives 1; naming X, which does not exist, leaves the
    // demands without a pattern, hence 0.
    const Caso casos[] = {{"", 2, 2}, {"[OPTIONS]\nPattern A\n", 1, 1}, {"[OPTIONS]\nPattern X\n", 0, 0}};
    for (const auto& c : casos) {
        // In the pattern line "1 1 2" the first 1 is the ID and the others are multipliers. J2 is
        // written without a demand, so its base demand reads 0 and yet it must receive the default
        // pattern.
        const std::string entrada = Escribir("def.inp", "[JUNCTIONS]\nJ1 10 1\nJ2 5\n[RESERVOIRS]\nR1 50\n"
                                                        "[PIPES]\nP1 R1 J1 100 12 100\nP2 J1 J2 100 12 100\n"
                                                        "[PATTERNS]\nA 3\n1 1 2\n" + std::string(c.opciones));
        ASSERT_EQ(ENopen(entrada.c_str(), informe_.c_str(), ""), 0) << LeerInforme();
        EXPECT_EQ(Nodo("J1", EN_PATTERN), c.patronJ1) << c.opciones;
        EXPECT_EQ(Nodo("J2", EN_PATTERN), c.patronJ2) << c.opciones;
        EXPECT_EQ(Nodo("J2", EN_BASEDEMAND), 0.0);
        ENclose();
    }
}

}  // namespace
