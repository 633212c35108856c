// The map as a user meets it: an imported, opened or new network fitted with room around it, the
// labels above their symbols, and the colour legend of a family whose "Escala" is checked.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "interfaz/graficos/Chart3D.h"
#include "interfaz/propiedades/FormEscala.h"
#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/LeyendaMapa.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/interfaz/principal/PruebaPrincipal.h"

namespace {

constexpr double kMargenAjustado = 30;  // pixels the main map keeps free around a fitted network

class MapaPrueba : public PruebaPrincipal {
protected:
    void CrearEn(QSize Pantalla) {
        Crear();
        ventana->resize(Pantalla);
        QApplication::processEvents();
    }
    void Importar(const char* Red) {
        std::filesystem::copy_file(std::filesystem::path(NALVO_TEST_DATA) / "inp" / Red, Ruta(Red),
                                   std::filesystem::copy_options::overwrite_existing);
        dialogos.Responder(TArchivoElegido{Ruta(Red), 1});
        Pulsar("ButtonImportar");
        ASSERT_TRUE(Errores().empty()) << Errores().back();
    }
    const TEscenaMapa& Escena() const { return ventana->Mapa().Escena(); }

    // The positions of the visible series (the extent series is invisible and lies on the
    // axes' limits).
    std::vector<std::pair<double, double>> Posiciones() const {
        std::vector<std::pair<double, double>> posiciones;
        for (const auto& s : Escena().Series()) {
            const auto* puntos = dynamic_cast<const TSeriePuntos*>(s.get());
            if (puntos && !puntos->puntero.visible && !puntos->marcas.visibles) continue;
            s->RecorrerPosiciones([&](double x, double y, double) { posiciones.emplace_back(x, y); });
        }
        return posiciones;
    }
    // The margin kept on every side of the positions, and reached on one axis: the fit is as
    // large as it can be.
    void EsperarAjusteConMargen(const std::vector<std::pair<double, double>>& Posiciones, const char* Caso) const {
        ASSERT_FALSE(Posiciones.empty()) << Caso;
        const TTransformacion2D t = Escena().Transformacion();
        const TRectanguloPixel a = Escena().AreaGrafico();
        double h = 1e9, v = 1e9;
        for (const auto& [x, y] : Posiciones) {
            const TPuntoPixel p = t.ValorAPixel(x, y);
            h = std::min({h, p.x - a.izquierda, a.izquierda + a.ancho - p.x});
            v = std::min({v, p.y - a.arriba, a.arriba + a.alto - p.y});
        }
        EXPECT_GE(h, kMargenAjustado - 0.5) << Caso;
        EXPECT_GE(v, kMargenAjustado - 0.5) << Caso;
        EXPECT_LT(std::min(h, v), kMargenAjustado + 0.5) << Caso;
    }
};

TEST_F(MapaPrueba, ImportarAbrirYNuevoAjustanLaRedConMargen) {
    CrearEn({1024, 768});
    Importar("Net1.inp");
    EsperarAjusteConMargen(Posiciones(), "imported");
    gui.SaveToTextFile(Ruta("net1.red"));
    ventana->CargarRed(Ruta("net1.red"));
    EsperarAjusteConMargen(Posiciones(), "opened");
    // A new network shows its default extent, not the axes of the one before.
    ventana->NuevaRed();
    EsperarAjusteConMargen({{0, 0}, {1000, 1000}}, "new");
}

// Every label of a point series sits above its symbol (the reservoir's rectangle, the tank's
// picture), clear of it.
TEST_F(MapaPrueba, LasEtiquetasNoTapanSuSimbolo) {
    CrearEn({1024, 768});
    Importar("Net1.inp");
    const TTransformacion2D t = Escena().Transformacion();
    const std::vector<TPrimitiva> primitivas = Escena().Primitivas();
    int vistas = 0;
    for (const auto& s : Escena().Series()) {
        const auto* puntos = dynamic_cast<const TSeriePuntos*>(s.get());
        if (!puntos || !puntos->marcas.visibles) continue;
        const auto* imagenes = dynamic_cast<const TSerieImagenes*>(puntos);
        const double alto = imagenes ? imagenes->alto : puntos->puntero.visible ? puntos->puntero.alto : 0;
        for (const auto& p : puntos->Puntos()) {
            const TPuntoPixel c = t.ValorAPixel(p.x, p.y);
            for (const TPrimitiva& e : primitivas)
                if (e.tipo == TTipoPrimitiva::Etiqueta && !p.etiqueta.empty() && e.texto == p.etiqueta &&
                    std::abs(e.puntos[0].x - c.x) < 1e-6) {
                    ++vistas;
                    EXPECT_EQ(e.ancla, TAnclaEtiqueta::Encima);
                    EXPECT_LE(e.puntos[0].y, c.y - alto / 2) << p.etiqueta;
                }
        }
    }
    EXPECT_GE(vistas, 2);  // the reservoir and the tank
}

// The 3D page shows the imported network filling the chart, not a small figure in its middle.
TEST_F(MapaPrueba, ElTresDAbreLaRedAjustada) {
    for (const QSize pantalla : {QSize(1024, 768), QSize(1280, 800)}) {
        CrearEn(pantalla);
        Importar("Net1.inp");
        ventana->findChild<QTabWidget*>("PageControlVisual")->setCurrentIndex(1);
        QApplication::processEvents();
        const TEscena3D& escena = ventana->Grafico3D().Escena();
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const TPrimitiva& p : escena.Primitivas())
            for (const TPuntoPixel& q : p.puntos) {
                x0 = std::min(x0, q.x);
                x1 = std::max(x1, q.x);
                y0 = std::min(y0, q.y);
                y1 = std::max(y1, q.y);
            }
        EXPECT_GE(x0, 0);
        EXPECT_GE(y0, 0);
        EXPECT_LE(x1, escena.GetAncho());
        EXPECT_LE(y1, escena.GetAlto());
        EXPECT_GT(std::max((x1 - x0) / escena.GetAncho(), (y1 - y0) / escena.GetAlto()), 0.6);
        GuardarPantallaEn(*ventana, "vista3d_net1_" + std::to_string(pantalla.width()) + "x" + std::to_string(pantalla.height()),
                          pantalla);
        ventana.reset();
        Reiniciar();
    }
}

// "Escala" of the junctions in "Propiedades Visuales" puts the junctions' legend on the map: the
// strip of the "Nodos" scale and the values, variable and unit of the junction scale window.
TEST_F(MapaPrueba, LaEscalaDeLosNudosPoneSuLeyendaEnElMapa) {
    for (const QSize pantalla : {QSize(1024, 768), QSize(1280, 800)}) {
        CrearEn(pantalla);
        Importar("Net1.inp");
        const std::string estado =
            ventana->findChild<QStatusBar*>("StatusBarNalvo")->findChildren<QLabel*>()[1]->text().toStdString();
        const auto marcar = [&](bool Escala) {
            ventanas.Actuar([Escala](QDialog& Forma) {
                Forma.findChild<QWidget*>("FrameVisPropNodo")->findChild<QCheckBox*>("CheckBoxEscala")->setChecked(Escala);
                Forma.findChild<QPushButton*>("BtnAceptar")->click();
            });
            Pulsar("ButtonPropiedadesVisuales");
        };
        marcar(true);
        ASSERT_TRUE(Errores().empty()) << Errores().back();
        ASSERT_EQ(Escena().leyendas.size(), 1u);
        const TLeyendaMapa& leyenda = Escena().leyendas[0];
        EXPECT_EQ(leyenda.colores, CalcularColoresFranja(gui.GetColoresDestino("Nodos"), TFormEscala::kFilas));
        TFormEscala escala(ventana->ServiciosFormas(), nullptr, "NODO");
        EXPECT_EQ(leyenda.variable, escala.findChild<QLabel*>("LabelVariable")->text().toStdString());
        EXPECT_EQ(leyenda.unidad, escala.findChild<QLabel*>("LabelUnidad")->text().toStdString());
        // The file's flow unit stays the display unit after the import: the status bar names the
        // legend's variable and unit from the import on.
        EXPECT_EQ(leyenda.unidad, "Galones/min");
        EXPECT_EQ(estado.rfind("NODO." + leyenda.variable + "(" + leyenda.unidad + ")  ::  ", 0), 0u) << estado;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(leyenda.limites[i],
                      escala.findChild<QLabel*>(QString("LabValor%1").arg(i + 1))->text().toStdString());
        const double mayor = gui.GetValorMaximo("NODO", leyenda.variable);
        EXPECT_EQ(leyenda.limites[0], FormatearReal(RedondearDecimales(mayor, gui.GetDecimales())));
        // Drawn inside the plot area's top right corner, the values beside the strip.
        const TRectanguloPixel a = Escena().AreaGrafico();
        const std::vector<TPrimitiva> dibujo = Escena().PrimitivasLeyendas();
        ASSERT_FALSE(dibujo.empty());
        for (const TPrimitiva& p : dibujo)
            for (const TPuntoPixel& q : p.puntos) {
                EXPECT_GE(q.x, a.izquierda);
                EXPECT_LE(q.x, a.izquierda + a.ancho);
                EXPECT_GE(q.y, a.arriba);
            }
        for (const std::string& limite : leyenda.limites)
            EXPECT_TRUE(std::any_of(dibujo.begin(), dibujo.end(), [&](const TPrimitiva& p) { return p.texto == limite; }))
                << limite;
        GuardarPantallaEn(*ventana,
                          "mapa_net1_leyenda_" + std::to_string(pantalla.width()) + "x" + std::to_string(pantalla.height()),
                          pantalla);
        marcar(false);
        EXPECT_TRUE(Escena().leyendas.empty());
        ventana.reset();
        Reiniciar();
    }
}

}  // namespace
