/*
 * Stands between the windows and the network model, holding what the screen needs and handing
 * everything else to the application controller through C(). A display option is stored by its
 * setter, and a later redraw turns it into graphics. For that redraw the element tables are
 * refilled from the controller into kept storage, and their positions, values and colours become
 * points, lines and images of the chart series. The order matters: InicializarSeries supplies the
 * chart before the map can be drawn, and the search marker needs its blink creator set before it
 * is shown if it is to blink. Results, lists and tables come back either by reference into the
 * controller or as objects the caller owns, as each return type tells.
 */
#pragma once
// The GUI controller: the one object through which the main window, the forms and the batch
// commands reach the model. It keeps the display options, the series of the map and of the 3D
// view, the map extent, the counters of new IDs and the search marker; most of its operations
// pass on to the application controller unchanged. It needs no widget: the members that take
// controls or Qt charts are defined in the window libraries.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "interfaz/utilidades/Intermitencia.h"
#include "interfaz/utilidades/SerieGrafica.h"
#include "logica/control/Controladora.h"
#include "logica/red/PosicionesMapa.h"
#include "logica/utilidades/Matriz.h"

// The Qt classes and the project's drawing classes are only named here, because the declarations
// below use them by reference, by pointer or inside smart pointers. A source that calls
// LlenarComboBox or DibujarPatron includes the full Qt header itself. A member held by value would
// need the whole type and would pull the window libraries into every user of this header.
class QChart;
class QComboBox;
class QListWidget;
class TBombaSerieGrafica;
class TControlColor;
class TEcuacion3DGenerica;
class TEscena3D;
class TEscenaGrafica;
class TEscenaMapa;
class TIntegerList;
class TListaOrdenadaFabrica;
class TNubePuntos;
class TPoligono;
class TStringGrid;
class TValvulaSerieGrafica;

// The display settings the main window keeps for the whole process (colours, labels and sizes
// of the map, contours, the 3D surfaces and light, the search marker's look), at their start values.
struct TPresentacionGUI {
    // Each kind of element has its own switch, so pipes, junctions and reservoirs can be coloured
    // independently. All three start on. The start values written here are also what
    // RestablecerPresentacion goes back to, so a change of a default changes both the first
    // display and the reset.
    bool coloresTubos_ = true, coloresNodos_ = true, coloresEmbalses_ = true;
    // Only the reservoirs are labelled at the start. Whether a label is shown and whether it
    // carries the ID are separate settings, here and in the next line, and DibujarPuntos takes the
    // two as separate arguments too.
    bool etiquetaNodos_ = false, etiquetaEmbalses_ = true, etiquetaTubos_ = false;
    bool mostrarIdNodos_ = false, mostrarIdTubos_ = false, mostrarIdEmbalses_ = false;
    bool mostrarEscalaNodos_ = false, mostrarEscalaEmbalses_ = false, mostrarEscalaTubos_ = false;
    int grosorTuberias_ = 2;
    int tamanoFuenteEjes_ = 12;
    // Kept above 0 by SetTamanoNodos, which refuses 0 and less. The arrow sizes below follow a
    // looser rule: 0 is accepted there and only negative numbers are refused.
    int tamanoNodos_ = 3;
    int tamanoAccesorios_ = 5;
    int anchoFlechas_ = 7;
    int altoFlechas_ = 6;
    bool mostrarMarcas_ = true;
    // Off at the start and turned off again by NuevaRed, since contours belong to the values of
    // one network and would be meaningless over an empty one.
    bool mostrarCurvasNivel_ = false;
    int numCurvasNivel_ = 20;
    // The two resolutions are independent and multiply: 25 by 25 makes a grid of 625 cells, and
    // doubling both makes 50 by 50, or 2500. The cost of a finer surface therefore grows with the
    // product and not with either number alone.
    int resolucionHorizontal_ = 25, resolucionVertical_ = 25;
    // The contour scale runs through three colours, from red (255, 0, 0) over yellow (255, 255, 0)
    // to blue (0, 0, 255). The order of the three fields is the order along the scale.
    TColor colorInicialContorno_ = ColorRGB(255, 0, 0);
    TColor colorMedioContorno_ = ColorRGB(255, 255, 0);
    TColor colorFinalContorno_ = ColorRGB(0, 0, 255);
    double exponenteInterpolacion_ = 2.0;
    bool mostrarSuperficie_ = false, superficieRellena_ = true, nivelesSuperficie_ = false;
    int transparenciaSuperficie_ = 40;
    bool cuadriculasSuperficie_ = true;
    int estiloCuadriculasSuperficie_ = 0;
    bool mostrarTerreno_ = false, terrenoRelleno_ = true, nivelesTerreno_ = false;
    int transparenciaTerreno_ = 40;
    bool cuadriculasTerreno_ = false;
    int estiloCuadriculasTerreno_ = 0;
    bool colorearTubos3D_ = true;
    bool mostrarEjes_ = false;
    int intensidadLuz_ = 40;
    TColor colorFondo3D_ = kColorBlanco;
    bool longitudAutomatica_ = true;
    // Search marker.
    bool gradienteMarcador_ = true;
    // The marker's look lives in this block and so goes back to its start values with the other
    // display settings. Its position, its visibility and its blinking are members of TControlGUI
    // and are left alone by such a reset.
    int tamanoMarcador_ = 5;
    int formaMarcador_ = 1;
    // In seconds, as the parameter of SetTiempoIntermitencia says.
    int tiempoIntermitencia_ = 2;
    TColor colorCentralMarcador_ = ColorRGB(0, 0, 255);
    TColor colorAlrededorMarcador_ = ColorRGB(255, 255, 0);
};

// Private inheritance puts the settings in the class as if they were its own fields, while code
// outside can neither name them nor convert the controller to TPresentacionGUI. Keeping them
// together in a base also lets RestablecerPresentacion replace the whole block with one
// assignment, so a setting added to the struct is covered by the reset without further work.
class TControlGUI : private TPresentacionGUI {
public:
    // The process-wide instance, made on the first call. Making it reads "Tanque.bmp" of the
    // current directory: when that fails no instance remains and the next call tries again.
    static TControlGUI& GetInstance();
    // Copying is ruled out because there is one controller for the process. A copy would hold the
    // same controller references and share the chart series through their shared pointers, yet
    // keep its own extent, zoom and marker state, and the two would drift apart.
    TControlGUI(const TControlGUI&) = delete;
    // A map table of the shown variable of one kind, its positions as numbers, and its largest
    // and smallest value.
    struct TTablaMapa {
        TMatriz matriz;
        // Rows here correspond to the rows of matriz, which is how PosicionAccesorio finds a
        // fitting from its row number. The positions are kept as numbers beside the table so that
        // drawing need not turn texts back into numbers.
        TPosicionesMapa posiciones;
        // With menor, this is the range against which FraccionColor places a value. Both start at
        // 0, which is the case of no range at all: largest and smallest are equal and their
        // difference cannot serve as a divisor.
        double mayor = 0;
        double menor = 0;
    };
    // Assignment of the whole controller is deleted, and its reference members could not be
    // rebound anyway. RestablecerPresentacion is not affected, because it casts to
    // TPresentacionGUI first and so uses the assignment of that struct, which touches only the
    // settings.
    TControlGUI& operator=(const TControlGUI&) = delete;
    ~TControlGUI();

    // A const method that still hands out a modifiable object: constness of the controller does
    // not reach through a reference member. The class is only declared in this header, so a caller
    // that uses the result needs its own include for TListaOrdenadaFabrica.
    TListaOrdenadaFabrica& GetFabrica() const { return fabrica_; }
    const std::string& GetArchivoTanque() const { return archivoTanque_; }

    // ---- Network files ----------------------------------------------------------------------
    const std::string& GetNombreArchivo() const { return nombreArchivo_; }
    // Only records the text; no file is opened or written here. GetNombreArchivo returns a
    // reference to this same member, so a caller that wants to keep the old name across a change
    // must copy it first.
    void SetNombreArchivo(const std::string& Nombre) { nombreArchivo_ = Nombre; }
    // Empty network, no file name, contours off, junction and link IDs from "1" again, extent
    // 0..1000 both ways. No redraw.
    void NuevaRed();
    // Unlike ImportarInp, whose contract includes recording the name, redrawing and fitting the
    // axes, nothing of that kind is promised for this one. Use ImportarInp when the whole sequence
    // is wanted.
    void LoadFromTextFile(const std::string& Archivo);
    void SaveToTextFile(const std::string& Archivo);
    // Loads, records the name, redraws and fits the axes to the network.
    void ImportarInp(const std::string& Archivo);
    // A database load forgets the file name, so that saving asks for one; then redraws.
    void LoadFromAccess(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    void LoadFromInterBase(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    void SaveToInterBase(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    // The read drawing's network replaces the current one only when its import succeeds.
    void CrearRedDesdeDXF(const std::string& ArchivoCotas);

    // ---- Display options --------------------------------------------------------------------
    // Every display setting back to its start value (used by tests).
    void RestablecerPresentacion() { static_cast<TPresentacionGUI&>(*this) = TPresentacionGUI{}; }
    // The inline setters of this section store the value and do nothing else. Nothing on the
    // screen changes until the map or the 3D view is drawn again, so a form can set several
    // options in a row and pay for one redraw at the end.
    bool GetColoresTubos() const { return coloresTubos_; }
    void SetColoresTubos(bool Valor) { coloresTubos_ = Valor; }
    bool GetColoresNodos() const { return coloresNodos_; }
    void SetColoresNodos(bool Valor) { coloresNodos_ = Valor; }
    bool GetColoresEmbalses() const { return coloresEmbalses_; }
    void SetColoresEmbalses(bool Valor) { coloresEmbalses_ = Valor; }
    bool GetEtiquetaNodos() const { return etiquetaNodos_; }
    void SetEtiquetaNodos(bool Valor) { etiquetaNodos_ = Valor; }
    bool GetEtiquetaEmbalses() const { return etiquetaEmbalses_; }
    void SetEtiquetaEmbalses(bool Valor) { etiquetaEmbalses_ = Valor; }
    bool GetEtiquetaTubos() const { return etiquetaTubos_; }
    void SetEtiquetaTubos(bool Valor) { etiquetaTubos_ = Valor; }
    // Concerns what a label says, not whether there is one. EtiquetaNodos is the switch for that.
    bool GetMostrarIdNodos() const { return mostrarIdNodos_; }
    void SetMostrarIdNodos(bool Valor) { mostrarIdNodos_ = Valor; }
    bool GetMostrarIdTubos() const { return mostrarIdTubos_; }
    void SetMostrarIdTubos(bool Valor) { mostrarIdTubos_ = Valor; }
    bool GetMostrarIdEmbalses() const { return mostrarIdEmbalses_; }
    void SetMostrarIdEmbalses(bool Valor) { mostrarIdEmbalses_ = Valor; }
    bool GetMostrarEscalaNodos() const { return mostrarEscalaNodos_; }
    void SetMostrarEscalaNodos(bool Valor) { mostrarEscalaNodos_ = Valor; }
    bool GetMostrarEscalaEmbalses() const { return mostrarEscalaEmbalses_; }
    void SetMostrarEscalaEmbalses(bool Valor) { mostrarEscalaEmbalses_ = Valor; }
    bool GetMostrarEscalaTubos() const { return mostrarEscalaTubos_; }
    void SetMostrarEscalaTubos(bool Valor) { mostrarEscalaTubos_ = Valor; }
    int GetGrosorTuberias() const { return grosorTuberias_; }
    void SetGrosorTuberias(int Valor) { grosorTuberias_ = Valor; }
    int GetTamanoFuenteEjes() const { return tamanoFuenteEjes_; }
    void SetTamanoFuenteEjes(int Valor) { tamanoFuenteEjes_ = Valor; }
    int GetTamanoNodos() const { return tamanoNodos_; }
    // 0 or less: "El tamaño de los Nodos debe ser mayor a 0".
    void SetTamanoNodos(int Valor);
    int GetAnchoFlechas() const { return anchoFlechas_; }
    // Below 0: "El ancho de las flechas debe ser mayor o igual a 0".
    void SetAnchoFlechas(int Valor);
    int GetAltoFlechas() const { return altoFlechas_; }
    // Below 0: "El alto de las flechas debe ser mayor o igual a 0".
    void SetAltoFlechas(int Valor);
    bool GetMostrarMarcas() const { return mostrarMarcas_; }
    void SetMostrarMarcas(bool Valor) { mostrarMarcas_ = Valor; }
    bool GetMostrarCurvasNivel() const { return mostrarCurvasNivel_; }
    void SetMostrarCurvasNivel(bool Valor) { mostrarCurvasNivel_ = Valor; }
    int GetNumCurvasNivel() const { return numCurvasNivel_; }
    // Stored as given, like the resolutions that follow. There is no check and no error text here,
    // as there is for node and arrow sizes, so the caller provides a number that makes sense for
    // drawing.
    void SetNumCurvasNivel(int Valor) { numCurvasNivel_ = Valor; }
    int GetResolucionHorizontal() const { return resolucionHorizontal_; }
    void SetResolucionHorizontal(int Valor) { resolucionHorizontal_ = Valor; }
    int GetResolucionVertical() const { return resolucionVertical_; }
    void SetResolucionVertical(int Valor) { resolucionVertical_ = Valor; }
    // The colours are returned by value, so what the caller receives is a copy and later changes
    // to the settings do not show in it.
    TColor GetColorInicialContorno() const { return colorInicialContorno_; }
    TColor GetColorMedioContorno() const { return colorMedioContorno_; }
    TColor GetColorFinalContorno() const { return colorFinalContorno_; }
    double GetExponenteInterpolacion() const { return exponenteInterpolacion_; }
    void SetExponenteInterpolacion(double Valor) { exponenteInterpolacion_ = Valor; }
    bool GetMostrarSuperficie() const { return mostrarSuperficie_; }
    void SetMostrarSuperficie(bool Valor) { mostrarSuperficie_ = Valor; }
    bool GetSuperficieRellena() const { return superficieRellena_; }
    void SetSuperficieRellena(bool Valor) { superficieRellena_ = Valor; }
    bool GetNivelesSuperficie() const { return nivelesSuperficie_; }
    void SetNivelesSuperficie(bool Valor) { nivelesSuperficie_ = Valor; }
    int GetTransparenciaSuperficie() const { return transparenciaSuperficie_; }
    void SetTransparenciaSuperficie(int Valor) { transparenciaSuperficie_ = Valor; }
    bool GetCuadriculasSuperficie() const { return cuadriculasSuperficie_; }
    void SetCuadriculasSuperficie(bool Valor) { cuadriculasSuperficie_ = Valor; }
    int GetEstiloCuadriculasSuperficie() const { return estiloCuadriculasSuperficie_; }
    void SetEstiloCuadriculasSuperficie(int Valor) { estiloCuadriculasSuperficie_ = Valor; }
    // The terrain has the same set of options as the surface of the variable, kept apart so that
    // both can be shown at once with different fill, levels, transparency and grid. Their start
    // values agree except for the grid, which is on for the surface and off for the terrain. An
    // option added to one set usually needs its twin in the other.
    bool GetMostrarTerreno() const { return mostrarTerreno_; }
    void SetMostrarTerreno(bool Valor) { mostrarTerreno_ = Valor; }
    bool GetTerrenoRelleno() const { return terrenoRelleno_; }
    void SetTerrenoRelleno(bool Valor) { terrenoRelleno_ = Valor; }
    bool GetNivelesTerreno() const { return nivelesTerreno_; }
    void SetNivelesTerreno(bool Valor) { nivelesTerreno_ = Valor; }
    int GetTransparenciaTerreno() const { return transparenciaTerreno_; }
    void SetTransparenciaTerreno(int Valor) { transparenciaTerreno_ = Valor; }
    bool GetCuadriculasTerreno() const { return cuadriculasTerreno_; }
    void SetCuadriculasTerreno(bool Valor) { cuadriculasTerreno_ = Valor; }
    int GetEstiloCuadriculasTerreno() const { return estiloCuadriculasTerreno_; }
    void SetEstiloCuadriculasTerreno(int Valor) { estiloCuadriculasTerreno_ = Valor; }
    bool GetColorearTubos3D() const { return colorearTubos3D_; }
    void SetColorearTubos3D(bool Valor) { colorearTubos3D_ = Valor; }
    bool GetMostrarEjes() const { return mostrarEjes_; }
    void SetMostrarEjes(bool Valor) { mostrarEjes_ = Valor; }
    int GetIntensidadLuz() const { return intensidadLuz_; }
    void SetIntensidadLuz(int Valor) { intensidadLuz_ = Valor; }
    TColor GetColorFondo3D() const { return colorFondo3D_; }
    bool GetLongitudAutomatica() const { return longitudAutomatica_; }
    // Size of the valve and pump symbols (pixels).
    int GetTamanoAccesorios() const { return tamanoAccesorios_; }

    // ---- Colour scales, passed on to the colour-scale controller ----------------------------
    void AddEscala(const std::string& Nombre, const TIntegerList& Colores);
    // Scales and their uses are two separate things: a scale is a name with a list of colours, and
    // a destination refers to a scale by name through AsignarEscala. Look at the destinations that
    // use a name before removing it.
    void EliminarEscala(const std::string& Nombre);
    bool ExisteEscala(const std::string& Nombre) const;
    // Gives a reference and not a copy. Copy the list if it has to outlast a later
    // SetColoresEscala or EliminarEscala on the same name.
    const TIntegerList& GetColoresEscala(const std::string& Nombre) const;
    void SetColoresEscala(const std::string& Nombre, const TIntegerList& Colores);
    // The names come as a vector of their own, so a loop over it can add or remove scales without
    // disturbing the loop.
    std::vector<std::string> GetNombresEscalas() const;
    int GetNumEscalas() const;
    // Both arguments are texts, and the scale comes first, then the destination. Swapped arguments
    // compile just as well.
    void AsignarEscala(const std::string& Escala, const std::string& Destino);
    std::string GetEscalaAsignada(const std::string& Destino) const;
    // Goes from the destination straight to its colours, where GetEscalaAsignada stops at the name
    // of the scale. DibujarPuntos receives such a destination text, so a drawing method need not
    // know which scale is in use.
    const TIntegerList& GetColoresDestino(const std::string& Destino) const;

    // ---- Operations that do more than forward -----------------------------------------------
    // "X" and "Y" name special groups and are refused; the fifth and sixth texts change places.
    void CrearGrupo(const std::string& ID, const std::string& Descripcion, const std::string& Tipo,
                    const std::string& Variable, const std::string& Texto5, const std::string& Texto6, double Valor1,
                    double Valor2);
    // The group is given by its members instead of by a condition on a variable. Objetos holds
    // plain pointers to the items themselves, so no item is copied by building the list.
    void CrearGrupoEnumeracion(const std::string& ID, const std::string& Descripcion, const std::string& Tipo,
                               const std::vector<TAgrupableItem*>& Objetos);
    void EliminarGrupo(const std::string& ID);
    void AddCurva(const std::string& ID);
    // A name that is no pipe variable fails an assertion naming this source.
    void SetTuboProp(const std::string& Variable);
    // Posicion is the place in the list and not the ID. The element is picked by the text "NODO"
    // and the coordinate by the text "X", so the compiler cannot catch a misspelling in either.
    // SetYNodo differs from this only in the second text.
    void SetXNodo(int Posicion, double X) { C().SetValorObjeto("NODO", "X", Posicion, X); }
    void SetYNodo(int Posicion, double Y) { C().SetValorObjeto("NODO", "Y", Posicion, Y); }
    // The valve number (the target's fourth argument) comes second here.
    void UpdateValvulaVRPCompleta(const std::string& ID, double Posicion, const std::string& UnionIni,
                                  const std::string& UnionFin, bool SoloUniones, double D, double L, double Rugosidad,
                                  double K, double ZValvula, double PObjetivo, const std::string& Estado);
    // Here Posicion is the second argument and ZValvula comes after K, as in the VRP, VPG and VBP
    // versions. UpdateValvulaVRCCompleta, further down, has another order. The doubles from D to
    // QObjetivo are interchangeable to the compiler, so a swap among them goes unnoticed.
    void UpdateValvulaVCCCompleta(const std::string& ID, double Posicion, const std::string& UnionIni,
                                  const std::string& UnionFin, bool SoloUniones, double D, double L, double Rugosidad,
                                  double K, double ZValvula, double QObjetivo, const std::string& Estado);
    // Takes three numbers, Alpha, Beta and Gamma, where the other versions have a single target,
    // so Estado moves two places back. Otherwise the order is that of its neighbours.
    void UpdateVPGCompleta(const std::string& ID, double Posicion, const std::string& UnionIni,
                           const std::string& UnionFin, bool SoloUniones, double D, double L, double Rugosidad,
                           double K, double ZValvula, double Alpha, double Beta, double Gamma,
                           const std::string& Estado);
    void UpdateValvulaVBPCompleta(const std::string& ID, double Posicion, const std::string& UnionIni,
                                  const std::string& UnionFin, bool SoloUniones, double D, double L, double Rugosidad,
                                  double K, double ZValvula, double CaidaPresion, const std::string& Estado);
    // Position of the pump in the pump list, as the pump's time table takes it; a link that is
    // no pump is refused.
    int GetIndiceBomba(const std::string& ID) const;
    // Without extended-period results, one time "00:00".
    TListaIDs GetListaTiempos();
    // Takes the kind alone and works with its current variable, while GetUnidadesVariable is told
    // the variable by the caller. The returned list is not a copy.
    TListaGenerica& GetUnidadesVariableActual(const std::string& Tipo);
    // The unit comes back through the last argument, whose previous text is replaced.
    void GetUnidadVariableActual(const std::string& Tipo, std::string& Unidad);
    // Each runs the steady calculation first.
    double GetPotenciaEntrada();
    // Because the steady calculation comes first, reading this together with GetPotenciaEntrada
    // and GetIANC makes three calculations. The versions that end in Hora let the caller decide
    // about the calculation instead.
    double GetPotenciaDisipada();
    double GetIANC();
    // At that time of day ("hh:mm"); with Calcular an extended-period run first.
    double CalcularIANCHora(const std::string& Hora, bool Calcular);
    // To get several of these figures, let one call run with Calcular true and the others with
    // false: the later ones then work on results already there and the extended-period run is not
    // repeated. With false on the first call, the results must come from an earlier run.
    double CalcularPotenciaDisipadaHora(const std::string& Hora, bool Calcular);
    double CalcularPotenciaEntradaHora(const std::string& Hora, bool Calcular);
    // The target pressure follows Calcular, so the flag is the second argument in the whole group
    // and the extra value stays last.
    double CalcularIndiceResilienciaHora(const std::string& Hora, bool Calcular, double PresionObjetivo);
    // Takes the four lists over once the results are made.
    void GenerarSeriesResultados(std::unique_ptr<std::vector<std::string>>& VariablesTubo,
                                 std::unique_ptr<std::vector<std::string>>& VariablesNodo,
                                 std::unique_ptr<std::vector<std::string>>& Tubos,
                                 std::unique_ptr<std::vector<std::string>>& Nodos);
    // Each wraps the target's error in its prefix.
    void AddValvulaEnTubo(const std::string& Tipo, const std::string& TuboID);
    // Places the valve at a given position on an existing pipe. The kind comes before the pipe ID,
    // and both are texts, so a swapped pair would only show when the program runs.
    void AddValvulaEnPosicion(const std::string& Tipo, const std::string& TuboID, double Posicion, double ZValvula);
    // Brings its own end unions and pipe data, so it does not need an existing pipe as the two
    // methods above do. PorDefecto is the last argument here, as it is in AddTubo, but not in
    // AddNodo or AddEmbalse.
    void AddValvulaNueva(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                         const std::string& UnionFin, double D, double L, double Rugosidad, double K,
                         bool PorDefecto);
    // SoloUniones comes directly after the ID here, before the two union names. In the complete
    // versions for VRP, VCC, VPG and VBP valves it follows them.
    void UpdateValvulaCompleta(const std::string& ID, bool SoloUniones, const std::string& UnionIni,
                               const std::string& UnionFin, double D, double L, double Rugosidad, double K,
                               double Posicion, double ZValvula, const std::string& Estado);
    void UpdateValvulaPosicion(const std::string& ID, double Posicion, double ZValvula);
    void UpdateValvulaVRP(const std::string& ID, double Posicion, double ZValvula, double PObjetivo);
    void UpdateValvulaVBPPosicion(const std::string& ID, double Posicion, double ZValvula, double CaidaPresion);
    void UpdateBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2, double Q3);

    // ---- Map drawing ------------------------------------------------------------------------
    // Takes the chart as the map and puts every map series on it.
    void InicializarSeries(TEscenaMapa& Chart);
    // Null until InicializarSeries has been given a chart, so a caller tests the result before
    // using it. The pointer gives access and not ownership.
    TEscenaMapa* GetMapa() const { return mapa_; }
    void LimpiarSeries();
    // The whole network again from the tables of the shown variables; without a map nothing.
    // Any failure reads "No se pudo dibujar la red\n" + its message.
    void DibujarRed();
    void DibujarTubos();
    void DibujarUniones();
    void DibujarNodos();
    void DibujarEmbalses();
    void DibujarTanques();
    void DibujarValvulas();
    void DibujarBombas();
    void DibujarMarcas();
    // Coordinates are grouped by axis and not by end point: the first end is (X1, Y1, Z1), but the
    // arguments run X1, X2, Y1, Y2, Z1, Z2. For a pipe from (0, 0, 5) to (100, 50, 8) the call is
    // 0, 100, 0, 50, 5, 8. Six doubles in a row compile in any order, and point order would draw a
    // different line.
    void DibujarTuboConVertices(const std::string& ID, const std::string& Etiqueta, TColor Color, double X1,
                                double X2, double Y1, double Y2, double Z1, double Z2, bool Sentido);
    // The way in for callers who know only the ID of the fitting. The private PosicionAccesorio
    // does the same for a drawing loop that already has the table row in hand.
    void GetPosicionAccesorio(const std::string& ID, double& X, double& Y);
    // A value's place in its kind's range, 0 to 1: "Infinito" 1, "-Infinito" 0; with no range the
    // divisor is 1, or the fraction is 1 when IgualesArriba.
    static double FraccionColor(const std::string& Texto, double Menor, double Mayor, bool Absoluto,
                                bool IgualesArriba);
    // The map series, for the window and its tests (null before the first InicializarSeries).
    struct TSeriesMapa {
        std::shared_ptr<TSerieVectores> tubos;
        std::shared_ptr<TSeriePuntos> nodos;
        // The valve and pump series are incomplete types at this point. A shared_ptr member allows
        // that, because the way to destroy the object is fixed when the pointer is made. A
        // unique_ptr here would need the full type wherever this struct is destroyed.
        std::shared_ptr<TValvulaSerieGrafica> valvulas;
        std::shared_ptr<TBombaSerieGrafica> bombas;
        std::shared_ptr<TSeriePuntos> embalses;
        // Tanks are an image series while junctions and reservoirs are points, which is why the
        // controller keeps the name of a bitmap in archivoTanque_.
        std::shared_ptr<TSerieImagenes> tanques;
        std::shared_ptr<TSeriePuntos> etiquetasTubos;
        // The search marker. It is easily confused with marcas, two fields further down, which
        // belongs to the marks of the map that AddMarca creates.
        std::shared_ptr<TSeriePuntos> marcador;
        std::shared_ptr<TSerieVectores> vertices;
        std::shared_ptr<TSeriePuntos> marcas;
        std::shared_ptr<TSeriePuntos> extension;
    };
    // The struct is read-only for the caller, but the series it points to are not, since const
    // does not pass through a shared_ptr. A copy of the struct shares the series with the
    // controller instead of duplicating them.
    const TSeriesMapa& GetSeriesMapa() const { return series_; }

    // ---- Map extent, axes, hit tests, new IDs, status text, zone groups ----------------------
    void SetExtensionMapa(double XMin, double YMin, double XMax, double YMax);
    // Returns the extent kept by this class, which may have been set by hand and need not match
    // the network. GetExtension, in the forwarded group, asks the controller for the extent of the
    // network itself. The order is both minima and then both maxima; four doubles in another order
    // would compile too.
    void GetExtensionMapa(double& XMin, double& YMin, double& XMax, double& YMax) const;
    void AjustarExtensionARed();
    void CrearSerieExtension();
    void DibujarExtension();
    void AjustarEjes();
    void AjustarProporcionEjes();
    void AplicarLimitesEjes();
    void SetEjesVisibles();
    void SetColorFondo(TColor Color);
    TColor GetColorFondo() const;
    double GetZoom() const { return zoom_; }
    // Only stores the number. The axes do not move by this call alone.
    void SetZoom(double Zoom) { zoom_ = Zoom; }
    // Each: the element's position in its list, or -1. X and Y are pixels of the map.
    int BuscarNodoEnPunto(double X, double Y, double Tolerancia);
    int BuscarFuenteEnPunto(double X, double Y, double Tolerancia);
    int BuscarTuboEnPunto(double X, double Y, double Tolerancia);
    int BuscarValvulaEnPunto(double X, double Y, double Tolerancia);
    // The result is a position in the list of that kind of valve. A 0 from here and a 0 from
    // BuscarVCCEnPunto are two different valves, so the position must go only to methods that work
    // on the same list.
    int BuscarVRPEnPunto(double X, double Y, double Tolerancia);
    int BuscarVCCEnPunto(double X, double Y, double Tolerancia);
    int BuscarVPGEnPunto(double X, double Y, double Tolerancia);
    int BuscarChequeEnPunto(double X, double Y, double Tolerancia);
    int BuscarVRCEnPunto(double X, double Y, double Tolerancia);
    int BuscarVBPEnPunto(double X, double Y, double Tolerancia);
    int BuscarBombaEnPunto(double X, double Y, double Tolerancia);
    int BuscarMarcaEnPunto(double X, double Y, double Tolerancia);
    // pixel = slope x value + intercept on each axis of the chart, from its values at pixels
    // 100 and 1000.
    static void CalibrarEscalaPixeles(const TEscenaMapa& Chart, double& DX, double& FX, double& DY, double& FY);
    std::string GenerarIdNodo();
    // Junctions and links have separate methods because their names are checked against different
    // lists: GenerarId receives the taken names together with the counter. A junction and a pipe
    // may therefore both be called "1".
    std::string GenerarIdTubo();
    std::string GenerarIdVertice();
    std::string GenerarIdMarca();
    void GetTextoEstado(std::string& Texto);
    double GetXVerticeCentral(const std::string& TuboID);
    // Goes with GetXVerticeCentral and needs the same pipe ID. Nothing may change the vertices of
    // the pipe between the two calls, or the X and the Y would belong to different points.
    double GetYVerticeCentral(const std::string& TuboID);
    // Stores the pointer as it comes, without copying the polygon. The polygon has to exist
    // whenever a zone group is made, and it has to be set before CrearGrupoPorZona, which has no
    // polygon argument.
    void SetPoligonoZona(TPoligono* Poligono) { poligonoZona_ = Poligono; }
    // "NODO" or "TUBO", else "Tipo no definido".
    void CrearGrupoPorZona(const std::string& ID, const std::string& Descripcion, const std::string& Tipo);
    // Returns nothing in spite of its name. It takes the ID and the description of a group, just
    // as CrearGrupoPorZona does without the kind, and works on the polygon set before through
    // SetPoligonoZona.
    void GetNodosEnPoligono(const std::string& ID, const std::string& Descripcion);
    void GetTubosEnPoligono(const std::string& ID, const std::string& Descripcion);

    // ---- 3D view ----------------------------------------------------------------------------
    void Dibujar3D(TEscena3D& Chart);
    // The 3D series are a set of their own, kept in series3D_ and apart from the map series. The
    // map can therefore be drawn again without disturbing the 3D view.
    void CrearSeries3D(TEscena3D& Chart);
    void DibujarNodos3D(TEscena3D& Chart);
    void DibujarTubos3D(TEscena3D& Chart);
    // The counterpart of DibujarTuboConVertices with the same grouping by axis, but the last pair
    // is H1 and H2 in place of Z1 and Z2. An elevation becomes a height of the 3D view through
    // Altura, so raw elevations and heights must not be mixed within one pipe.
    void DibujarTuboConVertices3D(const std::string& ID, const std::string& Etiqueta, TColor Color, double X1,
                                  double X2, double Y1, double Y2, double H1, double H2, bool Sentido);
    // Surface and contours of the junction variable on the 3D chart or the map. Any failure
    // reads "No se pudieron dibujar las curvas de superficie".
    void DibujarSuperficie(TEscenaGrafica& Chart);
    // Takes no chart, unlike DibujarSuperficie, so the caller need not know where a surface would
    // be drawn or whether one is switched on at all.
    void DibujarSuperficieSiActiva();
    // Feeds one table of junctions to two receivers, the point cloud and the interpolation, so
    // that both are built from the same samples. Primero is the row to begin with.
    double CargarPuntosUniones(TTablaMapa& Tabla, TNubePuntos& Nube, TEcuacion3DGenerica& Superficie,
                               double XMin, double YMin, int Primero, bool Desplazar);
    // Suma comes by value and the result is the return value, so a loop that accumulates has to
    // pass the result of each call into the next one. Dropping the return value loses the sum.
    static double AgregarPuntoNube(TNubePuntos& Nube, TEcuacion3DGenerica& Superficie, double X, double Y,
                                   double Valor, double Suma);
    // The interpolation of N samples: gravitational (exponent 2) from 100 on, Kriging below.
    static std::unique_ptr<TEcuacion3DGenerica> Interpolacion(int N);
    bool SuperficieNoEsAltura();
    // Height of an elevation in the 3D view.
    double Altura(double Z) const { return desplazamiento3D_ + escala3D_ * (Z - zMin3D_); }
    // The height at which the lowest elevation is drawn, since Altura adds to it the scaled
    // distance from zMin3D_. With offset 10, scale 2 and lowest elevation 100, an elevation of 130
    // gives 10 + 2 x (130 - 100) = 70, and an elevation of 100 gives 10. At the start values 0, 1
    // and 0 the height equals the elevation.
    double GetDesplazamiento3D() const { return desplazamiento3D_; }
    // Multiplies differences of elevation, so it stretches the relief without moving its lowest
    // point. A scale of 0 would put every element at the same height.
    double GetEscala3D() const { return escala3D_; }
    // A smaller set than that of the map: tanks, valves, pumps, marks and the search marker have
    // no series here. Code that walks over the map series cannot assume a partner for each of them
    // in the 3D view.
    struct TSeries3D {
        std::shared_ptr<TSeriePuntos> nodos;
        std::shared_ptr<TSeriePuntos> embalses;
        std::shared_ptr<TSerieVectores> vertices;
    };
    const TSeries3D& GetSeries3D() const { return series3D_; }

    // ---- Search marker ----------------------------------------------------------------------
    // How a blinking is started; without one the marker is shown without blinking.
    void SetCreadorIntermitencia(TCreadorIntermitencia Creador) { creadorIntermitencia_ = std::move(Creador); }
    void SetPosicionMarcador(double X, double Y);
    // Changes the flag and nothing else: no series is drawn or hidden here, and a running blink is
    // not touched.
    void SetMarcadorVisible(bool Visible) { marcadorVisible_ = Visible; }
    void SetTamanoMarcador(int Tamano);
    int GetTamanoMarcador() const { return tamanoMarcador_; }
    void SetFormaMarcador(int Forma);
    // Whole seconds, so a blink time below one second other than 0 cannot be expressed.
    void SetTiempoIntermitencia(int Segundos);
    int GetTiempoIntermitencia() const { return tiempoIntermitencia_; }
    void SetColorCentralMarcador(TColor Color);
    void SetColorAlrededorMarcador(TColor Color);
    void SetGradienteMarcador(bool Gradiente);
    // Uses the creator stored by SetCreadorIntermitencia at the moment of the call, so a window
    // that wants blinking sets it before the first marker is shown.
    void MostrarMarcadorSeleccion();
    void DetenerIntermitencia();
    // Started means either that a blink object exists or that the marker was shown with no way to
    // blink. The second flag is needed because without a creator intermitencia_ stays null, and a
    // test of the pointer alone would report that nothing had been started.
    bool GetIntermitenciaIniciada() const { return intermitencia_ != nullptr || intermitenciaSinReloj_; }
    // Lends the blink object without giving up ownership. The result may be null, even when
    // GetIntermitenciaIniciada is true, and it becomes invalid as soon as the controller replaces
    // or releases the object, so it should not be stored.
    IIntermitencia* GetIntermitencia() const { return intermitencia_.get(); }

    // ---- Controls and small charts (window libraries) ---------------------------------------
    // Each fill selects as it says; filling never fires a user's change.
    void LlenarComboBox(QComboBox& Combo, TListaGenerica& Lista);
    void LlenarComboBoxStrings(QComboBox& Combo, const std::vector<std::string>& Textos);
    // Looks the ID up in the list and selects in the combo, so the combo must have been filled
    // from that same list. After a change of the list, fill the combo again first.
    void SeleccionarItemEnCombo(QComboBox& Combo, TListaGenerica& Lista, const std::string& ID);
    void LlenarComboVariables(QComboBox& Combo, const std::string& Tipo);
    // The units depend on the variable chosen in the other combo. Filling a combo does not fire a
    // change, so code that fills the variables from the program has to call this itself; only a
    // choice made by the user would announce itself.
    void LlenarComboUnidades(QComboBox& Combo, const std::string& Tipo, const std::string& Variable);
    void LlenarComboMateriales(QComboBox& Combo);
    void LlenarComboEscenarios(QComboBox& Combo);
    // The IDs sorted by EsIDMenor, equal ones in list order; the first selected.
    void LlenarListaIDs(QListWidget& Lista, TListaGenerica& Items);
    // Whole numbers compare as numbers, anything else as texts by character code.
    static bool EsIDMenor(const std::string& A, const std::string& B);
    void LlenarGridPatron(TMatrizGenerica& Tabla, TStringGrid& Grid);
    // Replaces the chart's series by one area series; with rows, the axes "Hora" and
    // "Multiplicador" and a blue point (hours, multiplier) a row of the pattern table.
    void DibujarPatron(TMatrizGenerica& Tabla, QChart& Chart);
    void LlenarGridCurva(TMatrizGenerica& Tabla, TStringGrid& Grid);
    // The grid is only read, and the table is a new object that belongs to the caller. Later edits
    // of the grid do not reach it.
    std::unique_ptr<TMatrizGenerica> GridAMatriz(const TStringGrid& Grid);
    // Every column (from 0) of the rows below the fixed ones, none for a grid of fewer than three
    // rows; with Convertir, column 0's "hh:mm" becomes whole minutes.
    std::unique_ptr<TMatrizGenerica> GridAMatrizTiempo(const TStringGrid& Grid, bool Convertir);
    // The chart of a two-column result table (x in column 0, y in column 1): the chart cleared,
    // no legend, both axes, blue circles of size 3 joined by straight segments. A cell that is no
    // number: "No se pudo dibujar los resultados. Puede ser porque existen elementos con nombres
    // no numéricos."
    void DibujarResultados(TMatrizGenerica& Tabla, QChart& Chart);

    // ---- Design and calibration, forwarded to the application controller -----------------
    void AddConjuntoDiametros(const std::string& Nombre, const std::string& Unidad, std::vector<double> Diametros) { return C().AddConjuntoDiametros(Nombre, Unidad, std::move(Diametros)); }
    // A return of a void expression is legal C++ and is used throughout the forwards below. It has
    // a useful effect: if the target in the controller started to return a value, the line would
    // stop compiling instead of dropping the value silently.
    void AplicarIndividuoAG(const std::string& Nombre) { return C().AplicarIndividuoAG(Nombre); }
    void AplicarIndividuoAGFugas(int K) { return C().AplicarIndividuoAGFugas(K); }
    void AplicarIndividuoGenetico(int Rango) { return C().AplicarIndividuoGenetico(Rango); }
    // The list comes by value and is moved on, so a caller that no longer needs its vector can
    // move it in and no texts are copied. A caller that passes a named vector keeps its own, at
    // the price of one copy.
    double CalcularAdaptabilidadAG(std::vector<std::string> Series) { return C().CalcularAdaptabilidadAG(std::move(Series)); }
    double CalcularFlechaSugerida() { return C().CalcularFlechaSugerida(); }
    // The progress object is passed by reference and used while the calculation runs, so it has to
    // live until the call returns.
    void CalibrarAG(TModeloProgresoProceso& Progreso) { return C().CalibrarAG(Progreso); }
    void CalibrarAGFugas(const TParamCalibracionGenetica& Parametros, TModeloProgresoProceso& Progreso) { return C().CalibrarAGFugas(Parametros, Progreso); }
    void CalibrarLD(const std::string& Texto, TModeloProgresoProceso& Progreso) { return C().CalibrarLD(Texto, Progreso); }
    void CalibrarRestricciones(std::vector<std::string> Series, TModeloProgresoProceso& Progreso) { return C().CalibrarRestricciones(std::move(Series), Progreso); }
    int DisenoAlgoritmoGenetico(const TParametrosDisenoGeneticoOV& Parametros, TModeloProgresoProceso& Progreso) { return C().DisenoAlgoritmoGenetico(Parametros, Progreso); }
    int DisenoAYDD() { return C().DisenoAYDD(); }
    void DisenoHarmonySearch(TModeloProgresoProceso& Progreso) { return C().DisenoHarmonySearch(Progreso); }
    int DisenoOPUS() { return C().DisenoOPUS(); }
    int DisenoRapido() { return C().DisenoRapido(); }
    int DisenoSOGH() { return C().DisenoSOGH(); }
    double GetCoeficiente1Costo() { return C().GetCoeficiente1Costo(); }
    double GetCoeficiente2Costo() { return C().GetCoeficiente2Costo(); }
    std::string GetConjuntoDiametrosActual() { return C().GetConjuntoDiametrosActual(); }
    std::vector<std::string> GetConjuntosDiametros() { return C().GetConjuntosDiametros(); }
    double GetConstanteCosto() { return C().GetConstanteCosto(); }
    double GetCostoRed() { return C().GetCostoRed(); }
    std::string GetEcuacionFriccion() { return C().GetEcuacionFriccion(); }
    double GetExponente1Costo() { return C().GetExponente1Costo(); }
    double GetExponente2Costo() { return C().GetExponente2Costo(); }
    // Returns the controller's own object: what is set through this reference acts on the next
    // design run without being passed back.
    THarmonySearch& GetHarmonySearch() { return C().GetHarmonySearch(); }
    std::vector<std::string> GetListaCalculosAdaptabilidad() { return C().GetListaCalculosAdaptabilidad(); }
    double GetMaximoCoeficienteFugas() { return C().GetMaximoCoeficienteFugas(); }
    void GetMejorArmonia(int& Improvisaciones, int& Infactible) { return C().GetMejorArmonia(Improvisaciones, Infactible); }
    std::vector<std::string> GetMetodosGeneracionInicialAG() { return C().GetMetodosGeneracionInicialAG(); }
    std::vector<std::string> GetMetodosMutacionAG() { return C().GetMetodosMutacionAG(); }
    std::vector<std::string> GetMetodosReproduccionAG() { return C().GetMetodosReproduccionAG(); }
    std::vector<std::string> GetMetodosSeleccionAG() { return C().GetMetodosSeleccionAG(); }
    double GetMinimoCoeficienteFugas() { return C().GetMinimoCoeficienteFugas(); }
    int GetNumeroCalculosDisenoAG() { return C().GetNumeroCalculosDisenoAG(); }
    int GetNumeroGeneracionesAG() { return C().GetNumeroGeneracionesAG(); }
    // A modifiable reference to the parameters the controller keeps. CalibrarAGFugas still takes
    // its parameters as an argument, so editing them here starts nothing; they have to be handed
    // over when the calibration is called.
    TParamCalibracionGenetica& GetParametrosAGFugas() { return C().GetParametrosAGFugas(); }
    TParametrosDisenoGeneticoOV& GetParametrosDisenoGenetico() { return C().GetParametrosDisenoGenetico(); }
    double GetPresionMinimaDiseno() { return C().GetPresionMinimaDiseno(); }
    std::string DescribirDeficitPresion() const { return C().DescribirDeficitPresion(); }
    double GetRugosidadDiseno() { return C().GetRugosidadDiseno(); }
    // Fills the table of the caller, like the other methods that take a TMatrizGenerica by
    // reference. GetTablaResultadosAG, in contrast, makes a new table and gives it to the caller.
    void GetTablaEstadisticasAGFugas(TMatrizGenerica& Matriz) { return C().GetTablaEstadisticasAGFugas(Matriz); }
    void GetTablaEstadisticasGenetico(TMatrizGenerica& Matriz) { return C().GetTablaEstadisticasGenetico(Matriz); }
    std::unique_ptr<TMatriz> GetTablaResultadosAG() { return C().GetTablaResultadosAG(); }
    int GetTamanoPoblacionAG() { return C().GetTamanoPoblacionAG(); }
    double GetTiempoDisenoAG() { return C().GetTiempoDisenoAG(); }
    std::string GetTipoElementoCalibracionAG() { return C().GetTipoElementoCalibracionAG(); }
    std::vector<std::string> GetTitulosResultadosAG() { return C().GetTitulosResultadosAG(); }
    std::string GetUnidadConjunto(const std::string& Nombre) { return C().GetUnidadConjunto(Nombre); }
    std::string GetVariableCalibracionAG() { return C().GetVariableCalibracionAG(); }
    std::vector<std::string> GetVariablesCalibrables(const std::string& Tipo) { return C().GetVariablesCalibrables(Tipo); }
    void LeerSenalAGFugas(const std::string& Archivo, int Pasos, double Dt) { return C().LeerSenalAGFugas(Archivo, Pasos, Dt); }
    void LoadFileCalibraLD(const std::string& Archivo) { return C().LoadFileCalibraLD(Archivo); }
    void LoadReglasLD(const std::string& Archivo) { return C().LoadReglasLD(Archivo); }
    // Gives the parameters back after the reset, so a form can reload its fields from the result
    // without a second call. The same holds for the design parameters in the next line.
    TParamCalibracionGenetica& ReiniciarParametrosAGFugas() { return C().ReiniciarParametrosAGFugas(); }
    TParametrosDisenoGeneticoOV& ReiniciarParametrosDisenoGenetico() { return C().ReiniciarParametrosDisenoGenetico(); }
    void SetCoeficiente1Costo(double Valor) { return C().SetCoeficiente1Costo(Valor); }
    void SetCoeficiente2Costo(double Valor) { return C().SetCoeficiente2Costo(Valor); }
    void SetConjuntoDiametros(const std::string& Nombre) { return C().SetConjuntoDiametros(Nombre); }
    void SetConstanteCosto(double Valor) { return C().SetConstanteCosto(Valor); }
    void SetCriterioAumento(int Criterio) { return C().SetCriterioAumento(Criterio); }
    void SetCriterioDOC(const std::string& Criterio) { return C().SetCriterioDOC(Criterio); }
    void SetDiametrosDiscretos(bool B) { return C().SetDiametrosDiscretos(B); }
    void SetDOCMinimo(bool B) { return C().SetDOCMinimo(B); }
    void SetEcuacion2D(const std::string& Nombre) { return C().SetEcuacion2D(Nombre); }
    void SetExponente1Costo(double Valor) { return C().SetExponente1Costo(Valor); }
    void SetExponente2Costo(double Valor) { return C().SetExponente2Costo(Valor); }
    void SetFlechaEcuacion(double Flecha) { return C().SetFlechaEcuacion(Flecha); }
    void SetFlechaOPUS(double Flecha) { return C().SetFlechaOPUS(Flecha); }
    void SetListaCalculosAdaptabilidad(std::vector<std::string> Series) { return C().SetListaCalculosAdaptabilidad(std::move(Series)); }
    void SetMetodoAproximacion(const std::string& Metodo, double Exponente) { return C().SetMetodoAproximacion(Metodo, Exponente); }
    void SetNumeroGeneracionesAG(int N) { return C().SetNumeroGeneracionesAG(N); }
    void SetMetodoGeneracionInicialAG(TMetodoGeneracionInicial& Metodo) { return C().SetMetodoGeneracionInicialAG(Metodo); }
    // Takes the method object itself and not one of the names from GetMetodosMutacionAG. It passes
    // through as a modifiable reference, so no copy is made at this level, and the getter below
    // hands one out in the same way.
    void SetMetodoMutacionAG(TMetodoMutacion& Metodo) { return C().SetMetodoMutacionAG(Metodo); }
    TMetodoMutacion& GetMetodoMutacionAG() { return C().GetMetodoMutacionAG(); }
    void SetMetodoReproduccionAG(TMetodoReproduccion& Metodo) { return C().SetMetodoReproduccionAG(Metodo); }
    TMetodoReproduccion& GetMetodoReproduccionAG() { return C().GetMetodoReproduccionAG(); }
    void SetMetodoSeleccionAG(TMetodoSeleccion& Metodo) { return C().SetMetodoSeleccionAG(Metodo); }
    void SetPesosRedondeo(double W1, double W2, double W3, double W4) { return C().SetPesosRedondeo(W1, W2, W3, W4); }
    void SetPresionMayor(bool B) { return C().SetPresionMayor(B); }
    void SetPresionMinimaDiseno(double Presion) { return C().SetPresionMinimaDiseno(Presion); }
    // Minimum first, then maximum. Both are plain doubles and this class does not compare them.
    void SetRangoCoeficienteFugas(double Minimo, double Maximo) { return C().SetRangoCoeficienteFugas(Minimo, Maximo); }
    void SetRugosidadDeArchivo(bool B) { return C().SetRugosidadDeArchivo(B); }
    void SetRugosidadDiseno(double Rugosidad) { return C().SetRugosidadDiseno(Rugosidad); }
    void SetTamanoPoblacionAG(int N) { return C().SetTamanoPoblacionAG(N); }
    void SetVariableCalibracionAG(const std::string& Variable) { return C().SetVariableCalibracionAG(Variable); }
    // Reads the controller's GetMinimoResultadosAG, while the setter below goes to
    // SetCapacidadResultadosAG. The two share a name here but not in the controller, so do not
    // count on reading back exactly the number that was set.
    int GetNumeroResultadosAG() { return C().GetMinimoResultadosAG(); }
    void SetNumeroResultadosAG(int N) { return C().SetCapacidadResultadosAG(N); }
    // 0 "EPANET", 1 "SPARSE_SOLVER", any other "GAUSS".
    void SetCalculadora(int Calculadora) { return C().SetCalculadora(Calculadora); }
    // The design tree of the network (pumps refused): the pipes outside it are deleted and the
    // map redrawn.
    void DibujarArbol(bool ConEmisores) {
        // Must come before the redraw, because the drawing is made from what the controller holds
        // at that moment. If it throws, for example because pumps are refused, the next line is
        // not reached and the map keeps its last drawing.
        C().GenerarArbol(ConEmisores);
        DibujarRed();
    }
    // Into a vector of the controller's, then copied into the caller's.
    void GetDiametrosConjunto(const std::string& Nombre, std::vector<double>& Diametros) {
        // The result is complete before the argument is touched. If the controller throws, for
        // instance over a name it does not accept, the vector of the caller still has its old
        // contents.
        const std::vector<double> diametros = C().GetDiametrosConjunto(Nombre);
        // Replaces the earlier contents instead of adding to them: a vector with 5 diameters that
        // receives a set of 3 ends with 3.
        Diametros = diametros;
    }

    // ---- Forwarded to the application controller -------------------------------------------
    TListaGenerica& GetUnidadesVariable(const std::string& Tipo, const std::string& Variable) { return C().GetVariable(Tipo, Variable); }
    // Overload by name of the method that takes a number. An integer argument selects the numeric
    // one and a text or string literal selects this one. The controller's target has the slightly
    // different name SetCalculator.
    void SetCalculadora(const std::string& Nombre) { return C().SetCalculator(Nombre); }
    void UpdateValvulaVRC(const std::string& ID, const std::string& Curva, double Posicion, double ZValvula, double Apertura) { return C().UpdateValvulaVRC(ID, Curva, Posicion, ZValvula, Apertura); }
    // Posicion stands after K here, while the complete updates of the VRP, VCC, VPG and VBP valves
    // have it second. The seven values from D to Apertura are all doubles, so check the order
    // against this line and not against a sibling.
    void UpdateValvulaVRCCompleta(const std::string& ID, const std::string& Curva, const std::string& UnionIni, const std::string& UnionFin, bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion, double ZValvula, double Apertura, const std::string& Estado) { return C().UpdateValvulaVRCCompleta(ID, Curva, UnionIni, UnionFin, SoloUniones, D, L, Rugosidad, K, Posicion, ZValvula, Apertura, Estado); }
    void ActualizarLongitudTubo(const std::string& ID) { return C().ActualizarLongitudTubo(ID); }
    void AddAccion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion, double Valor) { return C().AddAccion(Tipo, Variable, Operacion, Valor); }
    void AddBomba(const std::string& TuboID, double H1, double H2, double H3, double Q1, double Q2, double Q3) { return C().AddBomba(TuboID, H1, H2, H3, Q1, Q2, Q3); }
    // The three H values and the three Q values come first, and D, L, Rugosidad and K follow them.
    // UpDateBombaCompleta has the two blocks the other way round. Both calls pass ten doubles in a
    // row, so copying the arguments from one to the other compiles and mixes pump and pipe data.
    void AddBombaTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double H1, double H2, double H3, double Q1, double Q2, double Q3, double D, double L, double Rugosidad, double K) { return C().AddBombaTubo(ID, UnionIni, UnionFin, H1, H2, H3, Q1, Q2, Q3, D, L, Rugosidad, K); }
    void AddEmbalse(const std::string& ID, bool PorDefecto, double X, double Y, double Z, double Carga) { return C().AddEmbalse(ID, PorDefecto, X, Y, Z, Carga); }
    void AddEscenario(const std::string& Nombre, const std::string& Descripcion) { return C().AddEscenario(Nombre, Descripcion); }
    void AddMarca(const std::string& ID, const std::string& Texto, double X, double Y) { return C().AddMarca(ID, Texto, X, Y); }
    // PorDefecto is the second argument here and in AddEmbalse, but the last one in AddTanque and
    // AddTubo. A number converts to bool without an error: AddNodo("7", 10.0, 20.0, 0.0, 5.0,
    // false) compiles with PorDefecto true, X 20, Y 0, Z 5 and base demand 0.
    void AddNodo(const std::string& ID, bool PorDefecto, double X, double Y, double Z, double DemandaBase) { return C().AddNodo(ID, PorDefecto, X, Y, Z, DemandaBase); }
    // The actions come before the groups. AplicarAccionesSobreGrupos takes the groups first, and
    // both lists have the same type, so the compiler does not notice an exchange.
    void AddOperacionesEscenario(const std::string& Escenario, const std::vector<std::string>& Acciones, const std::vector<std::string>& Grupos) { return C().AddOperacionesEscenario(Escenario, Acciones, Grupos); }
    // Returns the new pattern itself, so the caller can fill it without looking it up. The other
    // forwards for patterns work with a position, an ID or a name instead.
    TPatron& AddPatron(const std::string& Nombre) { return C().AddPatron(Nombre); }
    void AddPuntoCurva(const std::string& ID, double X, double Y) { return C().AddPuntoCurva(ID, X, Y); }
    void AddTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z, bool PorDefecto) { return C().AddTanque(ID, Tipo, X, Y, Z, PorDefecto); }
    void AddTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D, double L, double Rugosidad, double K, bool PorDefecto) { return C().AddTubo(ID, UnionIni, UnionFin, D, L, Rugosidad, K, PorDefecto); }
    // The ID of the vertex comes first and the ID of its pipe second. Both are texts, so the order
    // is the only thing that tells them apart.
    void AddVertice(const std::string& ID, const std::string& TuboID, double X, double Y, double Z) { return C().AddVertice(ID, TuboID, X, Y, Z); }
    // Static, as is NombreArchivo: these are operations on paths and need neither the controller
    // nor a network. They can be called without GetInstance, whose first call has to read an image
    // file.
    static std::string AgregarExtension(const std::string& Ruta, const std::string& Extension) { return TControladora::AgregarExtension(Ruta, Extension); }
    void AplicarAccionesSobreGrupos(const std::vector<std::string>& Grupos, const std::vector<std::string>& Acciones) { return C().AplicarAccionesSobreGrupos(Grupos, Acciones); }
    void AplicarRehabilitacion(int n) { return C().AplicarRehabilitacion(n); }
    // The argument is the position of the pattern in the list and not its ID, and the assignment
    // reaches all junctions at once.
    void AsignarPatronATodosLosNodos(int Posicion) { return C().AsignarPatronATodosLosNodos(Posicion); }
    void AumentarDecimales() { return C().AumentarDecimales(); }
    void CalcularCalidad(const std::string& Variable, const std::string& Fuente) { return C().CalcularCalidad(Variable, Fuente); }
    void CalcularCoeficientesFugas(TVO_IANC& R) { return C().CalcularCoeficientesFugas(R); }
    void CalcularConcentracion() { return C().CalcularConcentracion(); }
    int CalcularDinamico() { return C().CalcularDinamico(); }
    void CalcularEdad() { return C().CalcularEdad(); }
    // Three lists of texts in a row: scenarios, pipes, junctions. The types are identical, so only
    // the order keeps pipe IDs from being taken for junction IDs.
    void CalcularEscenarios(const std::vector<std::string>& Nombres, const std::vector<std::string>& Tubos, const std::vector<std::string>& Nodos, TModeloProgresoProceso& Progreso) { return C().CalcularEscenarios(Nombres, Tubos, Nodos, Progreso); }
    void CalcularGolpeAriete() { return C().CalcularGolpeAriete(); }
    // The steady calculation, called CalcularEstatico in the controller. CalcularDinamico is the
    // other run. The integer is passed on without being read here.
    int CalcularHidraulica() { return C().CalcularEstatico(); }
    double CalcularIndiceResiliencia(double PresionObjetivo) { return C().CalcularIndiceResiliencia(PresionObjetivo); }
    double CalcularLongitudTubo(const std::string& ID) { return C().CalcularLongitudTubo(ID); }
    void CalcularResiliencia(TResilienciaVO& Parametros, TModeloProgresoProceso& Progreso) { return C().CalcularResiliencia(Parametros, Progreso); }
    void CalcularTrazador(const std::string& ID) { return C().CalcularTrazador(ID); }
    void CalcularTrazadorInverso(const std::string& ID) { return C().CalcularTrazadorInverso(ID); }
    void CambiarNombreGrupo(const std::string& Nombre, const std::string& Nuevo) { return C().CambiarNombreGrupo(Nombre, Nuevo); }
    void CargarPatronDeArchivo(int Posicion, const std::string& Archivo) { return C().CargarPatronDeArchivo(Posicion, Archivo); }
    void CargarSeries(const std::string& Archivo) { return C().CargarSeries(Archivo); }
    // From SI to the display unit, the opposite of the next method. With flows shown in litres per
    // second, 0.05 m3/s becomes 50, and ConvertirDesdeUnidadActual turns 50 back into 0.05.
    // Applying the same direction twice would scale the value twice.
    double ConvertirAUnidadActual(const std::string& Tipo, const std::string& Variable, double Valor) { return C().ConvertirDesdeSI(Tipo, Variable, Valor); }
    double ConvertirDesdeUnidadActual(const std::string& Tipo, const std::string& Variable, double Valor) { return C().ConvertirASI(Tipo, Variable, Valor); }
    void DelEmbalse(const std::string& ID) { return C().DelEmbalse(ID); }
    void DeleteAccion(const std::string& ID) { return C().DeleteAccion(ID); }
    void DeleteBomba(const std::string& ID) { return C().DeleteBomba(ID); }
    void DeleteCurva(const std::string& ID) { return C().DeleteCurva(ID); }
    // Deletes by position, like DeletePatron and DelMarca, while the other deletions of elements
    // take an ID. A position read before a deletion may stand for another element after it, so a
    // loop over several positions has to read them again or go from the last to the first.
    void DeleteObjeto(int Posicion, const std::string& Tipo) { return C().DeleteObjeto(Posicion, Tipo); }
    void DeletePatron(int Posicion) { return C().DeletePatron(Posicion); }
    void DeleteValvula(const std::string& ID) { return C().DeleteValvula(ID); }
    void DelMarca(int Posicion) { return C().DelMarca(Posicion); }
    void DelNodo(const std::string& ID) { return C().DelNodo(ID); }
    void DelTanque(const std::string& ID) { return C().DelTanque(ID); }
    void DelTubo(const std::string& ID) { return C().DelTubo(ID); }
    void DelVertice(const std::string& ID) { return C().DelVertice(ID); }
    void DelVerticesTubo(const std::string& TuboID) { return C().DelVerticesTubo(TuboID); }
    void DisminuirDecimales() { return C().DisminuirDecimales(); }
    // Clave identifies an operation within its scenario, and GetAccionOperacion and
    // GetGrupoOperacion take the same pair of arguments. The key therefore has no use without the
    // name of the scenario.
    void EliminarOperacionEscenario(const std::string& Escenario, const std::string& Clave) { return C().EliminarOperacionEscenario(Escenario, Clave); }
    void EliminarSerie(const std::string& Serie) { return C().EliminarSerie(Serie); }
    void EliminarSeries(const std::vector<std::string>& Series) { return C().EliminarSeries(Series); }
    bool EsBomba(const std::string& ID) { return C().EsBomba(ID); }
    void EscribirInpPeriodoExtendido(const std::string& Archivo) { return C().EscribirInpPeriodoExtendido(Archivo); }
    // Asks by position, whereas EsBomba and EsValvula beside it ask by ID.
    bool EsTanque(int Posicion) { return C().EsTanque(Posicion); }
    bool EsValvula(const std::string& ID) { return C().EsValvula(ID); }
    bool ExisteAccion(const std::string& ID) { return C().ExisteAccion(ID); }
    bool ExisteEscenario(const std::string& Nombre) { return C().ExisteEscenario(Nombre); }
    bool ExisteGrupo(const std::string& Nombre) { return C().ExisteGrupo(Nombre); }
    bool ExistePatron(const std::string& ID) { return C().ExistePatron(ID); }
    bool ExisteSerie(const std::string& Serie) { return C().ExisteSerie(Serie); }
    bool ExisteSerieDe(const std::string& Escenario, const std::string& Tipo, const std::string& IdElemento, const std::string& Variable) { return C().ExisteSerieDe(Escenario, Tipo, IdElemento, Variable); }
    // The list of series is the only one among the exports that comes as a modifiable reference.
    // Pass a copy if the original has to stay as it is after the export.
    void ExportarComparacionSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable, const std::string& Unidad, std::vector<std::string>& Series, bool HorasComunes) { return C().ExportarComparacionSpp(Archivo, Tipo, Variable, Unidad, Series, HorasComunes); }
    void ExportarResultadosTiempo(const std::string& Archivo, const std::string& Tipo, const std::string& Variable, const std::string& Unidad) { return C().ExportarResultadosTiempo(Archivo, Tipo, Variable, Unidad); }
    void ExportarSeriesDat(const std::string& Archivo, const std::string& Variable, const std::string& Unidad, const std::vector<std::string>& Series) { return C().ExportarSeriesDat(Archivo, Variable, Unidad, Series); }
    void ExportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable, const std::string& Unidad, const std::vector<std::string>& Series) { return C().ExportarSeriesSpp(Archivo, Tipo, Variable, Unidad, Series); }
    std::vector<std::string> GetAccionesPorTipo(const std::string& Tipo) { return C().GetAccionesPorTipo(Tipo); }
    // Gives the action used by one operation of a scenario. GetOperacionAccion, with the two words
    // exchanged, starts from the ID of an action and gives its operation, so the two are not
    // interchangeable.
    std::string GetAccionOperacion(const std::string& Escenario, const std::string& Clave) { return C().GetAccionOperacion(Escenario, Clave); }
    double GetAnchoTanque(const std::string& ID) { return C().GetAnchoTanque(ID); }
    double GetAreaPatron(int Posicion) { return C().GetAreaPatron(Posicion); }
    std::string GetAvisoConvergencia() { return C().GetAvisoConvergencia(); }
    std::string GetAvisoImportacion() { return C().GetAvisoImportacion(); }
    std::string GetBombaProp() { return C().GetBombaProp(); }
    // The list is a new object that belongs to the caller and is freed with the pointer. Other
    // methods below return a TListaGenerica by reference, and those lists remain the property of
    // the model.
    std::unique_ptr<TListaGenerica> GetCaminoMaximoCaudal(const std::string& ID) { return C().GetCaminoMaximoCaudal(ID); }
    double GetCeleridad() { return C().GetCeleridad(); }
    // GetVariableActual, further down, calls this same target; the two are one operation under two
    // names. The result is a reference, so copy the text if it has to survive a change of the
    // shown variable.
    const std::string& GetCurrentVariable(const std::string& Tipo) { return C().GetCurrentVariable(Tipo); }
    std::string GetCurvaValvulaVRC(const std::string& ValvulaID) { return C().GetCurvaValvulaVRC(ValvulaID); }
    int GetDecimales() { return C().GetDecimales(); }
    // The interval as text, read through GetIntervaloTexto. SetDeltaTiempo writes the same
    // setting, also as text. The duration and the start time have pairs of the same kind.
    std::string GetDeltaTiempo() { return C().GetIntervaloTexto(); }
    std::string GetDescripcionEscenario(const std::string& Nombre) { return C().GetDescripcionEscenario(Nombre); }
    std::string GetDescripcionGrupo(const std::string& Nombre) { return C().GetDescripcionGrupo(Nombre); }
    double GetDiametroTanque(const std::string& ID) { return C().GetDiametroTanque(ID); }
    double GetDifusividad() { return C().GetDifusividad(); }
    double GetGravedad() { return C().GetGravedad(); }
    std::string GetDuracion() { return C().GetDuracionTexto(); }
    std::string GetEmbalseProp() { return C().GetEmbalseProp(); }
    std::unique_ptr<TListaGenerica> GetEmbalsesOrdenados() { return C().GetEmbalsesOrdenados(); }
    std::string GetEstadoTubo(const std::string& ID) { return C().GetEstadoTubo(ID); }
    // The limits of the network as the controller has them, in SI units. ExtensionRed converts
    // them to the display unit for the map, so these values must not be mixed with those of
    // GetExtensionMapa when the display unit is not the metre.
    void GetExtension(double& XMin, double& YMin, double& XMax, double& YMax) { return C().GetExtension(XMin, YMin, XMax, YMax); }
    std::string GetFormaTanque(const std::string& ID) { return C().GetFormaTanque(ID); }
    void GetGrillaTanques(TMatrizGenerica& Matriz) { return C().GetGrillaTanques(Matriz); }
    TGrupo& GetGrupo(const std::string& Nombre) { return C().GetGrupo(Nombre); }
    std::string GetGrupoOperacion(const std::string& Escenario, const std::string& Clave) { return C().GetGrupoOperacion(Escenario, Clave); }
    std::unique_ptr<TListaGenerica> GetGruposPorTipo(const std::string& Tipo) { return C().GetGruposPorTipo(Tipo); }
    bool GetHidraulicaCalculada() { return C().GetHidraulicaCalculada(); }
    std::string GetHoraActual() { return C().GetHoraActual(); }
    std::string GetHoraInicial() { return C().GetHoraInicioTexto(); }
    std::string GetIDBomba(int Posicion) { return C().GetIDBomba(Posicion); }
    std::string GetIDFuente(int Posicion) { return C().GetIDFuente(Posicion); }
    std::string GetIDNodo(int Posicion) { return C().GetIDNodo(Posicion); }
    std::string GetIDPatron(const std::string& Nombre) { return C().GetIDPatron(Nombre); }
    std::string GetIDPatronPorIndice(int Posicion) { return C().GetIDPatronPorIndice(Posicion); }
    std::string GetIDTubo(int Posicion) { return C().GetIDTubo(Posicion); }
    std::string GetIDValvula(int Posicion) { return C().GetIDValvula(Posicion); }
    // A position in the list of that single kind of valve, suited to the time table of the same
    // kind. It is not a position among all valves, which is what GetIDValvula works with.
    int GetIndiceCheque(const std::string& ID) { return C().GetIndiceCheque(ID); }
    int GetIndiceTanque(const std::string& ID) { return C().GetIndiceTanque(ID); }
    int GetIndiceTiempo() { return C().GetIndiceTiempo(); }
    int GetIndiceVBP(const std::string& ID) { return C().GetIndiceVBP(ID); }
    int GetIndiceVCC(const std::string& ID) { return C().GetIndiceVCC(ID); }
    int GetIndiceVPG(const std::string& ID) { return C().GetIndiceVPG(ID); }
    int GetIndiceVRC(const std::string& ID) { return C().GetIndiceVRC(ID); }
    int GetIndiceVRP(const std::string& ID) { return C().GetIndiceVRP(ID); }
    double GetIntervaloAriete() { return C().GetIntervaloAriete(); }
    double GetLargoTanque(const std::string& ID) { return C().GetLargoTanque(ID); }
    // A reference to the reader's own layers, each owned by the vector. Changes made to a layer
    // through it are seen by later steps of the import, and the reference ends its use when
    // LiberarLectorDXF is called.
    std::vector<std::unique_ptr<TDXFLayer>>& GetLayersDXF() { return C().GetLayersDXF(); }
    std::vector<std::string> GetListaAcciones() { return C().GetListaAcciones(); }
    TListaIDs GetListaCurvas() { return C().GetListaIDCurvas(); }
    TListaIDs GetListaElementosTipo(const std::string& Tipo) { return C().GetListaElementosTipo(Tipo); }
    // Returned by reference, so the caller sees the live list and may alter it. Do not delete it,
    // and do not go on with an iteration over it after adding or removing elements.
    TListaGenerica& GetListaEscenarios() { return C().GetListaEscenarios(); }
    TListaGenerica& GetListaEstadosTubo() { return C().GetListaEstadosTubo(); }
    TListaGenerica& GetListaGrafoVertices() { return C().GetListaGrafoVertices(); }
    TListaGenerica& GetListaGrupos() { return C().GetGrupos(); }
    TListaIDs GetListaIDBombas() { return C().GetListaIDBombas(); }
    TListaIDs GetListaIDCheque() { return C().GetListaIDCheque(); }
    TListaIDs GetListaIDEmbalses() { return C().GetListaIDEmbalses(); }
    TListaIDs GetListaIDTanques() { return C().GetListaIDTanques(); }
    TListaIDs GetListaIDTanquesFuentes() { return C().GetListaIDTanquesFuentes(); }
    TListaIDs GetListaIDTubosSimples() { return C().GetListaIDTubosSimples(); }
    TListaIDs GetListaIDValvulas() { return C().GetListaIDValvulas(); }
    TListaIDs GetListaIDVCC() { return C().GetListaIDVCC(); }
    TListaIDs GetListaIDVertices() { return C().GetListaIDVertices(); }
    TListaIDs GetListaIDVPG() { return C().GetListaIDVPG(); }
    TListaIDs GetListaIDVRC() { return C().GetListaIDVRC(); }
    TListaIDs GetListaIDVRP() { return C().GetListaIDVRP(); }
    TListaIDs GetListaNodos() { return C().GetListaIDNodos(); }
    // Two methods give names of patterns through different targets: this one uses
    // GetListaNombresPatrones and GetNombresPatrones uses the function of its own name. Check
    // which list a form expects before replacing one with the other.
    TListaIDs GetListaPatrones() { return C().GetListaNombresPatrones(); }
    std::vector<std::string> GetListaSeriesMedidas() { return C().GetListaSeriesMedidas(); }
    // The names cross with those of the controller: this one calls GetTiposElemento, while the
    // method called GetTiposElemento here calls GetListaTiposObjeto. They also differ in result, a
    // reference to a list here and a list of IDs by value there.
    TListaGenerica& GetListaTiposElemento() { return C().GetTiposElemento(); }
    TListaIDs GetListaTiposTanque() { return C().GetListaTiposTanque(); }
    TListaIDs GetListaTubos() { return C().GetListaIDTubos(); }
    std::unique_ptr<TListaGenerica> GetListaUniones() { return C().GetListaUniones(); }
    TListaGenerica& GetListaVariablesVisibles(const std::string& Tipo) { return C().GetListaVariablesVisibles(Tipo); }
    // Gives a pointer where related getters give references, so test it for null before use. A
    // position from BuscarMarcaEnPunto can be -1 and has to be checked before it is passed on.
    TMarca* GetMarca(int Posicion) { return C().GetMarca(Posicion); }
    TListaGenerica& GetMarcas() { return C().GetMarcas(); }
    std::unique_ptr<TMatriz> GetMatrizSerie(const std::string& Serie) { return C().GetMatrizSerie(Serie); }
    int GetMinNumMultiplicadores() { return C().GetMinNumMultiplicadores(); }
    double GetMultiplicadorPatron(int Posicion, const std::string& Hora) { return C().GetMultiplicadorPatron(Posicion, Hora); }
    std::string GetNodoFinal(const std::string& ID) { return C().GetNodoFinalTubo(ID); }
    std::string GetNodoInicial(const std::string& ID) { return C().GetNodoInicialTubo(ID); }
    std::string GetNodoProp() { return C().GetNodoProp(); }
    std::string GetNodoSenal() { return C().GetNodoSenal(); }
    // Returns a number and also writes two texts, the last node first and the one before it
    // second.
    int GetNodosExtremos(std::string& Ultimo, std::string& Penultimo) { return C().GetNodosExtremos(Ultimo, Penultimo); }
    std::unique_ptr<TListaGenerica> GetNodosOrdenados() { return C().GetNodosOrdenados(); }
    std::vector<std::string> GetNodosPresionMenor(double Limite) { return C().GetNodosPresionMenor(Limite); }
    std::string GetNodoValvulaAriete() { return C().GetNodoValvulaAriete(); }
    void GetNombreCalculadora(std::string& Nombre) { return C().GetNombreCalculadora(Nombre); }
    // From ID to name, with the result in the second argument. GetIDPatron goes the other way,
    // from name to ID, and returns its result normally.
    void GetNombrePatron(const std::string& ID, std::string& Nombre) { return C().GetNombrePatron(ID, Nombre); }
    TListaIDs GetNombresPatrones() { return C().GetNombresPatrones(); }
    int GetNumeroEmbalses() { return C().GetNumEmbalses(); }
    int GetNumeroNodos() { return C().GetNumNodos(); }
    int GetNumeroTanques() { return C().GetNumTanques(); }
    int GetNumeroTubos() { return C().GetNumTubos(); }
    int GetNumGrupos() { return C().GetNumGrupos(); }
    int GetNumPatrones() { return C().GetNumPatrones(); }
    std::string GetObjetoCurrentUnidad(const std::string& Tipo) { return C().GetObjetoCurrentUnidad(Tipo); }
    std::string GetOperacionAccion(const std::string& ID) { return C().GetOperacionAccion(ID); }
    std::vector<std::string> GetOperacionesEscenario(const std::string& Escenario) { return C().GetOperacionesEscenario(Escenario); }
    std::unique_ptr<TListaGenerica> GetOperadores() { return C().GetOperadores(); }
    double GetPasoCalidad() { return C().GetPasoCalidad(); }
    std::string GetPatronNodo(const std::string& ID) { return C().GetPatronNodo(ID); }
    std::string GetPatronTanque(const std::string& ID) { return C().GetPatronTanque(ID); }
    bool GetPeriodoExtendido() { return C().GetPeriodoExtendido(); }
    double GetPresionObjetivo() { return C().GetPresionObjetivo(); }
    void GetRangoZ(double& ZMin, double& ZMax) { return C().GetRangoZ(ZMin, ZMax); }
    double GetRugosidadMaterial(const std::string& Nombre) { return C().GetRugosidadMaterial(Nombre); }
    double GetRugosidadRehabilitacion() { return C().GetRugosidadRehabilitacion(); }
    std::vector<std::string> GetSeriesElemento(const std::string& Tipo, const std::string& Variable, const std::string& IdElemento) { return C().GetSeriesElemento(Tipo, Variable, IdElemento); }
    std::vector<std::string> GetSeriesEscenario(const std::string& Tipo, const std::string& Variable) { return C().GetSeriesEscenario(Tipo, Variable); }
    std::vector<std::string> GetSeriesMedidas(const std::string& Tipo, const std::string& Variable) { return C().GetSeriesMedidas(Tipo, Variable); }
    void GetTablaCalidadInicialEmbalses(TMatrizGenerica& Matriz) { return C().GetTablaCalidadInicialEmbalses(Matriz); }
    void GetTablaCalidadInicialNodos(TMatrizGenerica& Matriz) { return C().GetTablaCalidadInicialNodos(Matriz); }
    void GetTablaCalidadInicialTanques(TMatrizGenerica& Matriz) { return C().GetTablaCalidadInicialTanques(Matriz); }
    void GetTablaCurva(const std::string& ID, TMatrizGenerica& Matriz) { return C().GetTablaCurva(ID, Matriz); }
    void GetTablaEmbalses(TMatrizGenerica& Matriz) { return C().GetTablaEmbalses(Matriz); }
    void GetTablaGolpeArieteNodo(TMatrizGenerica& Matriz, const std::string& NodoID, double dt, int n) { return C().GetTablaGolpeArieteNodo(Matriz, NodoID, dt, n); }
    void GetTablaNodos(TMatrizGenerica& Matriz) { return C().GetTablaNodos(Matriz); }
    // The position comes first and the table second. The time tables, such as GetTablaTiempoBomba,
    // take the table first.
    void GetTablaPatron(int Posicion, TMatrizGenerica& Matriz) { return C().GetTablaPatron(Posicion, Matriz); }
    void GetTablaReaccionTubos(TMatrizGenerica& Matriz) { return C().GetTablaReaccionTubos(Matriz); }
    void GetTablaRehabilitacion(TMatrizGenerica& Matriz) { return C().GetTablaRehabilitacion(Matriz); }
    void GetTablaResultadosBombas(TMatrizGenerica& Matriz) { return C().GetTablaResultadosBombas(Matriz); }
    void GetTablaResultadosCheque(TMatrizGenerica& Matriz) { return C().GetTablaResultadosCheque(Matriz); }
    void GetTablaResultadosNodos(TMatrizGenerica& Matriz) { return C().GetTablaResultadosNodos(Matriz); }
    void GetTablaResultadosTanques(TMatrizGenerica& Matriz) { return C().GetTablaResultadosTanques(Matriz); }
    void GetTablaResultadosTubos(TMatrizGenerica& Matriz) { return C().GetTablaResultadosTubos(Matriz); }
    void GetTablaResultadosVBP(TMatrizGenerica& Matriz) { return C().GetTablaResultadosVBP(Matriz); }
    void GetTablaResultadosVCC(TMatrizGenerica& Matriz) { return C().GetTablaResultadosVCC(Matriz); }
    void GetTablaResultadosVPG(TMatrizGenerica& Matriz) { return C().GetTablaResultadosVPG(Matriz); }
    void GetTablaResultadosVRC(TMatrizGenerica& Matriz) { return C().GetTablaResultadosVRC(Matriz); }
    void GetTablaResultadosVRP(TMatrizGenerica& Matriz) { return C().GetTablaResultadosVRP(Matriz); }
    // Posicion is the number that GetIndiceBomba yields for a pump ID. The corresponding index
    // methods serve the other kinds in the same way, so resolve the ID again after elements have
    // been added or removed.
    void GetTablaTiempoBomba(TMatrizGenerica& Matriz, int Posicion) { return C().GetTablaTiempoBomba(Matriz, Posicion); }
    void GetTablaTiempoCheque(TMatrizGenerica& Matriz, int Posicion) { return C().GetTablaTiempoCheque(Matriz, Posicion); }
    void GetTablaTiempoNodo(TMatrizGenerica& Matriz, int Posicion) { return C().GetTablaTiempoNodo(Matriz, Posicion); }
    void GetTablaTiempoTanque(TMatrizGenerica& Matriz, int Posicion) { return C().GetTablaTiempoTanque(Matriz, Posicion); }
    void GetTablaTiempoTubo(TMatrizGenerica& Matriz, int Posicion) { return C().GetTablaTiempoTubo(Matriz, Posicion); }
    void GetTablaTiempoVCC(TMatrizGenerica& Matriz, int Posicion) { return C().GetTablaTiempoVCC(Matriz, Posicion); }
    void GetTablaTiempoVPG(TMatrizGenerica& Matriz, int Posicion) { return C().GetTablaTiempoVPG(Matriz, Posicion); }
    void GetTablaTiempoVRC(TMatrizGenerica& Matriz, int Posicion) { return C().GetTablaTiempoVRC(Matriz, Posicion); }
    void GetTablaTiempoVRP(TMatrizGenerica& Matriz, int Posicion) { return C().GetTablaTiempoVRP(Matriz, Posicion); }
    void GetTablaTuberiasRehabilitadas(TMatrizGenerica& Matriz) { return C().GetTablaTuberiasRehabilitadas(Matriz); }
    void GetTablaTubos(TMatrizGenerica& Matriz) { return C().GetTablaTubos(Matriz); }
    void GetTablaValvulasCheque(TMatrizGenerica& Matriz) { return C().GetTablaValvulasCheque(Matriz); }
    void GetTablaValvulasControlCaudal(TMatrizGenerica& Matriz) { return C().GetTablaValvulasControlCaudal(Matriz); }
    void GetTablaValvulasPropositoGeneral(TMatrizGenerica& Matriz) { return C().GetTablaValvulasPropositoGeneral(Matriz); }
    void GetTablaValvulasReductoras(TMatrizGenerica& Matriz) { return C().GetTablaValvulasReductoras(Matriz); }
    void GetTablaValvulasRegulacion(TMatrizGenerica& Matriz) { return C().GetTablaValvulasRegulacion(Matriz); }
    void GetTablaValvulasReguladorasPresion(TMatrizGenerica& Matriz) { return C().GetTablaValvulasReguladorasPresion(Matriz); }
    void GetTablaVertices(TMatrizGenerica& Matriz) { return C().GetTablaVertices(Matriz); }
    std::string GetTanqueProp() { return C().GetTanqueProp(); }
    double GetTemperatura() { return C().GetTemperatura(); }
    double GetTiempoCierre() { return C().GetTiempoCierre(); }
    double GetTiempoSimulacionAriete() { return C().GetTiempoSimulacionAriete(); }
    TListaIDs GetTiposElemento() { return C().GetListaTiposObjeto(); }
    std::vector<std::string> GetTiposElementoSeries() { return C().GetTiposElementoSeries(); }
    std::string GetTipoTanque(const std::string& ID) { return C().GetTipoTanque(ID); }
    std::string GetTipoUnion(const std::string& ID) { return C().GetTipoUnion(ID); }
    std::string GetTuboProp() { return C().GetTuboProp(); }
    std::unique_ptr<TListaGenerica> GetTubosOrdenados() { return C().GetTubosOrdenados(); }
    const std::string& GetUnidadVariable(const std::string& Tipo, const std::string& Variable) { return C().GetUnidadVariable(Tipo, Variable); }
    double GetValorAccion(const std::string& ID) { return C().GetValorAccion(ID); }
    double GetValorMaximo(const std::string& Tipo, const std::string& Variable) { return C().GetValorMaximo(Tipo, Variable); }
    double GetValorMinimo(const std::string& Tipo, const std::string& Variable) { return C().GetValorMinimo(Tipo, Variable); }
    double GetValorPredeterminado(const std::string& Tipo, const std::string& Variable) { return C().GetValorPredeterminado(Tipo, Variable); }
    // Kind, variable, element: the ID comes last. All three are texts, so an ID put first compiles
    // and is then taken for a kind.
    double GetValorVariable(const std::string& Tipo, const std::string& Variable, const std::string& ID) { return C().GetValorVariable(Tipo, Variable, ID); }
    TGrafoSectores GetGrafoSectores(TCriterioPeso Criterio) { return C().GetGrafoSectores(Criterio); }
    std::string GetValvulaProp() { return C().GetValvulaProp(); }
    TListaGenerica& GetVarBomba() { return C().GetVarBomba(); }
    std::string GetVariableAccion(const std::string& ID) { return C().GetVariableAccion(ID); }
    const std::string& GetVariableActual(const std::string& Tipo) { return C().GetCurrentVariable(Tipo); }
    TListaGenerica& GetVariablesCheque() { return C().GetVariablesCheque(); }
    TListaGenerica& GetVariablesEditables(const std::string& Tipo) { return C().GetVariablesEditables(Tipo); }
    TListaGenerica& GetVariablesEditablesVisibles(const std::string& Tipo) { return C().GetVariablesEditablesVisibles(Tipo); }
    TListaGenerica& GetVariablesNodo() { return C().GetVariablesNodo(); }
    std::vector<std::string> GetVariablesSeries(const std::string& Tipo) { return C().GetVariablesSeries(Tipo); }
    TListaGenerica& GetVariablesTanque() { return C().GetVariablesTanque(); }
    TListaGenerica& GetVariablesTubo() { return C().GetVariablesTubo(); }
    TListaGenerica& GetVariablesVBP() { return C().GetVariablesVBP(); }
    TListaGenerica& GetVariablesVCC() { return C().GetVariablesVCC(); }
    TListaGenerica& GetVariablesVPG() { return C().GetVariablesVPG(); }
    TListaGenerica& GetVariablesVRC() { return C().GetVariablesVRC(); }
    TListaGenerica& GetVariablesVRP() { return C().GetVariablesVRP(); }
    TListaGenerica& GetVertices() { return C().GetVertices(); }
    TListaGenerica& GetVerticesTubo(const std::string& TuboID) { return C().GetVerticesTubo(TuboID); }
    double GetViscosidad() { return C().GetViscosidad(); }
    void GuardarPatronEnArchivo(int Posicion, const std::string& Archivo) { return C().GuardarPatronEnArchivo(Posicion, Archivo); }
    void GuardarSeries(const std::string& Archivo, const std::vector<std::string>& Series) { return C().GuardarSeries(Archivo, Series); }
    bool HayPresionMenor(double Limite) { return C().HayPresionMenor(Limite); }
    void ImportarDXF(const std::string& Archivo) { return C().ImportarDXF(Archivo); }
    void ImportarSerieMedida(const std::string& Archivo, const std::string& IdElemento, const std::string& Tipo, const std::string& Variable, const std::string& Descripcion, const std::string& Unidad) { return C().ImportarSerieMedida(Archivo, IdElemento, Tipo, Variable, Descripcion, Unidad); }
    void ImportarSeriesDat(const std::string& Archivo, const std::string& Tipo, const std::string& Variable, const std::string& Unidad) { return C().ImportarSeriesDat(Archivo, Tipo, Variable, Unidad); }
    void ImportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable, const std::string& Unidad) { return C().ImportarSeriesSpp(Archivo, Tipo, Variable, Unidad); }
    void LiberarLectorDXF() { return C().LiberarLectorDXF(); }
    void LimpiarCurva(const std::string& ID) { return C().LimpiarCurva(ID); }
    void LoadFileCal(const std::string& Archivo) { return C().LoadFileCal(Archivo); }
    void LoadMatrixBombas(TMatrizGenerica& Matriz) { return C().LoadMatrixBombas(Matriz); }
    // The order of the two groups matters only here: from {1, 2, 3} and {2, 4} the difference is
    // {1, 3}, and with the groups exchanged it is {4}. Union and intersection have the same
    // members either way.
    void NewGrupoDiferencia(const std::string& A, const std::string& B) { return C().NewGrupoDiferencia(A, B); }
    void NewGrupoInterseccion(const std::string& A, const std::string& B) { return C().NewGrupoInterseccion(A, B); }
    void NewGrupoUnion(const std::string& A, const std::string& B) { return C().NewGrupoUnion(A, B); }
    static std::string NombreArchivo(const std::string& Ruta) { return TControladora::NombreArchivo(Ruta); }
    void NormalizarPatron(int Posicion) { return C().NormalizarPatron(Posicion); }
    bool PatronSinUso(int Posicion) { return C().PatronSinUso(Posicion); }
    void RecalcularLongitudes() { return C().RecalcularLongitudes(); }
    // A plain forward, since saving leaves the network and the map as they are. LoadFromAccess is
    // defined elsewhere because it also has to drop the file name and redraw.
    void SaveToAccess(const std::string& Archivo, const std::string& Usuario, const std::string& Clave) { return C().SaveToAccess(Archivo, Usuario, Clave); }
    void SetCalidadInicialEmbalse(const std::string& ID, double Cloro, double Edad) { return C().SetCalidadInicialEmbalse(ID, Cloro, Edad); }
    void SetCalidadInicialNodo(const std::string& ID, double Cloro, double Edad) { return C().SetCalidadInicialNodo(ID, Cloro, Edad); }
    void SetCalidadInicialTanque(const std::string& ID, double Cloro, double Edad, double Kb) { return C().SetCalidadInicialTanque(ID, Cloro, Edad, Kb); }
    void SetCeleridad(double Celeridad) { return C().SetCeleridad(Celeridad); }
    void SetDeltaTiempo(const std::string& Texto) { return C().SetIntervaloTexto(Texto); }
    void SetDiametroTanque(const std::string& ID, double Diametro) { return C().SetDiametroTanque(ID, Diametro); }
    // Width before length. GetAnchoTanque and GetLargoTanque read the two back one at a time.
    void SetDimensionesTanque(const std::string& ID, double Ancho, double Largo) { return C().SetDimensionesTanque(ID, Ancho, Largo); }
    void SetDuracion(const std::string& Texto) { return C().SetDuracionTexto(Texto); }
    void SetEcuacionFriccion(const std::string& Nombre) { return C().SetEcuacionFriccion(Nombre); }
    void SetEmbalseProp(const std::string& Variable) { return C().SetEmbalseProp(Variable); }
    void SetFormaTanque(const std::string& ID, const std::string& Forma) { return C().SetFormaTanque(ID, Forma); }
    void SetHoraInicial(const std::string& Texto) { return C().SetHoraInicioTexto(Texto); }
    void SetIntervaloAriete(double Longitud) { return C().SetIntervaloAriete(Longitud); }
    void SetModeloMezclaTanque(const std::string& ID, const std::string& Modelo) { return C().SetModeloMezclaTanque(ID, Modelo); }
    void SetNodoProp(const std::string& Variable) { return C().SetNodoProp(Variable); }
    void SetNodoSenal(const std::string& ID) { return C().SetNodoSenal(ID); }
    void SetNodoValvulaAriete(const std::string& ID) { return C().SetNodoValvulaAriete(ID); }
    void SetObjetoCurrentUnidad(const std::string& Tipo, const std::string& Variable) { return C().SetObjetoCurrentUnidad(Tipo, Variable); }
    void SetParametroMezclaTanque(const std::string& ID, double Fraccion) { return C().SetParametroMezclaTanque(ID, Fraccion); }
    void SetPasoCalidad(double Minutos) { return C().SetPasoCalidad(Minutos); }
    // Kw comes before Kb here, but UpDateTubo takes Kb before Kw. Both are doubles, so moving a
    // pair of arguments from one call to the other exchanges the coefficients without any message.
    void SetReaccionTubo(const std::string& ID, double Kw, double Kb) { return C().SetReaccionTubo(ID, Kw, Kb); }
    void SetSimulacionPorDefecto(const std::string& Inicio) { return C().SetSimulacionPorDefecto(Inicio); }
    // Writes the table into the pattern, the reverse of GetTablaPatron with the same order of
    // arguments. The matrix comes as a modifiable reference although it is the source, so a const
    // table cannot be passed.
    void SetTablaPatron(int Posicion, TMatrizGenerica& Matriz) { return C().SetTablaPatron(Posicion, Matriz); }
    void SetTanqueProp(const std::string& Variable) { return C().SetTanqueProp(Variable); }
    void SetTiempoCierre(double Segundos) { return C().SetTiempoCierre(Segundos); }
    void SetTiempoSimulacionAriete(double Segundos) { return C().SetTiempoSimulacionAriete(Segundos); }
    // Chooses the time step by index, through SetIndiceTiempo. GetIndiceTiempo reads the same
    // setting back, although the names here do not match.
    void SetTimeIndex(int Indice) { return C().SetIndiceTiempo(Indice); }
    void SetTrazadorEmbalse(const std::string& ID, double Valor) { return C().SetTrazadorEmbalse(ID, Valor); }
    void SetTrazadorFuente(const std::string& ID, double Valor) { return C().SetTrazadorFuente(ID, Valor); }
    double GetTrazadorFuente(const std::string& ID) const { return C().GetTrazadorFuente(ID); }
    void SetUnidadVariable(const std::string& Tipo, const std::string& Variable, const std::string& Unidad) { return C().SetUnidadVariable(Tipo, Variable, Unidad); }
    void SetValorPredeterminado(const std::string& Tipo, const std::string& Variable, double Valor) { return C().SetValorPredeterminado(Tipo, Variable, Valor); }
    bool TieneVertices(const std::string& ID) { return C().TieneVertices(ID); }
    void UpDateBombaCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, const std::string& Estado, double D, double L, double Rugosidad, double K, double H1, double H2, double H3, double Q1, double Q2, double Q3) { return C().UpDateBombaCompleta(ID, UnionIni, UnionFin, Estado, D, L, Rugosidad, K, H1, H2, H3, Q1, Q2, Q3); }
    void UpDateEmbalse(const std::string& ID, double X, double Y, double Z, double Carga, double Concentracion) { return C().UpDateEmbalse(ID, X, Y, Z, Carga, Concentracion); }
    void UpDateNodo(const std::string& ID, const std::string& Patron, double X, double Y, double Z, double DemandaBase, double CoefEmisor, double ExpEmisor) { return C().UpDateNodo(ID, Patron, X, Y, Z, DemandaBase, CoefEmisor, ExpEmisor); }
    // Has one argument more than UpDateNodo: Trazador stands between the base demand and the
    // emitter coefficient, not at the end. Extending a call from the short form to this one means
    // inserting a value and not appending it.
    void UpDateNodoCompleto(const std::string& ID, const std::string& Patron, double X, double Y, double Z, double DemandaBase, double Trazador, double CoefEmisor, double ExpEmisor) { return C().UpDateNodoCompleto(ID, Patron, X, Y, Z, DemandaBase, Trazador, CoefEmisor, ExpEmisor); }
    // The levels run maximum, minimum, initial. A tank that works between 1 and 5 and starts at 3
    // is passed as 5, 1, 3. The pattern is the last argument, after the base flow.
    void UpdateTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z, double Concentracion, double NivelMax, double NivelMin, double NivelIni, double CaudalBase, const std::string& Patron) { return C().UpDateTanque(ID, Tipo, X, Y, Z, Concentracion, NivelMax, NivelMin, NivelIni, CaudalBase, Patron); }
    // SoloUniones comes second, before the union names it refers to, and Estado is last. Of the
    // six doubles between them, only their place tells them apart.
    void UpDateTubo(const std::string& ID, bool SoloUniones, const std::string& UnionIni, const std::string& UnionFin, double D, double L, double Rugosidad, double K, double Kb, double Kw, const std::string& Estado) { return C().UpDateTubo(ID, SoloUniones, UnionIni, UnionFin, D, L, Rugosidad, K, Kb, Kw, Estado); }
    void UpdateValvulaVCC(const std::string& ID, double Posicion, double ZValvula, double QObjetivo) { return C().UpdateValvulaVCC(ID, Posicion, ZValvula, QObjetivo); }
    void UpDateVertice(const std::string& ID, double X, double Y, double Z) { return C().UpDateVertice(ID, X, Y, Z); }
    void UpdateVPG(const std::string& ID, double Posicion, double ZValvula, double Alpha, double Beta, double Gamma) { return C().UpdateVPG(ID, Posicion, ZValvula, Alpha, Beta, Gamma); }

private:
    // What the map keeps of the network: contour lines shown, name counters and extent.
    void OlvidarVistaRed();
    // Private, so GetInstance is the only way to obtain a controller. It has to bind the three
    // reference members, because they have no start values in their declarations.
    TControlGUI();
    // Const, yet it gives a modifiable controller, since a reference member does not become a
    // reference to const in a const method. Const methods such as GetTrazadorFuente and
    // DescribirDeficitPresion can therefore use it. Const on this class says nothing about whether
    // the network changes.
    TControladora& C() const { return controladora_; }
    // Static, so it works only on its two arguments. The counter comes by modifiable reference,
    // which lets it move on and keep its value for the next name, and the list supplies the names
    // already taken, for example those read from a file.
    static std::string GenerarId(int& Contador, TListaGenerica& Ocupados);
    using TLlenarMatriz = void (TControladora::*)(const std::string&, double&, double&, TMatriz&,
                                                  TPosicionesMapa*) const;
    // A kept table refilled from the controller, positions as numbers: its storage serves redraw
    // after redraw.
    TTablaMapa& Tabla(TLlenarMatriz Llenar, const std::string& Variable, TTablaMapa& Destino);
    // A cell of the current row of a map table.
    static double CeldaReal(const TMatriz& Tabla, int Columna);
    // Reads the row on which the table currently stands, with no row argument. The loop that walks
    // the table must have moved it to the wanted row, and nothing called between two cells may
    // move it elsewhere.
    static bool CeldaBooleana(const TMatriz& Tabla, int Columna);
    // Common to the point-like kinds, which differ only in the table, the series, the colour
    // destination and the flags. The caller reads the display options and passes them in, so a new
    // option for a single kind need not be known in here. ConZ separates tables with an elevation
    // from those without.
    void DibujarPuntos(TTablaMapa& Tabla, TSeriePuntos& Serie, const std::string& Destino, bool Colorear,
                       bool Etiquetas, bool PorID, bool ConZ);
    // A fitting's place from row Fila of its table: the middle of its link's ends, or the link's
    // middle vertex when it has vertices.
    void PosicionAccesorio(const TPosicionesMapa& Posiciones, int Fila, const std::string& ID, bool ConVertices,
                           double& X, double& Y);
    // The start point comes by reference and the end point by value, so the start can be moved to
    // the end once the segment is added. From (0, 0, 0), calls with (10, 0, 0) and (10, 5, 0) draw
    // 0,0 to 10,0 and then 10,0 to 10,5. The caller passes the same three variables for the whole
    // pipe and does not set them in between.
    void AgregarSegmentoCadena(TSerieVectores& Serie, double& X, double& Y, double& Z, double X2, double Y2, double Z2,
                               const std::string& Etiqueta, TColor Color);
    // The common part of the searches at a point: the caller says which search of the controller
    // to use with a member pointer. A search added to the family must be const, take seven doubles
    // and return an int, otherwise it does not fit this type.
    int BuscarEnPunto(int (TControladora::*Buscar)(double, double, double, double, double, double, double) const,
                      double X, double Y, double Tolerancia);
    // Factors from SI positions to the display unit of X, Y and Z of the unions.
    void FactoresPosicion(double& FX, double& FY, double& FZ);
    // The network's bounding box in the display unit of X and Y (the controller gives it in SI).
    void ExtensionRed(double& XMin, double& YMin, double& XMax, double& YMax);
    // Brings the stored look of the marker, its size, shape, colours and gradient, to the marker
    // series.
    void EstilizarMarcador();
    // Collects the IDs of links with vertices in one pass. A drawing loop can then settle the
    // ConVertices argument of PosicionAccesorio with one hash lookup a row, instead of asking the
    // controller again for each fitting. The set is a snapshot and is out of date once vertices
    // change.
    std::unordered_set<std::string> EnlacesConVertices();

    // The three references are bound in the constructor in this order, the order of declaration,
    // and cannot be rebound. The objects behind them must live as long as this controller does.
    TListaOrdenadaFabrica& fabrica_;
    TControladora& controladora_;
    TControlColor& controlColor_;
    // A relative name, resolved against the current directory when the file is opened and not
    // against the folder of the program.
    std::string archivoTanque_ = "Tanque.bmp";
    std::string nombreArchivo_;

    // Null means that no chart has been taken yet, and drawing the map then does nothing. The
    // chart belongs to the window, so it must not be destroyed while this pointer is still in use.
    TEscenaMapa* mapa_ = nullptr;
    TSeriesMapa series_;
    TSeries3D series3D_;
    // The tables of the last map or 3D redraw, kept for their storage.
    struct TTablasDibujo {
        // One table for each kind of element, used by the map and by the 3D view alike. A redraw
        // of either overwrites what the other left, so read a table right after it has been filled
        // and keep no reference to its contents from one redraw to the next.
        TTablaMapa nodos, tubos, embalses, tanques, valvulas, bombas;
    } tablas_;
    // The polygon that bounds a zone group, held without copying it. Null until SetPoligonoZona is
    // called.
    TPoligono* poligonoZona_ = nullptr;
    std::string prefijoNodos_, prefijoEmbalses_, prefijoTubos_;

    // Kept in the display unit of X and Y, the unit in which ExtensionRed gives the extent of the
    // network. After a change of unit the numbers have to be worked out again.
    double xMin_ = 0, yMin_ = 0, xMax_ = 0, yMax_ = 0;
    // A starting value of 100.0, changed only through SetZoom as far as this header goes.
    double zoom_ = 100.0;

    // Vertical placement of the 3D view: h(z) = offset + scale (z - zmin).
    double desplazamiento3D_ = 0, escala3D_ = 1, zMin3D_ = 0;


    // Search marker.
    double xMarcador_ = 0, yMarcador_ = 0;
    // Separate from the blinking: a marker can be visible and still, as when no creator was set.
    bool marcadorVisible_ = false;
    // Declared before intermitencia_ and so destroyed after it, which matters if a blink object
    // still refers to something its creator holds.
    TCreadorIntermitencia creadorIntermitencia_;
    // The only owner of the running blink. Members are destroyed in reverse order of declaration,
    // so it ends before the series and the tables above. Moving it in front of them would let a
    // blink outlive the marker series it works on.
    std::unique_ptr<IIntermitencia> intermitencia_;
    bool intermitenciaSinReloj_ = false;  //!< started with no way to blink
};
