// The forms wired into the main window: each button opens its own form, modal or not as its
// entry says; the once-made forms come back the same.
#include "tests/interfaz/principal/PruebaPrincipal.h"

namespace {

class FormasNalvoPrueba : public PruebaPrincipal {
protected:
    // Presses the button; a modal form is closed by the script. Returns the form shown.
    QWidget* Abrir(const char* Control) {
        const TEntradaForma& e = *TCatalogoFormas::Entrada(Control);
        mensajes.Limpiar();
        const std::size_t antes = ventanas.Mostradas().size();
        if (e.entrada.modal) ventanas.Actuar([](QDialog& Forma) { Forma.reject(); });
        Pulsar(Control);
        EXPECT_TRUE(Errores().empty()) << Control << ": " << Errores().back();
        if (ventanas.Mostradas().size() != antes + 1) return nullptr;
        EXPECT_EQ(ventanas.Mostradas().back().modal, e.entrada.modal) << Control;
        return ventanas.Mostradas().back().ventana;
    }
};

TEST_F(FormasNalvoPrueba, CadaBotonAbreSuForma) {
    Cadena(2, 10);
    Crear();
    ventanas.Responder(QDialog::Accepted);
    Pulsar("ButtonCalcularExtendido");  // results of the extended period enable the time and quality buttons
    ASSERT_TRUE(gui.GetPeriodoExtendido()) << (Errores().empty() ? "" : Errores().back());

    struct Caso {
        const char* boton;
        const char* clase;
    };
    const Caso casos[] = {
        {"ButtonPropiedadesVisuales", "TFormVisualizacionPropiedades"},
        {"ButtonCalcularExtendido", "TFormDatosPeriodoExtendido"},
        {"ButtonVerTablas", "TFormResultado"},
        {"ButtonGuardarResultados", "TFormReporteCompleto"},
        {"BtnEditarRed", "TFormEditarRed"},
        {"BtnEditarPatrones", "TFormPatrones"},
        {"BtnEditarCurvas", "TFormCurvas"},
        {"BtnEditarGrupos", "TFormGruposAccionesOperaciones"},
        {"BtnBuscarElemento", "TFormBuscador"},
        {"BtnPropiedadesInsercion", "TDialogoPropInsercion"},
        {"ButtonFractality", "TFormFractality"},
        {"ButtonSectorizar", "TFormSectorizar"},
        {"ButtonTrasienteInverso", "TFormTransiente"},
        {"ButtonRehabilitacion", "TFormRehabilitacion"},
        {"ButtonCalibrar", "TFormCalibracion"},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(Boton(c.boton)->isEnabled()) << c.boton;
        QWidget* forma = Abrir(c.boton);
        ASSERT_NE(forma, nullptr) << c.boton << " opened nothing";
        EXPECT_STREQ(forma->metaObject()->className(), c.clase);
        EXPECT_EQ(forma->parentWidget(), ventana.get()) << c.boton;
        if (TCatalogoFormas::Entrada(c.boton)->entrada.creacion == vururedu::TCreacionVentana::UnaVez) {
            EXPECT_EQ(Abrir(c.boton), forma) << c.boton << " is made once";
        }
    }
    EXPECT_NE(LeerLog().find("BtnEditarRed\r\n"), std::string::npos);
    // The vertex editor is prepared before it shows: without vertices it refuses.
    mensajes.Limpiar();
    Pulsar("BtnEditarVertices");
    EXPECT_EQ(Errores(), std::vector<std::string>{"No hay tubos con vértices."});
}

}  // namespace
