#pragma once
// A pipe of a branched network as one junction sees it. A pipe between two junctions is held
// by both, with the ends swapped; a pipe to a reservoir only by its junction.

namespace vururedu {

class TTuberiaRedAbierta {
public:
    // diferencia: head of the other end minus the head of this junction.
    TTuberiaRedAbierta(int propio, int otro, double diferencia, double Km, double ks, double L, double D);

    int NodoOrigen() const { return propio_; }
    int NodoDestino() const { return otro_; }
    // Keeps |diferencia| as the head difference and its sign: +1 when the other end is not
    // below this junction (the flow enters it), else -1.
    void NormalizarSigno(double diferencia);

    double L, D, ks, Km;
    double dH = 0;     // absolute head difference between the ends (m)
    double Q = 0;      // flow, never negative
    int signo = 1;

private:
    int propio_, otro_;
};

}  // namespace vururedu
