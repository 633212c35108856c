/*
 * Edits a pipe roughness in a popup with a text edit and a material box under it. Choosing a
 * material looks up its roughness and writes it into the edit, which is the only source
 * GetRugosidad reads. The text is checked at that reading, not on closing.
 */
#include "interfaz/controles/FormRugosidad.h"

#include <QComboBox>
#include <QLineEdit>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ValoresCelda.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/FormatoNumerico.h"

TFormRugosidad::TFormRugosidad(TServiciosInterfaz& servicios, QWidget* duenio)
    : TVentanaCelda(servicios, duenio), EditRugosidad(new QLineEdit(this)), ComboBoxRugosidad(new QComboBox(this)) {
    setObjectName("FormRugosidad");
    EditRugosidad->setObjectName("EditRugosidad");
    ComboBoxRugosidad->setObjectName("ComboBoxRugosidad");
    // Filled once per popup object; Mostrar does not refresh the materials.
    TControlGUI::GetInstance().LlenarComboMateriales(*ComboBoxRugosidad);
    // An exception must not escape from a slot into Qt's event loop, so the lookup runs inside
    // EjecutarSeguro with the message service.
    connect(ComboBoxRugosidad, &QComboBox::activated, this,
            [this] { EjecutarSeguro(Servicios().mensajes, [this] { ComboBoxRugosidadChange(); }); });
    const TTeclas cierran{{Qt::Key_Return, [this] { Cerrar(); }}, {Qt::Key_Escape, [this] { Cerrar(); }}};
    AtenderTeclas(*EditRugosidad, cierran);
    AtenderTeclas(*ComboBoxRugosidad, cierran);
}

int TFormRugosidad::Mostrar(const std::string& texto, const TLugarCelda& lugar) {
    EditRugosidad->setText(QString::fromStdString(texto));
    EditRugosidad->setGeometry(0, 0, lugar.ancho, lugar.alto);
    // The box adds a second row of the cell's height: for a cell 20 high it starts at y = 20 and
    // ends at 40.
    ComboBoxRugosidad->setGeometry(0, lugar.alto, lugar.ancho, lugar.alto);
    return MostrarSobre(lugar, {EditRugosidad, ComboBoxRugosidad});
}

std::string TFormRugosidad::GetRugosidad() const {
    return ValidarMayorACero(EditRugosidad->text().toStdString(), "La rugosidad debe ser un valor numérico",
                             "La rugosidad debe ser mayor a 0");
}

void TFormRugosidad::ComboBoxRugosidadChange() {
    const double rugosidad = TControlGUI::GetInstance().GetRugosidadMaterial(ComboBoxRugosidad->currentText().toStdString());
    // The popup stays open, so the user can still adjust the number before closing it with Enter
    // or Escape.
    EditRugosidad->setText(QString::fromStdString(FormatearReal(rugosidad)));
}
