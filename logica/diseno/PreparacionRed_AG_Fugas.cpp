/*
 * Prepares a network for leak location: it picks the nodes of a zone and loads measured pressure
 * signals onto nodes. SetRed must come first, because it stores the network and the node list that
 * GetZona and LeerSenal use. A signal file passes through LeerTabla, which checks its shape, then
 * is split into samples per node and resampled by Interpolar at the simulation's time steps. The
 * network and its nodes are not owned.
 */
#include "logica/diseno/PreparacionRed_AG_Fugas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "logica/diseno/GeneracionGenetica.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tokenizer.h"

namespace {

constexpr const char* kPrefijo = "[TPreparacionRed_AG_Fugas.LeerSenal] ";

struct TMuestra {
    double t;  //!< s
    double p;  //!< m
};

// The signal at time T: the first sample at or before it, the last at or after it, else the
// line between the nearest samples strictly before and strictly after T.
double Interpolar(const std::vector<TMuestra>& Muestras, double T) {
    // Times outside the samples take the end values, with no extrapolation. A single sample always
    // returns here or on the next line for any ordinary T.
    if (T <= Muestras.front().t) return Muestras.front().p;
    if (T >= Muestras.back().t) return Muestras.back().p;
    const TMuestra* antes = nullptr;
    // Both searches scan the whole list instead of stopping early, so the inner samples need not
    // be sorted by time. Among equal times the first sample is kept.
    for (const TMuestra& m : Muestras)
        if (m.t < T && (antes == nullptr || m.t > antes->t)) antes = &m;
    const TMuestra* despues = nullptr;
    for (std::size_t j = 1; j < Muestras.size(); ++j)
        if (Muestras[j].t > T && (despues == nullptr || Muestras[j].t < despues->t)) despues = &Muestras[j];
    if (antes == nullptr) return Muestras.front().p;
    if (despues == nullptr) return Muestras.back().p;
    // The divisor is positive, since one time is strictly before T and the other strictly after.
    // For samples (0, 10) and (2, 20) at T = 0.5: 20 - 10 * 1.5 / 2 = 12.5.
    return despues->p - (despues->p - antes->p) * (despues->t - T) / (despues->t - antes->t);
}

// The file's lines of numbers; every line of the first line's column count, which is even.
std::vector<std::vector<double>> LeerTabla(const std::filesystem::path& Archivo) {
    std::ifstream in(Archivo, std::ios::binary);
    if (!in) throw NalvoError(kPrefijo + Archivo.string() + ": no se puede abrir el archivo");
    std::vector<std::vector<double>> filas;
    std::string linea;
    for (int n = 1; std::getline(in, linea); ++n) {
        // Binary mode leaves the carriage return of Windows line ends in place, and it would
        // otherwise stay attached to the last cell.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        // Blank lines are dropped but still counted in n, so error messages give the line's real
        // position in the file.
        if (linea.find_first_not_of(" \t") == std::string::npos) continue;
        const std::string donde = Archivo.string() + ", línea " + std::to_string(n) + ": ";
        std::vector<double> fila;
        const TTokenizer celdas(linea, "\t", false);
        for (const std::string& celda : celdas.GetTokens()) {
            double valor = 0;
            if (!IntentarLeerReal(celda, valor)) throw NalvoError(kPrefijo + donde + MensajeRealInvalido(celda));
            fila.push_back(valor);
        }
        if (filas.empty() && (fila.size() % 2 != 0))
            throw NalvoError(kPrefijo + donde + "el número de columnas debe ser par");
        // Equal widths let LeerSenal index any row by the first row's columns without further
        // checks.
        if (!filas.empty() && fila.size() != filas.front().size())
            throw NalvoError(kPrefijo + donde + "tiene " + std::to_string(fila.size()) + " columnas y la primera " +
                             std::to_string(filas.front().size()));
        filas.push_back(std::move(fila));
    }
    // One header row and at least one sample row are required; LeerSenal relies on this when it
    // takes the first row and each signal's first sample.
    if (filas.size() < 2) throw NalvoError(kPrefijo + Archivo.string() + ": el archivo no tiene muestras");
    return filas;
}

}  // namespace

TPreparacionRed_AG_Fugas& TPreparacionRed_AG_Fugas::GetInstance() {
    static TPreparacionRed_AG_Fugas instancia;
    return instancia;
}

// The node list is a snapshot, so nodes added later are not seen until this is called again. The
// zone is emptied because its pointers belong to the earlier selection.
void TPreparacionRed_AG_Fugas::SetRed(TRed& Red) {
    red_ = &Red;
    nodos_.clear();
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaNodos())) nodos_.push_back(static_cast<TNodo*>(item));
    zona_.clear();
}

const std::vector<TNodo*>& TPreparacionRed_AG_Fugas::GetZona(const std::string& NodoZona, int N) {
    Verificar(red_ != nullptr, "[TPreparacionRed_AG_Fugas.GetZona]: no hay red");
    const TNodo& centro = *red_->GetNodo(NodoZona);
    std::vector<double> distancias;
    std::vector<int> orden;
    for (const TNodo* nodo : nodos_) {
        orden.push_back(static_cast<int>(distancias.size()));
        // Straight-line distance between coordinates, not length along the pipes. The centre is in
        // the list too, at distance 0.
        distancias.push_back(std::hypot(nodo->GetX() - centro.GetX(), nodo->GetY() - centro.GetY()));
    }
    SeleccionGenetica::OrdenarPorIntercambio(distancias, orden, [](double a, double b) { return !(b > a); });
    // A zone larger than the network is cut to its node count: N = 5 with 3 nodes gives 3.
    const int n = std::min(N, static_cast<int>(orden.size()));
    for (int i = 0; i < n; ++i) zona_.push_back(nodos_[static_cast<std::size_t>(orden[static_cast<std::size_t>(i)])]);
    return zona_;
}

// The whole file is parsed and its node IDs checked before a node is modified, so a bad file
// throws without leaving signals half loaded.
void TPreparacionRed_AG_Fugas::LeerSenal(const std::filesystem::path& Archivo, int Pasos, double Dt) {
    Verificar(red_ != nullptr, "[TPreparacionRed_AG_Fugas.LeerSenal]: no hay red");
    const std::vector<std::vector<double>> filas = LeerTabla(Archivo);
    struct TSenal {
        TNodo* nodo;
        std::vector<TMuestra> muestras;
    };
    std::vector<TSenal> senales;
    // Columns go in pairs, time then pressure, and the header holds the node ID above the
    // pressure. Four columns give two signals, with IDs in columns 1 and 3 counting from 0. IDs
    // pass through a number, so the format admits only numeric ones.
    for (std::size_t e = 0; 2 * e < filas.front().size(); ++e) {
        const std::string ID = FormatearReal(filas.front()[2 * e + 1]);
        if (!red_->GetListaNodos().Existe(ID))
            throw NalvoError(kPrefijo + Archivo.string() + ": el nodo " + ID + " no es un nodo de la red");
        TSenal senal{red_->GetNodo(ID), {}};
        // Dividing by 1000 turns the file's times into the seconds that TMuestra holds: 250
        // becomes 0.25.
        for (std::size_t j = 1; j < filas.size(); ++j) senal.muestras.push_back({filas[j][2 * e] / 1000, filas[j][2 * e + 1]});
        senales.push_back(std::move(senal));
    }
    for (TNodo* nodo : nodos_) nodo->SetNumPasosAriete(Pasos);
    for (const TSenal& s : senales) {
        // Step 0 takes the first sample whatever its time; later steps are interpolated at i * Dt,
        // so step 3 with Dt = 0.1 reads the signal at 0.3 s.
        s.nodo->SetValorAriete("Presion_Señal", 0, s.muestras.front().p);
        for (int i = 1; i < Pasos; ++i) s.nodo->SetValorAriete("Presion_Señal", i, Interpolar(s.muestras, i * Dt));
    }
}
