/*
 * Shows a fixed notice before the design programs and leads on to their menu. The constructor
 * builds the read-only text and the button; pressing it closes the notice and opens the design
 * window found in the catalogue by class name. Services and catalogue are held by reference and
 * must outlive the dialog.
 */
#include "vururedu/ventanas/FORDisAdvertencia.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/NalvoError.h"

namespace vururedu {

const std::vector<std::string>& TFORDisAdvertencia::Lineas() {
    static const std::vector<std::string> lineas{
        "ADVERTENCIA:", "Al utilizar los programas de diseño ", "se deberá especificar un grupo de ",
        "diámetros internos reales, según el ", "material disponible.", "Tenga en cuenta que al menos el ",
        "diámetro mayor de ese grupo debe ", "ser capaz de transportar el caudal ", "de diseño."};
    return lineas;
}

TFORDisAdvertencia::TFORDisAdvertencia(TServiciosInterfaz& servicios, TCatalogoVentanas& catalogo, QWidget* padre)
    : QDialog(padre), servicios_(servicios), catalogo_(catalogo) {
    setObjectName("TFORDisAdvertencia");
    setWindowTitle("Advertencia");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
    auto* texto = new QTextEdit(this);
    texto->setObjectName("Memo1");
    texto->setReadOnly(true);
    QString contenido;
    for (const std::string& linea : Lineas()) contenido += QString::fromStdString(linea) + "\n";
    // Drops the final line feed, which would otherwise add an empty tenth line.
    texto->setPlainText(contenido.chopped(1));
    // Alignment applies to the selected paragraphs, so the whole text is selected first; moving
    // the cursor then clears the selection.
    texto->selectAll();
    texto->setAlignment(Qt::AlignCenter);
    texto->moveCursor(QTextCursor::Start);
    texto->setFixedSize(320, 175);
    disposicion->addWidget(texto);
    auto* continuar = new QPushButton("Continuar", this);
    continuar->setObjectName("btnCerrar");
    connect(continuar, &QPushButton::clicked, this, &TFORDisAdvertencia::btnCerrarClick);
    disposicion->addWidget(continuar, 0, Qt::AlignCenter);
}

void TFORDisAdvertencia::btnCerrarClick() {
    // Closed first, so the notice is gone while the modal menu runs.
    close();
    EjecutarSeguro(servicios_.mensajes, [&] {
        QDialog* diseno = catalogo_.Instancia("TFormProgramasDiseno");
        // Must precede the dereference below.
        Verificar(diseno != nullptr, "Falta la ventana TFormProgramasDiseno");
        servicios_.ventanas.MostrarModal(*diseno);
    });
}

}  // namespace vururedu
