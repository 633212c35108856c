#pragma once
// One named column of text cells of a table: cells 1..count (cell 0 is storage only).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TColumna {
public:
    explicit TColumna(std::string Nombre) : nombre_(std::move(Nombre)), celdas_(1) {}

    const std::string& GetNombre() const { return nombre_; }
    int GetCount() const { return static_cast<int>(celdas_.size()) - 1; }
    void AddRow(std::string Texto) { celdas_.push_back(std::move(Texto)); }
    // The same built in place from a view of its text.
    void AgregarCelda(std::string_view Texto) { celdas_.emplace_back(Texto); }
    // Room for N more rows without moving the cells.
    void Reservar(size_t N) { celdas_.reserve(celdas_.size() + N); }
    // 1 <= I <= count; "[TColumna.GetRow]: Index < 1" / "[TColumna.GetRow]: Index > Count".
    const std::string& GetRow(int I) const {
        if (I < 1 || I > GetCount()) FueraDeRango("GetRow", I, 1);
        return celdas_[static_cast<size_t>(I)];
    }
    // The same without the checks, for walks within 0..count.
    const std::string& Celda(int I) const { return celdas_[static_cast<size_t>(I)]; }
    // 0 <= I <= count.
    void SetRow(int I, std::string&& Texto) { CeldaEscribible(I) = std::move(Texto); }
    // The same copying into the cell's own storage.
    void SetRow(int I, const std::string& Texto) { CeldaEscribible(I) = Texto; }
    // A copy named Nombre whose cell 0 is Celda0.
    TColumna Renombrada(std::string Nombre, std::string Celda0) const {
        TColumna copia(std::move(Nombre), celdas_);
        copia.celdas_[0] = std::move(Celda0);
        return copia;
    }
    // Resizes to N cells (new ones empty).
    void SetCount(int N);
    // Otra's cells 1..count move to the end of this column; Otra is left without cells.
    void Anexar(TColumna& Otra);
    // The last cell moves into position I. "El índice de la fila debe ser mayor a 1" /
    // "El índice de la fila debe ser menor a " + count.
    void DeleteRow(int I);
    // The checks of DeleteRow for a column of Count cells.
    static void VerificarBorrado(int I, int Count);

private:
    // Cell I for SetRow.
    std::string& CeldaEscribible(int I) {
        if (I < 0 || I > GetCount()) FueraDeRango("SetRow", I, 0);
        return celdas_[static_cast<size_t>(I)];
    }
    // "[TColumna." + Metodo + "]: Index < " + Minimo, or "Index > Count" past the last cell.
    [[noreturn]] static void FueraDeRango(const char* Metodo, int I, int Minimo);

    TColumna(std::string Nombre, std::vector<std::string> Celdas) : nombre_(std::move(Nombre)), celdas_(std::move(Celdas)) {}

    std::string nombre_;
    std::vector<std::string> celdas_;
};
