#pragma once
// The search space of the genetic design: per pipe, which commercial diameters are allowed.
#include <vector>

class TEspacioBusqueda {
public:
    static TEspacioBusqueda& GetInstance();

    // N rows of K entries, all allowed.
    void SetDimensiones(int N, int K);
    // Every entry allowed.
    void Llenar();
    int GetNumTubos() const { return static_cast<int>(filas_.size()); }
    int GetNumDiametros() const { return k_; }
    // Row I (0-based) itself: writing into it changes the table.
    std::vector<bool>& GetFila(int I);

    TEspacioBusqueda(const TEspacioBusqueda&) = delete;
    TEspacioBusqueda& operator=(const TEspacioBusqueda&) = delete;

private:
    TEspacioBusqueda() = default;

    int k_ = 0;
    std::vector<std::vector<bool>> filas_;
};
