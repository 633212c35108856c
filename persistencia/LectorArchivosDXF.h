#pragma once
// Networks from DXF drawings: every LINE and LWPOLYLINE of an imported layer becomes a pipe
// between two junctions, ends closer than 0.1 m share one junction and the inner points of a
// polyline become vertices of its pipe. A layer's name carries its pipe diameter and material
// ("RED_150mm_pvc"); the caller may change each layer's settings between Leer and
// ImportarEntidades. A pipe group is made per imported layer, and a text file may give the
// junctions their elevations.
//
// The file is read as pairs of a group-code line and a value line, codes compared as numbers.
#include <memory>
#include <string>
#include <vector>

class TControlRed;

// One layer of the drawing's layer table; diameter and roughness in metres.
class TDXFLayer {
public:
    void SetNombre(const std::string& Nombre) { nombre_ = Nombre; }
    const std::string& GetNombre() const { return nombre_; }
    void SetImportar(bool Importar) { importar_ = Importar; }
    bool GetImportar() const { return importar_; }
    void SetDiametro(double Diametro) { diametro_ = Diametro; }
    double GetDiametro() const { return diametro_; }
    void SetRugosidad(double Rugosidad) { rugosidad_ = Rugosidad; }
    double GetRugosidad() const { return rugosidad_; }
    // Minor-loss coefficient per unit of length: a pipe receives Km x its length.
    void SetKm(double Km) { km_ = Km; }
    double GetKm() const { return km_; }
    void AddElemento(const std::string& TuboID) { elementos_.push_back(TuboID); }
    // The pipes made from the layer, in creation order.
    const std::vector<std::string>& GetElementos() const { return elementos_; }

private:
    friend class TLectorArchivosDXF;
    std::string nombre_;
    bool importar_ = true;
    double diametro_ = 0;
    double rugosidad_ = 0;
    double km_ = 0;
    std::vector<std::string> elementos_;
};

// A junction made by the import, at its drawing coordinates.
class TDXFNodo {
public:
    TDXFNodo(std::string Nombre, double X, double Y, double Z) : nombre_(std::move(Nombre)), x_(X), y_(Y), z_(Z) {}
    const std::string& GetNombre() const { return nombre_; }
    double GetX() const { return x_; }
    double GetY() const { return y_; }
    double GetZ() const { return z_; }
    void AddElemento(const std::string& TuboID) { elementos_.push_back(TuboID); }
    const std::vector<std::string>& GetElementos() const { return elementos_; }

private:
    std::string nombre_;
    double x_, y_, z_;
    std::vector<std::string> elementos_;
};

class TLectorArchivosDXF {
public:
    // The process-wide reader, made on first use; Destroy frees it and the next use makes a new
    // one (junction, pipe and vertex numbers start again at 1, 1 and 0).
    static TLectorArchivosDXF& GetInstance();
    static void Destroy();

    // Reads the header (drawing unit) and the layer table. Missing file: "El archivo DXF
    // especificado no existe."; a file that cannot be read whole, or has no entity section, fails
    // naming the file and changes nothing (display units included).
    void Leer(const std::string& Archivo);
    // Owned by the reader; the caller changes the layers' settings in place.
    std::vector<std::unique_ptr<TDXFLayer>>& GetLayers() { return layers_; }
    // Imports the entities, makes the layer groups and, for a name ending in "txt" (any case),
    // reads the junction elevations. A failure leaves the network and its groups as they were.
    void ImportarEntidades(const std::string& ArchivoCotas);

    // Diameter of a layer-name item in metres: "150mm", "0.15m", or a number in inches (the unit
    // a drawing's pipe diameters are shown in).
    static double GetDiametroCapa(const std::string& Texto);
    // Roughness in metres of a material code ("pvc", "ac", ...); 0 for an unknown code.
    static double GetRugosidadMaterial(const std::string& Codigo);
    // The merge tolerance, 0.1 m in drawing units, set by ImportarEntidades.
    double GetTolerancia() const { return tolerancia_; }

    TLectorArchivosDXF(const TLectorArchivosDXF&) = delete;
    TLectorArchivosDXF& operator=(const TLectorArchivosDXF&) = delete;
    ~TLectorArchivosDXF();

private:
    struct TPar {
        int codigo;
        const std::string* valor;
    };
    struct TPunto {
        double x, y, z;
    };
    class TDeshacer;

    TLectorArchivosDXF();

    bool HayPar() const { return siguiente_ < lineas_.size(); }
    // The next pair; the end of the file fails with "El archivo DXF está incompleto".
    TPar LeerPar();
    // Reads pairs until one with the code; its value.
    const std::string& BuscarCodigo(int Codigo);
    // Reads pairs until (Codigo, Valor); false at the end of the file.
    bool BuscarPar(int Codigo, const std::string& Valor);
    double LeerNumero(int Codigo);
    TPunto LeerPunto(bool ConZ);

    // Reads the drawing unit, the layer table and checks that the drawing has entities, without
    // touching the network; the "$INSUNITS" code, -1 when the header has none.
    int LeerEncabezado();
    void LeerCapas();
    void LeerCapa();
    void SetUnidadDibujo(int Codigo);
    // Shows lengths and coordinates in the drawing unit (metres for a unit of no coordinates).
    void MostrarUnidadesUnion();
    TDXFLayer& BuscarCapa(const std::string& Nombre);
    TDXFNodo& UnirNodos(const TPunto& P);
    void QuitarNodo(const TDXFNodo& Nodo);
    void ImportarEntidadesSeccion();
    void ImportarLinea();
    void ImportarPolilinea();
    std::string AgregarTubo(TDXFLayer& Capa, TDXFNodo& Ini, TDXFNodo& Fin, double Longitud);
    static double SumarLongitudes(const std::vector<TPunto>& Puntos);
    void CrearGruposCapas();
    void LeerCotas(const std::string& Archivo);

    TControlRed& control_;
    std::string archivo_;
    std::vector<std::string> lineas_;
    size_t siguiente_ = 0;
    std::vector<std::unique_ptr<TDXFLayer>> layers_;
    TDXFLayer capaVacia_;  //!< settings of entities when the layer table is empty
    std::vector<std::unique_ptr<TDXFNodo>> nodos_;
    int siguienteNodo_ = 1;
    int siguienteTubo_ = 1;
    int siguienteVertice_ = 0;
    std::string unidadDibujo_;  //!< set by "$INSUNITS"; empty: the display unit of UNION X
    double escala_ = 1;         //!< drawing unit to the display unit of coordinates and lengths
    double tolerancia_ = 0.1;
    TDeshacer* deshacer_ = nullptr;  //!< what the running import has added
};
