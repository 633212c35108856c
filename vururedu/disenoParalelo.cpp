/*
 * Chooses a new pipe for the flow the existing one does not carry, then balances the two. The
 * diameter stays fixed during the balance; each pass takes the loss of the new pipe, finds the
 * existing pipe's flow under that same loss, and rescales the new flow.
 */
#include "vururedu/disenoParalelo.h"

#include <cmath>

#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"
#include "vururedu/SistemaTuberias.h"

namespace vururedu {

TdisenoParalelo::TdisenoParalelo(const TDatosDisenoParalelo& datos) : datos_(datos) {}

TResultadoDisenoParalelo TdisenoParalelo::Disenar(const EstructuraVector& lista) const {
    const TDatosDisenoParalelo& d = datos_;
    const double nu = Dividir(d.mu, d.rho);
    TResultadoDisenoParalelo r;
    r.Qexistente = d.caudalExistente;
    r.H2 = d.H2;
    const TDiametroDisenado nueva = DisenarDiametro(true, lista, d.H1 - d.H2, kDiametroInicialDiseno, d.Lnueva, nu,
                                                    d.ksNueva, d.KmNueva, d.caudalTotal - d.caudalExistente);
    if (!nueva.transportaCaudal)
        throw TCalculoException("Ningún diámetro de la lista transporta el caudal de la tubería nueva");
    r.Dnueva = nueva.D;
    const double pesoNueva = PesoParalelo(r.Dnueva, d.Lnueva);
    // First guess by weight: with weights of 3 for the new pipe and 1 for the existing one, the
    // new pipe gets three quarters of the total.
    r.Qnueva = Dividir(pesoNueva * d.caudalTotal, PesoParalelo(d.Dexistente, d.Lexistente) + pesoNueva);
    double suma = 0;
    for (int pasos = 0; std::fabs(d.caudalTotal - suma) >= d.tolerancia; ++pasos) {
        if (pasos == kMaxPasosBalance)
            throw TCalculoException(MensajeLimiteIteraciones("Diseño de la tubería en paralelo", pasos));
        const TPerdidasTubo p = PerdidasTubo(r.Dnueva, d.Lnueva, d.ksNueva, d.KmNueva, r.Qnueva, nu);
        const double perdida = p.hm + p.hf;
        r.H2 = d.H1 - perdida;
        r.Qexistente = CaudalComprobado(perdida, d.Dexistente, d.Lexistente, d.ksExistente, d.KmExistente,
                                        d.rho, d.mu);
        suma = r.Qnueva + r.Qexistente;
        // A total of 10 against a sum of 12 turns a new flow of 6 into 5. This also runs on the
        // last pass, after H2 and suma were computed.
        r.Qnueva = r.Qnueva * Dividir(d.caudalTotal, suma);
    }
    return r;
}

}  // namespace vururedu
