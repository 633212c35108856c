/*
 * Snapshots the pipes when the outermost guard is built and writes the snapshot back only if that
 * guard's scope is left by an exception; nested guards hold an empty snapshot.
 */
#include "logica/diseno/RestauracionDiseno.h"

#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"

TRestauracionDiseno::TRestauracionDiseno(int& Profundidad, TRed& Red)
    : profundidad_(Profundidad), excepciones_(std::uncaught_exceptions()) {
    if (profundidad_++ > 0) return;
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaTubos())) {
        auto* tubo = static_cast<TTubo*>(item);
        estado_.push_back({tubo, tubo->GetDiametro(), tubo->GetRugosidad()});
    }
}

TRestauracionDiseno::~TRestauracionDiseno() {
    --profundidad_;
    // Compared with the count at construction, so an exception already in flight by then does not
    // count as a failure of this scope.
    if (std::uncaught_exceptions() <= excepciones_) return;
    for (const TEstadoTubo& e : estado_) {
        double D, L, rugosidad, K;
        // Length and K are read afresh, so only diameter and roughness go back.
        e.tubo->GetValores(D, L, rugosidad, K);
        e.tubo->SetValores(e.diametro, L, e.rugosidad, K);
    }
}
