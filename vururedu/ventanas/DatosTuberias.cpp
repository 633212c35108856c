/*
 * Reads general fields and pipe rows from text under rules supplied by each calculator, and turns
 * failures into that calculator's messages. A rule set names the columns to read, the ranges to
 * check and how errors are worded; every row passes through reading, checking and conversion to SI
 * in that order. Stages run through a wrapper that records an exception in the answer, so the
 * caller can stop on false.
 */
#include "vururedu/ventanas/DatosTuberias.h"

#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/CalculoException.h"
#include "vururedu/NumericUtils.h"

namespace vururedu {

namespace {

// The conversion error of the text, empty when it is a number.
std::string ErrorConversion(const std::string& texto, double& valor) {
    // An exception becomes a returned text so that each caller can add its own field or row name
    // before raising it.
    try {
        valor = LeerReal(texto);
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Finds the column that fills the given member, so a range rule needs no column name of its own;
// the name is empty when no column fills it.
const std::string& NombreColumna(const TReglasTuberias& reglas, EstructuraVector TTuberias::*valor) {
    static const std::string kSinNombre;
    for (const TColumnaTuberias& c : reglas.columnas)
        if (c.destino == valor) return c.nombre;
    return kSinNombre;
}

// Works in three passes over the row. All cells are read first, so a bad text is reported before
// any range failure, and the checks see the numbers as typed, before the unit conversion.
void LeerFila(const std::vector<std::string>& fila, int i, bool ultima, const TReglasTuberias& reglas,
              TTuberias& tuberias) {
    for (const TColumnaTuberias& c : reglas.columnas) {
        double valor = 0;
        if (!(ultima && c.salvoUltima)) {
            static const std::string kVacia;
            // Columns count from 1, so column 2 is fila[1]; a row that is too short is read as if
            // the cell were empty.
            const std::size_t k = static_cast<std::size_t>(c.columna) - 1;
            const std::string error = ErrorConversion(k < fila.size() ? fila[k] : kVacia, valor);
            if (!error.empty()) throw TCalculoException(reglas.errorLectura(i, c.nombre, error));
        }
        (tuberias.*c.destino)[i - 1] = valor;
    }
    for (const TRangoTuberias& r : reglas.rangos) {
        if (r.soloUltima && !ultima) continue;
        const double valor = (tuberias.*r.valor)[i - 1];
        // Written as the condition to pass, so a NaN fails both comparisons and is refused.
        if (r.admiteCero ? valor >= 0 : valor > 0) continue;
        const std::string texto = r.antes + std::to_string(i) + r.despues;
        throw TCalculoException(reglas.errorRango ? reglas.errorRango(NombreColumna(reglas, r.valor), texto) : texto);
    }
    // Conversion comes last because the array holds typed values until the checks have passed.
    for (const TColumnaTuberias& c : reglas.columnas) {
        double& valor = (tuberias.*c.destino)[i - 1];
        valor = ConvertirASI(c.unidad, valor);
    }
}

}  // namespace

// The value is returned as typed together with its unit; converting it is left to the caller.
TDato LeerCampoNombrado(std::string_view prefijo, std::string_view nombre, const TCampoTexto& campo,
                        std::string_view separador) {
    double valor = 0;
    const std::string error = ErrorConversion(campo.texto, valor);
    if (!error.empty())
        throw TCalculoException(std::string(prefijo) + std::string(nombre) + std::string(separador) + error);
    return {valor, campo.unidad};
}

void ComprobarCampos(std::string_view prefijo, std::initializer_list<TCondicionCampo> condiciones) {
    for (const TCondicionCampo& c : condiciones)
        if (!c.cumple)
            throw TCalculoException(std::string(prefijo) + std::string(c.nombre) + "\n" + std::string(c.mensaje));
}

TTuberias LeerTuberias(const TFilasTuberias& filas, const TReglasTuberias& reglas) {
    const std::size_t n = filas.size();
    TTuberias tuberias{EstructuraVector(n), EstructuraVector(n), EstructuraVector(n), EstructuraVector(n),
                       EstructuraVector(n)};
    // Row n is flagged as the last, which activates the salvoUltima and soloUltima rules; a single
    // pipe is both first and last.
    for (std::size_t i = 1; i <= n; ++i) LeerFila(filas[i - 1], static_cast<int>(i), i == n, reglas, tuberias);
    return tuberias;
}

TReglasTuberias ReglasTuberiasParalelo(const std::string& unidadLongitud, const std::string& unidadDiametro,
                                       const std::string& unidadRugosidad) {
    const std::string tuberia = "Error en la tubería ";
    // Diameter is listed before length although it sits in column 2, so when both cells are bad
    // the diameter is the one reported.
    return {{{2, "Diámetro", &TTuberias::D, unidadDiametro},
             {1, "Longitud", &TTuberias::L, unidadLongitud},
             {3, "Rugosidad", &TTuberias::ks, unidadRugosidad},
             {4, "Coef_menores", &TTuberias::Km, ""}},
            {{&TTuberias::D, false, tuberia, "\nEl diámetro debe ser mayor a 0"},
             {&TTuberias::L, false, tuberia, "\nLa longitud debe ser mayor a 0"},
             {&TTuberias::ks, true, tuberia, "\nLa rugosidad debe ser mayor o igual a 0"},
             {&TTuberias::Km, true, tuberia, "\nEl coeficiente de pérdidas menores debe ser mayor o igual a 0"}},
            [](int i, const std::string& columna, const std::string& error) {
                return "Error al leer datos de la tubería " + std::to_string(i) + ": " + columna + "\n" + error;
            },
            {}};
}

bool EjecutarEtapa(TRespuestaTuberias& respuesta, TAvisoEtapa aviso, bool paginaTuberias,
                   const std::function<void()>& etapa) {
    try {
        etapa();
        return true;
    } catch (const std::exception& e) {
        if (aviso == TAvisoEtapa::Mensaje)
            respuesta.mensajes.push_back(e.what());
        else
            respuesta.error = e.what();
        // Assigned on every failure, so a failing stage that passes false also clears an earlier
        // true.
        respuesta.paginaTuberias = paginaTuberias;
        return false;
    }
}

std::vector<std::string> TextosMiles(const std::vector<double>& caudales) {
    std::vector<std::string> textos;
    // A flow of 0.1385 m3/s becomes 138.5.
    for (double q : caudales) textos.push_back(Formatear4(q * 1000));
    return textos;
}

}  // namespace vururedu
