#pragma once
// Daily time pattern: multipliers over the minutes of a day, taken in time order as added,
// repeated every 1440 minutes and interpolated linearly between entries. The pattern owns
// its multipliers.
#include <filesystem>
#include <memory>
#include <string>

#include "logica/red/Multiplicador.h"
#include "logica/utilidades/ListaGenerica.h"

// Minutes of a day, the period of every pattern.
inline constexpr double kMinutosDia = 1440;

class TPatron : public TItem {
public:
    TPatron(std::string ID, const TListaGenericaFabrica* fabrica, std::string nombre);
    TPatron(const TPatron& otro);
    ~TPatron() override;

    TItem* Clone() const override { return new TPatron(*this); }
    // The name.
    std::string GetTexto() const override { return nombre_; }

    void AddMultiplicador(const std::string& ID, double tiempo, double valor);
    // Frees every multiplier.
    void Clear();

    const std::string& GetNombre() const { return nombre_; }
    int GetCount() const { return multiplicadores_->Count(); }
    TListaGenerica& GetMultiplicadores() const { return *multiplicadores_; }
    const std::string& GetIDMultiplicador(int k) const;

    // The k-th multiplier counted cyclically (k >= 1): position n + 1 is the first multiplier
    // of the next day.
    double GetTiempo(int k) const;
    std::string GetHora(int k) const;
    double GetMultiplicador(int k) const;

    double GetTiempoMinimo() const;
    double GetTiempoMaximo() const;

    // Position k of the interval that holds the minute (n: from the last multiplier to the
    // first of the next day).
    int GetIndiceEnTiempo(double minutos) const;
    double GetValorEnTiempo(double minutos) const;
    double GetValorEnHora(const std::string& hora) const;

    // Area under the daily curve from 0:00 to 24:00, as trapezoids k = 0 .. n.
    double GetIntegral() const;
    double GetAreaIntervalo(int k) const;
    // Divides every value by the daily mean. A pattern of integral 0 is refused.
    void Normalizar();

    // One multiplier a line: "hh:mm", TAB, value. Loading appends to the multipliers present,
    // only once every line is read: a bad line adds nothing and its error names file and line.
    void LoadFromFile(const std::filesystem::path& archivo);
    void SaveToFile(const std::filesystem::path& archivo) const;

private:
    const TMultiplicador& En(int posicion) const;
    // An empty pattern has no value; refused with the method's name in the message.
    void VerificarNoVacio(const char* metodo) const;

    const TListaGenericaFabrica* fabrica_;
    std::string nombre_;
    std::unique_ptr<TListaGenerica> multiplicadores_;
};
