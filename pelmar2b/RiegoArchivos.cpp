// Project files (".pmq", ".pm2", version-1 ".txt") and the network layout ".red".
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"
#include "pelmar2b/Riego.h"

namespace pelmar2b {

namespace {
// Replaces the parse message when a number of a project file cannot be read; it tells the user to
// make the point the decimal symbol. ImportarRed shows the parse message itself.
const std::string kMensajeSeparador =
    "Tiene que hacer lo siguiente:\n"
    "Vaya a: Inicio/Configuración/Panel de Control/Configuración Regional\n"
    "Seleccione la pestaña \"Números\"\n"
    "Seleccione el cuadro \"Símbolo decimal\" y cambie la coma (,) por punto (.)\n"
    "Presione el boton \"Aceptar\"\n"
    "Vuelva a intentar abrir un archivo.";

// The lines of a file handed out one at a time, counted in the caller's `leidas`, which so
// holds the line reached when the reading fails.
class TLector {
public:
    // Lines and counter are held by reference, so both must outlive the reader. The separator is
    // kept as a one-character string for GetCampo.
    TLector(const std::vector<std::string>& lineas, char sep, int& leidas)
        : lineas_(lineas), sep_(1, sep), leidas_(leidas) {
        leidas_ = 0;
    }

    // The reference points into the caller's vector, so a line stays usable after the next one is
    // taken, as the two-line records need.
    const std::string& Siguiente() {
        if (leidas_ >= static_cast<int>(lineas_.size()))
            throw TArchivoRiegoException("Fin de archivo inesperado");
        // The counter becomes the 1-based number of the line handed out: 1 after the first call.
        return lineas_[leidas_++];
    }
    // Fields are counted from 1; the readers take an empty one as an omitted value.
    std::string Campo(const std::string& linea, int n) const { return StringUtils::GetCampo(linea, sep_, n); }
    // A finite value whose square (lengths, areas) is finite too.
    double Real(const std::string& linea, int n) const {
        double v = 0;
        const std::string c = Campo(linea, n);
        if (!IntentarLeerReal(c, v))
            throw TConversionException(MensajeRealInvalido(c));
        // Also refuses NaN and infinity. 1e200 is a finite double, but its square overflows and is
        // refused here.
        if (!std::isfinite(v * v)) throw TArchivoRiegoException("El valor " + c + " está fuera de rango");
        return v;
    }
    int Entero(const std::string& linea, int n) const {
        int32_t v = 0;
        const std::string c = Campo(linea, n);
        if (!IntentarLeerEntero(c, v)) throw TConversionException(MensajeEnteroInvalido(c));
        return v;
    }

private:
    // References into the caller's data, not copies.
    const std::vector<std::string>& lineas_;
    std::string sep_;
    int& leidas_;
};

// A file that does not start as a network layout: refused without the line trail.
class TRedInvalida : public TArchivoRiegoException {
public:
    TRedInvalida() : TArchivoRiegoException("Error: Archivo Invalido.") {}
};

// "Error : " with the line reached, the error's class and its message.
std::string MensajeError(int leidas, const std::exception& e) {
    return "Error : " + std::to_string(leidas) + "\n" + NombreClaseError(e) + "\n" + e.what();
}

// Runs a reading of the file; its failure names the file in front of the message.
template <class F>
void LeyendoArchivo(const std::filesystem::path& archivo, F&& f) {
    ConPrefijo<TArchivoRiegoException>("No se pudo leer el archivo \"" + archivo.string() + "\": ", std::forward<F>(f));
}

// Builds the whole file in memory, so nothing reaches the disk until the contents are complete.
class TEscritor {
public:
    explicit TEscritor(char sep) : sep_(sep) {}
    template <class... Campos>
    void Linea(const Campos&... campos) {
        // Cleared after the first field, so the separator goes between fields only. The comma fold
        // works from left to right: "LATERAL", 1, 2 with ';' gives "LATERAL;1;2".
        bool primero = true;
        ((texto_ += (primero ? "" : std::string(1, sep_)) + Texto(campos), primero = false), ...);
        texto_ += "\r\n";
    }
    const std::string& Contenido() const { return texto_; }

private:
    static std::string Texto(const std::string& s) { return s; }
    static std::string Texto(const char* s) { return s; }
    static std::string Texto(int n) { return std::to_string(n); }
    // Reals share one formatting function, so every number in the file has the same form.
    static std::string Texto(double v) { return FormatearReal(v); }

    char sep_;
    std::string texto_;
};
}  // namespace

// The order of lines and fields is a contract with LeerProyecto, which goes by position; change
// both together.
void Riego::GuardarArchivo(const std::filesystem::path& archivo, char sep) {
    TEscritor w(sep);
    // The reader skips two lines before the data, this one and the title.
    w.Linea("");
    w.Linea("UNIFORMIDAD");
    w.Linea(T_);
    // With a space as separator the third line holds k instead of Hm, and the reader turns it
    // back. For Qm = 10, Hm = 15 and x = 0.5, k is 2.582 and (10 / 2.582)^2 returns 15.
    w.Linea(sep == ' ' ? k_ : Hm_);
    w.Linea(x_);
    w.Linea(ne_);
    w.Linea(CU_);
    w.Linea(CV_);
    w.Linea(Qm_);
    for (const auto& s : submodulos_) {
        const auto [x, y, z, D, ks] = s->Datos();
        w.Linea("SUBMODULO", x, y, z);
        // The flow is stored times 1000, so 0.002 m^3/s is written as 2. The reader uses the head
        // and flow only in modo 2.
        w.Linea(D, ks, s->Cabeza(), s->Caudal() * 1000);
        for (int l = 0; l < s->NumeroLaterales(); ++l) {
            const auto [lx, ly, lz, lD, lks] = s->DatosLateral(l);
            w.Linea("LATERAL", lx, ly, lz);
            w.Linea(lD, lks);
            // Starts at 1 because point 0 is the lateral's own start, already on the LATERAL line.
            for (int p = 1; p < s->NumeroNodosLateral(l); ++p) {
                const auto [px, py, pz] = s->DatosNodoLateral(l, p);
                w.Linea(px, py, pz);
            }
        }
    }
    w.Linea("RED", "DE", "TUBERIAS");
    w.Linea("NODOS");
    // Writes the position and not the node's id, which matches the pipes' ends and becomes the id
    // when the file is read back.
    for (int p = 1; p <= red_.NumeroNodos(); ++p) {
        const auto [id, x, y, z] = red_.DatosNodo(p);
        // The station's line also carries its head, which the pump design sets.
        if (p == 1)
            w.Linea(p, x, y, z, red_.LGHNodo(p));
        else
            w.Linea(p, x, y, z);
    }
    w.Linea("TUBERIAS");
    for (int i = 0; i < red_.NumeroTubos(); ++i) {
        const auto [start, end, D, ks, Km] = red_.DatosTubo(i);
        // Here ks comes before D, the reverse of the network layout in ExportarRed.
        w.Linea(i + 1, start, end, ks, D, Km);
    }
    w.Linea("FIN.");
    GuardarArchivoAtomico(archivo, w.Contenido());
    // Set after the write, so a failed save keeps the former name.
    nombreArchivo_ = archivo.string();
}

// Reads the fixed data, then sub-modules, laterals and emitters until RED or FIN., then nodes and
// pipes. Each record attaches to the last one of the level above, so the order of lines carries
// the structure.
void Riego::LeerProyecto(const std::vector<std::string>& lineas, char sep, int modo, int& leidas) {
    TLector r(lineas, sep, leidas);

    // The empty line and the title are skipped without looking at them.
    r.Siguiente();
    r.Siguiente();
    const double T = r.Real(r.Siguiente(), 1);
    const double HmOk = r.Real(r.Siguiente(), 1);
    const double x = r.Real(r.Siguiente(), 1);
    const int ne = r.Entero(r.Siguiente(), 1);
    const double CU = r.Real(r.Siguiente(), 1);
    const double CV = r.Real(r.Siguiente(), 1);
    const double Qm = r.Real(r.Siguiente(), 1);
    // Reverses what GuardarArchivo does with a space separator, where this line holds k: Hm = (Qm
    // / k)^(1 / x).
    const double Hm = sep == ' ' ? std::pow(Qm / HmOk, 1 / x) : HmOk;
    SetDatosRLAF(ne, T, Hm, x, CU, CV, Qm);
    HidraUtils::ViscosidadAgua(T);

    std::string palabra;
    for (;;) {
        const std::string& linea = r.Siguiente();
        palabra = r.Campo(linea, 1);
        // FIN. is accepted here too, for a project without a network.
        if (palabra == "RED" || palabra == "FIN.") break;
        if (palabra == "SUBMODULO") {
            const double sx = r.Real(linea, 2), sy = r.Real(linea, 3), sz = r.Real(linea, 4);
            const std::string& datosSub = r.Siguiente();
            const int i = AgregarSubModulo(sx, sy, sz, r.Real(datosSub, 1), r.Real(datosSub, 2));
            // Fields 3 and 4 are read only in modo 2, so in the other modes they may be absent.
            // The division by 1000 returns the flow to m^3/s.
            if (modo == 2) SetResultadoSubModulo(i, r.Real(datosSub, 3), r.Real(datosSub, 4) / 1000);
        } else if (palabra == "LATERAL") {
            if (submodulos_.empty()) throw TArchivoRiegoException("LATERAL antes de todo SUBMODULO");
            const double lx = r.Real(linea, 2), ly = r.Real(linea, 3), lz = r.Real(linea, 4);
            const std::string& datosLat = r.Siguiente();
            submodulos_.back()->AgregarLateral(lx, ly, lz, r.Real(datosLat, 1), r.Real(datosLat, 2));
        } else {
            // Any line that starts with no known word is taken as an emitter, so a misspelt word
            // ends here or fails as a number.
            if (submodulos_.empty() || submodulos_.back()->NumeroLaterales() == 0)
                throw TArchivoRiegoException("Planta antes de todo LATERAL");
            SubModulo& s = *submodulos_.back();
            s.AgregarNodoLateral(s.NumeroLaterales() - 1, r.Real(linea, 1), r.Real(linea, 2), r.Real(linea, 3));
        }
    }
    if (palabra != "RED") return;
    // Skips the NODOS heading.
    r.Siguiente();
    for (;;) {
        const std::string& linea = r.Siguiente();
        if (r.Campo(linea, 1) == "TUBERIAS") break;
        // Only the station's line is written with a fifth field; without it the head is 0.
        const double LGH = r.Campo(linea, 5).empty() ? 0 : r.Real(linea, 5);
        AgregarNodoRedConDatos(r.Entero(linea, 1), 1, r.Real(linea, 2), r.Real(linea, 3), r.Real(linea, 4), LGH, 0);
    }
    // The pipe's own number in field 1 is not read: pipes keep the order of the lines. Their ends
    // are node positions, which match because the nodes were added in the saved order.
    for (;;) {
        const std::string& linea = r.Siguiente();
        if (r.Campo(linea, 1) == "FIN.") break;
        AgregarTuboRed(r.Entero(linea, 2), r.Entero(linea, 3), r.Real(linea, 5), r.Real(linea, 4),
                       r.Real(linea, 6));
    }
}

// The file is read into a new project; only a complete reading replaces this one.
void Riego::LeerArchivo(const std::filesystem::path& archivo, char sep, int modo) {
    Riego nuevo;
    LeyendoArchivo(archivo, [&] {
        // Declared outside the try so that the handlers can still report the line reached.
        int leidas = 0;
        try {
            nuevo.LeerProyecto(PartirLineas(LeerArchivoTexto(archivo)), sep, modo, leidas);
        } catch (const TConversionException&) {
            HidraUtils::ViscosidadAgua(T_);
            throw TArchivoRiegoException("Error : " + std::to_string(leidas) + "\n" + kMensajeSeparador);
        } catch (const std::exception& e) {
            HidraUtils::ViscosidadAgua(T_);
            throw TArchivoRiegoException(MensajeError(leidas, e));
        }
    });
    // The new project points at the silent objects, so this one's window and notifier are carried
    // over before the move replaces it.
    nuevo.avance_ = avance_;
    nuevo.notificador_ = notificador_;
    nuevo.nombreArchivo_ = archivo.string();
    *this = std::move(nuevo);
}

// Writes the sub-modules as network nodes and the station as a tank, and renumbers all of them so
// that the station comes last.
void Riego::ExportarRed(const std::filesystem::path& archivo, char sep) const {
    const int N = red_.NumeroNodos();
    const int S = NumeroSubModulos();
    // The station is node 1 and is read without a further check below.
    Verificar(N >= 1, "La red no tiene estación de bombeo");
    // With 3 nodes and 2 sub-modules, nodes 2 and 3 become 1 and 2, the sub-modules at positions 4
    // and 5 become 3 and 4, and the station becomes 5. Pipe ends go through the same function, so
    // they stay attached.
    const auto numero = [N, S](int p) { return p == 1 ? N + S : p - 1; };
    TEscritor w(sep);
    w.Linea("RED", "DE", "TUBERIAS");
    w.Linea("NODOS");
    for (int p = 2; p <= N; ++p) {
        const auto [id, x, y, z] = red_.DatosNodo(p);
        w.Linea(numero(p), x, y, z, red_.LGHNodo(p), 0.0);
    }
    for (int k = 1; k <= S; ++k) {
        const SubModulo& s = *submodulos_[k - 1];
        // After a design the network knows the head at the sub-module; before one it is elevation
        // plus the calculated head, so z = 100 and 15 m give 115.
        const double LGH = disenoCorrecto_ ? red_.LGHNodo(N + k) : s.Z() + s.Cabeza();
        w.Linea(numero(N + k), s.X(), s.Y(), s.Z(), LGH, s.Caudal());
    }
    w.Linea("TANQUES");
    const auto [id, x, y, z] = red_.DatosNodo(1);
    w.Linea(N + S, x, y, z, red_.LGHNodo(1), "0");
    w.Linea("TUBERIAS");
    for (int i = 0; i < red_.NumeroTubos(); ++i) {
        const auto [start, end, D, ks, Km] = red_.DatosTubo(i);
        // D precedes ks here, as LeerRed expects.
        w.Linea(i + 1, numero(start), numero(end), D, ks, Km);
    }
    w.Linea("FIN.");
    GuardarArchivoAtomico(archivo, w.Contenido());
}

// Flows stay in m^3/s, the unit the export writes. The tanks come first, so the station (the
// first tank) is the network's first node, as the design expects; pipes name their ends by
// node number. Only a complete reading replaces the network.
void Riego::LeerRed(const std::vector<std::string>& lineas, char sep, int& leidas) {
    TLector r(lineas, sep, leidas);

    if (r.Campo(r.Siguiente(), 1) != "RED") throw TRedInvalida();
    r.Siguiente();
    struct NodoLeido {
        int id, tipo;
        double x, y, z, LGH, Q;
    };
    std::vector<NodoLeido> leidos;
    // Gathers nodes of one type until the closing word; if the word never comes, Siguiente throws
    // at the end of the lines.
    const auto leerNodos = [&](const char* cierre, int tipo) {
        for (;;) {
            const std::string& linea = r.Siguiente();
            if (r.Campo(linea, 1) == cierre) break;
            leidos.push_back({r.Entero(linea, 1), tipo, r.Real(linea, 2), r.Real(linea, 3), r.Real(linea, 4),
                              r.Real(linea, 5), r.Real(linea, 6)});
        }
    };
    leerNodos("TANQUES", 0);
    leerNodos("TUBERIAS", 1);
    // The stable form keeps the file's order within tanks and within nodes: ids 1, 2, 3, 4 and
    // tank 5 become 5, 1, 2, 3, 4.
    std::stable_partition(leidos.begin(), leidos.end(), [](const NodoLeido& n) { return n.tipo == 1; });
    Tred red;
    // From the id in the file to the 1-based position in the network, which AgregarTubo takes.
    std::map<int, int> posiciones;
    for (const NodoLeido& n : leidos) {
        // The position is worked out before the node is added, hence the + 1. A repeated id is
        // refused, since a pipe naming it would be ambiguous.
        if (!posiciones.emplace(n.id, red.NumeroNodos() + 1).second)
            throw TArchivoRiegoException("El nodo " + std::to_string(n.id) + " está repetido");
        red.AgregarNodoConDatos(n.id, n.tipo, n.x, n.y, n.z, n.LGH, n.Q);
    }
    const auto posicion = [&](int id) {
        const auto p = posiciones.find(id);
        if (p == posiciones.end()) throw TArchivoRiegoException("El nodo " + std::to_string(id) + " no existe");
        return p->second;
    };
    for (;;) {
        const std::string& linea = r.Siguiente();
        if (r.Campo(linea, 1) == "FIN.") break;
        // The number is not kept, but a line where it is not an integer is refused.
        r.Entero(linea, 1);
        // Km may be left out and then counts as 0.
        const double Km = r.Campo(linea, 6).empty() ? 0 : r.Real(linea, 6);
        red.AgregarTubo(posicion(r.Entero(linea, 2)), posicion(r.Entero(linea, 3)), r.Real(linea, 4),
                        r.Real(linea, 5), Km);
    }
    // Waits until all nodes and pipes are in place.
    red.CalcularLongitudes();
    red_ = std::move(red);
    // The new network has not been given the sub-modules yet.
    AsignarSubModulosARed();
}

void Riego::ImportarRed(const std::filesystem::path& archivo, char sep) {
    LeyendoArchivo(archivo, [&] {
        int leidas = 0;
        try {
            LeerRed(PartirLineas(LeerArchivoTexto(archivo)), sep, leidas);
        } catch (const TRedInvalida&) {
            // Has to stand before the general handler, which would add the line and class. The
            // file's name is still put in front.
            throw;
        } catch (const std::exception& e) {
            throw TArchivoRiegoException(MensajeError(leidas, e));
        }
    });
}

}  // namespace pelmar2b
