#pragma once
// The network controller on a fresh network, no scenarios, the built-in diameter sets only,
// and a private folder for the ".red" files a test saves and opens.
#include <string>
#include <vector>

#include "logica/diseno/AproximadorDiametros.h"
#include "logica/grupos/Calibra.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "persistencia/CargadorRed.h"
#include "persistencia/DAONalvo.h"
#include "tests/logica/red/ControlRedPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

class AlmacenRedPrueba : public ControlRedPrueba, protected CarpetaPrivada {
protected:
    AlmacenRedPrueba() { Vaciar(); }
    ~AlmacenRedPrueba() override { Vaciar(); }

    static void Vaciar() {
        TCalibra::GetInstance().DeleteEscenarios();
        TDiameterAproximer::GetInstance().Reiniciar();
    }

    // Saves the current network as Nombre; the file's bytes.
    std::string Guardar(const std::string& Nombre = "red.red") {
        TDAONalvo::GetInstance().NuevaTextoPlano(Ruta(Nombre));
        return Leer(Ruta(Nombre));
    }
    void Abrir(const std::string& Nombre = "red.red") {
        TCargadorRed(TDAONalvo::GetInstance()).CargarTextoPlano(Ruta(Nombre));
    }

    // The data rows of one table of a ".red" text.
    static std::vector<std::string> Filas(const std::string& Texto, const std::string& Tabla) {
        std::vector<std::string> filas;
        const std::vector<std::string> lineas = PartirLineas(Texto);
        bool dentro = false;
        for (size_t i = 0; i < lineas.size(); ++i) {
            if (lineas[i] == "[" + Tabla + "]") {
                dentro = true;
                ++i;  // the header line
            } else if (lineas[i] == "[FIN " + Tabla + "]") {
                return filas;
            } else if (dentro) {
                filas.push_back(lineas[i]);
            }
        }
        return filas;
    }
};
