// The small windows the map tools ask through.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "interfaz/principal/FormEliminarAccesorioTubo.h"
#include "interfaz/principal/FormGrupoZona.h"
#include "interfaz/principal/FormInsertarTanque.h"
#include "interfaz/principal/FormInsertarValvula.h"
#include "interfaz/principal/FormValorMarca.h"
#include "tests/interfaz/principal/PruebaPrincipal.h"

namespace {

// Widgets are reached by object name and Qt type, so renaming one in a dialog fails here at run
// time and not in the build.
class DialogosMapa : public PruebaPrincipal {
protected:
    // A missing widget is reported by name and null is returned. EXPECT is needed because the
    // ASSERT macros cannot be used in a function that returns a value.
    template <class T>
    static T* Hijo(QWidget& W, const char* Nombre) {
        T* hijo = W.findChild<T*>(Nombre);
        EXPECT_NE(hijo, nullptr) << Nombre;
        return hijo;
    }
    // The click lands near the top left corner because the centre of a wide radio button can fall
    // outside its clickable indicator and text.
    static void DobleClic(QWidget* W) { QTest::mouseDClick(W, Qt::LeftButton, {}, QPoint(5, 5)); }
    // isVisible is also false while the parent window is hidden, so the form must be shown before
    // this is called. The result keeps the order of Nombres and can be compared directly with an
    // expected list.
    static std::vector<std::string> ImagenesVisibles(QWidget& W, const std::vector<const char*>& Nombres) {
        std::vector<std::string> visibles;
        for (const char* n : Nombres)
            if (Hijo<QLabel>(W, n)->isVisible()) visibles.push_back(n);
        return visibles;
    }
};

TEST_F(DialogosMapa, TanqueEmpiezaCompensacionYElDobleClicCierraSalvoCompensacion) {
    TFormInsertarTanque forma(nullptr);
    forma.show();
    EXPECT_EQ(forma.windowTitle(), "Insertar Tanque");
    EXPECT_EQ(forma.GetTipoTanque(), "COMPENSACION");
    const std::vector<const char*> imagenes = {"ImagenTanqueEntrada", "ImagenTanqueSalida", "ImagenTanqueCompensacion"};
    EXPECT_EQ(ImagenesVisibles(forma, imagenes), std::vector<std::string>{"ImagenTanqueCompensacion"});
    // Compensation is the choice already made at the start, and a double click on it must leave
    // the form open.
    DobleClic(Hijo<QRadioButton>(forma, "RadioBtnTanqueCompensacion"));
    EXPECT_TRUE(forma.isVisible());
    Hijo<QRadioButton>(forma, "RadioBtnTanqueEntrada")->click();
    EXPECT_EQ(forma.GetTipoTanque(), "ENTRADA");
    EXPECT_EQ(ImagenesVisibles(forma, imagenes), std::vector<std::string>{"ImagenTanqueEntrada"});
    // A double click also presses the button, so one gesture both chooses SALIDA and closes the
    // form. The answer is read afterwards from the closed form.
    DobleClic(Hijo<QRadioButton>(forma, "RadioBtnTanqueSalida"));
    EXPECT_FALSE(forma.isVisible());
    EXPECT_EQ(forma.GetTipoTanque(), "SALIDA");
    GuardarPantalla(forma, "FormInsertarTanque");
}

TEST_F(DialogosMapa, ValvulaSinEleccionEsVRPYChequeMuestraSoloSuImagen) {
    TFormInsertarValvula forma(nullptr);
    forma.show();
    EXPECT_EQ(forma.windowTitle(), QString::fromUtf8("Insertar Válvula"));
    // No radio button has been clicked yet, so VRP is the fallback answer here and not a choice.
    EXPECT_EQ(forma.GetTipoValvula(), "VRP");
    const std::vector<const char*> imagenes = {"IMGVRP", "IMGVCC", "IMGVPG", "IMGVRC", "IMGCheque", "IMGVBP"};
    EXPECT_EQ(ImagenesVisibles(forma, imagenes).size(), 6u);  // nothing chosen: nothing hidden
    // RDBTNVRP comes last, so its VRP is read after five other answers and cannot be confused with
    // the fallback checked above.
    const std::pair<const char*, const char*> casos[] = {{"RDBTNVCheque", "CHEQUE"}, {"RDBTNVCC", "VCC"},
                                                         {"RDBTNVPG", "VPG"},         {"RDBTNVRC", "VRC"},
                                                         {"RDBTNVBP", "VBP"},         {"RDBTNVRP", "VRP"}};
    for (const auto& [radio, tipo] : casos) {
        Hijo<QRadioButton>(forma, radio)->click();
        EXPECT_EQ(forma.GetTipoValvula(), tipo);
        // Only the number of pictures is checked for each type; which picture stays is checked for
        // CHEQUE below.
        EXPECT_EQ(ImagenesVisibles(forma, imagenes).size(), 1u) << radio;
    }
    Hijo<QRadioButton>(forma, "RDBTNVCheque")->click();
    EXPECT_EQ(ImagenesVisibles(forma, imagenes), std::vector<std::string>{"IMGCheque"});
    GuardarPantalla(forma, "FormInsertarValvula");
    Hijo<QPushButton>(forma, "BTNInsertar")->click();
    EXPECT_FALSE(forma.isVisible());
    forma.show();  // reused: the choice stays
    EXPECT_EQ(forma.GetTipoValvula(), "CHEQUE");
    DobleClic(Hijo<QRadioButton>(forma, "RDBTNVPG"));
    EXPECT_FALSE(forma.isVisible());
    EXPECT_EQ(forma.GetTipoValvula(), "VPG");
}

TEST_F(DialogosMapa, EliminarAccesorioSoloOConElTubo) {
    TFormEliminarAccesorioTubo forma(nullptr);
    forma.show();
    EXPECT_EQ(forma.windowTitle(), "Eliminar Accesorio");
    // False means that only the accessory goes and the pipe stays, which is the answer before
    // anything is clicked.
    EXPECT_FALSE(forma.GetEliminar());
    Hijo<QRadioButton>(forma, "RadioBtnEliminarTubo")->click();
    EXPECT_TRUE(forma.GetEliminar());
    Hijo<QRadioButton>(forma, "RadioBtnEliminarAccesorio")->click();
    EXPECT_FALSE(forma.GetEliminar());
    GuardarPantalla(forma, "FormEliminarAccesorioTubo");
    Hijo<QPushButton>(forma, "BtnAceptar")->click();
    EXPECT_FALSE(forma.isVisible());
}

TEST_F(DialogosMapa, ValorMarcaDevuelveElTextoComoSeaQueSeCierre) {
    QPoint posicion;
    // The action is handed over before PedirValor is called and runs while that call has the
    // dialog open. It writes posicion by reference, so the position can be checked once the call
    // has returned.
    ventanas.Actuar([&](QDialog& d) {
        posicion = d.pos();
        EXPECT_EQ(d.windowTitle(), "Marca");
        EXPECT_EQ(Hijo<QLineEdit>(d, "EditValor")->text(), "");
        QTest::keyClick(Hijo<QLineEdit>(d, "EditValor"), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    std::string texto;
    // Return on an empty box still counts as an answer: the result is true and the text is empty.
    EXPECT_TRUE(TFormValorMarca::PedirValor(ventanas, nullptr, texto, 120, 80));
    EXPECT_EQ(texto, "");
    EXPECT_EQ(posicion, QPoint(120, 80));
    // The typed text is added after the initial one, so "Pozo" and " B" give "Pozo B". This action
    // does not close the dialog.
    ventanas.Actuar([&](QDialog& d) { QTest::keyClicks(Hijo<QLineEdit>(d, "EditValor"), " B"); });
    texto = "Pozo";
    EXPECT_TRUE(TFormValorMarca::PedirValor(ventanas, nullptr, texto, 0, 0));  // closed by its box
    EXPECT_EQ(texto, "Pozo B");
}

TEST_F(DialogosMapa, GrupoZonaCuentaCanceladoSalvoCrear) {
    gui.AddNodo("N1", false, 0, 0, 0, 0);
    // The group has no members; it exists so that G1 is already taken when the form is asked to
    // create it.
    gui.CrearGrupoEnumeracion("G1", "", "NODO", {});
    TFormGrupoZona forma(mensajes, nullptr);
    forma.Inicializar();
    forma.show();
    EXPECT_EQ(forma.windowTitle(), "Definir Grupo por Zona");
    auto* tipo = Hijo<QComboBox>(forma, "CmbTipo");
    ASSERT_EQ(tipo->count(), 3);
    EXPECT_EQ(tipo->currentText(), "NODO");
    GuardarPantalla(forma, "FormGrupoZona");
    forma.close();
    // Closing the window without pressing a button must count as cancelling.
    EXPECT_TRUE(forma.GetCancelado());

    forma.show();
    Hijo<QPushButton>(forma, "BtnCrear")->click();
    EXPECT_EQ(Errores(), std::vector<std::string>{"No ingreso ninguna ID"});
    EXPECT_TRUE(forma.isVisible());
    QTest::keyClicks(Hijo<QLineEdit>(forma, "EditId"), "G1");
    Hijo<QPushButton>(forma, "BtnCrear")->click();
    EXPECT_EQ(Textos().back(), "El ID que ingreso ya existe");
    EXPECT_TRUE(forma.isVisible());
    // A rejected ID leaves the form open and still cancelled; only a successful BtnCrear turns the
    // flag off.
    EXPECT_TRUE(forma.GetCancelado());

    // setText replaces the rejected G1, whereas more key clicks would have been added to it.
    Hijo<QLineEdit>(forma, "EditId")->setText("Z1");
    QTest::keyClicks(Hijo<QLineEdit>(forma, "EditDescripcion"), "Sector norte");
    tipo->setCurrentIndex(1);
    Hijo<QPushButton>(forma, "BtnCrear")->click();
    EXPECT_FALSE(forma.isVisible());
    EXPECT_FALSE(forma.GetCancelado());
    EXPECT_EQ(forma.GetId(), "Z1");
    EXPECT_EQ(forma.GetDescripcion(), "Sector norte");
    EXPECT_EQ(forma.GetTipo(), "TUBO");

    // The flag is false after the creation above, so the reused form must report a cancellation
    // again.
    forma.Inicializar();
    forma.show();
    Hijo<QPushButton>(forma, "BtnCancelar")->click();
    EXPECT_TRUE(forma.GetCancelado());
}

}  // namespace
