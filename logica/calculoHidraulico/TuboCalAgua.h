#pragma once
// Quality pipe: the train of segments of one network arc, position 1 at the downstream end.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"

class TSegmento;
class TTubo;
class TUnionCalAgua;

class TTuboCalAgua : public TItem {
public:
    // Ini and Fin are the quality unions of the arc's start and end unions.
    TTuboCalAgua(TTubo& Tubo, TUnionCalAgua& Ini, TUnionCalAgua& Fin);

    // Appended at the upstream end.
    void AddSegmento(TSegmento* Segmento) { segmentos_.push_back(Segmento); }
    // 1-based position; a position outside the train is refused.
    TSegmento* GetSegmento(int Pos) const;
    // The train, downstream end first.
    std::span<TSegmento* const> GetSegmentos() const { return std::span(segmentos_).subspan(primero_); }
    TSegmento* GetUltimoSegmento() const { return GetNumSegmentos() == 0 ? nullptr : segmentos_.back(); }
    int GetNumSegmentos() const { return static_cast<int>(segmentos_.size() - primero_); }
    // Takes the segment out of the train without freeing it; returns it.
    TSegmento* QuitarSegmento(int Pos);
    void LimpiarSegmentos() {
        segmentos_.clear();
        primero_ = 0;
    }

    // Ask the processor ahead of their use for the slots of the train's two ends, for every
    // segment, or for the two end segments and the two unions (what a sub-step's transport and
    // release read).
    void AnticiparTren() const;
    void AnticiparSegmentos() const;
    void AnticiparExtremos() const;

    // "CAUDAL" (at the step of the last orientation) or "VOLUMEN" of the network pipe.
    double GetValor(const std::string& Variable) const;
    double GetCaudal() const { return caudal_; }
    double GetVolumen() const { return volumen_; }
    TTubo& GetTubo() const { return tubo_; }
    double GetK() const { return k_; }
    void SetK(double K) { k_ = K; }
    const std::string& GetIDNodoInicial() const;
    const std::string& GetIDNodoFinal() const;
    TUnionCalAgua& GetUnionAguasArriba() const { return *aguasArriba_; }
    TUnionCalAgua& GetUnionAguasAbajo() const { return *aguasAbajo_; }

    // Upstream and downstream unions from the flow at the step; the train is reversed when the
    // flow direction (positive, or not) differs from the one of the previous orientation.
    void Orientar(int Paso);

private:
    void VerificarPosicion(int Pos) const;

    TTubo& tubo_;
    TUnionCalAgua& ini_;
    TUnionCalAgua& fin_;
    TUnionCalAgua* aguasArriba_;
    TUnionCalAgua* aguasAbajo_;
    // The train is segmentos_ from primero_ on: the slots before it are the downstream segments
    // already taken out, reused once they are half of the vector.
    std::vector<TSegmento*> segmentos_;
    std::size_t primero_ = 0;
    double k_ = 0;
    double caudal_ = 0;
    double volumen_;
    bool orientado_ = false;
};
