// Compiled with strict IEEE double arithmetic (see CMakeLists.txt): the sequence depends on
// every intermediate being rounded to double.
#include "logica/diseno/Uniforme.h"

#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

struct TRegistroUniforme {
    double modulo;
    double incremento;
    double multiplicador;
    double estado;
};

constexpr TRegistroUniforme kRegistroInicial = {2097152, 1, 1025, 0.103885782871657};

// A function-local static is built on first use, so the record is ready whenever the first
// generator asks for it.
TRegistroUniforme& Registro() {
    static TRegistroUniforme registro = kRegistroInicial;
    return registro;
}

}  // namespace

double TUniforme::Siguiente() {
    const double y = a_ * s_ + c_;
    s_ = TUtilidadesNumericas::Residuo(y, m_);
    return s_;
}

double TUniforme01::Siguiente() {
    // The base recurrence works on the undivided state, so the state is scaled up first and down
    // afterwards. From 0.5: 1048576, then 1048577 after the step, then about 0.50000048.
    s_ = s_ * m_;
    s_ = TUniforme::Siguiente();
    s_ = s_ / m_;
    return s_;
}

TUnif01Persist::TUnif01Persist() {
    // Copies the record: generators alive at the same time start from the same state and do not
    // see each other's draws.
    const TRegistroUniforme& r = Registro();
    generador_ = std::make_unique<TUniforme01>(r.modulo, r.incremento, r.multiplicador, r.estado);
}

TUnif01Persist::~TUnif01Persist() {
    Registro() = {generador_->GetModulo(), generador_->GetIncremento(), generador_->GetMultiplicador(),
                  generador_->GetEstado()};
}

// A generator still alive is not reset, and it overwrites this record when it is freed.
void TUnif01Persist::ReiniciarRegistro() { Registro() = kRegistroInicial; }
