#pragma once
// Main window of Pelmar2b: the menus that lead to every form and calculation, the name of the
// opened file, and the chart that draws the network as a plan or in isometric 3-D. It replaces
// the current project on New, Open and the imports.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/servicios/ServicioImpresion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "pelmar2b/DibujoRed.h"
#include "pelmar2b/Riego.h"
#include "pelmar2b/ventanas/NotificadorVentanas.h"

class QActionGroup;

namespace pelmar2b {

class TForm3;
class TForm4;
class TForm11;
class TForm12;
class TfrmDisRed;
class TFormaBomba;
class TForm7;
class TForm14;
class TForm8;
class TForm9;
class TForm10;

// The forms the main window shows, created once at start-up.
struct TFormasPrincipal {
    TForm3* rlaf;
    TForm4* submodulos;
    TForm11* nodos;
    TForm12* tubos;
    TfrmDisRed* disenoRed;
    TFormaBomba* bomba;
    TForm7* acercaDe;
    TForm14* avance;
    TForm8* laterales;
    TForm9* multiples;
    TForm10* grafica3D;
};

class TForPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // FormCreate: a new project, the view at its first angles.
    TForPrincipal(TServiciosInterfaz& servicios, IServicioImpresion& impresion, Riego& proyecto);
    void SetFormas(const TFormasPrincipal& formas);

    Riego& Proyecto() { return proyecto_; }
    ChartVisualizacion& Chart1() { return *chart_; }
    bool DisenoMostrado() const { return disenoMostrado_; }
    const TVistaIsometrica& Vista() const { return vista_; }

public slots:
    void Nuevo1Click();
    void Abrir1Click();
    void Guardar1Click();
    void Guardarcomo1Click();
    void Salir1Click() { close(); }
    void ImportardePelmar11Click();
    void deNalvo1Click();
    void aNalvo1Click();
    void Uniformidad1Click();
    void Submodulos1Click();
    void Nodos1Click();
    void Tubos1Click();
    void Submodulos2Click();
    void DiseodeNalvo1Click();
    void CalculodeRed1Click();
    void CalcularBomba1Click();
    void Laterales1Click();
    void Mltiples1Click();
    void Grfica3D1Click();
    void Aceracde1Click();
    void Red1Click();
    void Ver3D1Click();
    void VerCoordenadas1Click();
    void Convenciones1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void ComboBox1Change(int indice);
    void Chart1MouseDown(QMouseEvent* evento);

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearMenus();
    void CrearControles();
    QAction* Item(QMenu* menu, const char* nombre, const QString& texto, void (TForPrincipal::*accion)() = nullptr);
    QActionGroup* GrupoEtiquetas(QMenu* menu, const std::vector<std::pair<const char*, QString>>& items);
    QAction& Accion(const char* nombre) const;
    // Runs a handler; an error that escapes it goes to the default error box.
    template <class F>
    void Atrapar(F&& f);

    void Reemplazar(Riego&& nuevo);
    // A project read by the reader into a fresh one, swapped in only when the reading succeeds.
    bool Leer(const std::function<void(Riego&)>& lector);
    void DibujarMapa2D();
    void MostrarGraficaPerfil(QDialog& forma);
    void DibujarVista3D();
    void GirarVista(double dAlfa, double dBeta);
    TEtiquetaNodo EtiquetaNodo() const;
    TEtiquetaTubo EtiquetaTubo() const;

    TServiciosInterfaz& servicios_;
    IServicioImpresion& impresion_;
    Riego& proyecto_;
    TNotificadorVentanas notificador_;
    TFormasPrincipal formas_{};
    bool disenoMostrado_ = false;
    bool mostrada_ = false;
    TVistaIsometrica vista_;
    QMenu* datos_ = nullptr;
    QMenu* calculos_ = nullptr;
    QActionGroup* nodos_ = nullptr;
    QActionGroup* tubos_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QPushButton* button3_ = nullptr;
    QPushButton* button4_ = nullptr;
    QPushButton* button5_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QFrame* panel1_ = nullptr;
    ChartVisualizacion* chart_ = nullptr;
};

}  // namespace pelmar2b
