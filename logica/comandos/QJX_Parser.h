#pragma once
// The batch script runner: runs a script of TAB-separated command lines on a new network, one
// line after the other, and keeps the log "../QJX_LOG.txt" of every line run, started anew by
// the run's first line and extended by one entry after each line. A failing line is logged and the run goes on.
#include <string>
#include <vector>

class TQJX_Parser {
public:
    static TQJX_Parser& GetInstance();
    TQJX_Parser(const TQJX_Parser&) = delete;
    TQJX_Parser& operator=(const TQJX_Parser&) = delete;

    void SetArchivo(const std::string& Nombre) { archivo_ = Nombre; }
    // The number of lines logged as errors. Fails when the script cannot be read (before
    // anything else happens) or the log cannot be written after an error entry.
    int EjecutarArchivo();
    // Raises the line's error.
    void EjecutarLinea(const std::string& Linea);

    // The lines of a script's text: ends CR LF, LF or CR; a final line end adds no line.
    static std::vector<std::string> PartirLineas(const std::string& Texto);
    // The entry of a line, with the password of a database import or export masked.
    static std::string EntradaExito(const std::string& Linea, const std::string& Hora);
    static std::string EntradaError(const std::string& Linea, const std::string& Mensaje, const std::string& Hora);
    // Local "dd-mm-yyyy hh:nn:ss".
    static std::string Hora();

    static constexpr const char* kLog = "../QJX_LOG.txt";
    static constexpr const char* kClaveOculta = "********";

private:
    TQJX_Parser() = default;

    std::string archivo_;
};
