#pragma once
// Parcels of water of the extended-period quality run and the process-wide pool that recycles them.
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"

// Keywords of the quality variables by position.
inline constexpr const char* kVariablesCalidad[] = {"CLORO", "TRIHALOMETANO", "EDAD_DINAMICA", "QUIMICO", "TRAZADOR"};
// Position of a quality variable in kVariablesCalidad; -1 for any other keyword.
int IndiceVariableCalidad(const std::string& Variable);
constexpr int kVariableCloro = 0;
constexpr int kVariableEdad = 2;
constexpr int kVariableTrazador = 4;

class TSegmento : public TItem {
public:
    explicit TSegmento(std::string ID) : TItem(std::move(ID)) {}

    // "TRIHALOMETANO" and "QUIMICO" share one value; an unknown keyword is refused.
    double GetConcentracion(const std::string& Variable) const;
    void SetConcentracion(const std::string& Variable, double Valor);
    // The same by the variable's position in kVariablesCalidad (0 to 4).
    double GetValor(int Indice) const { return valores_[kRanuras[Indice]]; }
    void SetValor(int Indice, double Valor) { valores_[kRanuras[Indice]] = Valor; }
    double GetVolumen() const { return volumen_; }
    void SetVolumen(double Volumen) { volumen_ = Volumen; }
    const std::string& GetTuboID() const { return tuboID_; }
    void SetTuboID(std::string ID) { tuboID_ = std::move(ID); }
    bool EstaLibre() const { return tuboID_.empty(); }
    // Asks the processor for the segment's volume and values ahead of their use.
    void Anticipar() const {
        __builtin_prefetch(&volumen_, 1);
        __builtin_prefetch(&valores_[3], 1);
    }
    // Volume and every value to 0, owner cleared.
    void Limpiar();

private:
    double& Valor(const std::string& Variable);

    // Place among valores_ of each variable of kVariablesCalidad.
    static constexpr int kRanuras[] = {0, 1, 2, 1, 3};

    double volumen_ = 0;
    double valores_[4] = {0, 0, 0, 0};  // chlorine, by-product/chemical, age, tracer
    std::string tuboID_;
};

class TPoolSegementos {
public:
    static TPoolSegementos& GetInstance();
    TPoolSegementos() = default;
    TPoolSegementos(const TPoolSegementos&) = delete;
    TPoolSegementos& operator=(const TPoolSegementos&) = delete;

    // A free segment (or a new one, ID = count + 1) owned by TuboID.
    TSegmento* GetSegmento(const std::string& TuboID);
    void LiberarSegmento(TSegmento* Segmento);
    // Every segment ever created cleaned and free again.
    void RecogerSegmentos();

    int GetNumSegmentos() const { return numSegmentos_; }
    int GetNumLibres() const { return static_cast<int>(libres_.size()); }

private:
    // Storage of the segments in blocks of 2 MB asked of the system as huge pages: the run
    // reads segments all over the pool every sub-step, and few large pages keep those reads
    // from missing the address translation cache.
    template <class T>
    struct TAsignadorBloques {
        using value_type = T;
        TAsignadorBloques() = default;
        template <class U>
        TAsignadorBloques(const TAsignadorBloques<U>&) {}
        T* allocate(std::size_t N);
        void deallocate(T* P, std::size_t) { std::free(P); }
        bool operator==(const TAsignadorBloques&) const = default;
    };
    static constexpr std::size_t kBytesBloque = std::size_t{2} << 20;
    // Segments are made a block at a time; a block never grows past its reserve, so they never move.
    static constexpr int kBloque = static_cast<int>(kBytesBloque / sizeof(TSegmento));
    // How many segments ahead of the first free one the pool fetches.
    static constexpr std::size_t kAdelanto = 8;

    std::vector<std::vector<TSegmento, TAsignadorBloques<TSegmento>>> bloques_;
    int numSegmentos_ = 0;
    std::deque<TSegmento*> libres_;
};
