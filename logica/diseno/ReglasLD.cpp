/*
 * Loads the rule table from text and finds the row for four fuzzy labels. Each label becomes a
 * position in its family, the four positions form one row number, and that row is copied into the
 * outputs the getters return. A later load therefore leaves those outputs alone until the next
 * lookup. The order of the label tables is part of the rule file's format: moving a label would
 * select other rows.
 */
#include "logica/diseno/ReglasLD.h"

#include <span>
#include <string_view>

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tokenizer.h"

namespace {

constexpr std::string_view kVelocidades[] = {"VELALTAN", "VELMEDIAN", "VELBAJAN",
                                             "VELBAJAP", "VELMEDIAP", "VELALTAP"};
constexpr std::string_view kPresiones[] = {"PRECONSIDERABLEN", "PREPOCOIMPORTANTE", "PRECONSIDERABLEP"};
constexpr std::string_view kDiferencias[] = {"GRANN", "IMPORTANTEN", "REGULARN", "BAJA",
                                             "REGULARP", "IMPORTANTEP", "GRANP"};

// Position of the label in its family; Prefijo is put in front of every name of the table.
int Posicion(std::span<const std::string_view> Familia, std::string_view Prefijo, const std::string& Etiqueta,
             const char* Operacion) {
    // The length test rules out extra text between prefix and name, which the two end tests alone
    // would accept.
    for (size_t i = 0; i < Familia.size(); ++i)
        if (Etiqueta.size() == Prefijo.size() + Familia[i].size() && Etiqueta.starts_with(Prefijo) &&
            Etiqueta.ends_with(Familia[i]))
            return static_cast<int>(i);
    throw NalvoError(std::string("[TReglasLD.") + Operacion + "]\nConjunto no valido");
}

}  // namespace

TReglasLD& TReglasLD::GetInstance() {
    static TReglasLD instancia;
    return instancia;
}

TReglasLD::TReglasLD() : reglas_(kNumeroReglas) {}

void TReglasLD::LoadReglas(const std::filesystem::path& Archivo) { CargarReglas(Archivo); }

void TReglasLD::CargarReglas(const std::filesystem::path& Archivo) {
    // Read into a copy: a file that fails leaves every rule as it was.
    std::vector<TRegla> reglas = reglas_;
    TArchivoTextoLectura lector(Archivo);
    size_t i = 0;
    int linea = 0;
    // Reading stops once the table is full, so further lines are never looked at.
    while (!lector.Eof() && i < reglas.size()) {
        ++linea;
        const TTokenizer campos(lector.LeerLinea(), "\t", false);
        // A line without fields uses up no row but has been counted, so errors still name the true
        // line of the file.
        if (campos.Count() == 0) continue;
        ConPrefijo("Archivo \"" + Archivo.string() + "\", línea " + std::to_string(linea) + ": ", [&] {
            for (size_t c = 0; c < reglas[i].size(); ++c) reglas[i][c] = campos.GetToken(static_cast<int>(c));
        });
        ++i;
    }
    if (i == 0) throw NalvoError("El archivo \"" + Archivo.string() + "\" no tiene ninguna regla");
    reglas_ = std::move(reglas);
}

void TReglasLD::BuscarRegla(const std::string& DeltaQ, const std::string& DeltaP, const std::string& Velocidad,
                            const std::string& Presion) {
    // All four labels are resolved before anything is stored: an invalid one throws and the
    // previous selection stays.
    const int v = Posicion(kVelocidades, "", Velocidad, "GetPosVelocidad");
    const int q = Posicion(kDiferencias, "DQ_", DeltaQ, "GetPosDeltaQ");
    const int p = Posicion(kPresiones, "", Presion, "GetPosPresion");
    const int d = Posicion(kDiferencias, "DP_", DeltaP, "GetPosDeltaQ");
    // Mixed-radix index over 6 x 7 x 3 x 7 sets, with d changing fastest. VELBAJAN (2), DQ_BAJA
    // (3), PREPOCOIMPORTANTE (1) and DP_GRANP (6) give 294 + 63 + 7 + 6 = 370; the largest
    // positions give 881.
    seleccionada_ = 147 * v + 21 * q + 7 * p + d;
    salidas_ = reglas_[static_cast<size_t>(seleccionada_)];
}
