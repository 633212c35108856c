/*
 * Applies a relative correction x to one property at a time, first to the zone's own elements and
 * then along its upstream route. The route pass skips setting whatever the zone already holds, and
 * for every property but the diameter it hands the values of elements with a common record to that
 * record. Values are logged to the result files as they are computed, even when x is 0. The route
 * must be set before a correction runs, and the measured records before the errors are asked for.
 */
#include "logica/diseno/ZonaInfluencia.h"

#include <cmath>

#include "logica/diseno/ElementoComun.h"
#include "logica/diseno/RegistroCalibra.h"
#include "logica/red/Nodo.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Union.h"

namespace {

constexpr double kRugosidadMinima = 8e-7;
constexpr double kRugosidadMaxima = 3e-5;
constexpr double kCoefMenoresInicial = 0.1;    // given to a pipe without minor losses when x > 0
constexpr double kCoefMenoresMinimoZona = 0.001;
constexpr double kCoefMenoresMinimoRuta = 1e-5;
constexpr double kEmisorInicial = 5e-6;        // given to a junction without leaks when x > 0
constexpr double kEmisorMinimoZona = 3.5e-5;
constexpr double kEmisorMinimoRuta = 3.5e-6;
constexpr double kCambioMaximoDiametro = 0.015;

// Groups of commercial sizes by diameter: last diameter of the group, its first and last
// entries (0-based, inclusive) and the tolerance.
struct TGrupoComercial {
    double hasta;
    size_t primero, ultimo;
    double tolerancia;
};
// The last group has no upper bound, so large diameters find a group too. The indices refer to
// kDiametrosComerciales and must follow any change to that table.
constexpr TGrupoComercial kGrupos[] = {
    {0.1574, 0, 4, 0.005},
    {0.264, 5, 6, 0.01},
    {INFINITY, 7, 18, 0.015},
};

double Limitar(double v, double Minimo, double Maximo) { return v < Minimo ? Minimo : (v > Maximo ? Maximo : v); }

// Below the minimum the value drops to zero instead of being raised to it, so a coefficient that
// has become negligible disappears.
double Anular(double v, double Minimo) { return v < Minimo ? 0 : v; }

// A diameter changes only to a positive value less than 0.015 m from its own.
double DiametroAdmisible(double Propuesto, double Actual) {
    return Propuesto > 0 && std::abs(Propuesto - Actual) < kCambioMaximoDiametro ? Propuesto : Actual;
}

TTubo& Tubo(TItem* Item) { return static_cast<TTubo&>(*Item); }

// The common record of the element, null when it has none.
template <class T>
T* Comun(TListaGenerica& Comunes, const std::string& ID) {
    // The cast is unchecked: the record stored under this ID must really be a T.
    return Comunes.Existe(ID) ? static_cast<T*>(Comunes.Find(ID)) : nullptr;
}

// A route pipe outside the zone: a common pipe collects the value, any other takes it.
void AsignarRuta(TListaGenerica& Comunes, TTubo& Tubo, void (TTuboComun::*Agregar)(double), const char* Variable,
                 double v) {
    if (auto* comun = Comun<TTuboComun>(Comunes, Tubo.GetID()))
        (comun->*Agregar)(v);
    else
        Tubo.SetValor(Variable, v);
}

bool EsNombreSeguro(const std::string& ID) {
    if (ID.find("..") != std::string::npos) return false;
    // Read as unsigned, so that bytes above 0x7F, as in accented letters, are not negative and do
    // not pass for control characters.
    for (unsigned char c : ID)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

const std::filesystem::path& TZonaInfluencia::GetCarpetaResultados() {
    static const std::filesystem::path carpeta = "Resultados";
    return carpeta;
}

std::filesystem::path TZonaInfluencia::RutaArchivo(const std::string& Prefijo, const std::string& ID) {
    if (!EsNombreSeguro(ID))
        throw NalvoError("El ID " + ID + " no puede formar el nombre de un archivo de resultados");
    return GetCarpetaResultados() / (Prefijo + ID + ".txt");
}

TZonaInfluencia::TZonaInfluencia(const std::string& ID)
    : TItem(ID),
      arcos_(TListaAgregacionFabrica::GetInstance()->CrearLista()),
      uniones_(TListaAgregacionFabrica::GetInstance()->CrearLista()) {
    // The prefixes are matched to the files by index, so their order must be that of the TArchivo
    // enumeration used by Escribir.
    for (size_t i = 0; i < archivos_.size(); ++i)
        archivos_[i] = std::make_unique<TArchivoTextoEscritura>(RutaArchivo(kPrefijosArchivos[i], ID));
}

TZonaInfluencia::~TZonaInfluencia() {
    for (auto& archivo : archivos_) {
        // The try is inside the loop, so one file that fails to close does not keep the others
        // from being closed.
        try {
            archivo->Cerrar();
        } catch (const std::exception&) {
            // A file that cannot be written is lost; a destructor never throws.
        }
    }
}

void TZonaInfluencia::AddUnion(TUnion* Union) {
    if (!uniones_->Existe(Union->GetID())) uniones_->Add(Union);
}

void TZonaInfluencia::AddArco(TArco* Arco) {
    if (!arcos_->Existe(Arco->GetID())) arcos_->Add(Arco);
}

void TZonaInfluencia::Escribir(TArchivo Archivo, double Valor) { archivos_[Archivo]->EscribirLinea(FormatearReal(Valor)); }

bool TZonaInfluencia::EnZona(const TArco& Arco) const { return arcos_->Existe(Arco.GetID()); }

// The arcs are walked from the last to the first. S already includes the pipe being visited, so no
// pipe of positive length weighs 0 and the final one weighs 1. Lengths 100, 300 and 600 in list
// order are visited as 600, 300, 100 with weights 0.6, 0.9 and 1.
template <class F>
void TZonaInfluencia::RecorrerRuta(F&& Visitar) {
    const auto arcos = RedAuxiliar::Elementos(ruta_->GetArcos());
    double L = 0;
    for (TItem* arco : arcos) L += Tubo(arco).GetLongitud();
    double S = 0;
    for (auto it = arcos.rbegin(); it != arcos.rend(); ++it) {
        S += Tubo(*it).GetLongitud();
        Visitar(Tubo(*it), S / L);
    }
}

double TZonaInfluencia::GetPresionMedida() const { return nodoCalibra_->GetMedicion(); }

double TZonaInfluencia::GetDeltaQ() {
    archivos_[kCaudal]->EscribirLinea(FormatearReal(tuboCalibra_->GetCalculado()) + "\t" +
                                      FormatearReal(tuboCalibra_->GetMedicion()));
    return tuboCalibra_->GetErrorRelativo(0);
}

double TZonaInfluencia::GetDeltaP() {
    archivos_[kPresion]->EscribirLinea(FormatearReal(nodoCalibra_->GetCalculado()) + "\t" +
                                       FormatearReal(nodoCalibra_->GetMedicion()));
    return nodoCalibra_->GetErrorRelativo(0);
}

void TZonaInfluencia::CorregirRugosidad(TListaGenerica& Comunes, double x) {
    for (TItem* item : RedAuxiliar::Elementos(*arcos_)) {
        TTubo& tubo = Tubo(item);
        const double ks = tubo.GetRugosidad();
        // With x = 0 the limits are bypassed too, so a roughness outside them is kept as it is.
        const double v = x == 0 ? ks : Limitar((1 + x) * ks, kRugosidadMinima, kRugosidadMaxima);
        Escribir(kKs, v);
        tubo.SetValor("RUGOSIDAD", v);
    }
    RecorrerRuta([&](TTubo& tubo, double peso) {
        const double ks = tubo.GetRugosidad();
        // The weight scales the change, not the roughness: 1e-5 with x = 0.5 and weight 0.6
        // becomes 1.3e-5.
        const double v = x == 0 ? ks : Limitar((1 + peso * x) * ks, kRugosidadMinima, kRugosidadMaxima);
        Escribir(kKs, v);
        // A pipe the zone also holds was set in the first pass; setting it here would correct it
        // twice.
        if (x != 0 && !EnZona(tubo)) AsignarRuta(Comunes, tubo, &TTuboComun::AgregarKs, "RUGOSIDAD", v);
    });
}

void TZonaInfluencia::CorregirCoefMenores(TListaGenerica& Comunes, double x) {
    const auto propuesta = [x](const TTubo& tubo, double Minimo) {
        if (x == 0) return tubo.GetCoefMenores();
        // A zero coefficient could never grow by a factor, so an increase starts from 0.1: x = 0.5
        // gives 0.15. With a negative x, zero stays zero.
        const double k = tubo.GetCoefMenores() == 0 && x > 0 ? kCoefMenoresInicial : tubo.GetCoefMenores();
        return Anular((1 + x) * k, Minimo);
    };
    for (TItem* item : RedAuxiliar::Elementos(*arcos_)) {
        TTubo& tubo = Tubo(item);
        const double v = propuesta(tubo, kCoefMenoresMinimoZona);
        Escribir(kKm, v);
        tubo.SetValor("COEF_MENORES", v);
    }
    // The position weight is ignored here: route pipes get the whole relative change and differ
    // from zone pipes only in the lower cut-off.
    RecorrerRuta([&](TTubo& tubo, double) {
        const double v = propuesta(tubo, kCoefMenoresMinimoRuta);
        Escribir(kKm, v);
        if (x != 0 && !EnZona(tubo)) AsignarRuta(Comunes, tubo, &TTuboComun::AgregarKm, "COEF_MENORES", v);
    });
}

void TZonaInfluencia::CorregirCoeficienteEmisor(TListaGenerica& Comunes, double x) {
    const auto propuesta = [x](const TNodo& nodo, double peso, double Minimo) {
        if (x == 0) return nodo.GetCoeficienteEmisor();
        const double c = nodo.GetCoeficienteEmisor() == 0 && x > 0 ? kEmisorInicial : nodo.GetCoeficienteEmisor();
        return Anular((1 + peso * x) * c, Minimo);
    };
    for (TItem* item : RedAuxiliar::Elementos(*uniones_)) {
        auto* nodo = dynamic_cast<TNodo*>(item);
        // Unions that are not a TNodo have no emitter coefficient to correct and are passed over.
        if (!nodo) continue;
        const double v = propuesta(*nodo, 1, kEmisorMinimoZona);
        Escribir(kCF, v);
        nodo->SetValor("Coeficiente_Emisor", v);
    }
    const auto uniones = RedAuxiliar::Elementos(ruta_->GetUniones());
    const double n = static_cast<double>(uniones.size());
    // The weight falls in list order, starting below 1. Four unions of which the last is not a
    // TNodo give 0.75, 0.5 and 0.25: that last one counts in n but takes no step. With x = 0.4, a
    // first node without leaks gets 1.3 * 5e-6 = 6.5e-6.
    double k = n;
    for (TItem* item : uniones) {
        auto* nodo = dynamic_cast<TNodo*>(item);
        if (!nodo) continue;
        k -= 1;
        const double v = propuesta(*nodo, k / n, kEmisorMinimoRuta);
        Escribir(kCF, v);
        // Tested only after the step in k and the logging, so nodes the zone holds still take
        // their place in the weighting.
        if (x == 0 || uniones_->Existe(nodo->GetID())) continue;
        if (auto* comun = Comun<TNodoComun>(Comunes, nodo->GetID()))
            comun->AgregarCoeficiente(v);
        else
            nodo->SetValor("Coeficiente_Emisor", v);
    }
}

// The first size within tolerance decides, and the change grows as D gets closer to it. Its sign
// is that of x, whichever side of the size D lies on: D = 0.15 with x = 0.5 is 0.0024 from 0.1524,
// giving 0.5 * (0.005 - 0.0024) = 0.0013.
double TZonaInfluencia::AjusteComercial(double D, double x) {
    for (const auto& grupo : kGrupos) {
        if (D > grupo.hasta) continue;
        for (size_t i = grupo.primero; i <= grupo.ultimo; ++i) {
            const double distancia = std::abs(D - kDiametrosComerciales[i]);
            if (distancia < grupo.tolerancia) return x * (grupo.tolerancia - distancia);
        }
        // x plays no part here. D = 0.09 gives 0.09 - 0.1524 = -0.0624; even halved that exceeds
        // the 0.015 limit of DiametroAdmisible, so a zone pipe of this size keeps its diameter.
        return D - kDiametrosComerciales[grupo.ultimo];
    }
    return 0;
}

void TZonaInfluencia::CorregirDiametro(double x) {
    for (TItem* item : RedAuxiliar::Elementos(*arcos_)) {
        TTubo& tubo = Tubo(item);
        const double D = tubo.GetDiametro();
        // Zone pipes take half of the adjustment, while route pipes below take the share given by
        // their weight.
        const double v = x == 0 ? D : DiametroAdmisible(D + AjusteComercial(D, x) / 2, D);
        Escribir(kDiam, v);
        tubo.SetValor("DIAMETRO", v);
    }
    RecorrerRuta([&](TTubo& tubo, double peso) {
        const double D = tubo.GetDiametro();
        const double v = x == 0 ? D : DiametroAdmisible(D + AjusteComercial(D, x) * peso, D);
        Escribir(kDiam, v);
        // Diameters are not collected in common records: a pipe shared with another route is
        // changed at once, and a later zone starts from the new value.
        if (!EnZona(tubo)) tubo.SetValor("DIAMETRO", v);
    });
}
