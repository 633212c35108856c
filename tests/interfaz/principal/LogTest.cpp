// The interface log file: its name by date, its lines, appending and writing through.
#include <gtest/gtest.h>

#include "interfaz/principal/Log.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

class LogPrueba : public CarpetaTemporal {};

TEST_F(LogPrueba, NombreYLinea) {
    EXPECT_EQ(TLog::NombreArchivo({2026, 12, 15}), "log_12-15-2026.txt");
    EXPECT_EQ(TLog::NombreArchivo({2027, 1, 2}), "log_01-02-2027.txt");
    EXPECT_EQ(TLog::Linea({2026, 12, 15, 9, 5, 59}, "ButtonCalcularEstable"), "(09:05): ButtonCalcularEstable");
    EXPECT_EQ(TLog::Linea({2026, 12, 15, 23, 0, 0}, "X"), "(23:00): X");
}

// Each line is on disk as soon as it is written; a second log of the day appends.
TEST_F(LogPrueba, EscribeAlMomentoYAnade) {
    const auto carpeta = carpeta_ / "Log Interfaz";
    const std::string archivo = (carpeta / "log_12-15-2026.txt").string();
    {
        TLog log(carpeta, {2026, 12, 15});
        log.Escribir("uno");
        EXPECT_EQ(Leer(archivo), "uno\r\n");
    }
    TLog log(carpeta, {2026, 12, 15});
    log.Escribir("dos");
    EXPECT_EQ(Leer(archivo), "uno\r\ndos\r\n");
}

TEST_F(LogPrueba, CarpetaImposibleFalla) {
    Escribir("ocupado", "un archivo");
    EXPECT_NE(Mensaje([&] { TLog(carpeta_ / "ocupado", {2026, 12, 15}); }).find("No se pudo abrir el archivo"),
              std::string::npos);
}

TEST_F(LogPrueba, EscrituraFallidaFalla) {
    std::filesystem::create_symlink("/dev/full", carpeta_ / "log_12-15-2026.txt");
    TLog log(carpeta_, {2026, 12, 15});
    EXPECT_NE(Mensaje([&] { log.Escribir("uno"); }).find("No se pudo escribir en el archivo"), std::string::npos);
}
