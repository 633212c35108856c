#pragma once
// The rule base of the fuzzy-logic calibration: 882 rules, one for every combination of the
// velocity, flow-difference, pressure and pressure-difference sets, each naming the sets its
// four outputs fire (roughness, minor loss, leak coefficient, diameter).
#include <array>
#include <filesystem>
#include <string>
#include <vector>

class TGenericReglas {
public:
    virtual ~TGenericReglas() = default;
    virtual void LoadReglas(const std::filesystem::path& Archivo) = 0;
    virtual int GetNumeroReglas() const = 0;
    virtual int GetNumeroSalidas() const = 0;
    virtual int GetNumeroConjuntosPresion() const = 0;
    virtual void BuscarRegla(const std::string& DeltaQ, const std::string& DeltaP, const std::string& Velocidad,
                             const std::string& Presion) = 0;
    virtual const std::string& GetSalidaDKs() const = 0;
    virtual const std::string& GetSalidaDKm() const = 0;
    virtual const std::string& GetSalidaDCF() const = 0;
    virtual const std::string& GetSalidaDDiam() const = 0;
};

class TReglasLD : public TGenericReglas {
public:
    static constexpr int kNumeroReglas = 882;
    static constexpr int kNumeroSalidas = 4;
    static constexpr int kNumeroConjuntosPresion = 3;

    static TReglasLD& GetInstance();

    // Reads up to 882 rules, one a non-empty line, fields split at every TAB; a rule line with
    // fewer than four fields fails with the tokenizer's error after the file and line, a file
    // without any rule fails too, and a failure changes no rule. Rows the file does not reach
    // keep what they held.
    void LoadReglas(const std::filesystem::path& Archivo) override;
    int GetNumeroReglas() const override { return kNumeroReglas; }
    int GetNumeroSalidas() const override { return kNumeroSalidas; }
    int GetNumeroConjuntosPresion() const override { return kNumeroConjuntosPresion; }
    // Selects row 147 v + 21 q + 7 p + d; a label outside its family fails.
    void BuscarRegla(const std::string& DeltaQ, const std::string& DeltaP, const std::string& Velocidad,
                     const std::string& Presion) override;
    const std::string& GetSalidaDKs() const override { return salidas_[0]; }
    const std::string& GetSalidaDKm() const override { return salidas_[1]; }
    const std::string& GetSalidaDCF() const override { return salidas_[2]; }
    const std::string& GetSalidaDDiam() const override { return salidas_[3]; }
    // 0-based row of the last lookup.
    int GetReglaSeleccionada() const { return seleccionada_; }

    TReglasLD(const TReglasLD&) = delete;
    TReglasLD& operator=(const TReglasLD&) = delete;

private:
    TReglasLD();
    void CargarReglas(const std::filesystem::path& Archivo);

    using TRegla = std::array<std::string, kNumeroSalidas>;
    std::vector<TRegla> reglas_;
    TRegla salidas_;
    int seleccionada_ = 0;
};
