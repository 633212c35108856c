#pragma once
// Reader of EPANET 2.x input files: every section, keywords without case, fields split at
// blanks and TABs, ";" comments, sections in any order and repeated. Values are converted to
// the internal units of TProyecto.
#include "toolkit/LectorOpciones.h"
#include "toolkit/Proyecto.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nalvoend {

class TLectorInp {
public:
    enum class TSeccion {
        Titulo, Uniones, Embalses, Tanques, Tubos, Bombas, Valvulas, Etiquetas, Demandas,
        Estados, Patrones, Curvas, Controles, Reglas, Energia, Emisores, Calidad, Fuentes,
        Reacciones, Mezcla, Tiempos, Informe, Opciones, Coordenadas, Vertices, Rotulos, Fondo,
        Ninguna
    };

    // One data line of the file.
    struct TLineaInp {
        TSeccion seccion = TSeccion::Ninguna;
        int numero = 0;  // 1-based line number in the file
        std::vector<std::string> campos;
        std::string comentario;
        std::string_view texto;  // into the text being read
    };

    // Reads the text of an input file into an empty project. Returns 0; 200 with the report
    // lines in GetErrores(); 223 without junctions; 224 without reservoirs or tanks; 252 for
    // a pattern or curve ID longer than 31 characters (longer node and link IDs are 200).
    int Leer(std::string_view texto, TProyecto& proyecto);

    const std::vector<std::string>& GetErrores() const { return errores_; }

    static constexpr size_t kLongitudMaximaId = 31;

private:
    int LeerLineas();
    void Partir(std::string_view texto);
    void Error(int codigo, const TLineaInp& linea, std::string_view detalle = {});
    void Error(int codigo, std::string_view detalle);
    // Runs a section reader on each line of the sections in file order; a nonzero code is an
    // error of that line.
    template <class F>
    void Recorrer(std::initializer_list<TSeccion> secciones, F&& leer);

    int LeerOpcion(const TLineaInp& l);
    int LeerPatron(const TLineaInp& l);
    int LeerCurva(const TLineaInp& l);
    int LeerUnion(const TLineaInp& l);
    int LeerFuente(const TLineaInp& l);
    int LeerTubo(const TLineaInp& l);
    int LeerBomba(const TLineaInp& l);
    int LeerValvula(const TLineaInp& l);
    int LeerDemanda(const TLineaInp& l);
    int LeerEstado(const TLineaInp& l);
    int LeerEmisor(const TLineaInp& l);
    int LeerControl(const TLineaInp& l);
    int LeerEnergia(const TLineaInp& l);
    int LeerCalidad(const TLineaInp& l);
    int LeerFuenteCalidad(const TLineaInp& l);
    int LeerReaccion(const TLineaInp& l);
    int LeerMezcla(const TLineaInp& l);
    int LeerCoordenada(const TLineaInp& l);
    int LeerVertice(const TLineaInp& l);
    int LeerPunto(const TLineaInp& l, bool ElementoExiste, int CodigoIndefinido);
    int LeerInforme(const TLineaInp& l);

    // Adds a node or link under a new ID; 215 for a duplicate, 252 for an ID too long.
    int RegistrarNodo(const std::string& id, TTipoNodo tipo);
    int RegistrarLinea(const std::string& id, TTipoLinea tipo);
    int NodosLinea(const TLineaInp& l, TLinea& linea);
    int Numero(const TLineaInp& l, size_t campo, double& valor);
    // Index of a node, link or pattern by ID; 203, 204 or 205 with the ID as detail when unknown.
    int Nodo(const std::string& id, int& nodo);
    int Linea(const std::string& id, int& linea);
    int Patron(const std::string& id, int& patron);
    void VerificarRed();
    void VerificarValvulas();
    void PrepararResultados();

    TProyecto* p_ = nullptr;
    std::optional<TLectorOpciones> opciones_;
    // A data line found by Partir; its fields are split when a section reader needs them.
    struct TRenglon {
        TSeccion seccion;
        int numero;
        std::string_view texto;
    };
    static TLineaInp Campos(const TRenglon& renglon);

    std::vector<TRenglon> renglones_;
    std::vector<std::string> errores_;
    std::vector<bool> conDemandas_;  // junctions whose [DEMANDS] entries replaced their demand
    std::string detalle_;            // field named by the last error of a section reader
    std::optional<TLineaInp> lineaTraza_;  // "Quality Trace" option, checked after the nodes
};

}  // namespace nalvoend
