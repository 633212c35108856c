// The time chooser: loading the result times, the first and last buttons, the up-down without
// wrapping, and which view follows.
#include <QComboBox>
#include <QToolButton>

#include "ResultadosPrueba.h"
#include "interfaz/graficos/Chart3D.h"
#include "interfaz/resultados/FormSeleccionTiempo.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/red/ListaIDs.h"

namespace {

// Moves a solved three-step network through its result times and checks that the chooser's list,
// gui's time index and the drawn view agree. The constructor solves, puts the program at index 1
// and loads the times, so a test starts at 01:00. A redraw is detected by emptying the map or
// starting with an empty chart, and then looking whether it has been filled.
class SeleccionTiempo : public ResultadosPrueba {
protected:
    SeleccionTiempo() {
        Resolver();
        // Set before the times are loaded, because loading selects the program's current time;
        // index 1 differs from the first entry, so a list that merely starts at the top would be
        // noticed.
        gui.SetTimeIndex(1);
        const TListaIDs tiempos(gui.GetListaTiempos());
        forma.CargarTiempos(*tiempos);
    }

    void Pulsar(const char* boton) { QTest::mouseClick(&Hijo<QToolButton>(forma, boton), Qt::LeftButton); }
    int Seleccion() { return Hijo<QComboBox>(forma, "CmbTimes").currentIndex(); }
    // Empties the map's junctions, so that a redraw shows.
    size_t VaciarMapa() {
        const size_t antes = gui.GetSeriesMapa().nodos->Puntos().size();
        gui.GetSeriesMapa().nodos->Limpiar();
        return antes;
    }
    size_t NodosMapa() { return gui.GetSeriesMapa().nodos->Puntos().size(); }

    // Declared before forma, whose initialiser passes its address.
    QWidget principal;
    TFormSeleccionTiempo& forma = TFormSeleccionTiempo::GetInstance(servicios, &principal);
};

TEST_F(SeleccionTiempo, LoadsTheTimesAtTheProgramsTime) {
    EXPECT_EQ(&TFormSeleccionTiempo::GetInstance(servicios, &principal), &forma);
    EXPECT_EQ(forma.windowTitle().toStdString(), "Hora");
    EXPECT_TRUE(forma.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(forma.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QComboBox& tiempos = Hijo<QComboBox>(forma, "CmbTimes");
    ASSERT_EQ(tiempos.count(), 3);
    EXPECT_EQ(tiempos.itemText(2).toStdString(), "02:00");
    EXPECT_EQ(Seleccion(), 1);
    EXPECT_EQ(NodosMapa(), 4u) << "loading redraws the map";
    GuardarPantalla(forma, "FormSeleccionTiempo");
}

TEST_F(SeleccionTiempo, StepsThroughTheTimesWithoutWrapping) {
    forma.SetVista("2D");
    EXPECT_EQ(forma.GetVista(), "2D");
    // The map was filled by the loading, so it is emptied here to let the four points below prove
    // a new redraw.
    VaciarMapa();
    Pulsar("BtnAdelantarTodo");
    EXPECT_EQ(Seleccion(), 2);
    EXPECT_EQ(gui.GetIndiceTiempo(), 2);
    EXPECT_EQ(NodosMapa(), 4u);
    Pulsar("BtnAdelante");
    EXPECT_EQ(Seleccion(), 2) << "beyond the last time";
    EXPECT_EQ(gui.GetIndiceTiempo(), 2);
    Pulsar("BtnAtras");
    EXPECT_EQ(gui.GetIndiceTiempo(), 1);
    // Goes to index 0 first; the step back after it must stay there and not jump round to 2.
    Pulsar("BtnRetrocederTodo");
    Pulsar("BtnAtras");
    EXPECT_EQ(Seleccion(), 0) << "before the first time";
    // The list moves the up-down too.
    QComboBox& tiempos = Hijo<QComboBox>(forma, "CmbTimes");
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand. The step back then has to give 1; an up-down still at 0 would
    // stay at 0.
    tiempos.setCurrentIndex(2);
    emit tiempos.activated(2);
    EXPECT_EQ(gui.GetIndiceTiempo(), 2);
    Pulsar("BtnAtras");
    EXPECT_EQ(Seleccion(), 1);
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(SeleccionTiempo, ThreeDViewRedrawsOnlyItsChart) {
    Chart3D vista;
    forma.SetChart3D(&vista);
    forma.SetVista("3D");
    VaciarMapa();
    ASSERT_TRUE(vista.Escena().Primitivas().empty());
    Pulsar("BtnAdelantarTodo");
    EXPECT_EQ(gui.GetIndiceTiempo(), 2);
    EXPECT_FALSE(vista.Escena().Primitivas().empty());
    // The time moved and the chart was drawn, but the emptied map stays empty: in the 3D view it
    // is not refreshed.
    EXPECT_EQ(NodosMapa(), 0u);
    // Another view text redraws nothing.
    forma.SetVista("");
    Pulsar("BtnRetrocederTodo");
    // The time still changes when no view is redrawn.
    EXPECT_EQ(gui.GetIndiceTiempo(), 0);
    EXPECT_EQ(NodosMapa(), 0u);
}

}  // namespace
