// Saves killed midway, for each store and for a new and an existing target. The save runs in a
// child process (this test program again, running only the test Hijo) whose file size limit
// makes the system kill it with SIGXFSZ at a write halfway through the save; the target is then
// missing (new) or still holds the network saved before (existing), and the next save works.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "logica/utilidades/CodificacionTexto.h"
#include "tests/logica/control/ControladoraPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kVariableHijo = "NALVO_CORTE_GUARDADO";

struct TAlmacen {
    const char* nombre;
    const char* extension;
    const char* plantilla;  // template of a new database file; none for text
    std::function<void(TControladora&, const std::string&)> guardar, abrir;
};

const TAlmacen kAlmacenes[] = {
    {"texto", "red", nullptr, [](TControladora& c, const std::string& a) { c.SaveToTextFile(a); },
     [](TControladora& c, const std::string& a) { c.LoadFromTextFile(a); }},
    {"sqlite", "mdb", "NalvoAcD.dll", [](TControladora& c, const std::string& a) { c.SaveToAccess(a, "u", "clave"); },
     [](TControladora& c, const std::string& a) { c.LoadFromAccess(a, "u", "clave"); }},
    {"firebird", "gdb", "NalvoIbD.dll",
     [](TControladora& c, const std::string& a) { c.SaveToInterBase(a, "SYSDBA", "clave"); },
     [](TControladora& c, const std::string& a) { c.LoadFromInterBase(a, "SYSDBA", "clave"); }},
};

const TAlmacen& Almacen(const std::string& Nombre) {
    for (const TAlmacen& a : kAlmacenes)
        if (Nombre == a.nombre) return a;
    throw std::runtime_error("almacén desconocido " + Nombre);
}

class CorteGuardadoPrueba : public ControladoraPrueba, protected CarpetaPrivada {
protected:
    // A chain of 1,500 junctions and pipes from a reservoir: large enough that the save writes
    // well past the size of the templates.
    void RedGrande() {
        red.AddEmbalse("E", 0, 0, 50, 60);
        std::string anterior = "E";
        for (int i = 1; i <= 1500; ++i) {
            const std::string nodo = "NODO_" + std::to_string(i);
            red.AddNodo(nodo, i * 10.0, i * 0.5, 10 + i % 7, 0.25 + i % 3);
            red.AddTubo("TUBO_" + std::to_string(i), anterior, nodo, 0.2, 10, 0.0001, 0);
            anterior = nodo;
        }
    }

    std::string TextoRed() {
        controladora.SaveToTextFile(Ruta("texto_actual.red"));
        return Leer(Ruta("texto_actual.red"));
    }

    // Runs the test Hijo in a new process that saves RedGrande into Archivo with that file size
    // limit; its wait status.
    static int GuardarEnHijo(const TAlmacen& A, const std::string& Archivo, rlim_t Limite) {
        std::vector<std::string> entorno{std::string(kVariableHijo) + "=" + A.nombre + "\t" + Archivo};
        for (char** e = environ; *e; ++e) entorno.emplace_back(*e);
        std::vector<char*> punteros;
        for (std::string& e : entorno) punteros.push_back(e.data());
        punteros.push_back(nullptr);
        std::string programa = fs::read_symlink("/proc/self/exe").string();
        std::string filtro = "--gtest_filter=CorteGuardadoPrueba.Hijo";
        char* argumentos[] = {programa.data(), filtro.data(), nullptr};
        const pid_t pid = ::fork();
        if (pid == 0) {
            const rlimit tamano{Limite, Limite}, nucleo{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &tamano);
            ::setrlimit(RLIMIT_CORE, &nucleo);
            ::execve(programa.c_str(), argumentos, punteros.data());
            ::_exit(127);
        }
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        // A killed child leaves its own folder behind.
        fs::remove_all(De(pid, "CorteGuardadoPrueba", "Hijo"));
        return estado;
    }

    // The temporary copies left beside the target.
    std::vector<std::string> Restos(const std::string& Archivo) const {
        std::vector<std::string> restos;
        const std::string prefijo = fs::path(Archivo).filename().string() + ".";
        for (const auto& e : fs::directory_iterator(carpeta_)) {
            const std::string nombre = e.path().filename().string();
            if (nombre.starts_with(prefijo) && nombre.ends_with(".tmp~")) restos.push_back(nombre);
        }
        return restos;
    }
};

// The child's part: only in the process that GuardarEnHijo starts.
TEST_F(CorteGuardadoPrueba, Hijo) {
    const char* orden = std::getenv(kVariableHijo);
    if (orden == nullptr) GTEST_SKIP() << "solo en el proceso hijo";
    const std::string texto = orden;
    const size_t tab = texto.find('\t');
    RedGrande();
    Almacen(texto.substr(0, tab)).guardar(controladora, texto.substr(tab + 1));
    // Reached only when the limit did not stop the save.
    std::_Exit(3);
}

TEST_F(CorteGuardadoPrueba, DestinoNuevoYExistente) {
    for (const TAlmacen& a : kAlmacenes) {
        // The size of a complete save of the large network.
        controladora.NuevaRed();
        RedGrande();
        const std::string grande = TextoRed();
        a.guardar(controladora, Ruta(std::string("completo.") + a.extension));
        const auto completo = fs::file_size(Ruta(std::string("completo.") + a.extension));
        controladora.NuevaRed();
        RedBasica();
        const std::string basica = TextoRed();
        for (const bool existente : {false, true}) {
            SCOPED_TRACE(std::string(a.nombre) + (existente ? " existente" : " nuevo"));
            const std::string archivo = Ruta(std::string(existente ? "existente." : "nuevo.") + a.extension);
            if (existente) a.guardar(controladora, archivo);
            const auto inicio = existente ? fs::file_size(archivo) : a.plantilla ? fs::file_size(a.plantilla) : 0;
            ASSERT_GT(completo, inicio + 8192);
            const int estado = GuardarEnHijo(a, archivo, inicio + (completo - inicio) / 2);
            ASSERT_TRUE(WIFSIGNALED(estado)) << "estado " << estado;
            EXPECT_EQ(WTERMSIG(estado), SIGXFSZ);

            if (existente) {
                controladora.NuevaRed();
                a.abrir(controladora, archivo);
                EXPECT_EQ(TextoRed(), basica);
            } else {
                EXPECT_FALSE(fs::exists(archivo));
                EXPECT_NE(Mensaje([&] { a.abrir(controladora, archivo); }), "(sin error)");
                EXPECT_EQ(TextoRed(), basica);
            }
            // The next save leaves no copy of the killed one behind and reads back whole.
            controladora.NuevaRed();
            RedGrande();
            a.guardar(controladora, archivo);
            EXPECT_TRUE(Restos(archivo).empty()) << Restos(archivo).front();
            controladora.NuevaRed();
            a.abrir(controladora, archivo);
            EXPECT_EQ(TextoRed(), grande);
            controladora.NuevaRed();
            RedBasica();
        }
    }
}

// A save of any store over a read-only file is refused naming the file; the old file stays,
// and once writable again the same save goes through.
TEST_F(CorteGuardadoPrueba, GuardadoSobreArchivoDeSoloLecturaRechazado) {
    for (const TAlmacen& a : kAlmacenes) {
        SCOPED_TRACE(a.nombre);
        controladora.NuevaRed();
        RedBasica();
        const std::string archivo = Ruta(std::string("solo_lectura.") + a.extension);
        a.guardar(controladora, archivo);
        const std::string anterior = Leer(archivo), basica = TextoRed();
        fs::permissions(archivo, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        red.AddNodo("NUEVO", 5, 5, 1, 0);
        EXPECT_EQ(Mensaje([&] { a.guardar(controladora, archivo); }),
                  "No se puede crear el archivo \"" + archivo + "\". El archivo es de solo lectura.");
        EXPECT_EQ(Leer(archivo), anterior);
        const std::string cambiada = TextoRed();
        controladora.NuevaRed();
        a.abrir(controladora, archivo);
        EXPECT_EQ(TextoRed(), basica);

        fs::permissions(archivo, fs::perms::owner_read | fs::perms::owner_write);
        red.AddNodo("NUEVO", 5, 5, 1, 0);
        a.guardar(controladora, archivo);
        controladora.NuevaRed();
        a.abrir(controladora, archivo);
        EXPECT_EQ(TextoRed(), cambiada);
    }
}

// A ".red" save onto a full disk (the temporary file beside the target is made a link to
// /dev/full) is refused naming the file and saying why; the old file stays.
TEST_F(CorteGuardadoPrueba, GuardadoDeTextoRechazado) {
    RedBasica();
    const std::string archivo = Ruta("red.red");
    std::ofstream(archivo, std::ios::binary) << "anterior";
    fs::create_symlink("/dev/full", NombreTemporal(archivo));
    EXPECT_EQ(Mensaje([&] { controladora.SaveToTextFile(archivo); }),
              "No se puede crear el archivo \"" + archivo + "\". No hay espacio en el disco.");
    EXPECT_EQ(Leer(archivo), "anterior");
    EXPECT_FALSE(fs::exists(fs::symlink_status(NombreTemporal(archivo))));
    controladora.SaveToTextFile(archivo);
    EXPECT_EQ(Leer(archivo), TextoRed());
}

}  // namespace
