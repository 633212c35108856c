// Nalvo run as a process on the scripts of tests/data/batch: exit status, log and files.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "logica/utilidades/FormatoNumerico.h"
#include "tests/logica/comandos/LotePrueba.h"

namespace {

// Runs the program as a separate process in a private folder and judges it by its exit status, its
// log and the files it writes. The status is 0 when the script runs without errors, 1 when some
// line fails though the rest still run, and 2 when nothing can start. Lineas splits the log into
// entries and Valor picks one figure from a report. Each process starts with no network, so only
// files carry results between runs: several tests run a.txt first for the a.red it saves. Entry
// counts are asserted before entries are read by index.
std::vector<std::string> Lineas(const std::string& Texto) {
    std::vector<std::string> lineas;
    std::istringstream in(Texto);
    // Splitting at LF leaves the CR at the end of each entry, which later checks rely on. A final
    // line end does not produce an extra empty entry.
    for (std::string l; std::getline(in, l);) lineas.push_back(l);
    return lineas;
}

// The value of the row of ID in a report file (TAB-separated, ID first).
double Valor(const std::string& Reporte, const std::string& ID) {
    for (const std::string& l : Lineas(Reporte)) {
        std::istringstream campos(l);
        std::string id, valor;
        std::getline(campos, id, '\t');
        std::getline(campos, valor, '\t');
        // The first matching row wins and columns after the second are ignored. Only this row is
        // converted, so headings never reach LeerReal.
        if (id == ID) return LeerReal(valor);
    }
    // ADD_FAILURE records the failure without leaving the function; the fatal kind cannot be used
    // in a function that returns a value.
    ADD_FAILURE() << ID << " no está en\n" << Reporte;
    return 0;
}

TEST_F(LotePrueba, GuionAConstruyeCalculaGuardaYAbre) {
    Guion("a.txt");
    ASSERT_EQ(Correr("a.txt"), 0) << Log() << EnRun("err.txt");
    const std::vector<std::string> log = Lineas(Log());
    EXPECT_EQ(log.size(), 19u);
    for (const std::string& entrada : log) {
        EXPECT_EQ(entrada.find("*ERROR"), std::string::npos) << entrada;
        // Lineas removed only the LF, so a CR here proves the CR LF line end.
        EXPECT_EQ(entrada.back(), '\r');
    }
    const std::string p1 = EnRun("p1.txt");
    EXPECT_EQ(p1, EnRun("p2.txt"));
    // The value must lie strictly below 20 but by less than 0.1, so exactly 20 fails too.
    EXPECT_GT(Valor(p1, "N1"), 19.9);
    EXPECT_LT(Valor(p1, "N1"), 20);
    EXPECT_GT(Valor(p1, "N2"), 24.9);
    EXPECT_LT(Valor(p1, "N2"), 25);
    // The files are compared byte for byte, so even a different number format in one of them
    // counts as a change.
    EXPECT_EQ(EnRun("a.red"), EnRun("a2.red"));
}

TEST_F(LotePrueba, GuionBPeriodoExtendidoConOtraUnidad) {
    Guion("a.txt");
    Guion("b.txt");
    Guion("c.txt");
    ASSERT_EQ(Correr("a.txt"), 0) << Log();
    // The second script runs in the same folder after the first, and the third after both, so this
    // order must be kept.
    ASSERT_EQ(Correr("b.txt"), 0) << Log();
    const std::string q = EnRun("q.txt");
    EXPECT_NEAR(Valor(q, "T1"), 13, 0.05) << q;
    EXPECT_NEAR(Valor(q, "T2"), 8, 0.05) << q;
    const std::string b = EnRun("b.red");
    EXPECT_NE(b.find("m^3/s"), std::string::npos);
    EXPECT_NE(b.find("0.008"), std::string::npos);
    EXPECT_FALSE(EnRun("a.inp").empty());
    ASSERT_EQ(Correr("c.txt"), 0) << Log();
    EXPECT_EQ(EnRun("q2.txt"), q);
}

// Databases in both kinds, a failed import of a missing file, saving twice into one database;
// the log never holds the password.
TEST_F(LotePrueba, GuionConBasesDeDatos) {
    Guion("a.txt");
    Guion("basesdatos.txt");
    ASSERT_EQ(Correr("a.txt"), 0) << Log();
    // Some lines fail on purpose, so status 1 is the expected result.
    EXPECT_EQ(Correr("basesdatos.txt"), 1) << Log();
    const std::string log = Log();
    std::vector<std::string> errores;
    for (const std::string& entrada : Lineas(log))
        if (entrada.find("*ERROR") != std::string::npos) errores.push_back(entrada);
    // One fragment per failed line, in the order of the log. The third is the opening quote of a
    // message that starts with the argument count 2.
    const char* esperados[] = {"open NO ES COMANDO VALIDO", "[TItem.Init]", "\"2 (",
                               "[BaseDatosAccess.Connect]:", "'abc' is not a valid floating point value",
                               "Formato no válido: inp"};
    // Stops the test on a different count, because the loop and errores[3] below index both lists
    // together.
    ASSERT_EQ(errores.size(), std::size(esperados)) << log;
    for (size_t i = 0; i < errores.size(); ++i) EXPECT_NE(errores[i].find(esperados[i]), std::string::npos) << errores[i];
    EXPECT_NE(errores[3].find("missing.mdb"), std::string::npos);
    // The whole log is searched, not just the errors, as commands that succeed are logged with
    // their arguments too.
    EXPECT_EQ(log.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(EnRun("c.red"), EnRun("a.red"));
    // Trying to open a missing database must not create it.
    EXPECT_FALSE(std::filesystem::exists(run_ / "missing.mdb"));
    // Neither temporary nor journal files may remain once the process has ended.
    for (const auto& entrada : std::filesystem::directory_iterator(run_)) {
        const std::string nombre = entrada.path().filename().string();
        EXPECT_TRUE(nombre.find("tmp") == std::string::npos && nombre.find("journal") == std::string::npos) << nombre;
    }
}

// An imported input file of a grid with a pump, a tank, valves and several Hazen-Williams
// coefficients: the import's warning has a log line of its own, and the steady and
// extended-period runs and the water age run.
TEST_F(LotePrueba, ImportaUnInpYLoCalcula) {
    Guion("importar_inp.txt");
    // Guion copies only from the batch folder, so the network file is brought in separately.
    std::filesystem::copy_file(std::filesystem::path(NALVO_TEST_DATA) / "inp" / "grid-8x9-pump-gpm.inp",
                               run_ / "grid-8x9-pump-gpm.inp");
    ASSERT_EQ(Correr("importar_inp.txt"), 0) << Log() << EnRun("err.txt");
    const std::vector<std::string> log = Lineas(Log());
    // The warning takes an entry of its own right after its command, so the entries of later
    // commands sit one place further on.
    ASSERT_EQ(log.size(), 9u) << Log();
    EXPECT_NE(log[0].find(" - IMPORTAR\tINP\tgrid-8x9-pump-gpm.inp"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find(" - ADVERTENCIA: Todos los tubos usan el coeficiente de Hazen-Williams C = 120 del "
                          "primer tubo; "),
              std::string::npos)
        << log[1];
    const std::string estatico = EnRun("estatico.txt"), seis = EnRun("seis.txt");
    EXPECT_GT(Valor(estatico, "J7589669"), 0);
    EXPECT_GT(Valor(seis, "J7589669"), 0);
    EXPECT_NE(estatico, seis) << "the demands of 06:00 follow the patterns";
}

TEST_F(LotePrueba, SinPlantillaNoSeCreaLaBaseDeDatos) {
    Guion("a.txt");
    ASSERT_EQ(Correr("a.txt"), 0) << Log();
    // The template goes only after a.txt has run, so a.red is already there for the OPEN line.
    std::filesystem::remove(run_ / "NalvoIbD.dll");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program reads it.
    std::ofstream(run_ / "ib.txt") << "OPEN\ta.red\nEXPORTAR\tIB\tn.gdb\tSYSDBA\ts3cr3t\n";
    EXPECT_EQ(Correr("ib.txt"), 1);
    // The message holds the resolved path. canonical follows symbolic links, so the two agree even
    // where the temporary folder is reached through a link.
    EXPECT_NE(Log().find("EL Archivo " + std::filesystem::canonical(run_).string() + "/NalvoIbD.dll\nNO EXISTE\n"
                         "NO ES POSIBLE CREARLO."),
              std::string::npos)
        << Log();
    // The refusal must come before any part of the target database is written.
    EXPECT_FALSE(std::filesystem::exists(run_ / "n.gdb"));
}

TEST_F(LotePrueba, LineaFallidaSeRegistraYElRestoCorre) {
    Guion("fallo.txt");
    EXPECT_EQ(Correr("fallo.txt"), 1);
    const std::vector<std::string> log = Lineas(Log());
    ASSERT_EQ(log.size(), 5u) << Log();
    // Entries 3 and 4 come after the failed line, so they show that the script went on.
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(log[i].find("*ERROR"), std::string::npos) << log[i];
    EXPECT_NE(log[2].find(" - *ERROR en <DEL_OBJETO\tNODO\tN9> -> \""), std::string::npos) << log[2];
    EXPECT_NE(log[3].find(" - ADD_TUBO\tR1\tN1"), std::string::npos);
}

// Files that do not read, opened and imported by a script: each line is logged as an error
// naming its file, and the network of the run stays the one opened before. The log of an earlier
// run is replaced, and the new one is UTF-8 with CR LF line ends.
TEST_F(LotePrueba, ArchivosIlegiblesNoCambianLaRed) {
    const std::string red = "[NODO]\r\n<ID\tDEMANDA_BASE>\r\nñ1\t1\r\nN2\t2\r\n[FIN NODO]\r\n\r\n"
                            "[TUBO]\r\n<ID\tNODO1\tNODO2\tLONGITUD\tDIAMETRO\tRUGOSIDAD\tCOEF_MENORES>\r\n"
                            "T1\tñ1\tN2\t10\t100\t0.0001\t0\r\n[FIN TUBO]\r\n\r\n";
    std::string utf16 = "\xFF\xFE";
    // Each byte is followed by a zero byte, so "[N" becomes 5B 00 4E 00 after the byte order mark.
    // The two-character list keeps the zero, which a C string would drop.
    for (const char c : red) utf16 += std::string{c, '\0'};
    std::string noFinita = red;
    // The only field that is exactly 10 is the length of pipe T1, as the diameter 100 does not
    // match between tabs.
    noFinita.replace(noFinita.find("\t10\t"), 4, "\tnan\t");
    std::string etiqueta = red;
    // Puts a stray bracket inside the ID of the second junction.
    etiqueta.replace(etiqueta.find("N2\t2"), 4, "N2]\t2");
    // The cut at 60 bytes, with ñ taking two in UTF-8, falls right after "[TUBO]": the junction
    // section is complete and the pipe section has only its heading.
    const std::pair<const char*, std::string> archivos[] = {
        {"vacio.red", ""},        {"truncado.red", red.substr(0, 60)}, {"nan.red", noFinita},
        {"utf16.red", utf16},     {"basura.red", "x\x01\x7F]]][[\r\n<<>>\r\n"}, {"etiqueta.red", etiqueta},
        {"vacia.mdb", ""},
    };
    std::ofstream(run_ / "a.red", std::ios::binary) << red;
    // A log left beforehand, whose text must be gone after the run.
    std::ofstream(carpeta_ / "w" / "QJX_LOG.txt", std::ios::binary) << "registro de otra corrida\r\n";
    // The network is saved before and after the failing lines, so the two files differ if any of
    // those lines alters it.
    std::string guion = "OPEN\ta.red\r\nSALVAR\tantes.red\r\n";
    std::vector<std::string> lineas;
    for (const auto& [nombre, bytes] : archivos) {
        std::ofstream(run_ / nombre, std::ios::binary) << bytes;
        // The name is a C string; wrapping the literal in a std::string compares the characters
        // instead of the addresses.
        lineas.push_back(nombre == std::string("vacia.mdb") ? "IMPORTAR\tACCESS\tvacia.mdb\tu\tclave"
                                                            : "OPEN\t" + std::string(nombre));
        guion += lineas.back() + "\r\n";
    }
    std::ofstream(run_ / "guion.txt", std::ios::binary) << guion + "SALVAR\tdespues.red\r\n";
    EXPECT_EQ(Correr("guion.txt"), 1);
    EXPECT_EQ(EnRun("despues.red"), EnRun("antes.red"));
    const std::string log = Log();
    EXPECT_EQ(log.find("otra corrida"), std::string::npos);
    EXPECT_NE(log.find(" - SALVAR\tantes.red\r\n"), std::string::npos) << log;
    EXPECT_TRUE(log.ends_with(" - SALVAR\tdespues.red\r\n")) << log;
    for (size_t i = 0; i < lineas.size(); ++i) {
        std::string linea = lineas[i];
        // The log shows eight asterisks for the five letters of the password, so the mask does not
        // give away its length.
        if (linea.ends_with("clave")) linea.replace(linea.size() - 5, 5, "********");
        // lineas was filled in the order of archivos, so index i pairs each command with its file.
        EXPECT_NE(log.find(" - *ERROR en <" + linea + "> -> \"No se pudo cargar la red del archivo \"" +
                           archivos[i].first + "\": "),
                  std::string::npos)
            << linea << "\n" << log;
    }
}

TEST_F(LotePrueba, SoloComentariosNoTocaElLog) {
    Guion("comentarios.txt");
    EXPECT_EQ(Correr("comentarios.txt"), 0);
    // The log sits one folder above the run folder and is not created when no command is run.
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "w" / "QJX_LOG.txt"));
}

TEST_F(LotePrueba, GuionQueNoSePuedeLeer) {
    // A script that cannot be opened gives status 2, unlike a failed line, which gives 1.
    EXPECT_EQ(Correr("no_existe.txt"), 2);
    EXPECT_EQ(EnRun("err.txt"), "No se puede abrir el archivo \"no_existe.txt\"\n");
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "w" / "QJX_LOG.txt"));
}

TEST_F(LotePrueba, SinTanqueBmpNoCorreNada) {
    Guion("a.txt");
    std::filesystem::remove(run_ / "Tanque.bmp");
    EXPECT_EQ(Correr("a.txt"), 2);
    EXPECT_EQ(EnRun("err.txt"), "Se necesita el archivo Tanque.bmp\n");
    // The picture is checked before the first command, so not even a log is started.
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "w" / "QJX_LOG.txt"));
}

}  // namespace

namespace {

TEST_F(LotePrueba, GuionDeDisenoRapido) {
    Guion("diseno.txt");
    ASSERT_EQ(Correr("diseno.txt"), 0) << Log() << EnRun("err.txt");
    const std::vector<std::string> log = Lineas(Log());
    EXPECT_EQ(log.size(), 17u);
    for (const std::string& entrada : log) EXPECT_EQ(entrada.find("*ERROR"), std::string::npos) << entrada;
    EXPECT_GE(Valor(EnRun("p.txt"), "N2"), 9.99);
}

// A genetic design whose best design leaves N1 (at most 10 m of pressure) below the minimum of
// 20 tells it in a warning line of the log, and gives the network its diameters back; with a
// minimum of 5 every design is feasible and nothing is added.
TEST_F(LotePrueba, DisenoGeneticoInfactibleLoDiceEnElLog) {
    Guion("diseno_ag.txt");
    ASSERT_EQ(Correr("diseno_ag.txt"), 0) << Log() << EnRun("err.txt");
    const std::vector<std::string> log = Lineas(Log());
    // The entries used below are 13 for the design, 14 for its warning and 15 for the save after
    // it.
    ASSERT_EQ(log.size(), 18u) << Log();
    EXPECT_NE(log[13].find(" - DISENO_AG\t6"), std::string::npos) << log[13];
    const std::string aviso = " - ADVERTENCIA: El diseño No es factible. 1 nodos con presión menor que la mínima de "
                              "20 m.c.a; la menor es ";
    const size_t p = log[14].find(aviso);
    // The position is needed to cut out the rest of the message, so the test cannot go on without
    // it.
    ASSERT_NE(p, std::string::npos) << log[14];
    const std::string resto = log[14].substr(p + aviso.size());
    EXPECT_TRUE(resto.ends_with(" m.c.a en el nodo N1.\r")) << resto;
    // The number ends at the first space: a rest beginning "9.87 m.c.a" would give 9.87.
    const double menor = LeerReal(resto.substr(0, resto.find(' ')));
    EXPECT_GT(menor, 9);
    EXPECT_LE(menor, 10);
    EXPECT_NE(log[15].find(" - SALVAR\tdespues.red"), std::string::npos) << log[15];
    // The second design is the last entry, so no warning followed it.
    EXPECT_NE(log.back().find(" - DISENO_AG\t6"), std::string::npos) << log.back();
    // Equal files show that the infeasible design left no diameter changed.
    EXPECT_EQ(EnRun("despues.red"), EnRun("antes.red"));
}

}  // namespace
