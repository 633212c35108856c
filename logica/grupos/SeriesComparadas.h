#pragma once
// Series of a comparison, in order: it owns the series it was given as new objects and only
// refers to the others (the controller's own series).
#include <memory>
#include <vector>

#include "logica/grupos/Serie.h"

class TSeriesComparadas {
public:
    void Agregar(std::unique_ptr<TSerie> Serie) {
        series_.push_back(Serie.get());
        propias_.push_back(std::move(Serie));
    }
    void AgregarReferencia(TSerie& Serie) { series_.push_back(&Serie); }
    // Appends every series of Otra, taking over what it owns.
    void Agregar(TSeriesComparadas&& Otra) {
        series_.insert(series_.end(), Otra.series_.begin(), Otra.series_.end());
        for (auto& serie : Otra.propias_) propias_.push_back(std::move(serie));
        Otra.series_.clear();
        Otra.propias_.clear();
    }

    const std::vector<TSerie*>& GetSeries() const { return series_; }
    int Count() const { return static_cast<int>(series_.size()); }
    TSerie& operator[](int I) const { return *series_.at(static_cast<size_t>(I)); }

private:
    std::vector<TSerie*> series_;
    std::vector<std::unique_ptr<TSerie>> propias_;
};
