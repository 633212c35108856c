/*
 * Builds candidate pipe designs for a genetic search, each a row of diameters. Genes come from the
 * TDiameterAproximer singleton, from a given list, or from one or two parents. The constructors
 * here set just the generation and the genes; cost, deficit, fitness, probability and pressures
 * keep their initial values until the setters fill them.
 */
#include "logica/diseno/OperadoresGeneticos.h"

#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/Uniforme.h"
#include "logica/utilidades/NalvoError.h"

namespace OperadoresGeneticos {

namespace {

// Probability that a gene of a variant of the current design is replaced.
constexpr double kProbabilidadVariante = 0.05;

TDiameterAproximer& Aproximador() { return TDiameterAproximer::GetInstance(); }

}  // namespace

// Starts from the gene's own value, so repeated calls step on from the previous result, whereas
// GetDiametroVecinoTubo receives only an arc position.
void TAlelo::Mutar() { d_ = Aproximador().GetDiametroVecino(d_); }

TIndividuo::TIndividuo(int Generacion, int N) : generacion_(Generacion) {
    for (int i = 0; i < N; ++i) genes_.emplace_back(Aproximador().GetDiametroVecinoTubo(i));
}

TIndividuo::TIndividuo(int Generacion, const std::vector<double>& Diametros)
    : generacion_(Generacion), genes_(Diametros.begin(), Diametros.end()) {}

std::unique_ptr<TIndividuo> TIndividuo::CrearAleatorio(int Generacion, int N) {
    std::vector<double> diametros;
    for (int i = 0; i < N; ++i) diametros.push_back(Aproximador().GetDiametroAleatorio());
    return std::make_unique<TIndividuo>(Generacion, diametros);
}

TIndividuo::TIndividuo(int Generacion, const TIndividuo& Padre, int N) : generacion_(Generacion) {
    Verificar(N >= 0 && N <= Padre.DarLongitud(), "TIndividuo: el padre no tiene " + std::to_string(N) + " genes");
    // Takes a prefix when N is shorter than the parent: 5 of 8 genes copies genes 0 to 4.
    genes_.assign(Padre.genes_.begin(), Padre.genes_.begin() + N);
    TUnif01Persist uniforme;
    for (int i = 1; i < N; ++i)
        if (uniforme.Generar() < kProbabilidadVariante) genes_[Gen(i)].AsignarValor(Aproximador().GetDiametroVecinoTubo(i));
}

// The delegated constructor first fills every gene from the network. A mutated gene therefore
// moves on from that network neighbour, not from either parent's diameter; the other genes are
// overwritten by a parent's.
TIndividuo::TIndividuo(const TIndividuo& Padre1, const std::vector<bool>& Mascara, double PMutacion,
                       const TIndividuo& Padre2)
    : TIndividuo(Padre1.generacion_ + 1, Padre1.DarLongitud()) {
    Verificar(Mascara.size() == genes_.size() && Padre2.genes_.size() == genes_.size(),
              "TIndividuo: los padres y la máscara deben tener tantos genes como el hijo");
    TUnif01Persist uniforme;
    for (std::size_t j = 0; j < genes_.size(); ++j) {
        if (uniforme.Generar() < PMutacion)
            genes_[j].Mutar();
        else
            genes_[j] = Mascara[j] ? Padre1.genes_[j] : Padre2.genes_[j];
    }
}

std::size_t TIndividuo::Gen(int I) const {
    // Checked before the cast, because a negative int would become a huge index. With 4 genes, 0
    // to 3 pass.
    Verificar(I >= 0 && I < DarLongitud(), "TIndividuo: el gen " + std::to_string(I) + " no existe");
    return static_cast<std::size_t>(I);
}

void TIndividuo::AsignarDiametro(int I, double D) { genes_[Gen(I)].AsignarValor(D); }

double TIndividuo::DarDiametro(int I) const { return genes_[Gen(I)].DarValor(); }

}  // namespace OperadoresGeneticos
