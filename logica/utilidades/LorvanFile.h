#pragma once
// A text file held whole, with a line cursor that moves to section lines ("[LABEL]"): lines whose
// first non-blank character is "[", so a "[" later in a line (a title, a comment) starts nothing.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TIndexLine {
    int32_t Linea = 0;  // 0-based line number
    std::string Texto;
};

// The label lines met while loading.
class TIndexTable {
public:
    void Add(TIndexLine Linea) { lineas_.push_back(std::move(Linea)); }
    int Count() const { return static_cast<int>(lineas_.size()); }
    const TIndexLine& Get(int I) const;

private:
    std::vector<TIndexLine> lineas_;
};

class LorvanFile {
public:
    LorvanFile() = default;

    // Reads every line; section lines go to the index. Then the cursor is 0.
    // Failure: "[LorvanFile.LoadFromFile] : " + the reason.
    void LoadFromFile(const std::filesystem::path& Nombre);

    void First() { cursor_ = 0; }
    bool Eof() const { return cursor_ >= Count(); }
    // The line at the cursor; a cursor outside the lines fails with the list index error.
    const std::string& GetLinea() const;
    void Siguiente() { ++cursor_; }
    // True when the line at the cursor is a section line.
    bool EsEtiqueta() const;
    // From the cursor on (current line included), to the next section line; false at the end.
    bool SiguienteEtiqueta();
    // From the first line, to the section line whose label equals Etiqueta exactly; leaves the cursor
    // on the line after it. False (cursor at the end) when none. A damaged label fails as GetLabel.
    bool BuscarEtiqueta(const std::string& Etiqueta);

    int Count() const { return static_cast<int>(lineas_.size()); }
    int GetCursor() const { return cursor_; }
    const TIndexTable& GetIndice() const { return indice_; }
    const std::filesystem::path& GetNombre() const { return nombre_; }

private:
    static bool EsSeccion(const std::string& Linea);

    std::filesystem::path nombre_;
    std::vector<std::string> lineas_;
    int cursor_ = -1;
    TIndexTable indice_;
};
