#pragma once
// Ordered sequence of entries kept in blocks of a few hundred: inserting or taking out at any
// place moves one block and the table of block starts, and a position is found by a binary
// search over that table (a walk from one position to the next finds its block at once). The
// first block starts at 0 and has no entry in the table, so a short sequence is a single block.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class E>
class TSecuenciaBloques {
public:
    int Count() const { return n_; }
    // Entry at the 0-based place I, 0 <= I < Count().
    const E& En(int I) const {
        const size_t b = Bloque(I);
        return bloques_[b][static_cast<size_t>(I - Inicio(b))];
    }
    // Puts Entrada before the 0-based place I, 0 <= I <= Count().
    void Insertar(int I, E Entrada) {
        // Most lists are a union's few arcs: room for four at once.
        if (bloques_.empty()) bloques_.emplace_back().reserve(kPrimerBloque);
        const size_t b = Bloque(I);
        std::vector<E>& bloque = bloques_[b];
        bloque.insert(bloque.begin() + (I - Inicio(b)), std::move(Entrada));
        ++n_;
        MoverInicios(b + 1, +1);
        if (bloque.size() >= 2 * kTamanoBloque) Partir(b);
    }
    void Agregar(E Entrada) { Insertar(n_, std::move(Entrada)); }
    // Takes the entry at place I out and returns it.
    E Extraer(int I) {
        const size_t b = Bloque(I);
        std::vector<E>& bloque = bloques_[b];
        const auto lugar = bloque.begin() + (I - Inicio(b));
        E entrada = std::move(*lugar);
        bloque.erase(lugar);
        --n_;
        MoverInicios(b + 1, -1);
        if (bloque.empty() && bloques_.size() > 1) {
            bloques_.erase(bloques_.begin() + static_cast<std::ptrdiff_t>(b));
            // The next block takes the place of the first: its start, now 0, leaves the table.
            inicios_.erase(inicios_.begin() + static_cast<std::ptrdiff_t>(b == 0 ? 0 : b - 1));
            ultimo_ = 0;
        }
        return entrada;
    }
    void Clear() {
        bloques_.clear();
        inicios_.clear();
        n_ = 0;
        ultimo_ = 0;
    }
    // Every entry in order, and the sequence made anew from a list.
    std::vector<E> Todos() const {
        std::vector<E> todas;
        todas.reserve(static_cast<size_t>(n_));
        for (const auto& bloque : bloques_) todas.insert(todas.end(), bloque.begin(), bloque.end());
        return todas;
    }
    void Asignar(std::vector<E> Entradas) {
        Clear();
        for (size_t i = 0; i < Entradas.size(); i += kTamanoBloque) {
            const size_t fin = std::min(Entradas.size(), i + kTamanoBloque);
            bloques_.emplace_back(std::make_move_iterator(Entradas.begin() + static_cast<std::ptrdiff_t>(i)),
                                  std::make_move_iterator(Entradas.begin() + static_cast<std::ptrdiff_t>(fin)));
            if (i > 0) inicios_.push_back(static_cast<int>(i));
        }
        n_ = static_cast<int>(Entradas.size());
    }
    // 0-based place of an entry Comparar finds equal, or -1, in a sequence sorted for Comparar:
    // Comparar(e) is negative, 0 or positive as the sought entry goes before e, is e or goes
    // after it. The search finds the block by the first entries, then searches within it.
    template <class Comparar>
    int Buscar(Comparar comparar) const {
        if (n_ == 0) return -1;
        size_t lo = 0;
        size_t hi = bloques_.size() - 1;
        while (lo < hi) {
            const size_t mid = (lo + hi + 1) / 2;
            if (comparar(bloques_[mid].front()) >= 0) lo = mid;
            else hi = mid - 1;
        }
        const std::vector<E>& bloque = bloques_[lo];
        int a = 0;
        int b = static_cast<int>(bloque.size()) - 1;
        while (a <= b) {
            const int mid = (a + b) / 2;
            const int c = comparar(bloque[static_cast<size_t>(mid)]);
            if (c < 0) b = mid - 1;
            else if (c > 0) a = mid + 1;
            else return Inicio(lo) + mid;
        }
        return -1;
    }
    // 0-based place of the first entry Es accepts, or -1.
    template <class Predicado>
    int Primera(Predicado Es) const {
        for (size_t b = 0; b < bloques_.size(); ++b) {
            const auto it = std::find_if(bloques_[b].begin(), bloques_[b].end(), Es);
            if (it != bloques_[b].end()) return Inicio(b) + static_cast<int>(it - bloques_[b].begin());
        }
        return -1;
    }

private:
    static constexpr size_t kTamanoBloque = 256;
    static constexpr size_t kPrimerBloque = 4;

    int Inicio(size_t B) const { return B == 0 ? 0 : inicios_[B - 1]; }
    // Block holding place I (I < Count(), or I == Count() for the end).
    size_t Bloque(int I) const {
        const auto dentro = [&](size_t b) {
            return I >= Inicio(b) && I - Inicio(b) < static_cast<int>(bloques_[b].size());
        };
        if (ultimo_ < bloques_.size() && dentro(ultimo_)) return ultimo_;
        if (ultimo_ + 1 < bloques_.size() && dentro(ultimo_ + 1)) return ultimo_ = ultimo_ + 1;
        if (I >= n_) return ultimo_ = bloques_.size() - 1;
        const auto it = std::upper_bound(inicios_.begin(), inicios_.end(), I);
        return ultimo_ = static_cast<size_t>(it - inicios_.begin());
    }
    // Moves the starts of the blocks from Desde on.
    void MoverInicios(size_t Desde, int Cambio) {
        for (size_t b = std::max<size_t>(Desde, 1); b < bloques_.size(); ++b) inicios_[b - 1] += Cambio;
    }
    void Partir(size_t B) {
        std::vector<E>& bloque = bloques_[B];
        const auto mitad = bloque.begin() + static_cast<std::ptrdiff_t>(bloque.size() / 2);
        std::vector<E> segunda(std::make_move_iterator(mitad), std::make_move_iterator(bloque.end()));
        bloque.erase(mitad, bloque.end());
        const int inicio = Inicio(B) + static_cast<int>(bloque.size());
        bloques_.insert(bloques_.begin() + static_cast<std::ptrdiff_t>(B + 1), std::move(segunda));
        inicios_.insert(inicios_.begin() + static_cast<std::ptrdiff_t>(B), inicio);
    }

    std::vector<std::vector<E>> bloques_;
    std::vector<int> inicios_;
    int n_ = 0;
    mutable size_t ultimo_ = 0;
};
