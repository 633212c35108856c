#pragma once
// The process-wide pseudo-random source of the design and calibration code: uniform reals in
// [0, 1) from one sequence that starts at a fixed seed and can be seeded again.
#include <cstdint>
#include <optional>
#include <random>

class TAleatorio {
public:
    static TAleatorio& GetInstance();

    // A uniform real in [0, 1).
    double Uniforme();
    // The sequence starts again from this seed.
    void SetSemilla(std::uint64_t Semilla) { generador_.seed(Semilla); }
    // Seeds the sequence at the start of a run: with the run seed when one is set (tests and
    // benchmarks), else from the clock.
    void SembrarCorrida();
    // The seed of every run from now on; none: the clock.
    void SetSemillaCorridas(std::optional<std::uint64_t> Semilla) { semillaCorridas_ = Semilla; }

    static constexpr std::uint64_t kSemillaInicial = 0;

    TAleatorio(const TAleatorio&) = delete;
    TAleatorio& operator=(const TAleatorio&) = delete;

private:
    TAleatorio() : generador_(kSemillaInicial) {}

    std::mt19937_64 generador_;
    std::optional<std::uint64_t> semillaCorridas_;
};
