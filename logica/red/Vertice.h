#pragma once
// An intermediate point of a pipe's polyline: a union that belongs to a pipe and never holds arcs.
#include <string>

#include "logica/utilidades/Union.h"

class TVertice : public TUnion {
public:
    TVertice(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, const std::string& TuboID);
    TVertice(const TVertice&) = default;
    TVertice* Clone() const override { return new TVertice(*this); }

    const std::string& GetTuboID() const { return tuboID_; }
    void SetValores(double X, double Y, double Z) { UpDateValores(X, Y, Z); }

private:
    std::string tuboID_;
};
