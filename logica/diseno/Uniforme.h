#pragma once
// The uniform generator the genetic algorithms draw from: a linear congruential generator on
// real numbers, whose state is one record for the whole process, so that every generator
// object takes up the sequence where the last one freed left it.
#include <memory>

// s := (a s + c) mod m, on doubles.
class TUniforme {
public:
    TUniforme(double M, double C, double A, double X0) : m_(M), c_(C), a_(A), s_(X0) {}
    virtual ~TUniforme() = default;
    TUniforme(const TUniforme&) = delete;
    TUniforme& operator=(const TUniforme&) = delete;

    // Advances the state and returns it.
    virtual double Siguiente();

    double GetModulo() const { return m_; }
    double GetIncremento() const { return c_; }
    double GetMultiplicador() const { return a_; }
    double GetEstado() const { return s_; }

protected:
    double m_;
    double c_;
    double a_;
    double s_;
};

// The same generator with its state held divided by the modulus: the state is the last value
// returned, in [0, 1).
class TUniforme01 : public TUniforme {
public:
    using TUniforme::TUniforme;
    double Siguiente() override;
};

// A generator built from the saved record, which it writes back when it is freed.
class TUnif01Persist {
public:
    TUnif01Persist();
    ~TUnif01Persist();
    TUnif01Persist(const TUnif01Persist&) = delete;
    TUnif01Persist& operator=(const TUnif01Persist&) = delete;

    // The next value, in [0, 1).
    double Generar() { return generador_->Siguiente(); }

    // The saved record back at its start: modulus 2^21, multiplier 1025, increment 1 and
    // state 0.103885782871657 (used by tests and benchmarks).
    static void ReiniciarRegistro();

private:
    std::unique_ptr<TUniforme> generador_;
};
