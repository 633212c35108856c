#pragma once
// A series of values, one per time step, that keeps a single value beside its owner and only
// goes to the heap for more: most networks are run for one step, and a utility network has
// tens of thousands of elements with several series each.
#include <cstddef>
#include <vector>

class TSerieCorta {
public:
    TSerieCorta() = default;
    TSerieCorta(size_t N, double Valor) { assign(N, Valor); }

    size_t size() const { return n_; }
    // Entry I, I < size().
    double& operator[](size_t I) { return n_ > 1 ? varios_[I] : uno_; }
    const double& operator[](size_t I) const { return n_ > 1 ? varios_[I] : uno_; }
    // N entries, all Valor.
    void assign(size_t N, double Valor) {
        uno_ = Valor;
        if (N > 1) varios_.assign(N, Valor);
        else varios_.clear();
        n_ = N;
    }
    // N entries: the first ones kept, new ones Valor.
    void resize(size_t N, double Valor) {
        if (N > 1 && n_ > 1) {
            varios_.resize(N, Valor);
        } else if (N > 1) {
            varios_.assign(N, Valor);
            if (n_ == 1) varios_[0] = uno_;
        } else {
            if (n_ > 1) uno_ = varios_[0];
            else if (n_ == 0) uno_ = Valor;
            varios_.clear();
        }
        n_ = N;
    }

private:
    size_t n_ = 0;
    double uno_ = 0;
    std::vector<double> varios_;
};
