#pragma once
// The main window of Nalvo: tool tabs that open, save, import, export and run networks and open
// the forms, the map and 3D pages, the collapsible tool panel, the status bar and the interface
// log of every action.
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interfaz/principal/CatalogoFormas.h"
#include "interfaz/principal/ServiciosPrincipal.h"
#include "interfaz/utilidades/UtilidadesColor.h"

class Chart3D;
class ChartVisualizacion;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QWidget;
class TControlGUI;
class TFormInsertarValvula;
class TFormPreguntarUsuarioClave;
class TIntegerList;
class TItem;
class TListaGenerica;
class TPoligono;
class TSerieVectores;
class TLog;
class TPanelPropiedades;
class TRotacion;

class TFormaInterfaz1 : public QMainWindow {
    Q_OBJECT
public:
    // Runs the creation steps; the log goes to CarpetaLog ("Log Interfaz" below the current
    // directory in the program). A log that cannot be opened is reported once and left out.
    TFormaInterfaz1(const TServiciosPrincipal& Servicios, const std::filesystem::path& CarpetaLog,
                    QWidget* Padre = nullptr);
    ~TFormaInterfaz1() override;

    // The forms the buttons open; after registering, HabilitarFormas enables their buttons.
    TCatalogoFormas& Catalogo() { return catalogo_; }
    const TServiciosPrincipal& Servicios() const { return servicios_; }
    // The services handed to the forms; they last as long as the window.
    TServiciosInterfaz& ServiciosFormas() { return serviciosFormas_; }
    void HabilitarFormas();

    // One log line; a log that cannot be written is reported once and left out.
    void RegistrarAccion(const std::string& Accion);
    void Redibujar();
    void ActualizarTitulo();
    void AjustarPantalla();
    void OcultarPaneles();
    void MostrarHerramientas();
    void DeshabilitarResultados();
    void HabilitarResultados();

    void CargarRed(const std::string& Archivo);
    bool GuardarRed();
    bool GuardarRedComo();
    void AbrirRed();
    void NuevaRed();
    void ImportarRed();
    void ExportarRed();
    void CalcularHidraulicaEstable();
    void CalcularPeriodoExtendido();
    void DefinirCoordenadas();
    void Dibujar3D();
    void AlternarSuperficie();
    void AlternarTerreno();
    void AcercarZoom();
    void AlejarZoom();
    void Rotar3D(int Paso);
    // The display changed to a screen of that size.
    void CambioResolucion(int Alto, int Ancho);

    void CalcularTrazador(const std::string& Tipo, const std::string& ID);
    void CalcularTrazadorInverso(const std::string& ID);
    void MostrarCaminoMaximoCaudal(const std::string& ID);

    bool GetMantenerProporcion() const { return mantenerProporcion_; }
    ChartVisualizacion& Mapa() { return *ChartVisualizacion_; }
    Chart3D& Grafico3D() { return *Chart3D_; }
    TRotacion& Rotacion() { return *rotacion_; }
    TPanelPropiedades& Panel() { return *panel_; }
    TFormPreguntarUsuarioClave* DialogoUsuario() const { return dialogoUsuario_; }

    // The design size of the window, 1009 x 646.
    QSize sizeHint() const override;

    // Map editing: a left click at a pixel of the map runs the pressed tool, its release ends a
    // junction move, a move updates the status bar and the guide line of a link or zone.
    void ProcesarClicMapa(QPointF Pixel);
    void ProcesarSoltarMapa(QPointF Pixel);
    void DibujarLineaGuia(QPointF Pixel);
    // The model point of a map pixel, rounded to 2 decimals, into the status bar with the
    // state texts; false, and nothing changed, when the map has no series.
    bool ActualizarBarraEstado(QPointF Pixel, double& X, double& Y);
    bool GetDibujando() const { return dibujando_; }
    const std::string& GetTipoValvula() const { return tipoValvula_; }

signals:
    // The select tool picked an element: the property panel of that kind shows it.
    void elementoSeleccionado(const QString& Panel, const QString& ID);

protected:
    void keyPressEvent(QKeyEvent* Evento) override;
    void wheelEvent(QWheelEvent* Evento) override;

private:
    struct TBotonComando {
        const char* nombre;
        const char* titulo;
        bool registrar;
        std::function<void()> comando;
    };

    // Layout.
    void CrearTiraImagenes(QWidget& Padre);
    void CrearHerramientas();
    QWidget* CrearPestana(const char* Nombre, const char* Titulo);
    void CrearBotones(QWidget& Pestana, const std::vector<TBotonComando>& Botones);
    QToolButton* CrearBoton(QWidget& Pestana, const char* Nombre, const char* Titulo);
    void CrearBotonesFormas(QWidget& Pestana, const std::vector<const char*>& Controles);
    void CrearHerramientasMapa(QWidget& Pestana);
    void CrearVistas();
    void CrearPanelHerramientas();
    QGroupBox* CrearGrupo(const char* Nombre, const char* Titulo);
    QSlider* CrearBarra(QWidget& Grupo, const char* Nombre, const char* Etiqueta, int Maximo,
                        std::function<void(int)> AlCambiar);
    void CrearGruposVista();
    void CrearBarraEstado();
    void Inicializacion();
    void InicializarControles();

    // Runs a command as an event handler: the log line first when asked, errors to the error box.
    void Ejecutar(const std::string& Control, bool Registrar, const std::function<void()>& Comando);
    void EjecutarForma(const TEntradaForma& Entrada, const std::string& Argumento = {});
    // The form of a catalogue entry shown; answers its modal result (0 for a modeless one).
    int MostrarForma(const std::string& Control, const std::string& Argumento = {});
    void ConPreguntaGuardar(const std::function<void()>& Comando);
    int PreguntarGuardarCambios(const std::string& Mensaje);
    int ConfirmarGuardar(const std::string& Mensaje);
    bool PedirUsuario();
    bool En3D() const;
    void AbrirGrupo(QGroupBox* Grupo);
    void ActualizarEstado();

    // Commands of the tool tabs.
    void BotonAbrir();
    void BotonNuevo();
    void BotonImportar();
    void BotonEjes();
    void BotonCurvas();
    void BotonVerMarcas();
    void BotonProporcion();
    void BotonConfigurarVisualizacion();
    void BotonHoraVisualizacion();
    void BotonZoomIn();
    void BotonZoomOut();
    void BotonMasDecimales();
    void BotonMenosDecimales();
    void BotonCalcularExtendido();
    void BotonCalidadAgua();
    void BotonEdadAguaEstable();
    void BotonConcentracionEstable();
    void BotonCalcularLongitudes();
    void BotonCambiarEcuacion();
    void BotonEditarRed();
    void BotonRotarIzq();
    void BotonRotarDer();
    void BotonIluminacion();
    void BotonColorFondo();
    void BotonColorTubos();
    void BotonSuperficie();
    void BotonTerreno();
    void BotonRotacionAuto();
    void BotonPortapapeles3D();
    void CalculoEstableDeCalidad(const std::function<void()>& Calcular, const std::string& Exito,
                                 const std::string& SinHidraulica);
    void MostrarTrazador();
    // Getters and setters of one 3D layer's display options.
    struct TOpciones3D {
        bool (TControlGUI::*mostrada)() const;
        bool (TControlGUI::*rellena)() const;
        bool (TControlGUI::*niveles)() const;
        void (TControlGUI::*mostrar)(bool);
        void (TControlGUI::*rellenar)(bool);
    };
    void Alternar3D(const TOpciones3D& Opciones);
    void CopiarMapa();
    void IniciarPrograma(const std::string& Programa);
    void CambiarPaginaVisual();
    void ConfigurarRotacion();
    void ElegirColorFondo(QWidget& Panel, bool Mapa);

    // Map editing tools.
    void ConectarMapa();
    bool Herramienta(const char* Nombre) const;
    void PulsarHerramienta(const char* Nombre);
    // Runs the pressed tool; whether the map must be redrawn.
    bool EjecutarHerramienta(QPointF Pixel, double X, double Y);
    TListaGenerica& Puntos();
    void VaciarPuntos();
    // Forgets the link or polygon being drawn: flag, points and trace.
    void OlvidarDibujo();
    void OlvidarZona();
    void InsertarTanque(double X, double Y);
    bool InsertarEnlace(const std::string& Tipo, QPointF Pixel, double X, double Y);
    void CrearEnlaceNuevo(const std::string& ID, const std::string& Tipo, const std::string& Inicio,
                          const std::string& Fin);
    std::string PedirTipoValvula();
    void AgregarVerticesTubo(const std::string& ID);
    bool ConvertirTuboEnAccesorio(const std::string& ID, const std::string& Tipo);
    void AgregarVerticeEnlace(QPointF Pixel);
    void DibujarTrazo();
    TSerieVectores& CrearSerieTrazo();
    bool SeleccionarElemento(QPointF Pixel);
    void MostrarPanel(const char* Panel, const std::string& ID);
    QPoint PuntoPantalla(QPointF Pixel) const;
    void EditarMarca(int Posicion, QPointF Pixel);
    void InsertarMarca(QPointF Pixel, double X, double Y);
    void EliminarElemento(QPointF Pixel);
    bool DefinirGrupoZona(QPointF Pixel);
    void CerrarZona();
    void AgregarVerticeZona(double X, double Y);
    void DibujarZona();
    void PedirDatosGrupoZona();
    void TomarNodo(QPointF Pixel);
    bool SoltarNodo(QPointF Pixel);

    TServiciosPrincipal servicios_;
    TServiciosInterfaz serviciosFormas_;
    TControlGUI& gui_;
    std::unique_ptr<TLog> log_;
    TCatalogoFormas catalogo_;
    bool mantenerProporcion_ = true;
    bool girando_ = false;
    bool izquierda_ = true;
    int velocidad_ = 3;
    TFormPreguntarUsuarioClave* dialogoUsuario_ = nullptr;
    TRotacion* rotacion_ = nullptr;
    TPanelPropiedades* panel_ = nullptr;
    std::vector<QGroupBox*> grupos_;

    // Map editing state.
    QButtonGroup* herramientas_ = nullptr;
    bool dibujando_ = false;
    std::string unionIni_;
    double ultimoX_ = -1, ultimoY_ = -1;
    std::string tipoValvula_ = "VRP";
    int nodoMovido_ = -1;
    bool grupoListo_ = false;
    std::string grupoId_, grupoDescripcion_, grupoTipo_;
    std::vector<std::weak_ptr<TSerieVectores>> trazos_;
    std::weak_ptr<TSerieVectores> serieGuia_;
    std::vector<std::unique_ptr<TItem>> verticesZona_;
    std::unique_ptr<TPoligono> poligonoZona_;
    TFormInsertarValvula* formInsertarValvula_ = nullptr;

    QTabWidget* PageControlHerramientas;
    QTabWidget* PageControlVisual;
    QWidget* TabSheetBtn3D;
    QWidget* TabSheetCalculos;
    QWidget* TabSheet3D;
    QWidget* PanelHerramientas;
    QToolButton* BtnMostrarHerramientas;
    QToolButton* ButtonMostrarHerramientas;
    ChartVisualizacion* ChartVisualizacion_;
    Chart3D* Chart3D_;
    QGroupBox* GroupBoxRotacionAuto;
    QGroupBox* GroupBoxIluminacion;
    QGroupBox* GroupBoxSuperficie;
    QGroupBox* GroupBoxTerreno;
    QGroupBox* GroupBoxFondo;
    QGroupBox* GroupBoxPropVisuales;
    QSlider* TrackBarIntensidad;
    QSlider* TrackBarVelRotacion;
    QSlider* TrackBarNodos;
    QSlider* TrackBarTuberias;
    QSlider* TrackBarAnchoFlechas;
    QSlider* TrackBarAltoFlechas;
    QWidget* StrGrEscalasSuperficie;
    QWidget* StrGrEscalasTerreno;
    std::vector<QLabel*> panelesEstado_;

    // ---- 3D option boxes: the surface and terrain settings, their scale grids and resolution boxes.
public:
    // The colour strip of N colours that paints a scale grid row.
    static std::vector<TColor> CalcularColoresEscala(const TIntegerList& Colores, int N);
    // Shows in the 3D option boxes the options as the GUI controller holds them now (another
    // window may have changed them); runs no box's handler.
    void MostrarOpciones3D();

private:
    // One 3D layer's box: its option setters and the drawing targets of its two grid rows.
    struct TCaja3D {
        bool (TControlGUI::*getNiveles)() const;
        void (TControlGUI::*setNiveles)(bool);
        bool (TControlGUI::*getCuadriculas)() const;
        void (TControlGUI::*setCuadriculas)(bool);
        void (TControlGUI::*setEstilo)(int);
        int (TControlGUI::*getTransparencia)() const;
        void (TControlGUI::*setTransparencia)(int);
        const char* destinos[2];
    };
    void ConectarOpciones3D();
    void ConectarCaja3D(QGroupBox& Grupo, QTableWidget& Escalas, const TCaja3D& Caja);
    void ConectarResolucion(const char* Nombre, int Minimo, int Maximo, const char* Mensaje,
                            int (TControlGUI::*Leer)() const, void (TControlGUI::*Fijar)(int));
    void ElegirEscala3D(QTableWidget& Grid, const char* Destino);
    void PintarCaja(QLineEdit& Caja, const QColor& Color);
    std::vector<std::function<void()>> mostrarOpciones3D_;  //!< one per box, from the controller
};
