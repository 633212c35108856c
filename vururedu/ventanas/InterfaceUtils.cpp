/*
 * Holds stateless helpers shared by the calculator windows. Number fields are gathered by
 * CamposFormulario as name and text pairs, which LeerCampos matches against the wanted names, so
 * the parsing itself needs no widgets. The grid functions treat row 0 as a header, which shifts
 * vector positions by one against rows. The page and button makers set object names, by which
 * controls can be looked up later.
 */
#include "vururedu/ventanas/InterfaceUtils.h"

#include <QLineEdit>
#include <QPalette>
#include <algorithm>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "vururedu/NumericUtils.h"

namespace vururedu {

// Walks the form's fields rather than the wanted names, so the first error reported follows the
// form's order. Wanted names missing from the form stay 0, and values read before an error remain
// in the result.
TLecturaCampos LeerCampos(const std::vector<TCampoFormulario>& campos, const std::vector<std::string>& nombres,
                          const std::vector<std::string>& descripciones) {
    Verificar(nombres.size() == descripciones.size(), "Cada campo necesita su descripción");
    TLecturaCampos lectura{std::vector<double>(nombres.size(), 0.0), ""};
    const int cuenta = static_cast<int>(nombres.size());
    for (const TCampoFormulario& campo : campos) {
        const int k = IndiceCadena(campo.nombre, nombres, cuenta);
        // The form may hold edits the caller did not ask for.
        if (k < 0) continue;
        if (!EsNumero(campo.texto)) {
            lectura.mensaje = descripciones[k];
            return lectura;
        }
        // The description, not the field name, selects integer reading. A text that passes
        // EsNumero but is no integer raises an exception instead of filling `mensaje`.
        if (descripciones[k] == "decimales") {
            int32_t decimales = 0;
            if (!IntentarLeerEntero(campo.texto, decimales)) throw NalvoError("Los decimales deben ser un número entero");
            lectura.valores[k] = decimales;
        } else {
            lectura.valores[k] = LeerReal(campo.texto);
        }
    }
    return lectura;
}

std::vector<TCampoFormulario> CamposFormulario(const QWidget& formulario) {
    std::vector<TCampoFormulario> campos;
    // The search is recursive, so edits inside groups and tab pages are found too.
    for (const QLineEdit* edit : formulario.findChildren<QLineEdit*>()) {
        // Edits inside combo boxes and spin boxes are parts of those controls.
        if (edit->objectName().isEmpty()) continue;
        campos.push_back({edit->objectName().toStdString(), edit->text().toStdString()});
    }
    return campos;
}

TLecturaCampos LeerCamposFormulario(const QWidget& formulario, const std::vector<std::string>& nombres,
                                    const std::vector<std::string>& descripciones) {
    return LeerCampos(CamposFormulario(formulario), nombres, descripciones);
}

int IndiceCadena(const std::string& texto, const std::vector<std::string>& textos, int cuenta) {
    // A count beyond the list is cut to its size, and a zero or negative count finds nothing.
    const int n = std::min(cuenta, static_cast<int>(textos.size()));
    for (int i = 0; i < n; ++i)
        if (textos[i] == texto) return i;
    return -1;
}

int IndiceItemCombo(const QComboBox& combo, const std::string& texto) {
    const QString buscado = QString::fromStdString(texto);
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemText(i) == buscado) return i;
    return -1;
}

void SeleccionarItemCombo(QComboBox& combo, const std::string& texto) {
    const int i = IndiceItemCombo(combo, texto);
    // Checked first, because index -1 would silently clear the selection.
    Verificar(i >= 0, "El elemento \"" + texto + "\" no está en la lista");
    // Selecting from code does not emit `activated`, so a form listening to that signal must apply
    // the choice itself.
    combo.setCurrentIndex(i);
}

EstructuraVector LeerVectorGrilla(const QTableWidget& grilla) {
    // The maximum keeps a grid without rows from giving a negative size; 4 rows give 3 elements,
    // with row 3 in vector[2].
    EstructuraVector vector(std::max(grilla.rowCount() - 1, 0), 0.0);
    for (int fila = 1; fila < grilla.rowCount(); ++fila) {
        const QTableWidgetItem* celda = grilla.item(fila, 0);
        const std::string texto = celda ? celda->text().toStdString() : "";
        if (!texto.empty()) vector[fila - 1] = LeerReal(texto);
    }
    return vector;
}

void LlenarGrillaVector(const EstructuraVector& vector, QTableWidget& grilla) {
    grilla.setRowCount(static_cast<int>(vector.size()) + 1);
    // QTableWidget ignores items set outside its columns.
    if (grilla.columnCount() < 1) grilla.setColumnCount(1);
    for (std::size_t k = 0; k < vector.size(); ++k)
        grilla.setItem(static_cast<int>(k) + 1, 0, new QTableWidgetItem(QString::fromStdString(FormatearReal(vector[k]))));
}

// The page index is the order of the calls, and the tab widget owns the page.
QWidget& NuevaPagina(QTabWidget& paginas, const char* nombre, const QString& titulo) {
    auto* pagina = new QWidget(&paginas);
    pagina->setObjectName(nombre);
    paginas.addTab(pagina, titulo);
    return *pagina;
}

// The parent owns the button, but the caller still has to place it in a layout.
QPushButton* NuevoBoton(QWidget& padre, const QString& texto, const char* nombre) {
    auto* boton = new QPushButton(texto, &padre);
    boton->setObjectName(nombre);
    return boton;
}

void ColorearResultado(QWidget& control) {
    QPalette paleta = control.palette();
    // Taken from the control's own palette, so the background follows the active style.
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    paleta.setColor(QPalette::Text, Qt::darkGreen);
    control.setPalette(paleta);
}

// Empties texts but keeps the items, so fixed cells retain their flags and background.
void LimpiarGrilla(QTableWidget& grilla, int fila, int columna) {
    for (int f = std::max(fila, 0); f < grilla.rowCount(); ++f)
        for (int c = std::max(columna, 0); c < grilla.columnCount(); ++c)
            if (QTableWidgetItem* celda = grilla.item(f, c)) celda->setText("");
}

}  // namespace vururedu
